// Connection: errors, transactions, savepoints, the asynchronous path, parameters.
#include "DataTestSupport.h"

#include "Dataset.h"
#include "DbError.h"

#include <QDebug>

using namespace velta::data;

namespace {

using ConnectionTest = velta::test::DataTest;

// Catches a technical message that does not follow the form pkg_erro.mensagem_erro parses
// (libpq's "ERROR:" prefix, a missing DETAIL line, the constraint name lost).
TEST_F(ConnectionTest, ErrorCarriesStateMessageDetailAndConstraint)
{
    sql("CREATE TABLE u (id int CONSTRAINT pk_u PRIMARY KEY)");
    sql("INSERT INTO u VALUES (1)");
    try {
        conn.exec(QStringLiteral("INSERT INTO u VALUES (:id)"), {{QStringLiteral("id"), 1}});
        FAIL() << "no error";
    } catch (const DbError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
        EXPECT_EQ(e.constraintName(), QStringLiteral("pk_u"));
        EXPECT_EQ(e.technicalMessage(),
                  QStringLiteral("SQLSTATE 23505: duplicate key value violates unique constraint \"pk_u\"\n"
                                 "DETAIL: Key (id)=(1) already exists."));
        EXPECT_EQ(QString::fromUtf8(e.what()), e.technicalMessage());
    }
    try {
        conn.exec(QStringLiteral("SELECT 1 / 0"));
        FAIL() << "no error";
    } catch (const DbError &e) {
        EXPECT_EQ(e.technicalMessage(), QStringLiteral("SQLSTATE 22012: division by zero"));
    }
}

// Catches a lost connection reported without a state, or as something else than a
// connection error.
TEST_F(ConnectionTest, LostConnectionIsAConnectionError)
{
    const std::string pid = value("SELECT pg_backend_pid()");
    auto other = db.connectSuperuser();
    velta::test::execOk(other.get(), "SELECT pg_terminate_backend(" + pid + ")");
    try {
        conn.exec(QStringLiteral("SELECT 1"));
        FAIL() << "no error";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isConnectionError()) << e.technicalMessage().toStdString();
    }
    EXPECT_FALSE(conn.isConnected());
}

// Catches a guard that leaves a failed save's statements in the database.
TEST_F(ConnectionTest, TransactionRollsBackUnlessCommitted)
{
    sql("CREATE TABLE t (v int)");
    {
        Transaction tx(conn);
        EXPECT_TRUE(tx.startedHere());
        conn.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
    }
    EXPECT_EQ(value("SELECT count(*) FROM t"), "0");
    {
        Transaction tx(conn);
        conn.exec(QStringLiteral("INSERT INTO t VALUES (2)"));
        tx.commit();
    }
    EXPECT_EQ(value("SELECT count(*) FROM t"), "1");
    EXPECT_FALSE(conn.inTransaction());
}

// Catches "begin unless one is active" starting a nested BEGIN (a warning in PostgreSQL,
// after which the inner commit would end the outer transaction early).
TEST_F(ConnectionTest, BeginJoinsAnActiveTransaction)
{
    EXPECT_TRUE(conn.begin());
    EXPECT_FALSE(conn.begin());
    EXPECT_TRUE(conn.inTransaction());
    conn.rollback();
    EXPECT_FALSE(conn.inTransaction());
}

// Catches a COMMIT of an aborted transaction passing silently (PostgreSQL answers it with
// ROLLBACK and no error).
TEST_F(ConnectionTest, CommitOfAbortedTransactionThrows)
{
    sql("CREATE TABLE t (v int)");
    Transaction tx(conn);
    conn.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
    EXPECT_THROW(conn.exec(QStringLiteral("SELECT 1 / 0")), DbError);
    EXPECT_TRUE(conn.transactionAborted());
    try {
        tx.commit();
        FAIL() << "commit did not fail";
    } catch (const DbError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("25P02"));
    }
    EXPECT_FALSE(conn.inTransaction());
    EXPECT_EQ(value("SELECT count(*) FROM t"), "0");
}

// Catches an aborted transaction left behind after an error, which makes every later
// statement (the error text look-up included) fail with 25P02.
TEST_F(ConnectionTest, RollbackIfAbortedClearsTheFailedTransaction)
{
    conn.begin();
    EXPECT_THROW(conn.exec(QStringLiteral("SELECT 1 / 0")), DbError);
    Connection::rollbackAllAborted();
    EXPECT_FALSE(conn.inTransaction());
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT 7")).toInt(), 7);
    EXPECT_FALSE(conn.rollbackIfAborted());
}

// Catches a savepoint that does not undo the failed statement, leaving the transaction
// unusable, or that undoes the work done before it.
TEST_F(ConnectionTest, SavepointLetsTheTransactionGoOn)
{
    sql("CREATE TABLE t (v int)");
    Transaction tx(conn);
    conn.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
    try {
        Savepoint sp(conn);
        conn.exec(QStringLiteral("INSERT INTO t VALUES (1 / 0)"));
        sp.release();
    } catch (const DbError &) {
    }
    EXPECT_FALSE(conn.transactionAborted());
    conn.exec(QStringLiteral("INSERT INTO t VALUES (2)"));
    tx.commit();
    EXPECT_EQ(value("SELECT string_agg(v::text, ',' ORDER BY v) FROM t"), "1,2");
}

