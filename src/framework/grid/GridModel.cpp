/*
 * Presents a dataset to Qt views as a flat table: signals of the data source become model resets
 * or row announcements, and reads map a model row to a dataset record through datasetRow().
 * resetFromDataset() is the common fallback: it recounts the rows and has resolveColumns() tie the
 * columns to fields again. m_columns, m_columnBand and m_resolved run in parallel and must keep
 * the same length. Edits enter through setData() and reach the dataset in writeCell(). The footer
 * sums and the row colour are caches, so code that changes rows or values has to drop them.
 */
#include "framework/grid/GridModel.h"

#include "framework/core/ExceptionGuard.h"
#include "framework/core/Formats.h"
#include "framework/grid/FieldText.h"
#include "framework/grid/GridRoles.h"
#include "framework/grid/LookupList.h"

#include <QBrush>

using namespace velta::framework::core;

namespace velta::framework::grid {

using data::DataSource;
using data::Dataset;

GridModel::GridModel(DataSource *source, QObject *parent)
    : QAbstractTableModel(parent)
    , m_source(source)
    , m_footerTimer(new QTimer(this))
{
    // Single shot with interval 0: a slice runs once the event loop has got through its waiting
    // events, and sumFooterSlice() starts the timer again while rows are left.
    m_footerTimer->setSingleShot(true);
    m_footerTimer->setInterval(0);
    connect(m_footerTimer, &QTimer::timeout, this, &GridModel::sumFooterSlice);
    connectSource();
    // A dataset that is already open sends no signal for it, so its rows and columns are fetched
    // here.
    resetFromDataset();
}

GridModel::~GridModel() = default;

Dataset *GridModel::dataset() const
{
    // m_source is a QPointer, so a data source destroyed before the model reads as no dataset.
    return m_source ? m_source->dataset() : nullptr;
}

void GridModel::connectSource()
{
    if (!m_source)
        return;
    connect(m_source, &DataSource::datasetChanged, this, &GridModel::resetFromDataset);
    connect(m_source, &DataSource::dataReset, this, &GridModel::onDataReset);
    connect(m_source, &DataSource::rowChanged, this, &GridModel::onRowChanged);
    connect(m_source, &DataSource::rowInserted, this, &GridModel::onRowInserted);
    connect(m_source, &DataSource::rowRemoved, this, &GridModel::onRowRemoved);
    connect(m_source, &DataSource::currentChanged, this, &GridModel::onCurrentChanged);
    // A calculated field set while editing tells only its own change.
    connect(m_source, &DataSource::fieldChanged, this, [this] {
        if (const Dataset *ds = dataset())
            onRowChanged(ds->recNo());
    });
    connect(m_source, &DataSource::controlsDisabledChanged, this, &GridModel::onControlsDisabled);
    // Read-only or writable, open or closed: the new-item row may come or go.
    connect(m_source, &DataSource::stateChanged, this, &GridModel::updateNewItemRow);
}

// ---------------------------------------------------------------------------------------
// following the dataset

void GridModel::onDataReset()
{
    const Dataset *ds = dataset();
    // The reset is put off only when a ReloadScope lives, the dataset exists but is closed, and
    // the controls are not just being enabled. An open inside the scope finds isActive() true and
    // resets at once.
    if (m_reloads == 0 || !ds || ds->isActive() || m_enablingControls) {
        resetFromDataset();
        return;
    }
    // Closed inside a reload: the reset waits for the open. Meanwhile the rows read empty,
    // as the closed dataset answers, and the sums and the row colour are forgotten.
    m_resetPending = true;
    // m_rowCount stays as it is: views were told of no reset, so rowCount() must go on giving the
    // old number.
    invalidateFooter();
    m_colorRow = -1;
    emit footerChanged();
}

GridModel::ReloadScope::ReloadScope(GridModel *model)
    : m_model(model)
{
    if (m_model)
        ++m_model->m_reloads;
}

// Only the outermost scope acts, because the count has to reach 0. After a close and an open the
// flag is already cleared by the reset of the open, so this adds no second one; it resets only
// when the dataset stayed closed.
GridModel::ReloadScope::~ReloadScope()
{
    if (m_model && --m_model->m_reloads == 0 && m_model->m_resetPending)
        m_model->resetFromDataset();
}

void GridModel::resetFromDataset()
{
    // Cleared first, so that neither an ending ReloadScope nor updateNewItemRow() takes this reset
    // for one still to come.
    m_resetPending = false;
    beginResetModel();
    const Dataset *ds = dataset();
    if (m_filtered) {
        loadRecords();
        m_rowCount = int(m_records.size());
    } else {
        m_rowCount = ds && ds->isActive() ? ds->rowCount() : 0;
    }
    // Set between begin and end of the reset, so the new-item row comes or goes with it and needs
    // no row announcement of its own.
    m_newItemShown = newItemRowWanted();
    resolveColumns();
    invalidateFooter();
    m_colorRow = -1;
    endResetModel();
    // Rows reloaded: the focused record is told again, unless only the controls came back.
    if (!m_enablingControls)
        m_focusKnown = false;
    m_enablingControls = false;
    // Only mirrored columns were rebuilt from the fields; a model with its own columns keeps its
    // list through a reset.
    if (!m_ownColumns)
        emit columnLayoutChanged();
    emit footerChanged();
}

// Rebuilds m_resolved, which data() and the editing checks use instead of looking fields up by
// name. Mirrored columns are remade from the field list and vanish while the dataset is closed;
// own columns stay, but without a field (-1, no definition) while it is closed or lacks their
// name. Callers run it inside a reset or a column insert, since the number of columns may change.
void GridModel::resolveColumns()
{
    Dataset *ds = dataset();
    const bool active = ds && ds->isActive();
    if (!m_ownColumns) {
        m_columns.clear();
        for (int f = 0; active && f < ds->fieldCount(); ++f)
            m_columns.emplace_back(ds->field(f).name());
        m_columnBand.assign(m_columns.size(), -1);
    }
    m_resolved.assign(m_columns.size(), Resolved());
    if (!active)
        return;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        const data::Field f = ds->findField(m_columns[c].fieldName());
        if (!f.isValid())
            continue;
        m_resolved[c] = {f.index(), &f.def(), f.type() == data::FieldType::Number};
    }
}

