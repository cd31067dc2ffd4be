#pragma once
// The "Invoices" tab of the export order detail: the invoices of the order with their
// containers and container contents, and the shipment closure of the order: the button that
// closes or reopens the shipment and the closing text (FECHAMENTO, "user - date time").

#include "screens/export_order/DetailTabPanel.h"

#include "data/Dataset.h"

class QPushButton;

namespace velta::framework::editors {
class TDBText;
} // namespace velta::framework::editors

namespace velta::screens::export_order {
class InvoicesPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit InvoicesPanel(DetailContext &context, QWidget *parent = nullptr);
    ~InvoicesPanel() override;

    // The invoices of the order (the show reads them before the panels' part of it).
    velta::data::Dataset Q_Invoice;
    // (Re)opens Q_Invoice on the order, with the company's utiliza_valor_base_fob.
    void openInvoices();

    // "&Encerrar Expedição" while the shipment is open, "&Desfazer Encerramento Expedição"
    // once it is closed; the detail saves the order and writes the closure.
    QPushButton *B_EncerrarExpedicao = nullptr;
    // FECHAMENTO of the record.
    velta::framework::editors::TDBText *lbFechamento = nullptr;

    // Gives the close-shipment button the caption of the order's closure state.
    void setShipmentClosed(bool closed);
    bool isShipmentClosed() const { return m_closed; }

    void showOrder() override;
    void applyEnabling() override;
    void closeOrder() override;

protected:
    void loadOnFirstShow() override;
    void retranslateUi() override;

private:
    bool m_closed = false;
};
} // namespace velta::screens::export_order
