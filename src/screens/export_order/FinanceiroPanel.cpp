#include "screens/export_order/FinanceiroPanel.h"

namespace velta::screens::export_order {
FinanceiroPanel::FinanceiroPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("FinanceiroPanel"), parent)
{
}

FinanceiroPanel::~FinanceiroPanel() = default;

void FinanceiroPanel::loadOnFirstShow()
{
    // Opens the discounts, the exchange contracts and the summary, and shows the balance.
}
} // namespace velta::screens::export_order