// The common end of the row announcements. The sums are not corrected by the difference of one row
// but dropped, and start again at row 0 when next asked for.
void GridModel::rowsChanged()
{
    invalidateFooter();
    m_colorRow = -1;
    emit footerChanged();
}

void GridModel::onRowChanged(int row)
{
    if (m_filtered) {
        filteredRowChanged(row);
        return;
    }
    // A row outside the known ones is ignored, for instance a negative record number passed on by
    // the fieldChanged handler.
    if (row < 0 || row >= m_rowCount)
        return;
    // Dropped before the signal: a directly connected slot may ask for the colour while
    // dataChanged() is still running.
    m_colorRow = -1;
    if (!m_columns.empty())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    rowsChanged();
}

void GridModel::onRowInserted(int row)
{
    if (m_filtered) {
        filteredRowInserted(row);
        return;
    }
    const Dataset *ds = dataset();
    // A single insert is announced only if the dataset now has exactly one row more than the
    // model. With any other count the two are out of step and only a reset brings them together. A
    // row equal to m_rowCount is valid and means an append.
    if (!ds || row < 0 || row > m_rowCount || ds->rowCount() != m_rowCount + 1) {
        resetFromDataset();
        return;
    }
    m_colorRow = -1;
    // The dataset already holds the new record while views still count the old rows. With an
    // insert at 2, a view asking for row 2 during beginInsertRows() must get record 3, and row 1
    // stays record 1.
    m_shift = {row, 1, -1};
    beginInsertRows({}, row, row);
    m_shift = {};
    // This also moves the new-item row, whose position is m_rowCount: with 5 records it goes from
    // row 5 to row 6.
    ++m_rowCount;
    endInsertRows();
    rowsChanged();
}

