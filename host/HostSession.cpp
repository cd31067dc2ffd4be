/*
 * Prepares one database session and stores its connection parameters as rows in
 * velta.velta_session. connect() opens the connection, refuses a superuser, switches the role,
 * runs the set-up calls and inserts what parameterRows() returns, stopping at the first failure. A
 * connection that was opened stays in m_conn even when a later step fails, and the destructor ends
 * it. Separately, two functions close the visible windows after a delay or after the first paint;
 * they need a running QApplication.
 */
#include "HostSession.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <vector>

namespace velta::host {

namespace {

void closeVisibleWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
}

// Watches the paint events of top-level windows. The window's children are painted in the
// same pass, right after the window itself: a zero timer started at the window's paint event
// fires once the whole pass is done.
class FirstPaintWatcher : public QObject
{
public:
    // Installed on the application, this sees the events of all its objects, hence the
    // isWidgetType() test before the cast. It returns false so that each event still reaches its
    // target.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            // Set before the timer fires, so that paint events of other windows in between do not
            // start a second timer.
            m_seen = true;
            QTimer::singleShot(0, qApp, [this] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("first_paint_ns=%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                // The filter goes first so that the events caused by closing the windows no longer
                // pass through it. The watcher has no parent and must delete itself.
                qApp->removeEventFilter(this);
                closeVisibleWindows();
                deleteLater();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

HostSession::~HostSession()
{
    if (m_conn)
        PQfinish(m_conn);
}

// Parameters are sent as text and the server infers their types, so each value ends at its first
// zero byte. Rows a SELECT returns are dropped; only success or the error text comes back. A null
// result, as when memory runs out, reads as a failed status.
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
    m_conn = openConnection(settings, m_passwordPrompt, error);
    if (!m_conn)
        return false;
    // The server reports this value at login, so no query is needed. The test comes before SET
    // ROLE because it is about the login itself.
    const char *super = PQparameterStatus(m_conn, "is_superuser");
    if (super && qstrcmp(super, "on") == 0) {
        *error = QStringLiteral("the host must log in as an application login, not as a superuser (%1)")
                     .arg(QString::fromUtf8(PQuser(m_conn)));
        return false;
    }
    // The role changes first, so the set-up calls and the insert below run with the rights of
    // velta_user.
    if (!exec("SET ROLE velta_user", {}, error) || !exec("SELECT velta.set_nls_parameters()", {}, error)
        || !exec("SELECT pkg_velta.set_empresa($1)", {QByteArray::number(settings.defaultCompany)}, error)
        || !exec("SELECT pkg_velta.set_programa($1)", {QByteArray::number(settings.program)}, error))
        return false;

    // One statement for all rows: a round trip each would only add to the start-up.
    QByteArray insert = "INSERT INTO velta.velta_session (name, c_value, n_value) VALUES ";
    QList<QByteArray> values;
    int rank = 0;
    for (const auto &[name, value] : parameterRows(m_conn, settings)) {
        // Each row takes three placeholders: with three rows done, values holds 9 entries and the
        // fourth row gets $10, $11 and $12. The statement text contains only these numbers, never
        // a value. The rank, counted from 1, records the order of the rows.
        const int first = int(values.size()) + 1;
        insert += QByteArray(rank > 0 ? ", " : "") + "($" + QByteArray::number(first) + ", $"
                  + QByteArray::number(first + 1) + ", $" + QByteArray::number(first + 2) + ")";
        values << QByteArrayLiteral("*BDE*") + name.toUtf8() << value.toUtf8() << QByteArray::number(++rank);
    }
    return exec(insert.constData(), values, error);
}

QList<QPair<QString, QString>> HostSession::parameterRows(PGconn *conn, const HostSettings &settings)
{
    // SERVER NAME is a libpq connection string of host, port and database, so that the
    // module's second connection reaches the same database.
    auto quoted = [](const char *v) {
        QString s = QString::fromUtf8(v ? v : "");
        // Backslashes must be doubled before quotes are escaped, or the ones added for the quotes
        // would be doubled too. The name o'b becomes 'o\'b'.
        s.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        return QLatin1Char('\'') + s + QLatin1Char('\'');
    };
    QStringList server;
    // An empty host or port is left out, so that whoever connects with the string gets libpq's
    // default for it.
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
    // The path is captured by copy because this function returns long before the timer fires. The
    // session is not captured, so it may be gone by then.
    QTimer::singleShot(milliseconds, qApp, [screenshotPath] {
        if (!screenshotPath.isEmpty()) {
            QWidget *window = QApplication::activeModalWidget();
            if (!window)
                window = QApplication::activeWindow();
            // Without a window manager (a bare X server) no window may have been activated.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (!window && w->isVisible())
                    window = w;
            // grab() renders the widget itself, so other windows covering it do not show in the
            // picture. The file suffix selects the image format.
            if (window)
                window->grab().save(screenshotPath);
        }
        closeVisibleWindows();
    });
}

void HostSession::closeWindowsAfterFirstPaint()
{
    // Call this before the first window is shown; otherwise a later repaint is taken for the first
    // paint.
    qApp->installEventFilter(new FirstPaintWatcher);
}

} // namespace velta::host
