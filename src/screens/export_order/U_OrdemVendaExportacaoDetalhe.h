#pragma once
// The export order detail ("Detalhes Ordem Venda de Exportação"): one export order's header
// and its areas, one tab each. The header is the current row of the list screen's
// MainTable (bound through its DS_MainTable); each tab's content is a panel class of its
// own. Opened for a new order, for editing, or for consultation, in which nothing but the
// exit acts.
//
// Consultation is a mode of the screen, not a state of its controls: while it lasts every
// enabling rule goes through enableControl()/setEditable()/enableAction(), which never
// switch anything on, no rule writes a field, and at the end of the show the whole window
// (and the complement dialog) is made read-only except the exit button and its item. It
// ends when the screen closes, giving every control back the state it had.
//
// For the tab panels (the "Venda" panel above all):
//   - enableControl(), setEditable(), enableAction(): the enabling helpers every rule uses;
//   - isRecordWritable(): whether a rule may write into the record now;
//   - showComplemento(which): the three address buttons of "Negociação" open the
//     complement dialog on their address ("Endereço Importador" Importador, "Endereço
//     Notificado" Notificado, "Endereço Consignatário" Consignatario);
//   - proformaRequired() and the signal proformaEditableChanged(): the proforma field and its
//     search button follow the company's UTILIZA_PROFORMA and the category.

#include "C_DetailGrid5.h"
#include "ContraMarcaPanel.h"
#include "DataSource.h"
#include "Dataset.h"
#include "DocumentosAnexosPanel.h"
#include "DocumentosPanel.h"
#include "FinanceiroPanel.h"
#include "InvoicesPanel.h"
#include "OrdemCompraPanel.h"
#include "OrdensPagamentoPanel.h"
#include "ProducaoPanel.h"
#include "ProdutosPanel.h"
#include "U_OrdemVendaExportacaoComplemento.h"
#include "VendaPanel.h"

#include <QString>

#include <functional>

class QAction;
class QHideEvent;
class QLabel;
class QTabWidget;
class QToolButton;
class TF_OrdemVendaExportacao;

namespace velta::framework {
class TDBEdit;
class TDBRadioGroup;
} // namespace velta::framework

class TF_OrdemVendaExportacaoDetalhe : public TF_DetailGrid5
{
    Q_OBJECT
public:
    // The list screen whose MainTable holds the record.
    explicit TF_OrdemVendaExportacaoDetalhe(TF_OrdemVendaExportacao *list, QWidget *parent = nullptr);
    ~TF_OrdemVendaExportacaoDetalhe() override;

    velta::data::Dataset Q_ParametroExportacao;
    velta::data::Dataset Q_ParametroMatriz;
    velta::data::Dataset Q_Invoice;

    // Shows the list's current order with every control but the exit off; nothing is
    // written and closing asks nothing.
    void Consulta();
    bool isConsultation() const { return m_consultation; }
    // The list screen whose MainTable holds the record (its DS_MainTable binds the fields).
    TF_OrdemVendaExportacao *list() const { return m_list; }

    // ---- tool bar ("&Imprimir" and "Integrar OSGT" come before the base's exit)
    QToolButton *B_Imprimir = nullptr;
    QToolButton *B_IntegrarOSGT = nullptr;

    // ---- header panel
    QLabel *lbEmpresa = nullptr;                          // the company chosen in the list
    velta::framework::TDBEdit *edtOrdemVenda = nullptr;   // ID_ORDEM_VENDA, read only
    velta::framework::TDBEdit *edtDescricao = nullptr;    // DESCRICAO, the first field
    velta::framework::TDBEdit *edtUsuarioDigitacao = nullptr; // USUARIO_CRIACAO, read only
    QLabel *lbStatusIntegracao = nullptr;                 // "Integração" of the queue row
    QLabel *lbTipoTransacao = nullptr;                    // "Operação" of the queue row
    velta::framework::TDBRadioGroup *rgCategoria = nullptr; // CATEGORIA "C"/"S"
    QWidget *pnlTipo = nullptr;                           // shown only for "Com Contrato"
    velta::framework::TDBRadioGroup *rgTipo = nullptr;    // TIPO "ED"/"IE"/"IC"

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
    // Opens the complement dialog on one address, modally.
    void showComplemento(TF_OrdemVendaExportacaoComplemento::Endereco which);

