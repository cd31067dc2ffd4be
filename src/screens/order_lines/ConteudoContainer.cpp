/*
 * Keeps the product lines of an order's containers in one cached dataset and applies the order's
 * rules to them through that dataset's event handlers. An append fills in defaults, a post goes
 * through the numbered checks, and a stored or deleted line is then written to the database in its
 * own transaction, unless one is already running on the connection. The handlers share the
 * connection, the caller's order and container datasets, and the container id remembered by the
 * last open. Lines must therefore be opened before they are edited, and totals must be
 * recalculated after the values they depend on. A refused step shows its message and throws Abort,
 * which stops the post or delete before anything is written.
 */
#include "screens/order_lines/ConteudoContainer.h"

#include "data/Connection.h"
#include "data/DataSource.h"
#include "data/SharedRoutines.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "screens/order_lines/ConteudoContainerSql.h"

#include <algorithm>

using namespace velta::framework::core;

namespace velta::screens::order_lines {

namespace {

const QString IdLinha = QStringLiteral("ID_CONTAINER_PRODUTO");
const QString IdContainer = QStringLiteral("ID_CONTAINER");
const QString Empresa = QStringLiteral("CODIGO_EMPRESA");
const QString Sequencia = QStringLiteral("SEQUENCIA_EMBARQUE");
// Derived from CODIGO_PRODUTO: checkBeforePost looks it up again from the code on each post, so a
// value set by hand does not survive.
const QString Produto = QStringLiteral("SEQUENCIAL_PRODUTO");
const QString CodigoProduto = QStringLiteral("CODIGO_PRODUTO");
const QString TipoUnidade = QStringLiteral("TIPO_UNIDADE");
// Not just display text: checkBeforePost sets TIPO_UNIDADE from this description, so code that
// changes one of the two must change both.
const QString DescTipoUnidade = QStringLiteral("DESCRICAO_TIPO_UNIDADE");
const QString Quantidade = QStringLiteral("QUANTIDADE");
const QString Valor = QStringLiteral("VALOR");
const QString ValorFob = QStringLiteral("VALOR_UNITARIO_FOB");
const QString Desconto = QStringLiteral("VALOR_DESCONTO_TRANSFERENCIA");

// A string of blanks counts as not set, while zero counts as set because its text is "0". An unset
// company is therefore told apart from a company numbered 0.
bool isSet(const QVariant &v)
{
    return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty();
}

// Any type other than "P", an empty one included, is described as "Unidade".
QString descricaoTipoUnidade(const QString &tipo)
{
    return tipo == QLatin1String("P") ? QStringLiteral("Peso") : QStringLiteral("Unidade");
}

} // namespace

// The handlers below capture this, so the object has to stay at one address; that is why the class
// cannot be copied.
ConteudoContainer::ConteudoContainer(data::Connection *connection, Ordem ordem)
    : Q_ContainerProduto(connection)
    , m_connection(connection)
    , m_ordem(std::move(ordem))
{
    m_update.insertSql = QStringList{QString::fromUtf8(sql::Upd_ContainerProdutoInsert)};
    m_update.modifySql = QStringList{QString::fromUtf8(sql::Upd_ContainerProdutoModify)};
    m_update.deleteSql = QStringList{QString::fromUtf8(sql::Upd_ContainerProdutoDelete)};
    Q_ContainerProduto.setSql(QString::fromUtf8(sql::Q_ContainerProduto));
    // With cached updates a post or delete only leaves a pending change; gravaImediato, or the
    // owner of a running transaction, has to apply it.
    Q_ContainerProduto.setCachedUpdates(true);
    Q_ContainerProduto.setUpdateObject(&m_update);
    for (const char *name : {"QUANTIDADE", "VALOR_UNITARIO_FOB", "VALOR_FRETE", "QUANTIDADE_EXPEDIDO", "PESO_EXPEDIDO",
                             "PESO_BRUTO_EXPEDIDO"})
        Q_ContainerProduto.fieldDef(QString::fromLatin1(name)).displayFormat = QStringLiteral(",0.000");
    for (const char *name : {"VALOR", "VALOR_DESCONTO_TRANSFERENCIA"})
        Q_ContainerProduto.fieldDef(QString::fromLatin1(name)).displayFormat = QStringLiteral(",0.00000");
    // Two decimals concern the display only: CalculaTotalProduto stores the products unrounded, so
    // a shown total can differ slightly from the stored one.
    for (const char *name : {"VALOR_TOTAL", "VALOR_TOTAL_FOB", "VALOR_TOTAL_TRANSFERENCIA", "VALOR_TOTAL_FOB_TRANSFERENCIA"})
        Q_ContainerProduto.fieldDef(QString::fromLatin1(name)).displayFormat = QStringLiteral(",0.00");
    // The mask is read on each open rather than once here, because the order's parameters may not
    // have been read yet when this object is built.
    Q_ContainerProduto.afterOpen = [this](data::Dataset &q) {
        q.fieldDef(QStringLiteral("NUMERO_RE")).editMask = parameter(QStringLiteral("MASCARA_NUMERO_RE")).toString().trimmed();
    };
    Q_ContainerProduto.onNewRecord = [this](data::Dataset &line) { newLineDefaults(line); };
    Q_ContainerProduto.beforePost = [this](data::Dataset &line) { checkBeforePost(line); };
    Q_ContainerProduto.afterPost = [this](data::Dataset &line) { writeAtOnce(line, false); };
    // Runs before the row is removed, so throwing Abort keeps the line in place. The criteria are
    // counted in the database at that moment, not taken from the line's CRITERIOS text.
    Q_ContainerProduto.beforeDelete = [this](data::Dataset &) {
        if (temCriterios()) {
            Dialogs::warning(msgCriterioExclusao(), captionCriterio());
            throw Abort();
        }
    };
    Q_ContainerProduto.afterDelete = [this](data::Dataset &line) { writeAtOnce(line, true); };
    DS_ContainerProduto = new data::DataSource(&Q_ContainerProduto);
}

ConteudoContainer::~ConteudoContainer()
{
    // Deleted in the destructor body, while the dataset it points to still exists; members are
    // destroyed only after this body ends.
    delete DS_ContainerProduto;
}

// ---- messages

QString ConteudoContainer::captionCriterio()
{
    return tr(".:: advertência ::.");
}

QString ConteudoContainer::msgCriterioProduto()
{
    return tr("Existe \"critério de expedição\" lançado para esse Item!\rRemova os critérios para poder alterar o produto ou a empresa.");
}

QString ConteudoContainer::msgCriterioExclusao()
{
    return tr("Existe \"critério de expedição\" lançado para esse Item!\rRemova os critérios para poder excluir o Item.");
}

QString ConteudoContainer::msgProdutoNaoLocalizado()
{
    return tr("Produto não localizado.");
}

QString ConteudoContainer::msgValorDigitado()
{
    return tr("Valor digitado não pertence ao produto desta Ordem de Venda.");
}

QString ConteudoContainer::msgEmpresaInvalida()
{
    return tr("Informe uma empresa válida !");
}

QString ConteudoContainer::msgSequenciaInvalida()
{
    return tr("Informe uma sequência de produção válida !");
}

QString ConteudoContainer::msgProdutoForaDaOrdem()
{
    return tr("Produto inexistente nesta ordem de venda !");
}

QString ConteudoContainer::msgValorVenda()
{
    return tr("Valor Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.");
}

QString ConteudoContainer::msgValorFob()
{
    return tr("Valor FOB Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.");
}

QString ConteudoContainer::msgSequenciaUsada(const QString &sequencia, const QString &empresa, const QString &nome)
{
    // Sequence 2 of company 7 named X gives "A sequência 2 já foi informada para a empresa 7 - X",
    // then the advice on a second line.
    return tr("A sequência ") + sequencia + tr(" já foi informada para a empresa ") + empresa + QStringLiteral(" - ") + nome
           + QLatin1Char('\r') + tr("Informe uma seqência posterior ainda não usada!");
}

// ---- the order and container

QVariant ConteudoContainer::orderId() const
{
    // Without an order record, or without that field in it, the result is an invalid variant, and
    // the queries receive that as the order id.
    const data::Field f = m_ordem.record ? m_ordem.record->findField(QStringLiteral("ID_ORDEM_VENDA")) : data::Field();
    return f.isValid() ? f.value() : QVariant();
}

QVariant ConteudoContainer::parameter(const QString &name) const
{
    // Calling an empty std::function would throw, so a missing parameter reader counts as a
    // parameter without a value.
    return m_ordem.parameter ? m_ordem.parameter(name) : QVariant();
}

bool ConteudoContainer::parameterIs(const QString &name, int value) const
{
    const QVariant v = parameter(name);
    // The isSet test matters when comparing with 0: an unset parameter converts to 0 and would
    // otherwise match.
    return isSet(v) && v.toInt() == value;
}

bool ConteudoContainer::sequenciaDigitada() const
{
    return parameter(QStringLiteral("TIPO_TRANSFERENCIA")).toString() == QLatin1String("F");
}

bool ConteudoContainer::fobBasis() const
{
    return parameterIs(QStringLiteral("UTILIZA_VALOR_BASE_FOB"), 1);
}

bool ConteudoContainer::valoresLivres() const
{
    return parameterIs(QStringLiteral("PERMITE_ALTERAR_VLR_CONTAINER"), 1);
}

QVariant ConteudoContainer::containerValue(const QString &field) const
{
    const data::Dataset *c = m_ordem.container;
    // With no container, a closed dataset or no rows, the answer is "no value". Callers then see a
    // container without invoices, without a shipping order and with an empty stuffing type, rather
    // than an error.
    if (!c || !c->isActive() || c->isEmpty())
        return {};
    const data::Field f = c->findField(field);
    return f.isValid() ? f.value() : QVariant();
}

bool ConteudoContainer::containerComNotas() const
{
    // One of the three numbers is enough to make the answer true.
    return isSet(containerValue(QStringLiteral("NUMERO_NOTA"))) || isSet(containerValue(QStringLiteral("NOTA_SAIDA")))
           || isSet(containerValue(QStringLiteral("SEQUENCIAL_NOTA_REMESSA")));
}

bool ConteudoContainer::containerComPedido() const
{
    return isSet(containerValue(QStringLiteral("SEQUENCIAL_PEDIDO")));
}

QString ConteudoContainer::tipoEstufagem() const
{
    return containerValue(QStringLiteral("TIPO_ESTUFAGEM")).toString();
}

// ---- opening

void ConteudoContainer::open(const QVariant &idContainer)
{
    // A blank id becomes a null one, which stands for the lines of the whole order. The id is kept
    // because newLineDefaults, reparaChaves and preencheDaNotaRemessa use it later.
    m_idContainer = isSet(idContainer) ? idContainer : QVariant();
    Q_ContainerProduto.close();
    Q_ContainerProduto.setParam(QStringLiteral("id_ordem_venda"), orderId());
    Q_ContainerProduto.setParam(QStringLiteral("id_container"), m_idContainer);
    Q_ContainerProduto.open();
}

void ConteudoContainer::close()
{
    // The remembered container id is left as it is, so containerAberto() still returns the last
    // one opened.
    Q_ContainerProduto.close();
}

// ---- new lines and the sequence

void ConteudoContainer::newLineDefaults(data::Dataset &line)
{
    auto set = [&line](const QString &field, const QVariant &value) { line.field(field).setValue(value); };
    // When the lines of the whole order are open there is no remembered id, so the new line
    // belongs to the container the containers' dataset is on.
    const QVariant container = isSet(m_idContainer) ? m_idContainer : containerValue(IdContainer);
    const QVariant invoice = containerValue(QStringLiteral("ID_INVOICE"));
    set(IdLinha, data::ProximaSequencia(*m_connection, QStringLiteral("velta_ven.sq_container_produto")));
    set(IdContainer, container);
    set(QStringLiteral("ID_ORDEM_VENDA"), orderId());
    set(QStringLiteral("ID_INVOICE"), invoice);
    // Quantity, price and discount start at 0 instead of null.
    for (const QString &f : {Quantidade, Valor, Desconto, QStringLiteral("DESATIVAR_CONTRATO"),
                             QStringLiteral("DESATIVAR_TOLERANCIA_EXPEDICAO")})
        set(f, 0);
    set(TipoUnidade, QStringLiteral("P"));
    set(DescTipoUnidade, descricaoTipoUnidade(QStringLiteral("P")));
    // This default lasts only until the post: step 9 of checkBeforePost replaces it on an inserted
    // line with the value from the product query.
    const bool metodoJ =
        data::ValorConfiguracao(*m_connection, QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_J");
    set(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"), metodoJ ? 1 : 0);
    set(QStringLiteral("CRITERIOS"), QStringLiteral("Não"));
    set(QStringLiteral("LOCAL_EXPEDICAO"), QStringLiteral("L"));
    const QVariant empresa =
        m_connection->scalar(QString::fromUtf8(sql::Q_EmpresaFaturamento), {{QStringLiteral("id_invoice"), invoice}});
    set(Empresa, empresa);
    // If the invoice yields no company, the name and sequence stay unfilled here, and
    // checkBeforePost refuses the line until a company is given.
    if (isSet(empresa)) {
        set(QStringLiteral("RAZAO_SOCIAL_EMPRESA"),
            data::BuscaValor(*m_connection, QStringLiteral("velta_fis.empresa"), QStringLiteral("razao_social"),
                             QStringLiteral("codigo_empresa"), empresa));
        set(Sequencia, sugereSequenciaEmpresa(container, empresa));
    }
}

int ConteudoContainer::sugereSequenciaEmpresa(const QVariant &idContainer, const QVariant &codigoEmpresa) const
{
    const data::Dataset &q = Q_ContainerProduto;
    // While a line is being edited, its own key goes to the query; otherwise an empty key is
    // passed.
    const QVariant self = q.isActive() && q.isEditing() ? q.field(IdLinha).value() : QVariant();
    const data::QueryResult r = m_connection->exec(
        QString::fromUtf8(sql::Q_SequenciasContainer),
        {{QStringLiteral("id_container"), idContainer}, {QStringLiteral("id_container_produto"), self}});
    int maior = 0;
    for (int i = 0; i < r.rowCount(); ++i) {
        // Compared as integers, so the variants may hold the company code in different types. The
        // first matching row decides and ends the search.
        if (r.value(i, 0).toLongLong() == codigoEmpresa.toLongLong())
            return r.value(i, 1).toInt();
        maior = std::max(maior, r.value(i, 1).toInt());
    }
    return maior + 1;
}

void ConteudoContainer::setaSequenciaEmbarque()
{
    data::Dataset &q = Q_ContainerProduto;
    if (!q.isEditing())
        return;
    const data::Field empresa = q.field(Empresa);
    // An inserted line gets the suggestion on each call, replacing a sequence already in the
    // field. An edited line keeps its sequence as long as its company is the stored one.
    const bool inserting = q.state() == data::DatasetState::Insert;
    if (!inserting && data::sameValue(empresa.value(), empresa.oldValue()))
        return;
    // Without a company the sequence is emptied, so that the previous company's number does not
    // remain on the line.
    if (!isSet(empresa.value())) {
        q.field(Sequencia).clear();
        return;
    }
    q.field(Sequencia).setValue(sugereSequenciaEmpresa(q.field(IdContainer).value(), empresa.value()));
}

// ---- values

double ConteudoContainer::base(const data::Dataset &line) const
{
    const data::Field unidades = line.field(QStringLiteral("QUANTIDADE_EXPEDIDO"));
    const data::Field peso = line.field(QStringLiteral("PESO_EXPEDIDO"));
    // One shipped figure is enough to set the planned quantity aside. With QUANTIDADE 100, 40
    // units and a weight of 95 shipped, type "P" gives 95 and any other type 40; with both shipped
    // fields null the result is 100.
    if (unidades.isNull() && peso.isNull())
        return line.field(Quantidade).asDouble();
    return line.field(TipoUnidade).asString() == QLatin1String("P") ? peso.asDouble() : unidades.asDouble();
}

void ConteudoContainer::CalculaTotalProduto()
{
    data::Dataset &q = Q_ContainerProduto;
    // Fields can only be set while the line is being edited or inserted, so in any other state the
    // totals are left alone.
    if (!q.isEditing())
        return;
    const double b = base(q);
    const double desconto = q.field(Desconto).asDouble();
    const double fob = q.field(ValorFob).asDouble();
    // Without the FOB basis both FOB totals are written as 0, which clears earlier ones. With base
    // 100, price 10, FOB 8 and discount 0.5 the totals are 800 FOB, 750 FOB transfer, 1000 and
    // 950.
    const bool comFob = fobBasis();
    q.field(QStringLiteral("VALOR_TOTAL_FOB")).setValue(comFob ? b * fob : 0.0);
    q.field(QStringLiteral("VALOR_TOTAL_FOB_TRANSFERENCIA")).setValue(comFob ? (fob - desconto) * b : 0.0);
    const double valor = q.field(Valor).asDouble();
    q.field(QStringLiteral("VALOR_TOTAL")).setValue(b * valor);
    q.field(QStringLiteral("VALOR_TOTAL_TRANSFERENCIA")).setValue((valor - desconto) * b);
}

bool ConteudoContainer::temCriterios() const
{
    const data::Dataset &q = Q_ContainerProduto;
    // A line without a key cannot be looked up and counts as having no criteria, so its deletion
    // is not refused.
    if (!q.isActive() || q.isEmpty() || q.field(IdLinha).isNull())
        return false;
    return m_connection
               ->scalar(QString::fromUtf8(sql::Q_ContaCriterios), {{QStringLiteral("id_container_produto"), q.field(IdLinha).value()}})
               .toInt()
           > 0;
}

bool ConteudoContainer::BuscaDadosProduto()
{
    data::Dataset &q = Q_ContainerProduto;
    // Outside an edit there is nothing to check or fill in, and true lets the caller go on.
    if (!q.isEditing())
        return true;
    const data::Field codigo = q.field(CodigoProduto);
    // 1.
    if (q.state() == data::DatasetState::Edit && !data::sameValue(codigo.value(), codigo.oldValue())
        && q.field(QStringLiteral("CRITERIOS")).asString().toUpper() == QLatin1String("SIM")) {
        // Reached only for a stored line whose code differs from the stored one and whose
        // CRITERIOS reads "SIM" in any letter case. The check uses the loaded text and does not
        // ask the database.
        Dialogs::warning(msgCriterioProduto(), captionCriterio());
        return false;
    }
    // 2.
    if (!isSet(codigo.value())) {
        // Only the description is emptied; product, unit and prices keep their values. An empty
        // code is accepted here but refused by step 7 when the line is posted.
        q.field(QStringLiteral("DESCRICAO_PRODUTO")).clear();
        return true;
    }
    const data::QueryResult produto =
        m_connection->exec(QString::fromUtf8(sql::Q_Produto), {{QStringLiteral("codigo_produto"), codigo.value()}});
    if (produto.rowCount() == 0) {
        Dialogs::warning(msgProdutoNaoLocalizado(), captionCriterio());
        return false;
    }
    // Filled in before the order is consulted, so a product that is not in the order still shows
    // its description.
    q.field(QStringLiteral("DESCRICAO_PRODUTO")).setValue(produto.value(0, 1));
    // 3.
    const data::QueryResult item = m_connection->exec(
        QString::fromUtf8(sql::Q_ItemOrdemProduto),
        {{QStringLiteral("id_ordem_venda"), orderId()}, {QStringLiteral("codigo_produto"), codigo.value()}});
    // A product outside the order is let through without a message and keeps the line's earlier
    // prices; checkBeforePost is what refuses it.
    if (item.rowCount() == 0)
        return true;
    q.field(Produto).setValue(item.value(0, QStringLiteral("sequencial_produto")));
    const QString tipo = item.value(0, QStringLiteral("tipo_unidade")).toString();
    q.field(TipoUnidade).setValue(tipo);
    q.field(DescTipoUnidade).setValue(descricaoTipoUnidade(tipo));
    // Copies the order item's prices, which is why they pass the price check later. The totals are
    // not recalculated in this method, so CalculaTotalProduto has to follow.
    q.field(Valor).setValue(item.value(0, QStringLiteral("valor_unitario")));
    q.field(ValorFob).setValue(item.value(0, QStringLiteral("valor_unitario_fob")));
    q.field(QStringLiteral("VALOR_FRETE")).setValue(item.value(0, QStringLiteral("valor_frete")));
    q.field(QStringLiteral("DESCRICAO_CLIENTE")).setValue(item.value(0, QStringLiteral("descricao_idioma")));
    return true;
}

bool ConteudoContainer::verificaValorCampoOVItem(const QString &coluna, const QVariant &valor) const
{
    // The product comes from the current line's SEQUENCIAL_PRODUTO, so that field must already
    // match the product code when this is called.
    return m_connection
        ->scalar(QString::fromUtf8(sql::Q_ValorDoItem),
                 {{QStringLiteral("id_ordem_venda"), orderId()},
                  {QStringLiteral("sequencial_produto"), Q_ContainerProduto.field(Produto).value()},
                  {QStringLiteral("coluna"), coluna},
                  {QStringLiteral("valor"), valor}})
        .toBool();
}

bool ConteudoContainer::confereValor(const QString &field)
{
    data::Dataset &q = Q_ContainerProduto;
    if (!q.isEditing() || valoresLivres())
        return true;
    // The line's VALOR corresponds to the order item's VALOR_UNITARIO, whereas the FOB price has
    // the same name on both sides.
    const QString coluna = field == ValorFob ? ValorFob : QStringLiteral("VALOR_UNITARIO");
    if (verificaValorCampoOVItem(coluna, q.field(field).value()))
        return true;
    Dialogs::warning(msgValorDigitado(), Dialogs::warningCaption());
    q.field(field).setValue(0);
    return false;
}

// ---- posting and writing

void ConteudoContainer::checkBeforePost(data::Dataset &line)
{
    // 1.
    const QVariant codigo = line.field(CodigoProduto).value();
    // The code is resolved again because it may have changed without BuscaDadosProduto running. An
    // unknown or empty code leaves SEQUENCIAL_PRODUTO null, and the price checks of step 8 read
    // that field.
    const data::QueryResult produto = isSet(codigo) ? m_connection->exec(QString::fromUtf8(sql::Q_Produto),
                                                                         {{QStringLiteral("codigo_produto"), codigo}})
                                                    : data::QueryResult();
    line.field(Produto).setValue(produto.rowCount() > 0 ? produto.value(0, 0) : QVariant());
    // 2.
    line.field(QStringLiteral("VALOR_TOTAL")).setValue(base(line) * line.field(Valor).asDouble());
    // 3.
    line.field(TipoUnidade)
        .setValue(line.field(DescTipoUnidade).asString() == QLatin1String("Peso") ? QStringLiteral("P") : QStringLiteral("U"));
    // 4.
    const QVariant empresa = line.field(Empresa).value();
    const QVariant nome = isSet(empresa) ? data::BuscaValor(*m_connection, QStringLiteral("velta_fis.empresa"),
                                                            QStringLiteral("razao_social"), QStringLiteral("codigo_empresa"), empresa)
                                         : QVariant();
    // The name doubles as the existence test: an empty company code and a code that finds no name
    // are refused alike.
    if (!isSet(nome)) {
        Dialogs::warning(msgEmpresaInvalida(), Dialogs::warningCaption());
        throw Abort();
    }
    line.field(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).setValue(nome);
    // 5. and 6.
    if (parameter(QStringLiteral("TIPO_TRANSFERENCIA")).toString() == QLatin1String("I"))
        setaSequenciaEmbarque();
    // Tested after the suggestion, so with transfer type "I" an empty sequence has been filled by
    // now, while with other types it must already be on the line.
    if (!isSet(line.field(Sequencia).value())) {
        Dialogs::warning(msgSequenciaInvalida(), Dialogs::warningCaption());
        throw Abort();
    }
    // 7.
    const data::QueryResult item =
        isSet(codigo) ? m_connection->exec(QString::fromUtf8(sql::Q_ItemOrdemProduto),
                                           {{QStringLiteral("id_ordem_venda"), orderId()}, {QStringLiteral("codigo_produto"), codigo}})
                      : data::QueryResult();
    // An empty product code also ends here, since its item result has no rows.
    if (item.rowCount() == 0) {
        Dialogs::error(msgProdutoForaDaOrdem());
        throw Abort();
    }
    // 8.
    if (!valoresLivres()) {
        // Repeats the rule of confereValor for values that did not pass through it, but here a
        // refused price stops the post and the typed value stays in the field.
        if (!verificaValorCampoOVItem(QStringLiteral("VALOR_UNITARIO"), line.field(Valor).value())) {
            Dialogs::warning(msgValorVenda(), Dialogs::warningCaption());
            throw Abort();
        }
        if (!verificaValorCampoOVItem(ValorFob, line.field(ValorFob).value())) {
            Dialogs::warning(msgValorFob(), Dialogs::warningCaption());
            throw Abort();
        }
    }
    // 9.
    if (line.state() == data::DatasetState::Insert)
        line.field(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA")).setValue(produto.value(0, 2));
    // 10.
    const data::QueryResult outras = m_connection->exec(
        QString::fromUtf8(sql::Q_SequenciasContainer),
        {{QStringLiteral("id_container"), line.field(IdContainer).value()}, {QStringLiteral("id_container_produto"), line.field(IdLinha).value()}});
    for (int i = 0; i < outras.rowCount(); ++i) {
        // Lines of the same company may share a sequence. If company 7 has sequence 1, another
        // line of company 7 may use 1, but company 9 may not. The isSet test keeps an empty
        // sequence, which converts to 0, from clashing with a 0.
        if (outras.value(i, 0).toLongLong() != empresa.toLongLong()
            && outras.value(i, 1).toInt() == line.field(Sequencia).asInt() && isSet(outras.value(i, 1))) {
            Dialogs::warning(msgSequenciaUsada(line.field(Sequencia).asString(), outras.value(i, 0).toString(),
                                               outras.value(i, 2).toString()),
                             Dialogs::warningCaption());
            throw Abort();
        }
    }
}

bool gravaImediato(data::Dataset &dataset, bool exclusao)
{
    data::Connection &connection = *dataset.connection();
    // The changes stay pending in the dataset, and false tells writeAtOnce not to announce new
    // totals yet.
    if (connection.inTransaction())
        return false;
    try {
        data::Transaction transaction(connection);
        dataset.applyUpdates();
        transaction.commit();
        // The pending changes are dropped only after the database has committed; doing it earlier
        // would lose them if the commit failed.
        dataset.commitUpdates();
    } catch (...) {
        // A refused delete is undone by dropping the pending changes. A refused post reopens the
        // row instead, and the tests keep edit() from being called on a closed or empty dataset or
        // on a row already in edit.
        if (exclusao)
            dataset.cancelUpdates();
        else if (dataset.isActive() && !dataset.isEditing() && !dataset.isEmpty())
            dataset.edit();
        // Thrown on so that whoever posted or deleted learns of the failure; writeAtOnce then does
        // not reach notificaTotais.
        throw;
    }
    return true;
}

void ConteudoContainer::writeAtOnce(data::Dataset &line, bool exclusao)
{
    // Inside a save, the save writes the change with its own statements and commits it.
    if (gravaImediato(line, exclusao))
        notificaTotais();
}

void ConteudoContainer::excluiItem()
{
    data::Dataset &q = Q_ContainerProduto;
    if (!q.isActive() || q.isEmpty())
        return;
    // The criteria check and the write are done by the beforeDelete and afterDelete handlers, so a
    // refusal or a failed write leaves this method as an exception.
    q.deleteRecord();
}

// ---- key repair and the dispatch invoice

bool ConteudoContainer::reparaChaves()
{
    // The repair works on one container, so it does nothing when the lines of the whole order are
    // open.
    if (m_connection->inTransaction() || !isSet(m_idContainer))
        return false;
    bool semChave = false;
    // Looks for a positive TOTAL_SEM_ID in the loaded rows and stops at the first, so no statement
    // is run when nothing needs repair.
    for (int row = 0; row < Q_ContainerProduto.recordCount() && !semChave; ++row)
        semChave = Q_ContainerProduto.value(row, Q_ContainerProduto.field(QStringLiteral("TOTAL_SEM_ID")).index()).toInt() > 0;
    if (!semChave)
        return false;
    {
        data::Transaction transaction(*m_connection);
        // The id is placed in the statement's text instead of being bound; converting it to an
        // integer first means only a number can end up there.
        m_connection->exec(QString::fromUtf8(sql::Exec_ReparaChaves).arg(m_idContainer.toLongLong()));
        transaction.commit();
    }
    // Read again after the commit, because the rows in memory still lack the keys just given.
    open(m_idContainer);
    return true;
}

int ConteudoContainer::preencheDaNotaRemessa()
{
    QVariant nota = containerValue(QStringLiteral("NOTA_SAIDA"));
    if (!isSet(nota))
        nota = containerValue(QStringLiteral("SEQUENCIAL_NOTA_REMESSA"));
    // Only stuffing type "T" is filled; "A", which covers both kinds, is not.
    if (!isSet(nota) || tipoEstufagem() != QLatin1String("T"))
        return 0;
    const QVariant container = containerValue(IdContainer);
    if (!Q_ContainerProduto.isActive() || !data::sameValue(m_idContainer, container))
        open(container);
    // Existing lines end the method, so a second call does not add the invoice's items twice.
    if (!Q_ContainerProduto.isEmpty())
        return 0;
    const data::QueryResult itens = m_connection->exec(
        QString::fromUtf8(sql::Q_ItensNotaRemessa),
        {{QStringLiteral("id_ordem_venda"), orderId()}, {QStringLiteral("sequencial_nota_saida"), nota}});
    int escritas = 0;
    data::Dataset &q = Q_ContainerProduto;
    for (int i = 0; i < itens.rowCount(); ++i) {
        auto value = [&](const char *column) { return itens.value(i, QString::fromLatin1(column)); };
        // Appending runs newLineDefaults first, so the assignments below replace its defaults,
        // while the key, container, order and invoice it set remain.
        q.append();
        try {
            q.field(Empresa).setValue(value("codigo_empresa_armazenagem"));
            // With transfer type "I" this 1 is replaced during the post by the suggestion for the
            // line's company.
            q.field(Sequencia).setValue(1);
            q.field(Produto).setValue(value("sequencial_produto"));
            q.field(CodigoProduto).setValue(value("codigo_produto"));
            q.field(QStringLiteral("DESCRICAO_PRODUTO")).setValue(value("descricao"));
            const QString tipo = value("tipo_unidade").toString();
            q.field(TipoUnidade).setValue(tipo);
            // Has to follow the type, since the post derives the type back from this text: "P"
            // becomes "Peso" and then "P" again.
            q.field(DescTipoUnidade).setValue(descricaoTipoUnidade(tipo));
            q.field(Quantidade).setValue(value("quantidade_remessa"));
            q.field(Valor).setValue(value("valor_unitario"));
            q.field(ValorFob).setValue(value("valor_unitario_fob"));
            q.field(QStringLiteral("VALOR_FRETE")).setValue(value("valor_frete"));
            // Once a shipped figure is present, base() uses it instead of the quantity set above,
            // so the totals follow the invoice. CalculaTotalProduto must therefore run after these
            // two assignments.
            q.field(QStringLiteral("QUANTIDADE_EXPEDIDO")).setValue(value("quantidade_nota"));
            q.field(QStringLiteral("PESO_EXPEDIDO")).setValue(value("peso_nota"));
            CalculaTotalProduto();
            q.post();
        } catch (...) {
            // A refused check or a failed write can leave the line in edit, so it is cancelled
            // before the exception goes on. Outside a running transaction, the lines posted before
            // it are already committed and stay.
            if (q.isEditing())
                q.cancel();
            throw;
        }
        ++escritas;
    }
    return escritas;
}

} // namespace velta::screens::order_lines
