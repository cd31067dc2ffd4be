// The invoices of an export order on a small fixture: a new invoice's defaults (order, last
// invoice, proforma), the automatic number taken when it is stored, every check before an
// invoice is stored with its message, the broker stored, the totals, the captions that
// follow the transport mode and the currency, and the rights on the tab and the dialog.
#include "framework/core/ExceptionGuard.h"
#include "framework/editors/TDBDateEdit.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupField.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/grid/TDBGrid.h"
#include "../save/OrderScreenFixture.h"
#include "screens/export_order/InvoicesPanel.h"
#include "screens/order_lines/FaturasOrdem.h"
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace velta::framework::core;
using namespace velta::screens::export_order;
using namespace velta::screens::order_lines;

using namespace velta;
using namespace velta::test;

namespace {

class InvoicesTest : public OrderScreenFixture
{
public:
    void SetUp() override
    {
        startOrderScreens(VELTA_INVOICES_FIXTURE);
        collectErrors();
    }
    void TearDown() override
    {
        if (panel() && invoices().isActive() && invoices().isEditing())
            invoices().cancel();
        OrderScreenFixture::TearDown();
    }

    // The order in edit state in the detail, with the "Invoices" tab shown.
    void openOrder(int company, int order)
    {
        editOrder(order, company);
        showTab(detail->tsInvoices);
    }

    InvoicesPanel *panel() { return detail ? detail->tsInvoices : nullptr; }
    FaturasOrdem &faturas() { return panel()->faturas; }
    data::Dataset &invoices() { return faturas().Q_Invoice; }
    TF_OrdemVendaExportacaoDetalheInvoice *dialog() { return panel()->F_DetalheInvoice; }
    QString text(const char *field) { return invoices().field(QString::fromLatin1(field)).asString(); }
    void set(const char *field, const QVariant &v) { invoices().field(QString::fromLatin1(field)).setValue(v); }
    bool locate(int invoice) { return invoices().locate(QStringLiteral("ID_INVOICE"), invoice); }
    // A post as the grid or the dialog makes it; false when a check refused it.
    bool post()
    {
        return completes([this] { invoices().post(); });
    }
    std::string counter() { return stored("SELECT ultimo_numero_invoice FROM velta_ven.parametro_exportacao WHERE codigo_empresa = 1"); }
    // Runs the action while the invoice dialog is shown by the tab's action, then leaves it
    // with "Sair" (closing it if that did not).
    bool inDialog(const std::function<void()> &opener, const std::function<void()> &action)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            shown = dialog()->isVisible();
            guard(dialog(), action);
            if (dialog()->isVisible()) {
                dialogs.answer(DialogResult::No);
                dialog()->B_Sair->click();
            }
            if (dialog()->isVisible())
                dialog()->reject();
        });
        guard(detail, opener);
        return shown;
    }

};

// Catches a default not taken from the order, the last invoice copied although it lacks a
// port (or not copied when complete), the proforma's ports not used, and a manual number
// not defaulting to the order's reference.
TEST_F(InvoicesTest, NewInvoiceDefaults)
{
    struct Case
    {
        int company, order;
        const char *modo, *companhia, *origem, *destino, *banco, *numero;
    };
    const Case cases[] = {
        // Last invoice complete (air, carrier, both airports): copied.
        {1, 100, "A", "2", "6", "21", "Banco aéreo", ""},
        // Last invoice without its destination: the proforma's ports instead.
        {1, 200, "M", "", "2", "11", "", ""},
        // No invoice yet, a proforma; numbered by hand: the order's reference.
        {2, 400, "M", "", "1", "11", "", "RF-400"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order);
        openOrder(c.company, c.order);
        ASSERT_TRUE(completes([&] { invoices().append(); }));
        EXPECT_GT(invoices().field(QStringLiteral("ID_INVOICE")).asDouble(), 1000);
        EXPECT_EQ(text("ID_ORDEM_VENDA"), QString::number(c.order));
        EXPECT_EQ(text("MODO_TRANSPORTE"), QString::fromLatin1(c.modo));
        EXPECT_EQ(text("ID_COMPANHIA_TRANSPORTE"), QString::fromLatin1(c.companhia));
        EXPECT_EQ(text("PORTO_ORIGEM"), QString::fromLatin1(c.origem));
        EXPECT_EQ(text("PORTO_DESTINO"), QString::fromLatin1(c.destino));
        EXPECT_EQ(text("DADOS_BANCO"), QString::fromUtf8(c.banco));
        EXPECT_EQ(text("NUMERO_INVOICE"), QString::fromLatin1(c.numero));
        EXPECT_EQ(text("CODIGO_EMPRESA_FATURAMENTO"), QString::number(c.company));
        EXPECT_FALSE(text("DESC_EMPRESA_FATURAMENTO").isEmpty());
        EXPECT_EQ(invoices().field(QStringLiteral("VALOR_TAXA_CAMBIO")).asDouble(), 0);
        EXPECT_EQ(text("TIPO_DECLARACAO_EXP"), QStringLiteral("0"));
        invoices().cancel();
    }
    // The order's commission and broker.
    openOrder(1, 100);
    invoices().append();
    EXPECT_EQ(text("PERCENTUAL_COMISSAO"), QStringLiteral("5"));
    EXPECT_EQ(text("TIPO_COMISSAO"), QStringLiteral("G"));
    EXPECT_EQ(text("DADOS_BANCO_COMISSAO"), QStringLiteral("Banco do Agente"));
    EXPECT_EQ(text("CODIGO_DESPACHANTE"), QStringLiteral("30"));
    EXPECT_EQ(text("RAZAO_SOCIAL_DESPACHANTE"), QStringLiteral("Despachante Ativo"));
    EXPECT_EQ(text("DESC_PORTO_ORIGEM"), QStringLiteral("Guarulhos"));
    EXPECT_EQ(text("COMPANHIA_TRANSPORTE"), QStringLiteral("LATAM Cargo"));
    invoices().cancel();
}

