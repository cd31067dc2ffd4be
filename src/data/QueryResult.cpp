/*
 * Copies a libpq result into one memory block and reads cells back from it. fromPg() measures the
 * texts, allocates the arena once, then fills offsets, texts and null bits in row order; the
 * readers turn row and column into a cell number and slice the text between two neighbouring
 * offsets. The offset and text pointers point into the arena, so the three must move together. Row
 * and column numbers are not checked, so callers must stay within rowCount() and columnCount().
 */
#include "data/QueryResult.h"

#include "data/DbError.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace velta::data {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kMapThreshold = 4 * kHugePage;

size_t roundUp(size_t value, size_t unit)
{
    // Gives the next multiple of unit, or value itself when it already is one: 9 MiB with a 2 MiB
    // unit becomes 10 MiB.
    return (value + unit - 1) / unit * unit;
}

} // namespace

CellArena::CellArena(size_t bytes)
    : m_size(bytes)
{
#ifdef __linux__
    if (bytes >= kMapThreshold) {
        const size_t body = roundUp(bytes, kHugePage);
        // mmap only promises page alignment, so one extra huge page is mapped and the surplus cut
        // off. For 9 MiB the body is 10 MiB and the mapping 12 MiB; a start at address 3 MiB gives
        // an aligned start at 4 MiB, a head of 1 MiB and a tail of 1 MiB.
        const size_t length = body + kHugePage;
        void *map = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (map != MAP_FAILED) {
            const auto start = reinterpret_cast<std::uintptr_t>(map);
            const std::uintptr_t aligned = roundUp(start, kHugePage);
            const size_t head = aligned - start;
            const size_t tail = length - head - body;
            if (head)
                munmap(map, head);
            if (tail)
                munmap(reinterpret_cast<void *>(aligned + body), tail);
            madvise(reinterpret_cast<void *>(aligned), body, MADV_HUGEPAGE);
            m_data = reinterpret_cast<char *>(aligned);
            m_reserved = body;
            m_mapped = true;
            return;
        }
    }
#endif
    // Small blocks, and large ones whose mmap failed, end here. malloc(0) may return null, which
    // would look like exhausted memory, hence at least one byte.
    m_data = static_cast<char *>(std::malloc(bytes ? bytes : 1));
    if (!m_data)
        throw std::bad_alloc();
}

CellArena::~CellArena()
{
    release();
}

CellArena::CellArena(CellArena &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_reserved(std::exchange(other.m_reserved, 0))
    , m_mapped(std::exchange(other.m_mapped, false))
{
}

CellArena &CellArena::operator=(CellArena &&other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_reserved = std::exchange(other.m_reserved, 0);
        m_mapped = std::exchange(other.m_mapped, false);
    }
    return *this;
}

void CellArena::release()
{
    if (!m_data)
        return;
#ifdef __linux__
    if (m_mapped)
        munmap(m_data, m_reserved);
    else
#endif
        std::free(m_data);
    m_data = nullptr;
}

QueryResult::QueryResult(QueryResult &&other) noexcept
{
    *this = std::move(other);
}

QueryResult &QueryResult::operator=(QueryResult &&other) noexcept
{
    if (this != &other) {
        m_columns = std::move(other.m_columns);
        m_rows = std::exchange(other.m_rows, 0);
        // The block keeps its address when the arena moves, so the two pointers below stay valid
        // without recalculation.
        m_arena = std::move(other.m_arena);
        m_offsets = std::exchange(other.m_offsets, nullptr);
        m_text = std::exchange(other.m_text, nullptr);
        m_nulls = std::move(other.m_nulls);
        m_rowsAffected = std::exchange(other.m_rowsAffected, -1);
        other.m_columns.clear();
        other.m_nulls.clear();
    }
    return *this;
}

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
    // Offsets are 32-bit, so this must be settled before the fill, where pos would wrap around
    // past 4294967295.
    if (total > std::numeric_limits<std::uint32_t>::max())
        throw DatasetError(QStringLiteral("the result is too large (%1 bytes of text)").arg(total));
    // The offsets lead the block because they need alignment; the texts, being bytes, can start
    // anywhere.
    const size_t offsetBytes = (cells + 1) * sizeof(std::uint32_t);
    out.m_arena = CellArena(offsetBytes + total);
    auto *offsets = reinterpret_cast<std::uint32_t *>(out.m_arena.data());
    char *arena = out.m_arena.data() + offsetBytes;
    out.m_offsets = offsets;
    out.m_text = arena;
    out.m_nulls.assign((cells + 63) / 64, 0);
    std::uint32_t pos = 0;
    size_t cell = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c, ++cell) {
            // A null cell takes an offset but no text: "ab", null, "c" store 0, 2, 2 and, after
            // the loop, 3. A cell's length is the next offset minus its own, which is why the
            // closing entry is needed.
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
    // The view points into the arena and lasts only while a QueryResult holds that block.
    const size_t cell = cellIndex(row, column);
    return std::string_view(m_text + m_offsets[cell], m_offsets[cell + 1] - m_offsets[cell]);
}

QVariant QueryResult::value(int row, int column) const
{
    const size_t cell = cellIndex(row, column);
    // Only a server null stops here; an empty text, which isNull() reports as null in Text
    // columns, goes on to decodeText().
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
    return m_arena.reserved() + m_nulls.size() * sizeof(std::uint64_t);
}

} // namespace velta::data
