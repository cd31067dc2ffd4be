#include "Dataset.h"

#include "DataSource.h"
#include "DbError.h"

#include <QLocale>

#include <algorithm>
#include <numeric>

namespace velta::data {

namespace {

constexpr int kBufferRow = -2; // calculated fields of the record being edited

} // namespace

// =======================================================================================
// Field

namespace {

[[noreturn]] void invalidField()
{
    throw DatasetError(QStringLiteral("The field handle does not refer to a field of an open dataset"));
}

} // namespace

const QString &Field::name() const
{
    if (!m_dataset || m_index < 0 || m_index >= m_dataset->fieldCount())
        invalidField();
    return m_dataset->m_fields[size_t(m_index)].name;
}

FieldType Field::type() const
{
    name();
    return m_dataset->m_fields[size_t(m_index)].type;
}

bool Field::isCalculated() const
{
    name();
    return m_dataset->m_fields[size_t(m_index)].resultColumn < 0;
}

bool Field::isLargeObject() const
{
    return type() == FieldType::Bytes && !isCalculated();
}

QVariant Field::value() const
{
    name();
    return m_dataset->currentValue(m_index);
}

QVariant Field::oldValue() const
{
    name();
    return m_dataset->currentOldValue(m_index);
}

bool Field::isNull() const
{
    return !value().isValid();
}

QString Field::asString() const
{
    return valueToText(value());
}

double Field::asDouble() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return 0;
    case QMetaType::QString: {
        bool ok = false;
        double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
        if (!ok)
            d = QLocale().toDouble(v.toString().trimmed(), &ok);
        if (!ok)
            throw DatasetError(QStringLiteral("'%1' is not a valid number (field '%2')").arg(v.toString(), name()));
        return d;
    }
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return v.toDouble();
    }
}

int Field::asInt() const
{
    return qRound(asDouble());
}

qint64 Field::asInt64() const
{
    return qRound64(asDouble());
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (!v.isValid())
        return {};
    return normalizeValue(FieldType::DateTime, v, name()).toDateTime();
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : asString().toUtf8();
}

bool Field::asBool() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return false;
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::QString:
        return normalizeValue(FieldType::Bool, v, name()).toBool();
    default:
        return v.toDouble() != 0;
    }
}

void Field::setValue(const QVariant &value) const
{
    name();
    m_dataset->setFieldValue(m_index, value);
}

bool Field::isModified() const
{
    name();
    const Dataset *ds = m_dataset;
    return ds->isEditing() && m_index < ds->dataFieldCount() && ds->m_blobModified[size_t(m_index)];
}

FieldDef &Field::def() const
{
    name();
    return *m_dataset->m_fields[size_t(m_index)].def;
}

QString Field::displayLabel() const
{
    const QString &label = def().displayLabel;
    return label.isEmpty() ? name() : label;
}

// =======================================================================================
// Dataset: set-up

Dataset::Dataset(Connection *connection)
{
    setConnection(connection);
}

Dataset::~Dataset()
{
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
    close();
    if (m_connection)
        m_connection->unregisterDataset(this);
    m_connection = connection;
    if (m_connection)
        m_connection->registerDataset(this);
}

void Dataset::connectionDestroyed()
{
    m_connection = nullptr;
}

void Dataset::setSql(const QStringList &lines)
{
    close();
    m_sql = lines;
}

void Dataset::setSql(const QString &text)
{
    setSql(text.split(u'\n'));
}

QStringList Dataset::paramNames() const
{
    return parseSql(m_sql.join(u'\n')).names;
}

void Dataset::setCachedUpdates(bool on)
{
    if (on == m_cachedUpdates)
        return;
    if (isActive() && updatesPending())
        throw DatasetError(QStringLiteral("Cached updates are pending: apply or cancel them first"));
    m_cachedUpdates = on;
}

void Dataset::setUpdateTable(const QString &table)
{
    for (const QString &part : table.split(u'.')) {
        if (!isPlainIdentifier(part))
            throw DatasetError(QStringLiteral("'%1' is not a table name").arg(table));
    }
    m_updateTable = table;
}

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
    const auto it = m_fieldIndex.constFind(name.toLower());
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

