// Prepared statements of a connection: a statement with parameters is prepared on its
// second run, transparently, and the prepared form survives nothing it should not.
#include "DataTestSupport.h"

#include "data/DbError.h"

using namespace velta::data;

namespace {

using PreparedStatementTest = velta::test::DataTest;

const QString kById = QStringLiteral("SELECT * FROM t WHERE id = :id");

Params id(int value)
{
    return {{QStringLiteral("id"), value}};
}

// Runs fixture statements one by one on the test's own session.
void fixture(PGconn *c, std::initializer_list<const char *> statements)
{
    for (const char *s : statements)
        velta::test::execOk(c, s);
}

// How many of the module's prepared statements the session of `c` holds.
std::string preparedOn(PGconn *c)
{
    return velta::test::scalar(c, "SELECT count(*) FROM pg_prepared_statements WHERE name LIKE 'velta\\_%'");
}

// Catches a cache that prepares one-off statements, prepares a statement more than once,
// or hands back another run's rows.
TEST_F(PreparedStatementTest, SecondRunPreparesAndLaterRunsReuseIt)
{
    fixture(pg.get(), {"CREATE TABLE t (id int, v text)", "INSERT INTO t VALUES (1, 'um'), (2, 'dois'), (3, 'três')"});
    EXPECT_EQ(conn.exec(kById, id(1)).value(0, 1).toString(), QStringLiteral("um"));
    EXPECT_EQ(conn.preparedStatementCount(), 0);
    EXPECT_EQ(preparedOn(pg.get()), "0");
    EXPECT_EQ(conn.exec(kById, id(2)).value(0, 1).toString(), QStringLiteral("dois"));
    EXPECT_EQ(conn.preparedStatementCount(), 1);
    for (int i : {3, 1, 2})
        EXPECT_EQ(conn.exec(kById, id(i)).value(0, 0).toInt(), i);
    EXPECT_EQ(conn.preparedStatementCount(), 1);
    EXPECT_EQ(preparedOn(pg.get()), "1");
    // Statements without parameters go by the simple protocol and are never prepared.
    for (int i = 0; i < 3; ++i)
        conn.exec(QStringLiteral("SELECT count(*) FROM t"));
    EXPECT_EQ(conn.preparedStatementCount(), 1);
    // A statement that fails when prepared fails as it would unprepared, every time.
    for (int i = 0; i < 3; ++i)
        EXPECT_THROW(conn.exec(QStringLiteral("SELECT nada FROM t WHERE id = :id"), id(1)), DbError);
    EXPECT_EQ(conn.exec(kById, id(3)).rowCount(), 1);
}

// Catches statements that outlive their session: after a reconnect (a new server session),
// after a handle is handed over, and when the same handle is handed over again (the
// names of the first hand-over must not clash).
TEST_F(PreparedStatementTest, ReconnectAndHandOverStartAfresh)
{
    fixture(pg.get(), {"CREATE TABLE t (id int, v text)", "INSERT INTO t VALUES (1, 'um'), (2, 'dois')"});
    conn.exec(kById, id(1));
    conn.exec(kById, id(1));
    ASSERT_EQ(conn.preparedStatementCount(), 1);

    auto killer = db.connectSuperuser();
    velta::test::execOk(killer.get(), "SELECT pg_terminate_backend(" + value("SELECT pg_backend_pid()") + ")");
    EXPECT_THROW(conn.exec(kById, id(1)), DbError);
    conn.reconnect();
    EXPECT_EQ(conn.preparedStatementCount(), 0);
    for (int i : {1, 2, 1})
        EXPECT_EQ(conn.exec(kById, id(i)).value(0, 0).toInt(), i);
    EXPECT_EQ(preparedOn(pg.get()), "1");

    // Handed over: another session.
    auto other = db.connectSuperuser();
    conn.attach(other.get());
    EXPECT_EQ(conn.preparedStatementCount(), 0);
    for (int i : {2, 1, 2})
        EXPECT_EQ(conn.exec(kById, id(i)).value(0, 0).toInt(), i);
    // Handed back: the statements of ours left on the first session are dropped, and the
    // first session's statements are prepared anew.
    conn.attach(pg.get());
    EXPECT_EQ(preparedOn(other.get()), "0");
    for (int i : {1, 2, 1})
        EXPECT_EQ(conn.exec(kById, id(i)).value(0, 0).toInt(), i);
    EXPECT_EQ(conn.detach(), pg.get());
    EXPECT_EQ(preparedOn(pg.get()), "0");
}

// Catches a prepared statement that keeps reading the schema it was prepared under, keeps
// a role's rights after the role changed, or breaks when a table it reads changes shape.
TEST_F(PreparedStatementTest, FollowsSearchPathRoleAndSchemaChanges)
{
    fixture(pg.get(), {"CREATE SCHEMA a", "CREATE SCHEMA b", "CREATE TABLE a.t (id int, v text)",
                       "INSERT INTO a.t VALUES (1, 'a')", "CREATE TABLE b.t (id int, w int, z int)",
                       "INSERT INTO b.t VALUES (1, 7, 8)", "CREATE TABLE a.s (id int, v text)",
                       "INSERT INTO a.s VALUES (1, 'sa')", "CREATE TABLE b.s (id int, v text)",
                       "INSERT INTO b.s VALUES (1, 'sb')", "GRANT USAGE ON SCHEMA a TO velta_user, pg_monitor",
                       "GRANT SELECT ON a.s TO velta_user"});
    const QString fromS = QStringLiteral("SELECT v FROM s WHERE id = :id");

    // Search path: the same shape in another schema, then another shape.
    conn.exec(QStringLiteral("SET search_path = a"));
    EXPECT_EQ(conn.exec(fromS, id(1)).value(0, 0).toString(), QStringLiteral("sa"));
    EXPECT_EQ(conn.exec(kById, id(1)).columnCount(), 2);
    EXPECT_EQ(conn.exec(fromS, id(1)).value(0, 0).toString(), QStringLiteral("sa"));
    EXPECT_EQ(conn.exec(kById, id(1)).columnCount(), 2);
    ASSERT_EQ(conn.preparedStatementCount(), 2);
    conn.exec(QStringLiteral("SET search_path = b"));
    EXPECT_EQ(conn.exec(fromS, id(1)).value(0, 0).toString(), QStringLiteral("sb"));
    const QueryResult shapeB = conn.exec(kById, id(1));
    ASSERT_EQ(shapeB.columnCount(), 3);
    EXPECT_EQ(shapeB.value(0, 2).toInt(), 8);

    // Role: rights are those of the role that runs it.
    conn.exec(QStringLiteral("SET search_path = a"));
    conn.exec(QStringLiteral("SET ROLE velta_user"));
    conn.exec(fromS, id(1));
    EXPECT_EQ(conn.exec(fromS, id(1)).value(0, 0).toString(), QStringLiteral("sa"));
    conn.exec(QStringLiteral("RESET ROLE; SET ROLE pg_monitor"));
    try {
        conn.exec(fromS, id(1));
        FAIL() << "a role without the right read the table";
    } catch (const DbError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("42501"));
    }
    conn.exec(QStringLiteral("RESET ROLE"));

    // Schema change outside a transaction: the statement is prepared anew and run again.
    sql("ALTER TABLE a.t ADD COLUMN extra int DEFAULT 5");
    const QueryResult widened = conn.exec(kById, id(1));
    ASSERT_EQ(widened.columnCount(), 3);
    EXPECT_EQ(widened.value(0, 2).toInt(), 5);
    conn.exec(kById, id(1));
    conn.exec(kById, id(1));
    EXPECT_EQ(preparedOn(pg.get()), "2"); // the stale one was dropped from the server

    // Inside a transaction the failure has aborted it: the error reaches the caller, and
    // after the rollback the statement runs again.
    sql("ALTER TABLE a.t DROP COLUMN extra");
    {
        Transaction tx(conn);
        EXPECT_THROW(conn.exec(kById, id(1)), DbError);
    }
    EXPECT_EQ(conn.exec(kById, id(1)).columnCount(), 2);

    // Dropped behind the cache's back (DEALLOCATE ALL on the session): prepared anew.
    conn.exec(kById, id(1));
    conn.exec(QStringLiteral("DEALLOCATE ALL"));
    EXPECT_EQ(conn.exec(kById, id(1)).value(0, 1).toString(), QStringLiteral("a"));
}

} // namespace
