#pragma once
// The "Copiar Itens" dialog of the export order: the user picks another order of the same
// company (typed, or with the search), ticks some of its items and copies them into the
// order being edited. A record screen used only for its tool bar: "&Copiar" copies, the
// save button is hidden, the exit closes.
//
// The dialog is created once and reused: Executa shows it modally for the current row of
// the export order record; every exit and every successful copy leaves it empty (source
// order 0, no description, no items). The copy itself is the database routine
// pkg_ordem_venda.copiar_itens_ordem_venda over key list 1 (the ticked items), called on the
// module's connection, the session that filled the list.

#include "data/Dataset.h"
#include "data/DataSource.h"
#include "framework/screens/C_DetailGrid5.h"

#include <QVariant>

#include <functional>

class QFrame;
class QLabel;
class QToolButton;

namespace velta::framework::core {
class TNumEdit;
} // namespace velta::framework::core
namespace velta::framework::grid {
class TDBGrid;
} // namespace velta::framework::grid

namespace velta::screens::documents {

class TF_OrdemVendaExportacaoCopia : public framework::screens::TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoCopia(QWidget *parent = nullptr);
    ~TF_OrdemVendaExportacaoCopia() override;

    // Shows the dialog modally for the current row of `order` (the export order record:
    // ID_ORDEM_VENDA, CODIGO_EMPRESA). A new order (insert state) is stored before its first
    // copy by `storeNewOrder`; when empty, the order is posted, its cached updates applied
    // and committed, and it goes back to edit state.
    void Executa(velta::data::Dataset &order, std::function<void()> storeNewOrder = {});

    // The source order's items; SELECIONADO is the tick (kept in the cache, never written).
    velta::data::Dataset qryOrdemVendas;
    velta::data::DataSource dsOrdemVendas;

    QFrame *pnlOrdemVenda = nullptr;
    velta::framework::core::TNumEdit *edtOrdemVenda = nullptr; // the source order's id
    QToolButton *btnOrdem_Venda = nullptr;
    QLabel *txtOrdemVenda = nullptr; // the source order's description
    QToolButton *btnMarcarTodos = nullptr;
    QToolButton *btnDesmarcarTodos = nullptr;
    QToolButton *btnInverterMarcacao = nullptr;
    velta::framework::grid::TDBGrid *grdItens = nullptr;

    // The source order search (also F3 in edtOrdemVenda).
    void btnOrdem_VendaClick();
    // Shows the typed order's description and lists its items; an order of another company,
    // the order being edited or no order at all shows nothing. An unchanged number keeps
    // the list and its ticks.
    bool edtOrdemVendaExit();
    void btnMarcarTodosClick();
    void btnDesmarcarTodosClick();
    void btnInverterMarcacaoClick();

protected:
    // "&Copiar": the ticked items into the order being edited.
    void B_NovoClick() override;
    void B_SairClick() override;
    void retranslateUi() override;

private:
    void buildLayout();
    // The order being edited: its key and company.
    QVariant ordemDestino() const;
    QVariant empresaDestino() const;
    void focaOrdemVenda();
    // Lists the items of the order (0: none).
    void abreItens(double ordem);
    // Source order 0, no description, no items.
    void limpa();
    // Stores the order being inserted: storeNewOrder, or the record screen's save.
    void gravaOrdemNova();

    velta::data::Dataset *m_order = nullptr;
    std::function<void()> m_storeNewOrder;
    // The source order whose items are listed (0: none).
    double m_ordemListada = 0;
};

} // namespace velta::screens::documents
