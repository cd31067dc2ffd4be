#pragma once
// The "Produtos" tab of the export order detail: the order items, their attachments, the
// remarks and the inner label text of the order.

#include "screens/export_order/DetailTabPanel.h"

namespace velta::screens::export_order {
class ProdutosPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit ProdutosPanel(DetailContext &context, QWidget *parent = nullptr);
    ~ProdutosPanel() override;

    void showOrder() override;

protected:
    void tabEntered() override;
    void loadOnFirstShow() override;
};
} // namespace velta::screens::export_order
