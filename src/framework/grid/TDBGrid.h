#pragma once
// The grid of the screens: a table view over a GridModel.
//
//   auto *cxGrid1 = new TDBGrid(DS_OrdensVenda, this);           // its own GridModel
//   cxGrid1->gridModel()->addColumn(GridColumn(QStringLiteral("REF_FRIGORIFICO"), tr("Ordem Venda")).setReadOnly());
//
// - Fixed row heights, widths from the columns (never measured from the rows), hidden
//   columns hidden, banded header (BandedHeaderView), and a footer row with the columns'
//   sums under their columns when any column has one.
// - The current row follows the dataset's current record and moves it when the user moves
//   (a refused move, such as a post that fails, returns to the dataset's record);
//   focusedRecordChanged() tells the screen.
// - A click on a column title emits titleClicked() with the column's field; the grid never
//   sorts by itself (the screen re-orders the query).
// - Editing: typing or F2 starts a cell editor on an editable column; leaving the row posts
//   the record; Esc reverts the cell, a second Esc cancels the record. Check-box columns post
//   each click at once.
// - Enter moves to the next shown column, from the last to the first; F3 on a lookup or
//   search column emits lookupKeyPressed().
// - Read-only: nothing can be edited or checked.
// - The new-item row (setNewItemRow, off by default): a row after the last record saying
//   "Clique aqui para incluir um novo registro", there while the grid, its model and its
//   dataset may change records (a read-only grid, model or dataset, or a closed dataset,
//   hide it at once). A click on it, a printable key, F2 or Enter while it is current, or
//   Down from the last record append a record to the dataset (its new-record defaults and
//   after-insert handler run; when they fail the error is shown and nothing is appended)
//   and make it current, in the clicked column when it is editable, else in the first
//   editable shown column; a typed key opens the cell editor with the key in it, as F2
//   opens it. An empty dataset shows the new-item row alone. Esc cancels the new record,
//   leaving it posts it (a refused post keeps it being inserted with the user's values), and
//   Enter in its last shown column posts it (cancels it when nothing was typed) and moves
//   to the new-item row. Moving onto the new-item row posts the record being edited and
//   leaves the dataset's current record where it was: the row is never a record to the
//   footer, currentRow(), moveToRow() or focusedRecordChanged().
// - An open cell editor stores its value before any button, menu or shortcut action of
//   the window (the grid's leave-check commit, LeaveChecks.h), so a save sees it.
//
// Detail levels (GridLevel.h): setDetailLevel() makes the rows expandable, the grid as it is.
//
//   invoiceGrid->setDetailLevel(containers);   // containers->setDetailLevel(contents) for a third
//   invoiceGrid->expandAll();                   // every level down; collapseAll() folds them
//   connect(invoiceGrid, &TDBGrid::focusedViewChanged, ...);   // buttons act on focusedLevel()
//
// - An expanded row is as tall as its nested grid under it: a TDBGrid of the detail level's
//   records of that row, with its own header and footer, sized to all its rows (it never
//   scrolls; the top grid scrolls by pixels). A gutter left of the rows shows + or - and
//   toggles the row on a click. Nested grids are children of their master's viewport.
// - Nested grids are made only for the expanded rows in the view or within a screen of it
//   (and the focused view's); the heights of the others come from their levels' record
//   counts, so a fully expanded order costs what the view shows. nestedGrid() is null for an
//   expanded row whose grid is not made; isExpanded() still answers true.
// - Keys: Right expands the focused row, or on an expanded row steps into its first nested row;
//   Left collapses it, or on a collapsed nested row steps out to its master row (at a level
//   without details Left and Right move between columns). Down on an expanded row enters its
//   nested grid; Down from a nested grid's last row goes on to the row after its master row,
//   Up from its first row back to the master row, and Up onto an expanded row enters its
//   nested grid's last row. Everything else is as above, in each nested grid.
// - Focus: the nested grid with the focus (or the top grid) is the focused view; the top grid
//   remembers the last one while another widget has the focus (a button), tells it with
//   focusedViewChanged() and answers focusedView() and focusedLevel() (0: its own rows). A
//   view getting the focus, and each move in it, makes its row the current record of its
//   dataset and each master row the current record of its master's dataset.
// - Expanded rows are kept by key (each level holds its master keys that are expanded): when
//   a dataset reloads, the rows whose keys are still there stay expanded, with their nested
//   grids as they were, the others go. Nested grids follow their records as they come, go or
//   change their link (a record moved to another master moves to its grid).

#include "framework/core/EnterAsTab.h"
#include "framework/grid/GridModel.h"

#include <QTableView>

#include <memory>

namespace velta::framework::grid {

class BandedHeaderView;
class GridLevel;

class TDBGrid : public QTableView, public core::ColumnStepper
{
    Q_OBJECT
public:
    explicit TDBGrid(QWidget *parent = nullptr);
    // With a model of its own over the data source.
    explicit TDBGrid(data::DataSource *source, QWidget *parent = nullptr);
    ~TDBGrid() override;

