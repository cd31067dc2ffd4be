// The container dialog on the containers fixture (containers_fixture.sql): its captions and
// pages, the exchange rule of "Sair", shipping marks and certificates written at once (an
// empty mark refused), the indirect export unticked removing its entry notes at once, the
// close refused for an indirect export without notes, and the logistics integration and
// consultation leaving nothing to change.
#include "data/Connection.h"
#include "data/Dataset.h"
#include "data/U_Datamodule_Library.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/editors/TDBCheckBox.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupField.h"
#include "framework/editors/TDBText.h"
#include "ModalAction.h"
#include "ContainersFixture.h"
#include "screens/order_lines/ContainerAcoes.h"
#include "screens/order_lines/ContainerAnexos.h"
#include "screens/order_lines/ContainersOrdem.h"
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheContainer.h"
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheMoverContainer.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace velta;
using namespace velta::framework::core;
using namespace velta::screens::order_lines;
using namespace velta::test;

namespace {

class ContainerDialogTest : public ContainersFixture
{
protected:
    void SetUp() override
    {
        ContainersOrdem::Ordem o;
        o.parameter = [](const QString &name) {
            return name == QLatin1String("MASCARA_CERTIFICADO_SANITARIO") ? QVariant(QStringLiteral("99.999")) : QVariant();
        };
        o.invoiceAtual = [] { return QVariant(50); };
        o.temConteudo = [](const QVariant &) { return true; };
        startOrder(o);
        dialog = std::make_unique<TF_OrdemVendaExportacaoDetalheContainer>(*containers);
    }
    void TearDown() override
    {
        dialog.reset();
        ContainersFixture::TearDown();
    }

    // Opens the dialog on the container (changing it, or consulting), runs the action inside
    // and reports whether it ran.
    bool inDialog(int idContainer, const std::function<void()> &action, bool consulta = false)
    {
        EXPECT_TRUE(q().locate(QStringLiteral("ID_CONTAINER"), idContainer));
        bool ran = false;
        whenModal([this](QWidget *w) { return w == dialog.get(); }, [&](QWidget *) {
            ran = true;
            QApplication::processEvents();
            action();
            if (dialog->isVisible()) {
                dialogs.answer(DialogResult::No); // a closing question: nothing stored
                dialog->B_Sair->click();
            }
            if (dialog->isVisible()) // the close refused: leave the loop anyway
                dialog->hide();
        });
        if (consulta)
            dialog->ConsultaRegistro(q());
        else
            dialog->AlteraRegistro(q());
        if (q().isEditing())
            q().cancel();
        return ran;
    }

    std::unique_ptr<TF_OrdemVendaExportacaoDetalheContainer> dialog;
};

// Catches a caption, page or page order changed, the contents page without its layout, the
// freight caption not following the invoice's mode, a freight title shown without freight,
// the slaughter dates editable, and the certificate mask not applied.
TEST_F(ContainerDialogTest, CaptionsPagesAndHeader)
{
    EXPECT_TRUE(inDialog(83, [&] {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Detalhes Container"));
        QStringList tabs;
        for (int i = 0; i < dialog->PageControl->count(); ++i)
            tabs << dialog->PageControl->tabText(i);
        EXPECT_EQ(tabs, (QStringList{QStringLiteral("Produtos"), QStringLiteral("Observação Expedição"),
                                     QStringLiteral("Certificados"), QStringLiteral("Exportação Indireta"),
                                     QStringLiteral("Shipping Marks")}));
        EXPECT_NE(qobject_cast<QVBoxLayout *>(dialog->tsProdutos->layout()), nullptr);
        EXPECT_EQ(dialog->lbFreteCompanhia->text(), QStringLiteral("Frete Aéreo"));
        EXPECT_FALSE(dialog->txtNumeroTitulo->isVisible());
        EXPECT_FALSE(dialog->pnDatas->isEnabled());
        EXPECT_EQ(dialog->anexos().Q_Certificado.fieldDef(QStringLiteral("NUMERO")).editMask, QStringLiteral("99.999"));
        EXPECT_EQ(dialog->anexos().Q_ExportIndireta.recordCount(), 1);
        // A warehouse container: warehouse and carrier editable.
        EXPECT_FALSE(dialog->Armazem->code()->isReadOnly());
        dialog->PageControl->setCurrentWidget(dialog->tsProdutos);
        EXPECT_TRUE(saveScreenshot(dialog.get(), QStringLiteral("container_dialog.png")));
        dialog->PageControl->setCurrentWidget(dialog->tsExportacaoIndireta);
        EXPECT_TRUE(saveScreenshot(dialog.get(), QStringLiteral("container_dialog_indireta.png")));
    }));
    EXPECT_TRUE(inDialog(80, [&] {
        EXPECT_TRUE(dialog->Armazem->code()->isReadOnly()); // local
        EXPECT_FALSE(dialog->Transportadora->button()->isEnabled());
    }));
}

// Catches "Sair" leaving with a negotiated exchange that lacks its rate, or the warning
// missing.
TEST_F(ContainerDialogTest, SairAppliesTheExchangeRule)
{
    EXPECT_TRUE(inDialog(80, [&] {
        q().field(QStringLiteral("CAMBIO")).setValue(QStringLiteral("N"));
        dialogs.clear();
        dialog->B_Sair->click();
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().first().text, ContainersOrdem::msgCambioNegociado());
        EXPECT_EQ(dialogs.shown().first().kind, MessageKind::Warning);
        q().field(QStringLiteral("CAMBIO")).setValue(QStringLiteral("M"));
    }));
    EXPECT_EQ(stored("SELECT cambio FROM velta_ven.container WHERE id_container = 80"), "M");
}

