// Connection: errors, transactions, savepoints, the asynchronous path, parameters.
#include "DataTestSupport.h"

#include "data/Dataset.h"
#include "data/DbError.h"

#include <QDebug>
#include <QScopeGuard>

#include <csignal>
#include <stdexcept>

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

// Catches an inner frame that joined a save's transaction committing the outer one: when
// the outer save then fails, neither row may stay. Also an inner frame left without commit
// undoes only its own statements.
TEST_F(ConnectionTest, JoinedTransactionFrameCommitsNothingOfTheOuterOne)
{
    sql("CREATE TABLE t (v int)");
    try {
        Transaction outer(conn);
        conn.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        {
            Transaction inner(conn);
            EXPECT_FALSE(inner.startedHere());
            conn.exec(QStringLiteral("INSERT INTO t VALUES (2)"));
            inner.commit();
        }
        EXPECT_TRUE(conn.inTransaction());
        conn.exec(QStringLiteral("INSERT INTO t VALUES (1 / 0)"));
        outer.commit();
        FAIL() << "the outer save did not fail";
    } catch (const DbError &) {
    }
    EXPECT_FALSE(conn.inTransaction());
    EXPECT_EQ(value("SELECT count(*) FROM t"), "0");

    {
        Transaction outer(conn);
        conn.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        try {
            Transaction inner(conn);
            conn.exec(QStringLiteral("INSERT INTO t VALUES (2)"));
            conn.exec(QStringLiteral("INSERT INTO t VALUES (1 / 0)"));
            inner.commit();
        } catch (const DbError &) {
        }
        EXPECT_FALSE(conn.transactionAborted());
        conn.exec(QStringLiteral("INSERT INTO t VALUES (3)"));
        outer.commit();
    }
    EXPECT_EQ(value("SELECT string_agg(v::text, ',' ORDER BY v) FROM t"), "1,3");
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

// Catches a statement run from inside the wait of another on the same connection (as a
// click handled while events are processed would): libpq would wait for and discard the
// running query, and the outer call would then report a lost connection on a healthy one.
// Also a wait hook that throws: the running query must be cancelled and drained, not left
// running, so that the connection is usable at once.
TEST_F(ConnectionTest, BusyConnectionRefusesReentrantUseAndSurvivesAThrowingHook)
{
    QString refused;
    const AsyncResult r = conn.execAsync(
        QStringLiteral("SELECT 5 AS v FROM pg_sleep(0.3)"), {},
        [&](std::chrono::milliseconds) {
            if (refused.isEmpty()) {
                try {
                    conn.exec(QStringLiteral("SELECT 1"));
                    refused = QStringLiteral("accepted");
                } catch (const DbError &e) {
                    refused = e.sqlState();
                }
            }
            return true;
        },
        std::chrono::milliseconds(20));
    EXPECT_EQ(refused, QStringLiteral("55006"));
    ASSERT_EQ(r.outcome, AsyncOutcome::Completed);
    EXPECT_EQ(r.result.value(0, 0).toInt(), 5);

    EXPECT_THROW(conn.execAsync(QStringLiteral("SELECT pg_sleep(30)"), {},
                                [](std::chrono::milliseconds) -> bool { throw std::runtime_error("hook failed"); },
                                std::chrono::milliseconds(20)),
                 std::runtime_error);
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    EXPECT_EQ(value("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()"
                    " AND query LIKE 'SELECT pg_sleep(30)%' AND state = 'active'"),
              "0");
}

// Catches the wait hooks not being called for an ordinary statement, a cancel from them
// not reaching the server, or finished() missing after a wait.
TEST_F(ConnectionTest, WaitHooksCancelAnOrdinaryStatement)
{
    int waits = 0, finishes = 0;
    WaitHooks hooks;
    hooks.after = std::chrono::milliseconds(50);
    hooks.interval = std::chrono::milliseconds(20);
    hooks.waiting = [&](std::chrono::milliseconds) { return ++waits < 3; };
    hooks.finished = [&] { ++finishes; };
    Connection::setWaitHooks(hooks);
    const auto restore = qScopeGuard([] { Connection::setWaitHooks({}); });
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT 3")).toInt(), 3);
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(finishes, 0);
    try {
        conn.exec(QStringLiteral("SELECT pg_sleep(30)"));
        FAIL() << "not cancelled";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isCancelled()) << e.technicalMessage().toStdString();
    }
    EXPECT_EQ(waits, 3);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(conn.isConnected());
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT 4")).toInt(), 4);
}

// Catches a cancel that hangs on a server that does not answer at all (its backend
// stopped), and a reconnection that loses the handle or the session's settings: the
// host's PGconn stays the same object, the role, company, program and date style come back.
TEST_F(ConnectionTest, CancelOfAStoppedServerGivesUpAndReconnectRestoresTheSession)
{
    velta::test::PgConnPtr app = db.connectApp("velta_app", true, 1);
    Connection c(QStringLiteral("Data_Base"));
    c.attach(app.get());
    c.exec(QStringLiteral("SELECT pkg_velta.set_empresa(77), pkg_velta.set_programa(7313)"));
    c.rememberSession();
    const int pid = PQbackendPID(app.get());
    ASSERT_EQ(kill(pid, SIGSTOP), 0);
    const auto resume = qScopeGuard([pid] { kill(pid, SIGCONT); });
    Connection::setCancelGrace(std::chrono::milliseconds(300));
    const auto restoreGrace = qScopeGuard([] { Connection::setCancelGrace(std::chrono::milliseconds(3000)); });
    try {
        c.execAsync(QStringLiteral("SELECT 1"), {}, [](auto) { return false; }, std::chrono::milliseconds(50));
        FAIL() << "a stopped server answered";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isCancelled()) << e.technicalMessage().toStdString();
    }
    EXPECT_FALSE(c.isConnected());
    EXPECT_EQ(Connection::lostConnections(), std::vector<Connection *>{&c});
    try {
        c.exec(QStringLiteral("SELECT 1"));
        FAIL() << "a given-up connection was used";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isConnectionError()) << e.technicalMessage().toStdString();
    }
    kill(pid, SIGCONT);

    c.reconnect();
    EXPECT_EQ(c.handle(), app.get());
    EXPECT_TRUE(c.isConnected());
    EXPECT_NE(PQbackendPID(app.get()), pid);
    const QueryResult r = c.exec(QStringLiteral(
        "SELECT current_user::text, pkg_velta.get_empresa(), pkg_velta.get_programa(), current_setting('DateStyle')"));
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("velta_user"));
    EXPECT_EQ(r.value(0, 1).toInt(), 77);
    EXPECT_EQ(r.value(0, 2).toInt(), 7313);
    EXPECT_EQ(r.value(0, 3).toString(), QStringLiteral("ISO, DMY"));
    EXPECT_TRUE(Connection::lostConnections().empty());
    c.detach();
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
