// Column defaults that read the server's clock.
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace velta::test;

namespace {

// Catches a default that rounds the server's time to the nearest second (a cast to
// timestamp(0), in the expression or by the column's type), which stores a time up to half
// a second into the future: each such default, evaluated 200 times as its column stores it,
// is never later than the server's clock read right after.
TEST(ServerClock, DefaultsNeverStoreATimeInTheFuture)
{
    TestDatabase db;
    auto conn = db.connectSuperuser();
    PgResultPtr defaults(PQexec(conn.get(), R"SQL(
        SELECT format('%I.%I.%I', n.nspname, c.relname, a.attname),
               pg_get_expr(d.adbin, d.adrelid),
               format_type(a.atttypid, a.atttypmod)
          FROM pg_attrdef d
          JOIN pg_attribute a ON a.attrelid = d.adrelid AND a.attnum = d.adnum
          JOIN pg_class c ON c.oid = d.adrelid
          JOIN pg_namespace n ON n.oid = c.relnamespace
         WHERE pg_get_expr(d.adbin, d.adrelid)
               ~* '(statement_timestamp|clock_timestamp|transaction_timestamp|\mnow\(|localtimestamp|current_timestamp)'
         ORDER BY 1)SQL"));
    ASSERT_EQ(PQresultStatus(defaults.get()), PGRES_TUPLES_OK) << PQerrorMessage(conn.get());
    const int count = PQntuples(defaults.get());
    // The order's creation date, the exchange-contract movement's and the order lines' two.
    ASSERT_GE(count, 4);
    for (int row = 0; row < count; ++row) {
        const std::string column = PQgetvalue(defaults.get(), row, 0);
        const std::string type = PQgetvalue(defaults.get(), row, 2);
        const std::string check = "SELECT ((" + std::string(PQgetvalue(defaults.get(), row, 1)) + ")::" + type
                                  + " <= date_trunc('second', clock_timestamp())::" + type + ")::text";
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(scalar(conn.get(), check), "true") << column << ", reading " << i;
    }
}

} // namespace
