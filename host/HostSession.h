#pragma once
// The host's own database session: connects as an application login, runs the suite's
// session set-up and leaves its connection parameters for the module.

#include "HostConnection.h"

#include <QList>
#include <QPair>

namespace velta::host {

class HostSession
{
public:
    HostSession() = default;
    ~HostSession();
    HostSession(const HostSession &) = delete;
    HostSession &operator=(const HostSession &) = delete;

    // Asks for the password when the server wants one that libpq could not find.
    void setPasswordPrompt(PasswordPrompt prompt) { m_passwordPrompt = std::move(prompt); }

    bool connect(const HostSettings &settings, QString *error);
    PGconn *handle() const { return m_conn; }

    // The parameter rows the module reads (name without the marker, value), in order.
    // The password appears only when the connection used one.
    static QList<QPair<QString, QString>> parameterRows(PGconn *conn, const HostSettings &settings);

    // For scripted runs: closes every top-level window after the delay, saving a picture of
    // the active one (the modal one, else the active window, else a visible one) first when a
    // path is given.
    void closeWindowsAfter(int milliseconds, const QString &screenshotPath = {});

    // For measurements: once the first window has been painted completely, prints
    // "first_paint_ns=<CLOCK_REALTIME in nanoseconds>" on standard output and closes every
    // top-level window.
    static void closeWindowsAfterFirstPaint();

private:
    bool exec(const char *sql, const QList<QByteArray> &params, QString *error);
    PGconn *m_conn = nullptr;
    PasswordPrompt m_passwordPrompt;
};

} // namespace velta::host
