#include "DocumentosAnexosPanel.h"

DocumentosAnexosPanel::DocumentosAnexosPanel(TF_OrdemVendaExportacaoDetalhe &detail, QWidget *parent)
    : DetailTabPanel(detail, QStringLiteral("DocumentosAnexosPanel"), parent)
{
}

DocumentosAnexosPanel::~DocumentosAnexosPanel() = default;
