#pragma once
// A fresh PostgreSQL database per test, cloned from the template that the test command
// builds (schema plus a small common fixture). The server is reached through the PG*
// variables the test command exports; PGUSER is a superuser of that throwaway cluster.

#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

namespace velta::test {

struct PgConnDeleter {
    void operator()(PGconn *c) const { PQfinish(c); }
};
using PgConnPtr = std::unique_ptr<PGconn, PgConnDeleter>;

struct PgResultDeleter {
    void operator()(PGresult *r) const { PQclear(r); }
};
using PgResultPtr = std::unique_ptr<PGresult, PgResultDeleter>;

class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    const std::string &name() const { return m_name; }

    // libpq conninfo of this database for a login (host and port from the environment).
    std::string conninfo(const std::string &user) const;

    // A superuser connection to this database.
    PgConnPtr connectSuperuser() const;

    // A connection as an application login. With sessionSetup it runs what the host runs
    // after connecting: SET ROLE velta_user, velta.set_nls_parameters(),
    // pkg_velta.set_empresa(company).
    PgConnPtr connectApp(const std::string &user = "velta_app", bool sessionSetup = true,
                         int company = 1) const;

    // Runs a script of statements as superuser on this database (fixtures of one test).
    void execSuperuser(const std::string &sql) const;

private:
    std::string m_name;
};

// Runs a statement that must succeed; throws std::runtime_error with the server's message.
void execOk(PGconn *conn, const std::string &sql, const std::vector<std::string> &params = {});

// Runs a statement that must fail; returns its SQLSTATE.
std::string execFails(PGconn *conn, const std::string &sql);

// First column of the first row as text ("<null>" for null, "<none>" without a row).
std::string scalar(PGconn *conn, const std::string &sql, const std::vector<std::string> &params = {});

} // namespace velta::test
