// The print screens' base: guarded preview and print buttons, PDF and spreadsheet exports
// read back with poppler and openpyxl, overwriting, cancelling.
#include "PrintTestSupport.h"

#include "framework/print/C_Print_Form5.h"
#include "framework/report/U_Preview.h"
#include "ReportTestTools.h"
#include "translations/Language.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QProgressDialog>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

using namespace velta::framework::core;
using namespace velta::framework::print;
using namespace velta::framework::report;

using namespace velta;
using namespace velta::test;
using velta::framework::report::Report;

namespace {

// A print screen whose preview button previews the sample report and whose print button
// counts; either can be told to fail.
class SamplePrint : public TF_Print_Form5
{
public:
    // Not owned. It must be set before the preview button is pressed without fail, because
    // B_VisualizaClick dereferences it, and the report must outlive the screen.
    Report *report = nullptr;
    // Counts calls of the handler, not previews on the screen: it goes up before the throw, so a
    // failing press counts too.
    int previews = 0;
    int prints = 0;
    bool fail = false;

protected:
    void B_VisualizaClick(QObject *Sender) override
    {
        ++previews;
        // Thrown straight out of the handler. The base's click handling has to catch it, show its
        // text as a message and clear BotaoClicado, which the double-click test checks.
        if (fail)
            throw std::runtime_error("falha na visualização");
        // Runs the preview as a modal window, so this call does not return until something closes
        // it.
        Preview(Sender, *report);
    }
    void B_ImprimeClick(QObject *Sender) override
    {
        ++prints;
        EXPECT_EQ(Sender, B_Imprime);
    }
};

// Adds nothing to PrintTest; it only gives these tests a suite name of their own.
class PrintForm : public PrintTest
{
};

QStringList shownTexts(const ScriptedDialogService &dialogs)
{
    return dialogs.texts();
}

// Compared character for character, including the space before the line break.
const QString overwriteQuestion = QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?");
const QString exported = QStringLiteral("Relatório exportado com sucesso");

} // namespace

// The screen's caption, its buttons' captions and hints, and the hidden export and send.
TEST_F(PrintForm, CaptionsAndButtons)
{
    TF_Print_Form5 screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Relatorio"));
    struct Case
    {
        QToolButton *button;
        const char *text;
        const char *hint;
        bool shown;
    };
    for (const Case &c : {Case{screen.B_Visualiza, "&Visualiza", "Exibir o relatório em vídeo", true},
                          Case{screen.B_Imprime, "&Imprime", "Imprimir o relatório", true},
                          Case{screen.B_Exportar, "E&xportar", "Exportar", false},
                          Case{screen.B_Envia, "&Envia", "Enviar E-mail", false},
                          Case{screen.B_Sair, "&Sair", "Fechar a janela", true}}) {
        EXPECT_EQ(c.button->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.button->toolTip(), QString::fromUtf8(c.hint)) << c.text;
        // isHidden and not isVisible: the screen is never shown here, so every child would report
        // itself as not visible, while isHidden tells only whether the button itself is hidden.
        EXPECT_EQ(!c.button->isHidden(), c.shown) << c.text;
    }
    EXPECT_EQ(screen.XLS.sheetName, QStringLiteral("Relatório"));
}

