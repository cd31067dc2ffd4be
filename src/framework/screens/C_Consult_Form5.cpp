/*
 * Adds the locate, details, print and chart buttons to a single screen and connects each click,
 * inside the exception guard, to a virtual handler that derived screens override. Of these
 * handlers only locate does work here, settling the field being edited before a query runs.
 * Printing uses one printer that is created on first use and kept for the life of the screen.
 */
#include "framework/screens/C_Consult_Form5.h"

#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/LeaveChecks.h"
#include "framework/core/StandardIcon.h"

#include <QStyle>
#include <QToolButton>

using namespace velta::framework::core;

namespace velta::framework::screens {
using velta::framework::core::connectGuarded;

TF_Consult_Form5::TF_Consult_Form5(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // The exit button stays at the right end; the others come first.
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"), velta::framework::core::standardIcon(QStyle::SP_FileDialogContentsView, this));
    b_detalhe = addToolButton(QStringLiteral("b_detalhe"), velta::framework::core::standardIcon(QStyle::SP_FileDialogDetailedView, this));
    b_imprime = addToolButton(QStringLiteral("b_imprime"), velta::framework::core::standardIcon(QStyle::SP_FileDialogListView, this));
    b_grafico = addToolButton(QStringLiteral("b_grafico"), velta::framework::core::standardIcon(QStyle::SP_ComputerIcon, this));
    // Only hidden: the button is still connected and gets its texts, so a derived screen with a
    // chart just has to make it visible.
    b_grafico->setVisible(false);
    connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    connectGuarded(b_detalhe, &QToolButton::clicked, this, [this] { b_detalheClick(); });
    connectGuarded(b_imprime, &QToolButton::clicked, this, [this] { b_imprimeClick(); });
    connectGuarded(b_grafico, &QToolButton::clicked, this, [this] { b_graficoClick(); });
    TF_Consult_Form5::retranslateUi();
}

TF_Consult_Form5::~TF_Consult_Form5() = default;

// Each call returns the same printer, so what is set on it stays for the next print.
QPrinter &TF_Consult_Form5::PrintDialog1()
{
    if (!m_printDialog1)
        m_printDialog1 = std::make_unique<QPrinter>();
    return *m_printDialog1;
}

bool TF_Consult_Form5::PrintDialog1Execute()
{
    return velta::framework::core::Dialogs::print(PrintDialog1(), this);
}

void TF_Consult_Form5::CliqueTitulo(velta::data::Dataset &query, const QString &fieldName)
{
    // The qualified name picks the free function; unqualified, the call would find this member
    // instead.
    velta::framework::screens::CliqueTitulo(query, fieldName, velta::framework::screens::TitleClickVariant::AfterOrder);
}

bool TF_Consult_Form5::B_LocalizaClick()
{
    // The check runs while the field still has the focus. When it fails, the function returns
    // before clearing the focus, so the user stays on that field.
    if (!velta::framework::core::runPendingLeaveCheck(this))
        return false;
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    return true;
}

void TF_Consult_Form5::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    // Only the hints of B_Sair are set here, after the base's texts; its caption is left alone.
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Sair->setStatusTip(B_Sair->toolTip());
    setButtonText(B_Localiza, tr("&Localizar"), tr("Localiza um registro"));
    setButtonText(b_detalhe, tr("&Detalhes"), tr("Exibir detalhes do item selecionado"));
    setButtonText(b_imprime, tr("&Imprime"), tr("Imprimir os dados da consulta"));
    setButtonText(b_grafico, tr("&Gráfico"), tr("Exibir o gráfico da consulta"));
}
} // namespace velta::framework::screens
