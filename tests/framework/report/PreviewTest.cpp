// The preview window, driven as a user would, offscreen.
#include "ReportTestTools.h"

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
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace velta::framework::core;

using namespace velta::framework::report;

namespace {

// Runs `check` once the modal window is up, then closes it.
template<typename Window>
void whileShown(Window &window, Report &report, const std::function<void()> &check)
{
    QTimer::singleShot(0, &window, [&window, check] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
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
