// The grid view: the current row following the dataset both ways, check boxes clicked,
// cell editing with Enter and Esc, title clicks, bands and footer, F3.
#include "GridTestSupport.h"

#include "framework/core/EnterAsTab.h"
#include "framework/grid/BandedHeaderView.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/LookupList.h"
#include "framework/grid/TDBGrid.h"
#include "translations/Language.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace velta::framework::core;
using namespace velta::framework::grid;

using namespace velta::data;

namespace {

class TDBGridTest : public velta::test::GridDbTest
{
protected:
    void SetUp() override
    {
        GridDbTest::SetUp();
        window.resize(640, 320);
        auto *layout = new QVBoxLayout(&window);
        grid = new TDBGrid(&source);
        other = new QLineEdit;
        layout->addWidget(grid);
        layout->addWidget(other);
        GridModel *model = grid->gridModel();
        model->addColumn(GridColumn(QStringLiteral("REFERENCIA"), QStringLiteral("Ordem Venda")).setReadOnly());
        model->addColumn(GridColumn(QStringLiteral("ID")).setVisible(false));
        model->addColumn(GridColumn(QStringLiteral("TIPO"), QStringLiteral("Tipo")).setLookup(&tipos));
        model->addColumn(GridColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Kg")).setFooterSum(QStringLiteral("#,##0.00")));
        model->addColumn(GridColumn(QStringLiteral("IMPRIMIR"), QStringLiteral("Imprimir")).setCheckBox());
        model->addColumn(GridColumn(QStringLiteral("SITUACAO"), QStringLiteral("Situação")).setSearch());
    }

    void showGrid(bool cached = true)
    {
        openOrders(ds, cached);
        showActive(&window);
        grid->setFocus();
    }

    QPoint cellCenter(int row, int column) const
    {
        return grid->visualRect(grid->model()->index(row, column)).center();
    }

    void clickCell(int row, int column)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCenter(row, column));
    }

    void clickTitle(int column, int y)
    {
        QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(grid->horizontalHeader()->sectionViewportPosition(column) + 5, y));
    }

    static constexpr int Referencia = 0, Id = 1, Tipo = 2, Quantidade = 3, Imprimir = 4, Situacao = 5;

    Dataset ds{&conn};
    DataSource source{&ds};
    LookupList tipos{{{QStringLiteral("P"), QStringLiteral("Peso")}, {QStringLiteral("U"), QStringLiteral("Unidade")}}};
    QWidget window;
    TDBGrid *grid = nullptr;
    QLineEdit *other = nullptr;
};

// Catches a grid whose current row and the dataset's current record drift apart, in either
// direction, or that moves away from a record whose post was refused.
TEST_F(TDBGridTest, CurrentRowAndRecordFollowEachOther)
{
    showGrid();
    QSignalSpy focused(grid, &TDBGrid::focusedRecordChanged);
    ds.moveTo(2);
    EXPECT_EQ(grid->currentIndex().row(), 2);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(ds.recNo(), 3);
    clickCell(0, Quantidade);
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_EQ(focused.count(), 3);

    ds.beforePost = [](Dataset &) { throw std::runtime_error("Atenção! Quantidade inválida."); };
    ds.moveTo(1);
    ds.edit();
    ds.field(QStringLiteral("quantidade")).setValue(1.0);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_TRUE(eventually([&] { return grid->currentIndex().row() == 1; }));
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Atenção! Quantidade inválida.")});
}

struct ClickRow
{
    const char *name;
    bool cached;
    bool readOnly;
    const char *storedAfter; // IMPRIMIR of order 2 in the table
    bool checkedAfter;
};

class TDBGridClickTest : public TDBGridTest, public ::testing::WithParamInterface<ClickRow>
{
};

