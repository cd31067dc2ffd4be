/*
 * Switches a screen's controls between editing and viewing, and turns pages until a given control
 * can be seen and focused. HabilitaControles walks the widget tree, asks controlKind about the
 * children it meets, and either descends into a child or hands it to apply. The kind comes from a
 * property on the widget or from a shared class table, so a class must be registered before a
 * screen holding it is switched.
 */
#include "framework/core/ControlAccess.h"

#include "framework/core/NumEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QVariant>

namespace velta::framework::core {

namespace {

constexpr char KindProperty[] = "velta_controlKind";

QHash<const QMetaObject *, ControlKind> &registry()
{
    // As a local static the table is built on first use, so static initialisers in other source
    // files can register classes whatever the order of initialisation.
    static QHash<const QMetaObject *, ControlKind> kinds{
        {&QLineEdit::staticMetaObject, ControlKind::EditBox},
        {&QTextEdit::staticMetaObject, ControlKind::Editor},
        {&QPlainTextEdit::staticMetaObject, ControlKind::Editor},
        {&TNumEdit::staticMetaObject, ControlKind::Editor},
        {&QAbstractButton::staticMetaObject, ControlKind::Acting},
        {&QAbstractSpinBox::staticMetaObject, ControlKind::Acting},
        {&QComboBox::staticMetaObject, ControlKind::Acting},
        {&QAbstractItemView::staticMetaObject, ControlKind::Acting},
    };
    return kinds;
}

void apply(QWidget *widget, ControlKind kind, bool flag)
{
    switch (kind) {
    case ControlKind::EditBox:
        // Read-only instead of disabled, so the text can still be selected and copied.
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            edit->setReadOnly(!flag);
        else
            widget->setEnabled(flag);  // an edit box of another class registered as one
        break;
    case ControlKind::Editor:
    case ControlKind::Acting:
        widget->setEnabled(flag);
        break;
    case ControlKind::Container:
        break;
    }
}

} // namespace

void registerControlKind(const QMetaObject &cls, ControlKind kind)
{
    registry().insert(&cls, kind);
}

void setControlKind(QWidget *widget, ControlKind kind)
{
    widget->setProperty(KindProperty, QVariant::fromValue(int(kind)));
}

ControlKind controlKind(const QWidget *widget)
{
    const QVariant own = widget->property(KindProperty);
    if (own.isValid())
        return ControlKind(own.toInt());
    const auto &kinds = registry();
    // The walk goes from the widget's own class towards QObject, so the nearest registered class
    // decides.
    for (const QMetaObject *mo = widget->metaObject(); mo; mo = mo->superClass()) {
        const auto it = kinds.constFind(mo);
        if (it == kinds.constEnd())
            continue;
        // An unregistered subclass of QLineEdit with a mask also ends up here; a subclass with its
        // own entry matched earlier and keeps that kind.
        if (mo == &QLineEdit::staticMetaObject
            && !static_cast<const QLineEdit *>(widget)->inputMask().isEmpty())
            return ControlKind::Editor;
        return *it;
    }
    return ControlKind::Container;
}

void HabilitaControles(QWidget *container, bool flag)
{
    // Direct children only, because a recursive search would also return the line edit inside a
    // combo box.
    const QList<QWidget *> children =
        container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow())
            continue;  // dialogs owned by the screen are screens of their own
        const ControlKind kind = controlKind(child);
        if (kind == ControlKind::Container)
            HabilitaControles(child, flag);
        else
            apply(child, kind, flag);
    }
}

void FocaControle(QWidget *control)
{
    QList<QWidget *> chain;  // the control and its ancestors below the window
    for (QWidget *w = control; w && !w->isWindow(); w = w->parentWidget())
        chain.prepend(w);
    for (QWidget *element : chain) {
        auto *stack = qobject_cast<QStackedWidget *>(element->parentWidget());
        if (!stack)
            continue;
        // A QTabWidget keeps its pages in an inner QStackedWidget. The page is turned through the
        // tab widget, which is the element's grandparent here.
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentWidget(element);
        else
            stack->setCurrentWidget(element);
    }
    // Only the control is focused: focusing the pages on the way would only send focus
    // events to widgets that lose the focus again at once.
    QWidget *target = control;
    // A label, for example, takes no focus, so the nearest ancestor that does gets it, at the
    // latest the window. A null control leaves the chain and the target empty, and nothing
    // happens.
    while (target && !target->isWindow() && target->focusPolicy() == Qt::NoFocus)
        target = target->parentWidget();
    if (target && target->isEnabled())
        target->setFocus(Qt::OtherFocusReason);
}

} // namespace velta::framework::core
