// Invoices in the database: the situation an invoice takes from its history, and the
// release of a container for shipping or invoicing with its undoing.
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace velta::test;

namespace {

// Order 10 of company 1 (client 7, agent 8) with invoice 100 billed by company 2 and
// invoice 200 without billing company; container 1000 of invoice 100 with two content
// lines (by weight and by units), container 2000 of invoice 200 empty.
const char *const Invoices = R"SQL(
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'UM'), (2, 'DOIS');
INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 101, 'A'), (2, 102, 'B');
ALTER TABLE velta_ven.ordem_venda DISABLE TRIGGER ALL;
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, codigo_cliente, codigo_agente)
  VALUES (10, 1, 'Ordem', 'C', 7, 8);
ALTER TABLE velta_ven.ordem_venda ENABLE TRIGGER ALL;
INSERT INTO velta_ven.situacao_invoice (id_situacao_invoice, descricao) VALUES (1, 'Um'), (2, 'Dois'), (3, 'Três');
INSERT INTO velta_ven.invoice (id_invoice, id_ordem_venda, numero_invoice, codigo_empresa_faturamento) VALUES
  (100, 10, 'I-100', 2), (200, 10, 'I-200', NULL);
INSERT INTO velta_ven.container (id_container, id_invoice, numero_container) VALUES (1000, 100, 'C1'), (2000, 200, 'C2');
INSERT INTO velta_ven.container_produto (id_container_produto, id_container, codigo_empresa, sequencial_produto,
                                         tipo_unidade, quantidade) VALUES
  (11, 1000, 1, 1, 'P', 250.5), (12, 1000, 1, 2, 'U', 40);
)SQL";

class InvoiceRoutines : public ::testing::Test
{
protected:
    void SetUp() override { db.execSuperuser(Invoices); }

    TestDatabase db;
    PgConnPtr app = db.connectApp();
};

const char *const SituationOf = "SELECT coalesce(id_situacao_invoice::text, '-') FROM velta_ven.invoice WHERE id_invoice = $1";

// Catches a situation taken from the last row written instead of the newest by date, an
// invoice left with a deleted row's situation, and a row moved to another invoice that
// leaves its old invoice unchanged. Each step: the statement, then the situations of
// invoices 100 and 200.
TEST_F(InvoiceRoutines, InvoiceTakesTheSituationOfItsNewestHistoryRow)
{
    struct Step
    {
        const char *sql;
        const char *situation100;
        const char *situation200;
    };
    const Step steps[] = {
        {"INSERT INTO velta_ven.ordem_venda_historico (id_ordem_venda_historico, id_invoice, data, id_situacao_invoice)"
         " VALUES (1, 100, '2026-03-10', 2)", "2", "-"},
        // An older event written later does not win.
        {"INSERT INTO velta_ven.ordem_venda_historico (id_ordem_venda_historico, id_invoice, data, id_situacao_invoice)"
         " VALUES (2, 100, '2026-03-01', 1)", "2", "-"},
        // The same date: the greater key.
        {"INSERT INTO velta_ven.ordem_venda_historico (id_ordem_venda_historico, id_invoice, data, id_situacao_invoice)"
         " VALUES (3, 100, '2026-03-10', 3)", "3", "-"},
        {"UPDATE velta_ven.ordem_venda_historico SET data = '2026-04-01' WHERE id_ordem_venda_historico = 2", "1", "-"},
        {"UPDATE velta_ven.ordem_venda_historico SET id_invoice = 200 WHERE id_ordem_venda_historico = 2", "3", "1"},
        {"DELETE FROM velta_ven.ordem_venda_historico WHERE id_ordem_venda_historico = 3", "2", "1"},
        {"DELETE FROM velta_ven.ordem_venda_historico WHERE id_invoice = 100", "-", "1"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.sql);
        execOk(app.get(), s.sql);
        EXPECT_EQ(scalar(app.get(), SituationOf, {"100"}), s.situation100);
        EXPECT_EQ(scalar(app.get(), SituationOf, {"200"}), s.situation200);
    }
    EXPECT_EQ(scalar(app.get(), "SELECT usuario_criacao || (data_criacao IS NOT NULL)::text"
                                "  FROM velta_ven.ordem_venda_historico WHERE id_ordem_venda_historico = 2"),
              "velta_apptrue");
}

// Catches a situation computed from a view taken before another session's history row of
// the same invoice was committed: the older row written second must not win over the newer
// one committed first while it waited.
TEST_F(InvoiceRoutines, ConcurrentHistoryRowsOfAnInvoiceKeepTheNewest)
{
    PgConnPtr other = db.connectApp();
    execOk(app.get(), "BEGIN");
    execOk(app.get(), "INSERT INTO velta_ven.ordem_venda_historico (id_invoice, data, id_situacao_invoice)"
                      " VALUES (100, '2026-05-01', 3)");
    execOk(other.get(), "BEGIN");
    ASSERT_EQ(PQsendQuery(other.get(), "INSERT INTO velta_ven.ordem_venda_historico (id_invoice, data, id_situacao_invoice)"
                                       " VALUES (100, '2026-04-01', 1)"),
              1);
    // The second insert waits for the first session's lock on the invoice.
    const std::string waiting = "SELECT count(*) FROM pg_locks, pg_sleep(0.005) WHERE pid = $1 AND NOT granted";
    int polls = 0;
    while (scalar(app.get(), waiting, {std::to_string(PQbackendPID(other.get()))}) == "0")
        ASSERT_LT(++polls, 2000) << "the second session never waited for the first";
    execOk(app.get(), "COMMIT");
    while (PGresult *r = PQgetResult(other.get())) {
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
    }
    execOk(other.get(), "COMMIT");
    EXPECT_EQ(scalar(app.get(), SituationOf, {"100"}), "3");
}