// Catches a number taken inside the save (undone by its rollback), a number taken by hand
// given again, a refused invoice burning a number, a failed save keeping the number it took,
// and the broker left out of the writer.
TEST_F(InvoicesTest, AutomaticNumberAndBrokerStored)
{
    openOrder(1, 100);
    EXPECT_EQ(counter(), "41");
    // Refused by a check: no number taken.
    invoices().append();
    set("CODIGO_DESPACHANTE", 31);
    EXPECT_FALSE(post());
    EXPECT_EQ(dialogs.texts(), QStringList{FaturasOrdem::msgDespachanteInativo()});
    EXPECT_EQ(counter(), "41");
    EXPECT_TRUE(text("NUMERO_INVOICE").isEmpty());
    // Stored: 42/BR exists, so 43/BR; the broker chosen is stored.
    dialogs.clear();
    set("CODIGO_DESPACHANTE", 30);
    ASSERT_TRUE(post()) << dialogs.texts().join(u'|').toStdString() << errors.join(u'|').toStdString();
    EXPECT_EQ(text("NUMERO_INVOICE"), QStringLiteral("43/BR"));
    EXPECT_EQ(counter(), "43");
    const std::string id = std::to_string(qint64(invoices().field(QStringLiteral("ID_INVOICE")).asDouble()));
    EXPECT_EQ(stored("SELECT concat_ws('|', numero_invoice, codigo_despachante, modo_transporte) FROM velta_ven.invoice "
                     "WHERE id_invoice = " + id),
              "43/BR|30|A");
    // The broker changed on a stored invoice is stored too, and read back.
    invoices().edit();
    set("CODIGO_DESPACHANTE", QVariant());
    ASSERT_TRUE(post());
    faturas().open();
    ASSERT_TRUE(locate(id.empty() ? 0 : std::stoi(id)));
    EXPECT_TRUE(text("CODIGO_DESPACHANTE").isEmpty());
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.invoice WHERE codigo_despachante IS NULL AND id_invoice = " + id), "1");

    // The save fails after the number was taken: the user's values stay, the number is
    // cleared, the next save takes the next one (44 is a gap).
    db.execSuperuser("CREATE FUNCTION velta_ven.tg_recusa() RETURNS trigger LANGUAGE plpgsql AS "
                     "$$BEGIN IF NEW.numero_reserva = 'FALHA' THEN RAISE EXCEPTION 'recusada'; END IF; RETURN NEW; END$$");
    db.execSuperuser("CREATE TRIGGER tg_recusa BEFORE INSERT ON velta_ven.invoice FOR EACH ROW EXECUTE FUNCTION velta_ven.tg_recusa()");
    errors.clear();
    invoices().append();
    set("NUMERO_RESERVA", QStringLiteral("FALHA"));
    EXPECT_FALSE(completes([&] { guard(detail, [&] { invoices().post(); }); }) && errors.isEmpty());
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(invoices().isEditing());
    EXPECT_EQ(text("NUMERO_RESERVA"), QStringLiteral("FALHA"));
    EXPECT_TRUE(text("NUMERO_INVOICE").isEmpty());
    EXPECT_EQ(counter(), "44");
    set("NUMERO_RESERVA", QStringLiteral("OK"));
    ASSERT_TRUE(post()) << errors.join(u'|').toStdString();
    EXPECT_EQ(text("NUMERO_INVOICE"), QStringLiteral("45/BR"));
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.invoice WHERE numero_invoice = '45/BR' AND numero_reserva = 'OK'"), "1");
}

