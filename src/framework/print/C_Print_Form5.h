#pragma once
// The base of the print screens: preview and print buttons guarded against a second click
// while a report runs, the printer set-up dialog, and the export helpers (PDF, spreadsheet
// file, typed spreadsheet, and the export dialog).
//
// A derived screen overrides B_VisualizaClick and B_ImprimeClick; the base calls them from
// its guard with the pressed button as sender, so one handler may serve both and tell
// preview from print by the sender:
//
//   void B_VisualizaClick(QObject *Sender) override
//   {
//       if (Sender == B_Visualiza) Preview(Sender, ppRelatorio); else imprimir();
//   }
//
// Exports never write in place: a file is written beside the target and replaces it only
// when complete; an existing file is replaced only after the user agreed; long exports
// show progress and can be cancelled, leaving the target as it was.

#include "framework/report/Report.h"
#include "framework/report/SpreadsheetWriter.h"
#include "framework/screens/C_Global_Form5.h"

#include <QPrinter>

namespace velta::data {
class Dataset;
} // namespace velta::data

namespace velta::framework::print {
class TF_Print_Form5 : public framework::screens::TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget *parent = nullptr);
    ~TF_Print_Form5() override;

    QToolButton *B_Visualiza = nullptr;
    QToolButton *B_Imprime = nullptr;
    QToolButton *B_Exportar = nullptr;  // hidden unless a derived screen shows it
    QToolButton *B_Envia = nullptr;     // hidden unless a derived screen shows it

    // The printer that the set-up dialog configures.
    QPrinter PrintDialog1;
    // The spreadsheet writer's settings (sheet "Relatório").
    velta::framework::report::SheetOptions XLS;
    // True while a preview or print click is being handled.
    bool BotaoClicado = false;

    // Runs the printer set-up dialog over PrintDialog1; true when confirmed.
    bool B_ConfiguraClick();

    // Shows the report in a preview window, modally.
    void Preview(QObject *Sender, velta::framework::report::Report &report);

    // The dataset's first NumeroTotalColunas fields (all when 0) as a spreadsheet whose
    // cells are typed by their text: a number when it reads as one, else a date when it
    // reads as one, else the text; columns as wide as the longest value.
    void exportar_excel(velta::data::Dataset &Q_Registro, const QString &caminho, int NumeroTotalColunas);
    // Every field of the dataset as a spreadsheet: numbers as numbers, dates as dates,
    // everything else as the field's text; then offers to open the file.
    void exportar_excel2(velta::data::Dataset &Q_Registro, const QString &caminho);
    // The report as a PDF file.
    void exportar_pdf(velta::framework::report::Report &ppRelatorio, const QString &caminho);
    // Opens the export dialog for the dataset and its report.
    void exportar_relatorio(velta::data::Dataset &Q_Registro, velta::framework::report::Report &ppRelatorio,
                            int NumeroTotalColunas);

protected:
    virtual void B_VisualizaClick(QObject *Sender) {}
    virtual void B_ImprimeClick(QObject *Sender) {}
    virtual void B_ExportarClick() {}
    virtual void B_EnviaClick() {}
    void retranslateUi() override;

private:
    // The guard around the preview and print handlers.
    void guardedClick(QToolButton *button, void (TF_Print_Form5::*handler)(QObject *));
    // Asks before replacing an existing file; false when the user declines.
    bool mayWrite(const QString &caminho);
};
} // namespace velta::framework::print
