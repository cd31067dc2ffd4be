/*
 * Shows a GridModel in a table view and keeps the view's current row and the dataset's current
 * record in step. Moves by the user go from currentChanged() to the model, moves of the dataset
 * come back through followDataset(), and m_syncing stops one from setting off the other. Column
 * layout, visibility and footer are taken from the model in applyColumns(), while
 * updateGeometries() makes room for the footer below the viewport. Any other kind of model is
 * shown as a plain table, without these links.
 */
#include "framework/grid/TDBGrid.h"

#include "framework/core/ControlAccess.h"
#include "framework/core/EnterAsTab.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/LeaveChecks.h"
#include "framework/grid/BandedHeaderView.h"
#include "framework/grid/GridDelegate.h"
#include "framework/grid/GridRoles.h"
#include "framework/grid/TDBGridDetails.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>

using namespace velta::framework::core;

namespace velta::framework::grid {

// The footer row below the rows: each column's footer text under the column, following
// its position and width.
class TDBGrid::Footer : public QWidget
{
public:
    // The parent is the grid and not its viewport: the footer lies in the margin below the
    // viewport and does not scroll with the rows.
    explicit Footer(TDBGrid *grid)
        : QWidget(grid)
        , m_grid(grid)
    {
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor line = palette().color(QPalette::Mid);
        const QColor text = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        painter.setPen(line);
        painter.drawLine(rect().topLeft(), rect().topRight());
        GridModel *model = m_grid->gridModel();
        if (!model)
            return;
        // Asks for the sums on painting, so a footer that is not painted requests none from here.
        // When they arrive, footerChanged triggers the next paint through the connection made in
        // setModel().
        model->requestFooter();
        if (!model->isFooterReady())
            return; // painted again when the sums are there
        const QHeaderView *header = m_grid->horizontalHeader();
        for (int column = 0; column < model->columnCount(); ++column) {
            if (header->isSectionHidden(column) || !model->column(column).hasFooterSum())
                continue;
            // The footer starts at the viewport's left edge, so the header's viewport positions,
            // horizontal scrolling included, serve as x here unchanged. The top pixel is left to
            // the separating line.
            const QRect cell(header->sectionViewportPosition(column), 1, header->sectionSize(column), height() - 1);
            if (!cell.intersects(rect()))
                continue;
            painter.setPen(text);
            painter.drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, model->footerText(column));
            painter.setPen(line);
            painter.drawLine(cell.topRight(), cell.bottomRight());
        }
    }

private:
    TDBGrid *m_grid;
};

namespace {

// Editing and acting controls are switched as a whole by HabilitaControles.
const bool registered = (registerControlKind<TDBGrid>(ControlKind::Acting), true);

} // namespace

TDBGrid::TDBGrid(QWidget *parent)
    : QTableView(parent)
{
    (void)registered;
    m_header = new BandedHeaderView(this);
    setHorizontalHeader(m_header);
    // A QHeaderView emits sectionClicked only when its sections are clickable, and titleClicked
    // depends on that.
    m_header->setSectionsClickable(true);
    m_header->setHighlightSections(false);
    m_header->setSortIndicatorShown(false);
    m_header->setStretchLastSection(false);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    m_header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The view does not sort by itself; a title click is only passed on as titleClicked, with the
    // field name.
    setSortingEnabled(false);

    QHeaderView *rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The low minimum keeps the style's own minimum from raising the row height set next: a font
    // 15 pixels high gives rows of 21.
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(fontMetrics().height() + 6);
    rows->hide();

    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setItemDelegate(new GridDelegate(this));
    updateEditTriggers();

    m_footer = new Footer(this);
    m_footer->hide();

    connect(m_header, &QHeaderView::sectionClicked, this, [this](int column) {
        if (GridModel *model = gridModel())
            emit titleClicked(model->fieldName(column), column);
    });
    // The footer paints from the header's positions and sizes, so it has to repaint when a section
    // is resized or moved.
    connect(m_header, &QHeaderView::sectionResized, m_footer, qOverload<>(&QWidget::update));
    connect(m_header, &QHeaderView::sectionMoved, m_footer, qOverload<>(&QWidget::update));
    velta::framework::core::LeaveChecks::setCommit(this, [this] { commitEditor(); });
}

