#pragma once
// The product lines of one export order (velta_ven.ordem_venda_item) with their rules: the
// lines' query and writer, the defaults of a new line, the value recalculation, the checks
// before a line is stored, the export template copied into a new line and the line's label
// file. The "Produtos" tab's grid and the line dialog (TF_OrdemVendaExportacaoDetalheProduto)
// both work on Q_Produto through DS_Produto, so the rules hold whichever of them posts.
//
// Writing: every post and every delete is written at once, in a transaction of its own, or
// inside the save that is running on the connection (the line dialog's, the order's), which
// then applies the change with its own statements and commits it. A write that fails leaves
// the change pending and the user's values in the line; the next post writes it again.
//
// A new line needs a stored order: while the order is still being inserted, the order's own
// save runs first (Ordem::storeNewOrder).

#include "data/Dataset.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <functional>

namespace velta::data {
class Connection;
class DataSource;
} // namespace velta::data
namespace velta::framework::grid {
class LookupList;
} // namespace velta::framework::grid

namespace velta::screens::order_lines {

class ProdutosOrdem
{
    Q_DECLARE_TR_FUNCTIONS(velta::screens::order_lines::ProdutosOrdem)
public:
    // What the lines need of their order.
    struct Ordem
    {
        // The order record (ID_ORDEM_VENDA, ID_PROFORMA); not owned.
        velta::data::Dataset *record = nullptr;
        // Whether the company's export parameter holds the value.
        std::function<bool(const QString &name, int value)> parameterIs;
        std::function<bool()> hasParameters;
        // Stores an order still being inserted and puts it back into edit state.
        std::function<void()> storeNewOrder;
    };
    // Whether the company's parameters are read, and whether one holds the value.
    bool hasParameters() const;
    bool parameterIs(const QString &name, int value) const;

    ProdutosOrdem(velta::data::Connection *connection, Ordem ordem);
    ~ProdutosOrdem();
    ProdutosOrdem(const ProdutosOrdem &) = delete;
    ProdutosOrdem &operator=(const ProdutosOrdem &) = delete;

    velta::data::Dataset Q_Produto;
    velta::data::DataSource *DS_Produto = nullptr;
    // The unit kinds ("U" Unidade, "P" Peso), the choices of the grid's unit column.
    velta::framework::grid::LookupList *Q_LookupProduto = nullptr;

    // Opens the lines of the order (closing them first).
    void open();
    void close();

    // The order has a proforma (ID_PROFORMA set and not 0): its lines are locked.
    bool proformaLocked() const;
    // The FOB basis (utiliza_valor_base_fob 1): the sale price is FOB plus freight.
    bool fobBasis() const;

    // The advance of the order's payment form over every line as the lines stand now (posted
    // or being edited), rounded to cents; null without a form or an advance percentage.
    QVariant totalAdiantamento() const;

    // The sale price (on the FOB basis) and the line's total, while the line is being edited.
    void CalculaTotalProdutoOrdem();

    // The product search: the chosen code into CODIGO_PRODUTO (putting the line into edit
    // state) and the product's description into DESC_PRODUTO. Nothing while the order has a
    // proforma, nor when the search is cancelled. True when a code was chosen.
    bool pesquisaProduto();

    // The export template of the product code applied to the line being inserted (descriptions,
    // packaging, labels, layouts, image, sheet, label file name); true when the template carries
    // a label file to store in the line (gravaArquivoEtiqueta). No template: those fields cleared.
    bool aplicaTemplateProduto(const QVariant &codigoProduto);
    // The template's label file copied into the stored line (after a post from the dialog).
    void gravaArquivoTemplate(const QVariant &idOrdemVendaItem, const QVariant &codigoProduto);
    // A file's bytes written as the label file of the stored line.
    void gravaArquivoEtiqueta(const QVariant &idOrdemVendaItem, const QByteArray &conteudo);

    // Writes a file kept in the database into the private working folder and opens it with
    // the desktop (report::writeFileForOpening: only the name's last part, a name that stands
    // for a folder refused); a failed write is shown. False when nothing was opened.
    static bool abreArquivo(const QString &nome, const QByteArray &conteudo);
    // The line's label file / the print image of a line, opened (false when there is none).
    bool visualizaArquivoEtiqueta(const QVariant &idOrdemVendaItem);
    bool visualizaImagem(const QVariant &idImagemEtiqueta);

    // Deletes the current line, written at once.
    void excluiLinha();

    // The save of the order: a line still being edited is posted and the pending changes
    // written inside the save's transaction (applyPending), and marked applied once it
    // committed (committed).
    void applyPending();
    void committed();

    // The messages of the checks, as the tests compare them.
    static QString msgProdutoInvalido();

private:
    void newLineDefaults(velta::data::Dataset &line);
    void beforeNewLine();
    void checkBeforePost(velta::data::Dataset &line);
    void writeAtOnce(velta::data::Dataset &line);
    void checkProduction(velta::data::Dataset &line, double produzidoPeso, double produzidoLotes);

    velta::data::Connection *m_connection;
    Ordem m_ordem;
    velta::data::UpdateSql m_update;
    bool m_calculating = false;
    QVariant m_percentualAdiantamento; // of the order's payment form, read at open
};

} // namespace velta::screens::order_lines
