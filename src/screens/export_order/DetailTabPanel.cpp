#include "DetailTabPanel.h"

DetailTabPanel::DetailTabPanel(TF_OrdemVendaExportacaoDetalhe &detail, const QString &objectName, QWidget *parent)
    : QWidget(parent)
    , m_detail(detail)
{
    setObjectName(objectName);
}

DetailTabPanel::~DetailTabPanel() = default;
