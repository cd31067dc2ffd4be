#include "ProducaoPanel.h"

ProducaoPanel::ProducaoPanel(TF_OrdemVendaExportacaoDetalhe &detail, QWidget *parent)
    : DetailTabPanel(detail, QStringLiteral("ProducaoPanel"), parent)
{
}

ProducaoPanel::~ProducaoPanel() = default;
