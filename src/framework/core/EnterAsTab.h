#pragma once
// Enter moves on, as Tab does: a screen installs one EnterAsTab for its window. The key is
// seen before the focused control gets it.
//   - In a grid (any QAbstractItemView, also while a cell editor is open) the current cell
//     moves to the next shown column of the same row, from the last column to the first.
//   - In a memo (QTextEdit, QPlainTextEdit) Enter stays a line break when the screen says
//     so (memoKeepsEnter).
//   - A focused push or tool button is clicked.
//   - Anywhere else the focus moves to the next control in tab order, after the field's
//     leave check (LeaveChecks.h); a refusal keeps the focus.
// The quiet variant (small OK/Cancel dialogs) does nothing when no control has the focus and
// ignores errors of the leave check.
// Enter with Shift, Ctrl or Alt is left alone (Alt+Enter is a shortcut of the list screens).

#include <QObject>
#include <QPointer>

class QAbstractItemView;
class QWidget;

namespace velta::framework::core {

struct EnterAsTabOptions
{
    bool memoKeepsEnter = true;
    bool quiet = false;
};

class EnterAsTab : public QObject
{
public:
    // Owned by the window.
    static EnterAsTab *install(QWidget *window, EnterAsTabOptions options = {});

    EnterAsTab(QWidget *window, EnterAsTabOptions options);

    const EnterAsTabOptions &options() const { return m_options; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveFocus();

    QPointer<QWidget> m_window;
    EnterAsTabOptions m_options;
};

// Makes the next shown column of the current row current, wrapping to the first one; with
// no current cell, the first shown column of the first row. Nothing on an empty view.
void moveToNextColumn(QAbstractItemView *view);

} // namespace velta::framework::core
