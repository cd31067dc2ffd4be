// The column listing of a grid: built from the grid's shown columns, turned to landscape
// once, columns that do not fit left out, read back from its PDF; and the list screens'
// print button previewing it.
#include "PrintTestSupport.h"

#include "framework/grid/TDBGrid.h"
#include "framework/print/TF_Listagem5.h"
#include "framework/report/ReportOutput.h"
#include "framework/report/U_Preview.h"
#include "framework/screens/C_EntryGrid5.h"
#include "ReportTestTools.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace velta::framework::core;
using namespace velta::framework::grid;
using namespace velta::framework::print;
using namespace velta::framework::report;
using namespace velta::framework::screens;

using namespace velta;
using namespace velta::test;
using framework::grid::GridColumn;
using framework::grid::TDBGrid;

namespace {

struct ColumnSpec
{
    const char *field;
    const char *caption;
    double widthMm;
    bool visible = true;
};

// Adds the columns to the grid, at their widths in millimetres on the listing.
void addColumns(TDBGrid &grid, const std::vector<ColumnSpec> &columns)
{
    for (const ColumnSpec &c : columns) {
        const int pixels = qRound(c.widthMm * grid.logicalDpiX() / 25.4);
        grid.gridModel()->addColumn(GridColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.caption))
                                        .setWidth(pixels)
                                        .setVisible(c.visible));
    }
}

// A list screen over the test table, the way the module's list screens set their grid.
class LinesList : public TF_EntryGrid5
{
public:
    LinesList()
    {
        resize(760, 360);
        setWindowTitle(QStringLiteral("Linhas de Exportação"));
        MainTable.setSql(QStringList{QStringLiteral("SELECT id, codigo, nome, data, valor, embarque, obs"),
                                     QStringLiteral("  FROM velta.impressao_teste"), QStringLiteral(" ORDER BY id")});
        MainTable.fieldDef(QStringLiteral("VALOR")).displayFormat = QStringLiteral(",0.00");
        grdLinhas = new TDBGrid(DS_MainTable, ClientArea);
        grdLinhas->setReadOnly(true);
        addColumns(*grdLinhas, {{"CODIGO", "Código", 25},
                                {"NOME", "Descrição", 60},
                                {"DATA", "Data", 25},
                                {"VALOR", "Valor", 30},
                                {"EMBARQUE", "Embarque", 35}});
        auto *layout = new QVBoxLayout(ClientArea);
        layout->addWidget(grdLinhas);
        Grid = grdLinhas;
    }
    TDBGrid *grdLinhas = nullptr;
};

class Listing : public PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        db.execSuperuser("INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, uf, logotipo) VALUES (1, "
                         "'FRIGORÍFICO MODELO S.A.', 'SP', decode('"
                         + reporttest::logoPng().toHex().toStdString() + "', 'hex'))");
    }
    void TearDown() override
    {
        removeListingPrinter();
        PrintTest::TearDown();
    }
};

} // namespace

