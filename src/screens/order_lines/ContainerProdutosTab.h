#pragma once
// The "Produtos" tab of the container dialog: the contents of the dialog's current container
// (ConteudoContainer.h, opened for that container alone) in a banded read-only grid with
// footer sums, and the buttons "Inclui Item", "Altera Item" and "Exclui Item" (menu
// "Adiciona", "Exclui") over the line dialog (TF_OrdemVendaExportacaoDetalheContainerProduto).
//
// The container dialog builds the tab with itself (its consultation and access flags hold
// the tab) and the contents, and calls reabre() each time it shows a container (the lines
// without key are repaired first, never inside a transaction) and aplicaColunas() when the
// stuffing type changes. A line is added only to a stored container: storeNewContainer saves
// a container still being inserted and puts it back into edit state.

#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class QPushButton;

namespace velta::framework::grid {
class LookupList;
class TDBGrid;
} // namespace velta::framework::grid
namespace velta::framework::screens {
class RecordScreen;
} // namespace velta::framework::screens

namespace velta::screens::order_lines {

class ConteudoContainer;
class TF_OrdemVendaExportacaoDetalheContainerProduto;

class ContainerProdutosTab : public QWidget
{
    Q_OBJECT
public:
    ContainerProdutosTab(velta::framework::screens::RecordScreen &owner, ConteudoContainer &conteudo,
                         QWidget *parent = nullptr);
    ~ContainerProdutosTab() override;

    velta::framework::grid::TDBGrid *grdProdutos = nullptr;
    QPushButton *btnIncluiItem = nullptr;
    QPushButton *btnAlteraItem = nullptr;
    QPushButton *btnExcluiItem = nullptr;
    QMenu *PopupProdutos = nullptr;
    QAction *Adiciona = nullptr;
    QAction *Exclui = nullptr;
    TF_OrdemVendaExportacaoDetalheContainerProduto *F_DetalheContainerProduto = nullptr;

    std::function<void()> storeNewContainer;

    // The container shown: key repair, its lines read, columns and buttons set.
    void reabre();
    void fecha();
    // The columns by the export parameters and the container's stuffing type.
    void aplicaColunas();
    // The buttons by the container's invoices, dispatch invoice and shipping order, and the
    // owner's rights.
    void aplicaBotoes();

    void btnIncluiItemClick();
    void btnAlteraItemClick();
    void btnExcluiItemClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void build();
    void retranslateUi();
    void depoisDaAcao(const QVariant &linha);

    velta::framework::screens::RecordScreen &m_owner;
    ConteudoContainer &m_conteudo;
    velta::framework::grid::LookupList *m_locais = nullptr;
};

} // namespace velta::screens::order_lines
