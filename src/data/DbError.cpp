/*
 * Turns libpq failures into DbError exceptions and composes their technical text. Both factories
 * gather what libpq reports, clean its free-form messages and hand the parts to the constructor,
 * which keeps them apart and also gives the composed text to std::runtime_error. what() and
 * technicalMessage() agree because one helper builds both.
 */
#include "data/DbError.h"

#include <libpq-fe.h>

namespace velta::data {

namespace {

QString composeTechnical(const QString &state, const QString &message, const QString &detail)
{
    QString text = QStringLiteral("SQLSTATE ") + state + QStringLiteral(": ") + message;
    if (!detail.isEmpty())
        text += QStringLiteral("\nDETAIL: ") + detail;
    return text;
}

QString field(const PGresult *r, int code)
{
    // A null result, or a diagnostic field the server did not send, gives a null QString, which
    // fromResult() detects with isEmpty().
    const char *v = r ? PQresultErrorField(r, code) : nullptr;
    return v ? QString::fromUtf8(v) : QString();
}

// libpq's own messages end with a newline and may start with "ERROR:  " or "FATAL:  ".
QString cleanLibpqMessage(const char *raw)
{
    QString text = QString::fromUtf8(raw ? raw : "").trimmed();
    // Removes one severity word at most: "ERROR:  no such table" becomes "no such table". The trim
    // above has to come first, since startsWith() looks at the very first character.
    for (const auto *prefix : {"ERROR:", "FATAL:", "PANIC:"}) {
        if (text.startsWith(QLatin1String(prefix))) {
            text = text.mid(int(qstrlen(prefix))).trimmed();
            break;
        }
    }
    return text;
}

} // namespace

DbError::DbError(const QString &sqlState, const QString &message, const QString &detail,
                 const QString &hint, const QString &constraintName)
    : std::runtime_error(composeTechnical(sqlState, message, detail).toStdString())
    , m_sqlState(sqlState)
    , m_message(message)
    , m_detail(detail)
    , m_hint(hint)
    , m_constraint(constraintName)
{
}

DbError DbError::fromResult(const PGresult *result, const PGconn *conn)
{
    QString state = field(result, PG_DIAG_SQLSTATE);
    QString message = field(result, PG_DIAG_MESSAGE_PRIMARY);
    const bool connectionGone = conn && PQstatus(conn) == CONNECTION_BAD;
    // The primary message field is preferred, then the whole text of the result, then the text of
    // the connection, so a null result can still yield a message when conn is given.
    if (message.isEmpty()) {
        message = cleanLibpqMessage(result ? PQresultErrorMessage(result) : nullptr);
        if (message.isEmpty() && conn)
            message = cleanLibpqMessage(PQerrorMessage(conn));
    }
    if (state.isEmpty())
        state = connectionGone ? QStringLiteral("08006") : QStringLiteral("XX000");
    return DbError(state, message, field(result, PG_DIAG_MESSAGE_DETAIL), field(result, PG_DIAG_MESSAGE_HINT),
                   field(result, PG_DIAG_CONSTRAINT_NAME));
}

DbError DbError::fromConnection(const PGconn *conn, const QString &sqlState)
{
    QString message = conn ? cleanLibpqMessage(PQerrorMessage(conn)) : QString();
    if (message.isEmpty())
        message = QStringLiteral("no connection to the server");
    return DbError(sqlState, message);
}

QString DbError::technicalMessage() const
{
    return composeTechnical(m_sqlState, m_message, m_detail);
}

bool DbError::isConnectionError() const
{
    return m_sqlState.startsWith(QLatin1String("08")) || m_sqlState == QLatin1String("57P01")
        || m_sqlState == QLatin1String("57P02") || m_sqlState == QLatin1String("57P03");
}

DatasetError::DatasetError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

} // namespace velta::data
