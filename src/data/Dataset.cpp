/*
 * Holds a query result in memory as a list of records with a cursor, an edit buffer and calculated
 * fields. Opening runs the parsed statement on the connection and adoptResult() takes over its
 * rows; m_rows then refers to each record either by its result row number or, with kOverlayBit
 * set, by its place in m_overlays. Reads choose between edit buffer, stored record and calculated
 * values. The navigation methods settle a pending edit through checkBrowseMode() before they move,
 * and notify() tells the attached data sources what changed.
 */
#include "data/Dataset.h"

#include "data/DataSource.h"
#include "data/DbError.h"

#include <algorithm>
#include <numeric>

namespace velta::data {

namespace {

// Used as a row number in m_calcRow, so it must differ from real rows (0 and up) and from -1,
// which means no record.
constexpr int kBufferRow = -2; // calculated fields of the record being edited

} // namespace

// =======================================================================================
// Dataset: set-up

Dataset::Dataset(Connection *connection)
{
    setConnection(connection);
}

Dataset::~Dataset()
{
    // Works on a copy because a slot of datasetChanged() may add or remove sources, which would
    // invalidate iterators into m_sources. close() is not called here, so beforeClose and
    // afterClose do not run on destruction.
    const std::vector<DataSource *> sources = m_sources;
    for (DataSource *source : sources)
        source->datasetDestroyed();
    if (m_connection)
        m_connection->unregisterDataset(this);
}

void Dataset::setConnection(Connection *connection)
{
    if (connection == m_connection)
        return;
    // Closes while the old connection is still set, so the close hooks can still use it.
    close();
    if (m_connection)
        m_connection->unregisterDataset(this);
    m_connection = connection;
    if (m_connection)
        m_connection->registerDataset(this);
}

// Only forgets the pointer. Rows already loaded stay readable, but a later open() fails in
// statementValues().
void Dataset::connectionDestroyed()
{
    m_connection = nullptr;
}

void Dataset::setSql(const QStringList &lines)
{
    close();
    m_sql = lines;
    // The parsed form belongs to the old text; parsedSql() parses the new one when it is next
    // needed.
    m_parsed.reset();
}

// Parses on first use and caches the result. The reference is good only until setSql() resets the
// cache, which is why the opening methods take a copy.
const ParsedSql &Dataset::parsedSql() const
{
    if (!m_parsed)
        m_parsed = parseSql(m_sql.join(u'\n'));
    return *m_parsed;
}

void Dataset::setSql(const QString &text)
{
    setSql(text.split(u'\n'));
}

QStringList Dataset::paramNames() const
{
    return parsedSql().names;
}

void Dataset::setCachedUpdates(bool on)
{
    if (on == m_cachedUpdates)
        return;
    // Only an open dataset with pending updates blocks the switch; a closed one may change mode
    // freely.
    if (isActive() && updatesPending())
        throw DatasetError(QStringLiteral("Cached updates are pending: apply or cancel them first"));
    m_cachedUpdates = on;
}

void Dataset::setUpdateTable(const QString &table)
{
    // Each part between dots is checked on its own, so "schema.table" is accepted. The member is
    // assigned only after all parts pass, and a rejected name leaves the previous table in place.
    for (const QString &part : table.split(u'.')) {
        if (!isPlainIdentifier(part))
            throw DatasetError(QStringLiteral("'%1' is not a table name").arg(table));
    }
    m_updateTable = table;
}

// Creates the definition on first request, so settings can be made before the dataset is opened.
// Names ignore case. Each definition is a separate heap object, so the pointer kept in a FieldInfo
// stays valid when m_defs grows.
FieldDef &Dataset::fieldDef(const QString &name)
{
    auto &slot = m_defs[name.toLower()];
    if (!slot)
        slot = std::make_unique<FieldDef>();
    return *slot;
}

void Dataset::addCalculatedField(const QString &name, FieldType type)
{
    if (isActive())
        throw DatasetError(QStringLiteral("Calculated fields are declared before the dataset is opened"));
    // Declaring a name again, in whatever case, only changes its type and keeps its position among
    // the calculated fields.
    for (auto &decl : m_calcDecl) {
        if (decl.first.compare(name, Qt::CaseInsensitive) == 0) {
            decl.second = type;
            return;
        }
    }
    m_calcDecl.emplace_back(name, type);
    fieldDef(name);
}

Field Dataset::field(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw DatasetError(QStringLiteral("Field index %1 out of range").arg(index));
    return Field(const_cast<Dataset *>(this), index);
}

Field Dataset::field(const QString &name) const
{
    const Field f = findField(name);
    if (!f.isValid())
        throw DatasetError(QStringLiteral("Field '%1' not found").arg(name));
    return f;
}

Field Dataset::findField(const QString &name) const
{
    // The index holds the lower-case and upper-case spellings, so "id" and "ID" are found at once;
    // "Id" misses here and is found by the second, lower-cased lookup.
    auto it = m_fieldIndex.constFind(name);
    if (it == m_fieldIndex.constEnd())
        it = m_fieldIndex.constFind(name.toLower());
    if (it == m_fieldIndex.constEnd())
        return {};
    return Field(const_cast<Dataset *>(this), it.value());
}

QStringList Dataset::fieldNames() const
{
    QStringList names;
    for (const FieldInfo &f : m_fields)
        names << f.name;
    return names;
}

// =======================================================================================
// Dataset: open and close

void Dataset::requireActive() const
{
    if (!isActive())
        throw DatasetError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void Dataset::setReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    // Bound widgets learn about a read-only change through the state notice.
    if (isActive())
        notify(Notice::State);
}

void Dataset::requireWritable() const
{
    requireActive();
    if (m_readOnly)
        throw DatasetError(QStringLiteral("Cannot modify a read-only dataset"));
}

std::vector<QVariant> Dataset::statementValues(const ParsedSql &parsed) const
{
    // Also serves as the connection check of open() and openAsync(), which call this before they
    // use m_connection.
    if (!m_connection)
        throw DatasetError(QStringLiteral("The dataset has no connection"));
    return parameterValues(parsed, m_params);
}

void Dataset::open()
{
    if (isActive())
        return;
    // Runs before the statement is parsed and the values are collected, so the hook can still
    // change the text or the parameters.
    if (beforeOpen)
        beforeOpen(*this);
    const ParsedSql parsed = parsedSql(); // a copy (shared data): a hook may change the text meanwhile
    const std::vector<QVariant> values = statementValues(parsed);
    adoptResult(m_connection->execParsed(parsed, values));
}

bool Dataset::openAsync(const ProgressHandler &progress, std::chrono::milliseconds interval)
{
    if (isActive())
        return true;
    if (beforeOpen)
        beforeOpen(*this);
    const ParsedSql parsed = parsedSql(); // a copy (shared data): a hook may change the text meanwhile
    const std::vector<QVariant> values = statementValues(parsed);
    AsyncResult r = m_connection->execParsedAsync(parsed, values, progress, interval);
    // Nothing is adopted after a cancel and afterOpen does not run, although beforeOpen already
    // has.
    if (r.outcome == AsyncOutcome::Cancelled)
        return false;
    adoptResult(std::move(r.result));
    return true;
}

// The fields of the last opening are kept when the dataset closes: a reopening that returns
// the same columns (the usual case: the same statement with other parameters) takes them
// back instead of building the fields and their name index again.
bool Dataset::keptFieldsFit() const
{
    // Result columns come first and calculated fields after them: 5 columns and 2 calculated
    // fields need exactly 7 kept fields. Order, type, exact name and, for columns, the oid must
    // agree, because the kept index maps names to positions.
    const int columns = m_result.columnCount();
    if (m_keptFields.size() != size_t(columns) + m_calcDecl.size())
        return false;
    for (int c = 0; c < columns; ++c) {
        const ColumnInfo &col = m_result.column(c);
        const FieldInfo &f = m_keptFields[size_t(c)];
        if (f.oid != col.oid || f.type != col.type || f.name != col.name)
            return false;
    }
    for (size_t i = 0; i < m_calcDecl.size(); ++i) {
        const FieldInfo &f = m_keptFields[size_t(columns) + i];
        if (f.type != m_calcDecl[i].second || f.name != m_calcDecl[i].first)
            return false;
    }
    return true;
}

void Dataset::keepFields()
{
    // After a close the fields are already in the kept set and m_fields is empty. Without this
    // check the call from buildFields() on reopening would replace them with nothing.
    if (m_fields.empty())
        return;
    m_keptFields = std::move(m_fields);
    m_keptIndex = std::move(m_fieldIndex);
    // A moved-from container is valid but its content is unspecified, hence the explicit clear.
    m_fields.clear();
    m_fieldIndex.clear();
}

// Needs the new m_result in place, since it compares its columns with the previous fields. On a
// refresh those are still in m_fields, so they are moved to the kept set first and taken back if
// they fit.
void Dataset::buildFields()
{
    keepFields();
    if (keptFieldsFit()) {
        m_fields = std::move(m_keptFields);
        m_fieldIndex = std::move(m_keptIndex);
        m_keptFields.clear();
        m_keptIndex.clear();
        m_dataFieldCount = m_result.columnCount();
        return;
    }
    m_keptFields.clear();
    m_keptIndex.clear();
    for (int c = 0; c < m_result.columnCount(); ++c) {
        const ColumnInfo &col = m_result.column(c);
        m_fields.push_back({col.name, col.type, col.oid, c, &fieldDef(col.name)});
    }
    // Fields below this count come from the result; the rest are calculated and have result column
    // -1. With 4 columns and 2 calculated fields, fields 4 and 5 are calculated values 0 and 1.
    m_dataFieldCount = int(m_fields.size());
    for (const auto &[name, type] : m_calcDecl)
        m_fields.push_back({name, type, 0, -1, &fieldDef(name)});
    // Under the lower-case name, and under the upper-case one too, the way reports and
    // screens mostly spell field names: looking those up needs no conversion.
    for (size_t i = 0; i < m_fields.size(); ++i) {
        // When two columns share a name the first one keeps it; the later one can be reached only
        // by index.
        const QString key = m_fields[i].name.toLower();
        if (m_fieldIndex.contains(key))
            continue;
        m_fieldIndex.insert(key, int(i));
        const QString upper = m_fields[i].name.toUpper();
        if (!m_fieldIndex.contains(upper))
            m_fieldIndex.insert(upper, int(i));
    }
}

// Sets rows, cursor and state completely before the first notice, because listeners read the
// dataset back from their slots. afterOpen runs before the Fields notice so that display formats
// and masks it sets are there when widgets ask for them.
void Dataset::adoptResult(QueryResult &&result)
{
    m_result = std::move(result);
    buildFields();
    m_rows.resize(size_t(m_result.rowCount()));
    // A fresh result is listed in server order as 0, 1, 2 and so on, without any overlay.
    std::iota(m_rows.begin(), m_rows.end(), 0U);
    m_overlays.clear();
    m_deleted.clear();
    m_calcCache.clear();
    m_seq = 0;
    clearBuffer();
    m_state = DatasetState::Browse;
    // An empty result has no current record and is at both ends at once; otherwise the cursor
    // starts on row 0 with only m_bof set.
    m_current = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    notify(Notice::Active, 1);
    notify(Notice::Reset);
    notify(Notice::State);
    notify(Notice::Current, m_current);
    if (afterOpen)
        afterOpen(*this);
    notify(Notice::Fields);
    if (afterScroll)
        afterScroll(*this);
}

void Dataset::reset()
{
    m_state = DatasetState::Inactive;
    m_result = QueryResult();
    // Swapping with an empty vector releases the memory, which clear() would keep.
    std::vector<std::uint32_t>().swap(m_rows);
    std::vector<Overlay>().swap(m_overlays);
    m_deleted.clear();
    m_calcCache.clear();
    clearBuffer();
    keepFields();
    m_dataFieldCount = 0;
    m_current = -1;
    m_bof = m_eof = true;
}

// Does not post: an edit in progress and unapplied changes are dropped by reset() unless
// beforeClose deals with them. That hook still sees the open dataset, afterClose the closed one.
void Dataset::close()
{
    if (!isActive())
        return;
    if (beforeClose)
        beforeClose(*this);
    reset();
    notify(Notice::Active, 0);
    notify(Notice::Reset);
    notify(Notice::State);
    if (afterClose)
        afterClose(*this);
}

void Dataset::refresh()
{
    requireActive();
    checkBrowseMode();
    const ParsedSql parsed = parsedSql(); // a copy (shared data): a hook may change the text meanwhile
    // The result goes into a local first, so a failing statement throws with the present rows
    // untouched.
    QueryResult result = m_connection->execParsed(parsed, statementValues(parsed));
    const int keep = m_current;
    m_result = std::move(result);
    buildFields();
    m_rows.resize(size_t(m_result.rowCount()));
    std::iota(m_rows.begin(), m_rows.end(), 0U);
    m_overlays.clear();
    m_deleted.clear();
    m_calcCache.clear();
    // The cursor keeps its row number, not its record: from row 7 it lands on row 4 when 5 rows
    // come back, and from -1 on row 0 when an empty dataset gains rows.
    m_current = m_rows.empty() ? -1 : std::clamp(keep, 0, recordCount() - 1);
    m_bof = m_eof = m_rows.empty();
    notify(Notice::Reset);
    notify(Notice::Current, m_current);
}

// =======================================================================================
// Dataset: values

QVariant Dataset::refValue(std::uint32_t ref, int field) const
{
    // The bit tells the two stores apart; masking it off gives the overlay's index. Only data
    // fields may be asked for, as calculated ones have no column in either store.
    if (ref & kOverlayBit)
        return m_overlays[ref & ~kOverlayBit].values[size_t(field)];
    return m_result.value(int(ref), m_fields[size_t(field)].resultColumn);
}

QVariant Dataset::refOldValue(std::uint32_t ref, int field) const
{
    if (ref & kOverlayBit) {
        const Overlay &o = m_overlays[ref & ~kOverlayBit];
        // An overlay either carries its own old values or refers to the result row it was made
        // from. Without such a row (negative base) there is no old value and null is returned.
        if (!o.oldFromBase)
            return o.old[size_t(field)];
        return o.base >= 0 ? m_result.value(int(o.base), m_fields[size_t(field)].resultColumn) : QVariant();
    }
    return m_result.value(int(ref), m_fields[size_t(field)].resultColumn);
}

std::vector<QVariant> Dataset::refValues(std::uint32_t ref) const
{
    std::vector<QVariant> values(static_cast<size_t>(m_dataFieldCount));
    for (int f = 0; f < m_dataFieldCount; ++f)
        values[size_t(f)] = refValue(ref, f);
    return values;
}

std::vector<QVariant> Dataset::refOldValues(std::uint32_t ref) const
{
    std::vector<QVariant> values(static_cast<size_t>(m_dataFieldCount));
    for (int f = 0; f < m_dataFieldCount; ++f)
        values[size_t(f)] = refOldValue(ref, f);
    return values;
}

// Reads the stored record and never the edit buffer, without range checks; callers pass valid
// indexes.
QVariant Dataset::rowValue(int row, int field) const
{
    if (field < m_dataFieldCount)
        return refValue(m_rows[size_t(row)], field);
    return calcValue(row, field - m_dataFieldCount);
}

QVariant Dataset::value(int row, int column) const
{
    if (row < 0 || row >= recordCount() || column < 0 || column >= fieldCount())
        return {};
    // The record being edited is read from the buffer, so bound widgets see values that are not
    // posted yet.
    if (row == m_current && isEditing()) {
        return column < m_dataFieldCount ? m_buffer[size_t(column)]
                                         : m_bufferCalc[size_t(column - m_dataFieldCount)];
    }
    return rowValue(row, column);
}

QVariant Dataset::currentValue(int field) const
{
    // While onCalcFields runs, the "current" record is the one being calculated, not the one under
    // the cursor. Calculated fields are read from the target itself, so the hook can build on one
    // it has just set.
    if (m_calcTarget) {
        if (field >= m_dataFieldCount)
            return (*m_calcTarget)[size_t(field - m_dataFieldCount)];
        if (m_calcRow == kBufferRow)
            return m_buffer[size_t(field)];
        return refValue(m_rows[size_t(m_calcRow)], field);
    }
    if (m_current < 0)
        return {};
    return value(m_current, field);
}

QVariant Dataset::currentOldValue(int field) const
{
    if (field >= m_dataFieldCount)
        return {};
    // The edit buffer has no row of its own; its old values are those of the record under the
    // cursor.
    const int row = m_calcTarget && m_calcRow != kBufferRow ? m_calcRow : m_current;
    if (row < 0)
        return {};
    return refOldValue(m_rows[size_t(row)], field);
}

QVariant Dataset::calcValue(int row, int calcIndex) const
{
    // The cache is keyed by the record reference, not the row number, so an entry stays with its
    // record when rows shift. One miss computes all calculated fields of the record together.
    const std::uint32_t ref = m_rows[size_t(row)];
    const auto it = m_calcCache.constFind(ref);
    if (it != m_calcCache.constEnd())
        return it.value()[size_t(calcIndex)];
    std::vector<QVariant> values(m_calcDecl.size());
    computeCalc(values, row);
    m_calcCache.insert(ref, values);
    return values[size_t(calcIndex)];
}

void Dataset::computeCalc(std::vector<QVariant> &target, int contextRow) const
{
    // Without a hook the target keeps the nulls it was created with.
    if (!onCalcFields || target.empty())
        return;
    // Calculations can nest: a hook that reads a calculated field of another row through value()
    // starts a second one. The outer target and row are therefore saved and put back.
    auto *previousTarget = m_calcTarget;
    const int previousRow = m_calcRow;
    m_calcTarget = &target;
    m_calcRow = contextRow;
    try {
        onCalcFields(const_cast<Dataset &>(*this));
    } catch (...) {
        // Restored on an exception too, or m_calcTarget would keep pointing at a vector that is
        // gone and later reads would go through it.
        m_calcTarget = previousTarget;
        m_calcRow = previousRow;
        throw;
    }
    m_calcTarget = previousTarget;
    m_calcRow = previousRow;
}

void Dataset::recalcBuffer()
{
    // Starts from nulls, so a field the hook leaves alone does not keep its previous value.
    m_bufferCalc.assign(m_calcDecl.size(), QVariant());
    computeCalc(m_bufferCalc, kBufferRow);
}

void Dataset::clearBuffer()
{
    m_buffer.clear();
    m_blobModified.clear();
    m_bufferCalc.clear();
    m_modified = false;
}

void Dataset::setFieldValue(int field, const QVariant &value)
{
    const FieldInfo &info = m_fields[size_t(field)];
    const bool calculated = info.resultColumn < 0;
    // Inside onCalcFields only calculated fields may be written. The value goes straight to the
    // target, with no edit mode needed and no notice sent.
    if (m_calcTarget) {
        if (!calculated)
            throw DatasetError(QStringLiteral("Field '%1' cannot be modified while calculated fields are computed")
                                   .arg(info.name));
        (*m_calcTarget)[size_t(field - m_dataFieldCount)] = normalizeValue(info.type, value, info.name);
        return;
    }
    if (info.def->readOnly)
        throw DatasetError(QStringLiteral("Field '%1' cannot be modified").arg(info.name));
    if (!isEditing())
        throw DatasetError(QStringLiteral("Dataset not in edit or insert mode"));
    const QVariant newValue = normalizeValue(info.type, value, info.name);
    const Field handle(this, field);
    if (calculated) {
        // A calculated value set this way lasts only until the next recalcBuffer(), which a change
        // of a data field triggers.
        m_bufferCalc[size_t(field - m_dataFieldCount)] = newValue;
        notify(Notice::FieldValue, field);
        return;
    }
    const QVariant previous = m_buffer[size_t(field)];
    // Stored before validation so that onValidate reads the new value through the field; if it
    // throws, the old value returns and nothing is marked or signalled.
    m_buffer[size_t(field)] = newValue;
    if (info.def->onValidate) {
        try {
            info.def->onValidate(handle);
        } catch (...) {
            m_buffer[size_t(field)] = previous;
            throw;
        }
    }
    // From here on checkBrowseMode() posts the record instead of cancelling it.
    m_modified = true;
    if (info.type == FieldType::Bytes)
        m_blobModified[size_t(field)] = true;
    // Recalculated before the notices, so listeners that re-read the row get matching calculated
    // values. onChange comes last and finds everything up to date.
    recalcBuffer();
    notify(Notice::FieldValue, field);
    notify(Notice::Row, m_current);
    if (info.def->onChange)
        info.def->onChange(handle);
}

// =======================================================================================
// Dataset: navigation

void Dataset::checkBrowseMode()
{
    if (!isEditing())
        return;
    // An untouched edit is cancelled, which for a new record removes it. If post() throws, the
    // exception passes through the navigation method and the cursor stays where it was.
    if (m_modified)
        post();
    else
        cancel();
}

void Dataset::moveCursor(int row, bool bof, bool eof)
{
    // Staying on the same record only updates the end flags; scroll hooks and the Current notice
    // are for real moves.
    if (row == m_current) {
        m_bof = bof;
        m_eof = eof;
        return;
    }
    if (beforeScroll)
        beforeScroll(*this);
    m_current = row;
    m_bof = bof;
    m_eof = eof;
    notify(Notice::Current, row);
    if (afterScroll)
        afterScroll(*this);
}

// Returns whether there is a record to move to. The emptiness test must follow checkBrowseMode(),
// since cancelling an untouched new record can remove the last one.
bool Dataset::leaveRecord()
{
    requireActive();
    checkBrowseMode();
    if (isEmpty())
        m_bof = m_eof = true;
    return !isEmpty();
}

void Dataset::first()
{
    if (leaveRecord())
        moveCursor(0, true, false);
}

void Dataset::last()
{
    if (leaveRecord())
        moveCursor(recordCount() - 1, false, true);
}

void Dataset::next()
{
    if (!leaveRecord())
        return;
    // m_eof is set only by trying to go past the last record. With 3 records, next() from row 1
    // reaches row 2 with m_eof false, and another next() sets it, so a loop until the end still
    // handles the last record.
    if (m_current < recordCount() - 1)
        moveCursor(m_current + 1, false, false);
    else
        m_eof = true;
}

void Dataset::prior()
{
    if (!leaveRecord())
        return;
    if (m_current > 0)
        moveCursor(m_current - 1, false, false);
    else
        m_bof = true;
}

void Dataset::moveTo(int row)
{
    requireActive();
    // Leaving an untouched new record removes it, which shifts the records after it.
    const int removedAt = m_state == DatasetState::Insert && !m_modified ? m_current : -1;
    // With an untouched new record at row 2, moveTo(5) has to aim at row 4, where the wanted
    // record is after the removal. Rows out of range are clamped below.
    if (removedAt >= 0 && row > removedAt)
        --row;
    if (leaveRecord())
        moveCursor(std::clamp(row, 0, recordCount() - 1), false, false);
}

namespace {

bool keyMatches(FieldType type, const QVariant &cell, const QVariant &key, LocateOptions options)
{
    // A null key matches only null cells, and a null cell matches nothing else.
    if (!key.isValid())
        return !cell.isValid();
    if (!cell.isValid())
        return false;
    if (type == FieldType::Text) {
        const Qt::CaseSensitivity cs =
            options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const QString text = cell.toString();
        const QString wanted = key.toString();
        return options.testFlag(LocateOption::PartialKey) ? text.startsWith(wanted, cs)
                                                          : text.compare(wanted, cs) == 0;
    }
    // Compared as doubles, so an integer 5 and a 5.0 match although their variant types differ.
    if (type == FieldType::Number)
        return cell.toDouble() == key.toDouble();
    return sameValue(cell, key);
}

} // namespace

bool Dataset::locate(const QStringList &fields, const QVariantList &values, LocateOptions options)
{
    requireActive();
    if (fields.size() != values.size())
        throw DatasetError(QStringLiteral("locate: %1 fields but %2 values").arg(fields.size()).arg(values.size()));
    // Keys are prepared before checkBrowseMode(), so an unknown field or an unusable key ends the
    // search without posting or cancelling the current edit.
    std::vector<int> indexes;
    std::vector<QVariant> keys;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Field f = field(fields[i].trimmed());
        indexes.push_back(f.index());
        const FieldType type = m_fields[size_t(f.index())].type;
        try {
            keys.push_back(type == FieldType::Text ? values[i] : normalizeValue(type, values[i], f.name()));
        } catch (const DatasetError &) {
            return false; // a key that cannot be a value of the field matches nothing
        }
        // An empty text is searched as null: locating "" finds records whose field is null.
        if (type == FieldType::Text && keys.back().typeId() == QMetaType::QString && keys.back().toString().isEmpty())
            keys.back() = QVariant();
    }
    checkBrowseMode();
    // Searches from row 0 whatever the cursor position and stops at the first match. If none is
    // found the cursor stays, but the edit has already been settled.
    for (int row = 0; row < recordCount(); ++row) {
        bool all = true;
        for (size_t k = 0; k < indexes.size() && all; ++k)
            all = keyMatches(m_fields[size_t(indexes[k])].type, rowValue(row, indexes[k]), keys[k], options);
        if (all) {
            moveCursor(row, false, false);
            return true;
        }
    }
    return false;
}

