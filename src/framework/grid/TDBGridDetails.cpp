// The grid's detail levels: nested grids under expanded rows, their layout, keys and focus.
#include "framework/grid/TDBGridDetails.h"

#include "framework/core/ExceptionGuard.h"
#include "framework/grid/GridModel.h"

#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

using namespace velta::framework::core;

namespace velta::framework::grid {

namespace {

// The column left of the rows: a box with + (collapsed) or - (expanded) on each record row;
// a click on it toggles the row.
class ExpandGutter : public QHeaderView
{
public:
    // Also taken off the room for the columns in contentHeight() and nestedHeight(), so the
    // computed heights depend on the gutter really having this width.
    static constexpr int Width = 16;

    explicit ExpandGutter(TDBGrid *grid)
        : QHeaderView(Qt::Vertical, grid)
        , m_grid(grid)
    {
        setSectionsClickable(true);
        setHighlightSections(false);
    }

    QSize sizeHint() const override { return {Width, QHeaderView::sizeHint().height()}; }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int row) const override
    {
        painter->fillRect(rect, palette().color(QPalette::Button));
        painter->setPen(palette().color(QPalette::Mid));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        const GridModel *model = m_grid->gridModel();
        // Rows past the records, such as the new-item row, get the background and no box.
        if (!model || row >= model->recordCount())
            return;
        const int side = 9;
        const int base = defaultSectionSize();
        // Centred in the row's top line, not in the whole section, which also spans the nested
        // grid. With a line of 19 the box starts 5 below the top; drawRect() outlines one pixel
        // more than the size given, hence side - 1.
        const QRect box(rect.left() + (rect.width() - side) / 2, rect.top() + (base - side) / 2, side - 1, side - 1);
        painter->fillRect(box, palette().color(QPalette::Base));
        painter->setPen(palette().color(QPalette::Text));
        painter->drawRect(box);
        const QPoint centre = box.center();
        painter->drawLine(box.left() + 2, centre.y(), box.right() - 2, centre.y());
        // The vertical stroke turns the minus into a plus.
        if (!m_grid->isExpanded(row))
            painter->drawLine(centre.x(), box.top() + 2, centre.x(), box.bottom() - 2);
    }

private:
    TDBGrid *m_grid;
};

} // namespace

TDBGrid::Details &TDBGrid::details()
{
    if (!m_details)
        m_details = std::make_unique<Details>();
    return *m_details;
}

TDBGrid *TDBGrid::topGrid()
{
    TDBGrid *top = this;
    while (TDBGrid *master = top->masterGrid())
        top = master;
    return top;
}

