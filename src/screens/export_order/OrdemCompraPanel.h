#pragma once
// The "Ordem Compra" tab of the export order detail: the direct purchase orders raised for
// the order.

#include "screens/export_order/DetailTabPanel.h"

namespace velta::screens::export_order {
class OrdemCompraPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit OrdemCompraPanel(DetailContext &context, QWidget *parent = nullptr);
    ~OrdemCompraPanel() override;

    void showOrder() override;
    void activate() override;
};
} // namespace velta::screens::export_order