void GridModel::onRowRemoved(int row)
{
    if (m_filtered) {
        filteredRowRemoved(row);
        return;
    }
    const Dataset *ds = dataset();
    // As for an insert, the dataset must have exactly one row less than the model; otherwise the
    // model resets.
    if (!ds || row < 0 || row >= m_rowCount || ds->rowCount() != m_rowCount - 1) {
        resetFromDataset();
        return;
    }
    m_colorRow = -1;
    // The record is already gone from the dataset while views still count it. With row 2 removed,
    // row 2 has no record (-1) and row 3 reads record 2 until beginRemoveRows() returns.
    m_shift = {row + 1, -1, row};
    beginRemoveRows({}, row, row);
    m_shift = {};
    --m_rowCount;
    endRemoveRows();
    rowsChanged();
}

// Tells every move through currentRowChanged(), but focusedRecordChanged() only when the row
// differs from the last one told or a reload has cleared m_focusKnown. Two moves to row 4 in a row
// give two of the first signal and one of the second.
void GridModel::onCurrentChanged(int record)
{
    const int row = m_filtered ? rowOfRecord(record) : record;
    emit currentRowChanged(row);
    if (m_filtered && row < 0) {
        // Another master's record: coming back to the same row is a new focus.
        m_lastFocused = -1;
        return;
    }
    if (m_focusKnown && row == m_lastFocused)
        return;
    m_focusKnown = true;
    m_lastFocused = row;
    emit focusedRecordChanged(row);
}

void GridModel::onControlsDisabled(bool disabled)
{
    // Enabling is followed by a reset of the rows, which must not count as a reload.
    if (!disabled)
        m_enablingControls = true;
}

// ---------------------------------------------------------------------------------------
// columns

int GridModel::addColumn(const GridColumn &column)
{
    // The first own column replaces all the mirrored ones, which takes a reset; later columns are
    // inserted at the end, so views keep what they know of the others.
    if (!m_ownColumns) {
        beginResetModel();
        m_ownColumns = true;
        m_columns.clear();
        m_columnBand.clear();
        m_columns.push_back(column);
        m_columnBand.push_back(-1);
        resolveColumns();
        invalidateFooter();
        endResetModel();
    } else {
        const int at = columnCount();
        beginInsertColumns({}, at, at);
        m_columns.push_back(column);
        m_columnBand.push_back(-1);
        resolveColumns();
        invalidateFooter();
        endInsertColumns();
    }
    emit columnLayoutChanged();
    emit footerChanged();
    return columnCount() - 1;
}

void GridModel::setColumns(std::vector<GridColumn> columns)
{
    if (columns.empty()) {
        clearColumns();
        return;
    }
    beginResetModel();
    m_ownColumns = true;
    m_columns = std::move(columns);
    m_columnBand.assign(m_columns.size(), -1);
    // Band numbers are positions in this list. The columns have just been set to -1, so no column
    // points into it any more.
    m_bands.clear();
    resolveColumns();
    invalidateFooter();
    m_colorRow = -1;
    endResetModel();
    emit columnLayoutChanged();
    emit footerChanged();
}

void GridModel::clearColumns()
{
    beginResetModel();
    // Must come before resolveColumns(), which rebuilds the list from the dataset's fields only
    // while this is false.
    m_ownColumns = false;
    m_bands.clear();
    resolveColumns();
    invalidateFooter();
    endResetModel();
    emit columnLayoutChanged();
    emit footerChanged();
}

int GridModel::columnOf(const QString &fieldName) const
{
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return int(c);
    return -1;
}

QString GridModel::fieldName(int column) const
{
    return column >= 0 && column < columnCount() ? m_columns[size_t(column)].fieldName() : QString();
}

int GridModel::fieldIndex(int column) const
{
    return column >= 0 && column < columnCount() ? m_resolved[size_t(column)].field : -1;
}

bool GridModel::isColumnVisible(int column) const
{
    if (column < 0 || column >= columnCount())
        return false;
    const data::FieldDef *def = m_resolved[size_t(column)].def;
    // Both the column and its field must be visible. A column without a field goes by its own
    // setting alone.
    return m_columns[size_t(column)].isVisible() && (!def || def->visible);
}

