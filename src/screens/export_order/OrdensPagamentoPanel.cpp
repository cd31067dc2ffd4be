#include "screens/export_order/OrdensPagamentoPanel.h"

namespace velta::screens::export_order {
OrdensPagamentoPanel::OrdensPagamentoPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("OrdensPagamentoPanel"), parent)
{
    setLoadedEveryShow(true);
}

OrdensPagamentoPanel::~OrdensPagamentoPanel() = default;

void OrdensPagamentoPanel::loadOnFirstShow()
{
    // Reopens the order's payment orders (every time the tab is shown).
}
} // namespace velta::screens::export_order