void TDBGrid::setDetailLevel(GridLevel *level)
{
    Details &d = details();
    if (d.level == level)
        return;
    // dropGrid() works on the entries by position, so they are cleared only after every grid is
    // dropped; their keys belong to the old level.
    for (size_t at = 0; at < d.nested.size(); ++at)
        dropGrid(at);
    d.nested.clear();
    d.level = level;
    // The gutter is installed once and stays when the level is replaced or removed; without a
    // level it is only hidden.
    if (level && !dynamic_cast<ExpandGutter *>(verticalHeader())) {
        // Read before the header is replaced, since the new header comes with a default height of
        // its own.
        const int rowHeight = verticalHeader()->defaultSectionSize();
        auto *gutter = new ExpandGutter(this);
        setVerticalHeader(gutter);
        // The user cannot drag the rows, while resizeSection() still sets their heights from the
        // code.
        gutter->setSectionResizeMode(QHeaderView::Fixed);
        gutter->setMinimumSectionSize(1);
        gutter->setDefaultSectionSize(rowHeight);
        connect(gutter, &QHeaderView::sectionClicked, this, [this](int row) {
            guard(this, [&] { setExpanded(row, !isExpanded(row)); });
        });
        // Rows as tall as their nested grids: the view scrolls by pixels.
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    verticalHeader()->setVisible(level != nullptr);
    updateGeometries();
}

GridLevel *TDBGrid::detailLevel() const
{
    return m_details ? m_details->level.data() : nullptr;
}

TDBGrid *TDBGrid::masterGrid() const
{
    return m_details ? m_details->master.data() : nullptr;
}

GridLevel *TDBGrid::level() const
{
    return m_details ? m_details->ownLevel.data() : nullptr;
}

// Searches the master's entries for this grid. The answer is -1 for a top grid, for a grid already
// dropped from its entry, and while the master's row is gone, as during a reload.
int TDBGrid::masterRow() const
{
    const TDBGrid *master = masterGrid();
    if (!master)
        return -1;
    for (const Details::Nested &n : master->m_details->nested)
        if (n.grid == this)
            return n.row.isValid() ? n.row.row() : -1;
    return -1;
}

int TDBGrid::depth() const
{
    int depth = 0;
    for (const TDBGrid *master = masterGrid(); master; master = master->masterGrid())
        ++depth;
    return depth;
}

QVariant TDBGrid::rowKey(int row) const
{
    const GridModel *model = gridModel();
    const GridLevel *level = detailLevel();
    return model && level ? model->rawValue(row, level->masterKeyField()) : QVariant();
}

// Only looks: null stands for a collapsed row as well as for an expanded one whose grid is not
// made. ensureNested() is the one that makes it.
TDBGrid *TDBGrid::nestedGrid(int row) const
{
    if (!m_details || row < 0)
        return nullptr;
    for (const Details::Nested &n : m_details->nested)
        if (n.row.isValid() && n.row.row() == row)
            return n.grid;
    return nullptr;
}

// Answered from the level's keys and not from the entries, so it holds for rows whose grid was
// never made. The new-item row is never expanded.
bool TDBGrid::isExpanded(int row) const
{
    const GridLevel *level = detailLevel();
    const GridModel *model = gridModel();
    return level && model && row >= 0 && row < model->recordCount() && level->isExpanded(rowKey(row));
}

// The state is stored in the level by key; syncEntries() then rebuilds the entries from it, and
// the layout gives the row its height and grid.
void TDBGrid::setExpanded(int row, bool expanded)
{
    const GridModel *model = gridModel();
    GridLevel *level = detailLevel();
    if (!model || !level || row < 0 || row >= model->recordCount() || expanded == isExpanded(row))
        return;
    level->setExpanded(rowKey(row), expanded); // a new record without its key yet stays as it is
    syncEntries();
    layoutWithMasters();
}

bool TDBGrid::setExpandedKey(const QVariant &key, bool expanded)
{
    const GridModel *model = gridModel();
    for (int row = 0; model && detailLevel() && row < model->recordCount(); ++row) {
        // Compared as text, so a number 12 finds the row whose key is the string "12". The first
        // match is taken, and the result is true even when the row was already in that state.
        if (rowKey(row).toString() == key.toString()) {
            setExpanded(row, expanded);
            return true;
        }
    }
    return false;
}

// Read from the entries, which syncEntries() builds in row order; they are as fresh as its last
// run.
QVariantList TDBGrid::expandedKeys() const
{
    QVariantList keys;
    if (m_details)
        for (const Details::Nested &n : m_details->nested)
            keys << n.key;
    return keys;
}

void TDBGrid::expandAll()
{
    const GridModel *model = gridModel();
    GridLevel *level = detailLevel();
    // All keys are marked first, so the entries are rebuilt and the rows laid out once, not per
    // row. Grids out of view are not made.
    for (int row = 0; model && level && row < model->recordCount(); ++row)
        level->setExpandedBelow(rowKey(row), true);
    syncEntries();
    layoutWithMasters();
}

void TDBGrid::collapseAll()
{
    const GridModel *model = gridModel();
    GridLevel *level = detailLevel();
    for (int row = 0; model && level && row < model->recordCount(); ++row)
        level->setExpandedBelow(rowKey(row), false);
    syncEntries();
    layoutWithMasters();
}

void TDBGrid::syncEntries()
{
    if (!m_details)
        return;
    Details &d = *m_details;
    const GridModel *model = gridModel();
    const data::Dataset *ds = model ? model->dataset() : nullptr;
    if (d.level && ds && !ds->isActive()) {
        // Closed for a reload: the nested grids wait for the rows to come back.
        for (const Details::Nested &n : d.nested)
            if (n.grid && !n.row.isValid())
                n.grid->hide();
        return;
    }
    // The expanded rows, in the rows' order, keeping the grids of the keys still there.
    QHash<QString, size_t> old;
    // Indexed by the key's text, because the row numbers may have changed since the entries were
    // built.
    for (size_t at = 0; at < d.nested.size(); ++at)
        old.insert(d.nested[at].key.toString(), at);
    std::vector<Details::Nested> entries;
    for (int row = 0; d.level && model && row < model->recordCount(); ++row) {
        const QVariant key = rowKey(row);
        if (!d.level->isExpanded(key))
            continue;
        // Starts without a grid: a known key takes over its old one below, a new key waits for
        // layoutDetails() or ensureNested(). The persistent index follows the row when others are
        // inserted or removed.
        Details::Nested entry{key, QPersistentModelIndex(model->index(row, 0)), nullptr};
        if (const auto found = old.find(key.toString()); found != old.end()) {
            std::swap(entry.grid, d.nested[*found].grid);
            // What stays in the map was collapsed or has vanished. With 5, 7 and 9 before and 5
            // and 9 now, only 7 is left to drop.
            old.erase(found);
        }
        entries.push_back(std::move(entry));
    }
    const int line = verticalHeader()->defaultSectionSize();
    for (const size_t at : std::as_const(old)) {
        // A collapsed row that still exists shrinks back to one line; a removed row has no section
        // to reset.
        if (d.nested[at].row.isValid() && d.nested[at].row.row() < model->rowCount())
            verticalHeader()->resizeSection(d.nested[at].row.row(), line);
        dropGrid(at);
    }
    // Only now, because dropGrid() above still needs the old entries and their positions.
    d.nested = std::move(entries);
}

// The grid is a child of the viewport, so its geometry is in the same coordinates as the rows. It
// comes back shown but not yet placed; the callers set its geometry and then its own entries.
TDBGrid *TDBGrid::makeNested(int row, const QVariant &key)
{
    (void)row;
    GridLevel *level = detailLevel();
    auto *view = new TDBGrid(viewport());
    Details &vd = view->details();
    // Set before the model and the level's setup, so masterGrid(), level() and depth() already
    // answer while those run and in viewCreated() handlers.
    vd.master = this;
    vd.ownLevel = level;
    vd.masterKey = key;
    auto *model = new GridModel(level->dataSource(), view);
    model->setColumns(level->columns());
    // The filter may outlive the level, so it holds a guarded pointer and yields no records once
    // the level is gone.
    model->setRecordFilter(level->linkField(), key, [level = QPointer<GridLevel>(level)](const QVariant &k) {
        return level ? level->recordsOf(k) : std::vector<int>();
    });
    view->setModel(model);
    // The master's row is as tall as the whole nested grid, so scrolling is left to the top grid.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    level->setUpView(view);
    view->show();
    emit level->viewCreated(view);
    return view;
}

// Removes the grid but keeps the entry, so a row that merely scrolled away stays expanded and gets
// a new grid when it comes back.
void TDBGrid::dropGrid(size_t at)
{
    Details &d = *m_details;
    TDBGrid *grid = d.nested[at].grid;
    if (!grid)
        return;
    // Cleared first, so that the focus changes below no longer find the grid through its entry.
    d.nested[at].grid = nullptr;
    // The focus inside it comes back to its row here.
    TDBGrid *top = topGrid();
    const TDBGrid *focused = top->m_details ? top->m_details->focused.data() : nullptr;
    // Found out before hide(), since Qt moves the focus on when a widget holding it is hidden.
    const bool hadFocus = focused && (focused == grid || grid->isAncestorOf(focused));
    grid->hide();
    // Later: it may be on its way through an event (a wheel turn passed on to its masters).
    grid->deleteLater();
    if (hadFocus) {
        setFocus(Qt::OtherFocusReason);
        // Called directly as well, because setFocus() brings no focus event while the window is
        // inactive.
        noteFocus();
    }
}

// The way to reach a row's grid at once, without waiting for a layout. Null when the row has no
// entry, which covers collapsed rows, the new-item row and row numbers out of range.
TDBGrid *TDBGrid::ensureNested(int row)
{
    if (!m_details)
        return nullptr;
    for (Details::Nested &n : m_details->nested) {
        if (!n.row.isValid() || n.row.row() != row)
            continue;
        if (!n.grid) {
            const int line = verticalHeader()->defaultSectionSize();
            n.grid = makeNested(row, n.key);
            // The record keeps the top line and the grid gets the rest: a row 140 high with a line
            // of 20 leaves 120.
            n.grid->setGeometry(0, rowViewportPosition(row) + line, viewport()->width(), rowHeight(row) - line);
            n.grid->syncEntries();
            // Its own expanded rows are laid out too, so that callers can move the focus into it
            // straight away.
            n.grid->layoutDetails();
        }
        return n.grid;
    }
    return nullptr;
}

int TDBGrid::chromeHeight(int room) const
{
    const QHeaderView *header = horizontalHeader();
    // Measured also on a grid never shown (GridLevel's probe): what shows once it is shown.
    int height = 2 * frameWidth() + (header->isVisibleTo(this) ? header->sizeHint().height() : 0) + footerHeight();
    // Columns wider than the room bring up the horizontal bar, which would otherwise cover the
    // last row.
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && header->length() > room)
        height += horizontalScrollBar()->sizeHint().height();
    return height;
}

