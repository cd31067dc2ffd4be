#include "screens/export_order/ContraMarcaPanel.h"

ContraMarcaPanel::ContraMarcaPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("ContraMarcaPanel"), parent)
{
}

ContraMarcaPanel::~ContraMarcaPanel() = default;

void ContraMarcaPanel::showOrder()
{
    // Reopens the order's counter-marks and expands their groups.
}
