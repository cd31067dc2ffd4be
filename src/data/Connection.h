#pragma once
// A database connection of the module: a libpq PGconn that is either attached (borrowed
// from the host, never closed by us) or opened by us (owned, closed with the object).
//
// When the connection logs on by itself it runs the suite's session set-up: SET ROLE
// velta_user, velta.set_nls_parameters(), pkg_velta.set_empresa(<"DEFAULT COMPANY">), the
// company falling back to defaultCompany() when the parameter is missing or not a number.
// Whatever the session's settings, results are read with the ISO date style and UTF-8.
//
// Transactions are explicit (BEGIN ... COMMIT). PostgreSQL aborts the whole transaction
// when a statement in it fails: use Savepoint around a statement whose failure the caller
// wants to survive, and rollbackIfAborted() (or rollbackAllAborted()) before running
// anything after an error. Every method runs on the thread that owns the object.

#include "data/QueryResult.h"
#include "data/SqlText.h"
#include "data/StatementCache.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;
namespace velta::data {
typedef struct pg_conn PGconn;
} // namespace velta::data

class QDebug;

namespace velta::data {

class Dataset;

// The connection's parameter list: "name=value" lines like the host's hand-over ("SERVER
// NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY", "LANGUAGE"). Names ignore case. Its
// text forms mask the password, so the list can be logged.
class ConnectionParams
{
public:
    ConnectionParams() = default;
    // Replaces the whole list by "name=value" lines (empty lines are skipped).
    void setText(const QString &lines);
    void clear() { m_items.clear(); }

    QString param(const QString &name) const; // empty when absent
    bool contains(const QString &name) const { return indexOf(name) >= 0; }
    void setParam(const QString &name, const QString &value);
    void remove(const QString &name);
    QStringList names() const;
    int size() const { return int(m_items.size()); }

    // The lines, with the value of every password-like parameter written as "*****".
    QString toString() const;

    bool operator==(const ConnectionParams &other) const { return m_items == other.m_items; }

private:
    int indexOf(const QString &name) const;
    std::vector<std::pair<QString, QString>> m_items;
};

QDebug operator<<(QDebug debug, const ConnectionParams &params);

enum class AsyncOutcome { Completed, Cancelled };

struct AsyncResult
{
    AsyncOutcome outcome = AsyncOutcome::Completed;
    QueryResult result; // empty when cancelled
};

// Called while an asynchronous statement runs, about every interval, with the time since it
// was sent; returning false asks the server to cancel the statement. The hook may process
// the application's events (a progress dialog does).
using ProgressHandler = std::function<bool(std::chrono::milliseconds elapsed)>;

// What every statement of every connection does while it waits for the server (the
// framework shows a busy window with a cancel button). waiting() is first called once the
// statement has run for `after`, then about every `interval`; returning false cancels the
// statement (DbError 57014). finished() follows a statement for which waiting() was called.
struct WaitHooks
{
    std::chrono::milliseconds after{1000};
    std::chrono::milliseconds interval{100};
    ProgressHandler waiting;
    std::function<void()> finished;
};

class Connection
{
public:
    // databaseName: the component's name ("Data_Base"); defaultCompany: the company set
    // after logging on when "DEFAULT COMPANY" is missing or not a number.
    explicit Connection(const QString &databaseName = {}, int defaultCompany = 1);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    const QString &databaseName() const { return m_databaseName; }
    ConnectionParams &params() { return m_params; }
    const ConnectionParams &params() const { return m_params; }
    int defaultCompany() const { return m_defaultCompany; }
    void setDefaultCompany(int company) { m_defaultCompany = company; }

    // Whether open() runs the session set-up (on by default).
    bool sessionSetup() const { return m_sessionSetup; }
    void setSessionSetup(bool on) { m_sessionSetup = on; }

    // Run by open() before it reads the parameters, and after the session set-up.
    std::function<void(Connection &)> beforeConnect;
    std::function<void(Connection &)> afterConnect;

    // When set, sees every statement just before it is sent: the text with $n placeholders
    // and the values as they go to the server (benchmarks replay a screen's path with it).
    std::function<void(const QByteArray &text, const std::vector<EncodedValue> &values)> statementTrace;

    // Takes over a connection opened elsewhere (the host's). Closes ours first.
    void attach(PGconn *handle);
    // Gives a borrowed handle back (nullptr when none); an owned one is not detached.
    PGconn *detach();
    // Logs on from the parameters: "SERVER NAME" is a libpq conninfo (host, port,
    // dbname), "USER NAME" and "PASSWORD" the login. Throws DbError.
    void open();
    // Logs on from a libpq conninfo (the parameters supply nothing).
    void open(const QString &conninfo);
    // Closes an owned connection, drops a borrowed one. Open datasets stay open.
    void close();
    bool isConnected() const;
    bool ownsHandle() const { return m_handle && m_owned; }
    PGconn *handle() const { return m_handle; }

    // Runs one statement (lines are joined with newlines). Throws DbError.
    QueryResult exec(const QString &sql, const Params &params = {});
    QueryResult exec(const QStringList &lines, const Params &params = {});
    // First column of the first row; null when there is no row.
    QVariant scalar(const QString &sql, const Params &params = {});
    // Positional form: $1..$n of parsed.text take values[0..n-1].
    QueryResult execParsed(const ParsedSql &parsed, const std::vector<QVariant> &values);

