#include "screens/export_order/FinanceiroPanel.h"

FinanceiroPanel::FinanceiroPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("FinanceiroPanel"), parent)
{
}

FinanceiroPanel::~FinanceiroPanel() = default;

void FinanceiroPanel::loadOnFirstShow()
{
    // Opens the discounts, the exchange contracts and the summary, and shows the balance.
}
