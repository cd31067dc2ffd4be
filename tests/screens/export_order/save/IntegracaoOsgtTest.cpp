// The logistics integration queue in the export order detail: the newest row of the order in
// the header (texts, colours) and in the list's column, the "Integrar OSGT" action, the
// update notice queued by a save, a company without the integration, and the rights.
#include "framework/editors/TDBLookupComboBox.h"
#include "OrderScreenFixture.h"
#include "screens/export_order/VendaPanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

using namespace velta;
using namespace velta::framework::core;
using namespace velta::test;

namespace {

const QColor Navy(0, 0, 128);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

class IntegracaoOsgtTest : public OrderScreenFixture
{
public:
    void SetUp() override { startOrderScreens(VELTA_OSGT_FIXTURE); }

    // "Integrar OSGT" as its button runs it: false when a refusal ended it.
    bool integrate()
    {
        return completes([this] { detail->B_IntegrarOSGTClick(); });
    }
    // The order's queue rows, oldest key first, as "operation status company user".
    std::string queue(int order)
    {
        return stored("SELECT COALESCE(string_agg(concat_ws(' ', tipo_transacao, status_integracao, codigo_empresa, usuario),"
                      " ';' ORDER BY id_integracao_osgt), '') FROM velta_ven.integracao_osgt WHERE chave = "
                      + std::to_string(order) + " AND id_integracao_osgt > 1000");
    }
    // What the header shows: "status/operation".
    QString header() const { return detail->lbStatusIntegracao->text() + u'/' + detail->lbTipoTransacao->text(); }
    QColor statusColour() const { return detail->lbStatusIntegracao->palette().color(QPalette::WindowText); }
    bool buttonOn() const { return detail->B_IntegrarOSGT->isEnabled(); }
};

} // namespace

