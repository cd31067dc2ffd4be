/*
 * Lets the user choose a format and a path, then hands the dataset or the report to the print
 * screen that writes the file. The caller sets Q_Registro or ppRelatorio before saving; the dialog
 * owns neither. The save action is the base screen's B_Localiza button under another caption, so
 * B_LocalizaClick() does the checks and starts the export.
 */
#include "framework/print/U_RelatorioExportar.h"

#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/print/C_Print_Form5.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

using namespace velta::framework::core;

namespace velta::framework::print {
namespace {

// The values are positions in cxComboFormaExportar, so they must follow the order in which the
// constructor adds its items.
enum Formato { Excel = 0, Pdf = 1 };

} // namespace

TF_RelatorioExportar::TF_RelatorioExportar(QWidget *parent)
    : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    b_detalhe->setVisible(false);
    b_imprime->setVisible(false);

    L_Formato = new QLabel(ClientArea);
    cxComboFormaExportar = new QComboBox(ClientArea);
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    L_Formato->setBuddy(cxComboFormaExportar);
    L_Caminho = new QLabel(ClientArea);
    caminho = new QLineEdit(ClientArea);
    caminho->setObjectName(QStringLiteral("caminho"));
    caminho->setMinimumWidth(320);
    L_Caminho->setBuddy(caminho);
    b_arquivo = new QToolButton(ClientArea);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setText(QStringLiteral("..."));

    auto *layout = new QGridLayout(ClientArea);
    layout->addWidget(L_Formato, 0, 0);
    layout->addWidget(cxComboFormaExportar, 0, 1);
    layout->addWidget(L_Caminho, 1, 0);
    layout->addWidget(caminho, 1, 1);
    layout->addWidget(b_arquivo, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);

    // The dialog is passed as parent, so Qt deletes the print screen with it.
    F_Print_Form5 = new TF_Print_Form5(this);
    velta::framework::core::connectGuarded(b_arquivo, &QToolButton::clicked, this, &TF_RelatorioExportar::b_arquivoClick);
    // Comes last because it sets texts on labels created above. The class is named since a virtual
    // call in a constructor would not reach a further derived class anyway.
    TF_RelatorioExportar::retranslateUi();
}

TF_RelatorioExportar::~TF_RelatorioExportar() = default;

void TF_RelatorioExportar::retranslateUi()
{
    // The base goes first, so that the caption set here for B_Localiza is the one that remains.
    TF_Consult_Form5::retranslateUi();
    setWindowTitle(tr("Exportar"));
    setButtonText(B_Localiza, tr("&Salvar"), tr("Salvar"));
    L_Formato->setText(tr("Formato"));
    L_Caminho->setText(tr("Caminho"));
}

void TF_RelatorioExportar::FormShow()
{
    TF_Consult_Form5::FormShow();
    // Each showing starts again at Excel; the path field is not reset here.
    cxComboFormaExportar->setCurrentIndex(Excel);
}

void TF_RelatorioExportar::b_arquivoClick()
{
    QString chosen = velta::framework::core::Dialogs::saveFileName({}, caminho->text(), tr("Planilha (*.xlsx);;Todos os arquivos (*)"), this);
    // An empty name means the user cancelled, and the path already typed stays.
    if (chosen.isEmpty())
        return;
    // A name such as "vendas" becomes "vendas.xlsx", while "vendas.xls" has a suffix and is kept.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".xlsx");  // the save dialog's default extension
    caminho->setText(chosen);
}

bool TF_RelatorioExportar::B_LocalizaClick()
{
    // The base may refuse, and then nothing is checked or written here.
    if (!TF_Consult_Form5::B_LocalizaClick())
        return false;
    if (caminho->text().isEmpty()) {
        velta::framework::core::Dialogs::information(tr("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"), {},
                                    this);
        caminho->setFocus();
        return false;
    }
    // Each format reads only its own source: PDF the report, Excel the dataset.
    if (cxComboFormaExportar->currentIndex() == Pdf) {
        if (ppRelatorio)
            F_Print_Form5->exportar_pdf(*ppRelatorio, caminho->text() + QStringLiteral(".pdf"));
    } else if (Q_Registro) {
        F_Print_Form5->exportar_excel2(*Q_Registro, caminho->text());
    }
    return true;
}
} // namespace velta::framework::print
