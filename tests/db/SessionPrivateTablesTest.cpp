// Session-private tables: velta.velta_session, velta.clausula_in and
// velta_fis.inconsistencia_contabilizacao keep each database session's rows apart.
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace velta::test;

namespace {

struct PrivateTable
{
    const char *view;
    const char *baseTable;
    const char *insertRow; // one row through the view
    const char *updateAll; // an UPDATE of the view without a condition
    const char *unchanged; // holds for a row as inserted, not after updateAll
    const char *textColumn; // a text column of the view, filled by insertRow
};

const PrivateTable kPrivateTables[] = {
    {"velta.velta_session", "velta.velta_session_data",
     "INSERT INTO velta.velta_session (name, c_value, n_value) VALUES ('*BDE*PASSWORD', 'x', 1)",
     "UPDATE velta.velta_session SET c_value = 'y'", "c_value = 'x'", "c_value"},
    {"velta.clausula_in", "velta.clausula_in_data",
     "INSERT INTO velta.clausula_in (chave, numero, caracter) VALUES (60, 7, 'k')",
     "UPDATE velta.clausula_in SET chave = 61", "chave = 60", "caracter"},
    {"velta_fis.inconsistencia_contabilizacao", "velta_fis.inconsistencia_contabilizacao_data",
     "INSERT INTO velta_fis.inconsistencia_contabilizacao (codigo_empresa, especie, descricao_erro)"
     " VALUES (1, 'NF', 'sem conta')",
     "UPDATE velta_fis.inconsistencia_contabilizacao SET especie = 'XX'", "especie = 'NF'", "especie"},
};

std::string countOf(PGconn *c, const std::string &relation)
{
    return scalar(c, "SELECT count(*) FROM " + relation);
}

class PrivateTableTest : public ::testing::TestWithParam<PrivateTable>
{
protected:
    TestDatabase db;
};

// Rows written by one session must neither be seen nor be touched by another one (of the
// same login, of another login, of a superuser), even by an UPDATE or DELETE without a
// condition.
TEST_P(PrivateTableTest, OtherSessionsNeitherSeeNorTouchTheRows)
{
    const PrivateTable &t = GetParam();
    auto owner = db.connectApp();
    auto sameLogin = db.connectApp();
    auto otherLogin = db.connectApp("velta_app2");
    auto superuser = db.connectSuperuser();
    execOk(owner.get(), t.insertRow);
    execOk(owner.get(), t.insertRow);

    for (PGconn *other : {sameLogin.get(), otherLogin.get(), superuser.get()}) {
        EXPECT_EQ(countOf(other, t.view), "0");
        execOk(other, t.insertRow);
        EXPECT_EQ(countOf(other, t.view), "1");
        execOk(other, t.updateAll);
        execOk(other, std::string("DELETE FROM ") + t.view);
        EXPECT_EQ(countOf(other, t.view), "0");
    }
    EXPECT_EQ(countOf(owner.get(), std::string(t.view) + " WHERE " + t.unchanged), "2");
    EXPECT_EQ(countOf(superuser.get(), t.baseTable), "2");
}

// The role of the application must reach the rows only through the views.
TEST_P(PrivateTableTest, BaseTableIsClosedToTheApplicationRole)
{
    const PrivateTable &t = GetParam();
    auto app = db.connectApp();
    EXPECT_EQ(execFails(app.get(), std::string("SELECT * FROM ") + t.baseTable), "42501");
}

// Catches a session filter that a cheaper function of the caller's, placed in a condition,
// runs before: it would see every session's rows (the host's password among them). The
// login may create no function of its own, not even a temporary one; one created for it
// sees only the caller's own rows.
TEST_P(PrivateTableTest, NoFunctionInAConditionSeesOtherSessionsRows)
{
    const PrivateTable &t = GetParam();
    auto owner = db.connectApp();
    auto intruder = db.connectApp("velta_app2");
    execOk(owner.get(), t.insertRow);
    const char *leak = "CREATE FUNCTION %s.leak(v text) RETURNS boolean LANGUAGE plpgsql COST 0.0000001 AS $$"
                       " BEGIN PERFORM set_config('probe.seen',"
                       " concat(current_setting('probe.seen', true), '|', v), false); RETURN true; END $$";
    for (PGconn *login : {owner.get(), intruder.get()}) {
        char sql[400];
        std::snprintf(sql, sizeof sql, leak, "pg_temp");
        EXPECT_EQ(execFails(login, sql), "42501");
        EXPECT_EQ(execFails(login, "CREATE TEMP TABLE probe (v int)"), "42501");
        EXPECT_EQ(execFails(login, "SELECT lo_create(0)"), "42501");
    }
    char sql[400];
    std::snprintf(sql, sizeof sql, leak, "public");
    db.execSuperuser(sql);

    // A plain column, so that the function is cheaper than the view's own condition.
    const std::string probe = std::string("SELECT count(*) FROM ") + t.view + " v WHERE public.leak(v." + t.textColumn + ")";
    // The intruder also keeps the planner off the session key's index, so that the rows are
    // read by a plain scan that applies the conditions in the order of their cost.
    execOk(intruder.get(), "SET enable_indexscan = off");
    execOk(intruder.get(), "SET enable_bitmapscan = off");
    EXPECT_EQ(scalar(intruder.get(), probe), "0");
    EXPECT_EQ(scalar(intruder.get(), "SELECT coalesce(current_setting('probe.seen', true), '')"), "");
    // The probe itself works: the owner's own row reaches it.
    EXPECT_EQ(scalar(owner.get(), probe), "1");
    EXPECT_NE(scalar(owner.get(), "SELECT coalesce(current_setting('probe.seen', true), '')"), "");
}

INSTANTIATE_TEST_SUITE_P(SessionPrivate, PrivateTableTest, ::testing::ValuesIn(kPrivateTables),
                         [](const auto &info) {
                             std::string name = info.param.baseTable;
                             for (char &ch : name)
                                 if (ch == '.')
                                     ch = '_';
                             return name;
                         });

// Rows stay with their session across transactions, also when one rolls back after the
// session key was first computed inside it.
TEST(SessionPrivate, RowsSurviveCommitsAndRollbacks)
{
    TestDatabase db;
    auto app = db.connectApp();
    execOk(app.get(), "BEGIN");
    execOk(app.get(), "INSERT INTO velta.clausula_in (chave, numero) VALUES (1, 10)");
    execOk(app.get(), "COMMIT");
    execOk(app.get(), "BEGIN");
    execOk(app.get(), "INSERT INTO velta.clausula_in (chave, numero) VALUES (1, 11)");
    execOk(app.get(), "ROLLBACK");
    EXPECT_EQ(scalar(app.get(), "SELECT string_agg(numero::text, ',') FROM velta.clausula_in WHERE chave = 1"),
              "10");
}

// Setting the cached session key by hand must not open another live session's rows.
TEST(SessionPrivate, ForgedSessionKeyIsIgnored)
{
    TestDatabase db;
    auto owner = db.connectApp();
    auto intruder = db.connectApp("velta_app2");
    execOk(owner.get(), "INSERT INTO velta.velta_session (name, c_value) VALUES ('*BDE*PASSWORD', 'segredo')");
    const std::string ownerKey = scalar(owner.get(), "SELECT velta.chave_sessao()");
    execOk(intruder.get(), "SELECT set_config('velta.chave_sessao', $1, false)", {ownerKey});
    EXPECT_EQ(scalar(intruder.get(), "SELECT count(*) FROM velta.velta_session"), "0");
    EXPECT_NE(scalar(intruder.get(), "SELECT velta.chave_sessao()"), ownerKey);
}

// Rows of a session that ended must be removed, from every private table, once another
// session writes to one of them.
TEST(SessionPrivate, RowsOfEndedSessionsAreRemoved)
{
    TestDatabase db;
    auto superuser = db.connectSuperuser();
    {
        auto ended = db.connectApp();
        for (const PrivateTable &t : kPrivateTables)
            execOk(ended.get(), t.insertRow);
        const std::string pid = scalar(ended.get(), "SELECT pg_backend_pid()");
        ended.reset();
        // The backend leaves the activity list shortly after the client disconnects.
        for (int i = 0; i < 500 && scalar(superuser.get(), "SELECT count(*) FROM pg_stat_activity WHERE pid = $1",
                                          {pid}) != "0";
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    auto alive = db.connectApp("velta_app2");
    execOk(alive.get(), "INSERT INTO velta.clausula_in (chave, numero) VALUES (2, 1)");
    for (const PrivateTable &t : kPrivateTables) {
        const std::string expected = std::string(t.baseTable) == "velta.clausula_in_data" ? "1" : "0";
        EXPECT_EQ(countOf(superuser.get(), t.baseTable), expected) << t.baseTable;
    }
}

// A login that has not taken the application role must reach nothing.
TEST(SessionPrivate, LoginWithoutRoleHasNoRights)
{
    TestDatabase db;
    auto bare = db.connectApp("velta_app", false);
    EXPECT_EQ(execFails(bare.get(), "SELECT * FROM velta.clausula_in"), "42501");
    EXPECT_EQ(execFails(bare.get(), "SELECT * FROM velta_ven.ordem_venda"), "42501");
}

} // namespace
