/*
 * Releases an export order's containers for shipment or invoicing, undoes those releases, and
 * moves or copies a container to another invoice of the same order. The actions work on the
 * current row of the shared Q_Container dataset and give up when it has no row or the screen
 * forbids changes. botoes() holds the rules that both the buttons and the release actions follow.
 * Database calls are committed before the dataset is reopened on the container, so the screen
 * reads the stored result. Optional screen callbacks then refresh the currency, the invoices, the
 * totals and the contents.
 */
#include "screens/order_lines/ContainerAcoes.h"

#include "data/Connection.h"
#include "data/Dataset.h"
#include "data/DbError.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "screens/order_lines/ContainersOrdem.h"
#include "screens/order_lines/ContainersOrdemSql.h"
#include "screens/order_lines/Valores.h"

using namespace velta::framework::core;

namespace velta::screens::order_lines {

namespace {

const QString IdContainer = QStringLiteral("ID_CONTAINER");
const QString IdInvoice = QStringLiteral("ID_INVOICE");
const QString Pedido = QStringLiteral("SEQUENCIAL_PEDIDO");
const QString Numero = QStringLiteral("NUMERO_CONTAINER");

// The user's text of a database error (its technical text when nothing maps).
QString textoDoErro(data::Connection &connection, const std::exception_ptr &error)
{
    // Rethrowing is how the type behind an exception_ptr is recovered: a DbError goes through the
    // database's own message function, anything else through exceptionMessage.
    try {
        std::rethrow_exception(error);
    } catch (const data::DbError &e) {
        // The look-up is itself a query on the connection that has just reported an error, so it
        // may fail too. Its failure is swallowed and the original error's message is returned, so
        // the caller still has something to show.
        try {
            const QVariant text = connection.scalar(QStringLiteral("SELECT pkg_erro.mensagem_erro(:m)"),
                                                    {{QStringLiteral("m"), e.technicalMessage()}});
            return preenchido(text) ? text.toString() : e.message();
        } catch (...) {
            return e.message();
        }
    } catch (...) {
        return exceptionMessage(error);
    }
}

} // namespace

// The Tela callbacks are optional: the methods here test each one before calling it, so a screen
// may leave out those it doesn't need.
ContainerAcoes::ContainerAcoes(ContainersOrdem &containers, Tela tela)
    : m_containers(containers)
    , m_tela(std::move(tela))
{
}

QString ContainerAcoes::msgInvoiceInvalida()
{
    return tr("Invoice inválida !");
}

QString ContainerAcoes::msgInvoiceAmbigua()
{
    return tr("Há mais de uma invoice com este número nesta Ordem de Venda! Por favor, verifique!");
}

QString ContainerAcoes::msgMesmaInvoice()
{
    return tr("Este container já pertence a esta invoice !");
}

// Picks the wording by the invoice's transport mode: "M" asks for the port and "A" for the
// airport. Any other value, an empty one included, asks for the place of loading.
QString ContainerAcoes::msgPortoOrigem(const QString &modo)
{
    if (modo == QLatin1String("M"))
        return tr("Antes de liberar o container para o faturamento, é necessário informar o Porto Origem da invoice!");
    if (modo == QLatin1String("A"))
        return tr("Antes de liberar o container para o faturamento, é necessário informar o Aeroporto Origem da invoice!");
    return tr("Antes de liberar o container para o faturamento, é necessário informar o Local de Embarque da invoice!");
}

// Works out button states and hints from plain values, so the same rules serve the open row
// (botoesAtuais) and the row as stored (liberaExpedicao). For example, tipo "A" with
// iniciouExpedicao 0, no numeroNota and sequencialPedido 0 allows both releases with the "Liberar"
// hints; with sequencialPedido 15 both stay allowed, but desfazer is set and the hints turn to
// "Desfazer".
ContainerAcoes::Botoes ContainerAcoes::botoes(const QVariant &tipo, const QVariant &iniciouExpedicao,
                                              const QVariant &sequencialPedido, const QVariant &numeroNota,
                                              bool consultaAberta, bool lido)
{
    Botoes b;
    // A zero counts as not released, just like an empty value.
    b.desfazer = preenchido(sequencialPedido) && sequencialPedido.toDouble() != 0;
    b.hintExpedicao = b.desfazer ? tr("Desfazer liberação para expedição") : tr("Liberar para expedição");
    b.hintFaturamento = b.desfazer ? tr("Desfazer liberação para o Faturamento") : tr("Liberar para o Faturamento");
    // The hints are set before this return, so they have text even when no row could be read.
    if (!lido || !consultaAberta)
        return b;
    // The first letter decides, in either case. "L" allows the shipment release, "T" the invoicing
    // one and "A" both.
    const QString t = tipo.toString().left(1).toUpper();
    // An empty iniciouExpedicao converts to 0 and so counts as not started.
    b.liberarExpedicao = (t == QLatin1String("L") || t == QLatin1String("A")) && iniciouExpedicao.toInt() == 0;
    b.liberarFaturamento = (t == QLatin1String("T") || t == QLatin1String("A")) && !preenchido(numeroNota);
    return b;
}

// Without a callback, changes are allowed.
bool ContainerAcoes::podeAlterar() const
{
    return !m_tela.podeAlterar || m_tela.podeAlterar();
}

ContainerAcoes::Botoes ContainerAcoes::botoesAtuais() const
{
    const data::Dataset &q = m_containers.Q_Container;
    // Lack of permission is treated like lack of a row: neither release is enabled.
    const bool lido = q.isActive() && !q.isEmpty() && podeAlterar();
    if (!lido)
        return botoes({}, {}, {}, {}, q.isActive(), false);
    return botoes(q.field(QStringLiteral("TIPO_ESTUFAGEM")).value(), q.field(QStringLiteral("INICIOU_EXPEDICAO")).value(),
                  q.field(Pedido).value(), q.field(QStringLiteral("NUMERO_NOTA")).value(), true);
}

// Posts pending edits of the order before a release. The focus callback runs first, so the editing
// state tested below is the one it leaves behind.
void ContainerAcoes::saveOrder()
{
    if (m_tela.focaGrade)
        m_tela.focaGrade();
    const ContainersOrdem::Ordem &ordem = m_containers.ordem();
    if (ordem.record && ordem.record->isEditing() && ordem.saveOrder)
        ordem.saveOrder();
}

// Shared by both releases: expedicao is 1 for shipment and 0 for invoicing. The inner block ends
// the transaction's life before the dataset is reopened. Errors go to the caller.
void ContainerAcoes::libera(const QVariant &idInvoice, const QVariant &idContainer, int expedicao)
{
    data::Connection &connection = *m_containers.connection();
    {
        data::Transaction transaction(connection);
        connection.exec(QString::fromUtf8(sql::Call_Liberar), {{QStringLiteral("id_invoice"), idInvoice},
                                                               {QStringLiteral("id_container"), idContainer},
                                                               {QStringLiteral("expedicao"), expedicao}});
        transaction.commit();
    }
    m_containers.reopenAt(idContainer);
}

// Undoes either kind of release in two steps: the database call, committed first, then a post of
// the open row with its SEQUENCIAL_PEDIDO cleared. The row must still be the container of
// idContainer, since the post acts on the current row.
void ContainerAcoes::desfazLiberacao(const QVariant &idContainer)
{
    data::Connection &connection = *m_containers.connection();
    {
        data::Transaction transaction(connection);
        connection.exec(QString::fromUtf8(sql::Call_Desfazer), {{QStringLiteral("id_container"), idContainer}});
        transaction.commit();
    }
    // The container's checks and after-post steps run on its post.
    data::Dataset &q = m_containers.Q_Container;
    if (!q.isEditing())
        q.edit();
    q.field(Pedido).clear();
    q.post();
    m_containers.reopenAt(idContainer);
}

// Returns true when a release or an undo went through, and false when it was refused, declined or
// failed. Database errors are shown here instead of being passed on.
bool ContainerAcoes::liberaExpedicao()
{
    data::Dataset &q = m_containers.Q_Container;
    if (!q.isActive() || q.isEmpty() || !podeAlterar())
        return false;
    data::Connection &connection = *m_containers.connection();
    const QVariant id = q.field(IdContainer).value();
    // 1. and 2. The container as stored decides.
    const data::QueryResult stored =
        connection.exec(QString::fromUtf8(sql::Q_ContainerLiberacao), {{QStringLiteral("id_container"), id}});
    if (stored.rowCount() == 0)
        return false;
    // The query's column order matters: 0 is the type, 1 the order sequence, 2 the invoice note
    // number and 3 the shipment-started flag.
    const QVariant pedido = stored.value(0, 1);
    const Botoes b = botoes(stored.value(0, 0), stored.value(0, 3), pedido, stored.value(0, 2), true);
    if (!b.liberarExpedicao)
        return false;
    // 3.
    saveOrder();
    const QString numero = q.field(Numero).asString();
    bool feito = false;
    if (b.desfazer) {
        // 4.
        if (Dialogs::question(tr("Deseja cancelar a liberação da expedição do container ") + numero + tr(" ?"))
            == DialogResult::Yes) {
            try {
                desfazLiberacao(id);
                Dialogs::information(tr("Cancelado a liberação da expedição com sucesso !"));
                feito = true;
            } catch (const Abort &) {
                // Abort passes through with no error dialog, and the currency step at the end is
                // then skipped.
                throw;
            } catch (...) {
                Dialogs::error(tr("Problemas ao cancelar a liberação da expedição!") + QLatin1Char('\r')
                               + textoDoErro(connection, std::current_exception()));
            }
        }
    } else if (Dialogs::question(tr("Deseja liberar para expedição o container ") + numero + tr(" ?"))
               == DialogResult::Yes) {
        // 5.
        try {
            libera(q.field(IdInvoice).value(), id, 1);
            Dialogs::information(tr("Liberado para expedição com sucesso !"));
            feito = true;
        } catch (...) {
            Dialogs::error(tr("Problemas ao Liberar o Container para expedição !") + QLatin1Char('\r')
                           + textoDoErro(connection, std::current_exception()));
        }
    }
    // 6.
    if (m_tela.aplicaMoeda)
        m_tela.aplicaMoeda();
    return feito;
}

// Unlike liberaExpedicao, this decides from the open row rather than a fresh read, and has no
// handler of its own: a database error leaves the method, skipping the success message and the
// currency step.
bool ContainerAcoes::liberaFaturamento()
{
    data::Dataset &q = m_containers.Q_Container;
    if (!q.isActive() || q.isEmpty() || !podeAlterar() || !botoesAtuais().liberarFaturamento)
        return false;
    saveOrder();
    data::Connection &connection = *m_containers.connection();
    const QVariant id = q.field(IdContainer).value();
    const QVariant invoice = q.field(IdInvoice).value();
    const QString numero = q.field(Numero).asString();
    bool feito = false;
    if (!preenchido(q.field(Pedido).value())) {
        if (Dialogs::question(tr("Deseja liberar para o faturamento o container ") + numero + tr(" ?")) == DialogResult::Yes) {
            // The origin is looked up after the user agrees and before anything is written. When
            // it is blank, a warning worded for the transport mode in column 1 replaces the
            // release.
            const data::QueryResult porto =
                connection.exec(QString::fromUtf8(sql::Q_PortoOrigem), {{QStringLiteral("id_invoice"), invoice}});
            if (!preenchido(porto.value(0, 0))) {
                Dialogs::warning(msgPortoOrigem(porto.value(0, 1).toString()));
            } else {
                libera(invoice, id, 0);
                Dialogs::information(tr("Liberado para o faturamento com sucesso !"));
                feito = true;
            }
        }
    } else if (Dialogs::question(tr("Deseja cancelar a liberação do faturamento do container ") + numero + tr(" ?"))
               == DialogResult::Yes) {
        desfazLiberacao(id);
        Dialogs::information(tr("Cancelado a liberação do faturamento com sucesso !"));
        feito = true;
    }
    if (m_tela.aplicaMoeda)
        m_tela.aplicaMoeda();
    return feito;
}

// Turns a typed invoice number into its key, searching within the current order. No match or
// several matches show their own message and give an empty value, so callers just stop without a
// second message.
QVariant ContainerAcoes::invoiceDestino(const QString &numero) const
{
    const data::QueryResult found = m_containers.connection()->exec(
        QString::fromUtf8(sql::Q_InvoiceDestino),
        {{QStringLiteral("id_ordem_venda"), m_containers.orderValue(QStringLiteral("ID_ORDEM_VENDA"))},
         {QStringLiteral("numero_invoice"), numero}});
    if (found.rowCount() == 0) {
        Dialogs::error(msgInvoiceInvalida());
        return {};
    }
    if (found.rowCount() > 1) {
        Dialogs::error(msgInvoiceAmbigua());
        return {};
    }
    return found.value(0, 0);
}

// Moves the container by changing its ID_INVOICE and posting, so the dataset's usual checks apply.
bool ContainerAcoes::moveContainer(const QString &numeroInvoice)
{
    data::Dataset &q = m_containers.Q_Container;
    if (!q.isActive() || q.isEmpty() || !podeAlterar())
        return false;
    const QVariant destino = invoiceDestino(numeroInvoice);
    if (!preenchido(destino))
        return false;
    // Kept before the field is overwritten, because the invoice losing the container needs its
    // totals recalculated after the post.
    const QVariant origem = q.field(IdInvoice).value();
    // Compared as numbers, so the two values may be held in different variant types.
    if (destino.toLongLong() == origem.toLongLong()) {
        Dialogs::error(msgMesmaInvoice());
        return false;
    }
    const QVariant id = q.field(IdContainer).value();
    if (!q.isEditing())
        q.edit();
    q.field(IdInvoice).setValue(destino);
    q.post(); // the checks, the write and the target's totals
    const ContainersOrdem::Ordem &ordem = m_containers.ordem();
    if (ordem.recalculaTotais)
        ordem.recalculaTotais(origem);
    if (m_tela.reabreInvoices)
        m_tela.reabreInvoices(destino);
    m_containers.reopenAt(id);
    if (ordem.reabreConteudo)
        ordem.reabreConteudo();
    Dialogs::information(tr("Container movido de invoice com sucesso !"));
    return true;
}

// The copying is done by the database call, with quantidade handed over unchanged. The source row
// is not edited, and the source's own invoice is accepted as the target.
bool ContainerAcoes::copiaContainer(const QString &numeroInvoice, int quantidade)
{
    data::Dataset &q = m_containers.Q_Container;
    if (!q.isActive() || q.isEmpty() || !podeAlterar())
        return false;
    const QVariant destino = invoiceDestino(numeroInvoice);
    if (!preenchido(destino))
        return false;
    data::Connection &connection = *m_containers.connection();
    const QVariant id = q.field(IdContainer).value();
    {
        data::Transaction transaction(connection);
        connection.exec(QString::fromUtf8(sql::Call_Copiar), {{QStringLiteral("id_container"), id},
                                                              {QStringLiteral("id_invoice_destino"), destino},
                                                              {QStringLiteral("quantidade"), quantidade}});
        transaction.commit();
    }
    if (m_tela.reabreInvoices)
        m_tela.reabreInvoices(destino);
    const ContainersOrdem::Ordem &ordem = m_containers.ordem();
    // No dataset post happens here to update the target's totals, so they are recalculated
    // explicitly; the source invoice keeps its containers and needs nothing.
    if (ordem.recalculaTotais)
        ordem.recalculaTotais(destino);
    // Goes back to the source container, not to one of the copies.
    m_containers.reopenAt(id);
    if (ordem.reabreConteudo)
        ordem.reabreConteudo();
    Dialogs::information(tr("Cópia efetuada com sucesso !"));
    return true;
}

// Lets the user pick among the current order's invoices. An empty string means nothing was chosen;
// otherwise the result is returned as text, the type that moveContainer and copiaContainer take.
QString ContainerAcoes::pesquisaInvoice() const
{
    const QVariant numero = framework::search::F_PesquisaGlobal5->Open(
        QString::fromUtf8(sql::S_InvoiceOrdem), 1, 2, 3, framework::search::pgWordSearch, QString(),
        {{QStringLiteral("id_ordem_venda"), m_containers.orderValue(QStringLiteral("ID_ORDEM_VENDA"))}});
    return preenchido(numero) ? numero.toString() : QString();
}

} // namespace velta::screens::order_lines
