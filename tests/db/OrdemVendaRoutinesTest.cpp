// The export order routines: the copy of order items through key list 1.
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace velta::test;

namespace {

// Company 1: order 10 with three items (item 12 with every column filled), order 20 empty;
// company 2: order 30 with one item.
const char *const Orders = R"SQL(
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'UM'), (2, 'DOIS');
INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 101, 'A'), (2, 102, 'B'), (3, 103, 'C');
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria) VALUES
  (10, 1, 'Origem', 'C'), (20, 1, 'Destino', 'C'), (30, 2, 'Outra empresa', 'C');
INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade) VALUES
  (11, 10, 1, 100), (13, 10, 3, 300), (31, 30, 3, 30);
INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, tipo_unidade, quantidade,
  valor_unitario, valor_unitario_fob, valor_frete, resumido, nome, descricao_produto, embalagem_primaria,
  embalagem_secundaria, etiqueta_interna, etiqueta_externa, testeira, sif_dipoa, quantidade_pecas, tara, validade,
  padrao_limpeza, previsao_inicio_producao, previsao_embarque, peso_padrao, layout_testeira, layout_interna,
  id_imagem_etiqueta, id_ficha_tecnica, nome_arquivo_etiqueta, arquivo_etiqueta) VALUES
  (12, 10, 2, 'U', 2000.125, 6.12345, 5.5, 0.62345, 1, 'Resumido', 'Descrição', 'Primária', 'Secundária', 'Interna',
   'Externa', 'Testeira', 'SIF', 8, 0.75, '24 meses', 'Limpeza', '2026-01-05', '2026-02-10', 20, 7, 8, 9, 11,
   'etiqueta.prn', '\x00ff10'::bytea);
SELECT setval('velta_ven.sq_ordem_venda_item', 100);
)SQL";

const char *const ItemsOf = "SELECT coalesce(string_agg(sequencial_produto || ':' || id_ordem_venda_item, ','"
                            " ORDER BY id_ordem_venda_item), '') FROM velta_ven.ordem_venda_item"
                            " WHERE id_ordem_venda = $1";

// Catches a copy of items the session did not list (another session's list, another list
// number), of too few columns, or with keys not taken from the sequence: the listed items
// come into the destination with new keys, in the order of their source keys, each with
// every column of its source.
TEST(OrdemVendaRoutines, CopiesTheSessionsListedItemsWithEveryColumn)
{
    TestDatabase db;
    db.execSuperuser(Orders);
    auto other = db.connectApp("velta_app2");
    execOk(other.get(), "INSERT INTO velta.clausula_in (chave, numero) VALUES (1, 11)");
    auto app = db.connectApp();
    execOk(app.get(), "INSERT INTO velta.clausula_in (chave, numero) VALUES (1, 13), (1, 12), (2, 11)");
    execOk(app.get(), "CALL pkg_ordem_venda.copiar_itens_ordem_venda($1)", {"20"});
    EXPECT_EQ(scalar(app.get(), ItemsOf, {"20"}), "2:101,3:102");
    EXPECT_EQ(scalar(app.get(), ItemsOf, {"10"}), "1:11,2:12,3:13");
    EXPECT_EQ(scalar(app.get(), "SELECT count(*) FROM (SELECT DISTINCT to_jsonb(i) - 'id_ordem_venda_item' - 'id_ordem_venda'"
                                "  FROM velta_ven.ordem_venda_item i WHERE id_ordem_venda_item IN (12, 101)) t"),
              "1");
    EXPECT_EQ(scalar(app.get(), "SELECT encode(arquivo_etiqueta, 'hex') || nome_arquivo_etiqueta"
                                "  FROM velta_ven.ordem_venda_item WHERE id_ordem_venda_item = 101"),
              "00ff10etiqueta.prn");
}

// Catches a copy into an order that does not exist or across companies: each is refused with
// the routine's own text (P0001, shown to the user as it is) and copies nothing.
TEST(OrdemVendaRoutines, RefusesAnUnknownDestinationAndItemsOfAnotherCompany)
{
    TestDatabase db;
    db.execSuperuser(Orders);
    auto app = db.connectApp();
    struct Case
    {
        const char *listed;
        const char *destination;
        const char *message;
    };
    const Case cases[] = {
        {"11", "99", "A Ordem de Venda de destino 99 não existe."},
        {"11, 31", "20",
         "O item 31 pertence a uma Ordem de Venda da empresa 2, e a Ordem de Venda de destino 20 é da empresa 1."},
        {"11", "30",
         "O item 11 pertence a uma Ordem de Venda da empresa 1, e a Ordem de Venda de destino 30 é da empresa 2."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.destination);
        execOk(app.get(), "DELETE FROM velta.clausula_in");
        execOk(app.get(), std::string("INSERT INTO velta.clausula_in (chave, numero) SELECT 1, unnest('{") + c.listed +
                              "}'::numeric[])");
        const std::string call = std::string("CALL pkg_ordem_venda.copiar_itens_ordem_venda(") + c.destination + ")";
        const PgResultPtr failed(PQexec(app.get(), call.c_str()));
        ASSERT_EQ(PQresultStatus(failed.get()), PGRES_FATAL_ERROR);
        EXPECT_STREQ(PQresultErrorField(failed.get(), PG_DIAG_SQLSTATE), "P0001");
        EXPECT_STREQ(PQresultErrorField(failed.get(), PG_DIAG_MESSAGE_PRIMARY), c.message);
    }
    EXPECT_EQ(scalar(app.get(), "SELECT count(*) FROM velta_ven.ordem_venda_item"), "4");
}

} // namespace
