// The global library: the second connection's session set-up, the thread connection's
// parameters, and the text log.
#include "DataTestSupport.h"

#include "data/DbError.h"
#include "data/SharedRoutines.h"
#include "data/U_Datamodule_Library.h"
#include "data/U_Global_Library.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace velta::data;

namespace {

// Builds a libpq keyword/value string from the server in the environment and the test's own
// database. The three-argument arg() fills all places in one pass, so a percent sign inside one
// value is not taken for another place.
QString serverName(const velta::test::TestDatabase &db)
{
    return QStringLiteral("host=%1 port=%2 dbname=%3")
        .arg(qEnvironmentVariable("PGHOST"), qEnvironmentVariable("PGPORT"), QString::fromStdString(db.name()));
}

// One row: which connection is opened, the company setting it gets and the company the session
// must then report. With no setting the two differ: 0 for the second connection, 1 for the
// module's.
struct SetupCase
{
    const char *name;
    bool secondConnection;
    const char *defaultCompany; // nullptr: parameter missing
    int expectedCompany;
};

// GoogleTest finds this overload by the argument's type and shows the row's name in failure
// messages instead of its raw bytes.
void PrintTo(const SetupCase &c, std::ostream *os)
{
    *os << c.name;
}

class SessionSetupTest : public ::testing::TestWithParam<SetupCase>
{
protected:
    // A member, so it outlives the connections, which are locals of the test body and are
    // destroyed first.
    velta::test::TestDatabase db;
};

// Catches a connection that logs on without the suite's session set-up (role, date style,
// company) or with the wrong default company when "DEFAULT COMPANY" is missing.
TEST_P(SessionSetupTest, RunsTheSessionSetUp)
{
    const SetupCase &c = GetParam();
    TGlobal_Library global;
    TDataModule_Library module;
    // Both owners are built but only the chosen connection is opened; the reference lets one set
    // of checks serve both.
    Connection &conn = c.secondConnection ? global.DBXConnection : module.Database1;
    if (c.secondConnection) {
        // A missing company goes in as a null string here, because the argument cannot be left
        // out.
        global.openDBXConnection(serverName(db), QStringLiteral("velta_app2"), QString(),
                                 c.defaultCompany ? QString::fromLatin1(c.defaultCompany) : QString());
    } else {
        conn.params().setParam(QStringLiteral("SERVER NAME"), serverName(db));
        conn.params().setParam(QStringLiteral("USER NAME"), QStringLiteral("velta_app2"));
        // Left unset rather than set to an empty text, so that the module's own default is what
        // gets tested.
        if (c.defaultCompany)
            conn.params().setParam(QStringLiteral("DEFAULT COMPANY"), QString::fromLatin1(c.defaultCompany));
        conn.open();
    }
    ASSERT_TRUE(conn.ownsHandle());
    EXPECT_EQ(EmpresaAtual(conn), QVariant(c.expectedCompany));
    // The role in effect must be the shared one, while the next check still finds the user who
    // logged on. Comparing both shows that the role was switched after log-on and the log-on name
    // was not lost.
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT current_user")).toString(), QStringLiteral("velta_user"));
    EXPECT_EQ(UsuarioBanco(conn), QStringLiteral("velta_app2"));
    EXPECT_EQ(conn.scalar(QStringLiteral("SHOW DateStyle")).toString(), QStringLiteral("ISO, DMY"));
}

// The row names become test name suffixes, so they must be unique and hold only letters, digits or
// underscores. The "x" row expects 0, the same as a missing company.
INSTANTIATE_TEST_SUITE_P(Cases, SessionSetupTest,
                         ::testing::Values(SetupCase{"SecondWithoutCompany", true, nullptr, 0},
                                           SetupCase{"SecondNotANumber", true, "x", 0},
                                           SetupCase{"SecondWithCompany", true, "7", 7},
                                           SetupCase{"ModuleWithoutCompany", false, nullptr, 1},
                                           SetupCase{"ModuleWithCompany", false, "3", 3}),
                         [](const auto &info) { return std::string(info.param.name); });

// Catches a second opening that drops a live connection to the same database and user (its
// session state would be lost), or one that keeps it for another user.
TEST(GlobalLibrary, KeepsTheConnectionForTheSameDatabaseAndUser)
{
    velta::test::TestDatabase db;
    TGlobal_Library global;
    global.openDBXConnection(serverName(db), QStringLiteral("velta_app2"), QString(), QStringLiteral("5"));
    // Moves the session away from its opening company 5. If the next opening logged on again or
    // repeated the set-up, the company would be 5 and not 9.
    global.SetEmpresa(9);
    const PGconn *first = global.DBXConnection.handle();
    global.openDBXConnection(serverName(db), QStringLiteral("velta_app2"), QString(), QStringLiteral("5"));
    EXPECT_EQ(global.DBXConnection.handle(), first);
    EXPECT_EQ(EmpresaAtual(global.DBXConnection), QVariant(9));
    // Another user needs a new session, so the 9 is gone and the company passed in, 5, applies
    // again.
    global.openDBXConnection(serverName(db), QStringLiteral("velta_app"), QString(), QStringLiteral("5"));
    EXPECT_EQ(UsuarioBanco(global.DBXConnection), QStringLiteral("velta_app"));
    EXPECT_EQ(EmpresaAtual(global.DBXConnection), QVariant(5));
}

// Catches the thread connection opened at creation, not copying the second connection's
// parameters, or taking the offline password from anywhere but the deployment setting.
TEST(GlobalLibrary, ThreadConnectionParameters)
{
    velta::test::TestDatabase db;
    TGlobal_Library global;
    EXPECT_FALSE(global.SQLconectionThreads.isConnected());
    global.openDBXConnection(serverName(db), QStringLiteral("velta_app2"), QString(), QStringLiteral("4"));
    // The test sets nothing on this connection itself, so the user and company 4 found below must
    // come from the second connection.
    global.SQLconectionThreads.open();
    EXPECT_EQ(UsuarioBanco(global.SQLconectionThreads), QStringLiteral("velta_app2"));
    EXPECT_EQ(EmpresaAtual(global.SQLconectionThreads), QVariant(4));
    global.SQLconectionThreads.close();

    // The handler is called directly, so the offline parameters can be checked without logging on
    // as that user. The variable exists only around the call, which shows it is read at that
    // moment and keeps it from later tests.
    qputenv("VELTA_PDV_OFFLINE_PASSWORD", "0ff1ine");
    global.ePDVOFFLine = true;
    global.SQLconectionThreads.beforeConnect(global.SQLconectionThreads);
    qunsetenv("VELTA_PDV_OFFLINE_PASSWORD");
    const ConnectionParams &p = global.SQLconectionThreads.params();
    EXPECT_EQ(p.param(QStringLiteral("USER NAME")), QStringLiteral("velta$pdv"));
    EXPECT_EQ(p.param(QStringLiteral("PASSWORD")), QStringLiteral("0ff1ine"));
    // Offline mode replaces the user and password only; server and company 4 remain those of the
    // second connection.
    EXPECT_EQ(p.param(QStringLiteral("SERVER NAME")), serverName(db));
    EXPECT_EQ(p.param(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("4"));
    EXPECT_FALSE(global.SQLconectionThreads.sessionSetup());
    EXPECT_FALSE(p.toString().contains(QLatin1String("0ff1ine")));
}

// Catches a password echoed by a failed log-on's error.
TEST(GlobalLibrary, FailedLogOnDoesNotShowThePassword)
{
    velta::test::TestDatabase db;
    TGlobal_Library global;
    try {
        global.openDBXConnection(serverName(db), QStringLiteral("nobody_here"), QStringLiteral("s3cr3t-pw"), {});
        FAIL() << "logged on";
    } catch (const DbError &e) {
        // The failure must be classed as a connection error, and its technical text must not
        // contain the password passed above.
        EXPECT_TRUE(e.isConnectionError());
        EXPECT_FALSE(e.technicalMessage().contains(QLatin1String("s3cr3t-pw")));
    }
    EXPECT_FALSE(global.DBXConnection.isConnected());
}

// Returns an empty list when the file cannot be opened. Text ending in a line feed yields one
// extra empty entry, so the sizes expected below are one above the number of lines written.
QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n');
}

// Catches the three line forms mixed up, the wrong file name, or a file error swallowed.
TEST(SaveLog, LineFormsAndFileName)
{
    QTemporaryDir temp;
    TGlobal_Library global;
    global.setLogFolder(temp.path() + QStringLiteral("/LogPDV"));
    global.SaveLog(QStringLiteral("INICIO envio de pedidos"), QStringLiteral("Envio_"));
    global.SaveLog(QStringLiteral("pedido 12 enviado"), QStringLiteral("Envio_"));
    global.SaveLog(QStringLiteral("FIM envio de pedidos"), QStringLiteral("Envio_"));
    global.SaveLog(QStringLiteral("sem nome"), QString());
    const QString day = QDate::currentDate().toString(QStringLiteral("yyMMdd"));
    const QStringList lines = readLines(temp.path() + QStringLiteral("/LogPDV/Envio_") + day + QStringLiteral(".txt"));
    // Three messages, the blank line that follows FIM and the empty piece after the last line feed
    // make five. It is an ASSERT because the indexing below needs all of them.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("INICIO envio de pedidos"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d - pedido 12 enviado$"))
                    .match(lines[1])
                    .hasMatch())
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("FIM envio de pedidos"));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QString());
    // An empty name falls back to the Notificacoes_ prefix; one line plus the empty end piece
    // gives 2.
    EXPECT_EQ(readLines(temp.path() + QStringLiteral("/LogPDV/Notificacoes_") + day + QStringLiteral(".txt")).size(), 2);

    // A plain file stands where the log folder's parent should be, so the folder cannot be
    // created. SaveLog must let that pass without throwing.
    QFile blocker(temp.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    global.setLogFolder(temp.path() + QStringLiteral("/file/LogPDV"));
    EXPECT_NO_THROW(global.SaveLog(QStringLiteral("x"), QString()));

    global.setLogFolder(temp.path() + QStringLiteral("/Dir"));
    // Here the folder exists, but a directory already bears the log file's name, so opening the
    // file fails. Unlike the folder case, this must reach the caller as an exception.
    QDir().mkpath(temp.path() + QStringLiteral("/Dir/Notificacoes_") + day + QStringLiteral(".txt"));
    EXPECT_THROW(global.SaveLog(QStringLiteral("x"), QString()), std::runtime_error);
}

} // namespace
