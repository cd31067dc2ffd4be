#pragma once
// What every screen test does first: run its fixture script on the test's fresh database,
// load the module, and hand it an application login's connection (with the host's session
// set-up) through DBSync, as the host does. The test calls LibExit() when it is done.
// Header-only: only tests that link the module's entries include it.

#include "ModuleApplication.h"
#include "ModuleEntries.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <string>

namespace velta::test {

inline std::string readTextFile(const std::string &path)
{
    QFile f(QString::fromStdString(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    return f.readAll().toStdString();
}

// Returns the connection handed to the module (the test keeps it open while the module runs).
inline PgConnPtr startModule(const TestDatabase &db, const std::string &fixturePath)
{
    db.execSuperuser(readTextFile(fixturePath));
    entry::moduleLoad();
    PgConnPtr conn = db.connectApp();
    DBSync(nullptr, conn.get(), nullptr);
    return conn;
}

} // namespace velta::test
