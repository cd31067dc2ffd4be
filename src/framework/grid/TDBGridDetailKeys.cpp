// The grid's detail levels: the focused view and the keys that walk the levels.
#include "framework/grid/TDBGridDetails.h"

#include "framework/core/ExceptionGuard.h"
#include "framework/grid/GridModel.h"

#include <QKeyEvent>
#include <QScrollBar>

using namespace velta::framework::core;

namespace velta::framework::grid {

// ---------------------------------------------------------------------------------------
// focus and keys

TDBGrid *TDBGrid::focusedView() const
{
    // The focused view is remembered only in the top grid's details, so a call on a nested grid
    // climbs to the top first.
    const TDBGrid *top = this;
    while (top->masterGrid())
        top = top->masterGrid();
    TDBGrid *focused = top->m_details ? top->m_details->focused.data() : nullptr;
    // Nothing remembered means the top grid itself, so the result is never null. The cast is
    // needed because the climb goes through const pointers.
    return focused ? focused : const_cast<TDBGrid *>(top);
}

int TDBGrid::focusedLevel() const
{
    // Relative to this grid: with the focus at depth 2, the top grid answers 2 and a grid at depth
    // 1 answers 1.
    return focusedView()->depth() - depth();
}

void TDBGrid::noteFocus()
{
    TDBGrid *top = topGrid();
    Details &td = top->details();
    TDBGrid *previous = td.focused ? td.focused.data() : top;
    guard(this, [&] {
        // Leaving a view posts its record, as leaving its row would.
        data::Dataset *left = previous != this && previous->gridModel() ? previous->gridModel()->dataset() : nullptr;
        // Nested grids of one level share its data source, so a move between two of them is not
        // posted here; only a record left in a different dataset is.
        if (left && left != gridModel()->dataset() && left->isEditing())
            left->post();
        for (TDBGrid *view = this; view->masterGrid(); view = view->masterGrid())
            view->masterGrid()->gridModel()->moveToRow(view->masterRow());
        const QModelIndex current = currentIndex();
        if (current.isValid())
            gridModel()->moveToRow(current.row());
    });
    // The signal comes after the datasets have moved, so its handlers find the current records of
    // the new view. Noting the same view again emits nothing.
    if (td.focused != this) {
        td.focused = this;
        emit top->focusedViewChanged(this, depth());
    }
}

void TDBGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    if (m_details && gridModel())
        noteFocus();
}

void TDBGrid::focusRow(int row)
{
    setFocus(Qt::OtherFocusReason);
    if (m_details && QWidget::focusWidget() != this)
        noteFocus(); // a window without the focus: the views follow all the same
    // The column this grid was last in is kept; a grid without a current cell starts in its first
    // shown column.
    const int column = currentIndex().isValid() ? currentIndex().column() : firstShownColumn();
    setCurrentIndex(model()->index(row, column));
    revealInMasters();
}

// Called only on a nested grid. From a grid under master row 4 it goes to row 5; when row 4 is the
// last, the master steps out in turn, and at the top grid's last row nothing moves.
void TDBGrid::stepOutDown()
{
    TDBGrid *master = masterGrid();
    const int row = masterRow();
    if (row + 1 < master->model()->rowCount())
        master->focusRow(row + 1);
    else if (master->masterGrid())
        master->stepOutDown();
}

// Follows the last row of each level down to the deepest grid with rows, making grids on the way.
// The grid must have at least one row.
void TDBGrid::enterLast()
{
    const int row = model()->rowCount() - 1;
    TDBGrid *inner = ensureNested(row);
    if (inner && inner->model()->rowCount() > 0)
        inner->enterLast();
    else
        focusRow(row);
}

void TDBGrid::revealInMasters()
{
    if (!masterGrid() || !currentIndex().isValid())
        return;
    QRect rect = visualRect(currentIndex());
    // The cell's rectangle is carried outwards from viewport to viewport, and each master scrolls
    // by what is still out of its view.
    for (TDBGrid *view = this; TDBGrid *master = view->masterGrid(); view = master) {
        rect.translate(view->viewport()->mapTo(master->viewport(), QPoint()));
        const int height = master->viewport()->height();
        // In a viewport 300 high, a cell from 310 to 329 gives 30 and then ends at 299. A cell too
        // tall to fit is aligned by its top.
        int by = rect.bottom() >= height ? rect.bottom() - height + 1 : 0;
        if (rect.top() - by < 0)
            by = rect.top();
        if (by != 0) {
            QScrollBar *bar = master->verticalScrollBar();
            const int before = bar->value();
            bar->setValue(before + by);
            // The bar may stop at its limit, so the rectangle moves by the distance really
            // scrolled and the next master makes up the rest.
            rect.translate(0, before - bar->value());
        }
    }
}

bool TDBGrid::detailKey(QKeyEvent *event)
{
    const GridModel *model = gridModel();
    const QModelIndex current = currentIndex();
    if (!m_details || !model || !current.isValid() || (event->modifiers() & ~Qt::KeypadModifier))
        return false;
    const Details &d = *m_details;
    const int row = current.row();
    const bool record = row < model->recordCount();
    // Makes the grid of an expanded row that was scrolled away, so null below means the row is not
    // expanded.
    TDBGrid *inner = ensureNested(row);
    switch (event->key()) {
    case Qt::Key_Right:
        if (!d.level || !record)
            return false;
        // The first Right only expands; the next one steps in. On an expanded row without nested
        // rows the key is used up and nothing moves.
        if (!inner)
            setExpanded(row, true);
        else if (inner->model()->rowCount() > 0)
            inner->focusRow(0);
        return true;
    case Qt::Key_Left:
        if (d.level && inner) {
            setExpanded(row, false);
            return true;
        }
        if (d.level && d.master) {
            d.master->focusRow(masterRow());
            return true;
        }
        return false;
    case Qt::Key_Down:
        if (inner && inner->model()->rowCount() > 0) {
            inner->focusRow(0);
            return true;
        }
        if (row == model->rowCount() - 1 && d.master) {
            stepOutDown();
            return true;
        }
        return false;
    case Qt::Key_Up:
        if (row == 0 && d.master) {
            d.master->focusRow(masterRow());
            return true;
        }
        // On row 0 of the top grid this asks for row -1, which matches no entry and gives null.
        if (TDBGrid *above = ensureNested(row - 1); above && above->model()->rowCount() > 0) {
            above->enterLast();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace velta::framework::grid
