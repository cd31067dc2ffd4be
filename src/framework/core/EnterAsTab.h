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

// A view that moves on from some cells in a way of its own (a grid's new-item row, the last
// column of a new record) implements this; moveToNextColumn() asks it first.
class ColumnStepper
{
public:
    virtual ~ColumnStepper() = default;
    // True when the view has moved on (or refused to) by itself.
    virtual bool stepToNextColumn() = 0;
};

// Makes the next shown column of the current row current, wrapping to the first one; with
// no current cell, the first shown column of the first row. Nothing on an empty view.
// A ColumnStepper view is asked first.
void moveToNextColumn(QAbstractItemView *view);

} // namespace velta::framework::core
