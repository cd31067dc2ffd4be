// The export order's save on a small fixture: every kind of refused check keeps the record
// and the user's values, the shipment period, invoices without importer, the market change
// with produced labels, the production distribution, the proforma link and its products,
// failures inside the save, delete, shipment close and reopen with the rights, and Novo.
#include "data/DbError.h"
#include "data/SharedRoutines.h"
#include "data/U_Datamodule_Library.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TRadioGroup.h"
#include "OrderScreenFixture.h"
#include "screens/export_order/GravacaoSql.h"
#include "screens/export_order/InvoicesPanel.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "screens/export_order/VendaPanel.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace velta::framework::core;
using namespace velta::framework::screens;
using namespace velta::screens::export_order;

using namespace velta;
using namespace velta::test;

namespace {

class GravacaoTest : public OrderScreenFixture
{
public:
    void SetUp() override { startOrderScreens(VELTA_SAVE_FIXTURE); }

    void execute(const std::string &sql) { execOk(conn.get(), sql); }
    void useProformas(bool on)
    {
        execOk(conn.get(), std::string("UPDATE velta_ven.parametro_exportacao SET utiliza_proforma = ") + (on ? "1" : "0"));
    }

    QString field(const char *name) { return record().field(QString::fromLatin1(name)).asString(); }
    std::string orderColumn(const std::string &column, int order)
    {
        return stored("SELECT COALESCE(" + column + "::text, '<null>') FROM velta_ven.ordem_venda WHERE id_ordem_venda = "
                      + std::to_string(order));
    }
    QString proformaExit()
    {
        dialogs.clear();
        const bool accepted = detail->tsVenda->edtProformaExit();
        return accepted ? QString() : dialogs.texts().value(0, QStringLiteral("<refused silently>"));
    }
};

} // namespace

