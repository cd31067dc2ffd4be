/*
 * Collects what in a window still accepts input, in two passes over its descendants: widgets, then
 * actions. A widget is listed when its kind takes input and it is enabled, an action when it is
 * enabled. An empty list therefore means the window offers nothing to change.
 */
#include "ConsultationWalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace velta::test {

namespace {

QString describe(QObject *o)
{
    return QStringLiteral("%1 %2 (in %3)")
        .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName(),
             o->parent() ? o->parent()->objectName() : QString());
}

// Text editors can be enabled yet read-only, so their flag decides; the other kinds count by type
// alone, and the caller checks whether they are enabled.
bool changeable(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return !e->isReadOnly();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return !m->isReadOnly();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return !t->isReadOnly();
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)
           || qobject_cast<QAbstractItemView *>(w);
}

} // namespace

QStringList consultationWalk(QWidget *screen)
{
    QStringList out;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        if (w->objectName() == QLatin1String("B_Sair") || qobject_cast<QTabBar *>(w->parentWidget()))
            continue;
        if (changeable(w) && w->isEnabled())
            out << describe(w);
    }
    for (QAction *a : screen->findChildren<QAction *>()) {
        // An action that carries a menu only opens it.
        if (a->objectName() == QLatin1String("Sair1") || a->isSeparator() || a->menu())
            continue;
        if (a->isEnabled())
            out << describe(a);
    }
    return out;
}

} // namespace velta::test