// Catches a check skipped, with another text, kind or order, and a refusal that lets the
// invoice be stored or loses what was typed.
TEST_F(InvoicesTest, ChecksBeforeAnInvoiceIsStored)
{
    openOrder(1, 100);
    const std::string before = rows("id_invoice", "velta_ven.invoice", 100);
    struct Case
    {
        const char *name;
        QVariant agente, despachante;
        MessageKind kind;
        QString message;
    };
    const Case cases[] = {
        {"inactive agent", 21, 30, MessageKind::Error, FaturasOrdem::msgAgenteInativo()},
        {"inactive broker", 20, 31, MessageKind::Error, FaturasOrdem::msgDespachanteInativo()},
        {"both inactive: the agent first", 21, 31, MessageKind::Error, FaturasOrdem::msgAgenteInativo()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        invoices().append();
        set("CODIGO_AGENTE", c.agente);
        set("CODIGO_DESPACHANTE", c.despachante);
        set("NUMERO_RESERVA", QStringLiteral("BK-1"));
        EXPECT_FALSE(post());
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.last().kind, c.kind);
        EXPECT_EQ(dialogs.last().text, c.message);
        EXPECT_EQ(invoices().state(), data::DatasetState::Insert);
        EXPECT_EQ(text("NUMERO_RESERVA"), QStringLiteral("BK-1"));
        invoices().cancel();
    }
    EXPECT_EQ(rows("id_invoice", "velta_ven.invoice", 100), before);
    EXPECT_EQ(counter(), "41");

    // The mode follows its description.
    invoices().append();
    set("DESC_MODO_TRANSPORTE", QStringLiteral("Rodoviário"));
    EXPECT_EQ(text("MODO_TRANSPORTE"), QStringLiteral("R"));
    invoices().cancel();

    // A changed commission of an invoice with a closed container asks; No cancels the edit.
    ASSERT_TRUE(locate(59));
    dialogs.clear();
    invoices().edit();
    set("PERCENTUAL_COMISSAO", 7);
    dialogs.answer(DialogResult::No);
    EXPECT_FALSE(post());
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("Deseja calcular comissão?"), QStringLiteral("Operação cancelada pelo Usuário")}));
    EXPECT_FALSE(invoices().isEditing());
    EXPECT_EQ(text("PERCENTUAL_COMISSAO"), QStringLiteral("5"));
    dialogs.clear();
    invoices().edit();
    set("TIPO_COMISSAO", QStringLiteral("S"));
    dialogs.answer(DialogResult::Yes);
    ASSERT_TRUE(post());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Deseja calcular comissão?")});
    EXPECT_EQ(stored("SELECT tipo_comissao FROM velta_ven.invoice WHERE id_invoice = 59"), "S");
    // Another change without closed containers asks nothing.
    ASSERT_TRUE(locate(60));
    dialogs.clear();
    invoices().edit();
    set("PERCENTUAL_COMISSAO", 6);
    ASSERT_TRUE(post());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Catches the add allowed without an agent for a commission, and without an importer.
TEST_F(InvoicesTest, AddNeedsAnAgentAndAnImporter)
{
    openOrder(1, 300);
    const int before = invoices().recordCount();
    guard(detail, [&] { panel()->b_adicionaClick(); });
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Para inserir uma Invoice é necessário informar um Agente na Ordem de Venda para calcular comissão.")});
    EXPECT_EQ(invoices().recordCount(), before);
    EXPECT_FALSE(dialog()->isVisible());

    // No importer: refused, the "Venda" tab shown.
    record().field(QStringLiteral("CODIGO_CLIENTE")).clear();
    dialogs.clear();
    EXPECT_FALSE(completes([&] { invoices().append(); }));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("É necessário informar o importador!")});
    EXPECT_EQ(detail->PageControl->currentWidget(), detail->tsVenda);
    EXPECT_EQ(invoices().recordCount(), before);
}

