#pragma once
// What the screen benchmarks share: the clock, and an application login's connection with
// the session set-up the host runs.

#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// Connects to db as velta_app (host and port from the PG* environment) and runs the host's
// session set-up for the company; exits with a message naming the program on failure.
inline PGconn *connectApp(const char *program, const char *db, int company)
{
    const std::string conninfo = std::string("user=velta_app dbname=") + db;
    PGconn *c = PQconnectdb(conninfo.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        std::fprintf(stderr, "%s: %s", program, PQerrorMessage(c));
        std::exit(2);
    }
    PQclear(PQexec(c, "SET ROLE velta_user"));
    PQclear(PQexec(c, "SELECT velta.set_nls_parameters()"));
    PQclear(PQexec(c, ("SELECT pkg_velta.set_empresa(" + std::to_string(company) + ")").c_str()));
    return c;
}

} // namespace bench
