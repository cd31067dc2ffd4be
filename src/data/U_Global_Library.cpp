/*
 * Keeps two database connections, the text log and the settings of the offline account. The
 * beforeConnect hooks read ePDVOFFLine when they are called, so the flag takes effect at the next
 * call and not on a session already open. DBXConnection gets its parameters from
 * openDBXConnection(), and the thread connection derives its own from them, so DBXConnection has
 * to be filled in first. SaveLog() uses neither connection.
 */
#include "data/U_Global_Library.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <stdexcept>

namespace velta::data {

TGlobal_Library *Global_Library = nullptr;

TGlobal_Library::TGlobal_Library(QObject *parent)
    : QObject(parent)
    , DBXConnection(QStringLiteral("DBXConnection"), 0)
    , SQLconectionThreads(QStringLiteral("SQLconectionThreads"), 0)
{
    DBXConnection.beforeConnect = [this](Connection &connection) { connection.setSessionSetup(!ePDVOFFLine); };
    SQLconectionThreads.beforeConnect = [this](Connection &connection) { SQLconectionThreadsBeforeConnect(connection); };
}

TGlobal_Library::~TGlobal_Library() = default;

void TGlobal_Library::SQLconectionThreadsBeforeConnect(Connection &connection)
{
    ConnectionParams &params = connection.params();
    const ConnectionParams &source = DBXConnection.params();
    if (!ePDVOFFLine) {
        // The whole set is copied at each call, so the thread connection follows a later change of
        // DBXConnection's login.
        params = source;
    } else {
        // Clearing first removes an online login copied by an earlier call; only the server name
        // and, when present, the default company are carried over.
        params.clear();
        params.setParam(QStringLiteral("SERVER NAME"), source.param(QStringLiteral("SERVER NAME")));
        params.setParam(QStringLiteral("USER NAME"), offlineUserName());
        params.setParam(QStringLiteral("PASSWORD"), offlinePassword());
        if (source.contains(QStringLiteral("DEFAULT COMPANY")))
            params.setParam(QStringLiteral("DEFAULT COMPANY"), source.param(QStringLiteral("DEFAULT COMPANY")));
    }
    connection.setSessionSetup(!ePDVOFFLine);
}

QString TGlobal_Library::offlinePassword()
{
    const QString fromEnvironment = qEnvironmentVariable("VELTA_PDV_OFFLINE_PASSWORD");
    // An environment variable that is set but empty counts as absent.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QSettings().value(QStringLiteral("pdv/offlinePassword")).toString();
}

void TGlobal_Library::openDBXConnection(const QString &serverName, const QString &userName,
                                        const QString &password, const QString &defaultCompany)
{
    const ConnectionParams &current = DBXConnection.params();
    if (DBXConnection.isConnected() && current.param(QStringLiteral("SERVER NAME")) == serverName
        && current.param(QStringLiteral("USER NAME")) == userName)
        return;
    DBXConnection.close();
    ConnectionParams &params = DBXConnection.params();
    params.setParam(QStringLiteral("SERVER NAME"), serverName);
    params.setParam(QStringLiteral("USER NAME"), userName);
    params.setParam(QStringLiteral("PASSWORD"), password);
    params.setParam(QStringLiteral("DEFAULT COMPANY"), defaultCompany);
    DBXConnection.open();
}

void TGlobal_Library::SetEmpresa(double codigo_empresa)
{
    DBXConnection.exec(QStringLiteral("SELECT pkg_velta.set_empresa(:empresa)"),
                       {{QStringLiteral("empresa"), codigo_empresa}});
    DBXConnection.rememberSession();
}

QString TGlobal_Library::logFolder() const
{
    if (!m_logFolder.isEmpty())
        return m_logFolder;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/LogPDV");
}

void TGlobal_Library::SaveLog(const QString &msg, const QString &Nome)
{
    const QString folder = logFolder();
    if (!QDir().mkpath(folder))
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QString prefix = Nome.isEmpty() ? QStringLiteral("Notificacoes_") : Nome;
    // The date in the name starts a new file each day: with an empty Nome, 3 March 2024 gives
    // Notificacoes_240303.txt.
    const QString path = folder + u'/' + prefix + now.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".txt");
    QString text;
    // The match is case-sensitive and INICIO is tested first, so a message holding both words is
    // written as an opening line without the blank line after it.
    if (msg.contains(QLatin1String("INICIO")))
        text = msg + u'\n';
    else if (msg.contains(QLatin1String("FIM")))
        text = msg + QStringLiteral("\n\n");
    else
        text = now.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QStringLiteral(" - ") + msg + u'\n';
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::runtime_error(QStringLiteral("Cannot open the log file %1: %2").arg(path, file.errorString()).toStdString());
    const QByteArray bytes = text.toUtf8();
    // QFile buffers writes, so a full disk may show only at flush(); a short write and a failed
    // flush are both reported as errors.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error(QStringLiteral("Cannot write the log file %1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace velta::data
