#pragma once
// The "Financeiro" tab of the export order detail: discounts, linked exchange contracts and
// the financial summary of the order.

#include "screens/export_order/DetailTabPanel.h"

namespace velta::screens::export_order {
class FinanceiroPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit FinanceiroPanel(DetailContext &context, QWidget *parent = nullptr);
    ~FinanceiroPanel() override;

protected:
    void loadOnFirstShow() override;
};
} // namespace velta::screens::export_order