TDBGrid::TDBGrid(data::DataSource *source, QWidget *parent)
    : TDBGrid(parent)
{
    // Runs after the delegated constructor, because setModel() uses the footer created there. The
    // grid is the model's parent and deletes it.
    setModel(new GridModel(source, this));
}

TDBGrid::~TDBGrid() = default;

GridModel *TDBGrid::gridModel() const
{
    return qobject_cast<GridModel *>(model());
}

// Can be called again with another model: the old model's connections go first, and the remembered
// fields and captions are cleared so that applyColumns() sets the widths anew.
void TDBGrid::setModel(QAbstractItemModel *model)
{
    for (const auto &c : std::as_const(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    m_appliedFields.clear();
    m_appliedCaptions.clear();
    QTableView::setModel(model);
    if (GridModel *ours = gridModel()) {
        // Connected after QTableView::setModel(), so the view's own slots run before these. On a
        // reset the columns are applied first, then the current row is followed, then the nested
        // grids are synced.
        m_modelConnections << connect(ours, &GridModel::columnLayoutChanged, this, &TDBGrid::applyColumns);
        m_modelConnections << connect(ours, &QAbstractItemModel::modelReset, this, &TDBGrid::applyColumns);
        m_modelConnections << connect(ours, &GridModel::footerChanged, m_footer, qOverload<>(&QWidget::update));
        m_modelConnections << connect(ours, &GridModel::currentRowChanged, this, &TDBGrid::followDataset);
        m_modelConnections << connect(ours, &GridModel::focusedRecordChanged, this, &TDBGrid::focusedRecordChanged);
        m_modelConnections << connect(ours, &QAbstractItemModel::modelReset, this, &TDBGrid::followDataset);
        m_modelConnections << connect(ours, &QAbstractItemModel::rowsRemoved, this, &TDBGrid::followDataset);
        // Nested grids follow their rows (TDBGridDetails.cpp).
        m_modelConnections << connect(ours, &QAbstractItemModel::modelReset, this, &TDBGrid::syncDetails);
        m_modelConnections << connect(ours, &QAbstractItemModel::rowsInserted, this, &TDBGrid::syncDetails);
        m_modelConnections << connect(ours, &QAbstractItemModel::rowsRemoved, this, &TDBGrid::syncDetails);
        // Either side can make the model read-only here: a grid that allows editing does not lift
        // the model's own setting.
        ours->setReadOnly(ours->isReadOnly() || m_readOnly);
        // Only switched on, so a model that already shows its new-item row keeps it when the grid
        // did not ask for one.
        if (m_newItemRow)
            ours->setNewItemRow(true);
        applyColumns();
        followDataset();
    }
    updateGeometries();
}

// Runs on each layout change and reset. Visibility is applied every time, but widths only when the
// list of fields differs from the one applied last, so columns the user has dragged keep their
// width when data is reloaded or captions change.
void TDBGrid::applyColumns()
{
    GridModel *model = gridModel();
    if (!model)
        return;
    QStringList fields;
    QStringList captions;
    for (int column = 0; column < model->columnCount(); ++column) {
        fields << model->fieldName(column);
        captions << model->headerData(column, Qt::Horizontal).toString();
    }
    const bool newColumns = fields != m_appliedFields;
    const bool newCaptions = captions != m_appliedCaptions;
    const QFontMetrics metrics = fontMetrics();
    for (int column = 0; column < model->columnCount(); ++column) {
        setColumnHidden(column, !model->isColumnVisible(column));
        if (!newColumns)
            continue;
        int width = model->column(column).width();
        if (width <= 0) {
            const QString &caption = captions.at(column);
            // Without a width of its own, a column gets the wider of its caption and eight digits,
            // plus 16 pixels. With digits of 7 pixels and a caption of 40, that is 56 + 16 = 72.
            width = std::max(metrics.horizontalAdvance(caption), metrics.horizontalAdvance(QLatin1Char('0')) * 8) + 16;
        }
        setColumnWidth(column, width);
    }
    m_appliedFields = fields;
    m_appliedCaptions = captions;
    // Also needed when only the captions changed, for example in another language, because the
    // longer text may no longer fit the kept widths.
    if (m_fitHeadings && (newColumns || newCaptions))
        fitHeadings();
    // Widths, hidden columns and resets lay the view out again by themselves (once, after
    // the changes); only the footer's room is ours to make at once.
    const bool footer = model->hasFooter();
    // isHidden() tells whether the footer itself was hidden. isVisible() would also be false while
    // the grid is not on screen and would report a change on each call.
    const bool footerChanged = footer != !m_footer->isHidden();
    m_footer->setVisible(footer);
    if (footerChanged || newColumns)
        updateGeometries();
    m_footer->update();
}

// Switching it off leaves the columns as wide as they are; it only stops later calls of
// applyColumns() from widening them.
void TDBGrid::setFitHeadings(bool fit)
{
    m_fitHeadings = fit;
    if (fit)
        fitHeadings();
}

void TDBGrid::fitHeadings()
{
    const QAbstractItemModel *model = this->model();
    for (int column = 0; model && column < model->columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        // Columns are only widened: one of 50 pixels that needs 80 becomes 80, and one of 120
        // stays as it is.
        const int needed = m_header->sectionSizeHint(column);
        if (columnWidth(column) < needed)
            setColumnWidth(column, needed);
    }
}

void TDBGrid::retranslate()
{
    if (GridModel *model = gridModel())
        model->retranslate();
}

void TDBGrid::changeEvent(QEvent *event)
{
    // The model is no widget: the language change reaches it through its grid.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QTableView::changeEvent(event);
}

QWidget *TDBGrid::cellEditor() const
{
    if (state() != QAbstractItemView::EditingState)
        return nullptr;
    // The editor is the child of the viewport that holds the focus.
    QWidget *editor = QApplication::focusWidget();
    // The focus may sit in a part inside the editor, so the walk goes up to the direct child of
    // the viewport. If the focus is elsewhere, it ends at null.
    while (editor && editor->parentWidget() != viewport())
        editor = editor->parentWidget();
    return editor;
}

// Writes the editor's value to the model and leaves the editor open, unlike closeCellEditor().
void TDBGrid::commitEditor()
{
    if (QWidget *editor = cellEditor())
        commitData(editor);
}

void TDBGrid::closeCellEditor()
{
    if (QWidget *editor = cellEditor()) {
        // The commit has to come first, since closeEditor() does not write the value. NoHint keeps
        // the view from opening an editor in a neighbouring cell.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// 0 means that no margin is reserved. With a font 15 pixels high the footer takes 23.
int TDBGrid::footerHeight() const
{
    const GridModel *model = gridModel();
    return model && model->hasFooter() ? fontMetrics().height() + 8 : 0;
}

QWidget *TDBGrid::footer() const
{
    return m_footer;
}

void TDBGrid::updateGeometries()
{
    // Setting the viewport margins below resizes the viewport, which calls this function again;
    // the flag ends that recursion.
    if (m_inGeometry)
        return;
    if (!isVisible()) {
        // A hidden grid (a screen built but not shown yet, a list used only for its
        // record) would measure every header caption for nothing.
        m_geometryPending = true;
        return;
    }
    m_geometryPending = false;
    const QScopedValueRollback<bool> inGeometry(m_inGeometry, true);
    // The base class sets the viewport margins for the headers itself, so the footer's margin has
    // to be added after it, each time.
    QTableView::updateGeometries();
    const int footer = footerHeight();
    const QMargins margins = viewportMargins();
    if (margins.bottom() != footer)
        setViewportMargins(margins.left(), margins.top(), margins.right(), footer);
    if (footer > 0) {
        // Read after the margins are set, when the viewport has already given up the footer's
        // space. QRect::bottom() is the last line inside the viewport, hence the + 1.
        const QRect area = viewport()->geometry();
        m_footer->setGeometry(area.left(), area.bottom() + 1, area.width(), footer);
    }
}

void TDBGrid::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    // Makes up for the layouts skipped while hidden, once, however many there were. The widget
    // already counts as visible at this point, so the call is not put off again.
    if (m_geometryPending)
        updateGeometries();
}

void TDBGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Only horizontal scrolling moves the columns under the footer. Nested grids are placed again
    // after scrolling in either direction.
    if (dx != 0)
        m_footer->update();
    if (m_details && m_details->level)
        layoutDetails();
}

void TDBGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (m_details && m_details->level)
        layoutDetails();
}

// The value is kept for a model set later, passed to the current model, and applied to the edit
// triggers, so that the view does not try to open editors in a read-only grid.
void TDBGrid::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (GridModel *model = gridModel())
        model->setReadOnly(readOnly);
    updateEditTriggers();
}

