#include "screens/export_order/DocumentosPanel.h"

namespace velta::screens::export_order {
DocumentosPanel::DocumentosPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("DocumentosPanel"), parent)
{
}

DocumentosPanel::~DocumentosPanel() = default;

void DocumentosPanel::showOrder()
{
    // Enables the document print button when the order's documents query holds rows.
}

void DocumentosPanel::loadOnFirstShow()
{
    // Opens the order's document models.
}

void DocumentosPanel::closeOrder()
{
    // Closes the documents query.
}
} // namespace velta::screens::export_order
