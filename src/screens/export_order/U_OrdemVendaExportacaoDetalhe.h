#pragma once
// The export order detail ("Detalhes Ordem Venda de Exportação"): one export order's header
// and its areas, one tab each. The header is the current row of the list screen's
// MainTable (bound through its DS_MainTable); each tab's content is a panel class of its
// own (DetailTabPanel.h), which sees the detail only through DetailContext. Opened for a
// new order, for editing, or for consultation (RecordScreen.h), in which nothing but the
// exit acts; the complement dialog is made read-only with the screen.
//
// The detail runs the lifecycle of its panels: their part of the show (showOrder), their
// enabling after the category and type rules (applyEnabling), the load of a tab when it is
// shown (tabShown), the activation and the close. Besides that it holds the header's own
// rules: the category and type with the tabs they show, the company's parameters with the
// proforma rules, and the logistics integration's header controls.
//
// The "Venda" panel gets from the detail the complement dialog (showComplemento(which):
// "Endereço Importador", "Endereço Notificado", "Endereço Consignatário") and the proforma
// field's editability (the signal proformaEditableChanged, wired to the panel): the proforma
// field and its search button follow the company's UTILIZA_PROFORMA and the category.

#include "data/Dataset.h"
#include "data/DataSource.h"
#include "framework/screens/C_DetailGrid5.h"
#include "screens/export_order/ContraMarcaPanel.h"
#include "screens/export_order/DetailContext.h"
#include "screens/export_order/DocumentosAnexosPanel.h"
#include "screens/export_order/DocumentosPanel.h"
#include "screens/export_order/FinanceiroPanel.h"
#include "screens/export_order/InvoicesPanel.h"
#include "screens/export_order/OrdemCompraPanel.h"
#include "screens/export_order/OrdensPagamentoPanel.h"
#include "screens/export_order/ProducaoPanel.h"
#include "screens/export_order/ProdutosPanel.h"
#include "screens/export_order/U_OrdemVendaExportacaoComplemento.h"
#include "screens/export_order/VendaPanel.h"

#include <QString>

#include <array>
#include <optional>

class QAction;
class QLabel;
class QTabWidget;
class QToolButton;
namespace velta::screens::export_order {
class TF_OrdemVendaExportacao;
} // namespace velta::screens::export_order

namespace velta::framework::editors {
class TDBEdit;
class TDBRadioGroup;
} // namespace velta::framework::editors

namespace velta::screens::export_order {
class TF_OrdemVendaExportacaoDetalhe : public framework::screens::TF_DetailGrid5, public DetailContext
{
    Q_OBJECT
public:
    // The list screen whose MainTable holds the record.
    explicit TF_OrdemVendaExportacaoDetalhe(TF_OrdemVendaExportacao *list, QWidget *parent = nullptr);
    ~TF_OrdemVendaExportacaoDetalhe() override;

    velta::data::Dataset Q_ParametroExportacao;
    velta::data::Dataset Q_ParametroMatriz;

    // Shows the list's current order with every control but the exit off; nothing is
    // written and closing asks nothing.
    void Consulta();
    // The list screen whose MainTable holds the record (its DS_MainTable binds the fields).
    TF_OrdemVendaExportacao *list() const { return m_list; }

    // ---- tool bar ("&Imprimir" and "Integrar OSGT" come before the base's exit)
    QToolButton *B_Imprimir = nullptr;
    QToolButton *B_IntegrarOSGT = nullptr;

    // ---- header panel
    QLabel *lbEmpresa = nullptr;                          // the company chosen in the list
    velta::framework::editors::TDBEdit *edtOrdemVenda = nullptr;   // ID_ORDEM_VENDA, read only
    velta::framework::editors::TDBEdit *edtDescricao = nullptr;    // DESCRICAO, the first field
    velta::framework::editors::TDBEdit *edtUsuarioDigitacao = nullptr; // USUARIO_CRIACAO, read only
    QLabel *lbStatusIntegracao = nullptr;                 // "Integração" of the queue row
    QLabel *lbTipoTransacao = nullptr;                    // "Operação" of the queue row
    velta::framework::editors::TDBRadioGroup *rgCategoria = nullptr; // CATEGORIA "C"/"S"
    QWidget *pnlTipo = nullptr;                           // shown only for "Com Contrato"
    velta::framework::editors::TDBRadioGroup *rgTipo = nullptr;    // TIPO "ED"/"IE"/"IC"

