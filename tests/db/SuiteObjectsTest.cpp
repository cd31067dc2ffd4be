// Views and finance routines of the suite, and the application role's rights on them.
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace velta::test;

namespace {

// The party searches must list every entity with its id, its name under both names the
// screens use, and its active flag.
TEST(SuiteViews, EntityViewListsNameAndActiveFlag)
{
    TestDatabase db;
    db.execSuperuser("INSERT INTO velta_ven.entidade (id_entidade, razao_social, ativa) VALUES"
                     " (10, 'IMPORTADORA A', 1), (11, 'IMPORTADORA B', 0)");
    auto app = db.connectApp();
    EXPECT_EQ(scalar(app.get(), "SELECT string_agg(concat_ws('|', id_entidade, razao_social, nome, ativa), ';'"
                                " ORDER BY id_entidade) FROM velta_ven.v_entidade"),
              "10|IMPORTADORA A|IMPORTADORA A|1;11|IMPORTADORA B|IMPORTADORA B|0");
}

// The export-type lookup must list the logistics system's codes with their texts.
TEST(SuiteViews, ExportTypesOfTheLogisticsSystem)
{
    TestDatabase db;
    db.execSuperuser("INSERT INTO velta_ven.tipo_exportacao_osgt VALUES ('01', 'DIRETA'), ('08', 'OUTROS')");
    auto app = db.connectApp();
    EXPECT_EQ(scalar(app.get(), "SELECT string_agg(cod_tp_exportacao || '=' || desc_tp_exportacao, ','"
                                " ORDER BY 1) FROM velta_ven.v_tipo_exportacao_osgt"),
              "01=DIRETA,08=OUTROS");
}

// Rates: 1 for the national currency, the day's value whatever the time asked, null for a
// day without a rate.
TEST(SuiteRoutines, ExchangeRateOfADay)
{
    TestDatabase db;
    db.execSuperuser("INSERT INTO velta_fin.indice VALUES (1, 'REAL', 'R$'), (2, 'DOLAR', 'US$');"
                     "INSERT INTO velta.config_velta (moeda_nacional) VALUES (1);"
                     "INSERT INTO velta_fin.movimento_indice VALUES (2, '2024-03-01', 4.97123456)");
    auto app = db.connectApp();
    const std::string rate = "SELECT coalesce(velta_fin.valor_indice($1, $2)::text, '<null>')";
    EXPECT_EQ(scalar(app.get(), rate, {"2", "2024-03-01 15:30:00"}), "4.97123456");
    EXPECT_EQ(scalar(app.get(), rate, {"2", "2024-03-02"}), "<null>");
    EXPECT_EQ(scalar(app.get(), rate, {"1", "2024-03-02"}), "1");
    EXPECT_EQ(scalar(app.get(), "SELECT velta_fin.valor_indice(2, statement_timestamp()::date) IS NULL"), "t");
}

// A receipt's national-currency amount: the recorded amount when there is one, otherwise
// the value at the receipt's rate rounded to cents; null for no receipt (outer join).
TEST(SuiteRoutines, ReceiptAmountInNationalCurrency)
{
    TestDatabase db;
    db.execSuperuser("INSERT INTO velta_fin.recebimento_fatura"
                     " (sequencial_recebimento_fatura, valor, valor_taxa_cambio, valor_moeda_nacional)"
                     " VALUES (1, 1234.56, 4.9876, NULL), (2, 1234.56, 4.9876, 6150.00)");
    auto app = db.connectApp();
    const std::string amount = "SELECT coalesce(pkg_recebimento_fatura.valor_recebimento_moeda($1)::text, '<null>')";
    EXPECT_EQ(scalar(app.get(), amount, {"1"}), "6157.49");
    EXPECT_EQ(scalar(app.get(), amount, {"2"}), "6150.00");
    EXPECT_EQ(scalar(app.get(), amount, {"3"}), "<null>");
}

// The application role writes the module's tables with keys from their sequences, and the
// database fills the creation date of an order.
TEST(SuiteRights, ApplicationWritesOrdersWithSequenceKeys)
{
    TestDatabase db;
    db.execSuperuser("INSERT INTO velta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'UM')");
    auto app = db.connectApp();
    const std::string id = scalar(app.get(), "SELECT nextval('velta_ven.sq_ordem_venda')");
    execOk(app.get(), "INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria)"
                      " VALUES ($1, 1, 'OV', 'C')",
           {id});
    EXPECT_EQ(scalar(app.get(), "SELECT data_criacao IS NOT NULL FROM velta_ven.ordem_venda WHERE id_ordem_venda = $1",
                     {id}),
              "t");
    execOk(app.get(), "INSERT INTO velta_ven.integracao_osgt (id_integracao_osgt, chave, data_transacao, tabela,"
                      " tipo_transacao, status_integracao, codigo_empresa, usuario)"
                      " VALUES (nextval('velta_ven.sq_integracao_osgt'), $1, '2024-03-03 14:05:09', 'ORDEM_VENDA',"
                      " 'I', 'P', 1, session_user)",
           {id});
    EXPECT_EQ(scalar(app.get(), "SELECT usuario FROM velta_ven.integracao_osgt"), "velta_app");
}

} // namespace
