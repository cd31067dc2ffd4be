// A dataset's editing of records and its cached updates: the edit buffer, post, cancel,
// delete, and writing the changes through the generated or given statements.
#include "data/Dataset.h"

#include "data/DbError.h"

#include <algorithm>

namespace velta::data {

// =======================================================================================
// Dataset: editing

void Dataset::edit()
{
    requireWritable();
    if (isEditing())
        return;
    // On an empty dataset there is nothing to edit, so the call turns into an insert and the state
    // becomes Insert, not Edit.
    if (isEmpty()) {
        insert();
        return;
    }
    if (beforeEdit)
        beforeEdit(*this);
    // The edit works on a copy. The stored values stay as they are until post(), which compares
    // the two to see whether anything changed, and cancel() has only to discard the copy.
    m_buffer = refValues(m_rows[size_t(m_current)]);
    m_blobModified.assign(size_t(m_dataFieldCount), false);
    m_modified = false;
    m_state = DatasetState::Edit;
    recalcBuffer();
    notify(Notice::State);
    if (afterEdit)
        afterEdit(*this);
}

void Dataset::insert()
{
    beginInsert(false);
}

void Dataset::append()
{
    beginInsert(true);
}

// Shared body of insert() and append(). The new record gets its own overlay and a place in m_rows
// at once, marked pendingInsert so that the cached-update methods skip it until post() clears the
// mark.
void Dataset::beginInsert(bool append)
{
    requireWritable();
    checkBrowseMode();
    if (beforeInsert)
        beforeInsert(*this);
    if (beforeScroll)
        beforeScroll(*this);
    Overlay overlay;
    overlay.values.assign(size_t(m_dataFieldCount), QVariant());
    overlay.pendingInsert = true;
    m_overlays.push_back(std::move(overlay));
    const std::uint32_t ref = kOverlayBit | std::uint32_t(m_overlays.size() - 1);
    // With 5 records and record 2 current, insert() puts the new one at 2 and pushes the old one
    // to 3, while append() puts it at 5. Without a current record both use the end.
    const int position = append || m_current < 0 ? recordCount() : m_current;
    // Where cancel() returns to. For an insert this is the new record's own position, because the
    // record pushed down slides back there once the new one is erased.
    m_currentBeforeInsert = append ? m_current : position;
    m_rows.insert(m_rows.begin() + position, ref);
    m_current = position;
    m_bof = m_eof = false;
    m_buffer.assign(size_t(m_dataFieldCount), QVariant());
    m_blobModified.assign(size_t(m_dataFieldCount), false);
    m_bufferCalc.assign(m_calcDecl.size(), QVariant());
    m_state = DatasetState::Insert;
    notify(Notice::RowInserted, position);
    notify(Notice::State);
    notify(Notice::Current, position);
    // The handler runs in Insert state with an empty buffer already in place, so it can set
    // fields. If it throws, cancel() takes the new row out again before the exception goes on to
    // the caller.
    if (onNewRecord) {
        try {
            onNewRecord(*this);
        } catch (...) {
            m_modified = false;
            cancel();
            throw;
        }
    }
    // Setting defaults raises the modified flag. Lowering it here lets a record the user has not
    // touched be cancelled instead of posted when the cursor leaves it.
    m_modified = false;
    recalcBuffer();
    if (afterInsert)
        afterInsert(*this);
    if (afterScroll)
        afterScroll(*this);
}

// Marks an overlay as dead but keeps its slot, because refs hold overlay indexes and removing an
// element would shift the ones after it. Swapping with an empty vector gives the memory back,
// which clear() would not do.
void Dataset::dropOverlay(std::uint32_t ref)
{
    Overlay &o = m_overlays[ref & ~kOverlayBit];
    o.dropped = true;
    std::vector<QVariant>().swap(o.values);
    std::vector<QVariant>().swap(o.old);
}

// Returns the ref of a row's overlay, creating one when the row still points straight into the
// query result. The row's entry in m_rows is then replaced, so a ref read before this call may be
// out of date. The new overlay keeps oldFromBase set, so its old values come from the result row.
std::uint32_t Dataset::overlayRef(int row)
{
    const std::uint32_t ref = m_rows[size_t(row)];
    if (ref & kOverlayBit)
        return ref;
    Overlay overlay;
    overlay.base = ref;
    overlay.values = refValues(ref);
    m_overlays.push_back(std::move(overlay));
    const std::uint32_t newRef = kOverlayBit | std::uint32_t(m_overlays.size() - 1);
    m_rows[size_t(row)] = newRef;
    // Calculated values are cached by ref, and no row uses the old ref any more.
    m_calcCache.remove(ref);
    return newRef;
}

// Moves the edit buffer into the record's overlay. Checks and direct writes come before any change
// to the stored record, so an exception from them leaves the dataset in edit or insert state with
// the buffer intact.
void Dataset::post()
{
    if (!isEditing())
        return;
    if (beforePost)
        beforePost(*this); // may still fill fields, so required fields are checked after it
    // Only data fields are checked; calculated fields come after m_dataFieldCount and have no
    // place in m_buffer.
    for (int f = 0; f < m_dataFieldCount; ++f) {
        if (m_fields[size_t(f)].def->required && !m_buffer[size_t(f)].isValid())
            throw DatasetError(QStringLiteral("Field '%1' must have a value").arg(m_fields[size_t(f)].name));
    }
    const std::uint32_t ref = m_rows[size_t(m_current)];
    if (m_state == DatasetState::Insert) {
        if (!m_cachedUpdates)
            writeChange(Change::Insert, m_buffer, std::vector<QVariant>(size_t(m_dataFieldCount)));
        Overlay &o = m_overlays[ref & ~kOverlayBit];
        o.values = m_buffer;
        o.pendingInsert = false;
        if (m_cachedUpdates) {
            o.status = UpdateStatus::Inserted;
            o.seq = ++m_seq;
        } else {
            // The row has just been written, so its values are also the old values for the next
            // change. The status stays Unmodified, which keeps applyUpdates() from sending it
            // again.
            o.old = o.values;
            o.oldFromBase = false;
        }
        m_calcCache.remove(ref);
    } else {
        const std::vector<QVariant> stored = refValues(ref);
        // Large objects count as changed through their flag. The value comparison runs only while
        // no change has been found, and if none turns up the post writes nothing and just leaves
        // edit state.
        bool changed = std::find(m_blobModified.begin(), m_blobModified.end(), true) != m_blobModified.end();
        for (size_t f = 0; f < stored.size() && !changed; ++f)
            changed = !sameValue(stored[f], m_buffer[f]);
        if (changed) {
            if (!m_cachedUpdates)
                writeChange(Change::Modify, m_buffer, refOldValues(ref));
            // Look up the overlay only after overlayRef() has run, since that call may grow
            // m_overlays and move its elements.
            Overlay &o = m_overlays[overlayRef(m_current) & ~kOverlayBit];
            o.values = m_buffer;
            if (m_cachedUpdates) {
                // Only the first change sets the status and sequence number. A record modified
                // twice keeps its first place in the order, and an inserted record edited later
                // stays Inserted, so it still leads to one INSERT with the latest values.
                if (o.status == UpdateStatus::Unmodified) {
                    o.status = UpdateStatus::Modified;
                    o.seq = ++m_seq;
                }
            } else {
                o.old = o.values;
                o.oldFromBase = false;
            }
            m_calcCache.remove(m_rows[size_t(m_current)]);
        }
    }
    // The state and buffer are settled before the notices go out, so observers that read the
    // record again get the stored values.
    m_state = DatasetState::Browse;
    clearBuffer();
    notify(Notice::Row, m_current);
    notify(Notice::State);
    if (afterPost)
        afterPost(*this);
}

void Dataset::cancel()
{
    if (!isEditing())
        return;
    if (beforeCancel)
        beforeCancel(*this);
    const bool inserting = m_state == DatasetState::Insert;
    m_state = DatasetState::Browse;
    clearBuffer();
    if (inserting) {
        const int position = m_current;
        dropOverlay(m_rows[size_t(position)]);
        m_rows.erase(m_rows.begin() + position);
        // After an append to 5 records with record 2 current, the row at 5 is erased and the
        // cursor returns to 2. The clamp keeps the index inside the remaining rows, and -1 stands
        // for no record.
        m_current = m_rows.empty() ? -1 : std::clamp(m_currentBeforeInsert, 0, recordCount() - 1);
        m_bof = m_eof = m_rows.empty();
        notify(Notice::RowRemoved, position);
        notify(Notice::Current, m_current);
    } else {
        notify(Notice::Row, m_current);
    }
    notify(Notice::State);
    if (afterCancel)
        afterCancel(*this);
}

// Removes the current record. A new record not yet posted is simply cancelled, and changes in an
// open edit are discarded with the buffer.
void Dataset::deleteRecord()
{
    requireWritable();
    if (m_state == DatasetState::Insert) {
        cancel();
        return;
    }
    if (isEmpty())
        throw DatasetError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (beforeDelete)
        beforeDelete(*this);
    if (beforeScroll)
        beforeScroll(*this);
    const int position = m_current;
    const std::uint32_t ref = m_rows[size_t(position)];
    if (!m_cachedUpdates) {
        // Written before the row is taken out, so a failing statement leaves the record in place.
        writeChange(Change::Delete, refValues(ref), refOldValues(ref));
    } else if (ref & kOverlayBit && m_overlays[ref & ~kOverlayBit].status == UpdateStatus::Inserted) {
        // The insert is still only in the cache, so insert and delete cancel each other out and no
        // DELETE is queued.
        dropOverlay(ref);
    } else {
        // Only the flag is set here, not dropOverlay(): the values are still needed for the DELETE
        // statement and for cancelUpdates() to bring the record back.
        if (ref & kOverlayBit)
            m_overlays[ref & ~kOverlayBit].dropped = true;
        m_deleted.push_back({ref, position, ++m_seq});
    }
    m_rows.erase(m_rows.begin() + position);
    m_calcCache.remove(ref);
    m_state = DatasetState::Browse;
    clearBuffer();
    // The record that followed moves into the freed index and becomes current. Deleting the last
    // of 3 records, at index 2, makes index 1 current.
    m_current = m_rows.empty() ? -1 : std::min(position, recordCount() - 1);
    m_bof = m_eof = m_rows.empty();
    notify(Notice::RowRemoved, position);
    notify(Notice::State);
    notify(Notice::Current, m_current);
    if (afterDelete)
        afterDelete(*this);
    if (afterScroll)
        afterScroll(*this);
}

// =======================================================================================
// Dataset: cached updates

bool Dataset::updatesPending() const
{
    if (!m_deleted.empty())
        return true;
    // An edit or insert that has not been posted does not count as a pending update.
    return std::any_of(m_overlays.begin(), m_overlays.end(), [](const Overlay &o) {
        return !o.dropped && !o.pendingInsert
               && (o.status == UpdateStatus::Modified || o.status == UpdateStatus::Inserted);
    });
}

UpdateStatus Dataset::updateStatus() const
{
    if (m_current < 0)
        return UpdateStatus::Unmodified;
    const std::uint32_t ref = m_rows[size_t(m_current)];
    // A ref without the overlay bit points to an unchanged row of the query result.
    return ref & kOverlayBit ? m_overlays[ref & ~kOverlayBit].status : UpdateStatus::Unmodified;
}

// Gathers the changes from overlays and deletions, sorts them by sequence number and writes them.
// The cache is not altered, so commitUpdates() must follow a success; otherwise the next call
// sends the same changes again.
void Dataset::applyUpdates()
{
    requireActive();
    checkBrowseMode();
    struct Item
    {
        std::uint64_t seq;
        Change change;
        std::uint32_t ref;
    };
    std::vector<Item> items;
    for (size_t i = 0; i < m_overlays.size(); ++i) {
        const Overlay &o = m_overlays[i];
        // A record modified and then deleted has its overlay dropped, so it is skipped here and
        // appears once, as a Delete from m_deleted.
        if (o.dropped || o.pendingInsert)
            continue;
        if (o.status == UpdateStatus::Modified || o.status == UpdateStatus::Inserted)
            items.push_back({o.seq, o.status == UpdateStatus::Inserted ? Change::Insert : Change::Modify,
                             kOverlayBit | std::uint32_t(i)});
    }
    for (const DeletedRecord &d : m_deleted)
        items.push_back({d.seq, Change::Delete, d.ref});
    if (items.empty())
        return;
    // Modifying A (1), inserting B (2), modifying A again (still 1) and deleting C (3) runs as A,
    // B, C.
    std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.seq < b.seq; });
    if (!m_connection)
        throw DatasetError(QStringLiteral("The dataset has no connection"));
    auto run = [&] {
        for (const Item &item : items) {
            // An inserted record has no earlier values, so its ":OLD_X" parameters are null.
            const std::vector<QVariant> oldValues = item.change == Change::Insert
                                                        ? std::vector<QVariant>(size_t(m_dataFieldCount))
                                                        : refOldValues(item.ref);
            writeChange(item.change, refValues(item.ref), oldValues);
        }
    };
    // Inside a caller's transaction the commit is left to the caller. Otherwise commit() is
    // reached only when every statement has succeeded.
    if (m_connection->inTransaction()) {
        run();
    } else {
        Transaction transaction(*m_connection);
        run();
        transaction.commit();
    }
}

