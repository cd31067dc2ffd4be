#include "framework/core/ReadOnlyLook.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

namespace velta::framework::core {

namespace {

// The box's own palette from before it was first shaded.
constexpr char EditablePalette[] = "velta_editablePalette";

// Whether the widget is a box with a read-only state, and that state.
bool readOnlyState(const QWidget *widget, bool *readOnly)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        *readOnly = edit->isReadOnly();
    else if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        *readOnly = text->isReadOnly();
    else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        *readOnly = plain->isReadOnly();
    else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        *readOnly = spin->isReadOnly();
    else
        return false;
    return true;
}

class ReadOnlyWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ReadOnlyChange && watched->isWidgetType())
            applyReadOnlyLook(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

QColor readOnlyShade(const QWidget *box)
{
    // The application's, not the box's own: a box tinted by its screen is locked like all.
    return QApplication::palette(box).color(QPalette::Disabled, QPalette::Base);
}

void applyReadOnlyLook(QWidget *box)
{
    bool readOnly = false;
    if (!readOnlyState(box, &readOnly))
        return;
    const QVariant saved = box->property(EditablePalette);
    if (!readOnly && !saved.isValid())
        return;  // never shaded: its background is its own
    const QPalette editable = saved.isValid() ? saved.value<QPalette>() : box->palette();
    if (!saved.isValid())
        box->setProperty(EditablePalette, QVariant::fromValue(editable));
    QPalette palette = box->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setBrush(group, QPalette::Base, readOnly ? QBrush(readOnlyShade(box)) : editable.brush(group, QPalette::Base));
    box->setPalette(palette);
}

QObject *installReadOnlyLook(QObject *owner)
{
    auto *watcher = new ReadOnlyWatcher(owner);
    qApp->installEventFilter(watcher);
    return watcher;
}

} // namespace velta::framework::core