// "&Visualiza" pressed twice quickly gives one preview: the second click arrives while the
// first preview is open and is ignored; afterwards the button works again, also after a
// handler failed.
TEST_F(PrintForm, VisualizaPressedTwiceQuicklyGivesOnePreview)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    SamplePrint screen;
    // The screen borrows the report. sample is declared first, so it is destroyed after the
    // screen.
    screen.report = sample.report.get();
    screen.show();
    // Every preview that shows is counted and closed.
    int previewsShown = 0;
    // A preview blocks in its own event loop, and this timer keeps firing inside that loop, which
    // is how the test gets to close it. As a stack object declared after its parent screen, it is
    // destroyed first, so the parent never tries to delete it.
    QTimer closer(&screen);
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // There may be no modal widget, or one of another kind; the cast then gives null and the
        // tick does nothing.
        if (auto *preview = qobject_cast<TF_Preview *>(QApplication::activeModalWidget()); preview && preview->isVisible()) {
            ++previewsShown;
            // The flag must be up for as long as the preview is open, since it is what turns a
            // second click away.
            EXPECT_TRUE(screen.BotaoClicado);
            preview->reject();
        }
    });
    closer.start();
    // Both clicks are queued before any event runs, so the second is delivered by the first
    // preview's event loop. Calling click() twice directly would not test this: the first call
    // would return only after its preview had closed.
    QMetaObject::invokeMethod(screen.B_Visualiza, &QToolButton::click, Qt::QueuedConnection);
    QMetaObject::invokeMethod(screen.B_Visualiza, &QToolButton::click, Qt::QueuedConnection);
    QApplication::processEvents();
    // A second pass delivers anything the first left queued, so a late click would still show up
    // in the counts below.
    QApplication::processEvents();
    EXPECT_EQ(screen.previews, 1);
    EXPECT_EQ(previewsShown, 1);
    EXPECT_FALSE(screen.BotaoClicado);

    screen.fail = true;
    // Called directly, so an exception that got past the base would come out here and fail the
    // test.
    screen.B_Visualiza->click();
    EXPECT_FALSE(screen.BotaoClicado);
    EXPECT_EQ(shownTexts(dialogs), QStringList{QStringLiteral("falha na visualização")});

    screen.fail = false;
    screen.B_Visualiza->click();
    // The count runs on from the first part: one preview then and one now. The failed press opened
    // none, although it did raise screen.previews.
    EXPECT_EQ(previewsShown, 2);
    screen.B_Imprime->click();
    EXPECT_EQ(screen.prints, 1);
}

// Exporting onto an existing file and answering No leaves it byte for byte and shows
// nothing after the question.
TEST_F(PrintForm, ExistingFileAnsweredNoStaysUntouched)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    const std::unique_ptr<data::Dataset> lines = openLines();
    struct Case
    {
        const char *name;
        // Hides the differing signatures of the three exports, so one loop can hold them all to
        // the same behaviour.
        std::function<void(TF_Print_Form5 &, const QString &)> exportTo;
    };
    const Case cases[] = {
        {"pdf", [&](TF_Print_Form5 &s, const QString &f) { s.exportar_pdf(*sample.report, f); }},
        {"excel2", [&](TF_Print_Form5 &s, const QString &f) { s.exportar_excel2(*lines, f); }},
        {"excel", [&](TF_Print_Form5 &s, const QString &f) { s.exportar_excel(*lines, f, 0); }},
    };
    // The explicit length carries the zero byte into the array; built from the bare literal, the
    // text would end before it. The line break and the zero byte would reveal a file rewritten as
    // text.
    const QByteArray mine("planilha do usuário\r\n\x00\x01", 23);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog service is shared by all passes, so it is emptied to let the size check below
        // count this pass alone.
        dialogs.clear();
        const QString target = path(QString::fromLatin1(c.name) + QStringLiteral(".out"));
        write(target, mine);
        TF_Print_Form5 screen;
        // The answer has to be scripted beforehand, because the question is asked and answered
        // inside the export call.
        dialogs.answer(DialogResult::No);
        c.exportTo(screen, target);
        EXPECT_EQ(contents(target), mine);
        // Exactly one dialog means that no success message followed the question. It is an ASSERT
        // because the lines below read the last dialog.
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.last().text, overwriteQuestion);
        EXPECT_EQ(dialogs.last().kind, MessageKind::Warning);
        EXPECT_EQ(dialogs.last().buttons, MessageButtons::YesNo);
    }
    // Listed in name order, not in the order of the cases. The exact match also proves that no
    // temporary file was left behind.
    EXPECT_EQ(filesLeft(), (QStringList{"excel.out", "excel2.out", "pdf.out"}));
}