// Each kind of check refuses with its own text: the record stays in edit state with what the
// user typed, nothing reaches the database, and the next save goes through once corrected.
TEST_F(GravacaoTest, RefusedChecksKeepTheRecordAndTheUsersValues)
{
    useProformas(false);
    struct Case
    {
        const char *name;
        std::function<void(GravacaoTest &)> spoil;
        QString message;
        std::function<void(GravacaoTest &)> mend;
    };
    const Case cases[] = {
        {"description", [](GravacaoTest &t) { t.set("DESCRICAO", QString()); },
         QStringLiteral("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda."),
         [](GravacaoTest &t) { t.set("DESCRICAO", QStringLiteral("De novo")); }},
        {"country", [](GravacaoTest &t) { t.set("CODIGO_PAIS", QVariant()); },
         QStringLiteral("ATENÇÃO: É necessário informar o País."),
         [](GravacaoTest &t) { t.set("CODIGO_PAIS", 156.0); }},
        {"preferred contract", [](GravacaoTest &t) { t.set("NUMERO_CONTRATO_PREFERENCIA", QStringLiteral("999")); },
         QStringLiteral("Contrato câmbio preferêncial inexistente nesta empresa!"),
         [](GravacaoTest &t) { t.set("NUMERO_CONTRATO_PREFERENCIA", QVariant()); }},
        {"agent without commission type", [](GravacaoTest &t) { t.set("CODIGO_AGENTE", 40.0); },
         QStringLiteral("Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\n"
                        "Somente agentes com Tipo de Comissão serão aceitos!"),
         [](GravacaoTest &t) { t.set("CODIGO_AGENTE", 44.0); }},
        {"inactive importer", [](GravacaoTest &t) { t.set("CODIGO_CLIENTE", 11.0); },
         QStringLiteral("Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
         [](GravacaoTest &t) { t.set("CODIGO_CLIENTE", 14.0); }},
        {"blocked importer", [](GravacaoTest &t) { t.set("CODIGO_CLIENTE", 13.0); },
         QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"),
         [](GravacaoTest &t) { t.set("CODIGO_CLIENTE", 10.0); }},
        {"required proforma", [](GravacaoTest &t) { t.useProformas(true); t.detail->AtualizaParametros(); },
         QStringLiteral("Atenção! É Obrigatório informar a Proforma. Por favor verifique! "),
         [](GravacaoTest &t) { t.useProformas(false); t.detail->AtualizaParametros(); }},
        {"required buyer",
         [](GravacaoTest &t) {
             t.execute("UPDATE velta_ven.parametro_exportacao SET obriga_comprador_ordem_venda = 1");
             t.detail->AtualizaParametros();
         },
         QStringLiteral("É necessário informar o campo Comprador!"),
         [](GravacaoTest &t) { t.set("CODIGO_COMPRADOR", 10.0); }},
    };
    editOrder(100);
    set("NUMERO_REFERENCIA_CLIENTE", QStringLiteral("REF-DO-USUARIO"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil(*this);
        dialogs.clear();
        EXPECT_FALSE(save());
        EXPECT_EQ(dialogs.texts(), QStringList{c.message});
        EXPECT_TRUE(record().isEditing());
        EXPECT_EQ(field("NUMERO_REFERENCIA_CLIENTE"), QStringLiteral("REF-DO-USUARIO"));
        EXPECT_EQ(orderColumn("numero_referencia_cliente", 100), "<null>");
        c.mend(*this);
    }
    dialogs.clear();
    ASSERT_TRUE(save()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(orderColumn("numero_referencia_cliente", 100), "REF-DO-USUARIO");
    EXPECT_EQ(orderColumn("codigo_agente", 100), "44");
    EXPECT_EQ(orderColumn("codigo_cliente", 100), "10");
    EXPECT_EQ(orderColumn("pais_destino", 100), "1");
    EXPECT_EQ(field("DESCRICAO_TIPO_CONSIGNATARIO"), QStringLiteral("Nominal"));
    EXPECT_EQ(field("DESCRICAO_TIPO_COMISSAO"), QStringLiteral("Conta Gráfica"));
}

// The shipment period: the years are tested when either is filled (an empty one counts as
// 0), the weeks only within the same year.
TEST_F(GravacaoTest, ShipmentPeriodRules)
{
    useProformas(false);
    editOrder(600);
    const QString year = QStringLiteral("O ano do Shipments Date não pode ser maior que o ano do Shipments Date Finish");
    const QString week = QStringLiteral("A semana do Shipments Date não pode ser maior que a semana do Shipments Date Finish");
    struct Case
    {
        QVariant anoInicio, semanaInicio, anoFinal, semanaFinal;
        QString refusal;
    };
    const Case cases[] = {
        {2024.0, {}, {}, {}, year},
        {{}, {}, {}, {}, {}},
        {{}, 30.0, {}, 2.0, {}},
        {{}, {}, 2024.0, {}, {}},
        {2025.0, 1.0, 2024.0, 52.0, year},
        {2024.0, 10.0, 2024.0, 9.0, week},
        {2024.0, 10.0, 2025.0, 9.0, {}},
        {2024.0, 9.0, 2024.0, 10.0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2 - %3/%4")
                         .arg(c.anoInicio.toString(), c.semanaInicio.toString(), c.anoFinal.toString(),
                              c.semanaFinal.toString())
                         .toStdString());
        if (!record().isEditing())
            record().edit();
        set("SHIP_ANO_INICIO", c.anoInicio);
        set("SHIP_SEMANA_INICIO", c.semanaInicio);
        set("SHIP_ANO_FINAL", c.anoFinal);
        set("SHIP_SEMANA_FINAL", c.semanaFinal);
        dialogs.clear();
        EXPECT_EQ(save(), c.refusal.isEmpty());
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(dialogs.texts(), QStringList{c.refusal});
            EXPECT_EQ(dialogs.last().caption, QStringLiteral("Ordem Venda de Exportação"));
            EXPECT_EQ(dialogs.last().kind, MessageKind::Error);
        }
    }
}

// An order with invoices needs its importer; one without invoices does not.
TEST_F(GravacaoTest, InvoicesNeedAnImporter)
{
    useProformas(false);
    editOrder(200);
    set("CODIGO_CLIENTE", QVariant());
    EXPECT_FALSE(save());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("O importador não pode ser nulo se existir invoice cadastrada!")});
    EXPECT_EQ(dialogs.last().kind, MessageKind::Information);
    EXPECT_EQ(orderColumn("codigo_cliente", 200), "10");
    record().cancel();

    editOrder(600);
    set("CODIGO_CLIENTE", QVariant());
    EXPECT_TRUE(save());
    EXPECT_EQ(orderColumn("codigo_cliente", 600), "<null>");
}

