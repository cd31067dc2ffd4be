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
        if (!model || row >= model->recordCount())
            return;
        const int side = 9;
        const int base = defaultSectionSize();
        const QRect box(rect.left() + (rect.width() - side) / 2, rect.top() + (base - side) / 2, side - 1, side - 1);
        painter->fillRect(box, palette().color(QPalette::Base));
        painter->setPen(palette().color(QPalette::Text));
        painter->drawRect(box);
        const QPoint centre = box.center();
        painter->drawLine(box.left() + 2, centre.y(), box.right() - 2, centre.y());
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
    while (!d.nested.empty())
        dropNested(d.nested.size() - 1);
    d.level = level;
    if (level && !dynamic_cast<ExpandGutter *>(verticalHeader())) {
        const int rowHeight = verticalHeader()->defaultSectionSize();
        auto *gutter = new ExpandGutter(this);
        setVerticalHeader(gutter);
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

TDBGrid *TDBGrid::nestedGrid(int row) const
{
    if (!m_details || row < 0)
        return nullptr;
    for (const Details::Nested &n : m_details->nested)
        if (n.row.isValid() && n.row.row() == row)
            return n.grid;
    return nullptr;
}

bool TDBGrid::isExpanded(int row) const
{
    return nestedGrid(row) != nullptr;
}

void TDBGrid::setExpanded(int row, bool expanded)
{
    const GridModel *model = gridModel();
    GridLevel *level = detailLevel();
    if (!model || !level || row < 0 || row >= model->recordCount() || expanded == isExpanded(row))
        return;
    if (expanded) {
        const QVariant key = rowKey(row);
        if (!key.isValid())
            return; // a new record without its key yet has no details
        makeNested(row, key);
    } else {
        Details &d = *m_details;
        for (size_t at = 0; at < d.nested.size(); ++at)
            if (d.nested[at].row.isValid() && d.nested[at].row.row() == row)
                dropNested(at);
    }
    layoutWithMasters();
}

bool TDBGrid::setExpandedKey(const QVariant &key, bool expanded)
{
    const GridModel *model = gridModel();
    for (int row = 0; model && detailLevel() && row < model->recordCount(); ++row) {
        if (rowKey(row).toString() == key.toString()) {
            setExpanded(row, expanded);
            return true;
        }
    }
    return false;
}

QVariantList TDBGrid::expandedKeys() const
{
    QVariantList keys;
    const GridModel *model = gridModel();
    for (int row = 0; model && m_details && row < model->recordCount(); ++row)
        if (isExpanded(row))
            keys << rowKey(row);
    return keys;
}

void TDBGrid::expandAll()
{
    const GridModel *model = gridModel();
    if (!model || !detailLevel())
        return;
    Details &d = *m_details;
    ++d.batch;
    for (int row = 0; row < model->recordCount(); ++row) {
        if (isExpanded(row))
            continue;
        if (const QVariant key = rowKey(row); key.isValid())
            makeNested(row, key);
    }
    for (const Details::Nested &n : d.nested)
        n.grid->expandAll();
    --d.batch;
    layoutWithMasters();
}

void TDBGrid::collapseAll()
{
    if (!m_details || m_details->nested.empty())
        return;
    while (!m_details->nested.empty())
        dropNested(m_details->nested.size() - 1);
    layoutWithMasters();
}

TDBGrid *TDBGrid::makeNested(int row, const QVariant &key)
{
    GridLevel *level = detailLevel();
    auto *view = new TDBGrid(viewport());
    Details &vd = view->details();
    vd.master = this;
    vd.ownLevel = level;
    vd.masterKey = key;
    auto *model = new GridModel(level->dataSource(), view);
    model->setColumns(level->columns());
    model->setRecordFilter(level->linkField(), key, [level = QPointer<GridLevel>(level)](const QVariant &k) {
        return level ? level->recordsOf(k) : std::vector<int>();
    });
    view->setModel(model);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    level->setUpView(view);
    details().nested.push_back({key, QPersistentModelIndex(this->model()->index(row, 0)), view});
    view->show();
    emit level->viewCreated(view);
    return view;
}

void TDBGrid::dropNested(size_t at)
{
    Details &d = *m_details;
    TDBGrid *grid = d.nested[at].grid;
    const QPersistentModelIndex row = d.nested[at].row;
    d.nested.erase(d.nested.begin() + long(at));
    // The focus inside it comes back to its row here.
    TDBGrid *top = topGrid();
    const TDBGrid *focused = top->m_details ? top->m_details->focused.data() : nullptr;
    const bool hadFocus = focused && (focused == grid || grid->isAncestorOf(focused));
    if (row.isValid())
        verticalHeader()->resizeSection(row.row(), verticalHeader()->defaultSectionSize());
    delete grid;
    if (hadFocus) {
        setFocus(Qt::OtherFocusReason);
        noteFocus();
    }
}

int TDBGrid::contentHeight() const
{
    const QHeaderView *header = horizontalHeader();
    const QHeaderView *rows = verticalHeader();
    int height = 2 * frameWidth() + (header->isHidden() ? 0 : header->sizeHint().height()) + rows->length()
                 + footerHeight();
    // The horizontal scroll bar when the columns are wider than the room the master gives.
    const TDBGrid *master = masterGrid();
    const int room = (master ? master->viewport()->width() : width()) - 2 * frameWidth()
                     - (rows->isHidden() ? 0 : rows->sizeHint().width());
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && header->length() > room)
        height += horizontalScrollBar()->sizeHint().height();
    return height;
}

