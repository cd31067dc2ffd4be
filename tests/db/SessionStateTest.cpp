// Session state of the suite: current company, access flags per user and program, the
// companies a user may work for, and the session's date format.
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace velta::test;

namespace {

// Each connection must keep its own company, and clearing it must give null again.
TEST(SessionState, CompanyBelongsToTheSession)
{
    TestDatabase db;
    auto first = db.connectApp("velta_app", true, 1);
    auto second = db.connectApp("velta_app", true, 0);
    EXPECT_EQ(scalar(first.get(), "SELECT pkg_velta.get_empresa()"), "1");
    EXPECT_EQ(scalar(second.get(), "SELECT pkg_velta.get_empresa()"), "0");

    execOk(first.get(), "SELECT pkg_velta.set_empresa($1)", {"12"});
    EXPECT_EQ(scalar(first.get(), "SELECT pkg_velta.get_empresa()"), "12");
    EXPECT_EQ(scalar(second.get(), "SELECT pkg_velta.get_empresa()"), "0");

    execOk(first.get(), "SELECT pkg_velta.set_empresa(NULL)");
    EXPECT_EQ(scalar(first.get(), "SELECT pkg_velta.get_empresa()"), "<null>");
    auto fresh = db.connectApp("velta_app", false);
    execOk(fresh.get(), "SET ROLE velta_user");
    EXPECT_EQ(scalar(fresh.get(), "SELECT pkg_velta.get_empresa()"), "<null>");
}

// A company given as a fraction-free number from a float parameter must still compare
// with the integer company keys.
TEST(SessionState, CompanyFromFloatTextComparesWithKeys)
{
    TestDatabase db;
    db.execSuperuser("INSERT INTO velta_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'TRES')");
    auto app = db.connectApp();
    execOk(app.get(), "SELECT pkg_velta.set_empresa($1)", {"3.0"});
    EXPECT_EQ(scalar(app.get(), "SELECT razao_social FROM velta_fis.empresa"
                                " WHERE codigo_empresa = pkg_velta.get_empresa()"),
              "TRES");
}

// Dates must be read day first after the session set-up.
TEST(SessionState, NlsParametersReadDatesDayFirst)
{
    TestDatabase db;
    auto app = db.connectApp();
    EXPECT_EQ(scalar(app.get(), "SHOW DateStyle"), "ISO, DMY");
    EXPECT_EQ(scalar(app.get(), "SELECT '03/04/2024'::date::text"), "2024-04-03");
}

struct RightsCase
{
    const char *name;
    const char *program;  // set with set_programa; nullptr leaves it unset
    const char *expected; // no_insert,no_update,no_delete as the functions return them
};

// Rights rows: velta_app on program 7314 forbids update and delete, on 7313 nothing;
// velta_app2 (another user) is forbidden everything on 7840.
const RightsCase kRightsCases[] = {
    {"RowForbiddingSome", "7314", "0,1,1"},
    {"RowAllowingAll", "7313", "0,0,0"},
    {"NoRowForUserAndProgram", "7840", "<null>,<null>,<null>"},
    {"NoProgramSet", nullptr, "<null>,<null>,<null>"},
};

class RightsTest : public ::testing::TestWithParam<RightsCase>
{
};

// The flags must come from the login user's row for the session's current program, and be
// null (not 0 or 1 of another row) when there is none.
TEST_P(RightsTest, FlagsFollowUserAndProgram)
{
    TestDatabase db;
    db.execSuperuser("INSERT INTO velta.direito_programa VALUES"
                     " ('velta_app', 7314, 0, 1, 1), ('velta_app', 7313, 0, 0, 0),"
                     " ('velta_app2', 7840, 1, 1, 1)");
    auto app = db.connectApp();
    if (GetParam().program)
        execOk(app.get(), "SELECT pkg_velta.set_programa($1)", {GetParam().program});
    EXPECT_EQ(scalar(app.get(), "SELECT concat_ws(',', coalesce(pkg_velta.get_no_insert()::text, '<null>'),"
                                " coalesce(pkg_velta.get_no_update()::text, '<null>'),"
                                " coalesce(pkg_velta.get_no_delete()::text, '<null>'))"),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(SessionState, RightsTest, ::testing::ValuesIn(kRightsCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A user may work for its listed companies only, or for all with a row for company 0;
// another user's rows never count.
TEST(SessionState, CompanyPermissionPerUser)
{
    TestDatabase db;
    db.execSuperuser("INSERT INTO velta.usuario_empresa VALUES ('velta_app', 1), ('velta_app', 3),"
                     " ('velta_app2', 0)");
    auto app = db.connectApp();
    auto app2 = db.connectApp("velta_app2");
    const std::string check = "SELECT string_agg(velta.permissao_empresa(c)::text, ',' ORDER BY c)"
                              " FROM unnest(ARRAY[1, 2, 3, 99]) c";
    EXPECT_EQ(scalar(app.get(), check), "1,0,1,0");
    EXPECT_EQ(scalar(app2.get(), check), "1,1,1,1");
    auto bareSuperuser = db.connectSuperuser();
    EXPECT_EQ(scalar(bareSuperuser.get(), check), "0,0,0,0");
}

// The application role must not be able to grant itself rights or companies.
TEST(SessionState, RightsTablesAreReadOnlyForTheApplication)
{
    TestDatabase db;
    auto app = db.connectApp();
    EXPECT_EQ(execFails(app.get(), "INSERT INTO velta.direito_programa VALUES ('velta_app', 1, 0, 0, 0)"), "42501");
    EXPECT_EQ(execFails(app.get(), "INSERT INTO velta.usuario_empresa VALUES ('velta_app', 0)"), "42501");
    EXPECT_EQ(execFails(app.get(), "DELETE FROM velta.erro_mensagem"), "42501");
}

} // namespace
