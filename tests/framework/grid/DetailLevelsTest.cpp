// Detail levels of the grid: invoices, their containers and the containers' items, each level
// a dataset of all its records; expanding by keys, the keys that walk the levels, the focused
// level and the current records, editing and appending in nested grids, footers of nested
// grids, a read-only level, and reloads that keep what was expanded.
#include "GridTestSupport.h"

#include "framework/grid/GridLevel.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace velta::framework::grid;
using namespace velta::data;
using testrows::PrintTo;

namespace {

class DetailLevelsTest : public velta::test::GridDbTest
{
protected:
    void SetUp() override
    {
        GridDbTest::SetUp();
        sql("CREATE TABLE inv (id_invoice integer PRIMARY KEY, numero text, valor numeric(12,2))");
        sql("CREATE TABLE cont (id_container integer PRIMARY KEY, id_invoice integer, numero text, peso numeric(12,3))");
        sql("CREATE TABLE item (id_item integer PRIMARY KEY, id_container integer, produto text, quantidade numeric(12,3))");
        sql("INSERT INTO inv VALUES (1, 'INV-1', 100), (2, 'INV-2', 200), (3, 'INV-3', 300)");
        // Heaviest first: the containers' order is not their invoices' order.
        sql("INSERT INTO cont VALUES (11, 1, 'C-11', 10), (12, 1, 'C-12', 12), (21, 2, 'C-21', 21)");
        sql("INSERT INTO item VALUES (111, 11, 'P-a', 1), (112, 11, 'P-b', 2), (121, 12, 'P-c', 3),"
            " (211, 21, 'P-d', 4), (212, 21, 'P-e', 5)");
        invoices.setSql(QStringLiteral("SELECT id_invoice, numero, valor FROM inv ORDER BY id_invoice"));
        invoices.open();
        containers.setSql(QStringLiteral("SELECT id_container, id_invoice, numero, peso FROM cont ORDER BY peso DESC"));
        containers.open();
        itemWriter.modifySql = QStringList{QStringLiteral(
            "UPDATE item SET produto = :PRODUTO, quantidade = :QUANTIDADE WHERE id_item = :OLD_ID_ITEM")};
        itemWriter.insertSql = QStringList{QStringLiteral(
            "INSERT INTO item VALUES (:ID_ITEM, :ID_CONTAINER, :PRODUTO, :QUANTIDADE)")};
        items.setSql(QStringLiteral("SELECT id_item, id_container, produto, quantidade FROM item ORDER BY id_item"));
        items.setUpdateObject(&itemWriter);
        items.open();

        containerLevel.setLink(QStringLiteral("ID_INVOICE"), QStringLiteral("ID_INVOICE"));
        containerLevel.setColumns({GridColumn(QStringLiteral("NUMERO"), QStringLiteral("Container")),
                                   GridColumn(QStringLiteral("PESO"), QStringLiteral("Peso"))});
        itemLevel.setLink(QStringLiteral("ID_CONTAINER"), QStringLiteral("ID_CONTAINER"));
        itemLevel.setColumns({GridColumn(QStringLiteral("PRODUTO"), QStringLiteral("Produto")),
                              GridColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"))
                                  .setFooterSum(QStringLiteral("#,##0.00"))});
        containerLevel.setDetailLevel(&itemLevel);

        window.resize(600, 700);
        auto *layout = new QVBoxLayout(&window);
        grid = new TDBGrid(&invoiceSource);
        grid->gridModel()->setColumns({GridColumn(QStringLiteral("NUMERO"), QStringLiteral("Invoice")),
                                       GridColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"))});
        grid->setDetailLevel(&containerLevel); // an existing grid, as it is
        other = new QLineEdit;
        layout->addWidget(grid);
        layout->addWidget(other);
    }

    void show()
    {
        showActive(&window);
        grid->setFocus();
    }

    static TDBGrid *nested(TDBGrid *master, int row)
    {
        TDBGrid *view = master->nestedGrid(row);
        EXPECT_NE(view, nullptr) << "row " << row;
        return view;
    }

    // The texts of a grid's first column, record by record.
    static QStringList firstColumn(const TDBGrid *view)
    {
        QStringList texts;
        const GridModel *model = view->gridModel();
        for (int row = 0; row < model->recordCount(); ++row)
            texts << model->index(row, 0).data().toString();
        return texts;
    }

    // A click through the window, as the user's (it gives the focus).
    void clickCell(TDBGrid *view, int row, int column)
    {
        const QPoint at = view->visualRect(view->model()->index(row, column)).center();
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, view->viewport()->mapTo(&window, at));
    }

    // Runs the queued lay-outs of masters after their nested grids changed.
    static void settle()
    {
        for (int round = 0; round < 4; ++round)
            QCoreApplication::processEvents();
    }

    Dataset invoices{&conn};
    Dataset containers{&conn};
    Dataset items{&conn};
    UpdateSql itemWriter;
    DataSource invoiceSource{&invoices};
    DataSource containerSource{&containers};
    DataSource itemSource{&items};
    GridLevel containerLevel{&containerSource};
    GridLevel itemLevel{&itemSource};
    QWidget window;
    TDBGrid *grid = nullptr;
    QLineEdit *other = nullptr;
};

// Catches a nested grid showing another master's records or the dataset's order broken, a
// row not as tall as its nested grid, expand-all that stops at the first level, and
// collapse-all that leaves rows tall.
TEST_F(DetailLevelsTest, ExpandingByKeysShowsEachMastersRecords)
{
    show();
    const int line = grid->verticalHeader()->defaultSectionSize();
    EXPECT_TRUE(grid->setExpandedKey(1, true));
    EXPECT_FALSE(grid->setExpandedKey(99, true));
    EXPECT_EQ(grid->expandedKeys(), QVariantList{1.0});
    TDBGrid *invoice1 = nested(grid, 0);
    ASSERT_TRUE(invoice1);
    EXPECT_EQ(firstColumn(invoice1), (QStringList{"C-12", "C-11"}));
    EXPECT_EQ(invoice1->gridModel()->headerData(0, Qt::Horizontal).toString(), "Container");
    EXPECT_EQ(invoice1->level(), &containerLevel);
    EXPECT_EQ(invoice1->masterRow(), 0);
    EXPECT_EQ(grid->rowHeight(0), line + invoice1->height());
    EXPECT_EQ(invoice1->geometry().top(), grid->rowViewportPosition(0) + line);
    EXPECT_EQ(invoice1->height(), invoice1->contentHeight());
    EXPECT_FALSE(grid->isExpanded(1));

    grid->expandAll();
    settle();
    EXPECT_EQ(grid->expandedKeys(), (QVariantList{1.0, 2.0, 3.0}));
    EXPECT_EQ(nested(grid, 2)->gridModel()->recordCount(), 0);
    EXPECT_EQ(firstColumn(nested(invoice1, 0)), QStringList{"P-c"});
    EXPECT_EQ(firstColumn(nested(invoice1, 1)), (QStringList{"P-a", "P-b"}));
    EXPECT_EQ(nested(nested(grid, 1), 0)->depth(), 2);
    // Each nested grid's footer sums its own rows.
    EXPECT_EQ(nested(invoice1, 1)->gridModel()->footerValue(1).toDouble(), 3.0);
    EXPECT_EQ(nested(nested(grid, 1), 0)->gridModel()->footerValue(1).toDouble(), 9.0);
    EXPECT_EQ(itemLevel.sum(QStringLiteral("QUANTIDADE")), 15.0);
    // The invoice row holds the whole of its nested grids.
    EXPECT_EQ(grid->rowHeight(0), line + invoice1->contentHeight());
    EXPECT_EQ(invoice1->rowHeight(1), line + nested(invoice1, 1)->contentHeight());
    EXPECT_EQ(containerLevel.views().size(), 3);
    EXPECT_EQ(itemLevel.views().size(), 3);

    grid->collapseAll();
    EXPECT_TRUE(grid->expandedKeys().isEmpty());
    EXPECT_EQ(grid->rowHeight(0), line);
    EXPECT_TRUE(containerLevel.views().isEmpty());
}

struct KeyStep
{
    const char *name;
    Qt::Key key;
    int level;     // the focused level after the key
    int invoice;   // the invoices' current record
    int container; // the containers' current record (-1: not checked)
    int item;      // the items' current record (-1: not checked)
    int expanded;  // the top grid's expanded rows
};

// Catches arrows that do not expand, collapse, enter or leave nested rows, a walk that loses
// its place between levels, and datasets that do not follow the focused row and its masters.
TEST_F(DetailLevelsTest, ArrowsWalkTheLevels)
{
    // Containers of invoice 1 are records 1 (C-12) and 2 (C-11); C-11's items records 0, 1.
    const KeyStep steps[] = {
        {"right_expands", Qt::Key_Right, 0, 0, -1, -1, 1},
        {"right_again_enters", Qt::Key_Right, 1, 0, 1, -1, 1},
        {"down_in_the_level", Qt::Key_Down, 1, 0, 2, -1, 1},
        {"right_expands_the_container", Qt::Key_Right, 1, 0, 2, -1, 1},
        {"down_enters_its_items", Qt::Key_Down, 2, 0, 2, 0, 1},
        {"down_in_the_items", Qt::Key_Down, 2, 0, 2, 1, 1},
        {"down_from_the_last_leaves_to_the_next_invoice", Qt::Key_Down, 0, 1, 2, 1, 1},
        {"up_enters_the_deepest_last_row", Qt::Key_Up, 2, 0, 2, 1, 1},
        {"up_in_the_items", Qt::Key_Up, 2, 0, 2, 0, 1},
        {"up_from_the_first_to_the_master", Qt::Key_Up, 1, 0, 2, 0, 1},
        {"left_collapses_the_container", Qt::Key_Left, 1, 0, 2, 0, 1},
        {"left_again_steps_out", Qt::Key_Left, 0, 0, 2, 0, 1},
        {"left_collapses_the_invoice", Qt::Key_Left, 0, 0, 2, 0, 0},
    };
    show();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    for (const KeyStep &step : steps) {
        SCOPED_TRACE(step.name);
        TDBGrid *focused = grid->focusedView();
        QTest::keyClick(focused, step.key);
        settle();
        EXPECT_EQ(grid->focusedLevel(), step.level);
        EXPECT_EQ(QApplication::focusWidget(), grid->focusedView());
        EXPECT_EQ(invoices.recNo(), step.invoice);
        if (step.container >= 0)
            EXPECT_EQ(containers.recNo(), step.container);
        if (step.item >= 0)
            EXPECT_EQ(items.recNo(), step.item);
        EXPECT_EQ(grid->expandedKeys().size(), step.expanded);
        EXPECT_EQ(grid->focusedView()->currentIndex().row(),
                  grid->focusedView()->gridModel()->rowOfRecord(grid->focusedView()->gridModel()->dataset()->recNo()));
    }
    EXPECT_FALSE(grid->isExpanded(0));
}

// Catches a focused level that is not told, forgotten when a button takes the focus, or a
// click in a nested grid that leaves a master's dataset on another record.
TEST_F(DetailLevelsTest, FocusedLevelAndCurrentRecordsFollowClicks)
{
    show();
    grid->expandAll();
    settle();
    QSignalSpy told(grid, &TDBGrid::focusedViewChanged);
    TDBGrid *c21 = nested(nested(grid, 1), 0);
    clickCell(c21, 1, 0);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.last().at(0).value<TDBGrid *>(), c21);
    EXPECT_EQ(told.last().at(1).toInt(), 2);
    EXPECT_EQ(items.field(QStringLiteral("ID_ITEM")).asInt(), 212);
    EXPECT_EQ(containers.field(QStringLiteral("ID_CONTAINER")).asInt(), 21);
    EXPECT_EQ(invoices.field(QStringLiteral("ID_INVOICE")).asInt(), 2);

