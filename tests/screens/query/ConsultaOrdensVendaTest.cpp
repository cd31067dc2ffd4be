// The sales order query screen on a small fixture: the situations, the produced and shipped
// figures of each kind of lot, the marks, the report and the red rows.
#include "data/U_Datamodule_Library.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "framework/editors/TDBLookupComboBox.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"
#include "framework/report/Report.h"
#include "framework/report/ReportOutput.h"
#include "PdfWords.h"
#include "QueryScreenFixture.h"
#include "ScreenFixture.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "screens/query/U_ConsultaOrdensVenda.h"
#include "TestDatabase.h"
#include "translations/Language.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QRadioButton>
#include <QToolButton>

using namespace velta::entry;
using namespace velta::framework::core;
using namespace velta::framework::editors;
using namespace velta::framework::grid;
using namespace velta::framework::report;
using namespace velta::screens::export_order;
using namespace velta::screens::query;

using namespace velta;
using namespace velta::test;

using ConsultaOrdensVendaTest = QueryScreenFixture;

// Each situation lists exactly its orders; an order of another category is never listed;
// print and details act only on a list with rows.
TEST_F(ConsultaOrdensVendaTest, SituationsAndCategories)
{
    auto &s = open();
    struct Case { int situacao; int categoria; QStringList orders; };
    const std::vector<Case> cases = {
        {0, 0, {"OV-100"}},
        {1, 0, {"OV-200"}},
        {2, 0, {"OV-100", "OV-200"}},
        {2, 1, {"OV-300"}},
    };
    for (const auto &c : cases) {
        s.gpSituacao->setItemIndex(c.situacao);
        s.rgContratos->setItemIndex(c.categoria);
        ASSERT_TRUE(s.B_LocalizaClick());
        EXPECT_EQ(column(s.Q_OrdensVenda, "REF_FRIGORIFICO"), c.orders) << c.situacao << c.categoria;
        EXPECT_TRUE(s.b_imprime->isEnabled());
        EXPECT_TRUE(s.b_detalhe->isEnabled());
    }
    // Another company without orders: print and details go off.
    s.DBLookupComboBox1->setKeyValue(7.0);
    s.B_LocalizaClick();
    EXPECT_EQ(s.Q_OrdensVenda.recordCount(), 0);
    EXPECT_FALSE(s.b_imprime->isEnabled());
    EXPECT_FALSE(s.b_detalhe->isEnabled());
}

// Produced: unit lots counted, requisitioned and non-production lots left out, weight lots
// of the order's plan items, directly tied lots only without such weight; shipped: lots of
// shipping orders loaded in the order's containers.
TEST_F(ConsultaOrdensVendaTest, ProducedAndShippedFigures)
{
    auto &s = open();
    ASSERT_EQ(s.Q_OrdensVenda.recordCount(), 1);
    ASSERT_TRUE(s.Q_Produtos.isActive());
    EXPECT_EQ(column(s.Q_Produtos, "CODIGO_PRODUTO"), (QStringList{"101", "102", "103"}));
    EXPECT_EQ(column(s.Q_Produtos, "PROGRAMADO"), (QStringList{"15", "50", "20"}));
    EXPECT_EQ(column(s.Q_Produtos, "PRODUZIDO"), (QStringList{"9.25", "15", "0"}));
    EXPECT_EQ(column(s.Q_Produtos, "A_PRODUZIR"), (QStringList{"5.75", "35", "20"}));
    EXPECT_EQ(column(s.Q_Produtos, "EXPEDIDO"), (QStringList{"3", "7", "0"}));
    EXPECT_EQ(column(s.Q_Produtos, "A_EXPEDIR"), (QStringList{"12", "43", "20"}));
    // The footer adds up all five quantities.
    auto *m2 = s.cxGrid2->gridModel();
    EXPECT_EQ(m2->footerText(m2->columnOf(QStringLiteral("PROGRAMADO"))), QStringLiteral("85,00"));
}

