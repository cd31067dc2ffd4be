#pragma once
// Opens the host's connection. The connection string never holds the password, which every
// local user could read in the process list: libpq finds it in PGPASSWORD, the password file
// or a service file, or the user types it when the server asks for one. The connect waits a
// bounded time and TCP keepalives notice a server that went away.

#include <libpq-fe.h>

#include <QString>

#include <functional>

namespace velta::host {

struct HostSettings
{
    QString conninfo;      // empty: the PG* environment, user velta_app; never a password
    QString language = QStringLiteral("1");
    int defaultCompany = 1;
    int program = 0;       // program number whose access rights apply
    // Seconds the server has to answer the connect, unless the connection string or
    // PGCONNECT_TIMEOUT sets it; 0 waits without limit.
    int connectTimeoutSeconds = 10;
};

// Asks the user for the password of a login ("user@host"); false when the user declines.
using PasswordPrompt = std::function<bool(const QString &login, QString *password)>;

// The open connection, or nullptr with *error set. The prompt runs only when the server asks
// for a password that libpq could not find; without a prompt the error says where to put it.
PGconn *openConnection(const HostSettings &settings, const PasswordPrompt &prompt, QString *error);

} // namespace velta::host