void TDBGrid::layoutDetails()
{
    if (!m_details || m_details->layingOut)
        return;
    Details &d = *m_details;
    d.layingOut = true;
    QHeaderView *rows = verticalHeader();
    const int base = rows->defaultSectionSize();
    std::vector<int> heights;
    heights.reserve(d.nested.size());
    for (const Details::Nested &n : d.nested) {
        heights.push_back(n.grid->contentHeight());
        if (n.row.isValid() && rows->sectionSize(n.row.row()) != base + heights.back())
            rows->resizeSection(n.row.row(), base + heights.back());
    }
    const int width = viewport()->width();
    for (size_t at = 0; at < d.nested.size(); ++at) {
        const Details::Nested &n = d.nested[at];
        if (n.row.isValid())
            n.grid->setGeometry(0, rowViewportPosition(n.row.row()) + base, width, heights[at]);
    }
    d.layingOut = false;
    nestedChanged();
}

void TDBGrid::layoutWithMasters()
{
    // Asked for by the screen: laid out at once, up to the top grid.
    verticalHeader()->viewport()->update();
    for (TDBGrid *view = this; view; view = view->masterGrid())
        view->layoutDetails();
}

void TDBGrid::nestedChanged()
{
    // A nested grid's height changed: its master lays out again, once for many changes.
    TDBGrid *master = masterGrid();
    if (!master || master->m_details->batch > 0 || master->m_details->layoutQueued)
        return;
    master->m_details->layoutQueued = true;
    QMetaObject::invokeMethod(
        master,
        [master] {
            master->m_details->layoutQueued = false;
            master->layoutDetails();
        },
        Qt::QueuedConnection);
}

void TDBGrid::syncDetails()
{
    if (!m_details)
        return;
    Details &d = *m_details;
    const GridModel *model = gridModel();
    const bool lost = std::any_of(d.nested.begin(), d.nested.end(),
                                  [](const Details::Nested &n) { return !n.row.isValid(); });
    const data::Dataset *ds = model ? model->dataset() : nullptr;
    if (lost && (!ds || !ds->isActive())) {
        // Closed for a reload: the nested grids wait for the rows to come back.
        for (const Details::Nested &n : d.nested)
            n.grid->setVisible(n.row.isValid());
    } else if (lost) {
        // Rows reloaded or gone: the nested grids whose keys are still there stay.
        QHash<QString, int> rows;
        for (int row = 0; row < model->recordCount(); ++row)
            rows.insert(rowKey(row).toString(), row);
        for (size_t at = d.nested.size(); at-- > 0;) {
            Details::Nested &n = d.nested[at];
            if (n.row.isValid())
                continue;
            if (const auto found = rows.constFind(n.key.toString()); found != rows.constEnd()) {
                n.row = QPersistentModelIndex(model->index(*found, 0));
                n.grid->show();
            } else
                dropNested(at);
        }
    }
    if (d.level)
        layoutDetails();
    else
        nestedChanged();
}

QRect TDBGrid::visualRect(const QModelIndex &index) const
{
    QRect rect = QTableView::visualRect(index);
    // An expanded row's cells are its top line; its nested grid fills the rest.
    const int base = verticalHeader()->defaultSectionSize();
    if (m_details && m_details->level && rect.height() > base)
        rect.setHeight(base);
    return rect;
}

// ---------------------------------------------------------------------------------------
// focus and keys

TDBGrid *TDBGrid::focusedView() const
{
    const TDBGrid *top = this;
    while (top->masterGrid())
        top = top->masterGrid();
    TDBGrid *focused = top->m_details ? top->m_details->focused.data() : nullptr;
    return focused ? focused : const_cast<TDBGrid *>(top);
}

int TDBGrid::focusedLevel() const
{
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
        if (left && left != gridModel()->dataset() && left->isEditing())
            left->post();
        for (TDBGrid *view = this; view->masterGrid(); view = view->masterGrid())
            view->masterGrid()->gridModel()->moveToRow(view->masterRow());
        const QModelIndex current = currentIndex();
        if (current.isValid())
            gridModel()->moveToRow(current.row());
    });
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
    const int column = currentIndex().isValid() ? currentIndex().column() : firstShownColumn();
    setCurrentIndex(model()->index(row, column));
    revealInMasters();
}

void TDBGrid::stepOutDown()
{
    TDBGrid *master = masterGrid();
    const int row = masterRow();
    if (row + 1 < master->model()->rowCount())
        master->focusRow(row + 1);
    else if (master->masterGrid())
        master->stepOutDown();
}

void TDBGrid::enterLast()
{
    const int row = model()->rowCount() - 1;
    TDBGrid *inner = nestedGrid(row);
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
    for (TDBGrid *view = this; TDBGrid *master = view->masterGrid(); view = master) {
        rect.translate(view->viewport()->mapTo(master->viewport(), QPoint()));
        const int height = master->viewport()->height();
        int by = rect.bottom() >= height ? rect.bottom() - height + 1 : 0;
        if (rect.top() - by < 0)
            by = rect.top();
        if (by != 0) {
            QScrollBar *bar = master->verticalScrollBar();
            const int before = bar->value();
            bar->setValue(before + by);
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
    TDBGrid *inner = nestedGrid(row);
    switch (event->key()) {
    case Qt::Key_Right:
        if (!d.level || !record)
            return false;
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
        if (TDBGrid *above = nestedGrid(row - 1); above && above->model()->rowCount() > 0) {
            above->enterLast();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace velta::framework::grid