// Applies one setting by field name: to the own columns of that field, or, while the columns
// mirror the dataset, to the field definition, because m_columns is rebuilt at each reset and
// would lose it. Caption, format, visibility and editability all come through here, so header,
// cells and layout are announced together.
template <typename ColumnChange, typename FieldChange>
void GridModel::changeColumns(const QString &fieldName, ColumnChange columnChange, FieldChange fieldChange)
{
    if (!m_ownColumns) {
        // The dataset's own columns take their settings from the fields.
        if (Dataset *ds = dataset())
            fieldChange(ds->fieldDef(fieldName));
    } else {
        for (GridColumn &column : m_columns)
            if (column.fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
                columnChange(column);
    }
    m_colorRow = -1;
    if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        if (m_rowCount > 0)
            emit dataChanged(index(0, 0), index(m_rowCount - 1, columnCount() - 1));
    }
    emit columnLayoutChanged();
}

void GridModel::setColumnVisible(const QString &fieldName, bool visible)
{
    changeColumns(
        fieldName, [visible](GridColumn &c) { c.setVisible(visible); },
        [visible](data::FieldDef &def) { def.visible = visible; });
}

void GridModel::setColumnReadOnly(const QString &fieldName, bool readOnly)
{
    changeColumns(
        fieldName, [readOnly](GridColumn &c) { c.setReadOnly(readOnly); },
        [readOnly](data::FieldDef &def) { def.readOnly = readOnly; });
}

void GridModel::setColumnCaption(const QString &fieldName, const QString &caption)
{
    changeColumns(
        fieldName, [&caption](GridColumn &c) { c.setCaption(caption); },
        [&caption](data::FieldDef &def) { def.displayLabel = caption; });
}

void GridModel::retranslate()
{
    bool changed = false;
    // The call stands before the `||` so that each column is translated; the other way round, the
    // first changed caption would keep the remaining columns from being asked.
    for (GridColumn &column : m_columns)
        changed = column.retranslate() || changed;
    if (!changed)
        return;
    // Something changed, so there is at least one column and the last section is not -1.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit columnLayoutChanged();
}

void GridModel::setColumnDisplayFormat(const QString &fieldName, const QString &format)
{
    changeColumns(
        fieldName, [&format](GridColumn &c) { c.setDisplayFormat(format); },
        [&format](data::FieldDef &def) { def.displayFormat = format; });
}

// The column's own format wins over the field's, and an empty result means neither has one. The
// column is not checked here: callers pass one that exists.
QString GridModel::displayFormat(int column) const
{
    const QString &own = m_columns[size_t(column)].displayFormat();
    if (!own.isEmpty())
        return own;
    const data::FieldDef *def = m_resolved[size_t(column)].def;
    return def ? def->displayFormat : QString();
}

// ---------------------------------------------------------------------------------------
// bands

int GridModel::addBand(const QString &caption, const QStringList &fieldNames)
{
    // The number stays good until setColumns() or clearColumns() empties the list, since bands are
    // not removed one by one.
    const int band = int(m_bands.size());
    m_bands.push_back(caption);
    // A column belongs to one band at most, so a later band takes it over from an earlier one.
    // Names without a column are passed over.
    for (const QString &name : fieldNames)
        for (size_t c = 0; c < m_columns.size(); ++c)
            if (m_columns[c].fieldName().compare(name, Qt::CaseInsensitive) == 0)
                m_columnBand[c] = band;
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit columnLayoutChanged();
    return band;
}

QString GridModel::bandCaption(int band) const
{
    return band >= 0 && band < bandCount() ? m_bands[size_t(band)] : QString();
}

void GridModel::setBandCaption(int band, const QString &caption)
{
    if (band < 0 || band >= bandCount() || m_bands[size_t(band)] == caption)
        return;
    m_bands[size_t(band)] = caption;
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int GridModel::bandOf(int column) const
{
    return column >= 0 && column < columnCount() ? m_columnBand[size_t(column)] : -1;
}

// ---------------------------------------------------------------------------------------
// read-only, colours

void GridModel::setReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    // No value changes here, but flags() now answers differently for the cells.
    if (m_rowCount > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(m_rowCount - 1, columnCount() - 1));
    updateNewItemRow();
}

// ---------------------------------------------------------------------------------------
// the new-item row

void GridModel::setNewItemRow(bool on)
{
    m_newItemRow = on;
    updateNewItemRow();
}

