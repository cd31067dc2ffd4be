#pragma once
// The "Documentos Anexos" tab of the export order detail: the documents attached to the
// order.

#include "screens/export_order/DetailTabPanel.h"

namespace velta::screens::export_order {
class DocumentosAnexosPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit DocumentosAnexosPanel(DetailContext &context, QWidget *parent = nullptr);
    ~DocumentosAnexosPanel() override;

protected:
    void loadOnFirstShow() override;
};
} // namespace velta::screens::export_order
