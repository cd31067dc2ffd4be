#include "data/Connection.h"

#include "data/Dataset.h"
#include "data/DbError.h"

#include <QDebug>
#include <QScopeGuard>

#include <libpq-fe.h>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <optional>

namespace velta::data {

namespace {

struct ResultDeleter {
    void operator()(PGresult *r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

std::vector<Connection *> &allConnections()
{
    static std::vector<Connection *> connections;
    return connections;
}

WaitHooks &waitHooks()
{
    static WaitHooks hooks;
    return hooks;
}

std::chrono::milliseconds &cancelGrace()
{
    static std::chrono::milliseconds grace{3000};
    return grace;
}

// The settings of a session that reconnect() restores, as current_setting() names them.
// The role comes last: it is read as current_user, and only when it differs from the login.
const char *const kSessionSettings[] = {"DateStyle", "TimeZone", "search_path", "velta.empresa", "velta.programa"};

bool isSecretName(const QString &name)
{
    const QString upper = name.toUpper();
    return upper.contains(QLatin1String("PASSWORD")) || upper.contains(QLatin1String("PWD"));
}

// libpq's arrays for one statement's parameters.
struct EncodedParams
{
    explicit EncodedParams(const std::vector<QVariant> &values)
    {
        encoded.reserve(values.size());
        for (const QVariant &v : values)
            encoded.push_back(encodeValue(v));
        for (const EncodedValue &e : encoded) {
            pointers.push_back(e.isNull ? nullptr : e.data.constData());
            lengths.push_back(int(e.data.size()));
            formats.push_back(e.binary ? 1 : 0);
            oids.push_back(e.oid);
        }
    }
    int count() const { return int(encoded.size()); }

    std::vector<EncodedValue> encoded;
    std::vector<const char *> pointers;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> oids;
};

} // namespace

// ---------------------------------------------------------------------------------------
// ConnectionParams

int ConnectionParams::indexOf(const QString &name) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].first.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void ConnectionParams::setText(const QString &lines)
{
    m_items.clear();
    for (const QString &line : lines.split(u'\n')) {
        QString l = line;
        if (l.endsWith(u'\r'))
            l.chop(1);
        if (l.trimmed().isEmpty())
            continue;
        const qsizetype eq = l.indexOf(u'=');
        if (eq < 0)
            setParam(l.trimmed(), QString());
        else
            setParam(l.left(eq).trimmed(), l.mid(eq + 1));
    }
}

QString ConnectionParams::param(const QString &name) const
{
    const int i = indexOf(name);
    return i >= 0 ? m_items[size_t(i)].second : QString();
}

void ConnectionParams::setParam(const QString &name, const QString &value)
{
    const int i = indexOf(name);
    if (i >= 0)
        m_items[size_t(i)].second = value;
    else
        m_items.emplace_back(name.trimmed(), value);
}

void ConnectionParams::remove(const QString &name)
{
    const int i = indexOf(name);
    if (i >= 0)
        m_items.erase(m_items.begin() + i);
}

QStringList ConnectionParams::names() const
{
    QStringList out;
    for (const auto &item : m_items)
        out << item.first;
    return out;
}

QString ConnectionParams::toString() const
{
    QStringList lines;
    for (const auto &[name, value] : m_items)
        lines << name + u'=' + (isSecretName(name) && !value.isEmpty() ? QStringLiteral("*****") : value);
    return lines.join(u'\n');
}

QDebug operator<<(QDebug debug, const ConnectionParams &params)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ConnectionParams(" << params.toString() << ')';
    return debug;
}

// ---------------------------------------------------------------------------------------
// Connection

Connection::Connection(const QString &databaseName, int defaultCompany)
    : m_databaseName(databaseName)
    , m_defaultCompany(defaultCompany)
{
    allConnections().push_back(this);
}

Connection::~Connection()
{
    auto &all = allConnections();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    const std::vector<Dataset *> datasets = m_datasets;
    for (Dataset *ds : datasets)
        ds->connectionDestroyed();
    close();
}

void Connection::registerDataset(Dataset *dataset)
{
    if (std::find(m_datasets.begin(), m_datasets.end(), dataset) == m_datasets.end())
        m_datasets.push_back(dataset);
}

void Connection::unregisterDataset(Dataset *dataset)
{
    m_datasets.erase(std::remove(m_datasets.begin(), m_datasets.end(), dataset), m_datasets.end());
}

void Connection::closeAllDatasets()
{
    const std::vector<Dataset *> datasets = m_datasets;
    for (Dataset *ds : datasets) {
        if (ds->isActive())
            ds->close();
    }
}

void Connection::adopt(PGconn *handle, bool owned)
{
    m_handle = handle;
    m_owned = owned;
}

void Connection::attach(PGconn *handle)
{
    // A handle handed over (again) is a session whose prepared statements are not ours to
    // rely on: close() forgets them.
    close();
    adopt(handle, false);
    if (handle)
        prepareSession();
}

PGconn *Connection::detach()
{
    dropStatements(!m_owned);
    PGconn *handle = m_handle;
    m_handle = nullptr;
    m_owned = false;
    m_abandoned = false;
    m_session.clear();
    return handle;
}

void Connection::close()
{
    dropStatements(m_handle && !m_owned);
    if (m_handle && m_owned)
        PQfinish(m_handle);
    m_handle = nullptr;
    m_owned = false;
    m_abandoned = false;
    m_session.clear();
}

bool Connection::isConnected() const
{
    return m_handle && !m_abandoned && PQstatus(m_handle) == CONNECTION_OK;
}

namespace {

// libpq's keyword/value arrays of a log-on. The defaults come first so that whatever the
// parameters or a conninfo say wins: TCP keepalives tell a vanished server from a slow one,
// and a server that accepts but never answers does not hold the log-on forever.
class LogOnParams
{
public:
    LogOnParams()
    {
        add("connect_timeout", QStringLiteral("10"));
        add("keepalives", QStringLiteral("1"));
        add("keepalives_idle", QStringLiteral("30"));
        add("keepalives_interval", QStringLiteral("10"));
        add("keepalives_count", QStringLiteral("3"));
    }
    void add(const char *key, const QString &value)
    {
        if (value.isEmpty())
            return;
        m_keys.emplace_back(key);
        m_values.push_back(value.toUtf8());
    }
    PGconn *connect()
    {
        std::vector<const char *> keys, values;
        for (size_t i = 0; i < m_keys.size(); ++i) {
            keys.push_back(m_keys[i].constData());
            values.push_back(m_values[i].constData());
        }
        keys.push_back(nullptr);
        values.push_back(nullptr);
        return PQconnectdbParams(keys.data(), values.data(), 1);
    }

private:
    std::vector<QByteArray> m_keys;
    std::vector<QByteArray> m_values;
};

} // namespace

void Connection::open()
{
    if (isConnected())
        return;
    if (beforeConnect)
        beforeConnect(*this);
    close();
    LogOnParams logOnParams;
    logOnParams.add("dbname", m_params.param(QStringLiteral("SERVER NAME")));
    logOnParams.add("user", m_params.param(QStringLiteral("USER NAME")));
    logOnParams.add("password", m_params.param(QStringLiteral("PASSWORD")));
    logOnParams.add("client_encoding", QStringLiteral("UTF8"));
    logOn(logOnParams.connect());
}

void Connection::open(const QString &conninfo)
{
    if (isConnected())
        return;
    close();
    LogOnParams logOnParams;
    logOnParams.add("dbname", conninfo);
    logOn(logOnParams.connect());
}

void Connection::logOn(PGconn *handle)
{
    if (PQstatus(handle) != CONNECTION_OK) {
        DbError error = DbError::fromConnection(handle, QStringLiteral("08001"));
        PQfinish(handle);
        throw error;
    }
    adopt(handle, true);
    try {
        prepareSession();
        if (m_sessionSetup)
            runSessionSetup();
        if (afterConnect)
            afterConnect(*this);
        rememberSession();
    } catch (...) {
        close();
        throw;
    }
}

void Connection::prepareSession()
{
    if (qstrcmp(pg_encoding_to_char(PQclientEncoding(m_handle)), "UTF8") != 0
        && PQsetClientEncoding(m_handle, "UTF8") != 0)
        throw DbError::fromConnection(m_handle, QStringLiteral("22021"));
    // Dates are parsed in ISO form; keep the session's day/month order for input.
    const QString dateStyle = QString::fromLatin1(PQparameterStatus(m_handle, "DateStyle"));
    if (!dateStyle.isEmpty() && !dateStyle.startsWith(QLatin1String("ISO"))) {
        const qsizetype comma = dateStyle.indexOf(u',');
        const QString order = comma >= 0 ? dateStyle.mid(comma + 1).trimmed() : QStringLiteral("MDY");
        exec(QStringLiteral("SELECT set_config('DateStyle', :style, false)"),
             {{QStringLiteral("style"), QStringLiteral("ISO, ") + order}});
    }
}

void Connection::runSessionSetup()
{
    bool ok = false;
    const double company = m_params.param(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    exec(QStringLiteral("SET ROLE velta_user"));
    exec(QStringLiteral("SELECT velta.set_nls_parameters()"));
    exec(QStringLiteral("SELECT pkg_velta.set_empresa(:empresa)"),
         {{QStringLiteral("empresa"), ok ? company : double(m_defaultCompany)}});
}

void Connection::requireHandle() const
{
    if (!m_handle)
        throw DbError(QStringLiteral("08003"),
                      QStringLiteral("the connection \"%1\" is not open").arg(m_databaseName));
}

void Connection::throwConnectionLost()
{
    throw DbError::fromConnection(m_handle, QStringLiteral("08006"));
}

struct Connection::Outcome
{
    ResultPtr last;  // the last successful result
    ResultPtr error; // the first failed one
    bool cancelRequested = false;
};

void Connection::setWaitHooks(WaitHooks hooks)
{
    waitHooks() = std::move(hooks);
}

void Connection::setCancelGrace(std::chrono::milliseconds grace)
{
    cancelGrace() = grace;
}

void Connection::throwSendFailed()
{
    if (PQstatus(m_handle) == CONNECTION_BAD)
        throwConnectionLost();
    throw DbError::fromConnection(m_handle, QStringLiteral("XX000"));
}

// Sends the statement; returns the statement cache's key when it went as a prepared
// statement (preparing it first on its second run), empty otherwise.
QByteArray Connection::send(const ParsedSql &parsed, const std::vector<QVariant> &values)
{
    requireHandle();
    if (m_busy)
        throw DbError(QStringLiteral("55006"),
                      QStringLiteral("another statement is still running on the connection \"%1\"").arg(m_databaseName));
    if (m_abandoned)
        throw DbError(QStringLiteral("08006"),
                      QStringLiteral("the connection was given up: a cancelled statement did not end"));
    const EncodedParams p(values);
    if (statementTrace)
        statementTrace(parsed.text, p.encoded);
    // A statement without parameters goes by the simple protocol, which also takes several
    // statements in one text.
    if (parsed.names.isEmpty() && values.empty()) {
        if (!PQsendQuery(m_handle, parsed.text.constData()))
            throwSendFailed();
        return {};
    }
    if (!m_staleStatements.empty() && PQtransactionStatus(m_handle) == PQTRANS_IDLE)
        deallocate(std::exchange(m_staleStatements, {}));
    const StatementCache::Use use = m_statements.use(parsed.text, p.oids);
    if (use.prepareFirst) {
        if (!PQsendPrepare(m_handle, use.name.constData(), parsed.text.constData(), p.count(), p.oids.data()))
            throwSendFailed();
        const Outcome out = awaitWithHooks();
        if (out.error)
            throw DbError::fromResult(out.error.get(), m_handle);
        if (!out.last)
            throwConnectionLost();
        m_statements.prepared(use.key);
    }
    const int sent = use.key.isEmpty()
                         ? PQsendQueryParams(m_handle, parsed.text.constData(), p.count(), p.oids.data(),
                                             p.pointers.data(), p.lengths.data(), p.formats.data(), 0)
                         : PQsendQueryPrepared(m_handle, use.name.constData(), p.count(), p.pointers.data(),
                                               p.lengths.data(), p.formats.data(), 0);
    if (!sent)
        throwSendFailed();
    return use.key;
}

// A prepared statement the server can no longer run as it was prepared: the result type of
// what it reads changed ("cached plan must not change result type"), or the statement is
// gone (deallocated by someone else). The cache forgets it; the next run prepares it anew.
bool Connection::forgetStaleStatement(const QByteArray &key, const pg_result *result)
{
    const char *state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const char *message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    const bool resultTypeChanged = state && qstrcmp(state, "0A000") == 0 && message
                                   && qstrcmp(message, "cached plan must not change result type") == 0;
    const bool gone = state && qstrcmp(state, "26000") == 0;
    if (!resultTypeChanged && !gone)
        return false;
    const QByteArray name = m_statements.forget(key);
    if (resultTypeChanged && !name.isEmpty())
        m_staleStatements.push_back(name);
    return true;
}

// Deallocates prepared statements of ours, ignoring failures (a statement that is gone
// needs nothing more). Runs only outside a transaction: DEALLOCATE cannot run in an
// aborted one.
void Connection::deallocate(const std::vector<QByteArray> &names)
{
    if (names.empty() || m_busy || m_abandoned || PQstatus(m_handle) != CONNECTION_OK
        || PQtransactionStatus(m_handle) != PQTRANS_IDLE)
        return;
    QByteArray text;
    for (const QByteArray &name : names)
        text += "DEALLOCATE " + name + ';'; // our own names: letters, digits and '_'
    if (!PQsendQuery(m_handle, text.constData()))
        return;
    try {
        await({}, {}, {});
    } catch (const DbError &) {
        // The connection went away: its statements went with it.
    }
}

// Forgets the prepared statements (the session they were prepared in is over or no longer
// ours); with deallocateThem, asks the server to drop them first.
void Connection::dropStatements(bool deallocateThem)
{
    std::vector<QByteArray> names = m_statements.clear();
    names.insert(names.end(), m_staleStatements.begin(), m_staleStatements.end());
    m_staleStatements.clear();
    if (deallocateThem && m_handle)
        deallocate(names);
}

void Connection::requestCancel()
{
    if (PGcancel *cancel = PQgetCancel(m_handle)) {
        char message[256];
        PQcancel(cancel, message, int(sizeof message));
        PQfreeCancel(cancel);
    }
}

// Waits for the results of the statement sent last, reading them as they come. `progress`
// is called from `first` on, then every `interval`; when it returns false or throws, the
// server is asked to cancel, and the results are still read to the end so that the
// connection is left idle. A server that does not end the statement within the cancel
// grace is given up (until reconnect()).
Connection::Outcome Connection::await(const ProgressHandler &progress, std::chrono::milliseconds first,
                                      std::chrono::milliseconds interval)
{
    using Clock = std::chrono::steady_clock;
    m_busy = true;
    const auto idle = qScopeGuard([this] { m_busy = false; });
    const auto start = Clock::now();
    auto nextTick = start + first;
    std::optional<Clock::time_point> giveUpAt;
    std::exception_ptr hookError;
    Outcome out;
    for (;;) {
        while (PQisBusy(m_handle)) {
            auto now = Clock::now();
            if (giveUpAt && now >= *giveUpAt) {
                m_abandoned = true;
                if (hookError)
                    std::rethrow_exception(hookError);
                throw DbError(QStringLiteral("57014"), QStringLiteral("canceling statement due to user request"),
                              QStringLiteral("The server did not end the statement; the connection must be "
                                             "established again."));
            }
            if (progress && !out.cancelRequested && now >= nextTick) {
                bool goOn = true;
                try {
                    goOn = progress(std::chrono::duration_cast<std::chrono::milliseconds>(now - start));
                } catch (...) {
                    hookError = std::current_exception();
                    goOn = false;
                }
                if (!goOn) {
                    out.cancelRequested = true;
                    requestCancel();
                    giveUpAt = Clock::now() + cancelGrace();
                }
                now = Clock::now();
                nextTick = now + interval;
            }
            auto until = now + std::chrono::seconds(1);
            if (progress && !out.cancelRequested)
                until = std::min(until, nextTick);
            if (giveUpAt)
                until = std::min(until, *giveUpAt);
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
            pollfd fd{PQsocket(m_handle), POLLIN, 0};
            const int rc = poll(&fd, 1, int(std::clamp<long long>(wait, 0, 1000)));
            if (rc < 0 && errno != EINTR)
                throwConnectionLost();
            if (rc > 0 && !PQconsumeInput(m_handle))
                throwConnectionLost();
        }
        ResultPtr r(PQgetResult(m_handle));
        if (!r)
            break;
        const auto status = PQresultStatus(r.get());
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK || status == PGRES_EMPTY_QUERY)
            out.last = std::move(r);
        else if (!out.error)
            out.error = std::move(r);
    }
    if (hookError)
        std::rethrow_exception(hookError);
    return out;
}

// Waits for the statement sent last with the wait hooks of every statement.
Connection::Outcome Connection::awaitWithHooks()
{
    // The hooks are set at module load and unload only: read in place, not copied per
    // statement.
    const WaitHooks &hooks = waitHooks();
    bool waited = false;
    ProgressHandler progress;
    if (hooks.waiting) {
        progress = [&](std::chrono::milliseconds elapsed) {
            waited = true;
            return hooks.waiting(elapsed);
        };
    }
    const auto finish = qScopeGuard([&] {
        if (waited && hooks.finished)
            hooks.finished();
    });
    return await(progress, hooks.after, hooks.interval);
}

// Sends the statement and waits for it with `wait`. A prepared statement the server cannot
// run any more is prepared anew and run again once, when no transaction is open (in a
// transaction the failure has aborted it: the error goes to the caller, and the next run
// prepares the statement again).
Connection::Outcome Connection::execute(const ParsedSql &parsed, const std::vector<QVariant> &values,
                                        const std::function<Outcome()> &wait)
{
    for (bool retried = false;; retried = true) {
        const QByteArray key = send(parsed, values);
        Outcome out = wait();
        if (out.error && !key.isEmpty() && forgetStaleStatement(key, out.error.get()) && !retried
            && !inTransaction())
            continue;
        return out;
    }
}

QueryResult Connection::run(const ParsedSql &parsed, const std::vector<QVariant> &values)
{
    Outcome out = execute(parsed, values, [this] { return awaitWithHooks(); });
    if (out.error)
        throw DbError::fromResult(out.error.get(), m_handle);
    if (!out.last)
        throwConnectionLost();
    return QueryResult::fromPg(out.last.get());
}

QueryResult Connection::exec(const QString &sql, const Params &params)
{
    requireHandle();
    const ParsedSql parsed = parseSql(sql);
    if (parsed.names.isEmpty())
        return run(parsed, {});
    return execParsed(parsed, parameterValues(parsed, params));
}

QueryResult Connection::exec(const QStringList &lines, const Params &params)
{
    return exec(lines.join(u'\n'), params);
}

QVariant Connection::scalar(const QString &sql, const Params &params)
{
    const QueryResult r = exec(sql, params);
    if (r.rowCount() == 0 || r.columnCount() == 0)
        return {};
    return r.value(0, 0);
}

QueryResult Connection::execParsed(const ParsedSql &parsed, const std::vector<QVariant> &values)
{
    return run(parsed, values);
}

AsyncResult Connection::execAsync(const QString &sql, const Params &params, const ProgressHandler &progress,
                                  std::chrono::milliseconds interval)
{
    const ParsedSql parsed = parseSql(sql);
    return execParsedAsync(parsed, parameterValues(parsed, params), progress, interval);
}

AsyncResult Connection::execParsedAsync(const ParsedSql &parsed, const std::vector<QVariant> &values,
                                        const ProgressHandler &progress, std::chrono::milliseconds interval)
{
    Outcome out = execute(parsed, values, [&] { return await(progress, interval, interval); });
    if (out.error) {
        DbError e = DbError::fromResult(out.error.get(), m_handle);
        if (out.cancelRequested && e.isCancelled())
            return {AsyncOutcome::Cancelled, {}};
        throw e;
    }
    if (!out.last)
        throwConnectionLost();
    return {AsyncOutcome::Completed, QueryResult::fromPg(out.last.get())};
}

void Connection::reconnect()
{
    requireHandle();
    m_busy = false;
    m_abandoned = false;
    dropStatements(false); // the new session has none of them
    PQreset(m_handle);
    if (PQstatus(m_handle) != CONNECTION_OK)
        throw DbError::fromConnection(m_handle, QStringLiteral("08001"));
    prepareSession();
    if (m_owned && m_sessionSetup)
        runSessionSetup();
    restoreSession();
}

void Connection::rememberSession()
{
    QStringList columns;
    for (const char *name : kSessionSettings)
        columns << QStringLiteral("current_setting('%1', true)").arg(QLatin1String(name));
    columns << QStringLiteral("CASE WHEN current_user <> session_user THEN current_user::text END");
    const QueryResult r = exec(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")));
    m_session.clear();
    for (int i = 0; i < columns.size(); ++i) {
        const QVariant value = r.value(0, i);
        if (value.isNull())
            continue;
        const QString name = i < int(std::size(kSessionSettings)) ? QLatin1String(kSessionSettings[i])
                                                                  : QStringLiteral("role");
        m_session.emplace_back(name, value.toString());
    }
}

void Connection::restoreSession()
{
    if (m_session.empty())
        return;
    QStringList calls;
    Params params;
    for (size_t i = 0; i < m_session.size(); ++i) {
        const QString key = QStringLiteral("v%1").arg(i);
        // The names are this file's own; only the values come from the session.
        calls << QStringLiteral("set_config('%1', :%2, false)").arg(m_session[i].first, key);
        params.set(key, m_session[i].second);
    }
    exec(QStringLiteral("SELECT ") + calls.join(QStringLiteral(", ")), params);
}

bool Connection::inTransaction() const
{
    if (!m_handle)
        return false;
    const auto status = PQtransactionStatus(m_handle);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

bool Connection::transactionAborted() const
{
    return m_handle && PQtransactionStatus(m_handle) == PQTRANS_INERROR;
}

bool Connection::begin()
{
    requireHandle();
    if (inTransaction())
        return false;
    exec(QStringLiteral("BEGIN"));
    return true;
}

void Connection::commit()
{
    if (!inTransaction())
        return;
    if (transactionAborted()) {
        exec(QStringLiteral("ROLLBACK"));
        throw DbError(QStringLiteral("25P02"),
                      QStringLiteral("the transaction was aborted by an earlier error and has been rolled back"));
    }
    exec(QStringLiteral("COMMIT"));
}

void Connection::rollback()
{
    if (inTransaction())
        exec(QStringLiteral("ROLLBACK"));
}

bool Connection::rollbackIfAborted()
{
    if (!transactionAborted())
        return false;
    exec(QStringLiteral("ROLLBACK"));
    return true;
}

std::vector<Connection *> Connection::lostConnections()
{
    std::vector<Connection *> lost;
    for (Connection *c : allConnections()) {
        if (c->m_handle && (c->m_abandoned || PQstatus(c->m_handle) == CONNECTION_BAD))
            lost.push_back(c);
    }
    return lost;
}

void Connection::rollbackAllAborted()
{
    const std::vector<Connection *> connections = allConnections();
    for (Connection *c : connections) {
        try {
            c->rollbackIfAborted();
        } catch (const DbError &) {
            // A connection that is gone has no transaction left to roll back.
        }
    }
}

// ---------------------------------------------------------------------------------------
// Transaction and Savepoint

Transaction::Transaction(Connection &connection)
    : m_connection(connection)
    , m_started(connection.begin())
{
    if (!m_started)
        m_savepoint = std::make_unique<Savepoint>(connection);
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    if (m_savepoint)
        return; // the savepoint's own destructor undoes this frame's statements
    try {
        m_connection.rollback();
    } catch (...) {
        // Nothing to do: a connection that cannot roll back has no transaction left.
    }
}

void Transaction::commit()
{
    m_done = true;
    if (m_savepoint)
        m_savepoint->release();
    else
        m_connection.commit();
}

void Transaction::rollback()
{
    m_done = true;
    if (m_savepoint)
        m_savepoint->rollback();
    else
        m_connection.rollback();
}

Savepoint::Savepoint(Connection &connection)
    : m_connection(connection)
{
    static std::atomic<unsigned> counter{0};
    if (!connection.inTransaction())
        throw DatasetError(QStringLiteral("a savepoint needs an active transaction"));
    m_name = QStringLiteral("velta_sp_%1").arg(++counter);
    m_connection.exec(QStringLiteral("SAVEPOINT ") + m_name);
}

Savepoint::~Savepoint()
{
    if (m_done)
        return;
    try {
        rollback();
    } catch (...) {
        // The transaction is gone (connection lost); the caller's error says why.
    }
}

void Savepoint::release()
{
    m_done = true;
    m_connection.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
}

void Savepoint::rollback()
{
    m_done = true;
    m_connection.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name);
    m_connection.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
}

} // namespace velta::data
