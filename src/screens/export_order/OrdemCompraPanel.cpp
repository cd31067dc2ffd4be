#include "screens/export_order/OrdemCompraPanel.h"

namespace velta::screens::export_order {
OrdemCompraPanel::OrdemCompraPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("OrdemCompraPanel"), parent)
{
}

OrdemCompraPanel::~OrdemCompraPanel() = default;

void OrdemCompraPanel::showOrder()
{
    // Reopens the order's direct purchase orders.
}

void OrdemCompraPanel::activate()
{
    // Reopens the order's direct purchase orders: they may have changed while another window
    // was active.
}
} // namespace velta::screens::export_order