// The PDF export as a reader sees it: pages, each order on its own page, totals and
// formats; then the success message. Answering Yes replaces an existing file.
TEST_F(PrintForm, PdfExportReadBack)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    TF_Print_Form5 screen;
    const QString target = path(QStringLiteral("ordens.pdf"));
    write(target, "antigo");
    dialogs.answer(DialogResult::Yes);
    screen.exportar_pdf(*sample.report, target);

    // The order matters: the question comes before the file is written, the success message after.
    EXPECT_EQ(shownTexts(dialogs), (QStringList{overwriteQuestion, exported}));
    EXPECT_EQ(reporttest::pdfPageCount(target), 2);
    const QStringList pages = reporttest::pdfPages(target);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("OV-2024/010")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("OV-2024/020")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("OV-2024/020")));
    // simplified() collapses the runs of spaces and line breaks that the page layout puts between
    // columns. The figures agree with each other: 1.234,500 less 1.030,250 is 204,250.
    EXPECT_TRUE(pages[0].simplified().contains(QStringLiteral("Total OV-2024/010 1.234,500 1.030,250 204,250")));
    EXPECT_TRUE(pages[1].simplified().contains(QStringLiteral("-12,500")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Página 2 de 2")));
    EXPECT_EQ(filesLeft(), QStringList{QStringLiteral("ordens.pdf")});
}

// A long PDF export cancelled from its progress window leaves no file (and an existing
// one as it was), no temporary file, and no success message.
TEST_F(PrintForm, CancelledPdfExportLeavesNothing)
{
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "existing file" : "new file");
        dialogs.clear();
        reporttest::SalesOrderReport sample;
        // Enough orders to run well past the third page, so the cancel arrives while there is
        // still work to stop.
        sample.fill(300);
        TF_Print_Form5 screen;
        int pagesStarted = 0;
        // The hook runs inside the export, after each page header band is printed, which gives the
        // test a fixed point at which to cancel.
        sample.report->onAfterPrint(QStringLiteral("cabecalho"), [&](framework::report::BandEvent &) {
            if (++pagesStarted == 3) {
                // Found through the screen, so the export has to create its progress window as a
                // descendant of the screen.
                auto *progress = screen.findChild<QProgressDialog *>();
                // A failed ASSERT in a lambda leaves only the lambda; the export would then run on
                // and the page count below would fail as well.
                ASSERT_NE(progress, nullptr);
                progress->cancel();
            }
        });
        const QString target = path(QStringLiteral("longo.pdf"));
        // Each pass starts without the file, so only the existing-file pass meets the overwrite
        // question.
        QFile::remove(target);
        if (existing) {
            write(target, "anterior");
            dialogs.answer(DialogResult::Yes);
        }
        screen.exportar_pdf(*sample.report, target);

        EXPECT_EQ(pagesStarted, 3);  // stopped at the next page
        EXPECT_EQ(shownTexts(dialogs), existing ? QStringList{overwriteQuestion} : QStringList{});
        if (existing) {
            EXPECT_EQ(contents(target), QByteArray("anterior"));
            EXPECT_EQ(filesLeft(), QStringList{QStringLiteral("longo.pdf")});
        } else {
            EXPECT_TRUE(filesLeft().isEmpty()) << filesLeft().join(u' ').toStdString();
        }
    }
}

