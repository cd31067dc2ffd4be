#pragma once
// The export dialog ("Exportar"): the user picks the format ("Excel" or "PDF") and the
// target file, and "&Salvar" writes the dataset as a spreadsheet or the report as a PDF
// file (the typed path with ".pdf" added) through the dialog's own print screen.

#include "framework/screens/C_Consult_Form5.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
namespace velta::framework::print {
class TF_Print_Form5;
} // namespace velta::framework::print

namespace velta::data {
class Dataset;
} // namespace velta::data
namespace velta::framework::report {
class Report;
} // namespace velta::framework::report

namespace velta::framework::print {
class TF_RelatorioExportar : public framework::screens::TF_Consult_Form5
{
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget *parent = nullptr);
    ~TF_RelatorioExportar() override;

    QLabel *L_Formato = nullptr;
    QComboBox *cxComboFormaExportar = nullptr;  // "Excel", "PDF"
    QLabel *L_Caminho = nullptr;
    QLineEdit *caminho = nullptr;
    QToolButton *b_arquivo = nullptr;

    // What to export; not owned.
    velta::data::Dataset *Q_Registro = nullptr;
    velta::framework::report::Report *ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    // The print screen whose export helpers write the files; owned by this dialog.
    TF_Print_Form5 *F_Print_Form5 = nullptr;

protected:
    bool B_LocalizaClick() override;
    void FormShow() override;
    void retranslateUi() override;

private:
    void b_arquivoClick();
};
} // namespace velta::framework::print
