// The preview window, driven as a user would, offscreen.
#include "ReportTestTools.h"

#include "framework/report/DataCursor.h"
#include "framework/report/ReportBuilder.h"
#include "framework/report/U_Preview.h"
#include "framework/report/U_PreviewXE.h"

#include "framework/core/NumEdit.h"
#include "framework/core/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace velta::framework::core;

using namespace velta::framework::report;
using namespace velta::framework::report::build;

namespace {

// Runs `check` once the modal window is up and has laid its report out, then closes it.
template<typename Window>
void whileShown(Window &window, Report &report, const std::function<void()> &check)
{
    QTimer::singleShot(0, &window, [&window, check] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_TRUE(QTest::qWaitFor([&window] { return window.Executed && !window.ppViewer1->isGenerating(); }));
        check();
        window.reject();
    });
    window.Execute(report);
}

QStringList toolBarOrder(QToolBar *bar)
{
    QStringList names;
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            names.append(QStringLiteral("|"));
        else if (QWidget *w = bar->widgetForAction(action))
            names.append(w->objectName());
    }
    return names;
}

} // namespace

// The window's captions, hints, tool bar order, zoom list and pop-up menu are the screen's.
TEST(Preview, WindowLayoutAndCaptions)
{
    TF_Preview preview;
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Visualização"));
    EXPECT_TRUE(preview.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(toolBarOrder(preview.ToolBar1),
              (QStringList{"B_Sair", "B_Imprime", "|", "B_Primeira", "B_Anterior", "B_Proxima", "B_Ultima", "|",
                           "L_Paginacao", "NumEdit1", "|", "L_Zoom", "AdrockComboBox1"}));
    struct Caption
    {
        QWidget *widget;
        QString text;
        QString hint;
    };
    for (const Caption &c : {Caption{preview.B_Sair, "&Sair", "Fechar a janela"},
                             Caption{preview.B_Imprime, "&Imprime", "Imprimir o relatório"},
                             Caption{preview.B_Primeira, "", "Primeira página"},
                             Caption{preview.B_Anterior, "", "Página anterior"},
                             Caption{preview.B_Proxima, "", "Próxima página"},
                             Caption{preview.B_Ultima, "", "Última página"},
                             Caption{preview.NumEdit1, "", "Ir para a página ..."}}) {
        EXPECT_EQ(c.widget->toolTip(), c.hint) << c.widget->objectName().toStdString();
        if (auto *button = qobject_cast<QToolButton *>(c.widget)) {
            EXPECT_EQ(button->text(), c.text);
        }
    }
    EXPECT_EQ(preview.L_Paginacao->text(), QStringLiteral("Paginação"));
    EXPECT_EQ(preview.L_Zoom->text(), QStringLiteral("Zoom"));
    EXPECT_EQ(preview.NumEdit1->alignment(), Qt::AlignCenter);
    EXPECT_EQ(preview.NumEdit1->decimals(), 0);
    QStringList zoom;
    for (int i = 0; i < preview.AdrockComboBox1->count(); ++i)
        zoom.append(preview.AdrockComboBox1->itemText(i));
    EXPECT_EQ(zoom, (QStringList{"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%", "100%", "150%"}));
    QStringList menu;
    for (QAction *a : preview.PopupMenu1->actions())
        menu.append(a->objectName() + u'=' + a->text() + u'=' + a->shortcut().toString());
    EXPECT_EQ(menu, (QStringList{"Imprime1=Imprime=Ctrl+P", "Irparapgina1=Ir para página ...=Ctrl+G", "Zoom1=Zoom=Ctrl+Z",
                                 "Sair1=Sair=Esc"}));
    TCF_PreviewXE twin;
    EXPECT_EQ(toolBarOrder(twin.ToolBar1), toolBarOrder(preview.ToolBar1));
    EXPECT_EQ(twin.windowTitle(), preview.windowTitle());
}

// The report is generated when the page field first gets the focus, once; page buttons,
// the page field and the keys move between pages; the status line follows.
TEST(Preview, GeneratesOnFirstFocusAndNavigates)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    int runs = 0;
    sample.report->onBeforePrint(QStringLiteral("cabecalho"), [&runs](BandEvent &e) {
        if (e.outputPass())
            ++runs;
    });
    TF_Preview preview;
    EXPECT_FALSE(preview.Executed);
    whileShown(preview, *sample.report, [&] {
        ASSERT_TRUE(preview.Executed);
        EXPECT_EQ(preview.ppViewer1->pageCount(), 2);
        EXPECT_EQ(preview.NumEdit1->text(), QStringLiteral("1"));
        EXPECT_EQ(preview.L_Status->text(), QStringLiteral("Página 1 de 2"));
        EXPECT_EQ(preview.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
        EXPECT_EQ(runs, 2); // one page header per page, one run

        preview.B_Ultima->click();
        EXPECT_EQ(preview.NumEdit1->text(), QStringLiteral("2"));
        EXPECT_EQ(preview.L_Status->text(), QStringLiteral("Página 2 de 2"));
        preview.B_Anterior->click();
        EXPECT_EQ(preview.ppViewer1->currentPage(), 1);
        preview.B_Proxima->click();
        preview.B_Primeira->click();
        EXPECT_EQ(preview.ppViewer1->currentPage(), 1);

        preview.NumEdit1->setFocus();
        preview.NumEdit1->clear();
        QTest::keyClicks(preview.NumEdit1, QStringLiteral("2"));
        QTest::keyClick(preview.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(preview.ppViewer1->currentPage(), 2);
        QTest::keyClick(preview.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(preview.ppViewer1->currentPage(), 1);
        QTest::keyClick(preview.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(preview.ppViewer1->currentPage(), 2);
        QTest::keyClick(preview.NumEdit1, Qt::Key_Home, Qt::ControlModifier);

        // zoomed in, Page Down scrolls the page first and turns it at the bottom
        preview.AdrockComboBox1->setCurrentIndex(8);
        emit preview.AdrockComboBox1->activated(8);
        EXPECT_TRUE(preview.NumEdit1->hasFocus());
        ASSERT_TRUE(preview.ppViewer1->atTop());
        QTest::keyClick(preview.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(preview.ppViewer1->currentPage(), 1);
        EXPECT_FALSE(preview.ppViewer1->atTop());
        for (int i = 0; i < 200 && preview.ppViewer1->currentPage() == 1; ++i)
            QTest::keyClick(preview.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(preview.ppViewer1->currentPage(), 2);
        EXPECT_TRUE(preview.ppViewer1->atTop());
        QTest::keyClick(preview.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(preview.ppViewer1->currentPage(), 1);
        EXPECT_TRUE(preview.ppViewer1->atBottom());

        // leaving and re-entering the field does not generate again
        preview.AdrockComboBox1->setFocus();
        preview.NumEdit1->setFocus();
        EXPECT_EQ(runs, 2);
    });
}

// "&Imprime" asks the dialog service's print dialog and prints the previewed pages; a
// cancelled dialog prints nothing.
TEST(Preview, PrintsThroughTheDialogService)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("printed.pdf"));
    // The printer the user "chose" writes a PDF file.
    struct PdfPrinterDialogs : velta::framework::core::ScriptedDialogService
    {
        QString target;
        bool printDialog(QPrinter &printer, QWidget *parent) override
        {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(target);
            return ScriptedDialogService::printDialog(printer, parent);
        }
    } dialogs;
    dialogs.target = target;
    velta::framework::core::ScopedDialogService scoped(dialogs);
    dialogs.confirmPrint(false);
    dialogs.confirmPrint(true);
    TF_Preview preview;
    whileShown(preview, *sample.report, [&] {
        preview.B_Imprime->click();
        EXPECT_FALSE(QFile::exists(target));
        preview.Imprime1->trigger();
    });
    EXPECT_EQ(dialogs.printDialogs(), 2);
    const QStringList pages = reporttest::pdfPages(target);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Página 2 de 2")));
}

namespace {

// A report of `count` pages, one row on each, and the number of rows laid out so far.
struct LongReport
{
    explicit LongReport(int count)
        : rows({QStringLiteral("N")})
    {
        for (int i = 1; i <= count; ++i)
            rows.append({i});
        ReportLayout layout;
        layout.body.cursor = QStringLiteral("rows");
        Group perRow = group(QStringLiteral("N"));
        perRow.onNewPage();
        layout.body.groups = {perRow};
        layout.body.detail = band(6, {field(QStringLiteral("N"), {0, 0, 30, 5})}).named(QStringLiteral("linha"));
        report = std::make_unique<Report>(layout);
        report->setCursor(QStringLiteral("rows"), &rows);
        report->onBeforePrint(QStringLiteral("linha"), [this](BandEvent &) {
            ++laidOut;
            if (onRow)
                onRow(laidOut);
        });
    }

    TableCursor rows;
    std::unique_ptr<Report> report;
    int laidOut = 0;
    std::function<void(int row)> onRow;
};

} // namespace

// Catches a preview that lays the whole report out before it shows anything, or a window
// that stops answering meanwhile: while a long report is laid out the first page is shown
// and painted, an event posted to the window is handled, the progress line and "Cancelar"
// show and printing waits; at the end every page is there, printing is back and the
// progress line gone.
TEST(Preview, ShowsTheFirstPageAndAnswersWhileLayingOut)
{
    constexpr int pages = 60;
    LongReport sample(pages);
    TF_Preview preview;
    preview.ppViewer1->setSlice(std::chrono::milliseconds(0)); // a turn of the event loop after every row
    int paintedWhileLaying = 0;
    struct PaintWatch : QObject
    {
        std::function<void()> painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted();
            return false;
        }
    } watch;
    watch.painted = [&] {
        if (preview.ppViewer1->isGenerating() && preview.ppViewer1->pageCount() > 0)
            ++paintedWhileLaying;
    };
    preview.ppViewer1->viewport()->installEventFilter(&watch);
    int answeredAtRow = 0;
    bool firstPageShown = false, printWaits = false, progressShown = false;
    sample.onRow = [&](int row) {
        if (row == 10)
            QMetaObject::invokeMethod(&preview, [&] { answeredAtRow = sample.laidOut; }, Qt::QueuedConnection);
        if (row == 30) {
            firstPageShown = preview.ppViewer1->pageCount() >= 1 && preview.ppViewer1->currentPage() == 1
                             && preview.NumEdit1->text() == QStringLiteral("1");
            printWaits = !preview.B_Imprime->isEnabled() && !preview.Imprime1->isEnabled();
            progressShown = preview.PB_Progresso->isVisible() && preview.B_Cancelar->isVisible()
                            && preview.PB_Progresso->maximum() == pages && preview.PB_Progresso->value() > 0;
        }
    };
    whileShown(preview, *sample.report, [&] {
        EXPECT_EQ(preview.ppViewer1->pageCount(), pages);
        EXPECT_TRUE(preview.ppViewer1->isComplete());
        EXPECT_EQ(preview.L_Status->text(), QStringLiteral("Página 1 de %1").arg(pages));
        EXPECT_TRUE(preview.B_Imprime->isEnabled());
        EXPECT_TRUE(preview.Imprime1->isEnabled());
        EXPECT_FALSE(preview.PB_Progresso->isVisible());
        EXPECT_FALSE(preview.B_Cancelar->isVisible());
    });
    EXPECT_TRUE(firstPageShown);
    EXPECT_GT(paintedWhileLaying, 0);
    EXPECT_GE(answeredAtRow, 10);
    EXPECT_LT(answeredAtRow, pages);
    EXPECT_TRUE(printWaits);
    EXPECT_TRUE(progressShown);
}

// Catches a layout that goes on after the window is closed, or a window that stays: each
// way of closing while a long report is laid out ("Cancelar", "&Sair", Esc) closes it and
// stops the layout within a row.
TEST(Preview, ClosingWhileLayingOutStopsTheLayout)
{
    struct Case
    {
        const char *name;
        std::function<void(TF_Preview &)> close;
    };
    for (const Case &c : {Case{"cancel", [](TF_Preview &p) { p.B_Cancelar->click(); }},
                          Case{"exit", [](TF_Preview &p) { p.B_Sair->click(); }},
                          Case{"escape", [](TF_Preview &p) { QTest::keyClick(p.NumEdit1, Qt::Key_Escape); }}}) {
        SCOPED_TRACE(c.name);
        LongReport sample(200);
        TF_Preview preview;
        preview.ppViewer1->setSlice(std::chrono::milliseconds(0));
        int closedAtRow = 0;
        sample.onRow = [&](int row) {
            if (row == 5)
                QMetaObject::invokeMethod(&preview, [&] {
                    closedAtRow = sample.laidOut;
                    c.close(preview);
                }, Qt::QueuedConnection);
        };
        QTimer::singleShot(5000, &preview, &QDialog::reject); // never hangs the test
        EXPECT_EQ(preview.Execute(*sample.report), int(QDialog::Rejected));
        EXPECT_FALSE(preview.isVisible());
        ASSERT_GT(closedAtRow, 0);
        EXPECT_LE(sample.laidOut, closedAtRow + 1);
        EXPECT_FALSE(preview.ppViewer1->isComplete());
    }
}

// An error raised while the report is generated closes the window and reaches the caller.
TEST(Preview, GenerationErrorReachesTheCaller)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    sample.report->onBeforePrint(QStringLiteral("cabecalho"), [](BandEvent &) { throw std::runtime_error("falha"); });
    TF_Preview preview;
    QTimer::singleShot(5000, &preview, &QDialog::reject); // never hangs the test
    EXPECT_THROW(preview.Execute(*sample.report), std::runtime_error);
    EXPECT_FALSE(preview.isVisible());
}

// "&Sair", and Esc through the pop-up menu's shortcut, close the window.
TEST(Preview, ExitButtonAndEscapeClose)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    struct Case
    {
        const char *name;
        std::function<void(TF_Preview &)> exit;
    };
    for (const Case &c : {Case{"button", [](TF_Preview &p) { p.B_Sair->click(); }},
                          Case{"escape", [](TF_Preview &p) { QTest::keyClick(p.NumEdit1, Qt::Key_Escape); }}}) {
        TF_Preview preview;
        bool closedByExit = false;
        QTimer::singleShot(0, &preview, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&preview));
            c.exit(preview);
            closedByExit = !preview.isVisible();
            preview.reject();
        });
        EXPECT_EQ(preview.Execute(*sample.report), int(QDialog::Rejected)) << c.name;
        EXPECT_TRUE(closedByExit) << c.name;
    }
}

// A picture of the window with a two-page sample report (to the file named by
// VELTA_PREVIEW_SCREENSHOT when set): the page is drawn, not left blank.
TEST(Preview, Screenshot)
{
    reporttest::SalesOrderReport sample;
    sample.fill(4);
    QTemporaryDir dir;
    const QString file = qEnvironmentVariableIsSet("VELTA_PREVIEW_SCREENSHOT") ? qEnvironmentVariable("VELTA_PREVIEW_SCREENSHOT")
                                                                              : dir.filePath(QStringLiteral("preview.png"));
    TF_Preview preview;
    whileShown(preview, *sample.report, [&] {
        preview.setWindowState(Qt::WindowNoState);
        preview.resize(1100, 800);
        QApplication::processEvents();
        const QImage shot = preview.grab().toImage();
        EXPECT_TRUE(shot.save(file));
        const QImage page = preview.ppViewer1->renderedPage();
        ASSERT_FALSE(page.isNull());
        int dark = 0;
        for (int y = 0; y < page.height(); y += 4)
            for (int x = 0; x < page.width(); x += 4)
                dark += qGray(page.pixel(x, y)) < 128;
        EXPECT_GT(dark, 100);
    });
}
