#pragma once
// The rows of one statement, copied out of libpq's result so that the PGresult can be freed
// at once: the cell texts are concatenated in one arena, with a 32-bit offset per cell and
// a null bitmap. Values are converted to QVariant only when read.

#include "Values.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct pg_result;

namespace velta::data {

struct ColumnInfo
{
    QString name; // as the server returned it (unquoted names in lower case)
    unsigned oid = 0;
    int typmod = -1;
    FieldType type = FieldType::Text;
};

class QueryResult
{
public:
    QueryResult() = default;
    QueryResult(QueryResult &&) noexcept = default;
    QueryResult &operator=(QueryResult &&) noexcept = default;
    QueryResult(const QueryResult &) = delete;
    QueryResult &operator=(const QueryResult &) = delete;

    // Copies a result of text-format columns (the data layer never asks for binary ones).
    static QueryResult fromPg(const pg_result *result);

    int rowCount() const { return m_rows; }
    int columnCount() const { return int(m_columns.size()); }
    const std::vector<ColumnInfo> &columns() const { return m_columns; }
    const ColumnInfo &column(int c) const { return m_columns[size_t(c)]; }
    // First column of that name, ignoring case; -1 when there is none.
    int columnIndex(const QString &name) const;

    // Null, or an empty text (which counts as null).
    bool isNull(int row, int column) const;
    // The cell exactly as the server wrote it (empty for null).
    std::string_view text(int row, int column) const;
    QVariant value(int row, int column) const;
    // By column name; throws DatasetError when there is no such column.
    QVariant value(int row, const QString &column) const;

    // Rows touched by INSERT/UPDATE/DELETE (and rows of SELECT); -1 when not reported.
    qint64 rowsAffected() const { return m_rowsAffected; }

    // Bytes held for the cells (arena, offsets, null bitmap).
    size_t memoryUsage() const;

private:
    size_t cellIndex(int row, int column) const { return size_t(row) * m_columns.size() + size_t(column); }
    bool rawNull(size_t cell) const { return (m_nulls[cell >> 6] >> (cell & 63)) & 1U; }

    std::vector<ColumnInfo> m_columns;
    int m_rows = 0;
    std::unique_ptr<char[]> m_text;
    size_t m_textSize = 0;
    std::unique_ptr<std::uint32_t[]> m_offsets; // rows * columns + 1 entries
    std::vector<std::uint64_t> m_nulls;
    qint64 m_rowsAffected = -1;
};

} // namespace velta::data
