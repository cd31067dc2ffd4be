#pragma once

#include "framework/report/Report.h"
#include "framework/report/ReportOutput.h"
#include "framework/report/ReportViewer.h"

#include <QDialog>


#include <exception>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;
class QToolButton;

namespace velta::framework::core {
class TNumEdit;
} // namespace velta::framework::core

// The report preview window ("Visualização"): a tool bar with exit, print, page buttons,
// the page number field and the zoom list, the viewer and a status line. The report is
// generated when the page number field first gets the focus, right after the window shows:
// the first page shows as soon as it is laid out and the window answers while the rest is
// (ReportViewer::generate), with a progress bar and "Cancelar" in the status line. Closing
// the window, or "Cancelar", stops the generation. "&Imprime" waits for the whole report
// (it is disabled meanwhile) and asks the dialog service's print dialog (DialogService.h)
// for the printer.
namespace velta::framework::report {
class TF_Preview : public QDialog
{
    Q_OBJECT

public:
    explicit TF_Preview(QWidget *parent = nullptr);
    ~TF_Preview() override;

    // Attaches the report and shows the window modally. An error raised while the report
    // is generated closes the window and is thrown again from here.
    int Execute(velta::framework::report::Report &report);
    void setReport(velta::framework::report::Report *report) { m_report = report; }

    QToolBar *ToolBar1 = nullptr;
    QToolButton *B_Sair = nullptr;
    QToolButton *B_Imprime = nullptr;
    QToolButton *B_Primeira = nullptr;
    QToolButton *B_Anterior = nullptr;
    QToolButton *B_Proxima = nullptr;
    QToolButton *B_Ultima = nullptr;
    QLabel *L_Paginacao = nullptr;
    velta::framework::core::TNumEdit *NumEdit1 = nullptr; // no decimals
    QLabel *L_Zoom = nullptr;
    QComboBox *AdrockComboBox1 = nullptr;
    velta::framework::report::ReportViewer *ppViewer1 = nullptr;
    QLabel *L_Status = nullptr;
    QProgressBar *PB_Progresso = nullptr; // shown while the report is generated
    QPushButton *B_Cancelar = nullptr;    // likewise; closes the window
    QMenu *PopupMenu1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *Irparapgina1 = nullptr;
    QAction *Zoom1 = nullptr;
    QAction *Sair1 = nullptr;
    bool Executed = false;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void generate();
    void showGenerating(bool generating);
    void B_ImprimeClick();
    void AdrockComboBox1Change(int index);
    void NumEdit1Exit();
    bool navigationKey(int key, Qt::KeyboardModifiers modifiers);

    velta::framework::report::Report *m_report = nullptr;
    std::exception_ptr m_error;
    bool m_generationQueued = false;
};
} // namespace velta::framework::report