bool Dataset::locate(const QString &field, const QVariant &value, LocateOptions options)
{
    // "a;b" names two fields, and the value must then be a list of two values; any other count
    // throws.
    if (field.contains(u';'))
        return locate(field.split(u';'), value.toList(), options);
    return locate(QStringList{field}, QVariantList{value}, options);
}

// =======================================================================================
// Dataset: bound controls

void Dataset::disableControls()
{
    // Calls nest, and only the outermost one signals.
    if (m_disableCount++ == 0)
        notify(Notice::Controls, 1);
}

void Dataset::enableControls()
{
    // A surplus call is ignored, so the counter never goes below zero.
    if (m_disableCount == 0)
        return;
    if (--m_disableCount == 0) {
        // The counter is already 0, so these notices get through. They replace whatever was held
        // back meanwhile, and widgets re-read everything.
        notify(Notice::Controls, 0);
        notify(Notice::Reset);
        notify(Notice::State);
        notify(Notice::Current, m_current);
    }
}

void Dataset::notify(Notice notice, int arg)
{
    // Notices are dropped, not queued. Controls is let through because disableControls() sends it
    // with the counter already at 1.
    if (m_disableCount > 0 && notice != Notice::Controls)
        return;
    const std::vector<DataSource *> sources = m_sources;
    for (DataSource *source : sources)
        source->datasetEvent(notice, arg);
}

void Dataset::addSource(DataSource *source)
{
    // Adding a source twice has no effect, so it never receives a notice twice.
    if (std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end())
        m_sources.push_back(source);
}

void Dataset::removeSource(DataSource *source)
{
    m_sources.erase(std::remove(m_sources.begin(), m_sources.end(), source), m_sources.end());
}

} // namespace velta::data
