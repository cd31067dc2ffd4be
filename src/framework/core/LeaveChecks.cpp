#include "framework/core/LeaveChecks.h"

#include "framework/core/ExceptionGuard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTabBar>
#include <QTextEdit>
#include <QVariant>
#include <QWindow>

namespace velta::framework::core {

namespace {

constexpr char ExemptProperty[] = "velta_leaveExempt";

struct Entry
{
    framework::core::LeaveChecks::Check check;
    framework::core::LeaveChecks::Commit commit;
};

// A widget inside a pop-up (menu, combo list) stands for the widget that opened it.
QWidget *anchorOf(QWidget *widget)
{
    while (widget) {
        QWidget *window = widget->window();
        if (window->windowType() != Qt::Popup || !window->parentWidget())
            break;
        widget = window->parentWidget();
    }
    return widget;
}

bool inside(const QWidget *field, const QWidget *widget)
{
    return widget && (widget == field || field->isAncestorOf(widget));
}

bool isExempt(const QObject *object)
{
    return object && object->property(ExemptProperty).toBool();
}

// The widget a press acts on: one that takes the focus on click, or a button, tab bar or
// menu bar (they act without taking the focus). Null for labels and bare panels.
QWidget *actingWidget(QWidget *target)
{
    if (!target->isEnabled())
        return nullptr;
    for (QWidget *w = target; w; w = w->parentWidget()) {
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QMenuBar *>(w)
            || qobject_cast<QTabBar *>(w) || (w->focusPolicy() & Qt::ClickFocus))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// A memo that inserts a tab character instead of moving on.
bool keepsTab(QWidget *widget)
{
    if (auto *edit = qobject_cast<QTextEdit *>(widget))
        return !edit->tabChangesFocus() && !edit->isReadOnly();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        return !edit->tabChangesFocus() && !edit->isReadOnly();
    return false;
}

// The menu item a key press in a menu would trigger.
QAction *menuKeyTarget(QMenu *menu, const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return menu->activeAction();
    if (event->text().isEmpty() || !event->text().at(0).isLetterOrNumber())
        return nullptr;
    const QKeySequence pressed(event->text().at(0).toUpper().unicode());
    for (QAction *action : menu->actions())
        if (action->isVisible() && QKeySequence::mnemonic(action->text()) == pressed)
            return action;
    return nullptr;
}

bool triggers(const QAction *action)
{
    return action && action->isEnabled() && !action->menu() && !action->isSeparator();
}

class LeaveFilter : public QObject
{
public:
    using QObject::QObject;

    QHash<QWidget *, Entry> entries;

    Entry &entry(QWidget *field)
    {
        if (!entries.contains(field))
            connect(field, &QObject::destroyed, this, [this, field] {
                entries.remove(field);
                if (m_approved == field)
                    m_approved = nullptr;
            });
        return entries[field];
    }

    QWidget *fieldOf(QWidget *widgetOrWindow) const
    {
        QWidget *anchor = anchorOf(widgetOrWindow);
        if (!anchor)
            return nullptr;
        for (QWidget *w = anchor->window()->focusWidget(); w; w = w->parentWidget()) {
            if (entries.contains(w))
                return w;
            if (w->isWindow())
                break;
        }
        return nullptr;
    }

    bool tryLeave(QWidget *field, framework::core::LeaveChecks::Errors errors)
    {
        if (m_running)
            return true;  // actions inside a check's own message box
        const Entry current = entries.value(field);
        bool accepted = false;
        {
            const QScopedValueRollback<bool> running(m_running, true);
            try {
                if (current.commit)
                    current.commit();
                accepted = m_approved == field || !current.check || current.check();
            } catch (...) {
                if (errors == framework::core::LeaveChecks::Errors::Propagate) {
                    refused(field);
                    throw;
                }
                if (errors == framework::core::LeaveChecks::Errors::Report)
                    reportException(field, std::current_exception());
            }
        }
        if (accepted)
            m_approved = field;
        else
            refused(field);
        return accepted;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Seen at the platform window: by the time the widget gets the press, Qt has
            // already given it the focus. The double click that follows a refused press
            // goes with it.
            if (event->type() == QEvent::MouseButtonDblClick && watched == m_swallowReleaseOn)
                return true;
            return watched->isWindowType()
                   && onWindowPress(static_cast<QWindow *>(watched), static_cast<QMouseEvent *>(event));
        case QEvent::ContextMenu:
            return watched->isWidgetType() && onPress(static_cast<QWidget *>(watched));
        case QEvent::MouseButtonRelease:
            // The release of a refused press; a release that never comes (the mouse went
            // up over a message box) leaves nothing behind: the next press resets it.
            if (watched == m_swallowReleaseOn) {
                m_swallowReleaseOn = nullptr;
                return true;
            }
            if (auto *menu = qobject_cast<QMenu *>(watched))
                return onMenuChoice(menu, menu->actionAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
            return false;
        case QEvent::KeyPress:
            return watched->isWidgetType()
                   && onKey(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
        case QEvent::Shortcut:
            return onShortcut(watched);
        case QEvent::Close:
            if (isScreenWindow(watched) && !onAction(static_cast<QWidget *>(watched), watched)) {
                event->ignore();
                return true;
            }
            return false;
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                forgetApprovalInside(watched);
            return false;
        }
        case QEvent::Wheel:
        case QEvent::InputMethod:
        case QEvent::Drop:
            forgetApprovalInside(watched);
            return false;
        default:
            return false;
        }
    }

private:
    void refused(QWidget *field)
    {
        m_approved = nullptr;
        if (field->isEnabled() && field->isVisible())
            field->setFocus(Qt::OtherFocusReason);
    }

    void forgetApprovalInside(QObject *watched)
    {
        if (m_approved && watched->isWidgetType()
            && inside(m_approved, static_cast<QWidget *>(watched)))
            m_approved = nullptr;
    }

    // An action on `target` (a widget of the window, or the window) is about to happen:
    // false when the pending field refuses it.
    bool onAction(QWidget *target, const QObject *actor)
    {
        QWidget *field = fieldOf(target);
        if (!field || inside(field, anchorOf(target)) || isExempt(actor))
            return true;
        return tryLeave(field, framework::core::LeaveChecks::Errors::Report);
    }

    static bool isScreenWindow(const QObject *object)
    {
        if (!object->isWidgetType())
            return false;
        const auto *widget = static_cast<const QWidget *>(object);
        const Qt::WindowType type = widget->windowType();
        return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog);
    }

    // A press arrives at the platform window before Qt gives the focus to the widget under
    // the mouse and delivers the press to it: the only moment the leave can be refused.
    bool onWindowPress(QWindow *window, QMouseEvent *event)
    {
        m_swallowReleaseOn = nullptr;
        if (QApplication::activePopupWidget() || QWidget::mouseGrabber())
            return false;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *top : windows) {
            if (top->windowHandle() != window)
                continue;
            QWidget *target = top->childAt(event->position().toPoint());
            if (!onPress(target ? target : top))
                return false;
            m_swallowReleaseOn = window;
            return true;
        }
        return false;
    }