// The destination market of an order with produced labels stays: a new market and country,
// and a new country alone, are refused with the count; without labels the change is saved.
TEST_F(GravacaoTest, MarketChangeWithProducedLabels)
{
    useProformas(false);
    const QString refusal =
        QStringLiteral("Alteração do \"Mercado Destino\" não é permitida pois já existem 2 etiquetas produzidas!");
    editOrder(300);
    set("CODIGO_PAIS", 249.0);
    set("ID_DESTINO_ABATE", 6.0);
    EXPECT_FALSE(save());
    EXPECT_EQ(dialogs.texts(), QStringList{refusal});
    EXPECT_EQ(dialogs.last().caption, QStringLiteral(".:: Advertência ::."));
    set("ID_DESTINO_ABATE", 5.0);
    dialogs.clear();
    EXPECT_FALSE(save());
    EXPECT_EQ(dialogs.texts(), QStringList{refusal});
    EXPECT_EQ(orderColumn("pais_destino", 300), "1");
    record().cancel();

    editOrder(100);
    set("CODIGO_PAIS", 249.0);
    set("ID_DESTINO_ABATE", 6.0);
    EXPECT_TRUE(save());
    EXPECT_EQ(orderColumn("pais_destino", 100), "2");
    EXPECT_EQ(orderColumn("id_destino_abate", 100), "6");
}

// With one producing company the save sets its distribution to the items' totals per
// product (and removes a product whose total became 0); with two it leaves the rows alone
// and tells the user when quantities are left to distribute.
TEST_F(GravacaoTest, DistributionRefreshedInTheSave)
{
    useProformas(false);
    editOrder(100);
    ASSERT_TRUE(save());
    EXPECT_EQ(rows("sequencial_produto, codigo_empresa, quantidade", "velta_ven.item_distribuicao_producao", 100),
              "1|1|100.000;2|1|50.000");
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();

    execOk(conn.get(), "UPDATE velta_ven.ordem_venda_item SET quantidade = 0 WHERE id_ordem_venda = 100 AND sequencial_produto = 2");
    execOk(conn.get(), "UPDATE velta_ven.ordem_venda_item SET quantidade = 10 WHERE id_ordem_venda_item = 1");
    record().edit();
    ASSERT_TRUE(save());
    EXPECT_EQ(rows("sequencial_produto, codigo_empresa, quantidade", "velta_ven.item_distribuicao_producao", 100),
              "1|1|50.000");
    record().cancel();

    editOrder(400);
    dialogs.clear();
    ASSERT_TRUE(save());
    EXPECT_EQ(rows("sequencial_produto, codigo_empresa, quantidade", "velta_ven.item_distribuicao_producao", 400),
              "1|1|30.000;1|3|20.000");
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO: É necessário ajustar a distribuição de volume a produzir.")});
}