// exportar_excel2 keeps the fields' types (a date field lands as a date cell, a text field
// unchanged even when it looks like a number, amounts as numbers in their format), puts the
// dataset back on its record, then offers to open the file with the desktop.
TEST_F(PrintForm, SpreadsheetKeepsFieldTypesAndOffersToOpenIt)
{
    // The desktop finds no program for the file.
    struct NoProgram : ScriptedDialogService
    {
        bool openUrl(const QUrl &url) override
        {
            // The base still records the address, so the attempt is counted in openedUrls() even
            // though the answer is that nothing opened.
            ScriptedDialogService::openUrl(url);
            return false;
        }
    };
    const QString viewQuestion = QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?");
    const QString noProgram =
        QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes softwares estão instalado!");
    struct Case
    {
        const char *name;
        int answer;
        bool desktopOpens;
        QStringList texts;
        // Attempts to open the file, successful or not: the case where nothing opens it also
        // expects 1.
        int opened;
    };
    const Case cases[] = {
        {"view", DialogResult::Yes, true, {viewQuestion}, 1},
        {"do not view", DialogResult::No, true, {viewQuestion}, 0},
        {"nothing opens it", DialogResult::Yes, false, {viewQuestion, noProgram}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NoProgram noProgramDialogs;
        ScriptedDialogService &used = c.desktopOpens ? dialogs : noProgramDialogs;
        dialogs.clear();
        // Declared after noProgramDialogs, so it ends before the service it refers to is
        // destroyed.
        ScopedDialogService scoped(used);
        const std::unique_ptr<data::Dataset> lines = openLines();
        // Puts the dataset on a known record. The export walks through all the rows, and the
        // recNo() check afterwards shows that it came back.
        lines->moveTo(1);
        const QString target = path(QString::fromLatin1(c.name).replace(u' ', u'_') + QStringLiteral(".xlsx"));
        TF_Print_Form5 screen;
        used.answer(c.answer);
        screen.exportar_excel2(*lines, target);

        EXPECT_EQ(used.texts(), c.texts);
        // An ASSERT, because first() below needs a non-empty list.
        ASSERT_EQ(used.openedUrls().size(), c.opened);
        if (c.opened) {
            EXPECT_EQ(used.openedUrls().first(), QUrl::fromLocalFile(target));
        }
        if (!c.desktopOpens) {
            EXPECT_EQ(used.last().caption, QStringLiteral(".:: Advertência ::."));
        }
        EXPECT_EQ(lines->recNo(), 1);

        const QJsonObject book = reporttest::readXlsx(target);
        EXPECT_EQ(book.value(QStringLiteral("title")).toString(), QStringLiteral("Relatório"));
        // One caption row and three records, so record n stands in sheet row n + 1.
        EXPECT_EQ(book.value(QStringLiteral("rows")).toInt(), 4);
        QStringList captions;
        for (const char *cell : {"A1", "B1", "C1", "D1", "E1", "F1", "G1"})
            captions.append(reporttest::xlsxCell(book, cell).value(QStringLiteral("value")).toString());
        EXPECT_EQ(captions, (QStringList{"id", "Código", "Descrição", "data", "Valor", "embarque", "obs"}));
        EXPECT_EQ(reporttest::xlsxCell(book, "B2").value(QStringLiteral("value")).toString(), QStringLiteral("00123"));
        // The type is checked beside the value: stored as a number, the code would lose its
        // leading zeros and read 123.
        EXPECT_EQ(reporttest::xlsxCell(book, "B2").value(QStringLiteral("type")).toString(), QStringLiteral("s"));
        EXPECT_EQ(reporttest::xlsxCell(book, "B3").value(QStringLiteral("value")).toString(), QStringLiteral("0202.30.00"));
        EXPECT_EQ(reporttest::xlsxCell(book, "C3").value(QStringLiteral("value")).toString(), QStringLiteral("Contrafilé"));
        EXPECT_TRUE(reporttest::xlsxCell(book, "D2").value(QStringLiteral("date")).toBool());
        EXPECT_EQ(reporttest::xlsxCell(book, "D2").value(QStringLiteral("value")).toString(), QStringLiteral("2024-03-15T00:00:00"));
        // A null field leaves the cell out altogether, instead of writing an empty text or a zero
        // date.
        EXPECT_TRUE(reporttest::xlsxCell(book, "D4").isEmpty());  // null date
        EXPECT_EQ(reporttest::xlsxCell(book, "E2").value(QStringLiteral("value")).toDouble(), 1234.5);
        EXPECT_EQ(reporttest::xlsxCell(book, "E2").value(QStringLiteral("format")).toString(), QStringLiteral("#,##0.00"));
        EXPECT_EQ(reporttest::xlsxCell(book, "E4").value(QStringLiteral("value")).toDouble(), -12.5);
        EXPECT_EQ(reporttest::xlsxCell(book, "F2").value(QStringLiteral("value")).toString(), QStringLiteral("2024-03-15T10:30:00"));
        EXPECT_EQ(reporttest::xlsxCell(book, "A3").value(QStringLiteral("value")).toDouble(), 2);
    }
}

// exportar_excel types every cell by its text: numeric texts (a code) become numbers,
// dates dates, other texts stay; only the asked number of columns; then the success
// message.
TEST_F(PrintForm, TypedSpreadsheetReadsNumbersAndDatesFromTexts)
{
    const std::unique_ptr<data::Dataset> lines = openLines();
    struct Case
    {
        const char *name;
        // 0 asks for all seven columns, A to G; 4 stops at D.
        int columns;
        const char *lastCaptionCell;
        // Null when all columns are exported, as there is then no column to find missing.
        const char *beyondCell;
    };
    for (const Case &c : {Case{"all", 0, "G1", nullptr}, Case{"first four", 4, "D1", "E1"}}) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        const QString target = path(QString::fromLatin1(c.name).replace(u' ', u'_') + QStringLiteral(".xlsx"));
        TF_Print_Form5 screen;
        screen.exportar_excel(*lines, target, c.columns);
        // Only the success message: each case writes to its own new file name, so no overwrite
        // question is asked.
        EXPECT_EQ(shownTexts(dialogs), QStringList{exported});

        const QJsonObject book = reporttest::readXlsx(target);
        EXPECT_FALSE(reporttest::xlsxCell(book, c.lastCaptionCell).isEmpty());
        if (c.beyondCell) {
            EXPECT_TRUE(reporttest::xlsxCell(book, c.beyondCell).isEmpty());
        }
        // The same field that exportar_excel2 keeps as the text 00123 becomes the number 123 here,
        // because the type is read from the text. 0202.30.00 in the next row does not read as a
        // number and stays text.
        EXPECT_EQ(reporttest::xlsxCell(book, "B2").value(QStringLiteral("type")).toString(), QStringLiteral("n"));
        EXPECT_EQ(reporttest::xlsxCell(book, "B2").value(QStringLiteral("value")).toDouble(), 123);
        EXPECT_EQ(reporttest::xlsxCell(book, "B3").value(QStringLiteral("value")).toString(), QStringLiteral("0202.30.00"));
        EXPECT_EQ(reporttest::xlsxCell(book, "B4").value(QStringLiteral("value")).toString(), QStringLiteral("ABC-9"));
        EXPECT_EQ(reporttest::xlsxCell(book, "C2").value(QStringLiteral("value")).toString(), QStringLiteral("Picanha congelada"));
        EXPECT_TRUE(reporttest::xlsxCell(book, "D2").value(QStringLiteral("date")).toBool());
        EXPECT_EQ(reporttest::xlsxCell(book, "D2").value(QStringLiteral("value")).toString(), QStringLiteral("2024-03-15T00:00:00"));
        // Columns E to G exist only in the full export; with four columns these cells are absent.
        if (c.columns == 0) {
            EXPECT_EQ(reporttest::xlsxCell(book, "E2").value(QStringLiteral("value")).toDouble(), 1234.5);
            EXPECT_EQ(reporttest::xlsxCell(book, "F2").value(QStringLiteral("value")).toString(), QStringLiteral("2024-03-15T10:30:00"));
            EXPECT_EQ(reporttest::xlsxCell(book, "G2").value(QStringLiteral("value")).toString(), QStringLiteral("Embarque parcial"));
        }
    }
}

