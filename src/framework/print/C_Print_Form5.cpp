/*
 * Runs the preview, print and export actions of a report screen. Preview and print clicks pass
 * through guardedClick, which settles pending edits, refuses a nested click and then calls the
 * derived screen's handler. Each export helper asks mayWrite first, then lets a report writer fill
 * the target while an ExportProgress window feeds it the cancel answer. The spreadsheet exports
 * read the dataset through a DatasetCursor inside a DatasetWalk, so the screen's current record
 * survives the walk. The outcome comes back as an ExportResult, which is turned into a message or
 * an exception.
 */
#include "framework/print/C_Print_Form5.h"

#include "data/Dataset.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/LeaveChecks.h"
#include "framework/core/StandardIcon.h"
#include "framework/print/DatasetCursor.h"
#include "framework/print/ExportProgress.h"
#include "framework/print/U_RelatorioExportar.h"
#include "framework/report/ReportOutput.h"
#include "framework/report/U_Preview.h"

#include <QApplication>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>

#include <memory>
#include <stdexcept>

using namespace velta::framework::core;
using namespace velta::framework::report;

namespace velta::framework::print {
using velta::framework::core::connectGuarded;
using velta::framework::report::ExportResult;

namespace {

// Walks a dataset for an export without its grids following, and puts its current record
// back afterwards.
class DatasetWalk
{
public:
    // The record number is taken before anything moves. Each disableControls() here is paired with
    // the enableControls() in the destructor, so the object must live exactly as long as the walk.
    explicit DatasetWalk(velta::data::Dataset &dataset)
        : m_dataset(dataset)
        , m_row(dataset.recNo())
    {
        m_dataset.disableControls();
    }
    ~DatasetWalk()
    {
        // The record is put back while the controls are still disabled, so they do not follow this
        // move either. A dataset that was closed or has become too short for the old number is
        // left where it stands.
        if (m_dataset.isActive() && m_row >= 0 && m_row < m_dataset.recordCount())
            m_dataset.moveTo(m_row);
        m_dataset.enableControls();
    }
    DatasetWalk(const DatasetWalk &) = delete;
    DatasetWalk &operator=(const DatasetWalk &) = delete;

private:
    velta::data::Dataset &m_dataset;
    int m_row;
};

// The dataset's first `count` fields (all when 0) as spreadsheet columns captioned with
// their display names; with their display formats or as their plain text.
std::vector<velta::framework::report::SheetColumn> sheetColumns(const velta::data::Dataset &dataset, int count, bool withFormats)
{
    // With 10 fields, a count of 3 gives 3 columns, 12 gives 10, and 0 or less gives all 10.
    const int n = count > 0 ? std::min(count, dataset.fieldCount()) : dataset.fieldCount();
    std::vector<velta::framework::report::SheetColumn> columns;
    columns.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const velta::data::Field f = dataset.field(i);
        columns.push_back({f.displayLabel(), f.name(), velta::framework::report::CellKind::Auto,
                           withFormats ? f.def().displayFormat : QString()});
    }
    return columns;
}

// The end of an export: the success message; nothing when the user cancelled; the error
// to the error dialog when it failed.
void announce(const ExportResult &result, QWidget *screen)
{
    switch (result.status) {
    case ExportResult::Status::Written:
        velta::framework::core::Dialogs::information(TF_Print_Form5::tr("Relatório exportado com sucesso"), {}, screen);
        break;
    case ExportResult::Status::Cancelled:
        break;
    case ExportResult::Status::TargetExists:
    case ExportResult::Status::Failed:
        // toStdString() encodes as UTF-8, so whoever shows what() must decode it as UTF-8 to keep
        // the accents.
        throw std::runtime_error(result.error.toStdString());
    }
}

} // namespace

