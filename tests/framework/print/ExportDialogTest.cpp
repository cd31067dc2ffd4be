// The export dialog: format and path, the save dialog's default extension, and the
// writers it calls.
#include "PrintTestSupport.h"

#include "framework/print/C_Print_Form5.h"
#include "framework/print/U_RelatorioExportar.h"
#include "ReportTestTools.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace velta::framework::core;
using namespace velta::framework::print;

using namespace velta;
using namespace velta::test;

namespace {

class ExportDialog : public PrintTest
{
};

} // namespace

// The dialog's captions, and "Excel" chosen whenever it shows.
TEST_F(ExportDialog, CaptionsAndFormatOnShow)
{
    TF_RelatorioExportar dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Exportar"));
    EXPECT_EQ(dialog.B_Localiza->text(), QStringLiteral("&Salvar"));
    EXPECT_EQ(dialog.B_Localiza->toolTip(), QStringLiteral("Salvar"));
    EXPECT_TRUE(dialog.b_detalhe->isHidden());
    EXPECT_TRUE(dialog.b_imprime->isHidden());
    EXPECT_EQ(dialog.L_Formato->text(), QStringLiteral("Formato"));
    EXPECT_EQ(dialog.L_Caminho->text(), QStringLiteral("Caminho"));
    ASSERT_EQ(dialog.cxComboFormaExportar->count(), 2);
    EXPECT_EQ(dialog.cxComboFormaExportar->itemText(0), QStringLiteral("Excel"));
    EXPECT_EQ(dialog.cxComboFormaExportar->itemText(1), QStringLiteral("PDF"));
    dialog.cxComboFormaExportar->setCurrentIndex(1);
    dialog.show();
    EXPECT_EQ(dialog.cxComboFormaExportar->currentText(), QStringLiteral("Excel"));
}

// "&Salvar" without a path asks for one, puts the focus on it and writes nothing.
TEST_F(ExportDialog, SaveWithoutPathAsksForIt)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    const std::unique_ptr<data::Dataset> lines = openLines();
    TF_RelatorioExportar dialog;
    dialog.Q_Registro = lines.get();
    dialog.ppRelatorio = sample.report.get();
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.B_Localiza->click();
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!")});
    EXPECT_EQ(dialogs.last().kind, MessageKind::Information);
    EXPECT_TRUE(dialog.caminho->hasFocus());
    EXPECT_TRUE(filesLeft().isEmpty());
}

// "PDF" writes the report to the typed path with ".pdf" added; "Excel" writes the dataset
// to the path as typed.
TEST_F(ExportDialog, FormatChoosesWriterAndTarget)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    const std::unique_ptr<data::Dataset> lines = openLines();
    struct Case
    {
        const char *format;
        const char *typed;
        const char *written;
        QByteArray magic;
    };
    for (const Case &c : {Case{"PDF", "relatorio", "relatorio.pdf", "%PDF"}, Case{"Excel", "planilha", "planilha", "PK"}}) {
        SCOPED_TRACE(c.format);
        TF_RelatorioExportar dialog;
        dialog.Q_Registro = lines.get();
        dialog.ppRelatorio = sample.report.get();
        dialog.show();
        dialog.cxComboFormaExportar->setCurrentText(QString::fromLatin1(c.format));
        dialog.caminho->setText(path(QString::fromLatin1(c.typed)));
        dialogs.answer(DialogResult::No);  // the spreadsheet is not opened
        dialog.B_Localiza->click();
        EXPECT_TRUE(contents(path(QString::fromLatin1(c.written))).startsWith(c.magic));
    }
    EXPECT_EQ(filesLeft(), (QStringList{"planilha", "relatorio.pdf"}));
}

// The file button puts the chosen name into the path, with "xlsx" when it has no
// extension; a cancelled save dialog keeps the path.
TEST_F(ExportDialog, FileButtonAddsTheDefaultExtension)
{
    TF_RelatorioExportar dialog;
    struct Case
    {
        const char *chosen;
        const char *expected;
    };
    for (const Case &c : {Case{"/dados/vendas", "/dados/vendas.xlsx"}, Case{"/dados/vendas.csv", "/dados/vendas.csv"},
                          Case{"", "/dados/vendas.csv"}}) {
        dialogs.chooseFile(QString::fromLatin1(c.chosen));
        dialog.b_arquivo->click();
        EXPECT_EQ(dialog.caminho->text(), QString::fromLatin1(c.expected)) << c.chosen;
    }
}

// exportar_relatorio opens the dialog modally with the dataset, the report and the column
// count, and frees it afterwards.
TEST_F(ExportDialog, ExportarRelatorioOpensTheDialog)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    const std::unique_ptr<data::Dataset> lines = openLines();
    TF_Print_Form5 screen;
    bool seen = false;
    whenModalShows(&screen, "velta::framework::print::TF_RelatorioExportar", [&](QWidget *window) {
        auto *dialog = static_cast<TF_RelatorioExportar *>(window);
        seen = true;
        EXPECT_EQ(dialog->Q_Registro, lines.get());
        EXPECT_EQ(dialog->ppRelatorio, sample.report.get());
        EXPECT_EQ(dialog->NumeroTotalColunas, 5);
        dialog->cxComboFormaExportar->setCurrentIndex(1);
        dialog->caminho->setText(path(QStringLiteral("ordens")));
        dialog->B_Localiza->click();
        dialog->close();
    });
    screen.exportar_relatorio(*lines, *sample.report, 5);
    EXPECT_TRUE(seen);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Relatório exportado com sucesso")});
    EXPECT_EQ(reporttest::pdfPageCount(path(QStringLiteral("ordens.pdf"))), 2);
    EXPECT_TRUE(screen.findChildren<TF_RelatorioExportar *>().isEmpty());
}