int TDBGrid::contentHeight() const
{
    const TDBGrid *master = masterGrid();
    const int room = (master ? master->viewport()->width() : width()) - 2 * frameWidth()
                     - (detailLevel() ? ExpandGutter::Width : 0);
    // The vertical header's length already includes the expanded rows at their full height.
    return chromeHeight(room) + verticalHeader()->length();
}

// Computed from the level's records alone, so no grid has to exist. That lets layoutDetails() size
// rows far out of view, and dropping a grid does not change its row's height.
int TDBGrid::nestedHeight(GridLevel *level, const QVariant &key, int width) const
{
    // As the nested grid will be: its chrome, its rows, and its own expanded rows' grids.
    const data::Dataset *ds = level->dataset();
    // A closed dataset has no rows to count, which leaves the header, footer and frame.
    if (!ds || !ds->isActive())
        return level->chromeHeight(width);
    const int room = width - 2 * frameWidth() - (level->detailLevel() ? ExpandGutter::Width : 0);
    const std::vector<int> records = level->recordsOf(key);
    // The new-item row takes a line under the same conditions as in the grid itself. With 3
    // records, lines of 20 and 50 for the rest, the height is 50 + 4 * 20 = 130.
    const bool newItemRow = level->hasNewItemRow() && !level->isReadOnly() && !ds->isReadOnly();
    int height = level->chromeHeight(room)
                 + (int(records.size()) + (newItemRow ? 1 : 0)) * verticalHeader()->defaultSectionSize();
    if (GridLevel *detail = level->detailLevel()) {
        const data::Field detailKey = ds->findField(detail->masterKeyField());
        for (const int record : records)
            if (const QVariant k = detailKey.isValid() ? ds->value(record, detailKey.index()) : QVariant();
                detail->isExpanded(k))
                height += nestedHeight(detail, k, room);
    }
    return height;
}