    void setModel(QAbstractItemModel *model) override;
    GridModel *gridModel() const;
    BandedHeaderView *bandedHeader() const { return m_header; }

    // A heading is never cut: a column narrower than its heading needs is widened to it
    // when the columns are set and when their captions change, as in another language (a
    // column the user made wider stays so). Off by default: the columns' widths rule.
    bool fitsHeadings() const { return m_fitHeadings; }
    void setFitHeadings(bool fit);

    // Translates the columns' translated captions again (also done by itself when the
    // language changes).
    void retranslate();

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

    // The new-item row (see above). Off by default.
    bool hasNewItemRow() const { return m_newItemRow; }
    void setNewItemRow(bool on);

    // The height of the footer row (0 without footer sums).
    int footerHeight() const;
    // The footer row's widget (for tests and screenshots).
    QWidget *footer() const;

    // Stores the value of an open cell editor into the dataset (the editor stays open).
    void commitEditor();

    // Enter's move to the next column (EnterAsTab.h): appends from the new-item row, posts
    // a new record from its last shown column.
    bool stepToNextColumn() override;

    // ---- detail levels (see above)
    void setDetailLevel(GridLevel *level);
    GridLevel *detailLevel() const;
    // A nested grid's master grid, the row it is nested in and the level it shows (null, -1
    // and null for a top grid); its depth below the top grid (0 for the top grid).
    TDBGrid *masterGrid() const;
    int masterRow() const;
    GridLevel *level() const;
    int depth() const;
    bool isExpanded(int row) const;
    void setExpanded(int row, bool expanded);
    // The same by the row's key (the detail level's master key field); false when no row has it.
    bool setExpandedKey(const QVariant &key, bool expanded);
    // The keys of the expanded rows, in the rows' order.
    QVariantList expandedKeys() const;
    // Every row of this grid and of its nested grids, level after level.
    void expandAll();
    void collapseAll();
    // The nested grid of an expanded row (null when collapsed).
    TDBGrid *nestedGrid(int row) const;
    // The top grid's focused view, and its depth below this grid (0: this grid's rows).
    TDBGrid *focusedView() const;
    int focusedLevel() const;
    // The height that shows every row, the header and the footer (a nested grid's height).
    int contentHeight() const;
    // The same without the rows, for columns in `room` pixels.
    int chromeHeight(int room) const;

    QRect visualRect(const QModelIndex &index) const override;

signals:
    void titleClicked(const QString &fieldName, int column);
    void lookupKeyPressed(const QString &fieldName, int column);
    void focusedRecordChanged(int row);
    // The top grid's focused view changed (level: its depth below the top grid).
    void focusedViewChanged(velta::framework::grid::TDBGrid *view, int level);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Footer;
    struct Details;
    friend class GridLevel;

    void applyColumns();
    void fitHeadings();
    void followDataset();
    bool datasetEditing() const;
    int firstShownColumn() const;
    int lastShownColumn() const;
    int firstEditableColumn() const;
    QWidget *cellEditor() const;
    // Stores the value of an open cell editor and closes it.
    void closeCellEditor();
    // Appends a record from the new-item row and makes it current in the column (-1: the
    // first editable one); a key given opens the cell editor with it. False when nothing
    // was appended.
    bool appendRecord(int column, QKeyEvent *key);
    bool newItemRowKey(QKeyEvent *event);
    void paintNewItemRow();
    void updateEditTriggers();

    // Detail levels (TDBGridDetails.cpp).
    Details &details();
    TDBGrid *topGrid();
    TDBGrid *makeNested(int row, const QVariant &key);
    void dropGrid(size_t at);
    TDBGrid *ensureNested(int row);
    int nestedHeight(GridLevel *level, const QVariant &key, int width) const;
    QRect visibleArea() const;
    void syncEntries();
    void layoutDetails();
    void layoutWithMasters();
    void syncDetails();
    void nestedChanged();
    bool detailKey(QKeyEvent *event);
    void noteFocus();
    void focusRow(int row);
    void stepOutDown();
    void enterLast();
    void revealInMasters();
    QVariant rowKey(int row) const;

    BandedHeaderView *m_header = nullptr;
    Footer *m_footer = nullptr;
    QList<QMetaObject::Connection> m_modelConnections;
    QStringList m_appliedFields; // the columns whose widths were set
    QStringList m_appliedCaptions;
    bool m_fitHeadings = false;
    bool m_readOnly = false;
    bool m_newItemRow = false;
    bool m_syncing = false;
    bool m_inGeometry = false;
    // Geometry asked for while hidden: measuring the headers waits for the show.
    bool m_geometryPending = false;
    std::unique_ptr<Details> m_details; // only with detail levels or as a nested grid
};

} // namespace velta::framework::grid
