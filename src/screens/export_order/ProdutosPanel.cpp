#include "screens/export_order/ProdutosPanel.h"

#include "data/Dataset.h"
#include "screens/export_order/DetailContext.h"

namespace velta::screens::export_order {
ProdutosPanel::ProdutosPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("ProdutosPanel"), parent)
{
}

ProdutosPanel::~ProdutosPanel() = default;

void ProdutosPanel::showOrder()
{
    // The FOB, freight and value columns of the items follow the company's utiliza_valor_base_fob.
}

void ProdutosPanel::tabEntered()
{
    // The order is posted before the items are shown, and goes on being edited.
    if (m_context.isRecordWritable()) {
        m_context.record().post();
        m_context.record().edit();
    }
}

void ProdutosPanel::loadOnFirstShow()
{
    // Opens the order's items and their attachments.
}
} // namespace velta::screens::export_order