// Creates the tool buttons, then wires them, then sets their texts; retranslateUi() uses the
// button pointers and so must come last.
TF_Print_Form5::TF_Print_Form5(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    B_Visualiza = addToolButton(QStringLiteral("B_Visualiza"), velta::framework::core::standardIcon(QStyle::SP_FileDialogContentsView, this));
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), velta::framework::core::standardIcon(QStyle::SP_DialogSaveButton, this));
    B_Exportar = addToolButton(QStringLiteral("B_Exportar"), velta::framework::core::standardIcon(QStyle::SP_DriveHDIcon, this));
    B_Envia = addToolButton(QStringLiteral("B_Envia"), velta::framework::core::standardIcon(QStyle::SP_ArrowForward, this));
    B_Exportar->setVisible(false);
    B_Envia->setVisible(false);
    XLS.sheetName = QStringLiteral("Relatório");

    // The handler goes in as a pointer to a virtual member, so the call inside guardedClick
    // reaches the derived screen's override.
    connectGuarded(B_Visualiza, &QToolButton::clicked, this,
                   [this] { guardedClick(B_Visualiza, &TF_Print_Form5::B_VisualizaClick); });
    connectGuarded(B_Imprime, &QToolButton::clicked, this,
                   [this] { guardedClick(B_Imprime, &TF_Print_Form5::B_ImprimeClick); });
    // Export and send call their handlers directly, without the leave check or the BotaoClicado
    // flag of guardedClick.
    connectGuarded(B_Exportar, &QToolButton::clicked, this, [this] { B_ExportarClick(); });
    connectGuarded(B_Envia, &QToolButton::clicked, this, [this] { B_EnviaClick(); });
    // Virtual calls do not reach derived classes during construction; a derived screen has to set
    // its own texts in its own constructor.
    TF_Print_Form5::retranslateUi();
}

TF_Print_Form5::~TF_Print_Form5() = default;

void TF_Print_Form5::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Relatorio"));
    setButtonText(B_Visualiza, tr("&Visualiza"), tr("Exibir o relatório em vídeo"));
    setButtonText(B_Imprime, tr("&Imprime"), tr("Imprimir o relatório"));
    setButtonText(B_Exportar, tr("E&xportar"), tr("Exportar"));
    setButtonText(B_Envia, tr("&Envia"), tr("Enviar E-mail"));
    setButtonText(B_Sair, tr("&Sair"), tr("Fechar a janela"));
}

// Order matters here: the edit is settled first, then the running flag is tested and set, and only
// then does the handler run.
void TF_Print_Form5::guardedClick(QToolButton *button, void (TF_Print_Form5::*handler)(QObject *))
{
    // A pending edit is finished first; a refused field keeps the focus and stops the click.
    if (!velta::framework::core::runPendingLeaveCheck(this))
        return;
    // Losing the focus lets the field run its focus-out work before the handler reads the screen.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    // Such a click can arrive because previews and progress windows process events while the first
    // handler is still on the stack. Returning before the scope guard exists leaves the outer
    // click's flag set.
    if (BotaoClicado)
        return;  // a report is already running
    BotaoClicado = true;
    // Clears the flag when the handler throws as well; otherwise both buttons would stay dead.
    const auto done = qScopeGuard([this] { BotaoClicado = false; });
    (this->*handler)(button);
}

bool TF_Print_Form5::B_ConfiguraClick()
{
    return velta::framework::core::Dialogs::print(PrintDialog1, this);
}

void TF_Print_Form5::Preview(QObject *Sender, velta::framework::report::Report &report)
{
    Q_UNUSED(Sender);
    TF_Preview preview(this);
    preview.Execute(report);
}

// A free path is accepted without a question. Once this returns true, callers pass
// Overwrite::Replace, since the user's consent is already settled.
bool TF_Print_Form5::mayWrite(const QString &caminho)
{
    if (!velta::framework::report::exportTargetExists(caminho))
        return true;
    return velta::framework::core::Dialogs::message(velta::framework::core::MessageKind::Warning,
                                   tr("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"), {},
                                   velta::framework::core::MessageButtons::YesNo, this)
        == velta::framework::core::DialogResult::Yes;
}