QRect TDBGrid::visibleArea() const
{
    // The part of the viewport the top grid shows, and a screen above and below it, where the
    // nested grids are made before they scroll in.
    QRect area = viewport()->rect();
    const TDBGrid *top = this;
    for (const TDBGrid *master = masterGrid(); master; master = master->masterGrid()) {
        // Each master's viewport is translated into this one's coordinates, and the area shrinks
        // to what all of them show.
        area &= master->viewport()->rect().translated(-viewport()->mapTo(master->viewport(), QPoint()));
        top = master;
    }
    // The screen is the top grid's: with its viewport 600 high, grids up to 600 pixels above or
    // below the shown part count as near.
    const int margin = top->viewport()->height();
    return area.adjusted(0, -margin, 0, margin);
}

void TDBGrid::layoutDetails()
{
    // Resizing sections and placing grids can lead back here; such a call returns at once and the
    // running layout finishes.
    if (!m_details || m_details->layingOut)
        return;
    Details &d = *m_details;
    d.layingOut = true;
    QHeaderView *rows = verticalHeader();
    const int line = rows->defaultSectionSize();
    const int width = viewport()->width();
    bool resized = false;
    std::vector<int> heights;
    heights.reserve(d.nested.size());
    // All heights are set before any grid is placed, because a row's position depends on the
    // heights of the rows above it.
    for (const Details::Nested &n : d.nested) {
        heights.push_back(d.level && n.row.isValid() ? nestedHeight(d.level, n.key, width) : 0);
        if (n.row.isValid() && rows->sectionSize(n.row.row()) != line + heights.back()) {
            rows->resizeSection(n.row.row(), line + heights.back());
            resized = true;
        }
    }
    const QRect visible = visibleArea();
    TDBGrid *top = topGrid();
    const TDBGrid *focused = top->m_details ? top->m_details->focused.data() : nullptr;
    for (size_t at = 0; at < d.nested.size(); ++at) {
        Details::Nested &n = d.nested[at];
        if (!n.row.isValid())
            continue;
        const QRect place(0, rowViewportPosition(n.row.row()) + line, width, heights[at]);
        // The grid with the focus, and each grid around it, is kept even far out of view; dropping
        // it would take the focus away from the user.
        const bool holdsFocus = n.grid && focused && (n.grid == focused || n.grid->isAncestorOf(focused));
        if (!place.intersects(visible) && !holdsFocus) {
            dropGrid(at);
            continue;
        }
        if (!n.grid)
            n.grid = makeNested(n.row.row(), n.key);
        // Placed before its own layout, which depends on its width and on where it lies in its
        // masters.
        n.grid->setGeometry(place);
        n.grid->show();
        n.grid->syncEntries();
        n.grid->layoutDetails();
    }
    d.layingOut = false;
    // The master is told only when a height really changed; without this check layouts would keep
    // queueing one another.
    if (resized)
        nestedChanged();
}

