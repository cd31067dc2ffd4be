#include "InvoicesPanel.h"

#include "TDBText.h"
#include "U_OrdemVendaExportacao.h"
#include "U_OrdemVendaExportacaoDetalhe.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using velta::framework::TDBText;

InvoicesPanel::InvoicesPanel(TF_OrdemVendaExportacaoDetalhe &detail, QWidget *parent)
    : DetailTabPanel(detail, QStringLiteral("InvoicesPanel"), parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *closure = new QHBoxLayout;
    B_EncerrarExpedicao = new QPushButton(this);
    B_EncerrarExpedicao->setObjectName(QStringLiteral("B_EncerrarExpedicao"));
    B_EncerrarExpedicao->setEnabled(false);
    lbFechamento = new TDBText(detail.list()->DS_MainTable, QStringLiteral("FECHAMENTO"), this);
    lbFechamento->setObjectName(QStringLiteral("lbFechamento"));
    closure->addWidget(B_EncerrarExpedicao);
    closure->addWidget(lbFechamento, 1);
    layout->addStretch(1);
    layout->addLayout(closure);
    retranslateUi();
}

InvoicesPanel::~InvoicesPanel() = default;

void InvoicesPanel::setShipmentClosed(bool closed)
{
    m_closed = closed;
    retranslateUi();
}

void InvoicesPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    DetailTabPanel::changeEvent(event);
}

void InvoicesPanel::retranslateUi()
{
    B_EncerrarExpedicao->setText(m_closed ? tr("&Desfazer Encerramento Expedição") : tr("&Encerrar Expedição"));
}