void TDBGrid::setNewItemRow(bool on)
{
    // Kept so that setModel() can switch the row on in a model that is set later.
    m_newItemRow = on;
    if (GridModel *model = gridModel())
        model->setNewItemRow(on);
}

void TDBGrid::updateEditTriggers()
{
    // Editing starts with a click on the already selected row, the platform's edit key or simply
    // typing; a double click is not a trigger of its own.
    setEditTriggers(m_readOnly ? QAbstractItemView::NoEditTriggers
                               : QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                     | QAbstractItemView::AnyKeyPressed);
}

// Walks in visual order, because moved columns keep their logical number: if column 3 was dragged
// to the front, the result is 3. Falls back to 0 without a model or when all columns are hidden.
int TDBGrid::firstShownColumn() const
{
    for (int visual = 0; model() && visual < model()->columnCount(); ++visual) {
        const int logical = m_header->logicalIndex(visual);
        if (!isColumnHidden(logical))
            return logical;
    }
    return 0;
}

int TDBGrid::lastShownColumn() const
{
    // Starts at -1 without a model, which skips the loop.
    for (int visual = model() ? model()->columnCount() - 1 : -1; visual >= 0; --visual) {
        const int logical = m_header->logicalIndex(visual);
        if (!isColumnHidden(logical))
            return logical;
    }
    return 0;
}