void Dataset::commitUpdates()
{
    for (Overlay &o : m_overlays) {
        if (o.dropped || o.pendingInsert)
            continue;
        // The applied values become the old values of the next change. From here on the query
        // result row no longer describes what was last applied, hence oldFromBase is turned off.
        if (o.status == UpdateStatus::Modified || o.status == UpdateStatus::Inserted) {
            o.status = UpdateStatus::Unmodified;
            o.old = o.values;
            o.oldFromBase = false;
        }
    }
    for (const DeletedRecord &d : m_deleted) {
        if (d.ref & kOverlayBit)
            dropOverlay(d.ref);
    }
    m_deleted.clear();
}

void Dataset::cancelUpdates()
{
    if (!isActive())
        return;
    if (isEditing()) {
        m_modified = false;
        cancel();
    }
    // Each position was recorded against the rows as they stood at that deletion, so they are
    // undone last to first. Deleting A and then B from A, B, C records 0 and 0; putting back B and
    // then A restores the order. The clamp covers rows that have since gone, such as a discarded
    // insert.
    for (auto it = m_deleted.rbegin(); it != m_deleted.rend(); ++it) {
        const int position = std::clamp(it->position, 0, recordCount());
        m_rows.insert(m_rows.begin() + position, it->ref);
        if (it->ref & kOverlayBit)
            m_overlays[it->ref & ~kOverlayBit].dropped = false;
    }
    m_deleted.clear();
    std::vector<std::uint32_t> rows;
    rows.reserve(m_rows.size());
    // Rebuilds the row list without the inserted records. It runs after the deletions are put
    // back, so a record that was modified and then deleted loses its modification too.
    for (std::uint32_t ref : m_rows) {
        if (ref & kOverlayBit) {
            Overlay &o = m_overlays[ref & ~kOverlayBit];
            if (o.status == UpdateStatus::Inserted) {
                dropOverlay(ref);
                continue;
            }
            if (o.status == UpdateStatus::Modified) {
                o.status = UpdateStatus::Unmodified;
                // A record changed since it was read goes back to its result row. One that was
                // applied or written earlier returns to the values of that write, because the
                // result row is older.
                if (o.oldFromBase) {
                    dropOverlay(ref);
                    ref = std::uint32_t(o.base);
                } else {
                    o.values = o.old;
                }
            }
        }
        rows.push_back(ref);
    }
    m_rows = std::move(rows);
    m_calcCache.clear();
    m_current = m_rows.empty() ? -1 : std::clamp(m_current, 0, recordCount() - 1);
    m_bof = m_eof = m_rows.empty();
    notify(Notice::Reset);
    notify(Notice::Current, m_current);
}

