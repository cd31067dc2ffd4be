#include "Connection.h"

#include "Dataset.h"
#include "DbError.h"

#include <QDebug>

#include <libpq-fe.h>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>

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
    close();
    adopt(handle, false);
    if (handle)
        prepareSession();
}

PGconn *Connection::detach()
{
    PGconn *handle = m_handle;
    m_handle = nullptr;
    m_owned = false;
    return handle;
}

void Connection::close()
{
    if (m_handle && m_owned)
        PQfinish(m_handle);
    m_handle = nullptr;
    m_owned = false;
}

bool Connection::isConnected() const
{
    return m_handle && PQstatus(m_handle) == CONNECTION_OK;
}

void Connection::open()
{
    if (isConnected())
        return;
    if (beforeConnect)
        beforeConnect(*this);
    close();
    std::vector<QByteArray> keys;
    std::vector<QByteArray> values;
    auto add = [&](const char *key, const QString &value) {
        if (value.isEmpty())
            return;
        keys.emplace_back(key);
        values.push_back(value.toUtf8());
    };
    add("dbname", m_params.param(QStringLiteral("SERVER NAME")));
    add("user", m_params.param(QStringLiteral("USER NAME")));
    add("password", m_params.param(QStringLiteral("PASSWORD")));
    add("client_encoding", QStringLiteral("UTF8"));
    std::vector<const char *> keyPtrs, valuePtrs;
    for (size_t i = 0; i < keys.size(); ++i) {
        keyPtrs.push_back(keys[i].constData());
        valuePtrs.push_back(values[i].constData());
    }
    keyPtrs.push_back(nullptr);
    valuePtrs.push_back(nullptr);
    PGconn *handle = PQconnectdbParams(keyPtrs.data(), valuePtrs.data(), 1);
    logOn(handle);
}

void Connection::open(const QString &conninfo)
{
    if (isConnected())
        return;
    close();
    PGconn *handle = PQconnectdb(conninfo.toUtf8().constData());
    logOn(handle);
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

QueryResult Connection::checked(PGresult *raw)
{
    ResultPtr result(raw);
    if (!result)
        throwConnectionLost();
    switch (PQresultStatus(result.get())) {
    case PGRES_TUPLES_OK:
    case PGRES_COMMAND_OK:
    case PGRES_EMPTY_QUERY:
        return QueryResult::fromPg(result.get());
    default:
        throw DbError::fromResult(result.get(), m_handle);
    }
}

QueryResult Connection::exec(const QString &sql, const Params &params)
{
    requireHandle();
    const ParsedSql parsed = parseSql(sql);
    if (parsed.names.isEmpty()) {
        if (statementTrace)
            statementTrace(parsed.text, {});
        return checked(PQexec(m_handle, parsed.text.constData()));
    }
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
    requireHandle();
    const EncodedParams p(values);
    if (statementTrace)
        statementTrace(parsed.text, p.encoded);
    return checked(PQexecParams(m_handle, parsed.text.constData(), p.count(), p.oids.data(), p.pointers.data(),
                                p.lengths.data(), p.formats.data(), 0));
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
    using Clock = std::chrono::steady_clock;
    requireHandle();
    const EncodedParams p(values);
    if (statementTrace)
        statementTrace(parsed.text, p.encoded);
    if (!PQsendQueryParams(m_handle, parsed.text.constData(), p.count(), p.oids.data(), p.pointers.data(),
                           p.lengths.data(), p.formats.data(), 0))
        throw DbError::fromConnection(m_handle, PQstatus(m_handle) == CONNECTION_BAD ? QStringLiteral("08006")
                                                                                  : QStringLiteral("XX000"));
    const auto start = Clock::now();
    auto nextTick = start + interval;
    bool cancelRequested = false;
    ResultPtr error;
    ResultPtr last;
    for (;;) {
        while (PQisBusy(m_handle)) {
            auto now = Clock::now();
            if (progress && !cancelRequested && now >= nextTick) {
                if (!progress(std::chrono::duration_cast<std::chrono::milliseconds>(now - start))) {
                    cancelRequested = true;
                    if (PGcancel *cancel = PQgetCancel(m_handle)) {
                        char message[256];
                        PQcancel(cancel, message, int(sizeof message));
                        PQfreeCancel(cancel);
                    }
                }
                now = Clock::now();
                nextTick = now + interval;
            }
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - now).count();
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
            last = std::move(r);
        else if (!error)
            error = std::move(r);
    }
    if (error) {
        DbError e = DbError::fromResult(error.get(), m_handle);
        if (cancelRequested && e.isCancelled())
            return {AsyncOutcome::Cancelled, {}};
        throw e;
    }
    if (!last)
        throwConnectionLost();
    return {AsyncOutcome::Completed, QueryResult::fromPg(last.get())};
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
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        m_connection.rollback();
    } catch (...) {
        // Nothing to do: a connection that cannot roll back has no transaction left.
    }
}

void Transaction::commit()
{
    m_done = true;
    m_connection.commit();
}

void Transaction::rollback()
{
    m_done = true;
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
