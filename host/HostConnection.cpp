/*
 * Opens a libpq connection from a connection string, the PG* environment and built-in defaults.
 * openConnection() parses the string into a Parameters list, refuses one that holds a password,
 * settles the timeout, adds keepalives and connects. If the server wants a password that libpq
 * could not find and a prompt was given, it connects a second time with the typed one. The first
 * value stored for a keyword wins, so defaults must be added after parsing. When connecting fails,
 * failure() words the error before the connection is freed.
 */
#include "HostConnection.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <vector>

namespace velta::host {

namespace {

const QString passwordPlaces = QStringLiteral(
    "put the password in PGPASSWORD, in ~/.pgpass (mode 0600) or in a service file"
    " (~/.pg_service.conf, chosen with service= or PGSERVICE)");

// Keepalives notice a server that vanished without closing the connection (about a minute).
const char *const keepaliveDefaults[][2] = {
    {"keepalives", "1"}, {"keepalives_idle", "30"}, {"keepalives_interval", "10"}, {"keepalives_count", "3"}};

// The connection's keywords and values, in the order they were given.
class Parameters
{
public:
    bool parse(const QByteArray &conninfo, QString *error)
    {
        char *message = nullptr;
        PQconninfoOption *options = PQconninfoParse(conninfo.constData(), &message);
        if (!options) {
            *error = QStringLiteral("invalid connection string: %1")
                         .arg(message ? QString::fromUtf8(message).trimmed() : QStringLiteral("out of memory"));
            PQfreemem(message);
            return false;
        }
        // PQconninfoParse lists every keyword libpq knows and leaves val null for those the string
        // does not set. Only the set ones are stored, so "host=db port=5433" gives two entries,
        // and has() tells whether the string itself named a keyword.
        for (PQconninfoOption *o = options; o->keyword; ++o)
            if (o->val)
                setDefault(o->keyword, o->val);
        PQconninfoFree(options);
        return true;
    }

    // An absent keyword and one set to nothing both give an empty result; has() tells them apart.
    QByteArray value(const char *keyword) const
    {
        for (size_t i = 0; i < m_keywords.size(); ++i)
            if (m_keywords[i] == keyword)
                return m_values[i];
        return {};
    }

    bool has(const char *keyword) const
    {
        for (const auto &k : m_keywords)
            if (k == keyword)
                return true;
        return false;
    }

    void setDefault(const char *keyword, const QByteArray &value)
    {
        if (has(keyword))
            return;
        // The two lists are matched by index, so they must grow together.
        m_keywords.emplace_back(keyword);
        m_values.push_back(value);
    }