    // ---- the tabs, in their order
    QTabWidget *PageControl = nullptr;
    VendaPanel *tsVenda = nullptr;
    ProdutosPanel *tsProdutos = nullptr;
    ContraMarcaPanel *tsContraMarca = nullptr;
    ProducaoPanel *tsProducao = nullptr;
    OrdemCompraPanel *tsOrdemCompra = nullptr;
    InvoicesPanel *tsInvoices = nullptr;
    FinanceiroPanel *tsFinanceiro = nullptr;
    DocumentosPanel *tsDocumentos = nullptr;
    DocumentosAnexosPanel *tsDocumentosAnexos = nullptr;
    OrdensPagamentoPanel *tsOrdensPagamento = nullptr;

    // Shows or hides a tab (its page stays a child of the page control).
    void setTabShown(QWidget *page, bool shown);
    bool isTabShown(QWidget *page) const;

    // ---- the complement dialog, owned by this screen
    TF_OrdemVendaExportacaoComplemento *F_OrdemVendaExportacaoComplemento = nullptr;

    // ---- what the show computes
    // NUMERO_PROFORMA when the screen was shown; the proforma link replaces it when a change
    // is accepted.
    QString NumeroProformaShow;

    // ---- the context of the tab panels
    velta::data::Dataset &record() const override;
    velta::data::DataSource *recordSource() const override;
    velta::data::DataSource *shipmentWeeks() const override;
    const velta::data::Dataset &parametroExportacao() const override { return Q_ParametroExportacao; }
    const velta::data::Dataset &parametroMatriz() const override { return Q_ParametroMatriz; }
    bool parameterIs(const QString &name, int value) const override;
    int empresaMatriz() const override { return m_empresaMatriz; }
    bool proformaRequired() const override { return m_proformaRequired; }
    bool hasInvoices() const override;
    velta::data::Connection *connection() const override { return database(); }
    bool isConsultation() const override { return RecordScreen::isConsultation(); }
    void enableControl(QWidget *control, bool on) override { RecordScreen::enableControl(control, on); }
    void enableAction(QAction *action, bool on) override { RecordScreen::enableAction(action, on); }
    void setEditable(QWidget *control, bool on) override { RecordScreen::setEditable(control, on); }
    bool isRecordWritable() const override { return RecordScreen::isRecordWritable(); }
    bool isNewRecord() const override { return RecordScreen::isNewRecord(); }
    void requireUpdateRight() const override { RecordScreen::requireUpdateRight(); }
    void setTabShown(DetailTab tab, bool shown) override;
    const QString &workingFolder() const override { return m_workingFolder; }
    // Opens the complement dialog on one address, modally.
    void showComplemento(TF_OrdemVendaExportacaoComplemento::Endereco which) override;
    QString proformaAccepted() const override { return NumeroProformaShow; }
    void setProformaAccepted(const QString &numero) override { NumeroProformaShow = numero; }
    void takeProducingCompaniesFrom(const QVariant &idProforma) override;
    void reloadTab(DetailTab tab) override;
    void closeOrReopenShipment() override { B_EncerrarExpedicaoClick(); }
    void storeNewOrder() override;
    void saveOrderIfEditing() override;
    void showImporter() override;