// The print screens speak the host's language: catches texts missing from the translations.
TEST_F(PrintForm, TextsFollowTheLanguage)
{
    struct Case
    {
        int language;
        const char *caption;
        const char *visualiza;
        const char *preview;
        const char *pageWidth;
    };
    for (const Case &c : {Case{2, "Informe", "&Visualiza", "Visualización", "Ancho de la Página"},
                          Case{3, "Report", "Pre&view", "Preview", "Page Width"},
                          Case{1, "Relatorio", "&Visualiza", "Visualização", "Largura da Página"}}) {
        // The language is chosen before the two windows are built, so this checks the texts they
        // take at construction, not a change while they are open. Language 1 comes last, which
        // leaves the Portuguese texts selected after the loop.
        ASSERT_TRUE(selectLanguage(c.language));
        TF_Print_Form5 screen;
        TF_Preview preview;
        EXPECT_EQ(screen.windowTitle(), QString::fromUtf8(c.caption)) << c.language;
        EXPECT_EQ(screen.B_Visualiza->text(), QString::fromUtf8(c.visualiza)) << c.language;
        EXPECT_EQ(preview.windowTitle(), QString::fromUtf8(c.preview)) << c.language;
        EXPECT_EQ(preview.AdrockComboBox1->itemText(0), QString::fromUtf8(c.pageWidth)) << c.language;
    }
}