void TDBGrid::layoutWithMasters()
{
    // Asked for by the screen: laid out at once, up to the top grid.
    verticalHeader()->viewport()->update();
    // Runs outwards without waiting for the layouts queued by nestedChanged(), so the rows are in
    // place when setExpanded() or expandAll() returns.
    for (TDBGrid *view = this; view; view = view->masterGrid())
        view->layoutDetails();
}

void TDBGrid::nestedChanged()
{
    // A nested grid's height changed: its master lays out again, once for many changes.
    TDBGrid *master = masterGrid();
    if (!master || master->m_details->layoutQueued)
        return;
    // Five changes before the event loop runs again still give a single layout. With the master as
    // context object, Qt discards the call if the master is destroyed first.
    master->m_details->layoutQueued = true;
    QMetaObject::invokeMethod(
        master,
        [master] {
            // Reset before the layout, so that a change arriving during it can queue another.
            master->m_details->layoutQueued = false;
            master->layoutDetails();
        },
        Qt::QueuedConnection);
}

void TDBGrid::syncDetails()
{
    // The rows changed: the expanded ones are found again by key, and the master makes room.
    if (!m_details)
        return;
    if (m_details->level) {
        syncEntries();
        layoutDetails();
    }
    // Also for a nested grid without a detail level: its own row count decides its height in the
    // master.
    nestedChanged();
}

QRect TDBGrid::visualRect(const QModelIndex &index) const
{
    QRect rect = QTableView::visualRect(index);
    // An expanded row's cells are its top line; its nested grid fills the rest.
    const int base = verticalHeader()->defaultSectionSize();
    // With a line of 20, a row 140 high gives cells of 20. revealInMasters() therefore brings the
    // record's line into view and not the whole nested grid.
    if (m_details && m_details->level && rect.height() > base)
        rect.setHeight(base);
    return rect;
}

} // namespace velta::framework::grid
