#pragma once
// The "Ordem Compra" tab of the export order detail: the direct purchase orders raised for
// the order.

#include "DetailTabPanel.h"

class OrdemCompraPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit OrdemCompraPanel(TF_OrdemVendaExportacaoDetalhe &detail, QWidget *parent = nullptr);
    ~OrdemCompraPanel() override;
};
