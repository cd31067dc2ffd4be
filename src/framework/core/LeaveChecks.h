#pragma once
// Field checks that refuse to let the user leave a field.
//
// Qt cannot cancel a focus change, so the check runs before the user's action takes
// effect: one event filter of the application looks at every mouse press, context-menu
// request, Tab and Backtab, shortcut and accelerator, menu item choice and window close.
// When the action concerns a window whose focused widget lies in a field with a check, and
// does not happen inside that field, the field's commit and check run first; a refusal
// (the check returns false or throws) swallows the action and leaves the focus on the
// field. A thrown exception is shown through the error sink (ExceptionGuard.h).
//
// Which actions count: a press on a widget that takes the focus on click or on a button,
// tab bar or menu bar (not on labels or bare panels, where nothing happens; presses are
// seen at the platform window, before Qt moves the focus, so a press sent to a widget
// directly by code is not checked); Tab/Backtab
// (except inside a memo that keeps its tabs); shortcuts, mnemonics and accelerators of
// buttons, actions and QShortcuts; a menu item chosen with mouse or keyboard (the item is
// then triggered through QAction::activate once the check passed); closing the window.
// Objects marked exempt (an exit or cancel button, say) go through without a check.
//
// A field whose check passed is not checked again until it receives input or loses the
// focus, so a button click that passed the check and then calls runPendingLeaveCheck()
// (ExecutaOnExit before a save) runs the check once.
//
// The field is the registered widget that is, or contains, the window's focus widget (a
// compound editor such as a date edit registers itself, not its inner line edit).

#include <QWidget>

#include <functional>

namespace velta::framework::core {

namespace LeaveChecks {

// false (or an exception) refuses the leave.
using Check = std::function<bool()>;
// Writes the field's text into its model before the check; an exception refuses too.
using Commit = std::function<void()>;

// An empty function removes it. Registrations end with the widget.
void setCheck(QWidget *field, Check check);
void setCommit(QWidget *field, Commit commit);
void setExempt(QObject *widgetOrAction, bool exempt = true);

// The field whose leave would be checked now in the widget's window, or null.
QWidget *pendingField(QWidget *widgetOrWindow);

enum class Errors { Propagate, Report, Ignore };

// Runs the pending field's commit and check (the check unless it already passed). On
// refusal the focus goes back to the field. Exceptions are rethrown, shown through the
// error sink or ignored as asked. True when there is nothing to check or the leave is
// accepted.
bool check(QWidget *widgetOrWindow, Errors errors);

} // namespace LeaveChecks

// For screens before actions (ExecutaOnExit before a save): runs the current field's leave
// check once, lets its value reach the model and keeps the focus on it. A check's exception
// propagates to the caller; false when the check refused.
bool runPendingLeaveCheck(QWidget *widgetOrWindow);

} // namespace velta::framework::core
