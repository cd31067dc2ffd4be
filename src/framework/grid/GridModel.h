#pragma once
// The table model of every grid: the rows of a dataset, followed through its data source,
// in named columns (GridColumn.h).
//
// Reading is cheap: data() reads Dataset::value(row, column) and never moves the current
// record. Writing goes through the dataset: setData() moves to the row (posting a record
// left in edit state), puts it in edit state and sets the field; a check-box column posts
// at once. Errors of the dataset go to the exception guard's sink and setData() returns
// false.
//
// The model follows the dataset: rows inserted, removed and changed, reset when it opens,
// closes or is refreshed; a close and open in a ReloadScope reset it once. While the
// dataset's controls are disabled the dataset tells nothing, so the model stays as it was;
// enabling them resets it once.
//
// The current record: currentRowChanged() on every move of the dataset (views follow it),
// focusedRecordChanged() when the focused record is another one (screens react to it, as to
// a grid's focused-record-changed event); moveToRow() moves the dataset (views call it when
// the user moves).
//
// Columns may carry footer sums (computed here from the raw values, recomputed after every
// change when next asked for; footerChanged() tells the footer) and bands (captions over
// neighbouring columns). A row colour callback colours the text of whole rows.
//
// A footer row asks for the sums with requestFooter(): few rows are summed at once; many
// are summed in slices while the event loop is idle, so that the rows of a big grid are
// painted first, and footerChanged() tells when the sums are there. footerValue() always
// answers at once.
//
// The new-item row (setNewItemRow, asked for by the grid): one more row after the records,
// through which the grid appends a record. It is there only while asked for, the model is
// not read-only and the dataset is open and not read-only, and comes and goes with them
// (rows inserted or removed). rowCount() counts it; recordCount(), currentRow(),
// moveToRow(), the footer sums and focusedRecordChanged() never do. Its cells are empty,
// enabled and selectable but never editable, and answer NewItemRowRole.
//
// A subset of the records (setRecordFilter): the rows of one master record in a detail level
// (GridLevel.h). Only the records whose link field equals the key are rows, in the dataset's
// order; the model keeps them as records come, go or change their link, and a record appended
// through appendRecord() belongs to it (its link field set to the key before the dataset's
// new-record handler runs). recordOf() and rowOfRecord() translate rows and records; the
// current row, moveToRow(), the footer sums and focusedRecordChanged() count rows, so a record
// outside the subset is no current row (-1).

#include "data/DataSource.h"
#include "framework/grid/GridColumn.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

namespace velta::framework::grid {

class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridModel(data::DataSource *source, QObject *parent = nullptr);
    ~GridModel() override;

    data::DataSource *dataSource() const { return m_source; }
    data::Dataset *dataset() const;

    // While a reload of the model lives, a close of its dataset does not reset it: the reset
    // waits for the open that follows (a detail list reloaded for another master record
    // resets its views once instead of twice), or else for the end of the reload. Meanwhile
    // the old rows read empty, as the closed dataset answers them. Reloads may nest.
    class ReloadScope
    {
    public:
        explicit ReloadScope(GridModel *model);
        ~ReloadScope();
        ReloadScope(const ReloadScope &) = delete;
        ReloadScope &operator=(const ReloadScope &) = delete;

    private:
        QPointer<GridModel> m_model;
    };

    // ---- columns. Without columns of its own the model shows every field of the dataset.
    int addColumn(const GridColumn &column);
    // All the columns at once, in place of the ones there were (and their bands): views lay
    // themselves out once instead of once per column. An empty list shows the dataset's
    // fields again, as clearColumns() does.
    void setColumns(std::vector<GridColumn> columns);
    void clearColumns();
    const GridColumn &column(int column) const { return m_columns.at(size_t(column)); }
    // The first column of the field (ignoring case); -1 when none.
    int columnOf(const QString &fieldName) const;
    QString fieldName(int column) const;
    // A column's field in the dataset; -1 when the dataset is closed or lacks it.
    int fieldIndex(int column) const;
    bool isColumnVisible(int column) const;
    // Changes of a column after it was added (by field name; every column of the field).
    void setColumnVisible(const QString &fieldName, bool visible);
    void setColumnReadOnly(const QString &fieldName, bool readOnly);
    // A fixed caption (a translated one stops following the language).
    void setColumnCaption(const QString &fieldName, const QString &caption);
    // Translates the translated captions again (GridColumn::setCaption(context, text));
    // the views lay themselves out again only when a caption changed. Its grid runs it when
    // the language changes.
    void retranslate();
    void setColumnDisplayFormat(const QString &fieldName, const QString &format);

    // ---- bands: a caption over the listed columns (the caption may be empty).
    int addBand(const QString &caption, const QStringList &fieldNames);
    int bandCount() const { return int(m_bands.size()); }
    QString bandCaption(int band) const;
    void setBandCaption(int band, const QString &caption);
    int bandOf(int column) const;

    // ---- read-only: no cell can be edited or checked (the grid of a read-only screen).
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // Whether the user may change the cell's column now.
    bool isColumnEditable(int column) const;