// A listing wider than a portrait page turns the page to landscape once (the footer's
// right-hand items keep to the right edge); a column that does not fit even then is left
// out while narrower ones after it still come; hidden columns are never listed.
TEST_F(Listing, TurnsToLandscapeOnceAndDropsWhatDoesNotFit)
{
    const std::unique_ptr<data::Dataset> lines = openLines();
    data::DataSource source(lines.get());
    struct Case
    {
        const char *name;
        std::vector<ColumnSpec> columns;
        bool landscape;
        QStringList listed;
    };
    const Case cases[] = {
        {"fits portrait", {{"CODIGO", "Código", 30}, {"NOME", "Descrição", 60}, {"VALOR", "Valor", 30}}, false,
         {"CODIGO", "NOME", "VALOR"}},
        {"turns landscape",
         {{"CODIGO", "Código", 30}, {"NOME", "Descrição", 120}, {"DATA", "Data", 30}, {"VALOR", "Valor", 30}},
         true,
         {"CODIGO", "NOME", "DATA", "VALOR"}},
        {"drops a column",
         {{"CODIGO", "Código", 30}, {"NOME", "Descrição", 150}, {"OBS", "Observação", 120}, {"VALOR", "Valor", 30}},
         true,
         {"CODIGO", "NOME", "VALOR"}},
        {"skips hidden", {{"CODIGO", "Código", 30}, {"ID", "Id", 200, false}, {"NOME", "Descrição", 60}}, false,
         {"CODIGO", "NOME"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TDBGrid grid(&source);
        addColumns(grid, c.columns);
        TF_Listagem5 listing;
        ASSERT_TRUE(listing.CriaRelatorio(&grid));
        EXPECT_EQ(listing.listedFields(), c.listed);
        EXPECT_EQ(listing.isLandscape(), c.landscape);
        const framework::report::Element *pageNumber = listing.Relatorio.layout().element(QStringLiteral("QRSysDataPagina"));
        EXPECT_DOUBLE_EQ(pageNumber->rect.right(), listing.bandWidth());

        const QString pdf = path(QString::fromLatin1(c.name).replace(u' ', u'_') + QStringLiteral(".pdf"));
        ASSERT_TRUE(framework::report::exportPdf(listing.Relatorio, pdf).ok());
        const QSizeF size = reporttest::pdfPageSizePt(pdf);
        EXPECT_EQ(size.width() > size.height(), c.landscape);
        const QString text = reporttest::pdfPages(pdf).join(QString()).simplified();
        for (const ColumnSpec &column : c.columns) {
            const bool listed = c.listed.contains(QString::fromLatin1(column.field));
            EXPECT_EQ(text.contains(QString::fromUtf8(column.caption)), listed) << column.caption;
        }
    }
}

// What the listing prints: the title, the logo, bold captions and the grid's texts
// (display formats applied), numbers right-aligned, and the footer on every page.
TEST_F(Listing, PrintsTheGridsTextsWithTitleLogoAndFooter)
{
    const std::unique_ptr<data::Dataset> lines = openLines();
    data::DataSource source(lines.get());
    TDBGrid grid(&source);
    addColumns(grid, {{"CODIGO", "Código", 25}, {"NOME", "Descrição", 60}, {"DATA", "Data", 25}, {"VALOR", "Valor", 30}});
    TF_Listagem5 listing;
    ASSERT_TRUE(listing.CriaRelatorio(&grid));
    listing.setTitle(QStringLiteral("Listagem Linhas de Exportação"));
    listing.Relatorio.setIssueTime(QDateTime(QDate(2024, 3, 20), QTime(9, 0)));
    listing.loadLogo();

    framework::report::ReportLayout &layout = listing.Relatorio.layout();
    struct Alignment
    {
        const char *field;
        Qt::Alignment horizontal;
    };
    for (const Alignment &a : {Alignment{"CODIGO", Qt::AlignLeft}, Alignment{"NOME", Qt::AlignLeft},
                               Alignment{"DATA", Qt::AlignLeft}, Alignment{"VALOR", Qt::AlignRight}}) {
        for (const char *prefix : {"QRLabel_", "QRDBText_"}) {
            const framework::report::Element *e = layout.element(QString::fromLatin1(prefix) + QString::fromLatin1(a.field));
            ASSERT_NE(e, nullptr) << prefix << a.field;
            EXPECT_EQ(e->text()->alignment & Qt::AlignHorizontal_Mask, a.horizontal) << prefix << a.field;
        }
        EXPECT_TRUE(layout.element(QStringLiteral("QRLabel_") + QString::fromLatin1(a.field))->text()->font.bold);
    }

    const QString pdf = path(QStringLiteral("listagem.pdf"));
    ASSERT_TRUE(framework::report::exportPdf(listing.Relatorio, pdf).ok());
    EXPECT_EQ(reporttest::pdfImageCount(pdf), 1);
    const QStringList pages = reporttest::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString text = pages[0].simplified();
    for (const char *expected : {"Listagem Linhas de Exportação", "Código Descrição Data Valor",
                                 "00123 Picanha congelada 15/03/2024 1.234,50", "0202.30.00 Contrafilé 31/12/2023 0,25",
                                 "ABC-9 Fígado bovino -12,50", "VELTA - Sistemas Corporativos", "Emissão: 20/03/2024",
                                 "Página: 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

// A grid without a dataset gives no listing, and its print button shows nothing.
TEST_F(Listing, NothingWithoutADataset)
{
    QStandardItemModel model(2, 2);
    QTableView view;
    view.setModel(&model);
    TF_Listagem5 listing;
    EXPECT_FALSE(listing.CriaRelatorio(&view));
    EXPECT_FALSE(listing.CriaRelatorio(nullptr));
    EXPECT_TRUE(listing.listedFields().isEmpty());

    installListingPrinter();
    LinesList list;
    list.show();
    list.Grid = &view;
    int previews = 0;
    whenModalShows(&list, "velta::framework::report::TF_Preview", [&](QWidget *preview) {
        ++previews;
        static_cast<QDialog *>(preview)->reject();
    });
    list.B_Print->click();
    QApplication::processEvents();
    EXPECT_EQ(previews, 0);
}

// The list screen's print button previews the listing of its grid titled "Listagem " and
// the screen's caption (a picture of it goes to VELTA_LISTING_SCREENSHOT when set).
TEST_F(Listing, PrintButtonPreviewsTheListing)
{
    installListingPrinter();
    LinesList list;
    list.show();
    ASSERT_TRUE(list.B_Print->isEnabled());
    bool seen = false;
    whenModalShows(&list, "velta::framework::report::TF_Preview", [&](QWidget *window) {
        auto *preview = static_cast<TF_Preview *>(window);
        seen = true;
        EXPECT_EQ(preview->ppViewer1->pageCount(), 1);
        preview->setWindowState(Qt::WindowNoState);
        preview->resize(1100, 820);
        QApplication::processEvents();
        const QString file = qEnvironmentVariableIsSet("VELTA_LISTING_SCREENSHOT")
                                 ? qEnvironmentVariable("VELTA_LISTING_SCREENSHOT")
                                 : path(QStringLiteral("listing.png"));
        EXPECT_TRUE(preview->grab().save(file));
        // The page as drawn shows the title among its texts.
        bool titled = false;
        for (const framework::report::Primitive &p : preview->ppViewer1->pages().front().items) {
            if (const auto *t = std::get_if<framework::report::TextRun>(&p))
                titled = titled || t->text == QStringLiteral("Listagem Linhas de Exportação");
        }
        EXPECT_TRUE(titled);
        preview->reject();
    });
    list.B_Print->click();
    EXPECT_TRUE(seen);
}
