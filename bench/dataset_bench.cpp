// Dataset open against a bare libpq loop, on the same 200 000-row, 10-column result.
//
//   dataset_bench [DBNAME]
// Connects with the PG* environment (DBNAME overrides PGDATABASE), creates a temporary
// table of mixed column types with generate_series, then times, best of 5:
//   ours      - Dataset::open() of "SELECT * FROM bench_rows" (the rows copied out of the
//               libpq result, which is freed before open() returns);
//   reference - PQexec of the same statement and PQgetvalue of every cell.
// It also prints the memory the open dataset keeps (resident anonymous memory, measured
// outside the allocator), against the raw text size of the result (sum of PQgetlength). Exit status 1 when a target is missed (time ratio <= 1.5,
// memory <= 3 x text).
#include "data/Connection.h"
#include "data/Dataset.h"

#include <QCoreApplication>

#include <libpq-fe.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;
const char *const kQuery = "SELECT * FROM bench_rows";

void execOrDie(PGconn *conn, const char *sql)
{
    PGresult *r = PQexec(conn, sql);
    const auto status = PQresultStatus(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "dataset_bench: %s\n%s", sql, PQresultErrorMessage(r));
        std::exit(2);
    }
    PQclear(r);
}

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Anonymous memory resident in the process (RssAnon of /proc/self/status), after the
// allocator has given its free memory back, so that only memory in use is counted: the
// heap, malloc's own mappings and the dataset's directly mapped cell arena alike.
size_t residentInUse()
{
    malloc_trim(0);
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    size_t kib = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "RssAnon: %zu kB", &kib) == 1)
            break;
    }
    std::fclose(status);
    return kib * 1024;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::string conninfo;
    if (argc > 1)
        conninfo = std::string("dbname='") + argv[1] + "'";
    PGconn *pg = PQconnectdb(conninfo.c_str());
    if (PQstatus(pg) != CONNECTION_OK) {
        std::fprintf(stderr, "dataset_bench: %s", PQerrorMessage(pg));
        return 2;
    }
    execOrDie(pg, "CREATE TEMP TABLE bench_rows AS"
                  " SELECT g::bigint AS id, 'Produto ' || g AS descricao,"
                  " ((g % 1000) * 1.125)::numeric(12,3) AS quantidade, g * 0.37::float8 AS valor,"
                  " (timestamp '2024-01-01' + g * interval '1 minute')::timestamp(0) AS criado,"
                  " (g % 2)::smallint AS ativo, md5(g::text) AS codigo,"
                  " CASE WHEN g % 10 = 0 THEN NULL ELSE 'obs ' || g END AS observacao,"
                  " (g % 100)::int AS grupo, date '2024-01-01' + (g % 365) AS dia"
                  " FROM generate_series(1, 200000) g");
    execOrDie(pg, "ANALYZE bench_rows");

    velta::data::Connection conn(QStringLiteral("Data_Base"));
    conn.attach(pg);
    velta::data::Dataset ds(&conn);
    ds.setSql(QString::fromLatin1(kQuery));

    std::vector<double> ours, reference;
    size_t textBytes = 0;
    unsigned checksum = 0;
    for (int run = 0; run <= kRuns; ++run) { // run 0 warms the server's cache up
        auto start = Clock::now();
        PGresult *r = PQexec(pg, kQuery);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "dataset_bench: %s", PQresultErrorMessage(r));
            return 2;
        }
        const int rows = PQntuples(r), cols = PQnfields(r);
        size_t text = 0;
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                checksum += static_cast<unsigned char>(*PQgetvalue(r, row, col));
                text += size_t(PQgetlength(r, row, col));
            }
        }
        PQclear(r);
        const double ref = seconds(Clock::now() - start);
        textBytes = text;

        start = Clock::now();
        ds.open();
        const double mine = seconds(Clock::now() - start);
        if (ds.recordCount() != rows || ds.fieldCount() != 10) {
            std::fprintf(stderr, "dataset_bench: the dataset holds %d rows, %d fields\n", ds.recordCount(),
                         ds.fieldCount());
            return 2;
        }
        ds.close();
        if (run > 0) {
            ours.push_back(mine);
            reference.push_back(ref);
        }
    }
    const double bestOurs = *std::min_element(ours.begin(), ours.end());
    const double bestReference = *std::min_element(reference.begin(), reference.end());
    const double timeRatio = bestOurs / bestReference;
    std::printf("dataset_open_200000x10 ours=%.4f reference=%.4f ratio=%.3f\n", bestOurs, bestReference, timeRatio);

    const size_t before = residentInUse();
    ds.open();
    const size_t after = residentInUse();
    const double memoryRatio = double(after - before) / double(textBytes);
    std::printf("dataset_memory_200000x10 kept=%zu text=%zu ratio=%.3f"
                " (RssAnon of /proc/self/status after open() minus before, each read after malloc_trim(0);"
                " the libpq result is already freed; text = sum of PQgetlength)\n",
                after - before, textBytes, memoryRatio);
    ds.close();
    conn.detach();
    PQfinish(pg);
    if (checksum == 1) // keeps the reference loop's reads
        std::printf("\n");
    const bool ok = timeRatio <= 1.5 && memoryRatio <= 3.0;
    std::printf("targets: time ratio <= 1.5, memory ratio <= 3.0: %s\n", ok ? "met" : "MISSED");
    return ok ? 0 : 1;
}
