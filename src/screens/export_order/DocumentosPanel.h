#pragma once
// The "Documentos" tab of the export order detail: the document models of the order.

#include "screens/export_order/DetailTabPanel.h"

namespace velta::screens::export_order {
class DocumentosPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit DocumentosPanel(DetailContext &context, QWidget *parent = nullptr);
    ~DocumentosPanel() override;

    void showOrder() override;
    void closeOrder() override;
protected:
    void loadOnFirstShow() override;
};
} // namespace velta::screens::export_order
