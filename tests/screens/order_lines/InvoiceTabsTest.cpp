// The invoice dialog's "Envio de Documentos" and "Pedidos Gerados" tabs on a small fixture,
// inside a record screen standing in for the invoice dialog: bank sendings added (with the
// invoice's save refusing and accepting), changed and deleted, each written at once, with a
// refused write keeping the user's values; the tab's enabling by rights, consultation and the
// logistics integration; the orders generated through both links, distinct, in group and date
// order, shown grouped, and read once per invoice.
#include "data/Connection.h"
#include "data/Dataset.h"
#include "data/DbError.h"
#include "data/U_Datamodule_Library.h"
#include "framework/core/DialogService.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"
#include "framework/screens/C_DetailGrid5.h"
#include "ModalAction.h"
#include "ScreenFixture.h"
#include "screens/order_lines/InvoiceEnvioBancoTab.h"
#include "screens/order_lines/InvoicePedidosGeradosTab.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace velta;
using namespace velta::framework::core;
using namespace velta::screens::order_lines;
using namespace velta::test;

namespace {

// What the invoice dialog does with the two tabs: both on its pages, the sendings reopened
// and the rights applied when it shows the invoice, its save handed to the sendings.
class InvoiceDialog : public framework::screens::TF_DetailGrid5
{
public:
    explicit InvoiceDialog(data::Connection &connection)
    {
        resize(900, 420);
        auto *layout = new QVBoxLayout(ClientArea);
        pages = new QTabWidget(ClientArea);
        envio = new InvoiceEnvioBancoTab(*this, connection, pages);
        pedidos = new InvoicePedidosGeradosTab(connection, pages);
        pages->addTab(envio, QStringLiteral("Envio de Documentos"));
        pages->addTab(pedidos, QStringLiteral("Pedidos Gerados"));
        layout->addWidget(pages);
    }

    QTabWidget *pages = nullptr;
    InvoiceEnvioBancoTab *envio = nullptr;
    InvoicePedidosGeradosTab *pedidos = nullptr;
    bool osgtPermiteEditar = true;

protected:
    void FormShow() override
    {
        TF_DetailGrid5::FormShow();
        envio->reabre(MainTable->field(QStringLiteral("ID_INVOICE")).value());
        envio->aplicaDireitos(osgtPermiteEditar);
    }
};

class InvoiceTabsTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        startModule(VELTA_INVOICE_TABS_FIXTURE);
        super = db.connectSuperuser();
        data::Connection &c = data::DataModule_Library->Database1;
        invoiceWriter.modifySql = QStringList{QStringLiteral("UPDATE velta_ven.invoice SET observacao = :OBSERVACAO"),
                                              QStringLiteral(" WHERE id_invoice = :OLD_ID_INVOICE")};
        invoice = std::make_unique<data::Dataset>(&c);
        invoice->setSql(QStringLiteral("SELECT id_invoice, numero_invoice, observacao FROM velta_ven.invoice "
                                       "WHERE id_invoice = :id_invoice::bigint"));
        invoice->setCachedUpdates(true);
        invoice->setUpdateObject(&invoiceWriter);
        invoice->setParam(QStringLiteral("id_invoice"), 50);
        invoice->open();
        dialog = std::make_unique<InvoiceDialog>(c);
        dialog->MainTable = invoice.get();
    }
    void TearDown() override
    {
        dialog.reset();
        invoice.reset();
        ScreenFixture::TearDown();
    }

    data::Dataset &envios() { return dialog->envio->Q_EnvioBanco; }
    data::Dataset &pedidos() { return dialog->pedidos->Q_PedidosGerados; }
    // The tab as the dialog leaves it after showing invoice 50 for editing.
    void showSendings(int idInvoice = 50)
    {
        dialog->envio->reabre(idInvoice);
        dialog->envio->aplicaDireitos(true);
    }
    std::string stored(const std::string &sql) { return scalar(super.get(), sql); }
    std::string sendings(int idInvoice)
    {
        return stored("SELECT string_agg(concat_ws(':', id_invoice_envio_banco, coalesce(numero_courrier, ''), coalesce(detalhes, '')), '|' "
                      "ORDER BY id_invoice_envio_banco) FROM velta_ven.invoice_envio_banco WHERE id_invoice = "
                      + std::to_string(idInvoice));
    }

    PgConnPtr super;
    data::UpdateSql invoiceWriter;
    std::unique_ptr<data::Dataset> invoice;
    std::unique_ptr<InvoiceDialog> dialog;
};

