#include "screens/export_order/ContraMarcaPanel.h"

namespace velta::screens::export_order {
ContraMarcaPanel::ContraMarcaPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("ContraMarcaPanel"), parent)
{
}

ContraMarcaPanel::~ContraMarcaPanel() = default;

void ContraMarcaPanel::showOrder()
{
    // Reopens the order's counter-marks and expands their groups.
}
} // namespace velta::screens::export_order