// Catches a mark or certificate kept only on screen, an empty mark stored, a certificate of
// another type, and a delete not written.
TEST_F(ContainerDialogTest, SideRecordsWrittenAtOnce)
{
    EXPECT_TRUE(inDialog(80, [&] {
        ContainerAnexos &a = dialog->anexos();
        dialog->PageControl->setCurrentWidget(dialog->tsShipping);
        dialog->btnIncluiShipping->click();
        ASSERT_TRUE(a.Q_Shiping.isEditing());
        dialogs.clear();
        EXPECT_THROW(a.Q_Shiping.post(), Abort);
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Informe o Shiping! "));
        a.Q_Shiping.field(QStringLiteral("SHIPING_MARK")).setValue(QStringLiteral("NOVA MARCA"));
        a.Q_Shiping.post();
        EXPECT_EQ(stored("SELECT string_agg(shiping_mark, ',' ORDER BY id_container_shiping) FROM velta_ven.container_shiping "
                         "WHERE id_container = 80"),
                  "MARCA 80,NOVA MARCA");

        dialog->PageControl->setCurrentWidget(dialog->tsCertificados);
        dialog->btnIncluiCertificado->click();
        EXPECT_EQ(a.Q_Certificado.field(QStringLiteral("DESCRICAO_TIPO")).asString(), QStringLiteral("Sanitário"));
        a.Q_Certificado.field(QStringLiteral("NUMERO")).setValue(QStringLiteral("12.345"));
        a.Q_Certificado.post();
        EXPECT_EQ(stored("SELECT string_agg(tipo || ':' || numero, ',' ORDER BY id_container_certificado) "
                         "FROM velta_ven.container_certificado WHERE id_container = 80"),
                  "SA:CS-1,SA:12.345");
        a.Q_Certificado.first();
        dialogs.answer(DialogResult::Yes);
        dialog->btnExcluiCertificado->click();
        EXPECT_EQ(stored("SELECT string_agg(numero, ',') FROM velta_ven.container_certificado WHERE id_container = 80"),
                  "12.345");
    }));
}

// Catches unticking that keeps the supplier or the entry notes, or that leaves the
// container unsaved; and a close allowed for an indirect export without notes.
TEST_F(ContainerDialogTest, IndirectExportUntickedAndClosing)
{
    EXPECT_TRUE(inDialog(83, [&] {
        dialog->PageControl->setCurrentWidget(dialog->tsExportacaoIndireta);
        EXPECT_TRUE(dialog->btnIncluiNota->isEnabled());
        dialog->ckExportacaoIndireta->click();
        EXPECT_EQ(stored("SELECT concat_ws(':', exportacao_indireta, codigo_fornecedor_ind) FROM velta_ven.container "
                         "WHERE id_container = 83"),
                  "0");
        EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.container_export_indireta WHERE id_container = 83"), "0");
        EXPECT_FALSE(dialog->btnIncluiNota->isEnabled());
        // Ticked again without notes: the close is refused.
        dialog->ckExportacaoIndireta->click();
        q().field(QStringLiteral("CODIGO_FORNECEDOR_IND")).setValue(7);
        dialog->Grava();
        dialogs.clear();
        q().edit();
        EXPECT_FALSE(dialog->close());
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Este Container está marcado como Exportação Indireta e não foi "
                                                      "informado nenhuma Nota de Entrada! Por favor, verifique!"));
        // Unticked again and stored: the dialog closes.
        dialog->ckExportacaoIndireta->click();
        dialogs.clear();
        dialog->B_Sair->click();
        EXPECT_FALSE(dialog->isVisible());
    }));
}

