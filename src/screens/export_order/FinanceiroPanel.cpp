#include "FinanceiroPanel.h"

FinanceiroPanel::FinanceiroPanel(TF_OrdemVendaExportacaoDetalhe &detail, QWidget *parent)
    : DetailTabPanel(detail, QStringLiteral("FinanceiroPanel"), parent)
{
}

FinanceiroPanel::~FinanceiroPanel() = default;