// Catches a check-box click that does not post at once, is not written by a dataset that
// writes directly, or changes anything on a read-only grid.
TEST_P(TDBGridClickTest, ClickOnCheckBox)
{
    const ClickRow &p = GetParam();
    grid->setReadOnly(p.readOnly);
    showGrid(p.cached);
    clickCell(1, Imprimir);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(grid->model()->index(1, Imprimir).data(Qt::CheckStateRole) == Qt::Checked, p.checkedAfter);
    EXPECT_EQ(value("SELECT imprimir FROM ordem WHERE id = 2"), p.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Modes, TDBGridClickTest,
                         ::testing::Values(ClickRow{"cached", true, false, "0", true},
                                           ClickRow{"direct", false, false, "1", true},
                                           ClickRow{"read_only", false, true, "0", false}),
                         testrows::rowName);

// Catches typing that does not reach the field, a row change that does not post, Esc
// that does not cancel the record or that closes the window instead.
TEST_F(TDBGridTest, CellEditingPostsOnRowChangeAndEscCancels)
{
    int windowEscapes = 0;
    countEscapes(window, windowEscapes);
    showGrid();

    grid->setCurrentIndex(grid->model()->index(0, Quantidade));
    QTest::keyClick(grid, Qt::Key_1); // opens the cell editor with the key
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    QTest::keyClicks(editor, "2,5");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(ds.field(QStringLiteral("quantidade")).value(), QVariant(12.5));
    EXPECT_EQ(grid->currentIndex().column(), Imprimir); // Enter moved on
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(ds.value(0, ds.field(QStringLiteral("quantidade")).index()), QVariant(12.5));
    EXPECT_TRUE(ds.updatesPending());

    grid->setCurrentIndex(grid->model()->index(1, Quantidade));
    QTest::keyClick(grid, Qt::Key_7);
    editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_Escape); // reverts the cell
    EXPECT_EQ(ds.field(QStringLiteral("quantidade")).value(), QVariant(200.0));
    QTest::keyClick(grid, Qt::Key_7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    QTest::keyClick(grid, Qt::Key_Escape); // cancels the record
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(ds.field(QStringLiteral("quantidade")).value(), QVariant(200.0));
    EXPECT_EQ(windowEscapes, 0);
    QTest::keyClick(grid, Qt::Key_Escape); // nothing to cancel: the window's Esc
    EXPECT_EQ(windowEscapes, 1);
}

// Catches a value typed in a cell that a tool-bar button (which takes no focus) does not
// see, as a save would not.
TEST_F(TDBGridTest, OpenCellEditorIsStoredBeforeAButtonAction)
{
    auto *grava = new QToolButton(&window);
    grava->setText(QStringLiteral("&Grava"));
    window.layout()->addWidget(grava);
    QVariant seen;
    QObject::connect(grava, &QToolButton::clicked, [&] { seen = ds.field(QStringLiteral("quantidade")).value(); });
    showGrid();
    grid->setCurrentIndex(grid->model()->index(2, Quantidade));
    QTest::keyClick(grid, Qt::Key_1);
    QTest::keyClicks(QApplication::focusWidget(), "5");
    userClick(grava);
    EXPECT_EQ(seen, QVariant(15.0));
}

// Catches Enter that stops at the last column, visits hidden columns, or is lost when the
// screen's Enter-as-Tab is installed too.
TEST_F(TDBGridTest, EnterMovesToTheNextShownColumnAndWraps)
{
    for (const bool screenEnterAsTab : {false, true}) {
        if (screenEnterAsTab)
            velta::framework::core::EnterAsTab::install(&window);
        showGrid();
        grid->setCurrentIndex(grid->model()->index(2, Referencia));
        QList<int> visited;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(grid, Qt::Key_Return);
            visited << grid->currentIndex().column();
        }
        EXPECT_EQ(visited, (QList<int>{Tipo, Quantidade, Imprimir, Situacao, Referencia})) << screenEnterAsTab;
        EXPECT_EQ(grid->currentIndex().row(), 2);
        ds.close();
    }
}

// Catches a title click that sorts the rows itself, gives no field, or fires from the band
// strip above the titles.
TEST_F(TDBGridTest, TitleClickTellsTheFieldAndDoesNotSort)
{
    grid->gridModel()->addBand(QStringLiteral("Produção"), {QStringLiteral("QUANTIDADE"), QStringLiteral("IMPRIMIR")});
    showGrid();
    auto *header = grid->bandedHeader();
    ASSERT_TRUE(header->hasBands());
    EXPECT_GT(header->height(), 2 * header->bandHeight() - 2);
    QSignalSpy titles(grid, &TDBGrid::titleClicked);
    clickTitle(Quantidade, header->height() - 4);
    clickTitle(Quantidade, 3); // the band strip
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.at(0).at(0).toString(), "QUANTIDADE");
    EXPECT_EQ(titles.at(0).at(1).toInt(), Quantidade);
    EXPECT_EQ(grid->model()->index(0, Referencia).data().toString(), "OV-001");
}

// Catches F3 answered in columns without a search, or not in lookup and search columns.
TEST_F(TDBGridTest, F3AsksForTheSearchOfLookupAndSearchColumns)
{
    showGrid();
    QSignalSpy searches(grid, &TDBGrid::lookupKeyPressed);
    for (const int column : {Referencia, Tipo, Quantidade, Situacao}) {
        grid->setCurrentIndex(grid->model()->index(0, column));
        QTest::keyClick(grid, Qt::Key_F3);
    }
    ASSERT_EQ(searches.count(), 2);
    EXPECT_EQ(searches.at(0).at(0).toString(), "TIPO");
    EXPECT_EQ(searches.at(1).at(0).toString(), "SITUACAO");
}

// Catches a footer that is missing, not below the rows, or not updated after an edit.
TEST_F(TDBGridTest, FooterShowsTheSumsBelowTheRows)
{
    showGrid();
    QWidget *footer = grid->footer();
    ASSERT_TRUE(footer->isVisible());
    EXPECT_GE(footer->geometry().top(), grid->viewport()->geometry().bottom());
    EXPECT_EQ(grid->gridModel()->footerText(Quantidade), "650,75");
    ds.moveTo(0);
    ds.edit();
    ds.field(QStringLiteral("quantidade")).setValue(1000.5);
    EXPECT_EQ(grid->gridModel()->footerText(Quantidade), "1.550,75");
    EXPECT_TRUE(grid->isColumnHidden(Id));
}

