#pragma once
// The one exception type of the data layer for failures reported by the database server or
// by libpq (including a lost connection). The error dialog passes technicalMessage() to the
// database function pkg_erro.mensagem_erro, which parses exactly that form.

#include <QString>

#include <stdexcept>

struct pg_conn;
struct pg_result;

namespace velta::data {

class DbError : public std::runtime_error
{
public:
    DbError(const QString &sqlState, const QString &message, const QString &detail = {},
            const QString &hint = {}, const QString &constraintName = {});

    // The error of a failed statement. When the server gave no SQLSTATE (libpq's own
    // failures, such as a connection that broke while the statement ran) the state is
    // 08006 if the connection is gone, else XX000.
    static DbError fromResult(const pg_result *result, const pg_conn *conn);
    // The error of a failed connection attempt or of a connection that is gone.
    static DbError fromConnection(const pg_conn *conn, const QString &sqlState = QStringLiteral("08006"));

    const QString &sqlState() const { return m_sqlState; }
    const QString &message() const { return m_message; }
    const QString &detail() const { return m_detail; }
    const QString &hint() const { return m_hint; }
    const QString &constraintName() const { return m_constraint; }

    // Line 1 "SQLSTATE <code>: <primary message>"; line 2, only when there is a detail,
    // "DETAIL: <detail>". Also what what() returns (UTF-8).
    QString technicalMessage() const;

    // Class 08 (connection exception) or an administrator shutdown of the session.
    bool isConnectionError() const;
    // 57014: the statement was cancelled.
    bool isCancelled() const { return m_sqlState == QLatin1String("57014"); }

private:
    QString m_sqlState;
    QString m_message;
    QString m_detail;
    QString m_hint;
    QString m_constraint;
};

// Misuse of a dataset (no such field, not in edit mode, a required field without a value,
// a missing parameter value...). Not a database error.
class DatasetError : public std::runtime_error
{
public:
    explicit DatasetError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace velta::data
