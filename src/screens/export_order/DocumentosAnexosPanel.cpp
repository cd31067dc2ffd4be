#include "screens/export_order/DocumentosAnexosPanel.h"

DocumentosAnexosPanel::DocumentosAnexosPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("DocumentosAnexosPanel"), parent)
{
}

DocumentosAnexosPanel::~DocumentosAnexosPanel() = default;

void DocumentosAnexosPanel::loadOnFirstShow()
{
    // Opens the order's attached documents.
}
