/*
 * Answers key and text questions for lookups from one of two stores: the fixed items, or the
 * dataset behind a data source. Whether m_source is set decides which one count(), key() and
 * text() read, and data() goes through these. Signals of the source either reset the model with a
 * fresh row count or, for a single row, announce that row. The change paths mark the key index
 * invalid, and the next rowOfKey() rebuilds it.
 */
#include "framework/grid/LookupList.h"

#include "framework/grid/GridRoles.h"

namespace velta::framework::grid {

namespace {

// Both filling and searching the index go through this form, so keys of different types meet when
// their text is equal.
QString keyText(const QVariant &key)
{
    return data::valueToText(key);
}

} // namespace

LookupList::LookupList(QObject *parent)
    : QAbstractListModel(parent)
{
}

LookupList::LookupList(QList<Item> items, QObject *parent)
    : QAbstractListModel(parent)
    , m_items(std::move(items))
{
}

LookupList::LookupList(data::DataSource *listSource, const QString &keyField, const QString &listField,
                       QObject *parent)
    : QAbstractListModel(parent)
{
    setSource(listSource, keyField, listField);
}

LookupList::~LookupList() = default;

// The old source is disconnected and dropped inside the reset, so views read the new items only
// once everything has been swapped and later signals of that source cannot reset the fixed list.
void LookupList::setItems(QList<Item> items)
{
    beginResetModel();
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_source = nullptr;
    m_items = std::move(items);
    invalidateIndex();
    endResetModel();
}

// Drops the fixed items and the previous source's connections. A null source leaves an empty list,
// since count() then reads the cleared m_items.
void LookupList::setSource(data::DataSource *listSource, const QString &keyField, const QString &listField)
{
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_items.clear();
    m_source = listSource;
    m_keyField = keyField;
    m_listField = listField;
    if (listSource) {
        using data::DataSource;
        // The lists are short: every change of rows re-reads them.
        for (auto signal : {&DataSource::dataReset, &DataSource::datasetChanged})
            m_connections << connect(listSource, signal, this, &LookupList::resetFromSource);
        m_connections << connect(listSource, &DataSource::activeChanged, this, &LookupList::resetFromSource);
        m_connections << connect(listSource, &DataSource::rowInserted, this, &LookupList::resetFromSource);
        m_connections << connect(listSource, &DataSource::rowRemoved, this, &LookupList::resetFromSource);
        // The changed field may be the key, so the index goes too. The row is checked against the
        // count taken at the last reset, which is what the views know.
        m_connections << connect(listSource, &DataSource::rowChanged, this, [this](int row) {
            invalidateIndex();
            if (row >= 0 && row < m_rowCount)
                emit dataChanged(index(row), index(row));
        });
    }
    resetFromSource();
}

// The row count is a copy taken inside the reset, so it does not move under the views between two
// notifications. A missing or closed dataset counts as 0 rows.
void LookupList::resetFromSource()
{
    beginResetModel();
    data::Dataset *ds = dataset();
    m_rowCount = ds && ds->isActive() ? ds->rowCount() : 0;
    invalidateIndex();
    endResetModel();
}

// m_source is a QPointer and turns null when the source is destroyed; count() then falls back to
// the items that setSource() emptied.
data::Dataset *LookupList::dataset() const
{
    return m_source ? m_source->dataset() : nullptr;
}

// Resolved by name at each call, so no column number is kept that a reopened dataset could make
// stale.
int LookupList::columnOf(const QString &fieldName) const
{
    const data::Dataset *ds = dataset();
    const data::Field f = ds && ds->isActive() ? ds->findField(fieldName) : data::Field();
    return f.isValid() ? f.index() : -1;
}

QVariant LookupList::key(int row) const
{
    if (row < 0 || row >= count())
        return {};
    if (!m_source)
        return m_items.at(row).key;
    // A column of 0 or more implies that dataset() was not null, so it is used below without
    // another check.
    const int column = columnOf(m_keyField);
    return column < 0 ? QVariant() : dataset()->value(row, column);
}

QString LookupList::text(int row) const
{
    if (row < 0 || row >= count())
        return {};
    if (!m_source)
        return m_items.at(row).text;
    const int column = columnOf(m_listField);
    return column < 0 ? QString() : data::valueToText(dataset()->value(row, column));
}

int LookupList::rowOfKey(const QVariant &key) const
{
    if (!key.isValid())
        return -1;
    if (!m_indexValid) {
        m_index.clear();
        const int rows = count();
        m_index.reserve(rows);
        // Goes from the last row to the first because insert() replaces an earlier entry: if rows
        // 0 and 2 share a key, row 2 is entered first and row 0 then overwrites it.
        for (int row = rows - 1; row >= 0; --row)
            m_index.insert(keyText(this->key(row)), row);
        m_indexValid = true;
    }
    return m_index.value(keyText(key), -1);
}

QString LookupList::textOf(const QVariant &key) const
{
    // An unknown key gives row -1, which text() turns into an empty string.
    return text(rowOfKey(key));
}

int LookupList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant LookupList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() != 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(index.row());
    // QComboBox uses this role by default in currentData() and findData(), so a combo box over
    // this model works with keys directly.
    case Qt::UserRole:
    case RawValueRole:
        return key(index.row());
    default:
        return {};
    }
}

} // namespace velta::framework::grid