// Catches a sending added to an invoice still being edited without saving it first, an add
// that goes on after a refused save, a save asked for an invoice not being edited, a new
// sending without its key or invoice, and a post that is not written at once.
TEST_F(InvoiceTabsTest, AddSavesAnEditedInvoiceFirstAndWritesAtOnce)
{
    showSendings();
    int saves = 0;
    bool accept = false;
    dialog->envio->gravaInvoice = [&] {
        ++saves;
        if (accept) {
            invoice->post();
            invoice->applyUpdates();
            invoice->commitUpdates();
            invoice->edit();
        }
        return accept;
    };
    invoice->edit();
    invoice->field(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("antes do envio"));

    // Refused: nothing more.
    dialog->envio->btnAdicionaEnvio->click();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(envios().isEditing());
    EXPECT_EQ(envios().recordCount(), 2);

    // Accepted: the invoice is stored and edited again; a new row on the grid's first column.
    accept = true;
    dialog->envio->btnAdicionaEnvio->click();
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(invoice->state(), data::DatasetState::Edit);
    EXPECT_EQ(stored("SELECT observacao FROM velta_ven.invoice WHERE id_invoice = 50"), "antes do envio");
    ASSERT_EQ(envios().state(), data::DatasetState::Insert);
    EXPECT_EQ(envios().field(QStringLiteral("ID_INVOICE")).asInt(), 50);
    EXPECT_EQ(envios().field(QStringLiteral("ID_INVOICE_ENVIO_BANCO")).asInt(), 4);
    const QModelIndex current = dialog->envio->grdEnvioBanco->currentIndex();
    EXPECT_EQ(current.row(), envios().recNo());
    EXPECT_EQ(dialog->envio->grdEnvioBanco->gridModel()->fieldName(current.column()), QStringLiteral("NUMERO_COURRIER"));
    envios().field(QStringLiteral("NUMERO_COURRIER")).setValue(QStringLiteral("CR-3"));
    envios().post();
    EXPECT_EQ(sendings(50), "1:CR-1:Originais ao banco|2:CR-2:|4:CR-3:");

    // An invoice not being edited is not saved.
    invoice->cancel();
    dialog->envio->adiciona();
    EXPECT_EQ(saves, 2);
    envios().field(QStringLiteral("DETALHES")).setValue(QStringLiteral("Cópias"));
    envios().post();
    EXPECT_EQ(sendings(50), "1:CR-1:Originais ao banco|2:CR-2:|4:CR-3:|5::Cópias");
    EXPECT_EQ(sendings(51), "3:CR-9:Da outra invoice");
}

// Catches a change written to other columns or rows, or not at once; a refused write that
// loses the user's values or leaves a half write; and sendings of another invoice listed.
TEST_F(InvoiceTabsTest, ChangesAreWrittenAtOnceAndARefusedOneKeepsTheValues)
{
    showSendings(51);
    EXPECT_EQ(column(envios(), QStringLiteral("NUMERO_COURRIER")), QStringList{QStringLiteral("CR-9")});
    showSendings(50);
    EXPECT_EQ(column(envios(), QStringLiteral("NUMERO_COURRIER")), (QStringList{QStringLiteral("CR-1"), QStringLiteral("CR-2")}));

    ASSERT_TRUE(envios().locate(QStringLiteral("ID_INVOICE_ENVIO_BANCO"), 2));
    envios().edit();
    envios().field(QStringLiteral("NUMERO_COURRIER")).setValue(QStringLiteral("CR-2B"));
    envios().field(QStringLiteral("DETALHES")).setValue(QStringLiteral("Reenviado"));
    envios().post();
    EXPECT_EQ(sendings(50), "1:CR-1:Originais ao banco|2:CR-2B:Reenviado");

    // Too long for the courier number: the server refuses, the row stays being edited.
    const QString tooLong(60, QLatin1Char('9'));
    envios().edit();
    envios().field(QStringLiteral("NUMERO_COURRIER")).setValue(tooLong);
    EXPECT_THROW(envios().post(), data::DbError);
    EXPECT_EQ(envios().state(), data::DatasetState::Edit);
    EXPECT_EQ(envios().field(QStringLiteral("NUMERO_COURRIER")).asString(), tooLong);
    EXPECT_EQ(sendings(50), "1:CR-1:Originais ao banco|2:CR-2B:Reenviado");
    envios().field(QStringLiteral("NUMERO_COURRIER")).setValue(QStringLiteral("CR-2C"));
    envios().post();
    EXPECT_EQ(sendings(50), "1:CR-1:Originais ao banco|2:CR-2C:Reenviado");

    // Reopening (the tab entered again) writes a row still being typed, drops an empty new
    // one, and keeps a refused one open with its values.
    struct Case
    {
        const char *name;
        QVariant courrier;
        bool refused;
        const char *after;
    };
    const Case cases[] = {
        // The empty row took key 4 from the sequence: a gap, as with any cancelled row.
        {"empty new row", QVariant(), false, "1:CR-1:Originais ao banco|2:CR-2C:Reenviado"},
        {"typed new row", QStringLiteral("CR-7"), false, "1:CR-1:Originais ao banco|2:CR-2C:Reenviado|5:CR-7:"},
        {"refused new row", tooLong, true, "1:CR-1:Originais ao banco|2:CR-2C:Reenviado|5:CR-7:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialog->envio->adiciona();
        if (c.courrier.isValid())
            envios().field(QStringLiteral("NUMERO_COURRIER")).setValue(c.courrier);
        if (c.refused) {
            EXPECT_THROW(dialog->envio->reabre(50), data::DbError);
            EXPECT_EQ(envios().state(), data::DatasetState::Insert);
            EXPECT_EQ(envios().field(QStringLiteral("NUMERO_COURRIER")).value(), c.courrier);
        } else {
            dialog->envio->reabre(50);
        }
        EXPECT_EQ(sendings(50), c.after);
    }
}

// Catches a delete without the question, with another text, one that goes on after No, or
// one that is not written at once.
TEST_F(InvoiceTabsTest, DeleteAsksAndWritesAtOnce)
{
    struct Case
    {
        int answer;
        const char *left;
    };
    const Case cases[] = {
        {DialogResult::No, "1:CR-1:Originais ao banco|2:CR-2:"},
        {DialogResult::Yes, "2:CR-2:"},
    };
    showSendings();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.left);
        dialogs.clear();
        ASSERT_TRUE(envios().locate(QStringLiteral("ID_INVOICE_ENVIO_BANCO"), 1));
        dialogs.answer(c.answer);
        dialog->envio->btnExcluiEnvio->click();
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.last().kind, MessageKind::Question);
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Deseja excluir registro?"));
        EXPECT_EQ(sendings(50), c.left);
        EXPECT_EQ(envios().recordCount(), c.answer == DialogResult::Yes ? 1 : 2);
    }
}

