#pragma once
// The "Ordens Pagamento" tab of the export order detail: the payment orders that carry
// money for the order.

#include "screens/export_order/DetailTabPanel.h"

namespace velta::screens::export_order {
class OrdensPagamentoPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit OrdensPagamentoPanel(DetailContext &context, QWidget *parent = nullptr);
    ~OrdensPagamentoPanel() override;

protected:
    void loadOnFirstShow() override;
};
} // namespace velta::screens::export_order