bool GridModel::newItemRowWanted() const
{
    const Dataset *ds = dataset();
    return m_newItemRow && !m_readOnly && ds && ds->isActive() && !ds->isReadOnly();
}

void GridModel::updateNewItemRow()
{
    // A reset on its way counts the row anew.
    const bool wanted = newItemRowWanted();
    // Without a change nothing may be announced: a second insert for a row already shown would put
    // the views' count off by one.
    if (wanted == m_newItemShown || m_resetPending)
        return;
    if (wanted)
        beginInsertRows({}, m_rowCount, m_rowCount);
    else
        beginRemoveRows({}, m_rowCount, m_rowCount);
    // Switched between begin and end, as Qt expects: rowCount() gives the old number while the
    // change is being announced and the new one when it is finished.
    m_newItemShown = wanted;
    if (wanted)
        endInsertRows();
    else
        endRemoveRows();
}

bool GridModel::isColumnEditable(int column) const
{
    if (m_readOnly || column < 0 || column >= columnCount())
        return false;
    const Dataset *ds = dataset();
    const Resolved &r = m_resolved[size_t(column)];
    // A missing field also makes the column read-only, as there is nothing to write to. flags()
    // and setData() both ask here, so what a view offers and what is accepted agree.
    return ds && ds->isActive() && !ds->isReadOnly() && !m_columns[size_t(column)].isReadOnly()
           && r.field >= 0 && r.def && !r.def->readOnly;
}

void GridModel::setRowColor(RowColorFunction function)
{
    m_rowColor = std::move(function);
    m_colorRow = -1;
    // Only the two colour roles are named, so views need not fetch the texts again.
    if (m_rowCount > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(m_rowCount - 1, columnCount() - 1), {Qt::ForegroundRole, RowColorRole});
}

// Remembers the colour of one row, because views ask cell by cell: painting 20 cells of a row runs
// the callback once. The callback gets the model's row, not the dataset's record, and -1 in
// m_colorRow marks the memory as empty.
QColor GridModel::rowColor(int row) const
{
    if (!m_rowColor)
        return {};
    if (row != m_colorRow) {
        // Set before the callback runs, so a callback that throws is not run again for the next
        // cell of the row.
        m_colorRow = row;
        try {
            m_colorOfRow = m_rowColor(row);
        } catch (...) {
            // A painting question has nobody to tell: the row keeps the normal colour.
            m_colorOfRow = QColor();
        }
    }
    return m_colorOfRow;
}

// ---------------------------------------------------------------------------------------
// footer

bool GridModel::hasFooter() const
{
    return std::any_of(m_columns.begin(), m_columns.end(), [](const GridColumn &c) { return c.hasFooterSum(); });
}

namespace {

// Rows summed at once (about a few milliseconds).
constexpr int FooterSlice = 50000;

} // namespace

// Drops finished and partial sums alike. The partial ones are kept by column position and cover
// the rows before m_footerNextRow, so they are worthless once rows or columns move. Stopping the
// timer ends a running summation until somebody asks again.
void GridModel::invalidateFooter()
{
    m_footerValid = false;
    m_footerNextRow = 0;
    m_footerTimer->stop();
}

// The sums live in mutable members, so slices and a direct footerValue() share the same progress.
// With 120000 rows and slices of 50000 the calls end at 50000, 100000 and 120000, and only the
// last returns true.
bool GridModel::sumFooter(int rows) const
{
    if (m_footerValid)
        return true;
    // Position 0 means a fresh start; any other position continues the sums already there.
    if (m_footerNextRow == 0)
        m_footerSums.assign(m_columns.size(), 0.0);
    std::vector<std::pair<size_t, int>> summed; // column, field
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].hasFooterSum() && m_resolved[c].field >= 0)
            summed.emplace_back(c, m_resolved[c].field);
    const Dataset *ds = dataset();
    // Compares with the rows left instead of adding first: footerValue() passes the whole row
    // count, and adding that to m_footerNextRow could overflow an int.
    const int end = rows >= m_rowCount - m_footerNextRow ? m_rowCount : m_footerNextRow + rows;
    for (int row = m_footerNextRow; ds && row < end; ++row) {
        const int record = datasetRow(row);
        for (const auto &[column, field] : summed)
            m_footerSums[column] += ds->value(record, field).toDouble();
    }
    m_footerNextRow = end;
    if (end < m_rowCount)
        return false;
    // Columns without a sum keep a null value. A summed column gives 0 rather than null when there
    // are no rows or its field is missing.
    m_footer.assign(m_columns.size(), QVariant());
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].hasFooterSum())
            m_footer[c] = m_footerSums[c];
    m_footerValid = true;
    m_footerNextRow = 0;
    return true;
}

