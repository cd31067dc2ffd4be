/*
 * Lists the companies that can produce an export order and turns a tick in the LIBERADO box into a
 * database write. A change passes two hooks of Q_OrdemLinhaOP in turn: checkWithdrawal validates
 * the new value and may refuse it, then writeRelease runs before the row is posted. For an order
 * not yet stored, both leave the change in the grid and releasedCompanies() hands it over.
 * m_dropDistribution carries the user's answer from the first hook to the second, and m_inMemory
 * turns both off while showCompaniesOf() sets the boxes itself.
 */
#include "screens/export_order/ProducaoPanel.h"

#include "data/DataSource.h"
#include "data/DbError.h"
#include "data/SharedRoutines.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/grid/GridColumn.h"
#include "framework/grid/TDBGrid.h"
#include "screens/export_order/DetailContext.h"
#include "screens/export_order/ProducaoSql.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>
#include <QVBoxLayout>

using namespace velta::framework::core;

namespace velta::screens::export_order {
using framework::grid::GridColumn;
namespace sql = velta::screens::export_order::sql;

namespace {

const QString Liberado = QStringLiteral("LIBERADO");
// Comes from the joined production-line row, so the query returns it null for a company not
// released for the order.
const QString Chave = QStringLiteral("ID_ORDEM_VENDA_LINHA_PRODUCAO");
// Read from the company table, so it is filled even where the joined CODIGO_EMPRESA is null. The
// writes take the company from here.
const QString Empresa = QStringLiteral("EMPRESA");
const QString IdOrdemVenda = QStringLiteral("ID_ORDEM_VENDA");
const QString DistribuiProducao = QStringLiteral("DISTRIBUI_PRODUCAO_ENCOMENDADA");

struct CompanyColumn
{
    const char *field;
    const char *caption;
    int width;
};
// QT_TRANSLATE_NOOP only marks a caption for extraction. Its context must stay equal to the one
// given to GridColumn in the constructor, or the translation is not found.
const CompanyColumn CompanyColumns[] = {
    {"EMPRESA", QT_TRANSLATE_NOOP("velta::screens::export_order::ProducaoPanel", "Empresa"), 70},
    {"RAZAO_SOCIAL", QT_TRANSLATE_NOOP("velta::screens::export_order::ProducaoPanel", "Razão Social"), 320},
    {"SIF", QT_TRANSLATE_NOOP("velta::screens::export_order::ProducaoPanel", "SIF"), 80},
    {"LIBERADO", QT_TRANSLATE_NOOP("velta::screens::export_order::ProducaoPanel", "Liberado"), 70},
};

bool released(const data::Field &liberado)
{
    return liberado.asDouble() == 1;
}

// The database's message followed directly by what failed.
data::DbError withWhat(const data::DbError &e, const QString &what)
{
    // The SQL state and constraint name are kept, so a handler further up can still tell which
    // rule the database refused.
    return data::DbError(e.sqlState(), e.message() + what, e.detail(), e.hint(), e.constraintName());
}

} // namespace

ProducaoPanel::ProducaoPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("ProducaoPanel"), parent)
    , Q_OrdemLinhaOP(context.connection())
{
    Q_OrdemLinhaOP.setSql(QString::fromUtf8(sql::Q_OrdemLinhaOP));
    Q_OrdemLinhaOP.setCachedUpdates(true);
    Q_OrdemLinhaOP.setUpdateObject(&UpdateSQL1);
    Q_OrdemLinhaOP.fieldDef(Liberado).onValidate = [this](const data::Field &f) { checkWithdrawal(f); };
    // The rows come from the query's list of companies, so the user cannot add one in the grid.
    Q_OrdemLinhaOP.beforeInsert = [](data::Dataset &) { throw Abort(); };
    Q_OrdemLinhaOP.beforePost = [this](data::Dataset &row) { writeRelease(row); };
    // The rows live in memory: what a post wrote is not kept as a pending change.
    Q_OrdemLinhaOP.afterPost = [](data::Dataset &row) { row.commitUpdates(); };
    DS_OrdemLinhaOP = new data::DataSource(&Q_OrdemLinhaOP, this);

    auto *layout = new QVBoxLayout(this);
    grdEmpresas = new framework::grid::TDBGrid(DS_OrdemLinhaOP, this);
    grdEmpresas->setObjectName(QStringLiteral("grdEmpresas"));
    auto *model = grdEmpresas->gridModel();
    for (const CompanyColumn &c : CompanyColumns) {
        GridColumn column(QString::fromLatin1(c.field), "velta::screens::export_order::ProducaoPanel", c.caption);
        column.setWidth(c.width);
        // The release box is the one column the user can change; the others describe the company.
        if (QLatin1String(c.field) == QLatin1String("LIBERADO"))
            column.setCheckBox();
        else
            column.setReadOnly();
        model->addColumn(column);
    }
    model->setColumnDisplayFormat(Empresa, QStringLiteral("0"));
    layout->addWidget(grdEmpresas, 1);
    // The produced labels take the lower half.
    layout->addStretch(1);
}