void TF_Print_Form5::exportar_pdf(velta::framework::report::Report &ppRelatorio, const QString &caminho)
{
    if (!mayWrite(caminho))
        return;
    velta::framework::print::ExportProgress progress(this, tr("Exportando o relatório ..."));
    const ExportResult result =
        velta::framework::report::exportPdf(ppRelatorio, caminho, {progress.progress(), velta::framework::report::Overwrite::Replace});
    announce(result, this);
}

void TF_Print_Form5::exportar_excel2(velta::data::Dataset &Q_Registro, const QString &caminho)
{
    if (!mayWrite(caminho))
        return;
    // Declared outside the block so that it outlives the progress window, which is closed before
    // any of the messages below appear.
    ExportResult result;
    {
        velta::framework::print::ExportProgress progress(this, tr("Exportando a planilha ..."));
        // A copy, because the callback set below is tied to the local progress object and must not
        // stay behind in XLS.
        velta::framework::report::SheetOptions options = XLS;
        options.overwrite = velta::framework::report::Overwrite::Replace;
        options.progress = progress.progress();
        // A throw from the dataset or the writer becomes a failed result, so both kinds of failure
        // end in the same message. The walk is undone before the handler runs.
        try {
            DatasetWalk walk(Q_Registro);
            velta::framework::print::DatasetCursor rows(Q_Registro);
            result = velta::framework::report::writeTableXlsx(rows, sheetColumns(Q_Registro, 0, true), caminho, options);
        } catch (const std::exception &e) {
            result = ExportResult::failed(QString::fromUtf8(e.what()));
        }
    }
    // A cancelled export ends silently; it must be sorted out before ok(), which would otherwise
    // decide whether the error message shows.
    if (result.status == ExportResult::Status::Cancelled)
        return;
    if (!result.ok()) {
        velta::framework::core::Dialogs::information(
            tr("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."), {}, this);
        return;
    }
    if (velta::framework::core::Dialogs::question(tr("Exportação concluída! \r\nDeseja visualizar a planilha?"),
                                 tr(".:: Processo Concluído ::."), velta::framework::core::MessageButtons::YesNo, this)
        != velta::framework::core::DialogResult::Yes)
        return;
    if (!velta::framework::core::Dialogs::openWithDesktop(caminho))
        velta::framework::core::Dialogs::warning(tr("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                                   "Verifique se algum destes softwares estão instalado!"),
                                velta::framework::core::Dialogs::warningCaption(), this);
}

// Unlike exportar_excel2, exceptions are not caught here: they leave to the caller after the
// locals have restored the record, the window and the cursor.
void TF_Print_Form5::exportar_excel(velta::data::Dataset &Q_Registro, const QString &caminho, int NumeroTotalColunas)
{
    if (!mayWrite(caminho))
        return;
    ExportResult result;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Qt stacks override cursors, so the one set above needs exactly one restore, on the
        // exception path too.
        const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        velta::framework::print::ExportProgress progress(this, tr("Exportando a planilha ..."));
        velta::framework::report::SheetOptions options = XLS;
        options.overwrite = velta::framework::report::Overwrite::Replace;
        options.progress = progress.progress();
        // Made before the cursor and so destroyed after it, when no more rows are read.
        DatasetWalk walk(Q_Registro);
        velta::framework::print::DatasetCursor rows(Q_Registro);
        result = velta::framework::report::writeTypedTextXlsx(rows, sheetColumns(Q_Registro, NumeroTotalColunas, false), caminho,
                                                   options);
    }
    // Called after the block, so the message appears with the normal cursor and no progress
    // window.
    announce(result, this);
}

// The dialog only gets pointers to the dataset and the report; both must stay alive until exec()
// returns, and they are set before it starts.
void TF_Print_Form5::exportar_relatorio(velta::data::Dataset &Q_Registro, velta::framework::report::Report &ppRelatorio,
                                        int NumeroTotalColunas)
{
    auto dialog = std::make_unique<TF_RelatorioExportar>(this);
    dialog->Q_Registro = &Q_Registro;
    dialog->ppRelatorio = &ppRelatorio;
    dialog->NumeroTotalColunas = NumeroTotalColunas;
    dialog->exec();
}
} // namespace velta::framework::print
