#include "VendaPanel.h"

#include "U_OrdemVendaExportacaoDetalhe.h"

VendaPanel::VendaPanel(TF_OrdemVendaExportacaoDetalhe &detail, QWidget *parent)
    : QWidget(parent)
    , m_detail(detail)
{
    setObjectName(QStringLiteral("VendaPanel"));
}

VendaPanel::~VendaPanel() = default;

void VendaPanel::applyCommissionLock(bool) {}
void VendaPanel::applyCurrencyLock() {}
void VendaPanel::applyPrepaymentEnabling() {}
void VendaPanel::applyProformaLock() {}
void VendaPanel::applyMarketEnabling() {}
void VendaPanel::showFirstSubTab() {}
void VendaPanel::setIntegrationVisible(bool) {}
void VendaPanel::openExportTypes() {}