// With few rows left the sums are ready on return and no footerChanged() follows, so the caller
// reads them right after. Otherwise the timer takes over, and asking again while it waits changes
// nothing.
void GridModel::requestFooter()
{
    if (m_footerValid || m_footerTimer->isActive())
        return;
    if (m_rowCount - m_footerNextRow <= FooterSlice)
        sumFooter(m_rowCount);
    else
        m_footerTimer->start();
}

void GridModel::sumFooterSlice()
{
    if (sumFooter(FooterSlice))
        emit footerChanged();
    else
        m_footerTimer->start();
}

QVariant GridModel::footerValue(int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    if (!m_footerValid) {
        // The rest is summed right here from where the slices stopped, so the waiting slice has
        // nothing left to do.
        m_footerTimer->stop();
        sumFooter(m_rowCount);
    }
    return m_footer[size_t(column)];
}

QString GridModel::footerText(int column) const
{
    const QVariant sum = footerValue(column);
    return sum.isValid() ? Formats::formatFloat(m_columns[size_t(column)].footerFormat(), sum.toDouble())
                         : QString();
}

// ---------------------------------------------------------------------------------------
// values and the current record

int GridModel::datasetRow(int row) const
{
    if (m_filtered)
        return row >= 0 && row < int(m_records.size()) ? m_records[size_t(row)] : -1;
    if (row == m_shift.gone)
        return -1;
    // Outside an announcement `by` is 0 and row and record are the same number.
    return m_shift.by != 0 && row >= m_shift.from ? row + m_shift.by : row;
}

QVariant GridModel::rawValue(int row, int column) const
{
    const Dataset *ds = dataset();
    const int field = fieldIndex(column);
    return ds && field >= 0 ? ds->value(datasetRow(row), field) : QVariant();
}

// Looks the field up by name, so it also reads fields that no column shows, for instance from a
// row colour callback.
QVariant GridModel::rawValue(int row, const QString &fieldName) const
{
    const Dataset *ds = dataset();
    if (!ds || !ds->isActive())
        return {};
    const data::Field f = ds->findField(fieldName);
    return f.isValid() ? ds->value(datasetRow(row), f.index()) : QVariant();
}

int GridModel::currentRow() const
{
    const Dataset *ds = dataset();
    return ds && ds->isActive() ? rowOfRecord(ds->recNo()) : -1;
}

void GridModel::moveToRow(int row)
{
    Dataset *ds = dataset();
    const int record = recordOf(row);
    // Staying on the current record must not call moveTo(), which would end an edit in progress
    // there. The new-item row has no record and is turned away too.
    if (!ds || !ds->isActive() || record < 0 || record >= ds->rowCount() || record == ds->recNo())
        return;
    ds->moveTo(record);
}

// Runs inside the guard, so an exception from any step goes to its sink and comes back as false.
// Rows beyond the records, the new-item row among them, are refused before that.
bool GridModel::writeCell(int row, int column, const QVariant &value, bool postNow)
{
    Dataset *ds = dataset();
    const int field = fieldIndex(column);
    if (!ds || field < 0 || row < 0 || row >= m_rowCount)
        return false;
    return guard(this, [&] {
        const data::Field f = ds->field(field);
        // Text is parsed before the dataset moves, so an exception from parsing leaves the current
        // record and its edit state alone. Values that are not strings, such as check-box values,
        // go in as they are.
        const QVariant typed = value.typeId() == QMetaType::QString ? parseText(value.toString(), f.type(), f.name())
                                                                   : value;
        moveToRow(row);
        // Edit state belongs to the current record, so this has to follow the move. Without
        // postNow the record stays in edit state, and further cells of the same row join the same
        // edit.
        ds->edit();
        ds->field(field).setValue(typed);
        if (postNow)
            ds->post();
    });
}

