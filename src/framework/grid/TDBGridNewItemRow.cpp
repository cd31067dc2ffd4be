// The grid's new-item row: appending a record from it, its keys and its painting.
#include "framework/grid/TDBGrid.h"

#include "framework/core/ExceptionGuard.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <limits>

using namespace velta::framework::core;

namespace velta::framework::grid {

using data::DatasetState;

// Returns false when there is no dataset, no new-item row or the append failed. Otherwise the new
// record is current at `column`, or at the first editable column when that one is -1 or read-only.
// A `key` also opens the editor there.
bool TDBGrid::appendRecord(int column, QKeyEvent *key)
{
    GridModel *model = gridModel();
    data::Dataset *ds = model ? model->dataset() : nullptr;
    if (!ds || model->newItemRow() < 0)
        return false;
    // Closed while the record it edits is still the current one; the append below moves to
    // another.
    closeCellEditor();
    // Tells a failed append that left its record behind from one that added nothing: 5 before and
    // 6 after, still in Insert, means there is one to cancel.
    const int records = ds->recordCount();
    if (!guard(this, [model] { model->appendRecord(); })) {
        // The new record's handlers failed after it was added: it goes again.
        if (ds->recordCount() > records && ds->state() == DatasetState::Insert)
            guard(this, [ds] { ds->cancel(); });
        followDataset();
        return false;
    }
    if (column < 0 || !model->isColumnEditable(column))
        column = firstEditableColumn();
    const QModelIndex index = model->index(model->currentRow(), column);
    setCurrentIndex(index);
    // The new-item row is scrolled to first and the record last, so both show where there is room,
    // and the record wins where there is not.
    if (const int newItemRow = model->newItemRow(); newItemRow >= 0)
        scrollTo(model->index(newItemRow, column));
    scrollTo(index);
    // With AnyKeyPressed Qt passes the key on to the editor, so the character that started the
    // record is also its first input; F2 just opens the editor.
    if (key)
        edit(index, key->key() == Qt::Key_F2 ? EditKeyPressed : AnyKeyPressed, key);
    return true;
}

// True means the key is used up, even when the append it asked for failed; false leaves it to the
// caller's normal handling.
bool TDBGrid::newItemRowKey(QKeyEvent *event)
{
    const GridModel *model = gridModel();
    const QModelIndex current = currentIndex();
    if (!model || model->newItemRow() < 0 || !current.isValid())
        return false;
    // The keypad flag is masked out, so Down on the numeric keypad counts as plain too.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (!model->isNewItemRow(current.row())) {
        // With 5 records only row 4 reacts; higher rows keep the usual Down.
        if (event->key() != Qt::Key_Down || !plain || current.row() != model->recordCount() - 1)
            return false;
        // Down from the last record; a new record nothing was typed in stays.
        const data::Dataset *ds = model->dataset();
        // Swallowing Down here keeps repeated presses from piling up blank records.
        if (!(ds->state() == DatasetState::Insert && !ds->isModified()))
            appendRecord(-1, nullptr);
        return true;
    }
    const QString text = event->text();
    // Shift is left out of the test because capitals need it.
    const bool typed = !text.isEmpty() && text.front().isPrint()
                       && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!typed && !(event->key() == Qt::Key_F2 && plain))
        return false;
    appendRecord(-1, event);
    return true;
}

// True means the step was dealt with here, including when the post was refused; false leaves the
// move to the caller.
bool TDBGrid::stepToNextColumn()
{
    GridModel *model = gridModel();
    const QModelIndex current = currentIndex();
    if (!model || model->newItemRow() < 0 || !current.isValid())
        return false;
    if (model->isNewItemRow(current.row())) {
        appendRecord(-1, nullptr);
        return true;
    }
    data::Dataset *ds = model->dataset();
    if (ds->state() != DatasetState::Insert || current.row() != model->currentRow() || current.column() != lastShownColumn())
        return false;
    // The last column of a new record: on to the new-item row, once the record is posted
    // (cancelled when nothing was typed in it).
    closeCellEditor();
    // isModified() is asked after the editor closed, and the new-item row after the post or
    // cancel, since both can change by then. On failure the current cell stays where it is.
    if (guard(this, [ds] { ds->isModified() ? ds->post() : ds->cancel(); }))
        setCurrentIndex(model->index(model->newItemRow(), current.column()));
    return true;
}

// A left press on the new-item row never reaches QTableView, so it appends without starting a
// selection or drag there.
void TDBGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const GridModel *model = gridModel();
    if (event->button() == Qt::LeftButton && index.isValid() && model && model->isNewItemRow(index.row())) {
        event->accept();
        appendRecord(index.column(), nullptr);
        return;
    }
    QTableView::mousePressEvent(event);
}

// The base paints first; the strip then covers the cells it drew in the new-item row.
void TDBGrid::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    paintNewItemRow();
}

void TDBGrid::paintNewItemRow()
{
    const GridModel *model = gridModel();
    const int row = model ? model->newItemRow() : -1;
    if (row < 0 || isRowHidden(row))
        return;
    // One strip over the shown columns (the grid lines around it stay), the text from the
    // first shown column on.
    const int line = showGrid() ? 1 : 0;
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    // Columns can be moved, so the edges come from the smallest and largest viewport positions,
    // not from the first and last index. Columns at 0 (80 wide) and 80 (120 wide) give 0 to 200,
    // and a strip 199 wide with grid lines on.
    for (int column = 0; column < model->columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        left = std::min(left, columnViewportPosition(column));
        right = std::max(right, columnViewportPosition(column) + columnWidth(column));
    }
    const QRect strip(left, rowViewportPosition(row), right - left - line, rowHeight(row) - line);
    if (left >= right || !strip.intersects(viewport()->rect()))
        return;
    QPainter painter(viewport());
    const bool selected = selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
    QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !isActiveWindow())
        group = QPalette::Inactive;
    painter.fillRect(strip, palette().brush(group, selected ? QPalette::Highlight : QPalette::Base));
    QFont font = this->font();
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(palette().color(group, selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
    const QRect area = strip.adjusted(4, 0, -4, 0);
    const QString text = QFontMetrics(font).elidedText(tr("Clique aqui para incluir um novo registro"),
                                                       Qt::ElideRight, area.width());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace velta::framework::grid
