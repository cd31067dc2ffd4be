#include "screens/export_order/InvoicesPanel.h"

#include "framework/core/ExceptionGuard.h"
#include "framework/editors/TDBText.h"
#include "screens/export_order/DetailContext.h"
#include "screens/export_order/DetalheSql.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velta::framework::core;
using namespace velta::framework::editors;

namespace velta::screens::export_order {
using velta::framework::editors::TDBText;
namespace sql = velta::screens::export_order::sql;

InvoicesPanel::InvoicesPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("InvoicesPanel"), parent)
    , Q_Invoice(context.connection())
{
    Q_Invoice.setSql(QString::fromUtf8(sql::Q_Invoice));
    for (const char *name : {"VALOR_FRETE", "VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL", "PERCENTUAL_COMISSAO",
                             "VALOR_PREVISTO"})
        Q_Invoice.fieldDef(QString::fromLatin1(name)).displayFormat = QStringLiteral(",0.00");
    Q_Invoice.fieldDef(QStringLiteral("VALOR_TAXA_CAMBIO")).displayFormat = QStringLiteral(",0.0000");

    auto *layout = new QVBoxLayout(this);
    auto *closure = new QHBoxLayout;
    B_EncerrarExpedicao = new QPushButton(this);
    B_EncerrarExpedicao->setObjectName(QStringLiteral("B_EncerrarExpedicao"));
    B_EncerrarExpedicao->setEnabled(false);
    connectGuarded(B_EncerrarExpedicao, &QPushButton::clicked, this, [this] { m_context.closeOrReopenShipment(); });
    lbFechamento = new TDBText(context.recordSource(), QStringLiteral("FECHAMENTO"), this);
    lbFechamento->setObjectName(QStringLiteral("lbFechamento"));
    closure->addWidget(B_EncerrarExpedicao);
    closure->addWidget(lbFechamento, 1);
    layout->addStretch(1);
    layout->addLayout(closure);
    InvoicesPanel::retranslateUi();
}

InvoicesPanel::~InvoicesPanel() = default;

void InvoicesPanel::openInvoices()
{
    Q_Invoice.close();
    Q_Invoice.setParam(QStringLiteral("id_ordem_venda"), m_context.record().field(QStringLiteral("ID_ORDEM_VENDA")).value());
    Q_Invoice.setParam(QStringLiteral("id_invoice"), QVariant());
    Q_Invoice.setParam(QStringLiteral("utiliza_valor_base_fob"),
                       m_context.parameterIs(QStringLiteral("UTILIZA_VALOR_BASE_FOB"), 1) ? 1 : 0);
    Q_Invoice.open();
}

void InvoicesPanel::setShipmentClosed(bool closed)
{
    m_closed = closed;
    retranslateUi();
}

void InvoicesPanel::showOrder()
{
    // Captions the value columns with CIFRA_MOEDA_NACIONAL and CIFRA_MOEDA, and shows the FOB,
    // freight and value columns by utiliza_valor_base_fob.
}

void InvoicesPanel::applyEnabling()
{
    // Closing and reopening write at once: never in a consultation or a read-only opening.
    m_context.enableControl(B_EncerrarExpedicao, true);
    // Add and delete of the invoices and their menu items, through enableControl(): always
    // without the logistics integration, with it by OSGT_PERMITE_EDITAR_INVOICE.
}

void InvoicesPanel::loadOnFirstShow()
{
    openInvoices();
    // Then the invoice selection rules, the containers and their contents.
}

void InvoicesPanel::closeOrder()
{
    Q_Invoice.close();
    // And the containers and their contents.
}

void InvoicesPanel::retranslateUi()
{
    B_EncerrarExpedicao->setText(m_closed ? tr("&Desfazer Encerramento Expedição") : tr("&Encerrar Expedição"));
}
} // namespace velta::screens::export_order