// Catches the grid's own cell painting drifting from the style's look: background,
// selection, text position, alignment, eliding and the row's colour must come out pixel
// for pixel as the standard delegate draws them.
TEST_F(TDBGridTest, CellsArePaintedAsTheStyleDrawsThem)
{
    showGrid();
    grid->gridModel()->setRowColor([](int row) { return row == 3 ? QColor(Qt::red) : QColor(); });
    struct Case { const char *name; int row; int column; bool selected; int width; };
    const Case cases[] = {
        {"text", 1, Referencia, false, 0},
        {"number on the right", 1, Quantidade, false, 0},
        {"selected", 0, Situacao, true, 0},
        {"lookup text", 1, Tipo, false, 0},
        {"elided", 2, Situacao, false, 30},
        {"row colour", 3, Situacao, false, 0},
        {"row colour selected", 3, Referencia, true, 0},
        {"empty", 2, Tipo, false, 0},
    };
    QAbstractItemDelegate *ours = grid->itemDelegate();
    QStyledItemDelegate standard;
    for (const Case &c : cases) {
        const QModelIndex index = grid->model()->index(c.row, c.column);
        QStyleOptionViewItem option;
        option.initFrom(grid);
        option.widget = grid;
        option.state |= QStyle::State_Active | QStyle::State_Enabled;
        if (c.selected)
            option.state |= QStyle::State_Selected;
        option.font = grid->font();
        option.fontMetrics = grid->fontMetrics();
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.textElideMode = Qt::ElideRight;
        option.showDecorationSelected = true;
        option.rect = QRect(QPoint(0, 0), QSize(c.width > 0 ? c.width : grid->columnWidth(c.column),
                                                grid->rowHeight(c.row) - 1));
        const auto paintWith = [&](QAbstractItemDelegate *delegate) {
            QImage image(option.rect.size(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(grid->font());
            delegate->paint(&painter, option, index);
            return image;
        };
        EXPECT_EQ(paintWith(ours), paintWith(&standard)) << c.name;
    }
}

// Catches a header height kept from before a change that makes the titles taller: a bigger
// font, a two-line caption, a band added; reloading the rows keeps it.
TEST_F(TDBGridTest, HeaderHeightFollowsTheTitles)
{
    showGrid();
    BandedHeaderView *header = grid->bandedHeader();
    const int plain = header->sizeHint().height();
    ds.close();
    ds.open();
    EXPECT_EQ(header->sizeHint().height(), plain);
    grid->gridModel()->setColumnCaption(QStringLiteral("SITUACAO"), QStringLiteral("Situação\natual"));
    const int twoLines = header->sizeHint().height();
    EXPECT_GT(twoLines, plain);
    grid->gridModel()->addBand(QStringLiteral("Banda"), {QStringLiteral("REFERENCIA")});
    EXPECT_EQ(header->sizeHint().height(), 2 * twoLines);
    QFont big = header->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    header->setFont(big);
    EXPECT_GT(header->sizeHint().height(), 2 * twoLines);
}

// Catches a heading cut in another language (the column keeps the width made for the first
// one), a grid that fits headings without being asked (the columns' widths rule there), and
// captions that wait for the screen instead of following the change of language by themselves.
TEST_F(TDBGridTest, HeadingsFollowTheLanguageAndFitWhenAsked)
{
    showGrid();
    for (const bool fit : {true, false}) {
        SCOPED_TRACE(fit);
        grid->setFitHeadings(fit);
        grid->gridModel()->clearColumns(); // columns new to the grid: their widths apply
        grid->gridModel()->setColumns(
            {GridColumn(QStringLiteral("REFERENCIA"), "velta::screens::query::TF_ConsultaOrdensVenda", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Ordem Venda")).setWidth(30),
             GridColumn(QStringLiteral("SITUACAO"), QStringLiteral("Fixa")).setWidth(300)});
        const QHeaderView *header = grid->horizontalHeader();
        EXPECT_EQ(grid->columnWidth(0), fit ? header->sectionSizeHint(0) : 30);
        grid->setColumnWidth(0, 35);
        ASSERT_TRUE(velta::selectLanguage(3));
        QApplication::processEvents(); // the windows hear of the change through posted events
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Sales Order");
        EXPECT_EQ(grid->columnWidth(0), fit ? header->sectionSizeHint(0) : 35);
        EXPECT_GT(header->sectionSizeHint(0), 35);
        EXPECT_EQ(grid->columnWidth(1), 300); // wider than its heading needs: stays
        ASSERT_TRUE(velta::selectLanguage(1));
        QApplication::processEvents();
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Ordem Venda");
    }
}

} // namespace
