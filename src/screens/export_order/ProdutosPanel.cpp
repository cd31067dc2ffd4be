#include "ProdutosPanel.h"

ProdutosPanel::ProdutosPanel(TF_OrdemVendaExportacaoDetalhe &detail, QWidget *parent)
    : DetailTabPanel(detail, QStringLiteral("ProdutosPanel"), parent)
{
}

ProdutosPanel::~ProdutosPanel() = default;