    PGconn *connect(const QByteArray &password) const
    {
        // These pointers borrow from the stored byte arrays and from password, which must stay
        // unchanged until PQconnectdbParams returns. The typed password is added here only and
        // never enters the lists.
        std::vector<const char *> keywords, values;
        for (size_t i = 0; i < m_keywords.size(); ++i) {
            keywords.push_back(m_keywords[i].constData());
            values.push_back(m_values[i].constData());
        }
        if (!password.isEmpty()) {
            keywords.push_back("password");
            values.push_back(password.constData());
        }
        // libpq stops at the null keyword. For keywords not listed it falls back to the
        // environment, a service file or its own defaults.
        keywords.push_back(nullptr);
        values.push_back(nullptr);
        return PQconnectdbParams(keywords.data(), values.data(), 0);
    }

private:
    std::vector<QByteArray> m_keywords;
    std::vector<QByteArray> m_values;
};

QString serverOf(PGconn *conn)
{
    const QString host = QString::fromUtf8(PQhost(conn));
    const QString port = QString::fromUtf8(PQport(conn));
    return port.isEmpty() ? host : host + QLatin1Char(':') + port;
}

// Needs the failed connection still allocated, since the message, server and user are read from
// it. With a limit of 10 seconds, a failure after 9000 ms or more counts as a timeout; a limit of
// 0 means none, and then only libpq's own message can show one.
QString failure(PGconn *conn, qint64 elapsedMs, int timeoutSeconds)
{
    const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    // libpq counts the timeout in whole seconds of the clock, so it may end up to a second early.
    const bool timedOut = message.contains(QLatin1String("timeout expired"))
                          || (timeoutSeconds > 0 && elapsedMs >= qint64(timeoutSeconds - 1) * 1000);
    if (timedOut)
        return QStringLiteral("cannot connect: the server at %1 did not answer within %2 seconds"
                              " (connect_timeout; a longer one can be set in the connection string): %3")
            .arg(serverOf(conn)).arg(timeoutSeconds).arg(message);
    if (PQconnectionNeedsPassword(conn))
        return QStringLiteral("cannot connect: the server asks for the password of %1: %2")
            .arg(QString::fromUtf8(PQuser(conn)), passwordPlaces);
    return QStringLiteral("cannot connect: %1").arg(message);
}

} // namespace

PGconn *openConnection(const HostSettings &settings, const PasswordPrompt &prompt, QString *error)
{
    QByteArray conninfo = settings.conninfo.toUtf8();
    // Without a connection string the PG* environment applies; the login defaults to
    // velta_app unless PGUSER names another.
    if (conninfo.isEmpty() && qEnvironmentVariableIsEmpty("PGUSER"))
        conninfo = "user=velta_app";
    Parameters parameters;
    if (!parameters.parse(conninfo, error))
        return nullptr;
    // At this point the list holds only what the connection string set, so a password in
    // PGPASSWORD or a password file does not trigger this refusal.
    if (!parameters.value("password").isEmpty()) {
        *error = QStringLiteral("the connection string holds a password, which every user of this computer can"
                                " read in the list of processes: remove it and %1")
                     .arg(passwordPlaces);
        return nullptr;
    }

    // The connection string wins over PGCONNECT_TIMEOUT, which wins over the setting. Only the
    // setting has to be added to the parameters, as libpq reads the other two itself; the local
    // variable follows along so that failure() can judge and report the limit.
    int timeoutSeconds = settings.connectTimeoutSeconds;
    if (parameters.has("connect_timeout"))
        timeoutSeconds = parameters.value("connect_timeout").toInt();
    else if (!qEnvironmentVariableIsEmpty("PGCONNECT_TIMEOUT"))
        timeoutSeconds = qEnvironmentVariableIntValue("PGCONNECT_TIMEOUT");
    else if (timeoutSeconds > 0)
        parameters.setDefault("connect_timeout", QByteArray::number(timeoutSeconds));
    timeoutSeconds = timeoutSeconds > 0 ? qMax(timeoutSeconds, 2) : 0; // libpq's least timeout is 2 s
    // Values from the connection string stay in force. With the defaults, 30 idle seconds and
    // three probes 10 seconds apart make about 60 seconds.
    for (const auto &[keyword, value] : keepaliveDefaults)
        parameters.setDefault(keyword, value);

    QElapsedTimer timer;
    timer.start();
    PGconn *conn = parameters.connect({});
    // PQconnectionNeedsPassword is true only when the server asked and no password was available,
    // so a wrong one from PGPASSWORD leads to the error below and not to the prompt.
    if (PQstatus(conn) != CONNECTION_OK && PQconnectionNeedsPassword(conn) && prompt) {
        const QString login = QString::fromUtf8(PQuser(conn)) + QLatin1Char('@') + serverOf(conn);
        QString typed;
        // An empty entry counts as declining: connect() leaves an empty password out, so a second
        // try would just repeat the first.
        if (!prompt(login, &typed) || typed.isEmpty()) {
            *error = QStringLiteral("cannot connect: no password was given for %1").arg(login);
            PQfinish(conn);
            return nullptr;
        }
        QByteArray password = typed.toUtf8();
        typed.fill(QLatin1Char(' '));
        PQfinish(conn);
        // Time spent typing must not count, or 15 seconds at the prompt would make a quick refusal
        // look like a 10-second timeout.
        timer.restart();
        conn = parameters.connect(password);
        password.fill(' ');
    }
    if (PQstatus(conn) != CONNECTION_OK) {
        *error = failure(conn, timer.elapsed(), timeoutSeconds);
        PQfinish(conn);
        return nullptr;
    }
    return conn;
}

} // namespace velta::host