// Leaving the proforma field: each refusal in its order, the number cleared; an empty
// approval counts as approved and an empty regularisation as not regularised; another
// company's proforma of the same number is never the one linked.
TEST_F(GravacaoTest, ProformaEntry)
{
    useProformas(true);
    editOrder(600);
    struct Case
    {
        const char *numero;
        QString refusal;
    };
    const Case cases[] = {
        {"PF-99", QStringLiteral("Atenção! Proforma não localizada no Sistema ou relacionada a uma Ordem de Venda! Por favor, verifique!")},
        {"PF-12", QStringLiteral("A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra "
                                 "Regularizada! Por favor, verifique!")},
        {"PF-13", QStringLiteral("A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra "
                                 "Aprovada! Por favor, verifique!")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.numero);
        set("NUMERO_PROFORMA", QString::fromLatin1(c.numero));
        EXPECT_EQ(proformaExit(), c.refusal);
        EXPECT_EQ(field("NUMERO_PROFORMA"), QString());
        EXPECT_EQ(field("ID_PROFORMA"), QString());
    }
    // Linked elsewhere: refused as not found.
    execOk(conn.get(), "UPDATE velta_ven.ordem_venda SET id_proforma = 10 WHERE id_ordem_venda = 400");
    set("NUMERO_PROFORMA", QStringLiteral("PF-10"));
    EXPECT_EQ(proformaExit(), cases[0].refusal);

    set("NUMERO_PROFORMA", QStringLiteral("PF-11"));
    EXPECT_EQ(proformaExit(), QString());
    EXPECT_EQ(field("ID_PROFORMA"), QStringLiteral("11"));
    EXPECT_EQ(field("IMPORTADOR_PROFORMA"), QStringLiteral("Importador do texto"));
    EXPECT_EQ(field("PRE_PAGAMENTO"), QStringLiteral("P"));
    EXPECT_EQ(field("CODIGO_INCOTERMS"), QStringLiteral("FOB"));
    EXPECT_EQ(field("DESCRICAO_PORTO"), QStringLiteral("Xangai"));
    EXPECT_EQ(detail->NumeroProformaShow, QStringLiteral("PF-11"));

    // Company 2's PF-10 is free, company 1's is linked to order 400: the save of a typed
    // PF-10 links nothing, never company 2's proforma.
    set("NUMERO_PROFORMA", QStringLiteral("PF-10"));
    dialogs.answer(DialogResult::Yes);
    ASSERT_TRUE(save()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(orderColumn("id_proforma", 600), "<null>");
}

// The proforma search lists what the order may take: its company's proformas, free, of an
// acceptable situation, approved (an empty approval counts) and regularised; the order's own
// proforma stays listed.
TEST_F(GravacaoTest, ProformaSearchListsWhatTheOrderMayTake)
{
    auto listed = [](double order, const QVariant &current) {
        const data::QueryResult r = data::moduleConnection().exec(
            sql::PesquisaProforma(), {{QStringLiteral("codigo_empresa"), 1.0},
                                      {QStringLiteral("id_ordem_venda"), order},
                                      {QStringLiteral("id_proforma"), current}});
        QStringList numbers;
        for (int row = 0; row < r.rowCount(); ++row)
            numbers << r.value(row, QStringLiteral("Proforma")).toString();
        numbers.sort();
        return numbers;
    };
    EXPECT_EQ(listed(600, {}), (QStringList{QStringLiteral("PF-10"), QStringLiteral("PF-11")}));
    execute("UPDATE velta_ven.ordem_venda SET id_proforma = 10 WHERE id_ordem_venda = 400");
    EXPECT_EQ(listed(600, {}), QStringList{QStringLiteral("PF-11")});
    EXPECT_EQ(listed(400, 10.0), (QStringList{QStringLiteral("PF-10"), QStringLiteral("PF-11")}));
}

// A new proforma accepted at the save replaces the products of the previous one and brings
// its own (once per product, in kilograms and values per kilogram) and its producing
// companies, in the save's transaction.
TEST_F(GravacaoTest, NewProformaBringsItsProductsAndProducingCompanies)
{
    useProformas(true);
    editOrder(100);
    set("NUMERO_PROFORMA", QStringLiteral("PF-11"));
    ASSERT_EQ(proformaExit(), QString());
    // Not before the save.
    EXPECT_EQ(rows("codigo_empresa", "velta_ven.ordem_venda_linha_producao", 100), "1");
    dialogs.answer(DialogResult::Yes);
    ASSERT_TRUE(save());
    EXPECT_EQ(dialogs.shown().first().kind, MessageKind::Question);
    EXPECT_EQ(dialogs.shown().first().text,
              QStringLiteral("O número do proforma foi alterado, essa alteração irá alterar os produtos conforme a nova "
                             "Proforma, deseja continuar? "));
    EXPECT_EQ(orderColumn("id_proforma", 100), "11");
    EXPECT_EQ(rows("sequencial_produto, tipo_unidade, quantidade, valor_unitario, valor_unitario_fob, valor_frete, resumido, nome",
                   "velta_ven.ordem_venda_item", 100),
              "1|60.000;1|40.000;2|50.000;3|P|3000.000|4.00000|4.00000|0.00000|0|Fraldinha da proforma");
    EXPECT_EQ(rows("codigo_empresa", "velta_ven.ordem_venda_linha_producao", 100), "1;3");

    // From PF-11 to PF-10: PF-11's product goes, PF-10's products are on the order already.
    execOk(conn.get(), "UPDATE velta_ven.ordem_venda_item SET quantidade = 1 WHERE id_ordem_venda = 100");
    record().edit();
    set("NUMERO_PROFORMA", QStringLiteral("PF-10"));
    ASSERT_EQ(proformaExit(), QString());
    dialogs.answer(DialogResult::Yes);
    ASSERT_TRUE(save());
    EXPECT_EQ(rows("sequencial_produto", "velta_ven.ordem_venda_item", 100), "1;1;2");
    EXPECT_EQ(rows("codigo_empresa", "velta_ven.ordem_venda_linha_producao", 100), "1");
}

// No to the question: the previous number comes back, the order stays in edit state and
// nothing of the new proforma is written.
TEST_F(GravacaoTest, AnsweringNoKeepsTheProducts)
{
    useProformas(true);
    editOrder(100);
    set("DESCRICAO", QStringLiteral("Descrição do usuário"));
    set("NUMERO_PROFORMA", QStringLiteral("PF-11"));
    ASSERT_EQ(proformaExit(), QString());
    dialogs.answer(DialogResult::No);
    EXPECT_FALSE(save());
    EXPECT_TRUE(record().isEditing());
    EXPECT_EQ(field("NUMERO_PROFORMA"), QString());
    EXPECT_EQ(field("ID_PROFORMA"), QString());
    EXPECT_EQ(field("DESCRICAO"), QStringLiteral("Descrição do usuário"));
    EXPECT_EQ(orderColumn("id_proforma", 100), "<null>");
    EXPECT_EQ(orderColumn("descricao", 100), "Uma produtora");
    EXPECT_EQ(rows("sequencial_produto", "velta_ven.ordem_venda_item", 100), "1;1;2");
    EXPECT_EQ(rows("codigo_empresa", "velta_ven.ordem_venda_linha_producao", 100), "1");
}

// A save that fails in the database after the distribution and the proforma's products were
// written (at the commit, and with the server session killed in the middle) leaves none of
// them behind, the order as it was, and the user's values on screen.
TEST_F(GravacaoTest, FailureInsideTheSaveLeavesNothing)
{
    useProformas(true);
    db.execSuperuser("CREATE FUNCTION velta_ven.recusa_no_commit() RETURNS trigger LANGUAGE plpgsql AS "
                     "$$BEGIN RAISE EXCEPTION 'recusado no commit' USING ERRCODE = '23514'; END$$");
    db.execSuperuser("CREATE CONSTRAINT TRIGGER tg_recusa AFTER UPDATE ON velta_ven.ordem_venda "
                     "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION velta_ven.recusa_no_commit()");
    auto nothingWritten = [this](const char *when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(rows("sequencial_produto", "velta_ven.item_distribuicao_producao", 100), "");
        EXPECT_EQ(rows("sequencial_produto", "velta_ven.ordem_venda_item", 100), "1;1;2");
        EXPECT_EQ(rows("id_ordem_venda_linha_producao", "velta_ven.ordem_venda_linha_producao", 100), "1");
        EXPECT_EQ(orderColumn("id_proforma", 100), "<null>");
        EXPECT_EQ(orderColumn("descricao", 100), "Uma produtora");
    };
    editOrder(100);
    set("DESCRICAO", QStringLiteral("Descrição do usuário"));
    set("NUMERO_PROFORMA", QStringLiteral("PF-10"));
    ASSERT_EQ(proformaExit(), QString());
    dialogs.answer(DialogResult::Yes);
    EXPECT_THROW(detail->Grava(), data::DbError);
    nothingWritten("refused at the commit");
    EXPECT_TRUE(record().isEditing());
    EXPECT_EQ(field("DESCRICAO"), QStringLiteral("Descrição do usuário"));
    EXPECT_EQ(field("NUMERO_PROFORMA"), QStringLiteral("PF-10"));

    // The server session ends while the distribution is written.
    db.execSuperuser("DROP TRIGGER tg_recusa ON velta_ven.ordem_venda");
    db.execSuperuser("CREATE FUNCTION velta_ven.encerra_sessao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS "
                     "$$BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END$$");
    db.execSuperuser("CREATE TRIGGER tg_encerra AFTER INSERT ON velta_ven.item_distribuicao_producao "
                     "FOR EACH ROW EXECUTE FUNCTION velta_ven.encerra_sessao()");
    dialogs.answer(DialogResult::Yes);
    EXPECT_ANY_THROW(detail->Grava());
    nothingWritten("session killed");
    EXPECT_TRUE(record().isEditing());
    EXPECT_EQ(field("DESCRICAO"), QStringLiteral("Descrição do usuário"));
}

// Delete: an order with children is refused with the database's foreign key turned into the
// user's text and stays listed; an order without children goes.
TEST_F(GravacaoTest, DeleteRefusedWithChildren)
{
    list->openOrders(1.0, 0.0, QStringLiteral("C"), QStringLiteral("AB"));
    ASSERT_TRUE(record().locate(QStringLiteral("ID_ORDEM_VENDA"), 200.0));
    dialogs.answer(DialogResult::Yes);
    try {
        list->B_ExcluiClick();
        ADD_FAILURE() << "the delete went through";
    } catch (const data::DbError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("23503"));
        const std::string text =
            scalar(conn.get(), "SELECT pkg_erro.mensagem_erro($1)", {e.technicalMessage().toStdString()});
        EXPECT_EQ(text.rfind("Não é possível excluir a Ordem de Venda: existem", 0), 0u) << text;
    }
    EXPECT_EQ(orderColumn("descricao", 200), "Com invoice");
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.invoice WHERE id_ordem_venda = 200"), "1");
    EXPECT_EQ(field("ID_ORDEM_VENDA"), QStringLiteral("200")) << "the refused order stays the current row";

    ASSERT_TRUE(record().locate(QStringLiteral("ID_ORDEM_VENDA"), 600.0));
    dialogs.answer(DialogResult::Yes);
    list->B_ExcluiClick();
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.ordem_venda WHERE id_ordem_venda = 600"), "0");
    EXPECT_FALSE(record().locate(QStringLiteral("ID_ORDEM_VENDA"), 600.0));
}