// Catches a total computed on another base, a commission taken from the invoice instead of
// the order, and rounding where it is not shown.
TEST_F(InvoicesTest, DialogTotals)
{
    struct Case
    {
        double invoice, adv, apl, pct;
        double liquido, comissao, total, saldo;
    };
    const Case cases[] = {
        {2500, 0, 0, 0, 2500, 0, 2500, 2500},
        {2500, 500, 100, 5, 2000, 100, 1900, 1800},
        {1000.005, 0, 0, 3, 1000.01, 30, 970.00, 970.00},
    };
    for (const Case &c : cases) {
        const FaturasOrdem::Totais t = FaturasOrdem::calculaTotais(c.invoice, c.adv, c.apl, c.pct);
        EXPECT_DOUBLE_EQ(t.adiantamento, c.adv);
        EXPECT_DOUBLE_EQ(t.liquido, c.liquido);
        EXPECT_DOUBLE_EQ(t.comissao, c.comissao);
        EXPECT_DOUBLE_EQ(t.total, c.total);
        EXPECT_DOUBLE_EQ(t.saldo, c.saldo);
    }
    // The dialog on invoice 59 (2 500,00 sold, the order's 5 %).
    openOrder(1, 100);
    ASSERT_TRUE(locate(59));
    QStringList shown;
    ASSERT_TRUE(inDialog([&] { panel()->b_modificaClick(); }, [&] {
        for (QLabel *l : {dialog()->txtAdiantamento, dialog()->txtValorLiquido, dialog()->txtComissao, dialog()->txtValorTotal,
                          dialog()->txtSaldoAplicar})
            shown << l->text();
        shown << dialog()->lbValor->text();
    }));
    EXPECT_EQ(shown, (QStringList{"0,00", "2.500,00", "125,00", "2.375,00", "2.375,00", "Valor (US$)"}));
}

// Catches captions that do not follow the focused invoice's mode (grid and dialog), the
// dead line shown for road transport, and value captions without the currency symbols.
TEST_F(InvoicesTest, CaptionsFollowTheModeAndTheCurrency)
{
    openOrder(1, 100);
    // No container level yet: its actions stay off.
    for (QToolButton *b : {panel()->b_LiberarExpedicao, panel()->b_MoverContainer, panel()->b_CopiarContainer,
                           panel()->b_LiberarFaturamento})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    auto *model = panel()->cxGridInvoice->gridModel();
    auto columnOf = [model](const char *field) {
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->column(c).fieldName() == QLatin1String(field))
                return c;
        return -1;
    };
    auto caption = [&](const char *field) { return model->headerData(columnOf(field), Qt::Horizontal, Qt::DisplayRole).toString(); };
    EXPECT_EQ(caption("VALOR_MOEDA_VENDA"), QStringLiteral("Valor US$"));
    EXPECT_EQ(caption("VALOR_MOEDA_NACIONAL"), QStringLiteral("Valor R$"));
    struct Case
    {
        const char *modo, *navio, *numero, *data;
        bool deadLine;
    };
    const Case cases[] = {
        {"A", "No. Vôo", "Número AWB", "Data AWB", true},
        {"R", "No. Veículo", "Número Doc. Transporte", "Data Doc. Transporte", false},
        {"M", "Navio", "Número BL", "Data BL", true},
    };
    ASSERT_TRUE(locate(59));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.modo);
        invoices().edit();
        set("MODO_TRANSPORTE", QString::fromLatin1(c.modo));
        ASSERT_TRUE(post());
        EXPECT_EQ(caption("NOME_NAVIO"), QString::fromUtf8(c.navio));
        EXPECT_EQ(caption("NUMERO_BL"), QString::fromUtf8(c.numero));
        EXPECT_EQ(caption("DATA_BL"), QString::fromUtf8(c.data));
        EXPECT_EQ(model->isColumnVisible(columnOf("DEAD_LINE_CARGA")), c.deadLine);
        QStringList labels;
        bool deadLine = false;
        ASSERT_TRUE(inDialog([&] { panel()->b_modificaClick(); }, [&] {
            labels << dialog()->Companhia->label()->text() << dialog()->PortoOrigem->label()->text()
                   << dialog()->lbNavio->text();
            deadLine = dialog()->edtDeadLineCarga->isVisibleTo(dialog());
        }));
        const QStringList expected = TF_OrdemVendaExportacaoDetalheInvoice::legendasDoModo(QString::fromLatin1(c.modo));
        EXPECT_EQ(labels, (QStringList{expected[0], expected[1], expected[3]}));
        EXPECT_EQ(deadLine, c.deadLine);
    }
    EXPECT_EQ(stored("SELECT modo_transporte FROM velta_ven.invoice WHERE id_invoice = 59"), "M");
}

