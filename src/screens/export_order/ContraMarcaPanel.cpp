#include "ContraMarcaPanel.h"

ContraMarcaPanel::ContraMarcaPanel(TF_OrdemVendaExportacaoDetalhe &detail, QWidget *parent)
    : DetailTabPanel(detail, QStringLiteral("ContraMarcaPanel"), parent)
{
}

ContraMarcaPanel::~ContraMarcaPanel() = default;
