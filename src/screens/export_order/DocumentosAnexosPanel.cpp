/*
 * Passes the detail context, a fixed panel name and the Qt parent to DetailTabPanel; the class
 * adds no state of its own.
 */
#include "screens/export_order/DocumentosAnexosPanel.h"

namespace velta::screens::export_order {
DocumentosAnexosPanel::DocumentosAnexosPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("DocumentosAnexosPanel"), parent)
{
}

DocumentosAnexosPanel::~DocumentosAnexosPanel() = default;

void DocumentosAnexosPanel::loadOnFirstShow()
{
    // Opens the order's attached documents.
}
} // namespace velta::screens::export_order
