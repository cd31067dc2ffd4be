#pragma once
// The invoices of one export order (velta_ven.invoice) with their rules: the invoices' query
// and writer, the defaults of a new invoice (from the order, from its last invoice or its
// proforma), the checks before an invoice is stored, the automatic number, and the totals of
// the invoice dialog. The "Invoices" tab's grid and the invoice dialog
// (TF_OrdemVendaExportacaoDetalheInvoice) both work on Q_Invoice through DS_Invoice, so the
// rules hold whichever of them posts.
//
// Writing: every post and every delete is written at once, in a transaction of its own, or
// inside the save that is running on the connection (the invoice dialog's), which commits it.
// The order header is saved apart.
//
// Numbering: with the order company's automatic numbering on, a new invoice takes its number
// when it is posted, after every other check passed, from NumeracaoInvoice (outside the
// save's transaction). A save that fails after that keeps the user's values and clears the
// number again (naoNumerada()): the number taken stays a gap, the next save takes another.

#include "data/Dataset.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace velta::data {
class Connection;
class DataSource;
} // namespace velta::data

namespace velta::screens::order_lines {

class NumeracaoInvoice;

class FaturasOrdem
{
    Q_DECLARE_TR_FUNCTIONS(velta::screens::order_lines::FaturasOrdem)
public:
    // What the invoices need of their order.
    struct Ordem
    {
        // The order record (ID_ORDEM_VENDA, CODIGO_EMPRESA, agent, commission, importer,
        // broker, proforma number, ...); not owned.
        velta::data::Dataset *record = nullptr;
        // The company's export parameter (null while the parameters are not read).
        std::function<QVariant(const QString &name)> parameter;
        // Saves the order when it is being edited or inserted and puts it back into edit
        // state (a refusal throws).
        std::function<void()> saveOrder;
        // Shows the importer of the order to the user (the "Venda" tab, its field focused).
        std::function<void()> showImporter;
    };

    FaturasOrdem(velta::data::Connection *connection, Ordem ordem);
    ~FaturasOrdem();
    FaturasOrdem(const FaturasOrdem &) = delete;
    FaturasOrdem &operator=(const FaturasOrdem &) = delete;

    velta::data::Dataset Q_Invoice;
    velta::data::DataSource *DS_Invoice = nullptr;

    // Opens the invoices of the order, or that one invoice (closing them first); closes them.
    void open(const QVariant &idInvoice = {});
    void close();

    bool parameterIs(const QString &name, int value) const;
    // The order company numbers its invoices automatically.
    bool numeracaoAutomatica() const;
    // The edit mask of the invoice number (the head office's, as the last number taken
    // says; else the company's parameter).
    QString mascaraNumero() const;

    // The order may take an invoice: unless the order pays no commission ("S"), it needs an
    // agent; otherwise the information is shown and false returned.
    bool podeIncluir() const;
    // Whether a container of the current invoice belongs to a billed sales order: its
    // invoicing company may no longer change.
    bool faturada() const;
    // The default agent of the current invoice when it has none (the dialog's show): the
    // order's agent, else the export parameters' default. 0: the field emptied and the
    // information shown; false then.
    bool agentePadrao();

    // Deletes the current invoice, written at once (a refusal keeps it and throws).
    void excluiInvoice();

    // A failed save of a new invoice: the automatic number it took is cleared again.
    void naoNumerada();

    // The totals of the invoice dialog.
    struct Totais
    {
        double adiantamento = 0;
        double liquido = 0;
        double comissao = 0;
        double total = 0;
        double saldo = 0;
    };
    // From the invoice's sale value, the advances, the applications and the order's
    // commission percentage; each rounded to cents.
    static Totais calculaTotais(double valorInvoice, double adiantamentos, double aplicacoes, double percentualComissao);

    // The mode code of a mode description ("Marítimo" "M", "Aéreo" "A", "Rodoviário" "R");
    // empty for anything else.
    static QString modoDaDescricao(const QString &descricao);
    static QString descricaoDoModo(const QString &modo);

    // The messages the tests compare.
    static QString msgAgenteInativo();
    static QString msgDespachanteInativo();

private:
    void beforeInsert();
    void newInvoiceDefaults(velta::data::Dataset &invoice);
    void checkBeforePost(velta::data::Dataset &invoice);
    void numera(velta::data::Dataset &invoice);
    void writeAtOnce(velta::data::Dataset &invoice);
    QVariant orderValue(const QString &field) const;

    velta::data::Connection *m_connection;
    Ordem m_ordem;
    velta::data::UpdateSql m_update;
    std::unique_ptr<NumeracaoInvoice> m_numeracao;
    QString m_mascaraTomada; // the mask of the last number taken
    bool m_numerada = false; // the current insert carries an automatic number
};

} // namespace velta::screens::order_lines
