#include "QueryResult.h"

#include "DbError.h"

#include <libpq-fe.h>

#include <cstring>
#include <limits>

namespace velta::data {

QueryResult QueryResult::fromPg(const PGresult *result)
{
    QueryResult out;
    if (!result)
        return out;
    const char *tuples = PQcmdTuples(const_cast<PGresult *>(result));
    if (tuples && *tuples)
        out.m_rowsAffected = std::strtoll(tuples, nullptr, 10);
    const int rows = PQntuples(result);
    const int cols = PQnfields(result);
    out.m_rows = rows;
    out.m_columns.reserve(size_t(cols));
    for (int c = 0; c < cols; ++c) {
        ColumnInfo info;
        info.name = QString::fromUtf8(PQfname(result, c));
        info.oid = PQftype(result, c);
        info.typmod = PQfmod(result, c);
        info.type = fieldTypeForOid(info.oid);
        out.m_columns.push_back(std::move(info));
    }
    const size_t cells = size_t(rows) * size_t(cols);
    size_t total = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            total += size_t(PQgetlength(result, r, c));
    }
    if (total > std::numeric_limits<std::uint32_t>::max())
        throw DatasetError(QStringLiteral("the result is too large (%1 bytes of text)").arg(total));
    out.m_textSize = total;
    out.m_text.reset(new char[total ? total : 1]);
    out.m_offsets.reset(new std::uint32_t[cells + 1]);
    out.m_nulls.assign((cells + 63) / 64, 0);
    char *arena = out.m_text.get();
    std::uint32_t *offsets = out.m_offsets.get();
    std::uint32_t pos = 0;
    size_t cell = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c, ++cell) {
            offsets[cell] = pos;
            if (PQgetisnull(result, r, c)) {
                out.m_nulls[cell >> 6] |= std::uint64_t(1) << (cell & 63);
                continue;
            }
            const int len = PQgetlength(result, r, c);
            std::memcpy(arena + pos, PQgetvalue(result, r, c), size_t(len));
            pos += std::uint32_t(len);
        }
    }
    offsets[cells] = pos;
    return out;
}

int QueryResult::columnIndex(const QString &name) const
{
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (m_columns[c].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(c);
    }
    return -1;
}

bool QueryResult::isNull(int row, int column) const
{
    const size_t cell = cellIndex(row, column);
    if (rawNull(cell))
        return true;
    return m_columns[size_t(column)].type == FieldType::Text && m_offsets[cell + 1] == m_offsets[cell];
}

std::string_view QueryResult::text(int row, int column) const
{
    const size_t cell = cellIndex(row, column);
    return std::string_view(m_text.get() + m_offsets[cell], m_offsets[cell + 1] - m_offsets[cell]);
}

QVariant QueryResult::value(int row, int column) const
{
    const size_t cell = cellIndex(row, column);
    if (rawNull(cell))
        return {};
    return decodeText(m_columns[size_t(column)].type, text(row, column));
}

QVariant QueryResult::value(int row, const QString &column) const
{
    const int c = columnIndex(column);
    if (c < 0)
        throw DatasetError(QStringLiteral("Field '%1' not found").arg(column));
    return value(row, c);
}

size_t QueryResult::memoryUsage() const
{
    const size_t cells = size_t(m_rows) * m_columns.size();
    return m_textSize + (cells + 1) * sizeof(std::uint32_t) + m_nulls.size() * sizeof(std::uint64_t);
}

} // namespace velta::data
