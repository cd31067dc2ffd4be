#pragma once
// What the typing editors bound to a field (TDBEdit, TDBMemo, TDBNumEdit) share: text typed
// and not yet written into the field is "pending". It is written (commit) before any action
// of the user elsewhere in the window (the leave-check commit, LeaveChecks.h) and when the
// editor loses the focus for good (not to a message box or pop-up); errors of a write on
// focus loss go to the exception guard. Esc drops it (reset), and while text is pending
// Esc belongs to the editor, not to the window's Esc shortcut.

#include <QObject>

#include <functional>

class QWidget;

namespace velta::framework::editors {

class PendingEdit : public QObject
{
public:
    PendingEdit(QWidget *editor, std::function<void()> commit, std::function<void()> reset);

    bool isPending() const { return m_pending; }
    void setPending(bool pending) { m_pending = pending; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_editor;
    std::function<void()> m_commit;
    std::function<void()> m_reset;
    bool m_pending = false;
};

} // namespace velta::framework::editors
