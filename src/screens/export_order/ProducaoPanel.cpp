#include "screens/export_order/ProducaoPanel.h"

namespace velta::screens::export_order {
ProducaoPanel::ProducaoPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("ProducaoPanel"), parent)
{
}

ProducaoPanel::~ProducaoPanel() = default;

void ProducaoPanel::showOrder()
{
    // Shows the producing-companies grid by DISTRIBUI_PRODUCAO_ENCOMENDADA; its "Liberado"
    // column follows proformaRequired() and that parameter.
}

void ProducaoPanel::loadOnFirstShow()
{
    // Opens the producing companies and the produced labels.
}
} // namespace velta::screens::export_order