// Common way out for direct writes and applyUpdates(). An update object takes precedence over the
// update table, even when its list for this change is empty.
void Dataset::writeChange(Change change, const std::vector<QVariant> &newValues,
                          const std::vector<QVariant> &oldValues)
{
    if (!m_connection)
        throw DatasetError(QStringLiteral("The dataset has no connection"));
    if (m_updateSql) {
        const QStringList &lines = change == Change::Insert   ? m_updateSql->insertSql
                                   : change == Change::Modify ? m_updateSql->modifySql
                                                              : m_updateSql->deleteSql;
        runStatement(lines, newValues, oldValues);
    } else if (!m_updateTable.isEmpty()) {
        runGenerated(change, newValues, oldValues);
    } else {
        throw DatasetError(QStringLiteral("The dataset has no update statements"));
    }
}

void Dataset::runStatement(const QStringList &lines, const std::vector<QVariant> &newValues,
                           const std::vector<QVariant> &oldValues)
{
    const QString text = lines.join(u'\n');
    if (text.trimmed().isEmpty())
        return;
    const ParsedSql parsed = parseSql(text);
    std::vector<QVariant> values;
    values.reserve(size_t(parsed.names.size()));
    auto dataField = [this](const QString &name) {
        const auto it = m_fieldIndex.constFind(name);
        return it != m_fieldIndex.constEnd() && it.value() < m_dataFieldCount ? it.value() : -1;
    };
    // Values are collected in the order of parsed.names. For ":OLD_X" the old value of field X is
    // tried first, then a field actually called OLD_X, then a dataset parameter. Calculated fields
    // are not matched, so such a name falls through to the parameters.
    for (const QString &name : parsed.names) {
        int f = -1;
        if (name.startsWith(QLatin1String("old_")) && (f = dataField(name.mid(4))) >= 0) {
            values.push_back(oldValues[size_t(f)]);
        } else if ((f = dataField(name)) >= 0) {
            values.push_back(newValues[size_t(f)]);
        } else if (const QVariant *p = m_params.find(name)) {
            values.push_back(*p);
        } else {
            throw DatasetError(QStringLiteral("No value for parameter '%1'").arg(name));
        }
    }
    m_connection->execParsed(parsed, values);
}

