#pragma once
// The "Documentos" tab of the export order detail: the document models of the order.

#include "DetailTabPanel.h"

class DocumentosPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit DocumentosPanel(TF_OrdemVendaExportacaoDetalhe &detail, QWidget *parent = nullptr);
    ~DocumentosPanel() override;
};
