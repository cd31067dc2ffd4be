#pragma once
// The invoice dialog of the export order ("Detalhes Invoice"): one invoice of the order's
// invoices (FaturasOrdem.h), bound to its DS_Invoice, opened from the "Invoices" tab for a
// new invoice or for a change. Tabs: "Geral" (number, booking, transport, ports, broker,
// invoicing company, export declaration, the order's data and the totals), "Comissão",
// "Envio de Documentos", "Histórico" and "Pedidos Gerados".
//
// The labels of the transport follow the invoice's mode (sea, air, road); the carrier and
// port searches list those of that mode. With the logistics integration on, the tab that
// opens the dialog records it (setIntegracao), and the invoice may change only where the
// company's parameters allow it. With automatic numbering the number is read only: the
// invoice takes it when it is stored.

#include "framework/screens/C_DetailGrid5.h"

#include "data/Dataset.h"

class QGroupBox;
class QLabel;
class QTabWidget;

namespace velta::framework::editors {
class TDBDateEdit;
class TDBEdit;
class TDBLookupComboBox;
class TDBLookupField;
class TDBMemo;
class TDBNumEdit;
class TDBRadioGroup;
class TDBText;
} // namespace velta::framework::editors

namespace velta::screens::order_lines {

class FaturasOrdem;
class InvoiceEnvioBancoTab;
class InvoiceHistoricoTab;
class InvoicePedidosGeradosTab;

class TF_OrdemVendaExportacaoDetalheInvoice : public framework::screens::TF_DetailGrid5
{
    Q_OBJECT
public:
    TF_OrdemVendaExportacaoDetalheInvoice(FaturasOrdem &faturas, data::DataSource *ordem, QWidget *parent = nullptr);
    ~TF_OrdemVendaExportacaoDetalheInvoice() override;

    // The logistics integration as the tab found it when it opened the dialog (1: on), and
    // whether the company lets the integrated invoice change.
    void setIntegracao(int integracao, bool permiteEditarInvoice);
    int integracao() const { return m_integracao; }

    // ---- controls
    QTabWidget *PageControl = nullptr;
    QWidget *tsGeral = nullptr;
    QWidget *tsComissao = nullptr;
    InvoiceEnvioBancoTab *tsEnvioDocumentos = nullptr;
    InvoiceHistoricoTab *tsHistorico = nullptr;
    InvoicePedidosGeradosTab *tsPedidosGerados = nullptr;

    framework::editors::TDBEdit *edtNumeroInvoice = nullptr;
    framework::editors::TDBEdit *edtNumeroReserva = nullptr;
    framework::editors::TDBRadioGroup *rgModoTransporte = nullptr;
    framework::editors::TDBLookupField *Companhia = nullptr;
    framework::editors::TDBLookupField *PortoOrigem = nullptr;
    framework::editors::TDBLookupField *PortoDestino = nullptr;
    framework::editors::TDBLookupField *Despachante = nullptr;
    framework::editors::TDBLookupField *EmpresaFaturamento = nullptr;
    framework::editors::TDBEdit *edtNavio = nullptr;
    framework::editors::TDBDateEdit *edtDeadLineCarga = nullptr;
    framework::editors::TDBEdit *edtNumeroBL = nullptr;
    framework::editors::TDBDateEdit *edtDataBL = nullptr;
    framework::editors::TDBNumEdit *edtValorPrevisto = nullptr;
    framework::editors::TDBMemo *mmObservacao = nullptr;
    framework::editors::TDBLookupComboBox *cbTipoDeclaracao = nullptr;
    framework::editors::TDBText *txtFrete = nullptr;
    framework::editors::TDBText *txtValor = nullptr;
    framework::editors::TDBText *txtSituacao = nullptr;
    QLabel *lbValor = nullptr;
    QLabel *lbNavio = nullptr;
    QLabel *lbDeadLineCarga = nullptr;
    QLabel *lbNumeroBL = nullptr;
    QLabel *lbDataBL = nullptr;
    QGroupBox *gbOrdem = nullptr;
    // The order's data: number, description, company, references, shipping marks.
    QLabel *txtOrdemNumero = nullptr;
    QLabel *txtOrdemDescricao = nullptr;
    QLabel *txtOrdemEmpresa = nullptr;
    QLabel *txtOrdemRefFrigorifico = nullptr;
    QLabel *txtOrdemRefCliente = nullptr;
    QLabel *txtOrdemShippingMarks = nullptr;
    // The totals.
    QLabel *txtAdiantamento = nullptr;
    QLabel *txtValorLiquido = nullptr;
    QLabel *txtComissao = nullptr;
    QLabel *txtValorTotal = nullptr;
    QLabel *txtSaldoAplicar = nullptr;

    framework::editors::TDBLookupField *Agente = nullptr;
    framework::editors::TDBNumEdit *edtPercentual = nullptr;
    framework::editors::TDBRadioGroup *rgTipoComissao = nullptr;
    framework::editors::TDBMemo *mmDadosBancoComissao = nullptr;

    // ---- handlers
    // The labels of the carrier, ports, vessel and transport document for the mode.
    void aplicaModo();
    // The totals of the invoice (advances and applications: none yet).
    void calculaTotais();
    bool edtCompanhiaExit();
    bool edtPortoExit(framework::editors::TDBLookupField *porto, const QString &nameField);
    bool edtAgenteExit();
    void rgTipoComissaoClick();

    // The invoice's save; a failed save of a new invoice clears its automatic number.
    void Grava() override;
    // The invoice stored and put back into edit state, the dialog staying open (before rows
    // that refer to it are added); false when the field being left refused.
    bool gravaEEdita();
    // A tab became the current one: the sendings and the history are read again, the
    // orders generated once per invoice.
    void PageControlChange();

    // The captions of the transport for a mode, as the tests compare them: carrier, origin,
    // destination, vessel, document number, document date.
    static QStringList legendasDoModo(const QString &modo);

protected:
    void FormShow() override;
    bool FormClose() override;
    void retranslateUi() override;

private:
    void build();
    QWidget *buildGeral();
    QWidget *buildComissao();
    void showOrdem();
    void applyRules();
    QString modo() const;
    // The name of the code of the invoice's mode (statement with :codigo and :modo_transporte)
    // into the name field; empty for a code of no such row.
    bool nomeDoModo(const char *statement, const QString &codeField, const QString &nameField);

    FaturasOrdem &m_faturas;
    data::DataSource *m_ordem;
    data::Dataset Q_TipoDeclaracao;
    data::DataSource *DS_TipoDeclaracao = nullptr;
    int m_integracao = 0;
    bool m_permiteEditar = true;
};

} // namespace velta::screens::order_lines