    // ---- enabling that honours the consultation mode
    // Enables the control, or disables it; in consultation it is never enabled.
    void enableControl(QWidget *control, bool on);
    void enableAction(QAction *action, bool on);
    // Makes an edit box editable (a control without a read-only property: enabled) or read
    // only; in consultation it never becomes editable.
    void setEditable(QWidget *control, bool on);
    // Whether a rule may write into the record now: not in consultation, and the record is
    // being edited or inserted.
    bool isRecordWritable() const;
    bool isNewRecord() const;

    // ---- what the show computes
    // Set when the company uses proformas (UTILIZA_PROFORMA 1) and the category is "C".
    bool proformaRequired() const { return m_proformaRequired; }
    // NUMERO_PROFORMA when the screen was shown; the proforma link replaces it when a change
    // is accepted.
    QString NumeroProformaShow;
    // The head office of the order's company (EmpresaMatriz).
    int empresaMatriz() const { return m_empresaMatriz; }
    // The folder for attachments: the user's private working folder (report::privateWorkingFolder).
    const QString &workingFolder() const { return m_workingFolder; }

    // ---- handlers
    // Category: the "Tipo" panel enabled and shown only for "Com Contrato".
    void rgCategoriaClick();
    // Type, for "Com Contrato": "Produção" only for "ED", "Ordem Compra" only for "IC".
    void rgTipoClick();
    // Lazy loading of the tab just shown.
    void PageControlChange();
    // Reopens the company's parameters and applies the proforma rules.
    void AtualizaParametros();

signals:
    // The proforma field and its search button are editable (on) or read only.
    void proformaEditableChanged(bool editable);

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;
    void B_SairClick() override;
    void retranslateUi() override;
    void hideEvent(QHideEvent *event) override;

    TF_OrdemVendaExportacao *m_list = nullptr;
    bool m_consultation = false;

private:
    enum LazyTab { LoadProdutos, LoadProducao, LoadInvoices, LoadFinanceiro, LoadDocumentos, LoadDocumentosAnexos,
                   LazyTabCount };

    void buildHeader();
    void buildTabs();
    velta::data::Field recordField(const QString &name) const;
    QString recordText(const QString &name) const;
    bool parameterIs(const QString &name, int value) const;
    void clearLoadedTabs();
    void loadTab(LazyTab tab, const std::function<void()> &load);
    void showSteps();
    void categoryOrTypeChanged();
    void applyCategoryTabs();
    void openInvoices();
    void applyIntegration();
    void applyConsultationLock();
    void releaseConsultationLock();

    // Show steps whose datasets belong to the tabs' panels: each panel completes its step.
    void openIntegrationQueue();       // the integration queue row of the order
    void showProducingCompaniesGrid(); // producing-companies grid by DISTRIBUI_PRODUCAO_ENCOMENDADA
    void enableDocumentPrint();        // document print button by the documents query
    void setInvoiceValueCaptions();    // "Valor " + currency symbols of the invoice grid
    void setPriceColumns();            // FOB, freight and value columns by utiliza_valor_base_fob
    void enableInvoiceEditing(bool on); // add and delete of the invoices and their menu items
    void openPurchaseOrders();         // the direct purchase orders of the order
    void openCounterMarks();           // the counter-marks of the order, groups expanded
    // Lazy loads of the tabs' own datasets: each panel completes its load.
    void loadProdutos();               // items and attachments
    void loadProducao();               // producing companies and produced labels
    void loadInvoiceLines();           // invoice selection rules, containers and contents
    void loadFinanceiro();             // discounts, exchange contracts, summary, balance
    void loadDocumentos();             // document models
    void loadDocumentosAnexos();       // attached documents
    void loadOrdensPagamento();        // payment orders, every time the tab is shown
    void closeLineQueries();           // containers, contents and documents at close

    bool m_loaded[LazyTabCount] = {};
    bool m_proformaRequired = false;
    int m_empresaMatriz = 0;
    QString m_workingFolder;
    velta::screens::ReadOnlyRecord m_consultationLock;
    velta::screens::ReadOnlyRecord m_complementoLock;
    QLabel *m_ordemVendaLabel = nullptr;
    QLabel *m_descricaoLabel = nullptr;
    QLabel *m_usuarioLabel = nullptr;
    QLabel *m_integracaoLabel = nullptr;
    QLabel *m_operacaoLabel = nullptr;
    QLabel *m_empresaCaption = nullptr;
};

extern TF_OrdemVendaExportacaoDetalhe *F_OrdemVendaExportacaoDetalhe;
