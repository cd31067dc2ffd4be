#pragma once
// The small dialogs that move the container focused in the "Invoices" tab to another invoice
// of the order ("Mover Container...") and copy it into one a number of times ("Copiar
// Container..."). Both are created once with the detail screen; the invoice field is emptied
// (and the quantity set to 1) on every show; OK runs the action of ContainerAcoes and closes
// the dialog only when it was done.

#include "framework/screens/C_Global_Form5.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace velta::screens::order_lines {

class ContainerAcoes;

class TF_OrdemVendaExportacaoDetalheMoverContainer : public framework::screens::TFilter5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoDetalheMoverContainer(ContainerAcoes &acoes, QWidget *parent = nullptr);

    QLabel *lbInvoice = nullptr;
    QLineEdit *edtInvoiceDestino = nullptr;
    QToolButton *B_Invoice = nullptr;

    // The invoice search: the number chosen written into the field.
    void B_InvoiceClick();

protected:
    void FormShow() override;
    void B_OKClick() override;
    void retranslateUi() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    ContainerAcoes &m_acoes;
};

class TF_OrdemVendaExportacaoDetalheCopiarContainer : public TF_OrdemVendaExportacaoDetalheMoverContainer
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoDetalheCopiarContainer(ContainerAcoes &acoes, QWidget *parent = nullptr);

    QLabel *lbQuantidade = nullptr;
    QSpinBox *edtQuantidade = nullptr;

protected:
    void FormShow() override;
    void B_OKClick() override;
    void retranslateUi() override;
};

} // namespace velta::screens::order_lines
