// User texts of database errors (pkg_erro.mensagem_erro) and the accounting inconsistency
// package that the error dialog calls.
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace velta::test;

namespace {

const char *kFixture = R"sql(
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA UM');
INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 100, 'CARNE');
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria)
  VALUES (1, 1, 'OV UM', 'C');
INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto)
  VALUES (1, 1, 1);
)sql";

// The technical message as the error dialog receives it: SQLSTATE and primary message on
// the first line, the detail on a second one when there is a detail.
std::string technicalMessageOf(PGconn *conn, const std::string &sql)
{
    PgResultPtr r(PQexec(conn, sql.c_str()));
    if (PQresultStatus(r.get()) != PGRES_FATAL_ERROR)
        throw std::runtime_error("statement did not fail: " + sql);
    std::string text = std::string("SQLSTATE ") + PQresultErrorField(r.get(), PG_DIAG_SQLSTATE) + ": "
                       + PQresultErrorField(r.get(), PG_DIAG_MESSAGE_PRIMARY);
    if (const char *detail = PQresultErrorField(r.get(), PG_DIAG_MESSAGE_DETAIL))
        text += std::string("\nDETAIL: ") + detail;
    return text;
}

std::string userText(PGconn *conn, const std::string &technical)
{
    return scalar(conn, "SELECT pkg_erro.mensagem_erro($1)", {technical});
}

struct FailingStatementCase
{
    const char *name;
    const char *statement;
    const char *expected;
};

const FailingStatementCase kFailingStatements[] = {
    // A constraint with its own text wins over the text of its SQLSTATE.
    {"DeleteOrderWithItems", "DELETE FROM velta_ven.ordem_venda WHERE id_ordem_venda = 1",
     "Não é possível excluir a Ordem de Venda: existem produtos cadastrados nela."},
    {"DuplicateOrderKey",
     "INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria)"
     " VALUES (1, 1, 'OUTRA', 'C')",
     "Ordem de Venda já cadastrada."},
    {"WeekOutOfRange", "UPDATE velta_ven.ordem_venda SET ship_semana_inicio = 53",
     "A semana do Shipments Date deve estar entre 1 e 52."},
    {"FlagOutOfRange", "UPDATE velta_ven.ordem_venda SET exigencia = 2",
     "Valor inválido: o campo aceita somente 1 (sim) ou 0 (não)."},
    // A constraint text limited to deletions does not answer an insertion.
    {"ItemOfMissingOrder",
     "INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto)"
     " VALUES (2, 999, 1)",
     "O registro informado não está cadastrado no Sistema. Por favor verifique."},
    // Without a constraint text, the SQLSTATE text, refined by the message's contents.
    {"DeleteProductInUse", "DELETE FROM velta_ven.produto WHERE sequencial_produto = 1",
     "Não é possível excluir ou alterar este registro: existem outros registros vinculados a ele."},
    {"DuplicateProductCode",
     "INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (2, 100, 'X')",
     "Registro já cadastrado: já existe um registro com a mesma chave. Por favor verifique."},
    {"MissingRequiredColumn",
     "INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, categoria) VALUES (2, 1, 'C')",
     "É necessário informar o campo descricao."},
    {"UnknownCode", "UPDATE velta_ven.ordem_venda SET tipo_comissao = 'X'",
     "Valor inválido: o dado informado não atende às regras do cadastro. Por favor verifique."},
    {"TextTooLong", "UPDATE velta_ven.ordem_venda SET tipo_exportacao_osgt = '123'",
     "O texto informado é maior que o tamanho permitido para o campo."},
};

class FailingStatementTest : public ::testing::TestWithParam<FailingStatementCase>
{
};

