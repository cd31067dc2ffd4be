// The export order's logistics integration queue in the detail: the header's "Integração"
// and "Operação" texts of the order's newest queue row, the "Integrar OSGT" action that
// saves the order and queues its inclusion, and the update notice that a save of an order
// already taken in by the outside system queues. Rows are written only inside the save's
// transaction (beforeCommit), so a refused or failed save leaves none behind; the texts and
// the button follow after the commit. Nothing of it runs for a company without the
// integration. Statements in IntegracaoOsgtSql.h.
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"

#include "data/Connection.h"
#include "framework/core/ControlAccess.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/editors/TDBLookupComboBox.h"
#include "screens/export_order/IntegracaoOsgtSql.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QScopeGuard>
#include <QToolButton>

using namespace velta::framework::core;

namespace velta::screens::export_order {
using namespace velta;
namespace sql = velta::screens::export_order::sql;

namespace {

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

bool TF_OrdemVendaExportacaoDetalhe::usesIntegration() const
{
    return parameterIs(QStringLiteral("UTILIZA_INTEGRACAO_OSGT"), 1);
}

data::Params TF_OrdemVendaExportacaoDetalhe::queueKey() const
{
    return {{QStringLiteral("chave"), MainTable->field(QStringLiteral("ID_ORDEM_VENDA")).value()},
            {QStringLiteral("codigo_empresa"), MainTable->field(QStringLiteral("CODIGO_EMPRESA")).value()}};
}

void TF_OrdemVendaExportacaoDetalhe::showIntegrationQueue()
{
    m_osgt.status.clear();
    m_osgt.operation.clear();
    // A new order has no queue row: its key comes from the sequence.
    if (!isNewRecord()) {
        const data::QueryResult row = database()->exec(QString::fromUtf8(sql::Q_Integracao_OSGT), queueKey());
        if (row.rowCount() > 0) {
            m_osgt.status = row.value(0, QStringLiteral("status")).toString();
            m_osgt.operation = row.value(0, QStringLiteral("tipo")).toString();
        }
    }
    showQueueRow();
    // Only an order without a queue row may be queued, and only while it may be written.
    enableControl(B_IntegrarOSGT, m_osgt.status.isEmpty() && m_osgt.operation.isEmpty() && isRecordWritable());
}

void TF_OrdemVendaExportacaoDetalhe::showQueueRow()
{
    struct Word
    {
        const char *code;
        QString text;
        QColor colour;
    };
    const Word statuses[] = {{"P", tr("PENDENTE"), QColor(0, 0, 128)},
                             {"I", tr("REALIZADA"), QColor(0, 128, 0)},
                             {"E", tr("ERRO"), QColor(255, 0, 0)}};
    const Word operations[] = {{"I", tr("INCLUSÃO"), {}}, {"U", tr("ATUALIZAÇÃO"), {}}, {"D", tr("REMOÇÃO"), {}}};
    lbStatusIntegracao->clear();
    lbTipoTransacao->clear();
    for (const Word &w : statuses) {
        if (m_osgt.status == QLatin1String(w.code)) {
            lbStatusIntegracao->setText(w.text);
            setTextColour(lbStatusIntegracao, w.colour);
        }
    }
    for (const Word &w : operations)
        if (m_osgt.operation == QLatin1String(w.code))
            lbTipoTransacao->setText(w.text);
}

void TF_OrdemVendaExportacaoDetalhe::B_IntegrarOSGTClick()
{
    if (isConsultation() || !MainTable || !MainTable->isActive() || !usesIntegration())
        return;
    // A new order is saved under the insert right, which the save checks itself.
    if (!isNewRecord())
        requireUpdateRight();
    if (MainTable->field(QStringLiteral("TIPO_EXPORTACAO_OSGT")).asString().trimmed().isEmpty()) {
        Dialogs::error(tr("Informe o tipo exportação!"));
        lbStatusIntegracao->clear();
        lbTipoTransacao->clear();
        FocaControle(tsVenda->cbTipoExportacao);
        return;
    }
    // The save's checks apply; a refusal ends here with nothing queued.
    m_osgt.queueInclusion = true;
    const auto done = qScopeGuard([this] { m_osgt.queueInclusion = false; });
    Grava();
    MainTable->edit();
}

void TF_OrdemVendaExportacaoDetalhe::queueIntegration()
{
    m_osgt.queued = false;
    if (!usesIntegration())
        return;
    // A new order is never taken in by the outside system yet: no update notice.
    if (!m_osgt.queueInclusion && !m_osgt.editedOrder)
        return;
    data::Connection &connection = *database();
    const data::Params key = queueKey();
    connection.exec(QString::fromUtf8(sql::Q_TravaOrdemIntegracao), {{QStringLiteral("chave"), key.value(QStringLiteral("chave"))}});
    const char *statement = m_osgt.queueInclusion ? sql::Q_InsereInclusaoOsgt : sql::Q_InsereAtualizacaoOsgt;
    // An inclusion queued meanwhile by another workstation is shown as well.
    m_osgt.queued = connection.exec(QString::fromUtf8(statement), key).rowCount() > 0 || m_osgt.queueInclusion;
}

void TF_OrdemVendaExportacaoDetalhe::integrationSaved()
{
    if (!m_osgt.queued)
        return;
    m_osgt.queued = false;
    showIntegrationQueue();
}
} // namespace velta::screens::export_order