    // Runs a statement without blocking in libpq: the socket is polled and `progress` is
    // called about every `interval`; when it returns false the statement is cancelled
    // (PQcancel) and the outcome is Cancelled. Other failures throw DbError.
    AsyncResult execAsync(const QString &sql, const Params &params, const ProgressHandler &progress,
                          std::chrono::milliseconds interval = std::chrono::milliseconds(100));
    AsyncResult execParsedAsync(const ParsedSql &parsed, const std::vector<QVariant> &values,
                                const ProgressHandler &progress, std::chrono::milliseconds interval);

    // The hooks of every connection's statements (none by default: a statement then waits
    // without calling anything).
    static void setWaitHooks(WaitHooks hooks);
    // How long a cancelled statement may take to end before the connection is given up (a
    // server that does not answer at all cannot end it). Default 3 s.
    static void setCancelGrace(std::chrono::milliseconds grace);

    // Re-establishes a lost connection on the same handle (PQreset: a borrowed handle stays
    // the host's PGconn) and restores the session as it was remembered: role, date style,
    // time zone, search path, company and program. A connection that logs on by itself
    // runs its session set-up again first. Open datasets keep their rows and unsaved
    // changes. Throws DbError when the server cannot be reached.
    void reconnect();
    // Remembers the session's settings for reconnect(); done on attach and log-on, and by
    // whoever changes them (the current company).
    void rememberSession();

    // BEGIN unless a transaction is active; returns whether it began one.
    bool begin();
    // COMMIT when a transaction is active. An aborted transaction is rolled back and
    // DbError 25P02 is thrown, so a failed save never looks committed.
    void commit();
    // ROLLBACK when a transaction is active.
    void rollback();
    bool inTransaction() const;
    // The transaction failed and only accepts ROLLBACK.
    bool transactionAborted() const;
    // Rolls an aborted transaction back; returns whether it did.
    bool rollbackIfAborted();
    // The connections of the process whose server went away or that were given up after a
    // cancelled statement did not end: reconnect() is what is left to do with them.
    static std::vector<Connection *> lostConnections();
    // rollbackIfAborted() on every connection of the process (for the error handling,
    // which does not know which connection failed).
    static void rollbackAllAborted();

    // Closes every open dataset of this connection (before a new handle is attached).
    void closeAllDatasets();

    // How many statements this connection has prepared on the server (a statement with
    // parameters is prepared when it runs a second time; see StatementCache.h).
    int preparedStatementCount() const { return m_statements.preparedCount(); }

private:
    friend class Dataset;
    void registerDataset(Dataset *dataset);
    void unregisterDataset(Dataset *dataset);

    void requireHandle() const;
    void adopt(PGconn *handle, bool owned);
    void logOn(PGconn *handle);
    void prepareSession();
    void runSessionSetup();
    [[noreturn]] void throwConnectionLost();
    [[noreturn]] void throwSendFailed();
    QByteArray send(const ParsedSql &parsed, const std::vector<QVariant> &values);
    QueryResult run(const ParsedSql &parsed, const std::vector<QVariant> &values);
    struct Outcome;
    Outcome execute(const ParsedSql &parsed, const std::vector<QVariant> &values,
                    const std::function<Outcome()> &wait);
    Outcome await(const ProgressHandler &progress, std::chrono::milliseconds first,
                  std::chrono::milliseconds interval);
    Outcome awaitWithHooks();
    bool forgetStaleStatement(const QByteArray &key, const pg_result *result);
    void deallocate(const std::vector<QByteArray> &names);
    void dropStatements(bool deallocateThem);
    void requestCancel();
    void restoreSession();

    QString m_databaseName;
    int m_defaultCompany;
    bool m_sessionSetup = true;
    ConnectionParams m_params;
    PGconn *m_handle = nullptr;
    bool m_owned = false;
    bool m_busy = false;      // a statement is running (a hook may process events meanwhile)
    bool m_abandoned = false; // a cancelled statement never ended: only reconnect() helps
    std::vector<std::pair<QString, QString>> m_session; // settings restored by reconnect()
    std::vector<Dataset *> m_datasets;
    StatementCache m_statements;
    std::vector<QByteArray> m_staleStatements; // prepared statements to deallocate when idle
};

class Savepoint;

// Transaction frame of a save: begins a transaction unless one is active. A frame that
// began the transaction commits it with commit() and rolls it back when left without
// commit() (a failed save leaves nothing half written). A frame that joined an active
// transaction is a savepoint inside it: its commit() only releases the savepoint, and
// leaving it without commit() undoes its own statements; the outer frame alone decides
// whether the whole transaction is committed.
class Transaction
{
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool startedHere() const { return m_started; }
    void commit();
    void rollback();

private:
    Connection &m_connection;
    bool m_started = false;
    bool m_done = false;
    std::unique_ptr<Savepoint> m_savepoint; // when joined
};

// A savepoint inside the active transaction: leaving the scope without release() rolls
// back to it (undoing the statements after it and clearing an error among them), so the
// transaction can go on. Requires an active transaction.
class Savepoint
{
public:
    explicit Savepoint(Connection &connection);
    ~Savepoint();
    Savepoint(const Savepoint &) = delete;
    Savepoint &operator=(const Savepoint &) = delete;

    void release();
    void rollback();

private:
    Connection &m_connection;
    QString m_name;
    bool m_done = false;
};

} // namespace velta::data