    // ---- the new-item row
    bool hasNewItemRow() const { return m_newItemRow; }
    void setNewItemRow(bool on);
    // The row of the new-item row; -1 while it is not shown.
    int newItemRow() const { return m_newItemShown ? m_rowCount : -1; }
    bool isNewItemRow(int row) const { return m_newItemShown && row == m_rowCount; }
    // The rows of records (rowCount() without the new-item row).
    int recordCount() const { return m_rowCount; }

    // ---- a subset of the records (see above). `rows` gives a key's records at once (dataset
    // rows, ascending) when the caller has grouped them; without it the model finds them.
    using RecordRows = std::function<std::vector<int>(const QVariant &key)>;
    void setRecordFilter(const QString &linkField, const QVariant &key, RecordRows rows = {});
    bool isFiltered() const { return m_filtered; }
    QVariant filterKey() const { return m_key; }
    // The dataset's record at a row (-1 for the new-item row or no row) and the row of a
    // record (-1 when it is none).
    int recordOf(int row) const;
    int rowOfRecord(int record) const;
    // A row of the subset is going (its record deleted or moved to another master): views
    // must not move the dataset meanwhile, the record may be in the middle of a change.
    bool isRemovingRows() const { return m_removing; }
    // Appends a record to the dataset (of the subset, when filtered). Exceptions of the
    // dataset propagate.
    void appendRecord();

    // ---- row colours: the text colour of a row (invalid: the normal colour).
    using RowColorFunction = std::function<QColor(int row)>;
    void setRowColor(RowColorFunction function);

    // ---- footer
    bool hasFooter() const;
    // The column's sum (a double), or null for a column without a footer.
    QVariant footerValue(int column) const;
    QString footerText(int column) const;
    bool isFooterReady() const { return m_footerValid; }
    void requestFooter();

    // ---- values
    QVariant rawValue(int row, int column) const;
    QVariant rawValue(int row, const QString &fieldName) const;
    // The dataset's current record (-1 when none).
    int currentRow() const;
    // Moves the dataset to the row (posting or cancelling the record being edited).
    // Exceptions of the dataset propagate.
    void moveToRow(int row);

    // ---- QAbstractTableModel
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void footerChanged();
    // Every move of the dataset's current record (also to the same row after a reset).
    void currentRowChanged(int row);
    // The focused record is another one: after a move to another row, and after the rows
    // were reloaded.
    void focusedRecordChanged(int row);
    // Visibility, captions or bands of columns changed; views re-apply them.
    void columnLayoutChanged();

private:
    struct Resolved
    {
        int field = -1;
        data::FieldDef *def = nullptr;
        bool number = false;
    };

    void connectSource();
    void onDataReset();
    void resetFromDataset();
    void resolveColumns();
    void onRowChanged(int record);
    void onRowInserted(int record);
    void onRowRemoved(int record);
    // The subset's side of the above.
    void filteredRowChanged(int record);
    void filteredRowInserted(int record);
    void filteredRowRemoved(int record);
    bool inSubset(int record) const;
    void loadRecords();
    void onCurrentChanged(int row);
    void onControlsDisabled(bool disabled);
    bool newItemRowWanted() const;
    // Shows or hides the new-item row as newItemRowWanted() says.
    void updateNewItemRow();
    void rowsChanged();
    // The dataset's row shown at a row of the model: the same, except while a row insert
    // or removal is being announced (the dataset has already changed, views have not).
    int datasetRow(int row) const;
    QString displayFormat(int column) const;
    QColor rowColor(int row) const;
    bool writeCell(int row, int column, const QVariant &value, bool postNow);
    void invalidateFooter();
    // Goes on summing from where it stopped, for at most `rows` rows; true when done.
    bool sumFooter(int rows) const;
    void sumFooterSlice();
    template <typename ColumnChange, typename FieldChange>
    void changeColumns(const QString &fieldName, ColumnChange columnChange, FieldChange fieldChange);

    QPointer<data::DataSource> m_source;
    std::vector<GridColumn> m_columns;
    bool m_ownColumns = false; // false: the columns mirror the dataset's fields
    std::vector<Resolved> m_resolved;
    std::vector<QString> m_bands;
    std::vector<int> m_columnBand;
    int m_rowCount = 0;
    struct Shift
    {
        int from = -1;  // rows from here on are shifted while a change is announced
        int by = 0;
        int gone = -1;  // the removed row
    } m_shift;
    bool m_readOnly = false;
    bool m_newItemRow = false;   // asked for
    bool m_newItemShown = false; // counted by rowCount()
    RowColorFunction m_rowColor;
    mutable int m_colorRow = -1;
    mutable QColor m_colorOfRow;
    mutable std::vector<QVariant> m_footer;
    mutable bool m_footerValid = false;
    mutable std::vector<double> m_footerSums; // partial sums up to m_footerNextRow
    mutable int m_footerNextRow = 0;
    QTimer *m_footerTimer;
    int m_lastFocused = -1;
    bool m_focusKnown = false;
    bool m_enablingControls = false;
    bool m_filtered = false;
    QString m_linkField;
    QVariant m_key;
    RecordRows m_recordRows;
    std::vector<int> m_records; // the subset's dataset rows, ascending; -1 while removed
    bool m_claimInsert = false; // the record being appended belongs to the subset
    bool m_removing = false;
    int m_reloads = 0; // living ReloadScopes
    bool m_resetPending = false; // closed in a reload: the reset waits for the open
};

} // namespace velta::framework::grid