    other->setFocus();
    EXPECT_EQ(grid->focusedLevel(), 2); // the buttons act on the last focused level
    EXPECT_EQ(grid->focusedView(), c21);

    clickCell(nested(grid, 0), 1, 0); // C-11
    EXPECT_EQ(grid->focusedLevel(), 1);
    EXPECT_EQ(containers.field(QStringLiteral("ID_CONTAINER")).asInt(), 11);
    EXPECT_EQ(invoices.field(QStringLiteral("ID_INVOICE")).asInt(), 1);
    EXPECT_EQ(nested(grid, 0)->focusedLevel(), 0);

    clickCell(grid, 2, 0);
    EXPECT_EQ(grid->focusedLevel(), 0);
    EXPECT_EQ(invoices.recNo(), 2);
    EXPECT_EQ(told.count(), 3);
}

// Catches an edit in a nested grid written to another record (the nested row's index taken
// for the dataset's), a record not posted on leaving its row, and footers not following.
TEST_F(DetailLevelsTest, EditingANestedRowPostsItsRecord)
{
    show();
    grid->expandAll();
    settle();
    TDBGrid *c11 = nested(nested(grid, 0), 1);
    clickCell(c11, 1, 1); // a click on the selected row would edit only after a while
    QTest::keyClick(c11, Qt::Key_Up);
    QTest::keyClick(c11, Qt::Key_7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(items.state(), DatasetState::Edit);
    QTest::keyClick(c11, Qt::Key_Down); // leaves the row: posted
    EXPECT_EQ(items.state(), DatasetState::Browse);
    EXPECT_EQ(value("SELECT quantidade FROM item WHERE id_item = 111"), "7.000");
    EXPECT_EQ(value("SELECT count(*) FROM item WHERE quantidade = 7"), "1");
    EXPECT_EQ(c11->gridModel()->footerValue(1).toDouble(), 9.0);
    EXPECT_EQ(nested(nested(grid, 0), 0)->gridModel()->footerValue(1).toDouble(), 3.0);
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

// Catches a read-only level whose nested grids can still be edited, before or after they
// were made, or that offer a new-item row.
TEST_F(DetailLevelsTest, ReadOnlyLevelEditsNothing)
{
    itemLevel.setNewItemRow(true);
    show();
    grid->setExpandedKey(1, true);
    nested(grid, 0)->setExpanded(0, true); // made before the level turns read-only
    itemLevel.setReadOnly(true);
    grid->setExpandedKey(2, true);
    nested(grid, 1)->setExpanded(0, true);
    for (TDBGrid *view : itemLevel.views()) {
        const GridModel *model = view->gridModel();
        EXPECT_EQ(model->newItemRow(), -1);
        EXPECT_FALSE(model->isColumnEditable(0));
        EXPECT_FALSE(model->isColumnEditable(1));
    }
    TDBGrid *c21 = nested(nested(grid, 1), 0);
    clickCell(c21, 0, 1);
    QTest::keyClick(c21, Qt::Key_7);
    EXPECT_EQ(items.state(), DatasetState::Browse);
    EXPECT_EQ(QApplication::focusWidget(), c21); // no cell editor
}

// Catches a reload that folds every row, drops nested grids whose keys are still there (with
// their own expanded rows), or keeps one whose key is gone.
TEST_F(DetailLevelsTest, ReloadingKeepsTheExpandedKeys)
{
    show();
    grid->setExpandedKey(1, true);
    TDBGrid *invoice1 = nested(grid, 0);
    ASSERT_TRUE(invoice1->setExpandedKey(11, true));
    TDBGrid *c11 = invoice1->nestedGrid(1);

    sql("INSERT INTO cont VALUES (13, 1, 'C-13', 5)");
    containers.close();
    containers.open();
    settle();
    EXPECT_EQ(grid->nestedGrid(0), invoice1);
    EXPECT_EQ(firstColumn(invoice1), (QStringList{"C-12", "C-11", "C-13"}));
    EXPECT_EQ(invoice1->nestedGrid(1), c11);
    EXPECT_EQ(invoice1->expandedKeys(), QVariantList{11.0});

    sql("INSERT INTO item VALUES (113, 11, 'P-f', 6)");
    items.refresh();
    settle();
    EXPECT_EQ(firstColumn(c11), (QStringList{"P-a", "P-b", "P-f"}));
    EXPECT_EQ(invoice1->rowHeight(1), invoice1->verticalHeader()->defaultSectionSize() + c11->contentHeight());
    EXPECT_EQ(grid->rowHeight(0), grid->verticalHeader()->defaultSectionSize() + invoice1->contentHeight());

    sql("INSERT INTO inv VALUES (0, 'INV-0', 1)");
    invoices.refresh();
    settle();
    EXPECT_EQ(grid->expandedKeys(), QVariantList{1.0});
    EXPECT_EQ(grid->nestedGrid(1), invoice1);

    sql("DELETE FROM inv WHERE id_invoice = 1");
    invoices.refresh();
    settle();
    EXPECT_TRUE(grid->expandedKeys().isEmpty());
    EXPECT_TRUE(containerLevel.views().isEmpty());
}

// Catches a record appended in a nested grid that does not belong to its master (the link
// not set, or set after the screen's defaults, which may read it), or shows in another one.
TEST_F(DetailLevelsTest, NewItemRowOfANestedGridAppendsToItsMaster)
{
    itemLevel.setNewItemRow(true);
    items.onNewRecord = [](Dataset &ds) {
        ds.field(QStringLiteral("ID_ITEM")).setValue(900);
        ds.field(QStringLiteral("PRODUTO")).setValue(QStringLiteral("P-") + ds.field(QStringLiteral("ID_CONTAINER")).asString());
    };
    show();
    grid->expandAll();
    settle();
    TDBGrid *c11 = nested(nested(grid, 0), 1);
    TDBGrid *c12 = nested(nested(grid, 0), 0);
    c11->setFocus();
    c11->setCurrentIndex(c11->model()->index(1, 1));
    QTest::keyClick(c11, Qt::Key_Down); // from the last record: appends
    QTest::keyClick(c11, Qt::Key_Return); // on to the quantity
    ASSERT_EQ(items.state(), DatasetState::Insert);
    EXPECT_FALSE(items.isModified());
    EXPECT_EQ(items.field(QStringLiteral("ID_CONTAINER")).asInt(), 11);
    EXPECT_EQ(firstColumn(c11), (QStringList{"P-a", "P-b", "P-11"}));
    EXPECT_EQ(c11->currentIndex().row(), 2);
    EXPECT_EQ(c12->gridModel()->recordCount(), 1);
    EXPECT_EQ(containers.field(QStringLiteral("ID_CONTAINER")).asInt(), 11);

    QTest::keyClick(c11, Qt::Key_6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the last column: posted
    EXPECT_EQ(items.state(), DatasetState::Browse);
    EXPECT_EQ(value("SELECT id_container || '/' || produto || '/' || quantidade FROM item WHERE id_item = 900"),
              "11/P-11/6.000");
    EXPECT_EQ(c11->currentIndex().row(), c11->gridModel()->newItemRow());
    EXPECT_EQ(c11->gridModel()->footerValue(1).toDouble(), 9.0);
    settle();
    EXPECT_EQ(c11->height(), c11->contentHeight());
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

} // namespace

namespace {

// Catches a record that keeps showing under its old master after its link changed, a removed
// record that stays, rows that keep their old height, and selections of a level not told.
TEST_F(DetailLevelsTest, RecordsFollowTheirLinkAndSelectionsAreTheLevels)
{
    containers.setCachedUpdates(true);
    containerLevel.setMultiSelect(true);
    show();
    grid->setExpandedKey(1, true);
    grid->setExpandedKey(2, true);
    ASSERT_TRUE(containers.locate(QStringLiteral("ID_CONTAINER"), 11));
    containers.edit();
    containers.field(QStringLiteral("ID_INVOICE")).setValue(2);
    containers.post();
    settle();
    EXPECT_EQ(firstColumn(nested(grid, 0)), QStringList{"C-12"});
    EXPECT_EQ(firstColumn(nested(grid, 1)), (QStringList{"C-21", "C-11"}));
    ASSERT_TRUE(containers.locate(QStringLiteral("ID_CONTAINER"), 12));
    containers.deleteRecord();
    settle();
    EXPECT_EQ(nested(grid, 0)->gridModel()->recordCount(), 0);
    const int line = grid->verticalHeader()->defaultSectionSize();
    EXPECT_EQ(grid->rowHeight(0), line + nested(grid, 0)->contentHeight());
    EXPECT_EQ(grid->rowHeight(1), line + nested(grid, 1)->contentHeight());

    TDBGrid *invoice2 = nested(grid, 1);
    clickCell(invoice2, 0, 0);
    const QPoint second = invoice2->visualRect(invoice2->model()->index(1, 0)).center();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::ControlModifier,
                      invoice2->viewport()->mapTo(&window, second));
    // The records of C-21 and C-11 after C-12 went: 0 and 1.
    EXPECT_EQ(containerLevel.selectedRecords(), (std::vector<int>{0, 1}));
}

// Catches nested grids made for every expanded row however far from the view (memory that
// grows with what is expanded), grids not made when they scroll in or made without their
// expanded rows, and the focused view lost when it scrolls out.
TEST_F(DetailLevelsTest, OnlyNestedGridsNearTheViewExist)
{
    sql("INSERT INTO cont SELECT 1000 + k, 1, 'C-X' || k, 1 FROM generate_series(1, 20) k");
    sql("INSERT INTO item SELECT 10000 + k * 100 + l, 1000 + k, 'P-x', 1 FROM generate_series(1, 20) k,"
        " generate_series(1, 10) l");
    containers.refresh();
    items.refresh();
    window.resize(600, 300);
    show();
    grid->expandAll();
    settle();
    EXPECT_GT(grid->verticalHeader()->length(), 10 * grid->viewport()->height());
    EXPECT_GT(itemLevel.views().size(), 0);
    EXPECT_LT(itemLevel.views().size(), 10); // of the 23 expanded containers

    TDBGrid *first = nested(nested(grid, 0), 0);
    first->setFocus();
    first->setCurrentIndex(first->model()->index(0, 0));
    QScrollBar *bar = grid->verticalScrollBar();
    bar->setValue(bar->maximum());
    settle();
    EXPECT_EQ(grid->focusedView(), first); // kept while it has the focus
    TDBGrid *last = nested(nested(grid, 1), 0);
    ASSERT_TRUE(last);
    EXPECT_EQ(firstColumn(last), (QStringList{"P-d", "P-e"}));
    EXPECT_EQ(nested(grid, 0)->nestedGrid(1), nullptr); // C-11's, far above
    EXPECT_LT(itemLevel.views().size(), 10);

    other->setFocus(); // the focused view stays the grid's
    bar->setValue(0);
    settle();
    TDBGrid *again = nested(nested(grid, 0), 1);
    ASSERT_TRUE(again);
    EXPECT_EQ(firstColumn(again), (QStringList{"P-a", "P-b"}));
    EXPECT_TRUE(nested(grid, 0)->isExpanded(5));
    EXPECT_EQ(nested(grid, 0)->nestedGrid(5), nullptr);
    EXPECT_EQ(again->geometry().top(), nested(grid, 0)->rowViewportPosition(1) + grid->verticalHeader()->defaultSectionSize());
}

} // namespace