ProducaoPanel::~ProducaoPanel() = default;

void ProducaoPanel::showOrder()
{
    // Another order (or a new one) is shown: the companies are read again when the tab is.
    Q_OrdemLinhaOP.close();
    // With the parameter off the grid is hidden, and loadOnFirstShow() leaves the dataset closed
    // as well.
    grdEmpresas->setVisible(m_context.parameterIs(DistribuiProducao, 1));
    applyLiberadoColumn();
}

void ProducaoPanel::applyEnabling()
{
    // The boxes write at once: off in a consultation and in a read-only opening.
    m_context.enableControl(grdEmpresas, true);
    applyLiberadoColumn();
}

void ProducaoPanel::applyLiberadoColumn()
{
    // Both conditions are needed: the proforma decides the companies only where it is required and
    // production is distributed by company. In other cases the boxes stay open to the user, except
    // in a consultation.
    const bool fromProforma = m_context.proformaRequired() && m_context.parameterIs(DistribuiProducao, 1);
    grdEmpresas->gridModel()->setColumnReadOnly(Liberado, fromProforma || m_context.isConsultation());
}

void ProducaoPanel::loadOnFirstShow()
{
    if (m_context.parameterIs(DistribuiProducao, 1))
        openCompanies();
}

void ProducaoPanel::closeOrder()
{
    Q_OrdemLinhaOP.close();
}

void ProducaoPanel::openCompanies()
{
    Q_OrdemLinhaOP.close();
    // An order with no production-line rows matches nothing in the join, so its companies are
    // listed with LIBERADO 0.
    Q_OrdemLinhaOP.setParam(QStringLiteral("id_ordem_venda"), m_context.record().field(IdOrdemVenda).value());
    Q_OrdemLinhaOP.open();
}

void ProducaoPanel::forgetProformaCompanies()
{
    // Reading again replaces boxes set in memory with what the database holds. A new order has
    // nothing stored to go back to, so its boxes stay as they are.
    if (Q_OrdemLinhaOP.isActive() && orderStored())
        openCompanies();
}

void ProducaoPanel::postPending()
{
    // Posting runs writeRelease() again, which tries the failed write once more.
    if (Q_OrdemLinhaOP.isActive() && Q_OrdemLinhaOP.isEditing())
        Q_OrdemLinhaOP.post();
}

void ProducaoPanel::orderSaved()
{
    if (Q_OrdemLinhaOP.isActive())
        openCompanies();
}

bool ProducaoPanel::orderStored() const
{
    // A new order posted without its save (the items tab posts it) is still a cached insert.
    const data::Dataset &order = m_context.record();
    // Both tests are needed: once posted, a new order leaves the Insert state, but its update
    // status stays Inserted until the save writes it.
    return order.state() != data::DatasetState::Insert && order.updateStatus() != data::UpdateStatus::Inserted;
}

std::optional<QVariantList> ProducaoPanel::releasedCompanies() const
{
    // No value means the grid has nothing to say about the companies, while an empty list means it
    // was loaded and no company is ticked.
    if (orderStored() || !Q_OrdemLinhaOP.isActive())
        return std::nullopt;
    QVariantList codes;
    // Reading by row and column index leaves the grid's current row where it is. With companies
    // 10, 20 and 30 ticked 1, 0 and 1, the result is 10, 30.
    const int liberado = Q_OrdemLinhaOP.findField(Liberado).index();
    const int empresa = Q_OrdemLinhaOP.findField(Empresa).index();
    for (int row = 0; row < Q_OrdemLinhaOP.rowCount(); ++row)
        if (Q_OrdemLinhaOP.value(row, liberado).toDouble() == 1)
            codes << Q_OrdemLinhaOP.value(row, empresa);
    return codes;
}

void ProducaoPanel::showCompaniesOf(const QVariant &idProforma)
{
    if (!Q_OrdemLinhaOP.isActive() || !idProforma.isValid() || idProforma.isNull() || !m_context.connection())
        return;
    const data::QueryResult companies = m_context.connection()->exec(
        QString::fromUtf8(sql::Q_EmpresasProforma), {{QStringLiteral("id_proforma"), idProforma}});
    QSet<qint64> codes;
    for (int i = 0; i < companies.rowCount(); ++i)
        codes.insert(companies.value(i, 0).toLongLong());
    // Makes checkWithdrawal() and writeRelease() return at once, so the posts below ask nothing
    // and write nothing. The old value comes back even if a post throws.
    const QScopedValueRollback inMemory(m_inMemory, true);
    const int current = Q_OrdemLinhaOP.recNo();
    Q_OrdemLinhaOP.disableControls();
    // Declared after inMemory and therefore run before it is undone: the user's row is restored
    // while the hooks are still off.
    const auto restore = qScopeGuard([&] {
        Q_OrdemLinhaOP.moveTo(current);
        Q_OrdemLinhaOP.enableControls();
    });
    for (Q_OrdemLinhaOP.first(); !Q_OrdemLinhaOP.eof(); Q_OrdemLinhaOP.next()) {
        // With proforma companies 10 and 30, a ticked 20 is cleared, an unticked 30 is ticked, and
        // a ticked 10 is skipped without a post.
        const int wanted = codes.contains(Q_OrdemLinhaOP.field(Empresa).value().toLongLong()) ? 1 : 0;
        if (Q_OrdemLinhaOP.field(Liberado).asDouble() == wanted)
            continue;
        Q_OrdemLinhaOP.edit();
        Q_OrdemLinhaOP.field(Liberado).setValue(wanted);
        Q_OrdemLinhaOP.post();
    }
}