void Dataset::requireWritable() const
{
    requireActive();
    if (m_readOnly)
        throw DatasetError(QStringLiteral("Cannot modify a read-only dataset"));
}

std::vector<QVariant> Dataset::statementValues(const ParsedSql &parsed) const
{
    if (!m_connection)
        throw DatasetError(QStringLiteral("The dataset has no connection"));
    return parameterValues(parsed, m_params);
}

void Dataset::open()
{
    if (isActive())
        return;
    if (beforeOpen)
        beforeOpen(*this);
    const ParsedSql parsed = parseSql(m_sql.join(u'\n'));
    const std::vector<QVariant> values = statementValues(parsed);
    adoptResult(m_connection->execParsed(parsed, values));
}

bool Dataset::openAsync(const ProgressHandler &progress, std::chrono::milliseconds interval)
{
    if (isActive())
        return true;
    if (beforeOpen)
        beforeOpen(*this);
    const ParsedSql parsed = parseSql(m_sql.join(u'\n'));
    const std::vector<QVariant> values = statementValues(parsed);
    AsyncResult r = m_connection->execParsedAsync(parsed, values, progress, interval);
    if (r.outcome == AsyncOutcome::Cancelled)
        return false;
    adoptResult(std::move(r.result));
    return true;
}

void Dataset::buildFields()
{
    m_fields.clear();
    m_fieldIndex.clear();
    for (int c = 0; c < m_result.columnCount(); ++c) {
        const ColumnInfo &col = m_result.column(c);
        m_fields.push_back({col.name, col.type, col.oid, c, &fieldDef(col.name)});
    }
    m_dataFieldCount = int(m_fields.size());
    for (const auto &[name, type] : m_calcDecl)
        m_fields.push_back({name, type, 0, -1, &fieldDef(name)});
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const QString key = m_fields[i].name.toLower();
        if (!m_fieldIndex.contains(key))
            m_fieldIndex.insert(key, int(i));
    }
}

void Dataset::adoptResult(QueryResult &&result)
{
    m_result = std::move(result);
    buildFields();
    m_rows.resize(size_t(m_result.rowCount()));
    std::iota(m_rows.begin(), m_rows.end(), 0U);
    m_overlays.clear();
    m_deleted.clear();
    m_calcCache.clear();
    m_seq = 0;
    clearBuffer();
    m_state = DatasetState::Browse;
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
    std::vector<std::uint32_t>().swap(m_rows);
    std::vector<Overlay>().swap(m_overlays);
    m_deleted.clear();
    m_calcCache.clear();
    clearBuffer();
    m_fields.clear();
    m_fieldIndex.clear();
    m_dataFieldCount = 0;
    m_current = -1;
    m_bof = m_eof = true;
}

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
    const ParsedSql parsed = parseSql(m_sql.join(u'\n'));
    QueryResult result = m_connection->execParsed(parsed, statementValues(parsed));
    const int keep = m_current;
    m_result = std::move(result);
    buildFields();
    m_rows.resize(size_t(m_result.rowCount()));
    std::iota(m_rows.begin(), m_rows.end(), 0U);
    m_overlays.clear();
    m_deleted.clear();
    m_calcCache.clear();
    m_current = m_rows.empty() ? -1 : std::clamp(keep, 0, recordCount() - 1);
    m_bof = m_eof = m_rows.empty();
    notify(Notice::Reset);
    notify(Notice::Current, m_current);
}

// =======================================================================================
// Dataset: values

QVariant Dataset::refValue(std::uint32_t ref, int field) const
{
    if (ref & kOverlayBit)
        return m_overlays[ref & ~kOverlayBit].values[size_t(field)];
    return m_result.value(int(ref), m_fields[size_t(field)].resultColumn);
}