// Catches a control switched on against the integration's permission, a missing right or a
// consultation, and a right that switches off more than its own controls.
TEST_F(InvoiceTabsTest, EnablingFollowsRightsConsultationAndIntegration)
{
    struct Case
    {
        const char *name;
        bool consultation;
        bool osgt;
        int noInsert, noUpdate, noDelete;
        bool cells, newItemRow, add, remove;
    };
    const Case cases[] = {
        {"everything allowed", false, true, 0, 0, 0, true, true, true, true},
        {"integration forbids", false, false, 0, 0, 0, false, false, false, false},
        {"no insert right", false, true, 1, 0, 0, true, false, false, true},
        {"no delete right", false, true, 0, 0, 1, true, true, true, false},
        {"no update right (read-only opening)", false, true, 0, 1, 0, false, false, false, false},
        {"consultation", true, true, 0, 0, 0, false, false, false, false},
    };
    execOk(conn.get(), "SELECT pkg_velta.set_programa(7313)");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db.execSuperuser("DELETE FROM velta.direito_programa; INSERT INTO velta.direito_programa VALUES ('velta_app', 7313, "
                         + std::to_string(c.noInsert) + ", " + std::to_string(c.noUpdate) + ", "
                         + std::to_string(c.noDelete) + ")");
        dialog->osgtPermiteEditar = c.osgt;
        bool seen = false;
        whenModal([&](QWidget *w) { return w == dialog.get(); },
                  [&](QWidget *) {
                      seen = true;
                      InvoiceEnvioBancoTab &tab = *dialog->envio;
                      EXPECT_EQ(tab.grdEnvioBanco->isReadOnly(), !c.cells);
                      EXPECT_EQ(tab.grdEnvioBanco->gridModel()->newItemRow() >= 0, c.newItemRow);
                      EXPECT_EQ(tab.btnAdicionaEnvio->isEnabled(), c.add);
                      EXPECT_EQ(tab.btnExcluiEnvio->isEnabled(), c.remove);
                      EXPECT_EQ(envios().recordCount(), 2);
                      if (c.name == std::string("everything allowed")) {
                          EXPECT_TRUE(saveScreenshot(dialog->envio, QStringLiteral("invoice_envio_banco.png")));
                      }
                      // A disabled button's action does nothing from the menu either.
                      dialogs.clear();
                      if (c.remove)
                          dialogs.answer(DialogResult::No);
                      dialog->envio->exclui();
                      EXPECT_EQ(dialogs.shown().size(), c.remove ? 1 : 0);
                      // Locked openings leave nothing a user could change, on either tab.
                      if (!c.cells && !c.remove && c.osgt) {
                          EXPECT_EQ(consultationWalk(dialog.get()), QStringList());
                      }
                      dialog->B_Sair->click();
                  });
        if (c.consultation)
            dialog->ConsultaRegistro(*invoice);
        else
            dialog->AlteraRegistro(*invoice);
        EXPECT_TRUE(seen);
        if (invoice->isEditing())
            invoice->cancel();
    }
    EXPECT_EQ(sendings(50), "1:CR-1:Originais ao banco|2:CR-2:");
}