// The production orders of the first product: its plan item (active, drawn red) and the
// lot tied directly to the order.
TEST_F(ConsultaOrdensVendaTest, ProductionOrdersAndRedActiveRows)
{
    auto &s = open();
    ASSERT_TRUE(s.Q_OrdensProducao.isActive());
    EXPECT_EQ(column(s.Q_OrdensProducao, "DESCRICAO_SITUACAO"), (QStringList{"Ativa", "Em Pausa"}));
    EXPECT_EQ(column(s.Q_OrdensProducao, "QUANTIDADE_PRODUZIDA_U"), (QStringList{"2", "4"}));
    EXPECT_EQ(column(s.Q_OrdensProducao, "PRODUZIDO"), (QStringList{"0", "7.25"}));
    auto *m3 = s.cxGrid3->gridModel();
    EXPECT_EQ(m3->data(m3->index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_NE(m3->data(m3->index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    // Moving to the second product shows its production instead.
    s.Q_Produtos.moveTo(1);
    QApplication::processEvents();
    EXPECT_EQ(column(s.Q_OrdensProducao, "PRODUZIDO"), (QStringList{"15"}));
    EXPECT_EQ(column(s.Q_OrdensProducao, "DESCRICAO_SITUACAO"), (QStringList{"Concluida"}));
}

// Invert marks exactly the others; marks stay in the screen (nothing is written).
TEST_F(ConsultaOrdensVendaTest, InvertMarksExactlyTheOthers)
{
    auto &s = open();
    s.gpSituacao->setItemIndex(2);
    s.B_LocalizaClick();
    s.Q_OrdensVenda.moveTo(1);
    s.b_SelecionarTodosClick();
    EXPECT_EQ(column(s.Q_OrdensVenda, "IMPRIMIR"), (QStringList{"1", "1"}));
    s.b_DesmarcarTodosClick();
    s.Q_OrdensVenda.moveTo(0);
    s.Q_OrdensVenda.edit();
    s.Q_OrdensVenda.field(QStringLiteral("IMPRIMIR")).setValue(1);
    s.Q_OrdensVenda.post();
    s.b_InverterSelecaoClick();
    EXPECT_EQ(column(s.Q_OrdensVenda, "IMPRIMIR"), (QStringList{"0", "1"}));
    EXPECT_EQ(s.Q_OrdensVenda.recNo(), 0);
}

// No mark: key list 60 is emptied and the report has no order.
TEST_F(ConsultaOrdensVendaTest, PrintWithoutMarksGivesAnEmptyReport)
{
    auto &s = open();
    execOk(conn.get(), "INSERT INTO velta.clausula_in (chave, numero) VALUES (60, 200)");
    QString text = QStringLiteral("<not shown>");
    s.previewReport = [&](framework::report::Report &r) { text = reportText(r); };
    s.b_imprimeClick();
    EXPECT_EQ(scalar(conn.get(), "SELECT count(*) FROM velta.clausula_in WHERE chave = 60"), "0");
    EXPECT_EQ(s.Q_Relatorio.recordCount(), 0);
    EXPECT_FALSE(text.contains(QStringLiteral("OV-"))) << text.toStdString();
}

// Two marked orders share a product: under each order only its own production orders.
// Printing uses the company the list was opened with, not the one chosen since.
TEST_F(ConsultaOrdensVendaTest, ReportListsEachOrdersOwnProductionOrders)
{
    auto &s = open();
    s.gpSituacao->setItemIndex(2);
    s.B_LocalizaClick();
    s.b_SelecionarTodosClick();
    s.DBLookupComboBox1->setKeyValue(7.0); // changed, not located again
    QString text;
    s.previewReport = [&](framework::report::Report &r) { text = reportText(r); };
    s.b_imprimeClick();
    EXPECT_EQ(scalar(conn.get(), "SELECT string_agg(numero::text, ',' ORDER BY numero) FROM velta.clausula_in WHERE chave = 60"),
              "100,200");
    const int second = text.indexOf(QStringLiteral("OV-200"));
    ASSERT_GT(second, 0) << text.toStdString();
    const QString first = text.left(second);
    const QString rest = text.mid(second);
    EXPECT_TRUE(first.contains(QStringLiteral("OP dez")));
    EXPECT_FALSE(first.contains(QStringLiteral("OP trinta")));
    EXPECT_TRUE(rest.contains(QStringLiteral("OP trinta")));
    EXPECT_FALSE(rest.contains(QStringLiteral("OP dez")));
    EXPECT_TRUE(text.contains(QStringLiteral("Relatório de Ordens de Venda")));
}

// Details opened the order of the filter controls instead of the listed one, or left the
// export order list behind: the focused order opens read-only in the detail screen, also
// after the company and situation were changed without Localizar; the list and the detail
// screen are released afterwards.
TEST_F(ConsultaOrdensVendaTest, DetailsOpenTheFocusedListedOrderReadOnly)
{
    auto &s = open();
    s.gpSituacao->setItemIndex(2);
    ASSERT_TRUE(s.B_LocalizaClick());
    s.Q_OrdensVenda.moveTo(1); // OV-200, closed
    QApplication::processEvents();
    for (const bool controlsChanged : {false, true}) {
        if (controlsChanged) {
            s.DBLookupComboBox1->setKeyValue(7.0);
            s.gpSituacao->setItemIndex(0);
        }
        bool shown = false;
        bool consultation = false;
        QString order;
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!F_OrdemVendaExportacaoDetalhe || modal != F_OrdemVendaExportacaoDetalhe)
                return;
            shown = true;
            consultation = F_OrdemVendaExportacaoDetalhe->isConsultation();
            order = F_OrdemVendaExportacao->MainTable.field(QStringLiteral("ID_ORDEM_VENDA")).asString();
            modal->close();
        });
        ASSERT_TRUE(s.b_detalhe->isEnabled());
        s.b_detalhe->click();
        EXPECT_TRUE(shown) << controlsChanged;
        EXPECT_TRUE(consultation) << controlsChanged;
        EXPECT_EQ(order, QStringLiteral("200")) << controlsChanged;
        EXPECT_EQ(F_OrdemVendaExportacao, nullptr);
        EXPECT_EQ(F_OrdemVendaExportacaoDetalhe, nullptr);
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    }
}

namespace {

// Shifts the server's clock for this session: the session's time zone is the workstation's
// offset plus the shift.
void shiftServerClock(PGconn *conn, int minutes)
{
    const int offset = QDateTime::currentDateTime().offsetFromUtc() / 60 + minutes;
    const QString tz = QStringLiteral("%1%2:%3").arg(offset < 0 ? "-" : "+")
                           .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                           .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    execOk(conn, "SET TIME ZONE INTERVAL '" + tz.toStdString() + "' HOUR TO MINUTE");
}

// Opens the screen modally through the entry; true when it was shown (it is closed at once).
bool openModal()
{
    bool shown = false;
    QTimer::singleShot(0, [&] {
        if (auto *w = qobject_cast<TF_ConsultaOrdensVenda *>(QApplication::activeModalWidget())) {
            shown = true;
            w->close();
        }
    });
    Ex_F_ConsultaOrdensVenda(nullptr, true);
    QApplication::processEvents();
    return shown;
}

const QString clockWarning = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

} // namespace

// A modal opening compares the clocks: 2 h 59 min apart shows the screen, 3 h 01 min only
// the warning; a non-modal opening does not compare.
TEST_F(ConsultaOrdensVendaTest, ClockRuleOfTheModalOpening)
{
    struct Case { int minutes; bool shown; };
    for (const Case c : {Case{179, true}, Case{-179, true}, Case{181, false}, Case{-181, false}}) {
        shiftServerClock(conn.get(), c.minutes);
        dialogs.clear();
        const bool shown = openModal();
        EXPECT_EQ(shown, c.shown) << c.minutes;
        EXPECT_EQ(dialogs.texts().contains(clockWarning), !c.shown) << c.minutes;
        EXPECT_EQ(F_ConsultaOrdensVenda, nullptr);
    }
    shiftServerClock(conn.get(), 24 * 60);
    dialogs.clear();
    Ex_F_ConsultaOrdensVenda(nullptr, false);
    ASSERT_NE(F_ConsultaOrdensVenda, nullptr);
    EXPECT_TRUE(F_ConsultaOrdensVenda->isVisible());
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

// Catches the server's time rounded to the nearest second, up to half a second into the
// future: a server clock exactly three hours ahead of the workstation's was refused in about
// half of the openings. Every one of 20 openings shows the screen.
TEST_F(ConsultaOrdensVendaTest, ModalOpeningAcceptsExactlyThreeHoursAhead)
{
    shiftServerClock(conn.get(), 180);
    for (int i = 0; i < 20; ++i) {
        dialogs.clear();
        ASSERT_TRUE(openModal()) << "opening " << i;
        EXPECT_FALSE(dialogs.texts().contains(clockWarning)) << "opening " << i;
        EXPECT_EQ(F_ConsultaOrdensVenda, nullptr);
    }
}

// A narrow window squeezed the filter row until the company combo covered the situation
// buttons: at 800 px the parts wrap, every filter control keeps its full width and none
// overlaps another; at 1280 px they share one line. Pictures on request: query_800.png,
// query_1280.png.
TEST_F(ConsultaOrdensVendaTest, FilterRowWrapsInANarrowWindow)
{
    auto &s = open();
    struct Case { QSize size; bool oneLine; const char *file; };
    for (const Case c : {Case{{800, 600}, false, "query_800.png"}, Case{{1280, 800}, true, "query_1280.png"}}) {
        s.setWindowState(Qt::WindowNoState);
        s.resize(c.size);
        QApplication::processEvents();
        QList<QWidget *> controls{s.DBLookupComboBox1, s.gpSituacao, s.rgContratos};
        for (int i = 0; i < s.gpSituacao->count(); ++i)
            controls << s.gpSituacao->button(i);
        for (int i = 0; i < s.rgContratos->count(); ++i)
            controls << s.rgContratos->button(i);
        QList<QRect> areas;
        for (QWidget *w : controls) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString() << " at " << c.file;
            areas << QRect(w->mapTo(&s, QPoint(0, 0)), w->size());
        }
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                EXPECT_FALSE(areas[i].intersects(areas[j])) << i << " " << j << " at " << c.file;
        EXPECT_EQ(areas[0].top() == areas[1].top() && areas[1].top() == areas[2].top(), c.oneLine) << c.file;
        // Every part stays inside the window.
        for (const QRect &r : areas)
            EXPECT_LE(r.right(), s.width()) << c.file;
        EXPECT_TRUE(saveScreenshot(&s, QLatin1String(c.file)));
    }
}

// Catches texts of the screen that stay in the first language when the user switches:
// the products grid's band captions above all, which the grid keeps apart from its columns,
// and column headings looked up in another translation context than the one they are in.
TEST_F(ConsultaOrdensVendaTest, TextsFollowTheLanguage)
{
    auto &s = open();
    framework::grid::GridModel *produtos = s.cxGrid2->gridModel();
    const auto bands = [produtos] {
        QStringList out;
        for (int b = 0; b < produtos->bandCount(); ++b)
            out << produtos->bandCaption(b);
        return out;
    };
    EXPECT_EQ(bands(), (QStringList{QString(), QStringLiteral("Produção"), QStringLiteral("Expedição")}));
    ASSERT_TRUE(selectLanguage(3));
    QApplication::processEvents(); // the windows hear of the change through posted events
    EXPECT_EQ(bands(), (QStringList{QString(), QStringLiteral("Production"), QStringLiteral("Shipping")}));
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Sales Order Inquiry"));
    framework::grid::GridModel *ordens = s.cxGrid1->gridModel();
    EXPECT_EQ(ordens->column(ordens->columnOf(QStringLiteral("REF_FRIGORIFICO"))).caption(), QStringLiteral("Sales Order"));
    EXPECT_EQ(produtos->column(produtos->columnOf(QStringLiteral("PROGRAMADO"))).caption(), QStringLiteral("Kg Sold"));
    ASSERT_TRUE(selectLanguage(1));
    QApplication::processEvents();
    EXPECT_EQ(bands(), (QStringList{QString(), QStringLiteral("Produção"), QStringLiteral("Expedição")}));
}

namespace {

// Texts longer than any column of the report gives them.
void lengthenTexts(PGconn *conn)
{
    const std::string longText = "muito longa, bem mais longa do que a coluna em que o relatório a mostra, "
                                 "e ainda mais longa para passar da largura da página inteira";
    execOk(conn, "UPDATE velta_ven.ordem_venda SET descricao = 'Ordem " + longText + "', "
                 "numero_referencia_cliente = 'PO-' || id_ordem_venda || '-REFERENCIA-DO-CLIENTE-COMPRIDA-DEMAIS'");
    execOk(conn, "UPDATE velta_fin.cliente SET razao_social = left('Cliente de razão social " + longText + "', 150)");
    execOk(conn, "UPDATE velta_fis.pais SET descricao = left('República Popular da China, país de destino " + longText + "', 100)");
    execOk(conn, "UPDATE velta_ven.produto SET descricao = 'Produto " + longText + "'");
    execOk(conn, "UPDATE velta_pcp.tabela_pcp SET descricao = 'OP " + longText + "'");
}

} // namespace

// Catches report texts drawn over one another or cut: in each language the report of both
// marked orders, whose texts are all longer than their columns, has no two words of a page
// overlapping (pdftotext's word boxes), every caption and column heading shows whole, and the
// long texts end in an ellipsis inside their columns. The reports on request:
// report_<language>.pdf.
TEST_F(ConsultaOrdensVendaTest, ReportTextsNeverOverlapInAnyLanguage)
{
    lengthenTexts(conn.get());
    const char *const captions[] = {"Relatório de Ordens de Venda", "Empresa:", "Ordem Venda:", "Ref. Cliente:",
                                    "Descrição:", "País Destino:", "Cliente:", "Produto", "Descrição", "Kg Vendido",
                                    "Kg Produzido", "A Produzir", "Total", "Ordens Produção", "Produzido", "O.P.",
                                    "Data Produção", "Data Etiqueta", "Cx", "Pç", "Kg", "Situação"};
    QTemporaryDir dir;
    for (const int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(selectLanguage(language));
        auto &s = open();
        s.gpSituacao->setItemIndex(2);
        ASSERT_TRUE(s.B_LocalizaClick());
        s.b_SelecionarTodosClick();
        const QString pdf = dir.filePath(QStringLiteral("report_%1.pdf").arg(language));
        s.previewReport = [&](framework::report::Report &r) { EXPECT_TRUE(framework::report::exportPdf(r, pdf).ok()); };
        s.b_imprimeClick();
        EXPECT_TRUE(keepScreenshotFile(pdf, QStringLiteral("report_%1.pdf").arg(language)));
        int pages = 0;
        const QList<PdfWord> words = pdfWords(pdf, &pages);
        ASSERT_EQ(pages, 2);
        const QStringList overlaps = overlappingWords(words);
        EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join(u'\n').toStdString();
        for (int page = 0; page < pages; ++page) {
            const QStringList shown = wordsOfPage(words, page);
            for (const char *caption : captions) {
                const QString text = QCoreApplication::translate("RelatorioOrdensVenda", caption);
                for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
                    EXPECT_TRUE(shown.contains(word)) << "page " << page + 1 << ": " << word.toStdString() << " of "
                                                      << text.toStdString() << " in " << shown.join(u' ').toStdString();
            }
            // the long texts are cut, with the sign that they go on
            EXPECT_GE(shown.filter(QStringLiteral("…")).size(), 5) << shown.join(u' ').toStdString();
        }
    }
    ASSERT_TRUE(selectLanguage(1));
}

// Catches a grid heading cut because its column was sized for the Portuguese text ("Fecha
// Producció"): in every language, whether the screen was built in it or switched to it, each
// column of the three grids is at least as wide as its heading needs.
TEST_F(ConsultaOrdensVendaTest, GridHeadingsFitTheirColumnsInEveryLanguage)
{
    const auto expectHeadingsFit = [](TF_ConsultaOrdensVenda &s, const char *how) {
        for (framework::grid::TDBGrid *grid : {s.cxGrid1, s.cxGrid2, s.cxGrid3}) {
            const QHeaderView *header = grid->horizontalHeader();
            for (int c = 0; c < header->count(); ++c) {
                if (grid->isColumnHidden(c))
                    continue;
                EXPECT_GE(grid->columnWidth(c), header->sectionSizeHint(c))
                    << how << ": " << grid->objectName().toStdString() << " "
                    << grid->model()->headerData(c, Qt::Horizontal).toString().toStdString();
            }
        }
    };
    for (const int language : {2, 3}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(selectLanguage(language));
        auto &built = open();
        expectHeadingsFit(built, "built in it");
        if (screenshotsWanted()) {
            built.resize(1280, 800);
            QApplication::processEvents();
            EXPECT_TRUE(saveScreenshot(&built, QStringLiteral("query_language_%1.png").arg(language)));
        }
        ASSERT_TRUE(selectLanguage(1));
        auto &switched = open();
        ASSERT_TRUE(selectLanguage(language));
        QApplication::processEvents();
        expectHeadingsFit(switched, "switched to it");
    }
    ASSERT_TRUE(selectLanguage(1));
}
