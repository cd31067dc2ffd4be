/*
 * Keeps the invoices of a sales order: fills in a new one from the order, checks it before the
 * post and writes it to the database right after. An insert runs through beforeInsert,
 * newInvoiceDefaults, checkBeforePost and writeAtOnce in that order, with the automatic number
 * taken at the end of the checks. The flag m_numerada links these steps, so that a number is taken
 * once per attempt and given up when the write fails. While a transaction is already open on the
 * connection, the post leaves the writing to that transaction's owner. Deletion, the default agent
 * and the totals are separate calls outside this path.
 */
#include "screens/order_lines/FaturasOrdem.h"

#include "data/Connection.h"
#include "data/DataSource.h"
#include "data/SharedRoutines.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "screens/order_lines/FaturasOrdemSql.h"
#include "screens/order_lines/NumeracaoInvoice.h"
#include "screens/order_lines/Valores.h"

#include <cmath>

using namespace velta::framework::core;

namespace velta::screens::order_lines {

namespace {

const QString IdInvoice = QStringLiteral("ID_INVOICE");
const QString IdOrdem = QStringLiteral("ID_ORDEM_VENDA");
const QString NumeroInvoice = QStringLiteral("NUMERO_INVOICE");
const QString Modo = QStringLiteral("MODO_TRANSPORTE");
const QString DescModo = QStringLiteral("DESC_MODO_TRANSPORTE");
const QString Agente = QStringLiteral("CODIGO_AGENTE");
const QString Despachante = QStringLiteral("CODIGO_DESPACHANTE");
const QString Percentual = QStringLiteral("PERCENTUAL_COMISSAO");
const QString TipoComissao = QStringLiteral("TIPO_COMISSAO");

// Halves round away from zero: 0.125 gives 0.13 and -0.125 gives -0.13.
double cents(double value)
{
    return std::round(value * 100) / 100;
}

// The fields a new invoice takes from the order's last one, and from its proforma.
const char *const DaUltimaInvoice[] = {"MODO_TRANSPORTE",      "ID_COMPANHIA_TRANSPORTE", "PORTO_ORIGEM",
                                       "PORTO_DESTINO",        "DADOS_BANCO",             "BANCO_CO_RESPONSAVEL",
                                       "COMPANHIA_TRANSPORTE", "DESC_PORTO_ORIGEM",       "DESC_PORTO_DESTINO"};
const char *const DaProforma[] = {"PORTO_ORIGEM", "PORTO_DESTINO", "DESC_PORTO_ORIGEM", "DESC_PORTO_DESTINO"};

} // namespace

// The order's record is used without a test and must outlive this object's use of it. The
// callbacks parameter, saveOrder and showImporter may be left empty, as each is tested before it
// is called.
FaturasOrdem::FaturasOrdem(data::Connection *connection, Ordem ordem)
    : Q_Invoice(connection)
    , m_connection(connection)
    , m_ordem(std::move(ordem))
{
    m_update.insertSql = linhas(sql::Upd_InvoiceInsert);
    m_update.modifySql = linhas(sql::Upd_InvoiceModify);
    m_update.deleteSql = linhas(sql::Upd_InvoiceDelete);
    Q_Invoice.setSql(QString::fromUtf8(sql::Q_Invoice));
    Q_Invoice.setCachedUpdates(true);
    Q_Invoice.setUpdateObject(&m_update);
    for (const char *name : {"VALOR_FRETE", "VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL", "PERCENTUAL_COMISSAO",
                             "VALOR_PREVISTO"})
        Q_Invoice.fieldDef(QString::fromLatin1(name)).displayFormat = QStringLiteral(",0.00");
    Q_Invoice.fieldDef(QStringLiteral("VALOR_TAXA_CAMBIO")).displayFormat = QStringLiteral(",0.0000");
    // The mode chosen by its description (grid column, radio group) sets the code.
    Q_Invoice.fieldDef(DescModo).onChange = [this](const data::Field &f) {
        // The two mode handlers set each other's field, and the comparison in each ends the loop.
        // Choosing "Aéreo" sets the code to A; the code's handler then finds "Aéreo" already there
        // and stops. A description that is not recognised leaves the code alone.
        const QString modo = modoDaDescricao(f.asString());
        if (!modo.isEmpty() && Q_Invoice.field(Modo).asString() != modo)
            Q_Invoice.field(Modo).setValue(modo);
    };
    // The grid's mode column sets the code: the description follows.
    Q_Invoice.fieldDef(Modo).onChange = [this](const data::Field &f) {
        // An unknown code empties the description. The other handler finds no code for an empty
        // text, so the code the user entered survives.
        const QString descricao = descricaoDoModo(f.asString());
        if (Q_Invoice.field(DescModo).asString() != descricao)
            Q_Invoice.field(DescModo).setValue(descricao);
    };
    // The masks are set at each open because they come from parameters, and the number's mask may
    // also have changed with the last number taken.
    Q_Invoice.afterOpen = [this](data::Dataset &) {
        for (const char *name : {"NUMERO_RE", "NUMERO_SD"})
            Q_Invoice.fieldDef(QString::fromLatin1(name)).editMask =
                m_ordem.parameter ? m_ordem.parameter(QStringLiteral("MASCARA_") + QString::fromLatin1(name)).toString()
                                  : QString();
        Q_Invoice.fieldDef(NumeroInvoice).editMask = mascaraNumero();
    };
    Q_Invoice.beforeInsert = [this](data::Dataset &) { beforeInsert(); };
    Q_Invoice.onNewRecord = [this](data::Dataset &invoice) { newInvoiceDefaults(invoice); };
    Q_Invoice.beforePost = [this](data::Dataset &invoice) { checkBeforePost(invoice); };
    Q_Invoice.afterPost = [this](data::Dataset &invoice) { writeAtOnce(invoice); };
    // A cancelled invoice gives up its claim to a number, so a later insert takes a new one.
    Q_Invoice.afterCancel = [this](data::Dataset &) { m_numerada = false; };
    DS_Invoice = new data::DataSource(&Q_Invoice);
}

FaturasOrdem::~FaturasOrdem()
{
    delete DS_Invoice;
}

QString FaturasOrdem::msgAgenteInativo()
{
    return tr("Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

QString FaturasOrdem::msgDespachanteInativo()
{
    return tr("Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

// Any text other than the three descriptions gives an empty string, which the callers read as
// "keep the present code".
QString FaturasOrdem::modoDaDescricao(const QString &descricao)
{
    if (descricao == QStringLiteral("Marítimo"))
        return QStringLiteral("M");
    if (descricao == QStringLiteral("Aéreo"))
        return QStringLiteral("A");
    if (descricao == QStringLiteral("Rodoviário"))
        return QStringLiteral("R");
    return {};
}

QString FaturasOrdem::descricaoDoModo(const QString &modo)
{
    if (modo == QLatin1String("M"))
        return QStringLiteral("Marítimo");
    if (modo == QLatin1String("A"))
        return QStringLiteral("Aéreo");
    if (modo == QLatin1String("R"))
        return QStringLiteral("Rodoviário");
    return {};
}

// A field the order's record does not have gives an invalid value instead of an error, so a
// misspelt name shows up only as missing data.
QVariant FaturasOrdem::orderValue(const QString &field) const
{
    const data::Field f = m_ordem.record->findField(field);
    return f.isValid() ? f.value() : QVariant();
}

bool FaturasOrdem::parameterIs(const QString &name, int value) const
{
    if (!m_ordem.parameter)
        return false;
    const QVariant v = m_ordem.parameter(name);
    // The test for a filled value is needed because an empty variant converts to 0, and an unset
    // parameter would then pass for one set to 0.
    return preenchido(v) && v.toInt() == value;
}

bool FaturasOrdem::numeracaoAutomatica() const
{
    return parameterIs(QStringLiteral("NUMERACAO_AUTOMATICA_INVOICE"), 1);
}

// The mask delivered with the last automatic number wins over the parameter, so the field is shown
// with the mask its number was made for.
QString FaturasOrdem::mascaraNumero() const
{
    if (!m_mascaraTomada.isEmpty())
        return m_mascaraTomada;
    return m_ordem.parameter ? m_ordem.parameter(QStringLiteral("MASCARA_NUMERO_INVOICE")).toString() : QString();
}

void FaturasOrdem::open(const QVariant &idInvoice)
{
    Q_Invoice.close();
    Q_Invoice.setParam(QStringLiteral("id_ordem_venda"), orderValue(IdOrdem));
    Q_Invoice.setParam(QStringLiteral("id_invoice"), idInvoice);
    Q_Invoice.setParam(QStringLiteral("utiliza_valor_base_fob"),
                       parameterIs(QStringLiteral("UTILIZA_VALOR_BASE_FOB"), 1) ? 1 : 0);
    Q_Invoice.open();
}

void FaturasOrdem::close()
{
    Q_Invoice.close();
}

// Commission type S needs no agent; any other type, an empty one included, does. beforeInsert does
// not repeat this test, so whoever starts an insert has to ask here first.
bool FaturasOrdem::podeIncluir() const
{
    if (orderValue(TipoComissao).toString() != QLatin1String("S") && !informado(orderValue(Agente))) {
        Dialogs::information(
            tr("Para inserir uma Invoice é necessário informar um Agente na Ordem de Venda para calcular comissão."));
        return false;
    }
    return true;
}

// Throwing Abort is what stops the insert. The order is saved only when it is being edited and has
// no invoice in the dataset yet, and this happens before the importer is checked.
void FaturasOrdem::beforeInsert()
{
    const data::Dataset &order = *m_ordem.record;
    // The first invoice refers to a stored order: the order's edits are saved first.
    if (order.isEditing() && Q_Invoice.isEmpty() && m_ordem.saveOrder)
        m_ordem.saveOrder();
    if (!informado(orderValue(QStringLiteral("CODIGO_CLIENTE")))) {
        Dialogs::information(tr("É necessário informar o importador!"));
        if (m_ordem.showImporter)
            m_ordem.showImporter();
        throw Abort();
    }
}

// Runs after beforeInsert has made sure of the importer. The key comes from the sequence at once,
// so the record can be identified before it is stored. Company, broker, commission and bank data
// come from the order; transport comes from the last invoice or the proforma.
void FaturasOrdem::newInvoiceDefaults(data::Dataset &invoice)
{
    m_numerada = false;
    auto set = [&invoice](const QString &field, const QVariant &value) { invoice.field(field).setValue(value); };
    set(IdInvoice, data::ProximaSequencia(*m_connection, QStringLiteral("velta_ven.sq_invoice")));
    set(IdOrdem, orderValue(IdOrdem));
    set(QStringLiteral("VALOR_TAXA_CAMBIO"), 0);
    set(Modo, QStringLiteral("M"));
    set(DescModo, descricaoDoModo(QStringLiteral("M")));
    set(QStringLiteral("TIPO_DECLARACAO_EXP"), 0);
    for (const char *f : {"VALOR_FRETE", "VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL"})
        set(QString::fromLatin1(f), 0);
    set(Percentual, orderValue(Percentual));
    set(TipoComissao, orderValue(TipoComissao));
    set(QStringLiteral("DADOS_BANCO_COMISSAO"), orderValue(QStringLiteral("DADOS_BANCO")));
    const QVariant empresa = orderValue(QStringLiteral("CODIGO_EMPRESA"));
    const QVariant despachante = orderValue(Despachante);
    set(QStringLiteral("CODIGO_EMPRESA_FATURAMENTO"), empresa);
    set(Despachante, informado(despachante) ? despachante : QVariant());
    // The two names are read by position, so Q_NomesOrdem must keep the company's name first and
    // the broker's second.
    const data::QueryResult nomes = m_connection->exec(
        QString::fromUtf8(sql::Q_NomesOrdem),
        {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("codigo_despachante"), despachante}});
    set(QStringLiteral("DESC_EMPRESA_FATURAMENTO"), nomes.value(0, 0));
    set(QStringLiteral("RAZAO_SOCIAL_DESPACHANTE"), nomes.value(0, 1));

    // The order's last invoice gives its transport when it names a carrier and both ports;
    // else the proforma gives the ports.
    const data::QueryResult ultima =
        m_connection->exec(QString::fromUtf8(sql::Q_UltimaInvoice), {{QStringLiteral("id_ordem_venda"), orderValue(IdOrdem)}});
    // It is all or nothing: a last invoice with a carrier and an origin port but no destination
    // gives nothing, so the mode stays M and the ports are looked up in the proforma.
    const bool completa = ultima.rowCount() > 0 && informado(ultima.value(0, QStringLiteral("id_companhia_transporte")))
                          && informado(ultima.value(0, QStringLiteral("porto_origem")))
                          && informado(ultima.value(0, QStringLiteral("porto_destino")));
    if (completa) {
        // Each name serves twice, as the field to set and, in lower case, as the result column, so
        // a field added to the list also needs a column of that name in the query.
        for (const char *f : DaUltimaInvoice)
            set(QString::fromLatin1(f), ultima.value(0, QString::fromLatin1(f).toLower()));
        set(DescModo, descricaoDoModo(invoice.field(Modo).asString()));
    } else {
        // A blank proforma number goes to the query as null, not as an empty text. When no row
        // comes back the ports are not set.
        const QString proforma = orderValue(QStringLiteral("NUMERO_PROFORMA")).toString().trimmed();
        const data::QueryResult p = m_connection->exec(
            QString::fromUtf8(sql::Q_ProformaPortos),
            {{QStringLiteral("codigo_empresa"), empresa},
             {QStringLiteral("numero_proforma"), proforma.isEmpty() ? QVariant() : QVariant(proforma)},
             {QStringLiteral("id_ordem_venda"), orderValue(IdOrdem)}});
        if (p.rowCount() > 0)
            for (const char *f : DaProforma)
                set(QString::fromLatin1(f), p.value(0, QString::fromLatin1(f).toLower()));
    }
    // The automatic number is taken when the invoice is stored.
    set(NumeroInvoice, numeracaoAutomatica() ? QVariant() : orderValue(QStringLiteral("NUMERO_REFERENCIA_FRIGORIFICO")));
}

// The steps run in a fixed order, and each refusal throws Abort, which keeps the record from being
// posted. The number comes last because taking one has an effect beyond this record, while the
// earlier steps only read data or change the invoice in memory.
void FaturasOrdem::checkBeforePost(data::Dataset &invoice)
{
    // 1. The national value shown follows the rate (not stored).
    invoice.field(QStringLiteral("VALOR_MOEDA_NACIONAL"))
        .setValue(invoice.field(QStringLiteral("VALOR_MOEDA_VENDA")).asDouble()
                  * invoice.field(QStringLiteral("VALOR_TAXA_CAMBIO")).asDouble());
    // 2.
    const QString modo = modoDaDescricao(invoice.field(DescModo).asString());
    // At the post the description has the last word over the code; if it is empty or not
    // recognised, the code stays as it is.
    if (!modo.isEmpty())
        invoice.field(Modo).setValue(modo);

    // A new invoice whose write failed is being edited again, still not stored.
    const bool nova = invoice.state() == data::DatasetState::Insert || invoice.updateStatus() == data::UpdateStatus::Inserted;
    // The state alone is not enough here: after a failed write the record is in edit state, but
    // its update status is still Inserted, so it keeps being treated as new.
    const bool editing = !nova;
    const data::QueryResult facts = m_connection->exec(
        QString::fromUtf8(sql::Q_ChecaInvoice),
        {{QStringLiteral("id_invoice"), invoice.field(IdInvoice).value()},
         {QStringLiteral("codigo_empresa"), orderValue(QStringLiteral("CODIGO_EMPRESA"))},
         {QStringLiteral("codigo_agente"), informado(invoice.field(Agente).value()) ? invoice.field(Agente).value() : QVariant()},
         {QStringLiteral("codigo_despachante"),
          informado(invoice.field(Despachante).value()) ? invoice.field(Despachante).value() : QVariant()}});
    // 3. A changed commission of an invoice with closed containers is recalculated: the
    // user confirms it.
    auto changed = [&invoice](const QString &f) { return !data::sameValue(invoice.field(f).value(), invoice.field(f).oldValue()); };
    // Only a stored invoice whose percentage, commission type or agent differs from the old value
    // leads to the question. Any answer but Yes cancels the whole edit, so changes to other fields
    // are lost as well.
    if (editing && !changed(IdInvoice) && (changed(Percentual) || changed(TipoComissao) || changed(Agente))
        && facts.value(0, QStringLiteral("containers_fechados")).toInt() > 0) {
        if (Dialogs::question(tr("Deseja calcular comissão?")) != DialogResult::Yes) {
            Dialogs::information(tr("Operação cancelada pelo Usuário"));
            invoice.cancel();
            throw Abort();
        }
    }
    // 4. and 5. Active agent and broker.
    const QVariant agenteAtivo = facts.value(0, QStringLiteral("agente_ativo"));
    // Only an explicit 0 refuses the agent. A fact that is not filled in passes, so an invoice
    // without an agent is not stopped here; the broker's test below works the same way.
    if (preenchido(agenteAtivo) && agenteAtivo.toInt() == 0) {
        Dialogs::error(msgAgenteInativo());
        throw Abort();
    }
    const QVariant despachanteAtivo = facts.value(0, QStringLiteral("despachante_ativo"));
    if (preenchido(despachanteAtivo) && despachanteAtivo.toInt() == 0) {
        Dialogs::error(msgDespachanteInativo());
        throw Abort();
    }
    // 6. The automatic number, once nothing else refuses the invoice.
    if (nova && numeracaoAutomatica() && !m_numerada)
        numera(invoice);
}

// Takes the next number for the order's company and marks the invoice as numbered, so that posting
// it again inside a longer save does not use up another. The numbering object is created at the
// first need, so orders without automatic numbers never build one.
void FaturasOrdem::numera(data::Dataset &invoice)
{
    if (!m_numeracao)
        m_numeracao = std::make_unique<NumeracaoInvoice>(*m_connection);
    const NumeracaoInvoice::Numero numero = m_numeracao->proximo(orderValue(QStringLiteral("CODIGO_EMPRESA")).toInt());
    m_mascaraTomada = numero.mascara;
    invoice.field(NumeroInvoice).setValue(numero.texto);
    m_numerada = true;
}

// Gives back the claim to an automatic number after a failed write, so that the next post takes a
// new one. A number the user typed is not marked and stays in the field.
void FaturasOrdem::naoNumerada()
{
    if (!m_numerada)
        return;
    m_numerada = false;
    if (Q_Invoice.isEditing())
        Q_Invoice.field(NumeroInvoice).clear();
}

void FaturasOrdem::writeAtOnce(data::Dataset &invoice)
{
    // Inside a save, the save writes the change with its own statements and commits it.
    if (m_connection->inTransaction())
        return;
    // The order matters: the changes are sent, the database commits, and only then does the
    // dataset forget that they were pending. A failure before that point leaves the record marked
    // as not stored, which checkBeforePost relies on to recognise a new invoice.
    try {
        data::Transaction transaction(*m_connection);
        invoice.applyUpdates();
        transaction.commit();
        invoice.commitUpdates();
        m_numerada = false;
    } catch (...) {
        // The user's values stay, being edited again; an automatic number is taken anew.
        if (invoice.isActive() && !invoice.isEditing() && !invoice.isEmpty())
            invoice.edit();
        // The record has to be back in edit state by now, because naoNumerada empties the number
        // only while the dataset is being edited.
        naoNumerada();
        throw;
    }
}

// The delete is first made in the dataset's cache, then sent and committed. Unlike writeAtOnce,
// this method does not look for an open transaction but starts its own in every case.
void FaturasOrdem::excluiInvoice()
{
    if (!Q_Invoice.isActive() || Q_Invoice.isEmpty())
        return;
    try {
        data::Transaction transaction(*m_connection);
        Q_Invoice.deleteRecord();
        Q_Invoice.applyUpdates();
        transaction.commit();
        Q_Invoice.commitUpdates();
    } catch (...) {
        // The invoice comes back: nothing was deleted.
        Q_Invoice.cancelUpdates();
        throw;
    }
}

// Asks the database at each call instead of using a loaded field, so the answer reflects what is
// stored now. Without a current invoice the answer is false.
bool FaturasOrdem::faturada() const
{
    if (!Q_Invoice.isActive() || Q_Invoice.isEmpty())
        return false;
    return m_connection->scalar(QString::fromUtf8(sql::Q_InvoiceFaturada),
                                {{QStringLiteral("id_invoice"), Q_Invoice.field(IdInvoice).value()}})
        .toBool();
}

// Returns true when nothing has to be done or an agent was found: the order's agent first, then
// the default of the order's company. On a stored invoice, filling in the agent counts as a
// commission change, so the post may ask about closed containers.
bool FaturasOrdem::agentePadrao()
{
    if (!Q_Invoice.isEditing() || informado(Q_Invoice.field(Agente).value()))
        return true;
    QVariant agente = orderValue(Agente);
    if (!informado(agente))
        agente = m_connection->scalar(QString::fromUtf8(sql::Q_AgentePadrao),
                                      {{QStringLiteral("codigo_empresa"), orderValue(QStringLiteral("CODIGO_EMPRESA"))}});
    if (!informado(agente)) {
        Q_Invoice.field(Agente).clear();
        Dialogs::information(tr("Agente Padrão não parametrizado no Parametros de Exportação!"));
        return false;
    }
    Q_Invoice.field(Agente).setValue(agente);
    return true;
}

// The commission is taken on the value less the advances. A value of 1000 with advances of 200,
// applications of 300 and 5 percent gives liquido 800, comissao 40, total 760 and saldo 460.
// Nothing is held at zero, so advances above the invoice value make the results negative.
FaturasOrdem::Totais FaturasOrdem::calculaTotais(double valorInvoice, double adiantamentos, double aplicacoes,
                                                 double percentualComissao)
{
    Totais t;
    t.adiantamento = cents(adiantamentos);
    const double liquido = valorInvoice - adiantamentos;
    const double comissao = liquido * percentualComissao / 100;
    t.liquido = cents(liquido);
    t.comissao = cents(comissao);
    // Each result is rounded once from the unrounded amounts, so the figures shown may differ by a
    // cent. With liquido 12.50 and 1 percent, comissao is 0.125 and shows 0.13, while total is
    // 12.375 and shows 12.38, not 12.37.
    t.total = cents(liquido - comissao);
    t.saldo = cents(liquido - comissao - aplicacoes);
    return t;
}

} // namespace velta::screens::order_lines
