#include "OrdemCompraPanel.h"

OrdemCompraPanel::OrdemCompraPanel(TF_OrdemVendaExportacaoDetalhe &detail, QWidget *parent)
    : DetailTabPanel(detail, QStringLiteral("OrdemCompraPanel"), parent)
{
}

OrdemCompraPanel::~OrdemCompraPanel() = default;
