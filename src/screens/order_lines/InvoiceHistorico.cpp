/*
 * Loads the history rows of one invoice, stamps them, checks them and writes them. The dataset
 * caches its changes, and the hooks set in the constructor carry a row through its life: stamps on
 * insert and edit, the situation check before the post, the write after a post or delete. open()
 * must come before any insert, because new rows take the invoice key it stores. A separate
 * function copies the situation held by the database back into an invoice record.
 */
#include "screens/order_lines/InvoiceHistorico.h"

#include "data/Connection.h"
#include "data/DataSource.h"
#include "data/SharedRoutines.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "screens/order_lines/InvoiceHistoricoSql.h"

using namespace velta::framework::core;

namespace velta::screens::order_lines {

namespace {

const QString IdInvoice = QStringLiteral("ID_INVOICE");
const QString IdSituacao = QStringLiteral("ID_SITUACAO_INVOICE");
const QString DescricaoSituacao = QStringLiteral("DESCRICAO_SITUACAO");

} // namespace

InvoiceHistorico::InvoiceHistorico(data::Connection &connection)
    : Q_Historico(&connection)
    , m_connection(connection)
{
    m_update.insertSql = QStringList{QString::fromUtf8(sql::Upd_HistoricoInsert)};
    m_update.modifySql = QStringList{QString::fromUtf8(sql::Upd_HistoricoModify)};
    m_update.deleteSql = QStringList{QString::fromUtf8(sql::Upd_HistoricoDelete)};
    Q_Historico.setSql(QString::fromUtf8(sql::Q_Historico));
    // With the cache on, a post changes only the dataset; the statements run when writeAtOnce() or
    // a surrounding save applies them.
    Q_Historico.setCachedUpdates(true);
    Q_Historico.setUpdateObject(&m_update);
    Q_Historico.afterInsert = [this](data::Dataset &row) { afterInsert(row); };
    Q_Historico.afterEdit = [this](data::Dataset &row) { afterEdit(row); };
    Q_Historico.beforePost = [this](data::Dataset &row) { checkBeforePost(row); };
    Q_Historico.afterPost = [this](data::Dataset &row) { writeAtOnce(row); };
    Q_Historico.afterDelete = [this](data::Dataset &row) { writeAtOnce(row); };
    DS_Historico = new data::DataSource(&Q_Historico);
}

InvoiceHistorico::~InvoiceHistorico()
{
    delete DS_Historico;
}

QString InvoiceHistorico::msgSituacaoObrigatoria()
{
    return tr("É obrigatório informar a situação da Invoice!");
}

void InvoiceHistorico::open(const QVariant &idInvoice)
{
    m_idInvoice = idInvoice;
    Q_Historico.close();
    Q_Historico.setParam(QStringLiteral("id_invoice"), idInvoice);
    Q_Historico.open();
}

void InvoiceHistorico::close()
{
    Q_Historico.close();
}

void InvoiceHistorico::afterInsert(data::Dataset &row)
{
    row.field(QStringLiteral("ID_ORDEM_VENDA_HISTORICO"))
        .setValue(data::ProximaSequencia(m_connection, QStringLiteral("velta_ven.sq_ordem_venda_historico")));
    row.field(IdInvoice).setValue(m_idInvoice);
    row.field(QStringLiteral("DATA_CRIACAO")).setValue(data::DataHoraServidor(m_connection));
    row.field(QStringLiteral("USUARIO_CRIACAO")).setValue(data::UsuarioBanco(m_connection));
}

void InvoiceHistorico::afterEdit(data::Dataset &row)
{
    row.field(QStringLiteral("DATA_ALTERACAO")).setValue(data::DataHoraServidor(m_connection));
    row.field(QStringLiteral("USUARIO_ALTERACAO")).setValue(data::UsuarioBanco(m_connection));
}

// Shows the message, lets the callback react and then throws Abort, which stops the post before
// the row reaches the cache and writeAtOnce().
void InvoiceHistorico::checkBeforePost(data::Dataset &row)
{
    if (!row.field(IdSituacao).isNull())
        return;
    Dialogs::warning(msgSituacaoObrigatoria());
    if (onSituacaoObrigatoria)
        onSituacaoObrigatoria();
    throw Abort();
}

void InvoiceHistorico::writeAtOnce(data::Dataset &row)
{
    // Inside a save, the save writes the change with its own statements and commits it.
    if (m_connection.inTransaction())
        return;
    // The cache is marked as written only after the database commit. If applyUpdates() or commit()
    // throws, commitUpdates() is not reached and the change is not taken for stored.
    data::Transaction transaction(m_connection);
    row.applyUpdates();
    transaction.commit();
    row.commitUpdates();
}

// Leaves the record in edit state with the two fields set; posting it is up to the caller.
bool atualizaSituacaoInvoice(data::Dataset &invoice)
{
    if (!invoice.isActive() || invoice.isEmpty())
        return false;
    // The stored situation is read before the record is touched, so an invoice the database does
    // not have returns false without being put into edit state.
    const data::QueryResult r = invoice.connection()->exec(
        QString::fromUtf8(sql::Q_SituacaoInvoice), {{QStringLiteral("id_invoice"), invoice.field(IdInvoice).value()}});
    if (r.rowCount() == 0)
        return false;
    if (!invoice.isEditing()) {
        try {
            invoice.edit();
        } catch (...) {
            // The record stays as it is; a refusal of its edit is no error here.
        }
    }
    // Tests the state and not the exception, so it also covers an edit() that returns without
    // starting an edit.
    if (!invoice.isEditing())
        return false;
    // Columns 0 and 1 follow the select list of Q_SituacaoInvoice: the situation's code, then its
    // description. Changing that list means changing these indexes.
    invoice.field(IdSituacao).setValue(r.value(0, 0));
    invoice.field(DescricaoSituacao).setValue(r.value(0, 1));
    return true;
}

} // namespace velta::screens::order_lines
