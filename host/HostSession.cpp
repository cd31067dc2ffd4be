#include "HostSession.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace velta::host {

HostSession::~HostSession()
{
    if (m_conn)
        PQfinish(m_conn);
}

bool HostSession::exec(const char *sql, const QList<QByteArray> &params, QString *error)
{
    std::vector<const char *> values;
    for (const auto &p : params)
        values.push_back(p.constData());
    PGresult *r = PQexecParams(m_conn, sql, int(values.size()), nullptr,
                               values.empty() ? nullptr : values.data(), nullptr, nullptr, 0);
    const auto st = PQresultStatus(r);
    const bool ok = st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
    if (!ok && error)
        *error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    return ok;
}

bool HostSession::connect(const HostSettings &settings, QString *error)
{
    QByteArray conninfo = settings.conninfo.toUtf8();
    // Without a connection string the PG* environment applies; the login defaults to
    // velta_app unless PGUSER names another.
    if (conninfo.isEmpty() && qEnvironmentVariableIsEmpty("PGUSER"))
        conninfo = "user=velta_app";
    m_conn = PQconnectdb(conninfo.constData());
    if (PQstatus(m_conn) != CONNECTION_OK) {
        *error = QStringLiteral("cannot connect: %1").arg(QString::fromUtf8(PQerrorMessage(m_conn)).trimmed());
        return false;
    }
    const char *super = PQparameterStatus(m_conn, "is_superuser");
    if (super && qstrcmp(super, "on") == 0) {
        *error = QStringLiteral("the host must log in as an application login, not as a superuser (%1)")
                     .arg(QString::fromUtf8(PQuser(m_conn)));
        return false;
    }
    if (!exec("SET ROLE velta_user", {}, error) || !exec("SELECT velta.set_nls_parameters()", {}, error)
        || !exec("SELECT pkg_velta.set_empresa($1)", {QByteArray::number(settings.defaultCompany)}, error)
        || !exec("SELECT pkg_velta.set_programa($1)", {QByteArray::number(settings.program)}, error))
        return false;

    int rank = 0;
    for (const auto &[name, value] : parameterRows(m_conn, settings)) {
        if (!exec("INSERT INTO velta.velta_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                  {QByteArrayLiteral("*BDE*") + name.toUtf8(), value.toUtf8(), QByteArray::number(++rank)}, error))
            return false;
    }
    return true;
}

QList<QPair<QString, QString>> HostSession::parameterRows(PGconn *conn, const HostSettings &settings)
{
    // SERVER NAME is a libpq connection string of host, port and database, so that the
    // module's second connection reaches the same database.
    auto quoted = [](const char *v) {
        QString s = QString::fromUtf8(v ? v : "");
        s.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        return QLatin1Char('\'') + s + QLatin1Char('\'');
    };
    QStringList server;
    if (const char *h = PQhost(conn); h && *h)
        server << QStringLiteral("host=") + quoted(h);
    if (const char *p = PQport(conn); p && *p)
        server << QStringLiteral("port=") + quoted(p);
    server << QStringLiteral("dbname=") + quoted(PQdb(conn));

    QList<QPair<QString, QString>> rows;
    rows.append({QStringLiteral("SERVER NAME"), server.join(QLatin1Char(' '))});
    rows.append({QStringLiteral("USER NAME"), QString::fromUtf8(PQuser(conn))});
    if (PQconnectionUsedPassword(conn))
        rows.append({QStringLiteral("PASSWORD"), QString::fromUtf8(PQpass(conn))});
    rows.append({QStringLiteral("DEFAULT COMPANY"), QString::number(settings.defaultCompany)});
    rows.append({QStringLiteral("LANGUAGE"), settings.language});
    return rows;
}

void HostSession::closeWindowsAfter(int milliseconds, const QString &screenshotPath)
{
    QTimer::singleShot(milliseconds, qApp, [screenshotPath] {
        if (!screenshotPath.isEmpty()) {
            QWidget *window = QApplication::activeModalWidget();
            if (!window)
                window = QApplication::activeWindow();
            if (window)
                window->grab().save(screenshotPath);
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
    });
}

} // namespace velta::host