void Dataset::runGenerated(Change change, const std::vector<QVariant> &newValues,
                           const std::vector<QVariant> &oldValues)
{
    std::vector<QVariant> values;
    // Stores the value and returns its number in one step, so the text and the value list cannot
    // get out of step: the first call gives $1, the second $2.
    auto placeholder = [&values](const QVariant &v) {
        values.push_back(v);
        return QStringLiteral("$%1").arg(values.size());
    };
    auto flagged = [this](UpdateFlag flag) {
        std::vector<int> fields;
        for (int f = 0; f < m_dataFieldCount; ++f) {
            if (m_fields[size_t(f)].def->updateFlags.testFlag(flag))
                fields.push_back(f);
        }
        return fields;
    };
    auto keyCondition = [&]() {
        const std::vector<int> keys = flagged(UpdateFlag::InKey);
        // Without a key the condition would be empty, so this throws instead of building a
        // statement that could not single out the record.
        if (keys.empty())
            throw DatasetError(QStringLiteral("No key fields to find the record in %1").arg(m_updateTable));
        QStringList terms;
        for (int f : keys) {
            const QString column = quoteIdentifier(m_fields[size_t(f)].name);
            // The old values find the row even when a key field itself was changed. A null key
            // needs IS NULL, since "= NULL" is not true for any row in SQL.
            terms << (oldValues[size_t(f)].isValid() ? column + QStringLiteral(" = ") + placeholder(oldValues[size_t(f)])
                                                     : column + QStringLiteral(" IS NULL"));
        }
        return terms.join(QStringLiteral(" AND "));
    };
    QString sql;
    if (change == Change::Insert) {
        QStringList columns, placeholders;
        // Null values are listed as well, so a column default in the database does not fill them
        // in.
        for (int f : flagged(UpdateFlag::InUpdate)) {
            columns << quoteIdentifier(m_fields[size_t(f)].name);
            placeholders << placeholder(newValues[size_t(f)]);
        }
        if (columns.isEmpty())
            return;
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(m_updateTable, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
    } else if (change == Change::Modify) {
        QStringList assignments;
        for (int f : flagged(UpdateFlag::InUpdate)) {
            if (!sameValue(newValues[size_t(f)], oldValues[size_t(f)]))
                assignments << quoteIdentifier(m_fields[size_t(f)].name) + QStringLiteral(" = ")
                                   + placeholder(newValues[size_t(f)]);
        }
        if (assignments.isEmpty())
            return;
        const QString set = assignments.join(QStringLiteral(", "));
        // Changing name to 'b' in the record with key id 7 gives SET name = $1 WHERE id = $2 with
        // the values 'b' and 7. Passing all the texts to one arg() call keeps a "%1" inside a
        // column name from being replaced.
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(m_updateTable, set, keyCondition());
    } else {
        sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_updateTable, keyCondition());
    }
    // The placeholders are already numbered, so the text goes straight into a ParsedSql without
    // parseSql(), and its names stay empty.
    ParsedSql parsed;
    parsed.text = sql.toUtf8();
    m_connection->execParsed(parsed, values);
}

} // namespace velta::data