// Real errors raised by the schema must reach the user with their mapped texts.
TEST_P(FailingStatementTest, MapsTheRealError)
{
    TestDatabase db;
    db.execSuperuser(kFixture);
    auto app = db.connectApp();
    EXPECT_EQ(userText(app.get(), technicalMessageOf(app.get(), GetParam().statement)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ErrorMapping, FailingStatementTest, ::testing::ValuesIn(kFailingStatements),
                         [](const auto &info) { return std::string(info.param.name); });

// Texts given directly: the exact SQLSTATE before its class, the primary message of a
// routine's own error, and the technical message itself when nothing maps.
TEST(ErrorMapping, SqlstateClassesAndFallback)
{
    TestDatabase db;
    auto app = db.connectApp();
    const std::pair<std::string, std::string> cases[] = {
        {"SQLSTATE 57014: canceling statement due to user request", "Operação cancelada."},
        {"SQLSTATE 57P01: terminating connection due to administrator command",
         "A conexão com o banco de dados foi encerrada. Feche o Sistema e entre novamente."},
        {"SQLSTATE 08006: server closed the connection unexpectedly",
         "A conexão com o banco de dados foi perdida. Feche o Sistema e entre novamente."},
        {"SQLSTATE P0001: Proforma sem itens\nDETAIL: id 7", "Proforma sem itens"},
        {"SQLSTATE XX000: internal error\nDETAIL: something", "SQLSTATE XX000: internal error\nDETAIL: something"},
        {"no state at all", "no state at all"},
    };
    for (const auto &[technical, expected] : cases)
        EXPECT_EQ(userText(app.get(), technical), expected) << technical;
    EXPECT_EQ(scalar(app.get(), "SELECT pkg_erro.mensagem_erro(NULL)"), "<null>");
}

// Catches an empty "texto_contem" written by another program taken as a text to look for:
// a row of a SQLSTATE with '' must rank as a row without a text, after one whose text the
// message contains, exactly as the same row with NULL.
TEST(ErrorMapping, EmptyContainedTextCountsAsNone)
{
    TestDatabase db;
    auto app = db.connectApp();
    const std::pair<std::string, std::string> cases[] = {
        {"SQLSTATE 42P99: update or delete blocked", "Exclusão do estado"},
        {"SQLSTATE 42P99: other", "Geral do estado"},
    };
    for (const std::string none : {"NULL", "''"}) {
        // The row without a text has the lower key, so that a tie on the text's kind would
        // be broken in its favour.
        db.execSuperuser("DELETE FROM velta.erro_mensagem WHERE sqlstate = '42P99';"
                         "INSERT INTO velta.erro_mensagem (sqlstate, texto_contem, mensagem) VALUES"
                         " ('42P99', " + none + ", 'Geral do estado'),"
                         " ('42P99', 'update or delete', 'Exclusão do estado')");
        for (const auto &[technical, expected] : cases)
            EXPECT_EQ(userText(app.get(), technical), expected) << none << ": " << technical;
    }
}

// The accounting records pending inconsistencies; only recorded ones are listed, the
// reset drops the pending ones, and the list is cleared by a plain DELETE.
TEST(AccountingInconsistencies, RecordListResetAndClear)
{
    TestDatabase db;
    auto app = db.connectApp();
    const std::string list = "SELECT count(*) FROM velta_fis.inconsistencia_contabilizacao";
    execOk(app.get(), "SELECT pkg_inconsistencia_contabil.registra_inconsistencia(1, '2024-03-01', 'K1', 'NF',"
                      " '123', 'Conta sem centro de custo')");
    EXPECT_EQ(scalar(app.get(), list), "0");

    execOk(app.get(), "SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
    EXPECT_EQ(scalar(app.get(), "SELECT concat_ws('|', codigo_empresa, data, chave, especie, documento,"
                                " descricao_erro) FROM velta_fis.inconsistencia_contabilizacao"),
              "1|2024-03-01 00:00:00|K1|NF|123|Conta sem centro de custo");

    execOk(app.get(), "SELECT pkg_inconsistencia_contabil.registra_inconsistencia(1, NULL, 'K2', 'NF', '124', 'x')");
    execOk(app.get(), "SELECT pkg_inconsistencia_contabil.zera_inconsistencia()");
    execOk(app.get(), "SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
    EXPECT_EQ(scalar(app.get(), list), "1");

    execOk(app.get(), "DELETE FROM velta_fis.inconsistencia_contabilizacao");
    EXPECT_EQ(scalar(app.get(), list), "0");
}

// Another session's pending inconsistencies must not be recorded into this session.
TEST(AccountingInconsistencies, RecordOnlyTheSessionsOwn)
{
    TestDatabase db;
    auto app = db.connectApp();
    auto other = db.connectApp("velta_app2");
    execOk(other.get(), "SELECT pkg_inconsistencia_contabil.registra_inconsistencia(1, NULL, 'K', 'NF', '1', 'x')");
    execOk(app.get(), "SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
    EXPECT_EQ(scalar(app.get(), "SELECT count(*) FROM velta_fis.inconsistencia_contabilizacao"), "0");
    execOk(other.get(), "SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
    EXPECT_EQ(scalar(other.get(), "SELECT count(*) FROM velta_fis.inconsistencia_contabilizacao"), "1");
}

} // namespace
