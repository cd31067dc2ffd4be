#pragma once
// The "Produção" tab of the export order detail: the producing companies of the order and
// the labels produced for it.

#include "screens/export_order/DetailTabPanel.h"

namespace velta::screens::export_order {
class ProducaoPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit ProducaoPanel(DetailContext &context, QWidget *parent = nullptr);
    ~ProducaoPanel() override;

    void showOrder() override;
protected:
    void loadOnFirstShow() override;
};
} // namespace velta::screens::export_order