// With the integration on and container editing not allowed, and in a consultation, the
// dialog leaves nothing to change and writes nothing.
TEST_F(ContainerDialogTest, IntegrationAndConsultationChangeNothing)
{
    const std::string before = stored("SELECT md5(string_agg(c::text, '|' ORDER BY id_container)) FROM velta_ven.container c");
    dialog->setIntegracao(1, false);
    EXPECT_TRUE(inDialog(83, [&] {
        EXPECT_FALSE(dialog->B_Grava->isEnabled());
        EXPECT_FALSE(dialog->B_Novo->isEnabled());
        EXPECT_TRUE(dialog->edtLacre->isReadOnly());
        EXPECT_FALSE(dialog->btnIncluiCertificado->isEnabled());
        EXPECT_FALSE(dialog->btnIncluiShipping->isEnabled());
        EXPECT_FALSE(dialog->btnIncluiNota->isEnabled());
    }));
    dialog->setIntegracao(0, false);
    EXPECT_TRUE(inDialog(83, [&] { EXPECT_EQ(consultationWalk(dialog.get()), QStringList()); }, true));
    EXPECT_EQ(stored("SELECT md5(string_agg(c::text, '|' ORDER BY id_container)) FROM velta_ven.container c"), before);
}

// Catches a copy dialog that keeps the last number or quantity, closes on a refused number,
// or does not copy the quantity asked; and a move dialog that closes on its own invoice.
TEST_F(ContainerDialogTest, MoveAndCopyDialogs)
{
    ContainerAcoes acoes(*containers, {});
    TF_OrdemVendaExportacaoDetalheCopiarContainer copiar(acoes);
    TF_OrdemVendaExportacaoDetalheMoverContainer mover(acoes);
    EXPECT_EQ(copiar.windowTitle(), QStringLiteral("Copiar Container..."));
    EXPECT_EQ(mover.windowTitle(), QStringLiteral("Mover Container..."));
    ASSERT_TRUE(q().locate(QStringLiteral("ID_CONTAINER"), 80));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bool ran = false;
        whenModal([&](QWidget *w) { return w == &copiar; }, [&](QWidget *) {
            ran = true;
            EXPECT_TRUE(copiar.edtInvoiceDestino->text().isEmpty());
            EXPECT_EQ(copiar.edtQuantidade->value(), 1);
            EXPECT_EQ(copiar.edtQuantidade->maximum(), 9999);
            copiar.edtInvoiceDestino->setText(QStringLiteral("INV-OUTRA"));
            copiar.edtQuantidade->setValue(3);
            copiar.B_OK->click();
            EXPECT_TRUE(copiar.isVisible());
            copiar.edtInvoiceDestino->setText(QStringLiteral("INV-51"));
            copiar.B_OK->click();
            EXPECT_FALSE(copiar.isVisible());
        });
        EXPECT_EQ(copiar.exec(), QDialog::Accepted);
        EXPECT_TRUE(ran);
    }
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.container WHERE id_invoice = 51 AND numero_container = 'CONT-L'"), "6");

    bool ran = false;
    whenModal([&](QWidget *w) { return w == &mover; }, [&](QWidget *) {
        ran = true;
        mover.edtInvoiceDestino->setText(QStringLiteral("INV-50"));
        mover.B_OK->click();
        EXPECT_TRUE(mover.isVisible());
        EXPECT_EQ(dialogs.last().text, ContainerAcoes::msgMesmaInvoice());
        mover.B_Cancela->click();
    });
    mover.exec();
    EXPECT_TRUE(ran);
    EXPECT_EQ(stored("SELECT id_invoice FROM velta_ven.container WHERE id_container = 80"), "50");
}

} // namespace