// Catches a cancellation that is not reported as such (an error instead) or that leaves
// the connection busy.
TEST_F(ConnectionTest, AsyncStatementCanBeCancelled)
{
    int calls = 0;
    const AsyncResult r = conn.execAsync(QStringLiteral("SELECT pg_sleep(:s)"), {{QStringLiteral("s"), 30}},
                                         [&calls](std::chrono::milliseconds) { return ++calls < 2; },
                                         std::chrono::milliseconds(20));
    EXPECT_EQ(r.outcome, AsyncOutcome::Cancelled);
    EXPECT_GE(calls, 2);
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT 1")).toInt(), 1);
}

// Catches the asynchronous path losing rows or errors of a statement that finishes.
TEST_F(ConnectionTest, AsyncStatementCompletesOrFails)
{
    const AsyncResult r = conn.execAsync(QStringLiteral("SELECT g FROM generate_series(1, :n) g"),
                                         {{QStringLiteral("n"), 1000}}, [](auto) { return true; });
    EXPECT_EQ(r.outcome, AsyncOutcome::Completed);
    EXPECT_EQ(r.result.rowCount(), 1000);
    EXPECT_THROW(conn.execAsync(QStringLiteral("SELECT 1 / 0"), {}, [](auto) { return true; }), DbError);
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT 1")).toInt(), 1);
}

// Catches a dataset opened through the asynchronous path staying half open after a cancel.
TEST_F(ConnectionTest, DatasetOpenAsyncCancelledStaysClosed)
{
    Dataset ds(&conn);
    ds.setSql(QStringLiteral("SELECT 1 AS a FROM pg_sleep(30)"));
    EXPECT_FALSE(ds.openAsync([](auto) { return false; }, std::chrono::milliseconds(10)));
    EXPECT_FALSE(ds.isActive());
    ds.setSql(QStringLiteral("SELECT 1 AS a"));
    EXPECT_TRUE(ds.openAsync([](auto) { return true; }));
    EXPECT_EQ(ds.field(QStringLiteral("A")).asInt(), 1);
}

// Catches "close all open datasets" missing a dataset (DBSync relies on it before it
// attaches a new handle).
TEST_F(ConnectionTest, CloseAllDatasets)
{
    Dataset a(&conn), b(&conn), closed(&conn);
    a.setSql(QStringLiteral("SELECT 1 AS x"));
    b.setSql(QStringLiteral("SELECT 2 AS x"));
    a.open();
    b.open();
    conn.closeAllDatasets();
    EXPECT_FALSE(a.isActive());
    EXPECT_FALSE(b.isActive());
    EXPECT_FALSE(closed.isActive());
}

// Catches a borrowed handle closed by us (the host's connection would die with the module).
TEST_F(ConnectionTest, BorrowedHandleIsNeverClosed)
{
    {
        Connection borrowed;
        borrowed.attach(pg.get());
        EXPECT_FALSE(borrowed.ownsHandle());
        borrowed.close();
    }
    EXPECT_EQ(value("SELECT 1"), "1");
    EXPECT_EQ(conn.detach(), pg.get());
    EXPECT_FALSE(conn.isConnected());
}

// Catches cells misplaced in a large result (stored in a directly mapped arena) and a moved
// result that still claims rows it no longer holds.
TEST_F(ConnectionTest, LargeResultKeepsEveryCell)
{
    QueryResult r = conn.exec(QStringLiteral(
        "SELECT g AS n, repeat('x', 100) || g AS t, CASE WHEN g % 2 = 0 THEN NULL ELSE g END AS odd"
        " FROM generate_series(1, 100000) g"));
    ASSERT_EQ(r.rowCount(), 100000);
    EXPECT_GT(r.memoryUsage(), size_t(10) << 20);
    EXPECT_EQ(r.value(0, 1).toString(), QString(100, u'x') + QStringLiteral("1"));
    EXPECT_EQ(r.value(99999, 1).toString(), QString(100, u'x') + QStringLiteral("100000"));
    EXPECT_DOUBLE_EQ(r.value(54321, 0).toDouble(), 54322);
    EXPECT_TRUE(r.isNull(1, 2));
    EXPECT_DOUBLE_EQ(r.value(2, 2).toDouble(), 3);
    QueryResult moved = std::move(r);
    EXPECT_EQ(r.rowCount(), 0);
    EXPECT_EQ(r.columnCount(), 0);
    EXPECT_EQ(moved.value(99999, QStringLiteral("N")).toDouble(), 100000);
}

// Catches parameter look-up that depends on case, and a password that shows in a log line.
TEST(ConnectionParamsTest, CaseInsensitiveAndPasswordMasked)
{
    ConnectionParams p;
    p.setText(QStringLiteral("SERVER NAME=host=db port=5432 dbname=velta\r\nUSER NAME=ana\nPASSWORD=s3cr3t\n\nLANGUAGE=2"));
    EXPECT_EQ(p.size(), 4);
    EXPECT_EQ(p.param(QStringLiteral("server name")), QStringLiteral("host=db port=5432 dbname=velta"));
    EXPECT_EQ(p.param(QStringLiteral("Language")), QStringLiteral("2"));
    EXPECT_EQ(p.param(QStringLiteral("DEFAULT COMPANY")), QString());
    EXPECT_FALSE(p.toString().contains(QLatin1String("s3cr3t")));
    EXPECT_TRUE(p.toString().contains(QLatin1String("USER NAME=ana")));
    QString logged;
    QDebug(&logged) << p;
    EXPECT_FALSE(logged.contains(QLatin1String("s3cr3t")));
}

} // namespace
