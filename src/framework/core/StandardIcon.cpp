/*
 * An icon made here holds only a style and a pixmap number; the engine asks the style for the real
 * icon at the first painting or size query and forwards every request to it. The icons read are
 * kept in one table shared by all engines.
 */
#include "framework/core/StandardIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace velta::framework::core {

namespace {

// Defers QStyle::standardIcon until the icon is used; the icon read then is shared by every
// copy, keyed by the style's name (a style object may be replaced by another of its kind).
class StandardIconEngine : public QIconEngine
{
public:
    StandardIconEngine(QStyle *style, QStyle::StandardPixmap which)
        : m_style(style)
        , m_which(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // The copy has the same style and number, so it finds the same entry in the table.
    QIconEngine *clone() const override { return new StandardIconEngine(*this); }
    QString key() const override { return QStringLiteral("velta_standard_icon"); }

private:
    // Entries are never dropped, so a style is asked once per name and pixmap. The reference
    // points into the hash and may not outlive a later insertion; callers use it at once.
    const QIcon &icon()
    {
        static QHash<QPair<QString, int>, QIcon> read;
        // The QPointer turns null when the style is deleted, and the application's current style
        // then steps in.
        QStyle *style = m_style ? m_style.data() : QApplication::style();
        const QPair<QString, int> key{style->name(), int(m_which)};
        auto it = read.constFind(key);
        if (it == read.constEnd())
            it = read.insert(key, style->standardIcon(m_which));
        return *it;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
};

} // namespace

// The widget's style is taken now; a style set on it later is not followed. QIcon owns the engine.
QIcon standardIcon(QStyle::StandardPixmap which, const QWidget *widget)
{
    return QIcon(new StandardIconEngine(widget ? widget->style() : QApplication::style(), which));
}

} // namespace velta::framework::core