    // True when the press (or menu request) must be swallowed.
    bool onPress(QWidget *target)
    {
        if (target->window()->windowType() == Qt::Popup)
            return false;  // menu items act on release
        QWidget *field = fieldOf(target);
        if (field && inside(field, target)) {
            forgetApprovalInside(target);
            return false;
        }
        QWidget *acting = actingWidget(target);
        return acting && !onAction(acting, acting);
    }

    bool onKey(QWidget *target, QKeyEvent *event)
    {
        if (auto *menu = qobject_cast<QMenu *>(target))
            return onMenuChoice(menu, menuKeyTarget(menu, event));
        const bool tab = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
                         && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        QWidget *field = fieldOf(target);
        if (!field)
            return false;
        if (inside(field, target) && (!tab || keepsTab(target))) {
            forgetApprovalInside(target);
            return false;
        }
        return tab && !onAction(target->window(), target);
    }

    bool onShortcut(QObject *receiver)
    {
        QWidget *anchor = nullptr;
        if (receiver->isWidgetType()) {
            anchor = static_cast<QWidget *>(receiver);
        } else if (auto *action = qobject_cast<QAction *>(receiver)) {
            for (QObject *object : action->associatedObjects())
                if ((anchor = qobject_cast<QWidget *>(object)))
                    break;
        } else if (auto *shortcut = qobject_cast<QShortcut *>(receiver)) {
            anchor = qobject_cast<QWidget *>(shortcut->parent());
        }
        if (!anchor)
            anchor = QApplication::activeWindow();
        return anchor && !onAction(anchor, receiver);
    }

    // A menu item is about to be triggered: the check runs with the menus closed, and the
    // item is triggered here when the leave is accepted.
    bool onMenuChoice(QMenu *menu, QAction *action)
    {
        if (!triggers(action))
            return false;
        QWidget *field = fieldOf(menu);
        if (!field || field == m_approved || inside(field, anchorOf(menu)) || isExempt(action))
            return false;
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (tryLeave(field, framework::core::LeaveChecks::Errors::Report))
            action->activate(QAction::Trigger);
        return true;
    }

    QPointer<QWidget> m_approved;
    bool m_running = false;
    QPointer<QWindow> m_swallowReleaseOn;
};

LeaveFilter *filter()
{
    static QPointer<LeaveFilter> instance;
    if (!instance && qApp) {
        instance = new LeaveFilter(qApp);
        qApp->installEventFilter(instance);
    }
    return instance;
}

} // namespace

namespace LeaveChecks {

void setCheck(QWidget *field, Check check)
{
    if (LeaveFilter *f = filter())
        f->entry(field).check = std::move(check);
}

void setCommit(QWidget *field, Commit commit)
{
    if (LeaveFilter *f = filter())
        f->entry(field).commit = std::move(commit);
}

void setExempt(QObject *widgetOrAction, bool exempt)
{
    widgetOrAction->setProperty(ExemptProperty, exempt);
}

QWidget *pendingField(QWidget *widgetOrWindow)
{
    LeaveFilter *f = filter();
    return f ? f->fieldOf(widgetOrWindow) : nullptr;
}

bool check(QWidget *widgetOrWindow, Errors errors)
{
    LeaveFilter *f = filter();
    QWidget *field = f ? f->fieldOf(widgetOrWindow) : nullptr;
    return !field || f->tryLeave(field, errors);
}

} // namespace LeaveChecks

bool runPendingLeaveCheck(QWidget *widgetOrWindow)
{
    return framework::core::LeaveChecks::check(widgetOrWindow, framework::core::LeaveChecks::Errors::Propagate);
}

} // namespace velta::framework::core
