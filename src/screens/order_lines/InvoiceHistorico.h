#pragma once
// The history of one invoice (velta_ven.ordem_venda_historico) with its rules: the rows with
// their situation's description, the writer, the stamps of creation and change (server time
// and database user), and the situation every row needs. The history dialog
// (TF_OrdemVendaExportacaoDetalheInvoiceHistorico) and the invoice dialog's "Histórico" tab
// (InvoiceHistoricoTab) work on Q_Historico through DS_Historico.
//
// Writing: every post and every delete is written at once, in a transaction of its own, or
// inside the save that is running on the connection (the history dialog's), which applies
// and commits it. The invoice's own situation is the database's: a trigger sets it from the
// newest history row, and atualizaSituacaoInvoice() reads it back into the invoice record.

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

class InvoiceHistorico
{
    Q_DECLARE_TR_FUNCTIONS(velta::screens::order_lines::InvoiceHistorico)
public:
    explicit InvoiceHistorico(velta::data::Connection &connection);
    ~InvoiceHistorico();
    InvoiceHistorico(const InvoiceHistorico &) = delete;
    InvoiceHistorico &operator=(const InvoiceHistorico &) = delete;

    velta::data::Dataset Q_Historico;
    velta::data::DataSource *DS_Historico = nullptr;

    // Opens the history of the invoice (closing it first); new rows belong to that invoice.
    void open(const QVariant &idInvoice);
    void close();
    QVariant idInvoice() const { return m_idInvoice; }

    // Called when a post is refused for want of a situation, before the message (the dialog
    // focuses its situation field).
    std::function<void()> onSituacaoObrigatoria;

    // The message of the refused post, as the tests compare it.
    static QString msgSituacaoObrigatoria();

private:
    void afterInsert(velta::data::Dataset &row);
    void afterEdit(velta::data::Dataset &row);
    void checkBeforePost(velta::data::Dataset &row);
    void writeAtOnce(velta::data::Dataset &row);

    velta::data::Connection &m_connection;
    velta::data::UpdateSql m_update;
    QVariant m_idInvoice;
};

// The invoice's situation read back from the database into the invoice record (fields
// ID_INVOICE, ID_SITUACAO_INVOICE, DESCRICAO_SITUACAO): when the invoice is stored, its
// record is put into edit state (a refusal there is ignored) and, when it is being edited,
// both fields take the stored situation (empty when the invoice has no history). True when
// the fields were set.
bool atualizaSituacaoInvoice(velta::data::Dataset &invoice);

} // namespace velta::screens::order_lines
