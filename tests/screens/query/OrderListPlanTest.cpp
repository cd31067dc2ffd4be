// The order lists' statements (the query screen's and the export order list's) reach a
// company's open orders through their index even in a plan made once for every situation (a
// prepared statement's generic plan), and never read the closed ones for the open list.
#include "data/SqlText.h"
#include "screens/export_order/OrdemVendaExportacaoSql.h"
#include "screens/query/ConsultaOrdensVendaSql.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <string>

using namespace velta::test;

namespace {

// The plan of the open orders' list, with the planner told to avoid sequential scans (a
// small test table would otherwise be scanned whatever the indexes) and to plan once.
std::string planOfOpenOrders(PGconn *c, const char *statement, const char *openArguments)
{
    execOk(c, "SET plan_cache_mode = force_generic_plan");
    execOk(c, "SET enable_seqscan = off");
    const QByteArray text = velta::data::parseSql(QString::fromUtf8(statement)).text;
    PGresult *p = PQprepare(c, "lista", text.constData(), 0, nullptr);
    EXPECT_EQ(PQresultStatus(p), PGRES_COMMAND_OK) << PQresultErrorMessage(p);
    PQclear(p);
    std::string plan;
    PGresult *r = PQexec(c, (std::string("EXPLAIN (ANALYZE, COSTS OFF, TIMING OFF) EXECUTE lista") + openArguments).c_str());
    for (int i = 0; i < PQntuples(r); ++i)
        plan += std::string(PQgetvalue(r, i, 0)) + '\n';
    PQclear(r);
    return plan;
}

// Catches a situation filter that no index serves when the statement is planned once: the
// open orders' index must be in the plan, and the closed orders' branch never run.
TEST(OrderListPlan, OpenOrdersThroughTheirIndexInAPlanMadeOnce)
{
    TestDatabase db;
    struct Case
    {
        const char *name;
        const char *statement;
        const char *openArguments;
    };
    const Case cases[] = {
        {"query screen", velta::screens::query::sql::Q_OrdensVenda, "(1, 'C', 'A')"},
        {"export order list", velta::screens::export_order::sql::MainTable, "(1, 'C', 'A', 0)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto app = db.connectApp();
        const std::string plan = planOfOpenOrders(app.get(), c.statement, c.openArguments);
        EXPECT_NE(plan.find("ix_ordem_venda_aberta"), std::string::npos) << plan;
        EXPECT_NE(plan.find("never executed"), std::string::npos) << plan;
        EXPECT_EQ(plan.find("Seq Scan on ordem_venda"), std::string::npos) << plan;
    }
}

} // namespace
