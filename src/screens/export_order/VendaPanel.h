#pragma once
// The "Venda" tab of the export order detail: the header fields of the order with their
// look-ups, leave checks and locks, in the sub-tabs "Negociação", "Condições",
// "Dados Bancários" and "Exigências". Every field is bound to the list screen's
// DS_MainTable (the record); the detail screen runs the rules at show.

#include <QWidget>

class TF_OrdemVendaExportacaoDetalhe;

class VendaPanel : public QWidget
{
    Q_OBJECT
public:
    VendaPanel(TF_OrdemVendaExportacaoDetalhe &detail, QWidget *parent = nullptr);
    ~VendaPanel() override;

    // Commission fields editable only while the order has no invoice.
    void applyCommissionLock(bool hasInvoice);
    // Currency locked while a container of the order's invoices is released with "F".
    void applyCurrencyLock();
    // "Pré-Pagamento" enabled by the payment term and the proforma.
    void applyPrepaymentEnabling();
    // Fields fixed by a linked proforma.
    void applyProformaLock();
    // The market field's enabling from the country, changing no value.
    void applyMarketEnabling();
    // Activates the "Negociação" sub-tab.
    void showFirstSubTab();
    // The "Tipo Exportação" look-up of the logistics integration: shown only when the
    // company uses it; openExportTypes() (re)opens its list.
    void setIntegrationVisible(bool visible);
    void openExportTypes();

private:
    TF_OrdemVendaExportacaoDetalhe &m_detail;
};