QVariant Dataset::refOldValue(std::uint32_t ref, int field) const
{
    if (ref & kOverlayBit) {
        const Overlay &o = m_overlays[ref & ~kOverlayBit];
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
    if (row == m_current && isEditing()) {
        return column < m_dataFieldCount ? m_buffer[size_t(column)]
                                         : m_bufferCalc[size_t(column - m_dataFieldCount)];
    }
    return rowValue(row, column);
}

QVariant Dataset::currentValue(int field) const
{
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
    const int row = m_calcTarget && m_calcRow != kBufferRow ? m_calcRow : m_current;
    if (row < 0)
        return {};
    return refOldValue(m_rows[size_t(row)], field);
}

QVariant Dataset::calcValue(int row, int calcIndex) const
{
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
    if (!onCalcFields || target.empty())
        return;
    auto *previousTarget = m_calcTarget;
    const int previousRow = m_calcRow;
    m_calcTarget = &target;
    m_calcRow = contextRow;
    try {
        onCalcFields(const_cast<Dataset &>(*this));
    } catch (...) {
        m_calcTarget = previousTarget;
        m_calcRow = previousRow;
        throw;
    }
    m_calcTarget = previousTarget;
    m_calcRow = previousRow;
}

void Dataset::recalcBuffer()
{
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
        m_bufferCalc[size_t(field - m_dataFieldCount)] = newValue;
        notify(Notice::FieldValue, field);
        return;
    }
    const QVariant previous = m_buffer[size_t(field)];
    m_buffer[size_t(field)] = newValue;
    if (info.def->onValidate) {
        try {
            info.def->onValidate(handle);
        } catch (...) {
            m_buffer[size_t(field)] = previous;
            throw;
        }
    }
    m_modified = true;
    if (info.type == FieldType::Bytes)
        m_blobModified[size_t(field)] = true;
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
    if (m_modified)
        post();
    else
        cancel();
}

void Dataset::moveCursor(int row, bool bof, bool eof)
{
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
    if (removedAt >= 0 && row > removedAt)
        --row;
    if (leaveRecord())
        moveCursor(std::clamp(row, 0, recordCount() - 1), false, false);
}

namespace {

bool keyMatches(FieldType type, const QVariant &cell, const QVariant &key, LocateOptions options)
{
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
        if (type == FieldType::Text && keys.back().typeId() == QMetaType::QString && keys.back().toString().isEmpty())
            keys.back() = QVariant();
    }
    checkBrowseMode();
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
    if (field.contains(u';'))
        return locate(field.split(u';'), value.toList(), options);
    return locate(QStringList{field}, QVariantList{value}, options);
}

// =======================================================================================
// Dataset: editing

void Dataset::edit()
{
    requireWritable();
    if (isEditing())
        return;
    if (isEmpty()) {
        insert();
        return;
    }
    if (beforeEdit)
        beforeEdit(*this);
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
    const int position = append || m_current < 0 ? recordCount() : m_current;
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
    if (onNewRecord) {
        try {
            onNewRecord(*this);
        } catch (...) {
            m_modified = false;
            cancel();
            throw;
        }
    }
    m_modified = false;
    recalcBuffer();
    if (afterInsert)
        afterInsert(*this);
    if (afterScroll)
        afterScroll(*this);
}

void Dataset::dropOverlay(std::uint32_t ref)
{
    Overlay &o = m_overlays[ref & ~kOverlayBit];
    o.dropped = true;
    std::vector<QVariant>().swap(o.values);
    std::vector<QVariant>().swap(o.old);
}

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
    m_calcCache.remove(ref);
    return newRef;
}

