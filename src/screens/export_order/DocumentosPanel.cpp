#include "DocumentosPanel.h"

DocumentosPanel::DocumentosPanel(TF_OrdemVendaExportacaoDetalhe &detail, QWidget *parent)
    : DetailTabPanel(detail, QStringLiteral("DocumentosPanel"), parent)
{
}

DocumentosPanel::~DocumentosPanel() = default;
