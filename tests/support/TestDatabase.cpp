/*
 * Gives a test its own PostgreSQL database, copied from a template on construction and dropped on
 * destruction. Both go through a short-lived connection to the postgres database, since a session
 * cannot drop the database it is connected to. Connections and results sit in owning pointers, so
 * a throw still releases them.
 */
#include "TestDatabase.h"

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace velta::test {

namespace {

std::string env(const char *name, const char *fallback = "")
{
    const char *v = std::getenv(name);
    // A variable set to an empty string counts as unset and yields the fallback.
    return v && *v ? v : fallback;
}

std::string templateName() { return env("VELTA_TEST_TEMPLATE", "velta_template"); }

std::string quoteLiteral(const std::string &s)
{
    std::string out = "'";
    for (char c : s) {
        if (c == '\'' || c == '\\')
            out += c;
        out += c;
    }
    return out + "'";
}

PgConnPtr connectTo(const std::string &conninfo)
{
    PgConnPtr c(PQconnectdb(conninfo.c_str()));
    // A failed PQconnectdb still returns an object that holds the message and needs PQfinish; c
    // sees to that when this throws.
    if (PQstatus(c.get()) != CONNECTION_OK)
        throw std::runtime_error("connection failed: " + std::string(PQerrorMessage(c.get())));
    // Silences notices, such as the one DROP DATABASE IF EXISTS raises for a missing database;
    // libpq would print them to stderr.
    PQsetNoticeProcessor(c.get(), [](void *, const char *) {}, nullptr);
    return c;
}

std::string adminConninfo(const std::string &db)
{
    return "dbname=" + quoteLiteral(db) + " user=" + quoteLiteral(env("PGUSER", "postgres"));
}

PgResultPtr run(PGconn *conn, const std::string &sql, const std::vector<std::string> &params)
{
    std::vector<const char *> values;
    for (const auto &p : params)
        values.push_back(p.c_str());
    return PgResultPtr(PQexecParams(conn, sql.c_str(), int(values.size()), nullptr,
                                    values.empty() ? nullptr : values.data(), nullptr, nullptr, 0));
}

} // namespace

TestDatabase::TestDatabase()
{
    // Process id and counter keep parallel tests apart: process 4711 makes t_4711_0, then
    // t_4711_1. Such names need no quoting in the SQL below.
    static std::atomic<int> counter{0};
    m_name = "t_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    auto admin = connectTo(adminConninfo("postgres"));
    execOk(admin.get(), "DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
    execOk(admin.get(), "CREATE DATABASE " + m_name + " TEMPLATE " + templateName());
    // A database's own rights are not copied from its template: take from the copy what
    // the template's set-up took from everybody.
    for (const char *right : {"TEMPORARY", "CONNECT"}) {
        // A null datacl means PostgreSQL's defaults, which grant PUBLIC both rights; grantee 0 is
        // PUBLIC. The copy loses a right only when the template lacks it.
        const std::string publicHasIt = scalar(admin.get(),
            "SELECT d.datacl IS NULL OR EXISTS (SELECT 1 FROM aclexplode(d.datacl) a"
            " WHERE a.grantee = 0 AND a.privilege_type = $2)"
            " FROM pg_database d WHERE d.datname = $1", {templateName(), right});
        if (publicHasIt == "f")
            execOk(admin.get(), std::string("REVOKE ") + right + " ON DATABASE " + m_name + " FROM PUBLIC");
    }
}

TestDatabase::~TestDatabase()
{
    // An exception leaving a destructor would end the test process, so a failed drop just leaves
    // the database behind.
    try {
        auto admin = connectTo(adminConninfo("postgres"));
        execOk(admin.get(), "DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
    } catch (...) {
    }
}

std::string TestDatabase::conninfo(const std::string &user) const
{
    return "dbname=" + quoteLiteral(m_name) + " user=" + quoteLiteral(user);
}

PgConnPtr TestDatabase::connectSuperuser() const { return connectTo(adminConninfo(m_name)); }

PgConnPtr TestDatabase::connectApp(const std::string &user, bool sessionSetup, int company) const
{
    auto c = connectTo(conninfo(user));
    if (sessionSetup) {
        // The role comes first, so both calls after it are made as velta_user.
        execOk(c.get(), "SET ROLE velta_user");
        execOk(c.get(), "SELECT velta.set_nls_parameters()");
        execOk(c.get(), "SELECT pkg_velta.set_empresa($1)", {std::to_string(company)});
    }
    return c;
}

void TestDatabase::execSuperuser(const std::string &sql) const
{
    auto c = connectSuperuser();
    // PQexec, unlike PQexecParams, accepts several statements in one string. The first error stops
    // the script, and an empty script throws too.
    PgResultPtr r(PQexec(c.get(), sql.c_str()));
    auto st = PQresultStatus(r.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error("fixture failed: " + std::string(PQresultErrorMessage(r.get())));
}

void execOk(PGconn *conn, const std::string &sql, const std::vector<std::string> &params)
{
    auto r = run(conn, sql, params);
    auto st = PQresultStatus(r.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error(sql + ": " + PQresultErrorMessage(r.get()));
}

std::string execFails(PGconn *conn, const std::string &sql)
{
    auto r = run(conn, sql, {});
    if (PQresultStatus(r.get()) != PGRES_FATAL_ERROR)
        throw std::runtime_error("statement did not fail: " + sql);
    // An error raised by libpq itself, such as a lost connection, carries no SQLSTATE and gives an
    // empty string.
    const char *state = PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
    return state ? state : "";
}

std::string scalar(PGconn *conn, const std::string &sql, const std::vector<std::string> &params)
{
    auto r = run(conn, sql, params);
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(sql + ": " + PQresultErrorMessage(r.get()));
    if (PQntuples(r.get()) == 0)
        return "<none>";
    if (PQgetisnull(r.get(), 0, 0))
        return "<null>";
    return PQgetvalue(r.get(), 0, 0);
}

} // namespace velta::test