// Catches "Sem Comissão" keeping a percentage or bank data, the number editable under
// automatic numbering, an invoice with a container deleted, and a delete not written.
TEST_F(InvoicesTest, DialogRulesAndDelete)
{
    openOrder(1, 100);
    ASSERT_TRUE(locate(60));
    bool numberReadOnly = false;
    ASSERT_TRUE(inDialog([&] { panel()->b_modificaClick(); }, [&] {
        numberReadOnly = dialog()->edtNumeroInvoice->isReadOnly();
        dialog()->PageControl->setCurrentWidget(dialog()->tsComissao);
        dialog()->rgTipoComissao->button(2)->click(); // "Sem Comissão"
        EXPECT_EQ(text("TIPO_COMISSAO"), QStringLiteral("S"));
        EXPECT_EQ(invoices().field(QStringLiteral("PERCENTUAL_COMISSAO")).asDouble(), 0);
        EXPECT_TRUE(text("DADOS_BANCO_COMISSAO").isEmpty());
        dialog()->B_Grava->click();
    }));
    EXPECT_TRUE(numberReadOnly);
    EXPECT_EQ(stored("SELECT concat_ws('|', tipo_comissao, percentual_comissao, dados_banco_comissao) FROM velta_ven.invoice "
                     "WHERE id_invoice = 60"),
              "S|0.00");

    // Invoice 59 holds a container: refused with the database's text, still there.
    ASSERT_TRUE(locate(59));
    dialogs.answer(DialogResult::Yes);
    guard(detail, [&] { panel()->b_excluiClick(); });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(stored("SELECT pkg_erro.mensagem_erro('" + errors[0].replace(u'\'', QStringLiteral("''")).toStdString() + "')"),
              "Não é possível excluir a Invoice: existem containers cadastrados nela.");
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.invoice WHERE id_invoice = 59"), "1");
    // Invoice 60: No keeps it, Yes deletes it at once.
    ASSERT_TRUE(locate(60));
    dialogs.clear();
    dialogs.answer(DialogResult::No);
    guard(detail, [&] { panel()->b_excluiClick(); });
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
    dialogs.answer(DialogResult::Yes);
    guard(detail, [&] { panel()->b_excluiClick(); });
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.invoice WHERE id_invoice = 60"), "0");
    EXPECT_FALSE(locate(60));
}

// Catches an invoice written by a user without the rights, or in a consultation, through the
// tab's buttons, the grid or the dialog.
TEST_F(InvoicesTest, RightsAndConsultationHold)
{
    const std::string before = stored("SELECT string_agg(concat_ws('|', id_invoice, numero_invoice, modo_transporte, "
                                      "percentual_comissao), ';' ORDER BY id_invoice) FROM velta_ven.invoice");
    // Without the update right the buttons are off and the grid read-only.
    detail->PageControl->setCurrentWidget(detail->tsInvoices);
    const auto [locked, consulted] = runLocked(100, panel()->b_adiciona, [&] {
        detail->PageControl->setCurrentWidget(detail->tsInvoices);
        QApplication::processEvents();
        EXPECT_TRUE(panel()->cxGridInvoice->isReadOnly());
        EXPECT_FALSE(panel()->b_exclui->isEnabled());
        panel()->b_adicionaClick();
    });
    EXPECT_TRUE(locked.controlOff);
    EXPECT_TRUE(consulted.controlOff);
    EXPECT_TRUE(locked.refused || consulted.refused);
    // Without the insert right the dialog refuses a new invoice.
    db.execSuperuser("INSERT INTO velta.direito_programa (usuario, programa, no_insert, no_delete) VALUES ('velta_app', 7313, 1, 1)");
    openOrder(1, 100);
    bool refused = false;
    try {
        panel()->b_adicionaClick();
    } catch (const framework::screens::MissingRight &) {
        refused = true;
    }
    EXPECT_TRUE(refused);
    EXPECT_FALSE(dialog()->isVisible());
    // Without the delete right the dialog's delete refuses.
    ASSERT_TRUE(locate(60));
    refused = false;
    try {
        dialog()->ExcluiRegistro(invoices(), false, DialogResult::Yes);
    } catch (const framework::screens::MissingRight &) {
        refused = true;
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(stored("SELECT string_agg(concat_ws('|', id_invoice, numero_invoice, modo_transporte, "
                     "percentual_comissao), ';' ORDER BY id_invoice) FROM velta_ven.invoice"),
              before);
}

} // namespace
