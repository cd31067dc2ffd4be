#pragma once
// Fixtures of the data layer tests: a fresh database per test (TestDatabase) and a
// Connection attached to a superuser session of it, for tests that create their own tables.

#include "data/Connection.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>

// Readable QString values in assertion messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace velta::test {

class DataTest : public ::testing::Test
{
protected:
    void SetUp() override { conn.attach(pg.get()); }

    // Runs fixture SQL on the test's own session.
    void sql(const std::string &statement) { execOk(pg.get(), statement); }
    std::string value(const std::string &query) { return scalar(pg.get(), query); }

    TestDatabase db;
    PgConnPtr pg = db.connectSuperuser();
    velta::data::Connection conn{QStringLiteral("Data_Base")};
};

} // namespace velta::test
