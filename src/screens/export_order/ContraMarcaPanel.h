#pragma once
// The "Contra Marca" tab of the export order detail: the counter-marks of the order, shown
// only when the destination market requires them.

#include "screens/export_order/DetailTabPanel.h"

namespace velta::screens::export_order {
class ContraMarcaPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit ContraMarcaPanel(DetailContext &context, QWidget *parent = nullptr);
    ~ContraMarcaPanel() override;

    void showOrder() override;
};
} // namespace velta::screens::export_order
