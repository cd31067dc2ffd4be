/*
 * Keeps the containers of one export order in a cached dataset and enforces their rules through
 * that dataset's events, whichever control edits the row. An insert may first save the order, then
 * gets its key and defaults. A post goes through the checks, which stop it by throwing Abort, and
 * then through the step that writes the row, fills or reopens its contents and recalculates the
 * invoice totals. The order, contents and totals are reached through the callbacks in Ordem, each
 * tested before it is called, so one left unset turns its step off. Look-ups store a key first and
 * then fill its name.
 */
#include "screens/order_lines/ContainersOrdem.h"

#include "data/Connection.h"
#include "data/DataSource.h"
#include "data/SharedRoutines.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/editors/TDBLookupField.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "screens/order_lines/ContainerAnexos.h"
#include "screens/order_lines/ContainersOrdemSql.h"
#include "screens/order_lines/Valores.h"

using namespace velta::framework::core;
using velta::framework::editors::TDBLookupField;

namespace velta::screens::order_lines {

namespace {

// These names must match the columns of Q_Container. The type description, warehouse name, note
// number, carrier name and supplier name come from joins or a CASE in that query. Neither the
// insert nor the update statement writes them, so setting them changes only what is shown; the key
// beside each one is what gets stored.
const QString IdContainer = QStringLiteral("ID_CONTAINER");
const QString IdInvoice = QStringLiteral("ID_INVOICE");
const QString Tipo = QStringLiteral("TIPO_ESTUFAGEM");
const QString DescTipo = QStringLiteral("DESC_TIPO_ESTUFAGEM");
const QString Armazem = QStringLiteral("ID_ARMAZEM_EXPORTACAO");
const QString NomeArmazem = QStringLiteral("DESCRICAO_ARMAZEM");
const QString NotaRemessa = QStringLiteral("SEQUENCIAL_NOTA_REMESSA");
const QString NotaSaida = QStringLiteral("NOTA_SAIDA");
const QString Transportadora = QStringLiteral("SEQUENCIAL_TRANSPORTADORA");
const QString NomeTransportadora = QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA");
const QString Placa = QStringLiteral("PLACA_VEICULO");
const QString Fornecedor = QStringLiteral("CODIGO_FORNECEDOR_IND");
const QString NomeFornecedor = QStringLiteral("RAZAO_FORNECEDOR_IND");

// The amounts a new container starts at 0.
const char *const Zerados[] = {"VALOR_TAXA_CAMBIO", "VALOR_PREVISTO",        "VALOR_ADIANTAMENTO",
                               "INICIOU_EXPEDICAO", "SD_RE_DIFERENTE_INVOICE", "VALOR_FRETE",
                               "VALOR_SEGURO",      "DESTACA_FRETE_SEGURO_NOTA", "FATURAMENTO_ANTECIPADO",
                               "EXPORTACAO_INDIRETA"};

} // namespace

ContainersOrdem::ContainersOrdem(data::Connection *connection, Ordem ordem)
    : Q_Container(connection)
    , m_connection(connection)
    , m_ordem(std::move(ordem))
{
    // The query joins many tables, so the dataset is given its own statements, which write
    // velta_ven.container alone. A new stored column has to be added to the insert, and to the
    // modify statement too if it may change later.
    m_update.insertSql = linhas(sql::Upd_ContainerInsert);
    m_update.modifySql = linhas(sql::Upd_ContainerModify);
    m_update.deleteSql = linhas(sql::Upd_ContainerDelete);
    Q_Container.setSql(QString::fromUtf8(sql::Q_Container));
    // Posts stay in memory until the updates are applied; afterPost and excluiContainer do that,
    // so both depend on this setting.
    Q_Container.setCachedUpdates(true);
    Q_Container.setUpdateObject(&m_update);
    // The grid edits the description: "Armazem" makes the container a warehouse one at once.
    Q_Container.fieldDef(DescTipo).onChange = [this](const data::Field &f) {
        // Writing the code sets off the code's own handler below, which finds the description
        // already at "Armazem" and stops. The comparisons in both handlers keep them from calling
        // each other in circles. "Local" and "Ambos" are not carried over here; checkBeforePost
        // derives their code at the post.
        if (f.asString() == QLatin1String("Armazem") && Q_Container.field(Tipo).asString() != QLatin1String("T"))
            Q_Container.field(Tipo).setValue(QStringLiteral("T"));
    };
    // The dialog's radio group edits the code: the description follows.
    Q_Container.fieldDef(Tipo).onChange = [this](const data::Field &f) {
        const QString descricao = descricaoDoTipo(f.asString());
        if (Q_Container.isEditing() && Q_Container.field(DescTipo).asString() != descricao)
            Q_Container.field(DescTipo).setValue(descricao);
    };
    // Masks are set again at each open because the company's parameters may still have been unread
    // at an earlier one. The handlers capture this, so the object must stay where it is for as
    // long as Q_Container lives.
    Q_Container.afterOpen = [this](data::Dataset &) { applyMasks(); };
    Q_Container.beforeInsert = [this](data::Dataset &) { beforeInsert(); };
    Q_Container.onNewRecord = [this](data::Dataset &container) { newContainerDefaults(container); };
    Q_Container.beforePost = [this](data::Dataset &container) { checkBeforePost(container); };
    Q_Container.afterPost = [this](data::Dataset &container) { afterPost(container); };
    DS_Container = new data::DataSource(&Q_Container);
}

ContainersOrdem::~ContainersOrdem()
{
    // The body of the destructor runs before the members are destroyed, so the data source goes
    // while the dataset it points to still exists.
    delete DS_Container;
}

QString ContainersOrdem::msgCamposArmazem()
{
    return tr("Os campos: Armazenagem, Transportadora, Placa do Veículo e Lacre são obrigatórios! Verifique se todos "
              "estão preenchidos! ");
}

QString ContainersOrdem::msgFornecedorIndireta()
{
    return tr("Este Container está marcado como Exportação Indireta e não foi informado o Fornecedor! Por favor, "
              "verifique! ");
}

QString ContainersOrdem::msgTransportadoraInativa()
{
    return tr("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
}

QString ContainersOrdem::msgFornecedorInativo()
{
    return tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

QString ContainersOrdem::msgCambioNegociado()
{
    return tr("Atenção!  Para câmbio negociado é obrigatório informar a data e o valor do câmbio! Por favor, "
              "verifique!");
}

// This statement returns the name alone, while the carrier's and supplier's also return the
// entity; fillName reads the second column only when there is one.
QString ContainersOrdem::sqlNomeArmazem()
{
    return QString::fromUtf8(sql::Q_NomeArmazem);
}

QString ContainersOrdem::sqlNomeTransportadora()
{
    return QString::fromUtf8(sql::Q_NomeTransportadora);
}

QString ContainersOrdem::sqlNomeFornecedor()
{
    return QString::fromUtf8(sql::Q_NomeFornecedor);
}

// The comparison is exact, so an empty or differently spelled description also gives "A". These
// pairs must agree with descricaoDoTipo and with the CASE in Q_Container; otherwise a container
// could change type just by being posted.
QString ContainersOrdem::tipoDaDescricao(const QString &descricao)
{
    if (descricao == QLatin1String("Local"))
        return QStringLiteral("L");
    if (descricao == QLatin1String("Armazem"))
        return QStringLiteral("T");
    return QStringLiteral("A");
}

// An unknown or null code reads as "Ambos", and the next post then stores it as "A", since
// checkBeforePost goes from the description back to the code.
QString ContainersOrdem::descricaoDoTipo(const QString &tipo)
{
    if (tipo == QLatin1String("L"))
        return QStringLiteral("Local");
    if (tipo == QLatin1String("T"))
        return QStringLiteral("Armazem");
    return QStringLiteral("Ambos");
}

ContainersOrdem::RegrasGrade ContainersOrdem::regrasGrade(const QString &tipo, bool faturado, bool temConteudo,
                                                          bool temNotaRemessa, bool tipoMudadoNaGrade)
{
    RegrasGrade r;
    r.dataEstufagem = !faturado;
    // "A" counts as a warehouse type only for the refresh that follows a change of type in the
    // grid; with the flag off, an "A" row gets the date rule alone.
    const bool armazem = tipo == QLatin1String("T") || (tipoMudadoNaGrade && tipo == QLatin1String("A"));
    if (!armazem)
        return r;
    r.armazem = r.transportadora = r.placa = true;
    // For a warehouse container this and expedidoConteudo are exact opposites. With content lines
    // and no note, the note is locked and the shipped columns open; with no lines, or with lines
    // and a note, the note is open and the shipped columns are not claimed.
    r.notaRemessa = !temConteudo || temNotaRemessa;
    r.expedidoConteudo = temConteudo && !temNotaRemessa;
    return r;
}

ContainersOrdem::RegrasGrade ContainersOrdem::regrasAtuais(bool tipoMudadoNaGrade) const
{
    // With no current container the rules come out as for an unbilled one of no type: only the
    // stuffing date is editable.
    if (!Q_Container.isActive() || Q_Container.isEmpty())
        return regrasGrade(QString(), false, false, false);
    const QVariant id = Q_Container.field(IdContainer).value();
    // Here a container counts as billed once its shipping order has invoice numbers in
    // NUMERO_NOTA, as loaded with the row. pedidoFaturado uses another test, the order's situation
    // read from the database, so the two can differ.
    return regrasGrade(Q_Container.field(Tipo).asString(), preenchido(Q_Container.field(QStringLiteral("NUMERO_NOTA")).value()),
                       m_ordem.temConteudo && m_ordem.temConteudo(id), informado(Q_Container.field(NotaRemessa).value()),
                       tipoMudadoNaGrade);
}

QVariant ContainersOrdem::orderValue(const QString &field) const
{
    // A missing record and an unknown field both end as a null value, so callers need no check of
    // their own.
    const data::Field f = m_ordem.record ? m_ordem.record->findField(field) : data::Field();
    return f.isValid() ? f.value() : QVariant();
}

QVariant ContainersOrdem::parameter(const QString &name) const
{
    return m_ordem.parameter ? m_ordem.parameter(name) : QVariant();
}

bool ContainersOrdem::parameterIs(const QString &name, int value) const
{
    const QVariant v = parameter(name);
    // A null value converts to 0, so without the first test a parameter that was not read would
    // pass for one set to 0: parameterIs(name, 0) would be true.
    return preenchido(v) && v.toInt() == value;
}

void ContainersOrdem::applyMasks()
{
    Q_Container.fieldDef(QStringLiteral("NUMERO_SD")).editMask = parameter(QStringLiteral("MASCARA_NUMERO_SD")).toString().trimmed();
    Q_Container.fieldDef(QStringLiteral("NUMERO_RE")).editMask = parameter(QStringLiteral("MASCARA_NUMERO_RE")).toString().trimmed();
    // Unlike the two masks above, this one is not trimmed, so blanks at its ends remain part of
    // the mask.
    Q_Container.fieldDef(QStringLiteral("NUMERO_CONTAINER")).editMask =
        parameter(QStringLiteral("MASCARA_NUMERO_CONTAINER")).toString();
    Q_Container.fieldDef(QStringLiteral("VALOR_TAXA_CAMBIO")).displayFormat = QStringLiteral(",0.0000");
    for (const char *f : {"VALOR_PREVISTO", "VALOR_ADIANTAMENTO", "VALOR_FECHAMENTO", "FRETE_COMPANHIA", "VALOR_SEGURO"})
        Q_Container.fieldDef(QString::fromLatin1(f)).displayFormat = QStringLiteral(",0.00");
    Q_Container.fieldDef(QStringLiteral("VALOR_FRETE")).displayFormat = QStringLiteral(",0.000");
}

void ContainersOrdem::open()
{
    // The key is taken before reopenAt closes the dataset, as the current row is gone after that.
    reopenAt(Q_Container.isActive() && !Q_Container.isEmpty() ? Q_Container.field(IdContainer).value() : QVariant());
}

void ContainersOrdem::reopenAt(const QVariant &idContainer)
{
    Q_Container.close();
    // The parameter is bound between close and open so that the query runs for the order's present
    // key. A null key matches no row and the list opens empty.
    Q_Container.setParam(QStringLiteral("id_ordem_venda"), orderValue(QStringLiteral("ID_ORDEM_VENDA")));
    Q_Container.open();
    if (preenchido(idContainer))
        Q_Container.locate(IdContainer, idContainer);
}

void ContainersOrdem::close()
{
    Q_Container.close();
}

void ContainersOrdem::beforeInsert()
{
    // The first container refers to a stored order: the order's edits are saved first.
    if (m_ordem.record && m_ordem.record->isEditing() && Q_Container.isEmpty() && m_ordem.saveOrder)
        m_ordem.saveOrder();
}

void ContainersOrdem::newContainerDefaults(data::Dataset &container)
{
    // The key is drawn from the sequence now rather than at the write, so afterPost can hand it to
    // the contents callbacks. The defaults also agree with the checks: type "L" needs no warehouse
    // data, exchange "M" skips the exchange rule, and indirect export at 0 needs no supplier.
    auto set = [&container](const QString &field, const QVariant &value) { container.field(field).setValue(value); };
    set(IdContainer, data::ProximaSequencia(*m_connection, QStringLiteral("velta_ven.sq_container")));
    set(IdInvoice, m_ordem.invoiceAtual ? m_ordem.invoiceAtual() : QVariant());
    // INICIOU_EXPEDICAO is a count worked out by the query and is not inserted; the 0 gives the
    // new row the value the query would return for a container without a shipping order.
    for (const char *f : Zerados)
        set(QString::fromLatin1(f), 0);
    set(Tipo, QStringLiteral("L"));
    set(DescTipo, QStringLiteral("Local"));
    set(QStringLiteral("CAMBIO"), QStringLiteral("M"));
}

void ContainersOrdem::checkBeforePost(data::Dataset &container)
{
    auto field = [&container](const QString &name) { return container.field(name); };
    // 1. The type from its description; a local container has no warehouse nor carrier.
    const QString tipo = tipoDaDescricao(field(DescTipo).asString());
    // The description wins over the code here, and the checks below use this derived type, so this
    // step has to stay first.
    if (field(Tipo).asString() != tipo)
        field(Tipo).setValue(tipo);
    // The seal is kept, as it is not in this list. Type "A" gets neither this clearing nor the
    // mandatory fields of step 2.
    if (tipo == QLatin1String("L"))
        for (const QString &f : {Armazem, NomeArmazem, NotaSaida, NotaRemessa, Transportadora, NomeTransportadora, Placa})
            if (!field(f).isNull())
                field(f).clear();
    // 2. A warehouse container names its warehouse, carrier, plate and seal, unless the
    // type was just chosen in the grid.
    const bool daGrade = m_ordem.tipoEscolhidoNaGrade && m_ordem.tipoEscolhidoNaGrade();
    // A type picked in the grid is posted at once, before the user could reach the other columns,
    // so demanding them then would make "Armazem" impossible to choose there. Later posts of the
    // row, made from another column, do ask for them.
    if (tipo == QLatin1String("T") && !daGrade) {
        for (const QString &f : {Armazem, Transportadora, Placa, QStringLiteral("LACRE")})
            if (!preenchido(field(f).value())) {
                Dialogs::error(msgCamposArmazem());
                // The message has already been shown when Abort is thrown, and the throw ends the
                // loop, so several empty fields give one message.
                throw Abort();
            }
    }
    // 3.
    if (field(QStringLiteral("EXPORTACAO_INDIRETA")).asInt() == 1 && !preenchido(field(Fornecedor).value())) {
        Dialogs::error(msgFornecedorIndireta());
        throw Abort();
    }
    // 4. and 5. Active carrier and supplier.
    const QVariant transportadora = field(Transportadora).value();
    const QVariant fornecedor = field(Fornecedor).value();
    // One query answers for both. A key that was not given is sent as null and its half comes back
    // null, and if neither was given the database is not asked.
    if (informado(transportadora) || informado(fornecedor)) {
        const data::QueryResult ativas = m_connection->exec(
            QString::fromUtf8(sql::Q_EntidadesAtivas),
            {{QStringLiteral("transportadora"), informado(transportadora) ? transportadora : QVariant()},
             {QStringLiteral("fornecedor"), informado(fornecedor) ? fornecedor : QVariant()}});
        const QVariant t = ativas.value(0, 0);
        // Only an explicit 0 refuses. A null means that no such code or entity was found and lets
        // the post go on.
        if (preenchido(t) && t.toInt() == 0) {
            Dialogs::error(msgTransportadoraInativa());
            throw Abort();
        }
        const QVariant f = ativas.value(0, 1);
        if (preenchido(f) && f.toInt() == 0) {
            Dialogs::error(msgFornecedorInativo());
            throw Abort();
        }
    }
    // 6.
    if (!cambioCompleto())
        throw Abort();
}

bool ContainersOrdem::cambioCompleto() const
{
    // Only exchange "N" is checked; with no current container there is nothing to refuse.
    if (!Q_Container.isActive() || Q_Container.isEmpty() || Q_Container.field(QStringLiteral("CAMBIO")).asString() != QLatin1String("N"))
        return true;
    // A new container starts with a rate of 0, so switching it to "N" fails until both the date
    // and a rate are entered: a date with rate 0 is refused, and so is a rate of 5.25 without a
    // date.
    if (Q_Container.field(QStringLiteral("DATA_TAXA_CAMBIO")).isNull()
        || Q_Container.field(QStringLiteral("VALOR_TAXA_CAMBIO")).asDouble() == 0) {
        Dialogs::warning(msgCambioNegociado());
        return false;
    }
    return true;
}

bool ContainersOrdem::pedidoFaturado() const
{
    if (!Q_Container.isActive() || Q_Container.isEmpty())
        return false;
    // The situation is read from the database on each call, so billing done since the list was
    // opened is seen. A container without a shipping order is not billed.
    const QVariant pedido = Q_Container.field(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
    if (!informado(pedido))
        return false;
    return m_connection->scalar(QString::fromUtf8(sql::Q_SituacaoPedido), {{QStringLiteral("sequencial_pedido"), pedido}})
               .toString()
           == QLatin1String("F");
}

void ContainersOrdem::afterPost(data::Dataset &container)
{
    // The row is written before anything else, so the contents and totals below work on a stored
    // container. If the write throws, neither is touched.
    writeAtOnce(container);
    const QVariant id = container.field(IdContainer).value();
    const QVariant invoice = container.field(IdInvoice).value();
    if (container.field(Tipo).asString() == QLatin1String("T")) {
        const QVariant nota = container.field(NotaRemessa).value();
        // The note fills the contents only while the container has none, so posting again does not
        // add its lines twice. For example, a "T" container with a note and no lines is filled; at
        // its next post it has lines and the contents are only reopened.
        const bool semConteudo = m_ordem.temConteudo && !m_ordem.temConteudo(id);
        if (semConteudo && informado(nota) && m_ordem.conteudoDaRemessa) {
            m_ordem.conteudoDaRemessa(id, nota);
        } else if (m_ordem.reabreConteudo) {
            m_ordem.reabreConteudo();
        }
    }
    // Totals come last so that lines just added from the note are counted.
    if (m_ordem.recalculaTotais)
        m_ordem.recalculaTotais(invoice);
}

void ContainersOrdem::writeAtOnce(data::Dataset &container)
{
    gravaImediatamente(*m_connection, container);
}

void ContainersOrdem::excluiContainer()
{
    if (!Q_Container.isActive() || Q_Container.isEmpty())
        return;
    // The invoice is read now because the row, and its key with it, is gone once the totals are
    // recalculated.
    const QVariant invoice = Q_Container.field(IdInvoice).value();
    try {
        data::Transaction transaction(*m_connection);
        Q_Container.deleteRecord();
        Q_Container.applyUpdates();
        // The database commits first, and only then does the dataset drop its record of the
        // pending delete. In the other order a failed commit would leave nothing for cancelUpdates
        // to restore.
        transaction.commit();
        Q_Container.commitUpdates();
    } catch (...) {
        // The container comes back: nothing was deleted.
        Q_Container.cancelUpdates();
        throw;
    }
    if (m_ordem.recalculaTotais)
        m_ordem.recalculaTotais(invoice);
}

// Reads the name for the key in the row and writes it beside it; with no key, or one that finds
// nothing, the name is emptied. The result is false only when acceptEntity refuses the entity, so
// an unknown code passes here.
bool ContainersOrdem::fillName(const QString &keyField, const QString &nameField, const char *statement,
                               const QString &inactiveMessage)
{
    const QVariant key = Q_Container.field(keyField).value();
    QVariant name;
    QVariant entity;
    if (informado(key)) {
        const data::QueryResult r = m_connection->exec(QString::fromUtf8(statement), {{QStringLiteral("codigo"), key}});
        if (r.rowCount() > 0) {
            name = r.value(0, 0);
            entity = r.columnCount() > 1 ? r.value(0, 1) : QVariant();
        }
    }
    // Leaving a field whose name is already right writes nothing, so the row is not changed for no
    // reason.
    if (!data::sameValue(Q_Container.field(nameField).value(), name))
        Q_Container.field(nameField).setValue(name);
    if (inactiveMessage.isEmpty() || !preenchido(name))
        return true;
    return TDBLookupField::acceptEntity(entity, inactiveMessage);
}

bool ContainersOrdem::validaArmazem()
{
    return fillName(Armazem, NomeArmazem, sql::Q_NomeArmazem, QString());
}

bool ContainersOrdem::validaNotaRemessa()
{
    // fillName would empty only the number, so the key is cleared here too when it holds a value
    // that does not count as a note.
    if (!informado(Q_Container.field(NotaRemessa).value())) {
        for (const QString &f : {NotaRemessa, NotaSaida})
            if (!Q_Container.field(f).isNull())
                Q_Container.field(f).clear();
        return true;
    }
    return fillName(NotaRemessa, NotaSaida, sql::Q_NumeroNotaRemessa, QString());
}

bool ContainersOrdem::validaTransportadora()
{
    return fillName(Transportadora, NomeTransportadora, sql::Q_NomeTransportadora, msgTransportadoraInativa());
}

bool ContainersOrdem::validaFornecedor()
{
    return fillName(Fornecedor, NomeFornecedor, sql::Q_NomeFornecedor, msgFornecedorInativo());
}

QVariant ContainersOrdem::pesquisaArmazem() const
{
    return TDBLookupField::searchWords(QString::fromUtf8(sql::S_Armazem));
}

QVariant ContainersOrdem::pesquisaNotaRemessa() const
{
    // The 6 matches the key's position in S_NotaRemessa, so reordering its columns means changing
    // it. The search is limited to the container's warehouse: while that is null no note matches,
    // so the warehouse has to be chosen first.
    return framework::search::F_PesquisaGlobal5->Open(
        QString::fromUtf8(sql::S_NotaRemessa), 6, 2, 3, framework::search::pgWordSearch, QString(),
        {{QStringLiteral("id_ordem_venda"), orderValue(QStringLiteral("ID_ORDEM_VENDA"))},
         {QStringLiteral("id_armazem_exportacao"), Q_Container.field(Armazem).value()}});
}

QVariant ContainersOrdem::pesquisaTransportadora() const
{
    return TDBLookupField::searchWords(QString::fromUtf8(sql::S_Transportadora));
}

QVariant ContainersOrdem::pesquisaFornecedor() const
{
    return TDBLookupField::searchWords(QString::fromUtf8(sql::S_Fornecedor));
}

namespace {
// Runs before the name is looked up, since the valida methods read the key from the row. A search
// that chose nothing returns before the row is put into edit, so cancelling changes nothing.
bool storeChoice(data::Dataset &container, const QString &keyField, const QVariant &chosen)
{
    if (!preenchido(chosen))
        return false;
    if (!container.isEditing())
        container.edit();
    container.field(keyField).setValue(chosen);
    return true;
}
} // namespace

bool ContainersOrdem::escolheArmazem()
{
    // The check runs only when a key was stored.
    return storeChoice(Q_Container, Armazem, pesquisaArmazem()) && validaArmazem();
}

bool ContainersOrdem::escolheNotaRemessa()
{
    return storeChoice(Q_Container, NotaRemessa, pesquisaNotaRemessa()) && validaNotaRemessa();
}

bool ContainersOrdem::escolheTransportadora()
{
    // False can also mean that the carrier was refused as inactive. The key is already in the row
    // by then and is not taken back here; checkBeforePost tests the carrier again at the post.
    return storeChoice(Q_Container, Transportadora, pesquisaTransportadora()) && validaTransportadora();
}

} // namespace velta::screens::order_lines