// Catches a link left out (contents or container), rows repeated where both links name the
// same item, orders of a load list out of date order, group values repeated below their
// group's first row, wrong shipped sums or fiscal notes, and the band missing.
TEST_F(InvoiceTabsTest, OrdersGeneratedThroughBothLinksGroupedAndOrdered)
{
    // Both links at once: the release names the order on the container and on each line.
    execOk(super.get(), "CALL pkg_container.liberar_expedicao_faturamento(50, 60, 0)");
    execOk(super.get(), "UPDATE velta_ven.pedido SET data_pedido = '2024-03-01' WHERE sequencial_pedido = 1001");
    dialog->pedidos->carregaSeNecessario(50);

    auto rows = [&] {
        QStringList out;
        for (int r = 0; r < pedidos().rowCount(); ++r) {
            pedidos().moveTo(r);
            QStringList cells;
            for (const char *f : {"GRUPO_CONTAINER", "GRUPO_ROMANEIO", "GRUPO_PEDIDO", "NUMERO_CONTAINER",
                                  "SEQUENCIAL_PEDIDO", "CODIGO_PRODUTO", "NOTA_SAIDA", "QUANTIDADE_EXPEDIDA",
                                  "PESO_EXPEDIDO"})
                cells << pedidos().field(QString::fromLatin1(f)).asString();
            out << cells.join(u'|');
        }
        return out;
    };
    const QStringList expected = {
        QStringLiteral("CONT-A||1001|CONT-A|1001|1001|||"),
        QStringLiteral("|||CONT-A|1001|1002|||"),
        QStringLiteral("CONT-B|8|901|CONT-B|901|1001|1501, 1502|45|900.5"),
        QStringLiteral("|||CONT-B|901|1002|1501, 1502|40|790"),
        QStringLiteral("CONT-C||903|CONT-C|903|1002|||"),
        QStringLiteral("||902|CONT-C|902|1001|||"),
    };
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(pedidos().field(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).asString(), QStringLiteral("Importador Dez"));
    EXPECT_EQ(pedidos().field(QStringLiteral("RAZAO_SOCIAL_AGENTE")).asString(), QStringLiteral("Agente Três"));

    // The group columns lead, the shipped ones stand under "Expedido".
    auto *model = dialog->pedidos->grdPedidosGerados->gridModel();
    EXPECT_EQ(model->fieldName(0), QStringLiteral("GRUPO_CONTAINER"));
    EXPECT_EQ(model->fieldName(1), QStringLiteral("GRUPO_ROMANEIO"));
    EXPECT_EQ(model->fieldName(2), QStringLiteral("GRUPO_PEDIDO"));
    const int band = model->bandOf(model->columnOf(QStringLiteral("PESO_EXPEDIDO")));
    EXPECT_EQ(model->bandCaption(band), QStringLiteral("Expedido"));
    EXPECT_EQ(model->bandOf(model->columnOf(QStringLiteral("QUANTIDADE_EXPEDIDA"))), band);
    EXPECT_NE(model->bandOf(model->columnOf(QStringLiteral("PESO"))), band);
    EXPECT_TRUE(model->isReadOnly() || dialog->pedidos->grdPedidosGerados->isReadOnly());
    dialog->pages->setCurrentWidget(dialog->pedidos);
    dialog->resize(1500, 300);
    EXPECT_TRUE(saveScreenshot(dialog->pedidos, QStringLiteral("invoice_pedidos_gerados.png")));
}

// Catches orders read again on every visit, kept from another invoice, or kept after limpa().
TEST_F(InvoiceTabsTest, OrdersGeneratedAreReadOncePerInvoice)
{
    InvoicePedidosGeradosTab &tab = *dialog->pedidos;
    tab.carregaSeNecessario(50);
    EXPECT_EQ(pedidos().recordCount(), 4);
    execOk(super.get(), "INSERT INTO velta_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                        "tipo_unidade_medida, quantidade, peso) VALUES (9013, 901, 1, 'P', 5, 5)");
    tab.carregaSeNecessario(50);
    EXPECT_EQ(pedidos().recordCount(), 4);
    tab.carregaSeNecessario(51);
    EXPECT_EQ(column(pedidos(), QStringLiteral("NUMERO_CONTAINER")), QStringList{QStringLiteral("CONT-D")});
    tab.carregaSeNecessario(50);
    EXPECT_EQ(pedidos().recordCount(), 5);
    tab.limpa();
    EXPECT_FALSE(pedidos().isActive());
    tab.carregaSeNecessario(50);
    EXPECT_EQ(pedidos().recordCount(), 5);
}

} // namespace