void ProducaoPanel::checkWithdrawal(const data::Field &liberado)
{
    if (m_inMemory)
        return;
    // Nothing changes in a consultation, nor without the right to change the order.
    if (m_context.isConsultation())
        throw Abort();
    // Cleared for each change by the user, so that a yes given for one company cannot delete the
    // distribution of the next.
    m_dropDistribution = false;
    // A new order's companies are part of its insert, written by its save.
    if (!orderStored())
        return;
    m_context.requireUpdateRight();
    if (released(liberado))
        return;
    // The company of the row: a company released since the grid was read has no
    // production-line company yet.
    const QVariant company = Q_OrdemLinhaOP.field(Empresa).value();
    // Counted in the database at the moment of the change, since the grid holds no distribution
    // figures.
    const double distributed =
        m_context.connection()
            ->scalar(QString::fromUtf8(sql::Q_QtdDistribuicaoEmpresa),
                     {{QStringLiteral("id_ordem_venda"), m_context.record().field(IdOrdemVenda).value()},
                      {QStringLiteral("codigo_empresa"), company}})
            .toDouble();
    // With a count of 0 there is nothing to lose and the withdrawal goes on unasked; with 3 the
    // user must confirm.
    if (distributed <= 0)
        return;
    const QString question = tr("Existe Distribuição feita para a Empresa ") + QLatin1Char('"')
                             + Q_OrdemLinhaOP.field(QStringLiteral("RAZAO_SOCIAL")).asString() + QLatin1Char('"')
                             + QLatin1Char('!') + QLatin1Char('\n')
                             + tr("Deseja desmarcá-la e excluir os itens distribuídos relativos a esta Empresa?");
    // An answer other than Yes refuses the change before the row is posted, so nothing is deleted.
    if (Dialogs::question(question, Dialogs::confirmationCaption()) != DialogResult::Yes)
        throw Abort();
    m_dropDistribution = true;
}

void ProducaoPanel::writeRelease(data::Dataset &row)
{
    if (m_inMemory)
        return;
    if (m_context.isConsultation())
        throw Abort();
    if (!orderStored())
        return;
    // Checked here too, because postPending() can bring a row to this point well after its value
    // was validated.
    m_context.requireUpdateRight();
    data::Connection &connection = *m_context.connection();
    const QVariant order = m_context.record().field(IdOrdemVenda).value();
    const data::Field key = row.field(Chave);
    if (released(row.field(Liberado))) {
        // A withdrawal leaves the old key in the row, so a key alone does not prove the company is
        // released. The table is asked: if the key is there nothing is inserted twice, if it is
        // gone a new row is written.
        if (!data::BuscaValor(connection, QStringLiteral("velta_ven.ordem_venda_linha_producao"), Chave, Chave,
                              key.value())
                 .isNull())
            return;
        try {
            data::Transaction transaction(connection);
            const QVariant newKey = connection
                                        .exec(QString::fromUtf8(sql::Q_InsereLinhaOP),
                                              {{QStringLiteral("id_ordem_venda"), order},
                                               {QStringLiteral("codigo_empresa"), row.field(Empresa).value()}})
                                        .value(0, 0);
            transaction.commit();
            // Set after the commit, so a failed insert does not leave the row with a key the table
            // lacks. A later withdrawal deletes by this key.
            key.setValue(newKey);
        } catch (const data::DbError &e) {
            throw withWhat(e, tr("Problemas ao inserir a Linha!"));
        }
        return;
    }
    try {
        // The distribution and the production-line row are deleted in one transaction, so one
        // cannot be committed without the other.
        data::Transaction transaction(connection);
        if (m_dropDistribution)
            connection.exec(QString::fromUtf8(sql::Q_ApagaDistribuicaoEmpresa),
                            {{QStringLiteral("id_ordem_venda"), order},
                             {QStringLiteral("codigo_empresa"), row.field(Empresa).value()}});
        // Without a key there is no known production-line row to delete.
        if (!key.isNull())
            connection.exec(QString::fromUtf8(sql::Q_ApagaLinhaOP), {{Chave.toLower(), key.value()}});
        transaction.commit();
        // Cleared after the commit only: if a delete fails, the flag stays set and a repeated post
        // still carries out what the user confirmed.
        m_dropDistribution = false;
    } catch (const data::DbError &e) {
        throw withWhat(e, tr("Problemas ao eliminar a Empresa!"));
    }
}
} // namespace velta::screens::export_order