// ---------------------------------------------------------------------------------------
// QAbstractTableModel

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount + (m_newItemShown ? 1 : 0);
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Answered before any dataset access, as this row has no record behind it.
    if (isNewItemRow(index.row()))
        return role == NewItemRowRole ? QVariant(true) : QVariant();
    // From here `row` is the dataset's record, while rowColor() further down still takes the
    // model's row from the index.
    const int row = datasetRow(index.row());
    const int column = index.column();
    const GridColumn &c = m_columns[size_t(column)];
    const Resolved &r = m_resolved[size_t(column)];
    switch (role) {
    case Qt::DisplayRole: {
        if (c.isCheckBox() || r.field < 0)
            return {};
        const QVariant v = dataset()->value(row, r.field);
        if (c.lookup())
            return c.lookup()->textOf(v);
        return displayText(v, displayFormat(column));
    }
    case Qt::EditRole: {
        if (c.isCheckBox() || r.field < 0)
            return {};
        const QVariant v = dataset()->value(row, r.field);
        // A lookup column gives the editor the raw key instead of the text shown. Other columns
        // give text without the display format, which writeCell() parses back by the field's type.
        return c.lookup() ? v : QVariant(editText(v));
    }
    case Qt::CheckStateRole:
        if (!c.isCheckBox() || r.field < 0)
            return {};
        return isCheckedValue(dataset()->value(row, r.field), c.checkedValue()) ? Qt::Checked : Qt::Unchecked;
    case RawValueRole:
        return r.field < 0 ? QVariant() : dataset()->value(row, r.field);
    case Qt::TextAlignmentRole: {
        if (c.isCheckBox())
            return int(Qt::AlignCenter);
        const Qt::Alignment horizontal = c.alignment() & Qt::AlignHorizontal_Mask;
        if (horizontal)
            return int(horizontal | Qt::AlignVCenter);
        // Numbers go to the right unless the column has a lookup, since it then shows a text in
        // place of the number.
        return int((r.number && !c.lookup() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::ForegroundRole: {
        const QColor color = rowColor(index.row());
        return color.isValid() ? QVariant(QBrush(color)) : QVariant();
    }
    case RowColorRole: {
        const QColor color = rowColor(index.row());
        return color.isValid() ? QVariant(color) : QVariant();
    }
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || isNewItemRow(index.row()) || !isColumnEditable(index.column()))
        return false;
    const GridColumn &c = m_columns[size_t(index.column())];
    if (c.isCheckBox()) {
        if (role != Qt::CheckStateRole)
            return false;
        // Anything but fully checked, a partial state included, writes the unchecked value.
        const bool checked = Qt::CheckState(value.toInt()) == Qt::Checked;
        return writeCell(index.row(), index.column(), checked ? c.checkedValue() : c.uncheckedValue(), true);
    }
    if (role != Qt::EditRole)
        return false;
    // Not posted here: the record is posted later, for example when the dataset moves to another
    // row.
    return writeCell(index.row(), index.column(), value, false);
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // A check-box column is checkable but not editable, so views open no text editor on it and
    // change it through Qt::CheckStateRole, the one role setData() takes for it.
    if (!isNewItemRow(index.row()) && isColumnEditable(index.column()))
        flags |= m_columns[size_t(index.column())].isCheckBox() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers go to the base class, which numbers them from 1: section 0 reads 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn &c = m_columns[size_t(section)];
    switch (role) {
    case Qt::DisplayRole: {
        // The column's own caption comes first, then the field's label, and last the field name,
        // so a header is blank only if all three are.
        if (!c.caption().isEmpty())
            return c.caption();
        const data::FieldDef *def = m_resolved[size_t(section)].def;
        return def && !def->displayLabel.isEmpty() ? def->displayLabel : c.fieldName();
    }
    case FieldNameRole:
        return c.fieldName();
    case BandRole:
        return bandCaption(bandOf(section));
    // Tells a column under a band with an empty caption (0 or more) from one under no band (-1);
    // BandRole gives an empty text for both.
    case BandIndexRole:
        return bandOf(section);
    default:
        return {};
    }
}

} // namespace velta::framework::grid
