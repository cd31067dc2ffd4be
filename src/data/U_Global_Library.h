#pragma once
// The global library of the direct purchase order screens: the second connection
// DBXConnection (its own database session, opened from the host's connection parameters
// and running the session set-up with company 0 as default), the connection reserved for
// background threads SQLconectionThreads (never opened by the module), and the text log.
// The purchase order list creates the instance Global_Library and frees it.

#include "data/Connection.h"

#include <QObject>
#include <QString>

namespace velta::data {

class TGlobal_Library : public QObject
{
    Q_OBJECT
public:
    explicit TGlobal_Library(QObject *parent = nullptr);
    ~TGlobal_Library() override;

    // Opens DBXConnection for the module's parameters "SERVER NAME" (a libpq conninfo of
    // host, port and dbname), "USER NAME", "PASSWORD" and "DEFAULT COMPANY". A connection
    // already open on the same server name with the same user is kept.
    void openDBXConnection(const QString &serverName, const QString &userName, const QString &password,
                           const QString &defaultCompany);

    // Sets the current company of DBXConnection's session.
    void SetEmpresa(double codigo_empresa);

    // Appends to the daily log file <log folder>/<Nome><yymmdd>.txt ("Notificacoes_" when
    // Nome is empty): msg alone when it contains "INICIO", msg and an empty line when it
    // contains "FIM", else "dd/mm/yyyy hh:mm:ss - msg". Writes nothing when the folder
    // cannot be created; other file errors throw std::runtime_error.
    void SaveLog(const QString &msg, const QString &Nome);
    // "LogPDV" beside the host program's executable unless set otherwise.
    QString logFolder() const;
    void setLogFolder(const QString &folder) { m_logFolder = folder; }

    // The password of the offline account, a deployment setting: the environment variable
    // VELTA_PDV_OFFLINE_PASSWORD, else the setting "pdv/offlinePassword" of QSettings.
    static QString offlinePassword();
    // The offline account's login (the suite's VELTA$PDV; PostgreSQL folds it to lower case).
    static QString offlineUserName() { return QStringLiteral("velta$pdv"); }

    Connection DBXConnection;
    Connection SQLconectionThreads;
    // When true the connections skip their session set-up and the thread connection logs
    // on with the offline account. No screen of the module sets it.
    bool ePDVOFFLine = false;

private:
    void SQLconectionThreadsBeforeConnect(Connection &connection);

    QString m_logFolder;
};

// The module-wide instance, set by whoever creates the object (the purchase order list).
extern TGlobal_Library *Global_Library;

} // namespace velta::data