void Dataset::post()
{
    if (!isEditing())
        return;
    if (beforePost)
        beforePost(*this); // may still fill fields, so required fields are checked after it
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
            o.old = o.values;
            o.oldFromBase = false;
        }
        m_calcCache.remove(ref);
    } else {
        const std::vector<QVariant> stored = refValues(ref);
        bool changed = std::find(m_blobModified.begin(), m_blobModified.end(), true) != m_blobModified.end();
        for (size_t f = 0; f < stored.size() && !changed; ++f)
            changed = !sameValue(stored[f], m_buffer[f]);
        if (changed) {
            if (!m_cachedUpdates)
                writeChange(Change::Modify, m_buffer, refOldValues(ref));
            Overlay &o = m_overlays[overlayRef(m_current) & ~kOverlayBit];
            o.values = m_buffer;
            if (m_cachedUpdates) {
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
        writeChange(Change::Delete, refValues(ref), refOldValues(ref));
    } else if (ref & kOverlayBit && m_overlays[ref & ~kOverlayBit].status == UpdateStatus::Inserted) {
        dropOverlay(ref);
    } else {
        if (ref & kOverlayBit)
            m_overlays[ref & ~kOverlayBit].dropped = true;
        m_deleted.push_back({ref, position, ++m_seq});
    }
    m_rows.erase(m_rows.begin() + position);
    m_calcCache.remove(ref);
    m_state = DatasetState::Browse;
    clearBuffer();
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
    return ref & kOverlayBit ? m_overlays[ref & ~kOverlayBit].status : UpdateStatus::Unmodified;
}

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
    std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.seq < b.seq; });
    if (!m_connection)
        throw DatasetError(QStringLiteral("The dataset has no connection"));
    auto run = [&] {
        for (const Item &item : items) {
            const std::vector<QVariant> oldValues = item.change == Change::Insert
                                                        ? std::vector<QVariant>(size_t(m_dataFieldCount))
                                                        : refOldValues(item.ref);
            writeChange(item.change, refValues(item.ref), oldValues);
        }
    };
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
    for (auto it = m_deleted.rbegin(); it != m_deleted.rend(); ++it) {
        const int position = std::clamp(it->position, 0, recordCount());
        m_rows.insert(m_rows.begin() + position, it->ref);
        if (it->ref & kOverlayBit)
            m_overlays[it->ref & ~kOverlayBit].dropped = false;
    }
    m_deleted.clear();
    std::vector<std::uint32_t> rows;
    rows.reserve(m_rows.size());
    for (std::uint32_t ref : m_rows) {
        if (ref & kOverlayBit) {
            Overlay &o = m_overlays[ref & ~kOverlayBit];
            if (o.status == UpdateStatus::Inserted) {
                dropOverlay(ref);
                continue;
            }
            if (o.status == UpdateStatus::Modified) {
                o.status = UpdateStatus::Unmodified;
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
        if (keys.empty())
            throw DatasetError(QStringLiteral("No key fields to find the record in %1").arg(m_updateTable));
        QStringList terms;
        for (int f : keys) {
            const QString column = quoteIdentifier(m_fields[size_t(f)].name);
            terms << (oldValues[size_t(f)].isValid() ? column + QStringLiteral(" = ") + placeholder(oldValues[size_t(f)])
                                                     : column + QStringLiteral(" IS NULL"));
        }
        return terms.join(QStringLiteral(" AND "));
    };
    QString sql;
    if (change == Change::Insert) {
        QStringList columns, placeholders;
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
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(m_updateTable, set, keyCondition());
    } else {
        sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_updateTable, keyCondition());
    }
    ParsedSql parsed;
    parsed.text = sql.toUtf8();
    m_connection->execParsed(parsed, values);
}

// =======================================================================================
// Dataset: bound controls

void Dataset::disableControls()
{
    if (m_disableCount++ == 0)
        notify(Notice::Controls, 1);
}

void Dataset::enableControls()
{
    if (m_disableCount == 0)
        return;
    if (--m_disableCount == 0) {
        notify(Notice::Controls, 0);
        notify(Notice::Reset);
        notify(Notice::State);
        notify(Notice::Current, m_current);
    }
}

void Dataset::notify(Notice notice, int arg)
{
    if (m_disableCount > 0 && notice != Notice::Controls)
        return;
    const std::vector<DataSource *> sources = m_sources;
    for (DataSource *source : sources)
        source->datasetEvent(notice, arg);
}

void Dataset::addSource(DataSource *source)
{
    if (std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end())
        m_sources.push_back(source);
}

void Dataset::removeSource(DataSource *source)
{
    m_sources.erase(std::remove(m_sources.begin(), m_sources.end(), source), m_sources.end());
}

} // namespace velta::data
