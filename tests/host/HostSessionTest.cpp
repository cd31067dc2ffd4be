// The host's hand-over: its session set-up and the parameter rows it leaves for the module.
#include "HostSession.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace velta::test;
using velta::host::HostSession;
using velta::host::HostSettings;

namespace {

HostSettings settingsFor(const TestDatabase &db, const std::string &user)
{
    HostSettings s;
    s.conninfo = QString::fromStdString(db.conninfo(user));
    s.language = QStringLiteral("3");
    s.defaultCompany = 2;
    s.program = 7313;
    return s;
}

} // namespace

// A superuser login would bypass the rights the module relies on: the host refuses it.
TEST(HostSession, RefusesSuperuserLogin)
{
    TestDatabase db;
    HostSession session;
    QString error;
    EXPECT_FALSE(session.connect(settingsFor(db, qgetenv("PGUSER").toStdString()), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("superuser")));
}

// The rows are left in the host's own session, in order, with the marker; no password
// row when the login used none; the session's company and program are set.
TEST(HostSession, LeavesParametersInItsOwnSession)
{
    TestDatabase db;
    HostSession session;
    QString error;
    ASSERT_TRUE(session.connect(settingsFor(db, "velta_app"), &error)) << error.toStdString();
    PGconn *c = session.handle();
    EXPECT_EQ(scalar(c, "SELECT string_agg(name || '=' || c_value, ';' ORDER BY n_value) FROM velta.velta_session"
                        " WHERE name NOT LIKE '*BDE*SERVER NAME'"),
              "*BDE*USER NAME=velta_app;*BDE*DEFAULT COMPANY=2;*BDE*LANGUAGE=3");
    EXPECT_EQ(scalar(c, "SELECT count(*) FROM velta.velta_session WHERE name = '*BDE*PASSWORD'"), "0");
    EXPECT_EQ(scalar(c, "SELECT pkg_velta.get_empresa()"), "2");

    // Another session sees none of these rows.
    auto other = db.connectApp();
    EXPECT_EQ(scalar(other.get(), "SELECT count(*) FROM velta.velta_session"), "0");
}

// SERVER NAME must let a second connection reach the same database.
TEST(HostSession, ServerNameReachesTheSameDatabase)
{
    TestDatabase db;
    HostSession session;
    QString error;
    ASSERT_TRUE(session.connect(settingsFor(db, "velta_app"), &error)) << error.toStdString();
    const std::string server = scalar(session.handle(),
        "SELECT c_value FROM velta.velta_session WHERE name = '*BDE*SERVER NAME'");
    PgConnPtr second(PQconnectdb((server + " user=velta_app").c_str()));
    ASSERT_EQ(PQstatus(second.get()), CONNECTION_OK) << PQerrorMessage(second.get());
    EXPECT_EQ(scalar(second.get(), "SELECT current_database()"), db.name());
}