// Closing the shipment writes the server's time and the user at once and the closing text
// into the record; reopening clears them; the caption follows.
TEST_F(GravacaoTest, ShipmentCloseAndReopen)
{
    useProformas(false);
    editOrder(600);
    QPushButton *button = detail->tsInvoices->B_EncerrarExpedicao;
    ASSERT_TRUE(button->isEnabled());
    set("DESCRICAO", QStringLiteral("Salva antes"));
    button->click();
    EXPECT_EQ(orderColumn("descricao", 600), "Salva antes");
    EXPECT_EQ(orderColumn("situacao_conclusao_expedicao", 600), "1");
    EXPECT_EQ(orderColumn("usuario_conclusao_expedicao", 600), "velta_app");
    EXPECT_EQ(orderColumn("(data_conclusao_expedicao::date = current_date)", 600), "true");
    EXPECT_TRUE(field("FECHAMENTO").startsWith(QStringLiteral("velta_app - "))) << field("FECHAMENTO").toStdString();
    EXPECT_EQ(button->text(), QStringLiteral("&Desfazer Encerramento Expedição"));
    EXPECT_TRUE(record().isEditing());

    button->click();
    EXPECT_EQ(orderColumn("situacao_conclusao_expedicao", 600), "0");
    EXPECT_EQ(orderColumn("data_conclusao_expedicao", 600), "<null>");
    EXPECT_EQ(field("FECHAMENTO"), QString());
    EXPECT_EQ(button->text(), QStringLiteral("&Encerrar Expedição"));
}

