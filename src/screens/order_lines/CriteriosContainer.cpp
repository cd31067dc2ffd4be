/*
 * Edits the shipping criteria of one content line and lets the user copy the focused criterion to
 * other lines of the same container. open() remembers the line's key, and inserts, the sum check
 * and the closing count all work with that key. A post passes through checkBeforePost, is written,
 * and only then is the product list read again, because its ticks are computed from stored rows.
 * Ticks do not travel through the dataset's own writer: marcaAlterar runs an insert or delete for
 * each one. fecha() ends the work by posting what is pending and setting the line's CRITERIOS
 * mark, while close() closes the two datasets.
 */
#include "screens/order_lines/CriteriosContainer.h"

#include "data/Connection.h"
#include "data/DataSource.h"
#include "data/SharedRoutines.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "screens/order_lines/ConteudoContainer.h"
#include "screens/order_lines/ConteudoContainerSql.h"

#include <QRegularExpression>

using namespace velta::framework::core;

namespace velta::screens::order_lines {

namespace {

const QString IdCriterio = QStringLiteral("ID_CRITERIO_EXP_CONTAINER");
const QString IdLinha = QStringLiteral("ID_CONTAINER_PRODUTO");
const QString DataInicial = QStringLiteral("DATA_INICIAL");
const QString DataFinal = QStringLiteral("DATA_FINAL");
const QString Quantidade = QStringLiteral("QUANTIDADE");
const QString Alterar = QStringLiteral("ALTERAR");

// A number as the messages show it: no trailing zeros.
QString numero(double v)
{
    // The fixed three decimals guarantee a decimal point, so the pattern can only eat zeros after
    // it: 12.500 becomes 12.5, and 100.000 becomes 100 rather than 1.
    return QString::number(v, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

} // namespace

CriteriosContainer::CriteriosContainer(data::Connection *connection, ConteudoContainer &conteudo)
    : Q_Criterio(connection)
    , Q_ProdutosCriterio(connection)
    , m_connection(connection)
    , m_conteudo(conteudo)
{
    m_update.insertSql = QStringList{QString::fromUtf8(sql::Upd_CriterioInsert)};
    m_update.modifySql = QStringList{QString::fromUtf8(sql::Upd_CriterioModify)};
    m_update.deleteSql = QStringList{QString::fromUtf8(sql::Upd_CriterioDelete)};
    Q_Criterio.setSql(QString::fromUtf8(sql::Q_Criterio));
    Q_Criterio.setCachedUpdates(true);
    Q_Criterio.setUpdateObject(&m_update);
    Q_Criterio.fieldDef(DataInicial).displayFormat = QStringLiteral("dd/mm/yyyy");
    Q_Criterio.fieldDef(DataFinal).displayFormat = QStringLiteral("dd/mm/yyyy");
    Q_Criterio.fieldDef(Quantidade).displayFormat = QStringLiteral(",0.000");
    Q_Criterio.onNewRecord = [this](data::Dataset &c) { newCriterion(c); };
    Q_Criterio.beforePost = [this](data::Dataset &c) { checkBeforePost(c); };
    // The write comes before the list is read: Q_ProdutosCriterio looks for matching criteria in
    // the table, so the reverse order would show ticks for the old values.
    Q_Criterio.afterPost = [this](data::Dataset &c) {
        gravaImediato(c);
        abreProdutos();
    };
    Q_Criterio.afterDelete = [this](data::Dataset &c) {
        gravaImediato(c, true);
        abreProdutos();
    };
    // The ticks belong to the focused criterion's dates and quantity, so moving to another
    // criterion makes the list stale.
    Q_Criterio.afterScroll = [this](data::Dataset &) { abreProdutos(); };
    Q_ProdutosCriterio.setSql(QString::fromUtf8(sql::Q_ProdutosCriterio));
    // The list keeps its ticks in memory only: each one is written by marcaAlterar.
    Q_ProdutosCriterio.setCachedUpdates(true);
    // The box of the line being edited is read only: its click is undone.
    Q_ProdutosCriterio.beforePost = [this](data::Dataset &row) {
        if (alterarSomenteLeitura()) {
            row.cancel();
            throw Abort();
        }
    };
    Q_ProdutosCriterio.afterPost = [this](data::Dataset &row) {
        // marcaAlterar does the real write; commitUpdates then settles the row in memory so that
        // the tick does not stay behind as a pending change.
        marcaAlterar(row.field(Alterar).asInt() == 1);
        row.commitUpdates();
    };
    DS_Criterio = new data::DataSource(&Q_Criterio);
    DS_ProdutosCriterio = new data::DataSource(&Q_ProdutosCriterio);
}

CriteriosContainer::~CriteriosContainer()
{
    // The data sources point at the member datasets, which are destroyed only after this body has
    // run, so they must be deleted here first.
    delete DS_ProdutosCriterio;
    delete DS_Criterio;
}

QString CriteriosContainer::msgDadosIncompletos()
{
    return tr("Informe todos os dados para poder gravar o registro !");
}

QString CriteriosContainer::msgDataFinal()
{
    return tr("A Data Final deverá ser maior que a Data Inicial! ");
}

QString CriteriosContainer::msgSomaQuantidades(double soma, double quantidade)
{
    return tr("A Soma das Quantidades informada nos critérios(") + numero(soma)
           + tr(") ultrapassou a quantidade do item do container(") + numero(quantidade) + QStringLiteral(")!");
}

data::Field CriteriosContainer::linha(const QString &field) const
{
    return m_conteudo.Q_ContainerProduto.field(field);
}

void CriteriosContainer::open()
{
    // The key is kept for later use, while linha() reads the other values from the contents'
    // current row. The contents therefore have to stay on this line while its criteria are open.
    m_idLinha = linha(IdLinha).value();
    Q_Criterio.close();
    Q_Criterio.setParam(QStringLiteral("id_container_produto"), m_idLinha);
    Q_Criterio.open();
    abreProdutos();
}

void CriteriosContainer::close()
{
    Q_ProdutosCriterio.close();
    Q_Criterio.close();
}

void CriteriosContainer::abreProdutos()
{
    // Closing first means that the early return below leaves no ticks of a previous criterion on
    // screen. A criterion still being inserted has no stored values to compare, so its list stays
    // closed until the post.
    Q_ProdutosCriterio.close();
    if (!Q_Criterio.isActive() || Q_Criterio.isEmpty() || Q_Criterio.state() == data::DatasetState::Insert)
        return;
    Q_ProdutosCriterio.setParam(QStringLiteral("id_container"), Q_Criterio.field(QStringLiteral("ID_CONTAINER")).value());
    Q_ProdutosCriterio.setParam(QStringLiteral("data_inicial"), Q_Criterio.field(DataInicial).value());
    Q_ProdutosCriterio.setParam(QStringLiteral("data_final"), Q_Criterio.field(DataFinal).value());
    Q_ProdutosCriterio.setParam(QStringLiteral("quantidade"), Q_Criterio.field(Quantidade).value());
    Q_ProdutosCriterio.open();
}

bool CriteriosContainer::alterarSomenteLeitura() const
{
    return Q_ProdutosCriterio.isActive() && !Q_ProdutosCriterio.isEmpty()
           && data::sameValue(Q_ProdutosCriterio.field(IdLinha).value(), m_idLinha);
}

// Copies are recognised by value, not by a link to the criterion they came from. Ticking inserts a
// row with a new key and the target line's own container, company and product; clearing deletes
// the target's criteria with the same two dates and quantity. If a criterion of 500 is copied and
// then changed to 600, the other line shows unticked, because its copy still holds 500.
void CriteriosContainer::marcaAlterar(bool marcado)
{
    if (!Q_ProdutosCriterio.isActive() || Q_ProdutosCriterio.isEmpty() || alterarSomenteLeitura() || !Q_Criterio.isActive()
        || Q_Criterio.isEmpty())
        return;
    const data::Params params{{QStringLiteral("id_container_produto"), Q_ProdutosCriterio.field(IdLinha).value()},
                              {QStringLiteral("data_inicial"), Q_Criterio.field(DataInicial).value()},
                              {QStringLiteral("data_final"), Q_Criterio.field(DataFinal).value()},
                              {QStringLiteral("quantidade"), Q_Criterio.field(Quantidade).value()}};
    const QString statement = QString::fromUtf8(marcado ? sql::Exec_CopiaCriterio : sql::Exec_RemoveCriterio);
    if (m_connection->inTransaction()) {
        m_connection->exec(statement, params);
        return;
    }
    data::Transaction transaction(*m_connection);
    m_connection->exec(statement, params);
    transaction.commit();
}

void CriteriosContainer::newCriterion(data::Dataset &c)
{
    c.field(IdCriterio).setValue(data::ProximaSequencia(*m_connection, QStringLiteral("velta_ven.sq_criterio_exp_container")));
    c.field(IdLinha).setValue(m_idLinha);
    // These columns repeat the line's own values. Exec_ReparaChaves uses container, product and
    // company to find the criteria of a line without a key, so they have to agree with the line.
    for (const char *f : {"ID_CONTAINER", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO"})
        c.field(QString::fromLatin1(f)).setValue(linha(QString::fromLatin1(f)).value());
    c.field(QStringLiteral("USUARIO_CRIACAO")).setValue(data::UsuarioBanco(*m_connection));
}

void CriteriosContainer::checkBeforePost(data::Dataset &c)
{
    // Both dates are required, and a quantity of zero or below counts as missing.
    if (c.field(DataInicial).isNull() || c.field(DataFinal).isNull() || c.field(Quantidade).asDouble() <= 0) {
        Dialogs::warning(msgDadosIncompletos(), Dialogs::warningCaption());
        throw Abort();
    }
    // Equal start and end are accepted; only a start later than the end is refused.
    if (c.field(DataInicial).asDateTime() > c.field(DataFinal).asDateTime()) {
        Dialogs::error(msgDataFinal());
        throw Abort();
    }
    // The criterion's own key is left out of the stored sum, so an edit does not count its old
    // quantity as well. With a line of 1000 and criteria of 600 and 300, changing 300 to 400 gives
    // 600 + 400 = 1000 and passes, while 401 gives 1001 and is refused.
    const double outros = m_connection
                              ->scalar(QString::fromUtf8(sql::Q_SomaCriterios),
                                       {{QStringLiteral("id_container_produto"), m_idLinha},
                                        {QStringLiteral("id_criterio_exp_container"), c.field(IdCriterio).value()}})
                              .toDouble();
    const double soma = outros + c.field(Quantidade).asDouble();
    const double quantidade = linha(Quantidade).asDouble();
    // The small margin absorbs binary rounding: 0.1 + 0.2 comes out slightly above 0.3 and would
    // otherwise be refused as exceeding it.
    if (soma > quantidade + 1e-9) {
        Dialogs::warning(msgSomaQuantidades(soma, quantidade), Dialogs::warningCaption());
        throw Abort();
    }
}

void CriteriosContainer::fecha()
{
    // This post comes first so that the count below sees the criterion. If checkBeforePost refuses
    // it, Abort leaves the method here and the line is not touched.
    if (Q_Criterio.isActive() && Q_Criterio.isEditing())
        Q_Criterio.post();
    data::Dataset &line = m_conteudo.Q_ContainerProduto;
    if (line.isActive() && line.isEditing() && line.isModified())
        line.post();
    if (!line.isActive() || line.isEmpty())
        return;
    // A line that was being edited without changes was not posted above and simply goes on in the
    // same edit.
    if (!line.isEditing())
        line.edit();
    // The answer is counted in the table rather than taken from the open dataset, in the same way
    // the contents query computes CRITERIOS.
    const bool tem = m_connection
                         ->scalar(QString::fromUtf8(sql::Q_ContaCriterios), {{QStringLiteral("id_container_produto"), m_idLinha}})
                         .toInt()
                     > 0;
    line.field(QStringLiteral("CRITERIOS")).setValue(tem ? QStringLiteral("Sim") : QStringLiteral("Não"));
}

} // namespace velta::screens::order_lines