    // ---- saving (DetalheGravacao.cpp)
    // The checks and derivations before the record is posted, in their order; a refused
    // check shows its message, moves the focus and throws core::Abort (the record keeps its
    // state and the user's values). Run by the list's MainTable before each post.
    void ChecaAntesGravar();
    // After a post inside the save: a changed proforma asks whether its products replace
    // the order's (No gives the number back and refuses the save).
    void DepoisGravar();
    // The save: the pending leave check, then post, the header's writer and the writes
    // that belong with it (producing companies and products of a new proforma, the
    // production distribution) in one transaction.
    void Grava() override;
    // The loaded tabs are forgotten (a new order loads them again).
    void forgetLoadedTabs();
    // The tab in front the next time the detail is shown, when that tab is shown then;
    // "Venda" otherwise. Used once.
    void setOpeningTab(DetailTab tab) { m_openingTab = tab; }
    // The invoice dialog over one invoice of the list's current order, without the detail:
    // the order company's parameters read, the invoice changed (no new one from there).
    void editFoundInvoice(const QVariant &idInvoice);
    // Closes or reopens the order's shipment ("Invoices" tab).
    void B_EncerrarExpedicaoClick();

    // ---- the logistics integration queue (IntegracaoOsgt.cpp)
    // "Integrar OSGT": saves the order (its checks apply) and queues its inclusion.
    void B_IntegrarOSGTClick();

    // ---- handlers
    // Category: the "Tipo" panel enabled and shown only for "Com Contrato".
    void rgCategoriaClick();
    // Type, for "Com Contrato": "Produção" only for "ED", "Ordem Compra" only for "IC".
    void rgTipoClick();
    // The tab just shown: its panel loads when its load is due.
    void PageControlChange();
    // Reopens the company's parameters and applies the proforma rules.
    void AtualizaParametros();

signals:
    // The proforma field and its search button are editable (on) or read only.
    void proformaEditableChanged(bool editable);

protected:
    void B_NovoClick() override;
    void beforeCommit() override;
    void afterCommit() override;
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;
    void B_SairClick() override;
    void retranslateUi() override;

    TF_OrdemVendaExportacao *m_list = nullptr;

private:
    void buildHeader();
    void buildTabs();
    velta::data::Field recordField(const QString &name) const;
    QString recordText(const QString &name) const;
    void categoryOrTypeChanged();
    void applyCategoryTabs();
    void applyIntegration();
    bool usesIntegration() const;
    // The order's key and company, the parameters of the queue's statements.
    velta::data::Params queueKey() const;
    // Reads the order's newest queue row into the header; the button follows.
    void showIntegrationQueue();
    void showQueueRow();
    // Inside the save's transaction: the inclusion asked for, or the update notice.
    void queueIntegration();
    // After the commit: the header shows what the save queued.
    void integrationSaved();

    // A failed check: its message, the focus on the field, and the post refused.
    [[noreturn]] void refuse(int kind, const QString &text, const QString &caption, QWidget *focus);

    // What the save writes besides the header, decided by the checks and the proforma link.
    struct PendingWrites
    {
        QVariant producingCompaniesOf;   // the proforma whose producing companies replace the order's
        bool refreshDistribution = false; // the "Produção" tab is shown
        bool replaceProducts = false;     // the user accepted the new proforma's products
        QString proformaNumber;
        QString previousProformaNumber;
        std::optional<QString> restoreProforma; // the user kept the products: the number goes back
    };
    PendingWrites m_pending;
    struct QueueState
    {
        QString status;     // codes of the newest queue row shown; empty: none
        QString operation;
        bool queueInclusion = false; // the save runs for "Integrar OSGT"
        bool editedOrder = false;    // the save started on a stored order in edit state
        bool queued = false;         // the save queued a row
    };
    QueueState m_osgt;
    bool m_saving = false;
    double m_quantityToDistribute = 0;

    // The panels, in the order of their tabs (DetailTab).
    std::array<DetailTabPanel *, std::size_t(DetailTab::Count)> m_panels{};
    std::optional<DetailTab> m_openingTab;
    bool m_proformaRequired = false;
    int m_empresaMatriz = 0;
    QString m_workingFolder;
    QLabel *m_ordemVendaLabel = nullptr;
    QLabel *m_descricaoLabel = nullptr;
    QLabel *m_usuarioLabel = nullptr;
    QLabel *m_integracaoLabel = nullptr;
    QLabel *m_operacaoLabel = nullptr;
    QLabel *m_empresaCaption = nullptr;
};

extern TF_OrdemVendaExportacaoDetalhe *F_OrdemVendaExportacaoDetalhe;
} // namespace velta::screens::export_order