// Without the update right, and in a consultation, the shipment is neither closed nor
// reopened: the button is off, and the action itself refuses or does nothing.
TEST_F(GravacaoTest, ShipmentClosureNeedsTheUpdateRight)
{
    useProformas(false);
    const auto [withoutRight, consultation] = runLocked(600, detail->tsInvoices->B_EncerrarExpedicao,
                                                        [this] { detail->B_EncerrarExpedicaoClick(); });
    EXPECT_TRUE(withoutRight.controlOff);
    EXPECT_TRUE(withoutRight.refused);
    EXPECT_TRUE(consultation.controlOff);
    EXPECT_EQ(orderColumn("data_conclusao_expedicao", 600), "<null>");
}

// Novo after editing saves the order and starts a new one with its defaults; the new order
// is refused like any other until it is complete, then stored as typed.
TEST_F(GravacaoTest, NovoSavesAndStartsANewOrder)
{
    useProformas(false);
    list->show();
    QApplication::processEvents();
    list->hide();
    editOrder(600);
    set("DESCRICAO", QStringLiteral("Alterada antes do novo"));
    detail->B_Novo->click();
    EXPECT_EQ(orderColumn("descricao", 600), "Alterada antes do novo");
    ASSERT_EQ(record().state(), data::DatasetState::Insert);
    EXPECT_EQ(field("ID_ORDEM_VENDA"), QStringLiteral("1001"));
    const std::pair<const char *, const char *> defaults[] = {
        {"CODIGO_EMPRESA", "1"}, {"TIPO_CONSIGNATARIO", "N"}, {"tipo_comissao", "G"}, {"PERCENTUAL_COMISSAO", "0"},
        {"VALOR_ADIANTAMENTO", "0"}, {"EXIGENCIA", "0"}, {"USUARIO_CRIACAO", "velta_app"}, {"PRE_PAGAMENTO", "P"},
        {"CATEGORIA", "C"}, {"TIPO", "ED"}, {"CIFRA_MOEDA_NACIONAL", "R$"}, {"MARCA", "Frigoteste"},
    };
    for (const auto &[name, value] : defaults)
        EXPECT_EQ(field(name), QString::fromUtf8(value)) << name;
    EXPECT_TRUE(detail->rgCategoria->isEnabled());
    EXPECT_TRUE(detail->rgTipo->isEnabled());

    dialogs.clear();
    EXPECT_FALSE(save());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda.")});
    EXPECT_EQ(record().state(), data::DatasetState::Insert);
    set("DESCRICAO", QStringLiteral("Nova ordem"));
    set("CODIGO_PAIS", 156.0);
    set("TIPO", QStringLiteral("IE"));
    detail->rgTipoClick();
    ASSERT_TRUE(save()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(orderColumn("descricao || '|' || codigo_empresa || '|' || tipo || '|' || usuario_criacao || '|' || pais_destino", 1001),
              "Nova ordem|1|IE|velta_app|1");
}
