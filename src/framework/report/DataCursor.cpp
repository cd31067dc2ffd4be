/*
 * Reads rows by field name, either from memory or from a snapshot of one row. Both classes keep an
 * index from upper-case name to column, built once from the field list, and find values through
 * the same lookup. An unknown field, a short row or a position past the end reads as a null value,
 * not as an error.
 */
#include "framework/report/DataCursor.h"

namespace velta::framework::report {

namespace {
QHash<QString, int> indexByUpperName(const QStringList &fields)
{
    QHash<QString, int> index;
    index.reserve(fields.size());
    // Names that differ only in case share a key, and the last of them wins.
    for (int i = 0; i < fields.size(); ++i)
        index.insert(fields.at(i).toUpper(), i);
    return index;
}

int lookUp(const QHash<QString, int> &index, const QString &fieldName)
{
    // The name is tried as given first, which spares the conversion when it is already in upper
    // case.
    auto it = index.constFind(fieldName);
    if (it == index.cend())
        it = index.constFind(fieldName.toUpper());
    return it == index.cend() ? -1 : it.value();
}
} // namespace

QVariantList DataCursor::rowValues() const
{
    QVariantList values;
    const QStringList fields = fieldNames();
    values.reserve(fields.size());
    for (const QString &field : fields)
        values.append(value(field));
    return values;
}

TableCursor::TableCursor(QStringList fieldNames, std::vector<QVariantList> rows)
    : m_fields(std::move(fieldNames))
    , m_index(indexByUpperName(m_fields))
    , m_rows(std::move(rows))
{
}

void TableCursor::append(QVariantList row)
{
    m_rows.push_back(std::move(row));
}

void TableCursor::clear()
{
    m_rows.clear();
    m_pos = 0;
}

void TableCursor::first()
{
    m_pos = 0;
}

void TableCursor::next()
{
    // Stops one past the last row, so a row appended at the end becomes the current one.
    if (m_pos < m_rows.size())
        ++m_pos;
}

bool TableCursor::eof() const
{
    return m_pos >= m_rows.size();
}

QVariant TableCursor::value(const QString &fieldName) const
{
    if (eof())
        return {};
    const int column = lookUp(m_index, fieldName);
    const QVariantList &row = m_rows[m_pos];
    // A row may hold fewer values than there are fields; the missing ones read as null.
    return column < 0 || column >= row.size() ? QVariant() : row.at(column);
}

QVariantList TableCursor::rowValues() const
{
    return eof() ? QVariantList() : m_rows[m_pos];
}

void RowSnapshot::capture(const DataCursor &cursor)
{
    if (m_fields.isEmpty()) {
        m_fields = cursor.fieldNames();
        m_index = indexByUpperName(m_fields);
    }
    // Values are stored by position, so the cursor must list the same fields in the same order as
    // at the first capture.
    m_values = cursor.rowValues();
}

void RowSnapshot::capture(const DataCursor &cursor, const QStringList &fields)
{
    if (m_fields.isEmpty()) {
        m_fields = fields;
        m_index = indexByUpperName(m_fields);
    }
    m_values.clear();
    m_values.reserve(m_fields.size());
    for (const QString &field : std::as_const(m_fields))
        m_values.append(cursor.value(field));
}

QVariant RowSnapshot::value(const QString &fieldName) const
{
    const int column = lookUp(m_index, fieldName);
    return column < 0 || column >= m_values.size() ? QVariant() : m_values.at(column);
}

} // namespace velta::framework::report