// The header shows the order's newest row of its company and table, by date and then by key,
// with its colour; the list's column agrees; the button is on only for an order without rows.
TEST_F(IntegracaoOsgtTest, NewestRowInTheHeaderAndTheList)
{
    struct Case
    {
        int order;
        QString header;
        QColor colour;
        bool button;
    };
    const Case cases[] = {
        {100, QStringLiteral("/"), {}, true},
        {200, QStringLiteral("PENDENTE/INCLUSÃO"), Navy, false},
        {300, QStringLiteral("REALIZADA/INCLUSÃO"), Green, false},
        {400, QStringLiteral("ERRO/INCLUSÃO"), Red, false},
        {500, QStringLiteral("PENDENTE/ATUALIZAÇÃO"), Navy, false},
        {600, QStringLiteral("REALIZADA/INCLUSÃO"), Green, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        editOrder(c.order);
        EXPECT_TRUE(detail->lbStatusIntegracao->isVisibleTo(detail));
        EXPECT_EQ(header(), c.header);
        if (c.colour.isValid()) {
            EXPECT_EQ(statusColour(), c.colour);
        }
        EXPECT_EQ(buttonOn(), c.button);
        EXPECT_EQ(record().field(QStringLiteral("STATUS_INTEGRACAO")).asString(), c.header.section(u'/', 0, 0));
        record().cancel();
    }
}

// The update notice: only after a done inclusion, once while it is pending, again after the
// outside system did it; a refused save or one that fails at the commit leaves no row.
TEST_F(IntegracaoOsgtTest, UpdateNoticeOnSave)
{
    for (int order : {100, 200, 400}) {
        SCOPED_TRACE(order);
        editOrder(order);
        ASSERT_TRUE(save()) << dialogs.texts().join(u'|').toStdString();
        EXPECT_EQ(queue(order), "");
    }
    editOrder(500);
    ASSERT_TRUE(save());
    EXPECT_EQ(queue(500), "") << "an update is pending already";

    editOrder(300);
    set("DESCRICAO", QString());
    EXPECT_FALSE(save());
    EXPECT_EQ(queue(300), "") << "refused by a check";
    set("DESCRICAO", QStringLiteral("Alterada"));
    ASSERT_TRUE(save()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(queue(300), "U P 1 velta_app");
    EXPECT_EQ(stored("SELECT data_transacao::date = current_date FROM velta_ven.integracao_osgt WHERE id_integracao_osgt > 1000"),
              "t");
    EXPECT_EQ(header(), QStringLiteral("PENDENTE/ATUALIZAÇÃO"));
    EXPECT_EQ(statusColour(), Navy);
    record().edit();
    ASSERT_TRUE(save());
    EXPECT_EQ(queue(300), "U P 1 velta_app") << "never twice while one is pending";

    db.execSuperuser("UPDATE velta_ven.integracao_osgt SET status_integracao = 'I' WHERE id_integracao_osgt > 1000");
    db.execSuperuser("CREATE FUNCTION velta_ven.recusa_no_commit() RETURNS trigger LANGUAGE plpgsql AS "
                     "$$BEGIN RAISE EXCEPTION 'recusado no commit' USING ERRCODE = '23514'; END$$");
    db.execSuperuser("CREATE CONSTRAINT TRIGGER tg_recusa AFTER INSERT ON velta_ven.integracao_osgt "
                     "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION velta_ven.recusa_no_commit()");
    record().edit();
    set("DESCRICAO", QStringLiteral("Falha no commit"));
    EXPECT_ANY_THROW(detail->Grava());
    EXPECT_EQ(queue(300), "U I 1 velta_app");
    EXPECT_EQ(stored("SELECT descricao FROM velta_ven.ordem_venda WHERE id_ordem_venda = 300"), "Alterada");
    EXPECT_EQ(record().field(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Falha no commit"));
    db.execSuperuser("DROP TRIGGER tg_recusa ON velta_ven.integracao_osgt");
    ASSERT_TRUE(save());
    EXPECT_EQ(queue(300), "U I 1 velta_app;U P 1 velta_app");
}

// "Integrar OSGT": without an export type it says so, empties the texts and queues nothing;
// a refused save stops it; otherwise the order is saved, its inclusion queued and shown, and
// the button goes off.
TEST_F(IntegracaoOsgtTest, IntegrarOsgt)
{
    editOrder(100);
    ASSERT_TRUE(buttonOn());
    detail->lbStatusIntegracao->setText(QStringLiteral("antes"));
    set("TIPO_EXPORTACAO_OSGT", QVariant());
    EXPECT_TRUE(integrate());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Informe o tipo exportação!")});
    EXPECT_EQ(dialogs.last().kind, MessageKind::Error);
    EXPECT_EQ(header(), QStringLiteral("/"));
    EXPECT_EQ(detail->PageControl->currentWidget(), detail->tsVenda);
    EXPECT_EQ(QApplication::focusWidget(), detail->tsVenda->cbTipoExportacao);
    EXPECT_EQ(queue(100), "");

    set("TIPO_EXPORTACAO_OSGT", QStringLiteral("08"));
    set("DESCRICAO", QString());
    dialogs.clear();
    EXPECT_FALSE(integrate());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda.")});
    EXPECT_EQ(queue(100), "");
    EXPECT_TRUE(buttonOn());

    set("DESCRICAO", QStringLiteral("Integrada"));
    dialogs.clear();
    ASSERT_TRUE(integrate()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(queue(100), "I P 1 velta_app");
    EXPECT_EQ(stored("SELECT descricao || ' ' || tipo_exportacao_osgt FROM velta_ven.ordem_venda WHERE id_ordem_venda = 100"),
              "Integrada 08");
    EXPECT_EQ(header(), QStringLiteral("PENDENTE/INCLUSÃO"));
    EXPECT_EQ(statusColour(), Navy);
    EXPECT_FALSE(buttonOn());
    EXPECT_TRUE(record().isEditing());
    // The pending inclusion is no reason for an update notice.
    ASSERT_TRUE(save());
    EXPECT_EQ(queue(100), "I P 1 velta_app");
}

// A new order: the button is on; saving it never queues an update notice (not even with a
// done inclusion under its key); "Integrar OSGT" stores it and queues its inclusion.
TEST_F(IntegracaoOsgtTest, NewOrders)
{
    // What a new order needs to pass the save's checks.
    auto complete = [this](const QString &description) {
        set("DESCRICAO", description);
        set("CODIGO_PAIS", 156.0);
        set("CODIGO_INCOTERMS", QStringLiteral("FOB"));
        set("TIPO", QStringLiteral("IE"));
        detail->rgTipoClick();
    };
    list->show();
    QApplication::processEvents();
    list->hide();
    editOrder(100);
    detail->B_Novo->click();
    ASSERT_EQ(record().state(), data::DatasetState::Insert);
    ASSERT_EQ(record().field(QStringLiteral("ID_ORDEM_VENDA")).asString(), QStringLiteral("1001"));
    EXPECT_EQ(header(), QStringLiteral("/"));
    EXPECT_TRUE(buttonOn());
    complete(QStringLiteral("Nova"));
    ASSERT_TRUE(save()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(queue(1001), "");

    detail->B_Novo->click();
    ASSERT_EQ(record().field(QStringLiteral("ID_ORDEM_VENDA")).asString(), QStringLiteral("1002"));
    complete(QStringLiteral("Nova integrada"));
    ASSERT_TRUE(integrate()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(stored("SELECT descricao FROM velta_ven.ordem_venda WHERE id_ordem_venda = 1002"), "Nova integrada");
    EXPECT_EQ(queue(1002), "I P 1 velta_app");
    EXPECT_FALSE(buttonOn());
}

// A company without the integration: no button, texts or export type, and a save queues
// nothing even for an order that has a done inclusion.
TEST_F(IntegracaoOsgtTest, CompanyWithoutIntegration)
{
    editOrder(700, 2);
    EXPECT_FALSE(detail->B_IntegrarOSGT->isVisibleTo(detail));
    EXPECT_FALSE(detail->lbStatusIntegracao->isVisibleTo(detail));
    EXPECT_FALSE(detail->lbTipoTransacao->isVisibleTo(detail));
    EXPECT_FALSE(detail->tsVenda->cbTipoExportacao->isVisibleTo(detail));
    EXPECT_FALSE(buttonOn());
    ASSERT_TRUE(save()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(queue(700), "");
}

// Without the update right, and in a consultation, the button stays off for an order without
// rows; the action refuses without the right and does nothing in a consultation.
TEST_F(IntegracaoOsgtTest, ButtonNeedsTheUpdateRight)
{
    const auto [withoutRight, consultation] = runLocked(100, detail->B_IntegrarOSGT, [this] { detail->B_IntegrarOSGTClick(); });
    EXPECT_TRUE(withoutRight.controlOff);
    EXPECT_TRUE(withoutRight.refused);
    EXPECT_TRUE(consultation.controlOff);
    EXPECT_EQ(queue(100), "");
}
