#pragma once
// The "Documentos Anexos" tab of the export order detail: the documents attached to the
// order.

#include "DetailTabPanel.h"

class DocumentosAnexosPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit DocumentosAnexosPanel(TF_OrdemVendaExportacaoDetalhe &detail, QWidget *parent = nullptr);
    ~DocumentosAnexosPanel() override;
};
