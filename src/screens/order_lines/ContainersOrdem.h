#pragma once
// The containers of one export order (velta_ven.container of all its invoices) with their
// rules: the containers' query and writer, the defaults of a new container, the checks
// before a container is stored, the company's edit masks, the searches and the leave checks
// of the warehouse, dispatch note, carrier and supplier. The "Invoices" tab's grid (its
// containers level, linked by ID_INVOICE) and the container dialog
// (TF_OrdemVendaExportacaoDetalheContainer) both work on Q_Container through DS_Container, so
// the rules hold whichever of them posts.
//
// Writing: every post and every delete is written at once, in a transaction of its own, or
// inside the save that is running on the connection (the dialog's), which commits it. A
// failed write keeps the user's values, the container being edited again. Deleting a
// container takes its side rows, contents and criteria with it (the database cascades); a
// released container is refused by the database with a message of its own.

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

class ContainersOrdem
{
    Q_DECLARE_TR_FUNCTIONS(velta::screens::order_lines::ContainersOrdem)
public:
    // What the containers need of their order and of the screen around them.
    struct Ordem
    {
        // The order record (ID_ORDEM_VENDA, ...); not owned.
        velta::data::Dataset *record = nullptr;
        // The company's export parameter (null while the parameters are not read).
        std::function<QVariant(const QString &name)> parameter;
        // Saves the order when it is being edited or inserted and puts it back into edit
        // state (a refusal throws).
        std::function<void()> saveOrder;
        // The invoice focused in the invoices query: a new container's invoice.
        std::function<QVariant()> invoiceAtual;
        // Recalculates the totals of an invoice (after a container of it was stored).
        std::function<void(const QVariant &idInvoice)> recalculaTotais;
        // Reopens the contents of the order's containers.
        std::function<void()> reabreConteudo;
        // Fills the contents of a new warehouse container from its dispatch note (the
        // container's key and the note's); true when lines were added.
        std::function<bool(const QVariant &idContainer, const QVariant &notaRemessa)> conteudoDaRemessa;
        // Whether the container has content lines.
        std::function<bool(const QVariant &idContainer)> temConteudo;
        // The grid's "Tipo Estufagem" column is the selected one: the post is the immediate
        // post of a type chosen in the grid.
        std::function<bool()> tipoEscolhidoNaGrade;
    };

    ContainersOrdem(velta::data::Connection *connection, Ordem ordem);
    ~ContainersOrdem();
    ContainersOrdem(const ContainersOrdem &) = delete;
    ContainersOrdem &operator=(const ContainersOrdem &) = delete;

    velta::data::Dataset Q_Container;
    velta::data::DataSource *DS_Container = nullptr;

    // Opens the containers of every invoice of the order (closing them first), the current
    // container kept when it is still there; closes them.
    void open();
    void close();
    // Reopens and goes back to the container of that key when it is still there.
    void reopenAt(const QVariant &idContainer);

    velta::data::Connection *connection() const { return m_connection; }
    const Ordem &ordem() const { return m_ordem; }
    QVariant orderValue(const QString &field) const;
    QVariant parameter(const QString &name) const;
    bool parameterIs(const QString &name, int value) const;

    // Deletes the current container, written at once (a refusal keeps it and throws), and
    // recalculates its invoice's totals.
    void excluiContainer();

    // The exchange rule: a negotiated exchange needs its date and a rate other than 0;
    // otherwise the warning is shown and false returned.
    bool cambioCompleto() const;

    // Whether the current container's shipping order is billed (situation "F").
    bool pedidoFaturado() const;

    // The leave checks of the current container (grid or dialog): the name filled, an
    // inactive carrier or supplier refused with its message.
    bool validaArmazem();
    bool validaNotaRemessa();
    bool validaTransportadora();
    bool validaFornecedor();

    // The searches, each returning the chosen key (null: nothing chosen).
    QVariant pesquisaArmazem() const;
    QVariant pesquisaNotaRemessa() const;
    QVariant pesquisaTransportadora() const;
    QVariant pesquisaFornecedor() const;
    // The grid's searches: the key chosen is stored (the row put in edit first) and the
    // name filled; false when nothing was chosen.
    bool escolheArmazem();
    bool escolheNotaRemessa();
    bool escolheTransportadora();

    // The grid's editing rules of a container, refreshed when the focused container changes
    // (and when its type is changed in the grid: tipoMudadoNaGrade, where "A" behaves as "T").
    struct RegrasGrade
    {
        bool dataEstufagem = true;  // "Data Estufagem" editable (not while billed)
        bool armazem = false;       // warehouse key and its button
        bool notaRemessa = false;   // "NF Remessa" and its button
        bool transportadora = false; // carrier key and its button
        bool placa = false;         // vehicle plate
        // The contents' shipped unit and weight columns editable: only a warehouse container
        // with content lines and no dispatch note says so; false leaves them to the contents.
        bool expedidoConteudo = false;
    };
    static RegrasGrade regrasGrade(const QString &tipo, bool faturado, bool temConteudo, bool temNotaRemessa,
                                   bool tipoMudadoNaGrade = false);
    // The rules for the focused container (its content lines asked through the order).
    RegrasGrade regrasAtuais(bool tipoMudadoNaGrade = false) const;

    // The stuffing type's code of a description ("Local" "L", "Armazem" "T", anything else
    // "A") and the description of a code.
    static QString tipoDaDescricao(const QString &descricao);
    static QString descricaoDoTipo(const QString &tipo);

    // The messages the tests compare.
    static QString msgCamposArmazem();
    static QString msgFornecedorIndireta();
    static QString msgTransportadoraInativa();
    static QString msgFornecedorInativo();
    static QString msgCambioNegociado();

    // The name statements of the look-ups (column 1 the name, column 2 the entity).
    static QString sqlNomeArmazem();
    static QString sqlNomeTransportadora();
    static QString sqlNomeFornecedor();

private:
    void beforeInsert();
    void newContainerDefaults(velta::data::Dataset &container);
    void checkBeforePost(velta::data::Dataset &container);
    void afterPost(velta::data::Dataset &container);
    void writeAtOnce(velta::data::Dataset &container);
    void applyMasks();
    bool fillName(const QString &keyField, const QString &nameField, const char *statement,
                  const QString &inactiveMessage);

    velta::data::Connection *m_connection;
    Ordem m_ordem;
    velta::data::UpdateSql m_update;
};

} // namespace velta::screens::order_lines