const char *const ReleaseState =
    "SELECT concat_ws(' | ',"
    "  (SELECT concat_ws(',', p.codigo_empresa, p.codigo_cliente, p.codigo_representante, p.id_ordem_venda,"
    "                    p.data_pedido IS NOT NULL)"
    "     FROM velta_ven.pedido p JOIN velta_ven.container c ON c.sequencial_pedido = p.sequencial_pedido"
    "    WHERE c.id_container = $1),"
    "  (SELECT string_agg(concat_ws(':', i.sequencial_produto, i.tipo_unidade_medida, i.quantidade, i.peso),"
    "                     ',' ORDER BY i.sequencial_produto)"
    "     FROM velta_ven.item_pedido i JOIN velta_ven.container_produto cp"
    "       ON cp.sequencial_item_pedido = i.sequencial_item_pedido AND cp.sequencial_pedido = i.sequencial_pedido"
    "    WHERE cp.id_container = $1),"
    "  (SELECT concat_ws(',', usuario_liberacao_expedicao, data_liberacao_expedicao IS NOT NULL)"
    "     FROM velta_ven.container WHERE id_container = $1))";

// Catches a release that creates no shipping order or one of the wrong company, client or
// agent, items that do not match the contents, a release for invoicing that stamps the
// shipping release, and an undo that leaves the order, its items or the links behind.
TEST_F(InvoiceRoutines, ReleaseCreatesTheShippingOrderAndUndoRemovesIt)
{
    struct Case
    {
        const char *invoice;
        const char *container;
        const char *shipping;
        const char *released;
    };
    const Case cases[] = {
        {"100", "1000", "0", "2,7,8,10,t | 1:P:250.500:250.500,2:U:40.000 | f"},
        {"100", "1000", "1", "2,7,8,10,t | 1:P:250.500:250.500,2:U:40.000 | velta_app,t"},
        {"200", "2000", "0", "1,7,8,10,t | f"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.container) + " shipping " + c.shipping);
        execOk(app.get(), "CALL pkg_container.liberar_expedicao_faturamento($1, $2, $3)",
               {c.invoice, c.container, c.shipping});
        EXPECT_EQ(scalar(app.get(), ReleaseState, {c.container}), c.released);
        execOk(app.get(), "CALL pkg_container.desfazer_liberar_exped_fat($1)", {c.container});
        EXPECT_EQ(scalar(app.get(), ReleaseState, {c.container}), "f");
        EXPECT_EQ(scalar(app.get(), "SELECT count(*) FROM velta_ven.pedido"), "0");
        EXPECT_EQ(scalar(app.get(), "SELECT count(*) FROM velta_ven.item_pedido"), "0");
        EXPECT_EQ(scalar(app.get(), "SELECT count(*) FROM velta_ven.container_produto WHERE sequencial_pedido IS NOT NULL"
                                    " OR sequencial_item_pedido IS NOT NULL"),
                  "0");
    }
}

// Catches a release of a container through another invoice, a second release, and an undo
// of a billed shipping order: each refused with its own text, nothing changed.
TEST_F(InvoiceRoutines, RefusesAForeignContainerASecondReleaseAndUndoingABilledOne)
{
    EXPECT_EQ(execFails(app.get(), "CALL pkg_container.liberar_expedicao_faturamento(200, 1000, 0)"), "P0001");
    EXPECT_EQ(scalar(app.get(), "SELECT count(*) FROM velta_ven.pedido"), "0");
    execOk(app.get(), "CALL pkg_container.liberar_expedicao_faturamento(100, 1000, 1)");
    EXPECT_EQ(execFails(app.get(), "CALL pkg_container.liberar_expedicao_faturamento(100, 1000, 1)"), "P0001");
    EXPECT_EQ(scalar(app.get(), "SELECT count(*) || '/' || (SELECT count(*) FROM velta_ven.item_pedido) FROM velta_ven.pedido"),
              "1/2");
    execOk(app.get(), "UPDATE velta_ven.pedido SET situacao = 'F'");
    EXPECT_EQ(execFails(app.get(), "CALL pkg_container.desfazer_liberar_exped_fat(1000)"), "P0001");
    EXPECT_EQ(scalar(app.get(), "SELECT sequencial_pedido IS NOT NULL FROM velta_ven.container WHERE id_container = 1000"),
              "t");
}

} // namespace
