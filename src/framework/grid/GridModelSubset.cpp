// The grid model over a subset of its dataset's records: one master record's rows of a
// detail level (GridModel::setRecordFilter).
#include "framework/grid/GridModel.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace velta::framework::grid {

using data::Dataset;

namespace {

// An invalid value on either side matches nothing, not even another invalid one. The text
// comparison lets keys of different types meet: the integer 7 and the string "7" are the same key.
bool sameKey(const QVariant &a, const QVariant &b)
{
    return a.isValid() && b.isValid() && (a == b || a.toString() == b.toString());
}

} // namespace

// The link field, key and callback are stored together before the reset, so that whatever the
// reset reads belongs to the new filter.
void GridModel::setRecordFilter(const QString &linkField, const QVariant &key, RecordRows rows)
{
    m_filtered = true;
    m_linkField = linkField;
    m_key = key;
    m_recordRows = std::move(rows);
    m_focusKnown = false;
    resetFromDataset();
}

// Leaves m_records empty when the dataset is missing or closed, or the link field is unknown. The
// scan yields ascending record numbers, which the binary searches below depend on: link values 5,
// 7, 5 with key 5 give {0, 2}.
void GridModel::loadRecords()
{
    m_records.clear();
    const Dataset *ds = dataset();
    if (!ds || !ds->isActive())
        return;
    // The callback replaces the scan and its result is taken as it comes, so it must deliver
    // ascending record numbers too.
    if (m_recordRows) {
        m_records = m_recordRows(m_key);
        return;
    }
    const data::Field link = ds->findField(m_linkField);
    if (!link.isValid())
        return;
    for (int record = 0; record < ds->rowCount(); ++record)
        if (sameKey(ds->value(record, link.index()), m_key))
            m_records.push_back(record);
}

// Reads the link value from the dataset instead of searching m_records, so it also answers for a
// record whose place in the list is not updated yet.
bool GridModel::inSubset(int record) const
{
    const Dataset *ds = dataset();
    if (!ds || !ds->isActive())
        return false;
    const data::Field link = ds->findField(m_linkField);
    return link.isValid() && sameKey(ds->value(record, link.index()), m_key);
}

// With m_records {0, 2}, row 1 is record 2 and row 2 is -1. The bound is m_rowCount, so it has to
// change together with m_records.
int GridModel::recordOf(int row) const
{
    if (m_filtered)
        return row >= 0 && row < m_rowCount ? m_records[size_t(row)] : -1;
    const Dataset *ds = dataset();
    return ds && row >= 0 && row < ds->rowCount() ? row : -1;
}

// Without a filter, rows and records share their numbers. With {0, 2}, record 2 is row 1, while
// record 1 stops at the entry 2, which is not equal, and gives -1.
int GridModel::rowOfRecord(int record) const
{
    if (!m_filtered || record < 0)
        return record;
    const auto at = std::lower_bound(m_records.begin(), m_records.end(), record);
    return at != m_records.end() && *at == record ? int(at - m_records.begin()) : -1;
}

void GridModel::appendRecord()
{
    Dataset *ds = dataset();
    if (!ds)
        return;
    if (!m_filtered) {
        ds->append();
        return;
    }
    // The link is set as a default, before the screen's defaults (which may read it), so that
    // the record stays unmodified until the user types.
    struct Restore
    {
        Dataset *ds;
        Dataset::Handler previous;
        bool &claim;
        ~Restore()
        {
            // Runs on every way out, an exception from append() included, so the temporary handler
            // and the claim do not outlive this call.
            ds->onNewRecord = std::move(previous);
            claim = false;
        }
    } restore{ds, ds->onNewRecord, m_claimInsert};
    ds->onNewRecord = [previous = restore.previous, field = m_linkField, key = m_key](Dataset &d) {
        d.field(field).setValue(key);
        if (previous)
            previous(d);
    };
    // Lets filteredRowInserted() take the new record without testing its link value.
    m_claimInsert = true;
    ds->append();
}

void GridModel::filteredRowInserted(int record)
{
    // The stored numbers still count without the new record, so they shift before the search: {0,
    // 2} with a record inserted at 1 becomes {0, 3}, and then {0, 1, 3} if the new one belongs
    // here.
    for (int &r : m_records)
        if (r >= record)
            ++r;
    const bool ours = m_claimInsert || inSubset(record);
    m_claimInsert = false;
    if (ours) {
        const auto at = std::lower_bound(m_records.begin(), m_records.end(), record);
        const int row = int(at - m_records.begin());
        m_colorRow = -1;
        beginInsertRows({}, row, row);
        m_records.insert(m_records.begin() + row, record);
        ++m_rowCount;
        endInsertRows();
    }
    rowsChanged();
}

void GridModel::filteredRowRemoved(int record)
{
    // The row is looked up while the stored numbers are still the old ones. Removing record 2 from
    // {0, 2, 3} finds row 1, and the list ends as {0, 2}.
    const int row = rowOfRecord(record);
    for (int &r : m_records)
        if (r > record)
            --r;
    if (row >= 0) {
        m_colorRow = -1;
        m_records[size_t(row)] = -1; // reads empty while the removal is told
        // Stays set until endRemoveRows() has returned, so listeners to both removal signals see
        // it; rowsChanged() runs after it is reset.
        const QScopedValueRollback<bool> removing(m_removing, true);
        beginRemoveRows({}, row, row);
        m_records.erase(m_records.begin() + row);
        --m_rowCount;
        endRemoveRows();
    }
    rowsChanged();
}

// Compares where the record was (row) with where it belongs now (ours) and updates, removes or
// inserts its row accordingly. The dataset's numbering is unchanged here, so no other entry
// shifts.
void GridModel::filteredRowChanged(int record)
{
    const int row = rowOfRecord(record);
    const bool ours = inSubset(record);
    if (row >= 0 && ours) {
        m_colorRow = -1;
        // Without columns the last column would be -1, and there is no cell range to report.
        if (!m_columns.empty())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    } else if (row >= 0) {
        // Its link changed to another master: it leaves the subset.
        m_colorRow = -1;
        const QScopedValueRollback<bool> removing(m_removing, true);
        beginRemoveRows({}, row, row);
        m_records.erase(m_records.begin() + row);
        --m_rowCount;
        endRemoveRows();
    } else if (ours) {
        const int newRow = int(std::lower_bound(m_records.begin(), m_records.end(), record) - m_records.begin());
        m_colorRow = -1;
        beginInsertRows({}, newRow, newRow);
        m_records.insert(m_records.begin() + newRow, record);
        ++m_rowCount;
        endInsertRows();
    } else {
        // The record was outside the subset and still is, so not even rowsChanged() is called.
        return;
    }
    rowsChanged();
}

} // namespace velta::framework::grid
