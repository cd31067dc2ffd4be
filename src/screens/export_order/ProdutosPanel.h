#pragma once
// The "Produtos" tab of the export order detail: the order's product lines (grid with its
// totals and the line dialog), the advance total, the remarks and the inner label text of
// the order.
//
// The lines and their rules are ProdutosOrdem's (order_lines); this panel lays out the grid
// and its buttons and follows the order: the FOB basis hides or shows the FOB and freight
// columns, and while the order has a proforma the lines can only be looked at and their
// packing details changed in the dialog.

#include "screens/export_order/DetailTabPanel.h"

#include "screens/order_lines/ProdutosOrdem.h"

#include <memory>

class QMenu;
class QAction;
class QLabel;
class QPushButton;

namespace velta::framework::grid {
class TDBGrid;
} // namespace velta::framework::grid
namespace velta::screens::order_lines {
class TF_OrdemVendaExportacaoDetalheProduto;
} // namespace velta::screens::order_lines
namespace velta::screens::documents {
class TF_OrdemVendaExportacaoCopia;
} // namespace velta::screens::documents

namespace velta::screens::export_order {
class ProdutosPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit ProdutosPanel(DetailContext &context, QWidget *parent = nullptr);
    ~ProdutosPanel() override;

    velta::screens::order_lines::ProdutosOrdem produtos;
    velta::framework::grid::TDBGrid *DTVProduto = nullptr;
    QPushButton *b_AdicionaProduto = nullptr;
    QPushButton *b_AlteraProduto = nullptr;
    QPushButton *b_ExcluiProduto = nullptr;
    QPushButton *btnCopiar = nullptr;
    QMenu *PopupProduto = nullptr;
    QAction *Adiciona = nullptr;
    QAction *Modifica = nullptr;
    QAction *Exclui = nullptr;
    // The advance total of the lines (TOTAL_ADIANTAMENTO), kept up to date as lines change.
    QLabel *txtAdiantamento = nullptr;
    // The line dialog, created with the tab.
    velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheProduto *F_DetalheProduto = nullptr;
    // The copy of items from another order, created with the tab; the lines are read again
    // after it closes.
    velta::screens::documents::TF_OrdemVendaExportacaoCopia *F_OrdemVendaExportacaoCopia = nullptr;

    void b_AdicionaProdutoClick();
    void b_AlteraProdutoClick();
    void b_ExcluiProdutoClick();
    void btnCopiarClick();

    // The grid, buttons and dialog follow the order's proforma (shown and after a change).
    void applyProformaLock();

    void showOrder() override;
    void applyEnabling() override;
    void closeOrder() override;

protected:
    void tabEntered() override;
    void loadOnFirstShow() override;
    void retranslateUi() override;

private:
    void build();
    void applyFobColumns();
    void showAdiantamento();
};
} // namespace velta::screens::export_order
