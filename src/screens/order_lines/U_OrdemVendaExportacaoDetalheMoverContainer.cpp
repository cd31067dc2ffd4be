/*
 * Asks for a target invoice, typed or searched, and hands it to ContainerAcoes to move a container
 * there; a derived dialog adds a number of copies and copies instead. The dialogs do no checking
 * of the invoice themselves: the result of the action decides whether they close, and after a
 * refusal the entries stay for correction. The derived class builds on the base's grid, and its
 * show and translation steps run the base's first.
 */
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheMoverContainer.h"

#include "framework/core/ExceptionGuard.h"
#include "screens/order_lines/ContainerAcoes.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

using namespace velta::framework::core;

namespace velta::screens::order_lines {

TF_OrdemVendaExportacaoDetalheMoverContainer::TF_OrdemVendaExportacaoDetalheMoverContainer(ContainerAcoes &acoes,
                                                                                           QWidget *parent)
    : TFilter5(parent)
    , m_acoes(acoes)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheMoverContainer"));
    auto *grid = new QGridLayout(ClientArea);
    lbInvoice = new QLabel(ClientArea);
    edtInvoiceDestino = new QLineEdit(ClientArea);
    edtInvoiceDestino->setObjectName(QStringLiteral("edtInvoiceDestino"));
    // Lets eventFilter see the keys pressed in the field, which is how F3 starts the search from
    // there.
    edtInvoiceDestino->installEventFilter(this);
    B_Invoice = new QToolButton(ClientArea);
    B_Invoice->setObjectName(QStringLiteral("B_Invoice"));
    B_Invoice->setText(QStringLiteral("..."));
    grid->addWidget(lbInvoice, 0, 0);
    grid->addWidget(edtInvoiceDestino, 0, 1);
    grid->addWidget(B_Invoice, 0, 2);
    // The guarded connection catches what the search throws, since an exception must not escape
    // from a slot into Qt's event loop.
    connectGuarded(B_Invoice, &QToolButton::clicked, this, [this] { B_InvoiceClick(); });
    TF_OrdemVendaExportacaoDetalheMoverContainer::retranslateUi();
}

void TF_OrdemVendaExportacaoDetalheMoverContainer::retranslateUi()
{
    TFilter5::retranslateUi();
    setWindowTitle(tr("Mover Container..."));
    lbInvoice->setText(tr("Invoice Destino"));
}

bool TF_OrdemVendaExportacaoDetalheMoverContainer::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested before the cast, which is valid for key events alone.
    if (watched == edtInvoiceDestino && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F3) {
        guard(this, [this] { B_InvoiceClick(); });
        // The key counts as handled, so the line edit does not receive it as well.
        return true;
    }
    return TFilter5::eventFilter(watched, event);
}

void TF_OrdemVendaExportacaoDetalheMoverContainer::FormShow()
{
    TFilter5::FormShow();
    edtInvoiceDestino->clear();
    edtInvoiceDestino->setFocus();
}

void TF_OrdemVendaExportacaoDetalheMoverContainer::B_InvoiceClick()
{
    const QString numero = m_acoes.pesquisaInvoice();
    // An empty number means nothing was chosen; what the user had typed stays.
    if (!numero.isEmpty())
        edtInvoiceDestino->setText(numero);
}

void TF_OrdemVendaExportacaoDetalheMoverContainer::B_OKClick()
{
    if (m_acoes.moveContainer(edtInvoiceDestino->text()))
        accept();
}

TF_OrdemVendaExportacaoDetalheCopiarContainer::TF_OrdemVendaExportacaoDetalheCopiarContainer(ContainerAcoes &acoes,
                                                                                             QWidget *parent)
    : TF_OrdemVendaExportacaoDetalheMoverContainer(acoes, parent)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheCopiarContainer"));
    // Relies on the base constructor having given ClientArea a QGridLayout with row 0 in use; a
    // change of layout there has to be followed here.
    auto *grid = static_cast<QGridLayout *>(ClientArea->layout());
    lbQuantidade = new QLabel(ClientArea);
    edtQuantidade = new QSpinBox(ClientArea);
    edtQuantidade->setObjectName(QStringLiteral("edtQuantidade"));
    // The spin box keeps the count between 1 and 9999, so copiaContainer is not asked for zero or
    // negative copies.
    edtQuantidade->setRange(1, 9999);
    grid->addWidget(lbQuantidade, 1, 0);
    grid->addWidget(edtQuantidade, 1, 1);
    TF_OrdemVendaExportacaoDetalheCopiarContainer::retranslateUi();
}

void TF_OrdemVendaExportacaoDetalheCopiarContainer::retranslateUi()
{
    TF_OrdemVendaExportacaoDetalheMoverContainer::retranslateUi();
    // Set after the base's call, which has just written the title of the move dialog.
    setWindowTitle(tr("Copiar Container..."));
    // Covers a call that comes before the constructor has created the label.
    if (lbQuantidade)
        lbQuantidade->setText(tr("Quantidade Ocorrências"));
}

void TF_OrdemVendaExportacaoDetalheCopiarContainer::FormShow()
{
    TF_OrdemVendaExportacaoDetalheMoverContainer::FormShow();
    edtQuantidade->setValue(1);
}

// Replaces the base's handler without calling it; otherwise the container would be moved as well
// as copied.
void TF_OrdemVendaExportacaoDetalheCopiarContainer::B_OKClick()
{
    if (m_acoes.copiaContainer(edtInvoiceDestino->text(), edtQuantidade->value()))
        accept();
}

} // namespace velta::screens::order_lines