int TDBGrid::firstEditableColumn() const
{
    // A text cell first: a typed key goes into its editor.
    const GridModel *model = gridModel();
    int checkBox = -1;
    for (int visual = 0; model && visual < model->columnCount(); ++visual) {
        const int logical = m_header->logicalIndex(visual);
        if (isColumnHidden(logical) || !model->isColumnEditable(logical))
            continue;
        if (!model->column(logical).isCheckBox())
            return logical;
        // Remembers the first check box while the search for a text cell goes on. It is used when
        // there is none, and the first shown column when nothing can be edited.
        if (checkBox < 0)
            checkBox = logical;
    }
    return checkBox >= 0 ? checkBox : firstShownColumn();
}

// Moves the view to the dataset's current record. Does nothing while m_syncing is set, because the
// move then came from the view itself.
void TDBGrid::followDataset()
{
    GridModel *model = gridModel();
    if (!model || m_syncing)
        return;
    const int row = model->currentRow();
    // No current record, or one without a row here: the view's current cell stays where it is.
    if (row < 0 || row >= model->rowCount()) {
        return;
    }
    const QModelIndex current = currentIndex();
    // Already on the right row; setting the index again would only disturb the selection.
    if (current.isValid() && current.row() == row)
        return;
    // Keeps the column the user is in, so that stepping through records does not throw the cursor
    // back to the first column.
    const int column = current.isValid() ? current.column() : firstShownColumn();
    // Setting the index calls currentChanged(), which must not move the dataset in turn.
    const QScopedValueRollback<bool> syncing(m_syncing, true);
    selectionModel()->setCurrentIndex(model->index(row, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The opposite direction of followDataset(): a new current row in the view moves the dataset, or
// ends the edit in progress when the row is the new-item row.
void TDBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_details && m_details->master && hasFocus())
        revealInMasters();
    GridModel *model = gridModel();
    if (m_syncing || !model || !current.isValid() || current.row() == model->currentRow() || model->isRemovingRows())
        return; // (after a removal the grid follows the dataset's record)
    // Moving, posting or cancelling can make the model report a new current row; the flag keeps
    // followDataset() from changing the selection in the middle of this change.
    const QScopedValueRollback<bool> syncing(m_syncing, true);
    data::Dataset *ds = model->dataset();
    const auto leave = [&] {
        if (!model->isNewItemRow(current.row()))
            model->moveToRow(current.row());
        else if (ds && ds->isEditing() && ds->isModified())
            ds->post(); // onto the new-item row: the record stays current, posted
        else if (ds && ds->isEditing())
            ds->cancel();
    };
    if (!guard(this, leave)) {
        // The dataset stayed where it was (a post refused): so does the grid, once the
        // selection model has finished this change.
        QMetaObject::invokeMethod(this, &TDBGrid::followDataset, Qt::QueuedConnection);
    }
}

void TDBGrid::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    // A current new-item row going away: the view would pick a neighbouring record and move
    // the dataset to it; the grid goes back to the dataset's record instead (rowsRemoved).
    const GridModel *model = gridModel();
    const bool newItemRow = model && model->isNewItemRow(start);
    // The flag is or-ed with its old value, so a removal during a running sync does not clear it.
    // It covers only the base call, in which the view picks its new current cell.
    const QScopedValueRollback<bool> syncing(m_syncing, m_syncing || newItemRow);
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

bool TDBGrid::datasetEditing() const
{
    const GridModel *model = gridModel();
    return model && model->dataset() && model->dataset()->isEditing();
}

bool TDBGrid::event(QEvent *event)
{
    // Accepting this event makes Qt deliver Escape as an ordinary key press instead of triggering
    // a shortcut; keyPressEvent() then cancels the edit. When nothing is being edited, the
    // shortcut works as usual.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && datasetEditing()) {
            event->accept(); // cancels the record here instead of closing the window
            return true;
        }
    }
    return QTableView::event(event);
}

void TDBGrid::keyPressEvent(QKeyEvent *event)
{
    // The new-item row and the nested grids see the key first, so they can give Enter, Escape or
    // F3 another meaning than the one below.
    if (newItemRowKey(event) || detailKey(event)) {
        event->accept();
        return;
    }
    // Enter on the numeric keypad carries KeypadModifier, which must not count as a modifier here.
    // Shift, Ctrl or Alt leave the key to the base class.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain) {
            moveToNextColumn(this);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        if (plain && datasetEditing()) {
            // Under guard(), so that an error raised while cancelling is handled there instead of
            // leaving the event handler.
            guard(this, [this] { gridModel()->dataset()->cancel(); });
            event->accept();
            return;
        }
        break;
    case Qt::Key_F3:
        if (const GridModel *model = gridModel(); model && plain && currentIndex().isValid()) {
            const int column = currentIndex().column();
            // Columns without a lookup or a search leave F3 to the base class.
            if (model->column(column).lookup() || model->column(column).hasSearch()) {
                emit lookupKeyPressed(model->fieldName(column), column);
                event->accept();
                return;
            }
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
    // A key a nested grid leaves would reach its master, which would act on its own row.
    if (masterGrid())
        event->accept();
}

} // namespace velta::framework::grid
