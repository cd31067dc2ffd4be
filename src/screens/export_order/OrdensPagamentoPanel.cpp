#include "OrdensPagamentoPanel.h"

OrdensPagamentoPanel::OrdensPagamentoPanel(TF_OrdemVendaExportacaoDetalhe &detail, QWidget *parent)
    : DetailTabPanel(detail, QStringLiteral("OrdensPagamentoPanel"), parent)
{
}

OrdensPagamentoPanel::~OrdensPagamentoPanel() = default;
