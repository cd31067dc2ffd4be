#pragma once
// The contents of an export order's containers (velta_ven.container_produto) with their
// rules: the contents' query and writer, the defaults of a new line, the totals
// (CalculaTotalProduto), the order item's data for a product (BuscaDadosProduto), the price
// rule, the checks before a line is stored, the shipping sequence suggestion, the key
// repair, and the filling of a warehouse container from its dispatch invoice. The shipping
// criteria of a line are CriteriosContainer's.
//
// One instance per view: open(idContainer) reads one container's lines (the container
// dialog's "Produtos" tab reopens it for each container it shows), open() with nothing the
// lines of every container of the order (the "Invoices" grid's contents level, linked by
// ID_CONTAINER; that level is read only).
//
// Writing: every post and every delete is written at once by the line's key
// (id_container_produto), in a transaction of its own, or inside the save that is running on
// the connection, which commits it. A write that fails leaves the line in edit state with
// the user's values.
//
// Key repair: lines written by older programs may lack their key; reparaChaves() gives them
// one and commits, so it never runs while a transaction is open on the connection.

#include "data/Dataset.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <functional>

namespace velta::data {
class Connection;
class DataSource;
} // namespace velta::data

namespace velta::screens::order_lines {

// Writes the dataset's pending changes at once in a transaction of their own; false (nothing
// done) inside a running transaction, whose owner writes them. A failure throws: a refused
// delete's row comes back; a refused post's row is put back into edit state with the user's
// values, its change still pending (the next post writes it again).
bool gravaImediato(velta::data::Dataset &dataset, bool exclusao = false);

class ConteudoContainer
{
    Q_DECLARE_TR_FUNCTIONS(velta::screens::order_lines::ConteudoContainer)
public:
    // What the contents need of their order and container.
    struct Ordem
    {
        // The order record (ID_ORDEM_VENDA); not owned.
        velta::data::Dataset *record = nullptr;
        // The company's export parameter (null while the parameters are not read).
        std::function<QVariant(const QString &name)> parameter;
        // Saves the order when it is being edited and puts it back into edit state.
        std::function<void()> saveOrder;
        // The containers' dataset, on the container the contents belong to (ID_CONTAINER,
        // ID_INVOICE, NUMERO_NOTA, NOTA_SAIDA or SEQUENCIAL_NOTA_REMESSA, TIPO_ESTUFAGEM,
        // SEQUENCIAL_PEDIDO); not owned.
        velta::data::Dataset *container = nullptr;
        // The invoice totals are to be read again (a line was written or deleted).
        std::function<void()> totaisAlterados;
    };

    ConteudoContainer(velta::data::Connection *connection, Ordem ordem);
    ~ConteudoContainer();
    ConteudoContainer(const ConteudoContainer &) = delete;
    ConteudoContainer &operator=(const ConteudoContainer &) = delete;

    velta::data::Dataset Q_ContainerProduto;
    velta::data::DataSource *DS_ContainerProduto = nullptr;

    // Opens the lines of one container, or of every container of the order (closing first).
    void open(const QVariant &idContainer = QVariant());
    void close();
    QVariant containerAberto() const { return m_idContainer; }

    // ---- the order and container
    QVariant parameter(const QString &name) const;
    bool parameterIs(const QString &name, int value) const;
    // tipo_transferencia "F": the sequence is typed; "I": suggested before each post.
    bool sequenciaDigitada() const;
    bool fobBasis() const;     // utiliza_valor_base_fob 1
    bool valoresLivres() const; // permite_alterar_vlr_container 1
    QVariant containerValue(const QString &field) const;
    // The container has invoice numbers or a dispatch invoice: its lines are fixed.
    bool containerComNotas() const;
    // The container has a shipping order (it was released).
    bool containerComPedido() const;
    // "L" local, "T" warehouse, "A" both.
    QString tipoEstufagem() const;

    // ---- rules
    // The sequence for a company in a container: its existing line's, else the highest plus 1.
    int sugereSequenciaEmpresa(const QVariant &idContainer, const QVariant &codigoEmpresa) const;
    // The suggestion into the line being inserted, or into an edited line whose company changed.
    void setaSequenciaEmbarque();
    // The totals of the line being edited or inserted (not rounded).
    void CalculaTotalProduto();
    // The product code was left: criteria and product checks, then the order item's data.
    // False (with the message shown) when the product is refused.
    bool BuscaDadosProduto();
    // Whether an item of the order with the line's product has exactly this value in the
    // price column ("VALOR_UNITARIO" or "VALOR_UNITARIO_FOB").
    bool verificaValorCampoOVItem(const QString &coluna, const QVariant &valor) const;
    // The price field (VALOR or VALOR_UNITARIO_FOB) was left: with fixed prices a value no
    // item has is refused, set to 0 and false returned.
    bool confereValor(const QString &field);
    // The current line has shipping criteria.
    bool temCriterios() const;

    // Deletes the current line, written at once; a line with criteria is refused.
    void excluiItem();
    // Gives the open container's lines without a key their keys and commits; false (nothing
    // done) while a transaction is open or when every line has its key.
    bool reparaChaves();
    // The lines of a warehouse container filled from its dispatch invoice; how many were
    // written. Each line is posted through every check.
    int preencheDaNotaRemessa();

    // Tells the order that the invoice totals changed (after a save that wrote lines).
    void notificaTotais() const
    {
        if (m_ordem.totaisAlterados)
            m_ordem.totaisAlterados();
    }

    // ---- messages the tests compare
    static QString captionCriterio(); // ".:: advertência ::."
    static QString msgCriterioProduto();
    static QString msgCriterioExclusao();
    static QString msgProdutoNaoLocalizado();
    static QString msgValorDigitado();
    static QString msgEmpresaInvalida();
    static QString msgSequenciaInvalida();
    static QString msgProdutoForaDaOrdem();
    static QString msgValorVenda();
    static QString msgValorFob();
    static QString msgSequenciaUsada(const QString &sequencia, const QString &empresa, const QString &nome);

private:
    void newLineDefaults(velta::data::Dataset &line);
    void checkBeforePost(velta::data::Dataset &line);
    void writeAtOnce(velta::data::Dataset &line, bool exclusao);
    double base(const velta::data::Dataset &line) const;
    QVariant orderId() const;

    velta::data::Connection *m_connection;
    Ordem m_ordem;
    velta::data::UpdateSql m_update;
    QVariant m_idContainer;
};

} // namespace velta::screens::order_lines
