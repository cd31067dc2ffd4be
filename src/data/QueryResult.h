#pragma once
// The rows of one statement, copied out of libpq's result so that the PGresult can be freed
// at once: the cell texts are concatenated in one arena, with a 32-bit offset per cell and
// a null bitmap. Values are converted to QVariant only when read.

#include "data/Values.h"

#include <QString>
#include <QVariant>

#include <cstdint>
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

// One block of memory for the cells of a result. Large blocks are mapped directly, 2 MiB
// aligned and marked for transparent huge pages, so that filling them does not cost a page
// fault per 4 KiB page (expensive on virtual machines); small ones come from malloc.
class CellArena
{
public:
    CellArena() = default;
    explicit CellArena(size_t bytes);
    ~CellArena();
    CellArena(CellArena &&other) noexcept;
    CellArena &operator=(CellArena &&other) noexcept;
    CellArena(const CellArena &) = delete;
    CellArena &operator=(const CellArena &) = delete;

    char *data() const { return m_data; }
    // Bytes reserved (a mapped block is rounded up to whole huge pages).
    size_t reserved() const { return m_mapped ? m_reserved : m_size; }

private:
    void release();
    char *m_data = nullptr;
    size_t m_size = 0;
    size_t m_reserved = 0;
    bool m_mapped = false;
};

class QueryResult
{
public:
    QueryResult() = default;
    QueryResult(QueryResult &&other) noexcept;
    QueryResult &operator=(QueryResult &&other) noexcept; // leaves `other` empty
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
    CellArena m_arena;                      // the offsets, then the texts
    const std::uint32_t *m_offsets = nullptr; // rows * columns + 1 entries
    const char *m_text = nullptr;
    std::vector<std::uint64_t> m_nulls;
    qint64 m_rowsAffected = -1;
};

} // namespace velta::data
