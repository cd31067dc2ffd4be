// DBSync's hand-over: the parameters the host leaves in its session become the module's
// parameter list, the rows are deleted, and the language follows "LANGUAGE".
#include "data/U_Datamodule_Library.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace velta::entry;

using namespace velta;
using namespace velta::test;

namespace {

class DBSyncTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        entry::moduleLoad();
        conn = db.connectApp();
    }
    void TearDown() override { LibExit(); }

    void leave(const std::vector<std::pair<std::string, std::string>> &rows)
    {
        int rank = 0;
        for (const auto &[name, value] : rows)
            execOk(conn.get(), "INSERT INTO velta.velta_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                   {name, value, std::to_string(++rank)});
    }

    data::Connection &database() { return data::DataModule_Library->Database1; }
    int language() { return data::DataModule_Library->siLangDispatcher_Main.activeLanguage(); }

    TestDatabase db;
    PgConnPtr conn;
};

} // namespace

// The marker is removed wherever it stands, the rows are read in rank order and deleted.
TEST_F(DBSyncTest, TakesOverTheParametersAndDeletesTheRows)
{
    leave({{"*BDE*USER NAME", "velta_app"}, {"*BDE*A*BDE*B", "x"}, {"*BDE*LANGUAGE", "3"}, {"OTHER", "kept"}});
    DBSync(nullptr, conn.get(), nullptr);
    EXPECT_EQ(database().handle(), conn.get());
    EXPECT_EQ(database().params().param(QStringLiteral("AB")), QStringLiteral("x"));
    EXPECT_EQ(database().params().names(), (QStringList{"USER NAME", "AB", "LANGUAGE"}));
    EXPECT_EQ(language(), 3);
    EXPECT_EQ(scalar(conn.get(), "SELECT string_agg(name, ',') FROM velta.velta_session"), "OTHER");
}

// A missing, empty or non-numeric LANGUAGE selects Portuguese, as does a session without rows.
TEST_F(DBSyncTest, LanguageFallsBackToPortuguese)
{
    const std::vector<std::vector<std::pair<std::string, std::string>>> cases = {
        {},
        {{"*BDE*USER NAME", "velta_app"}},
        {{"*BDE*LANGUAGE", ""}},
        {{"*BDE*LANGUAGE", "x"}},
    };
    for (const auto &rows : cases) {
        leave({{"*BDE*LANGUAGE", "2"}});
        DBSync(nullptr, conn.get(), nullptr);
        ASSERT_EQ(language(), 2);
        leave(rows);
        DBSync(nullptr, conn.get(), nullptr);
        EXPECT_EQ(language(), 1) << rows.size();
        if (rows.empty()) {
            EXPECT_EQ(database().params().size(), 0);
        }
    }
}
