// The grid's new-item row: the ways it appends a record and where the focus lands, Esc,
// a refused post, when it is shown, and that it is never counted as a record.
#include "GridTestSupport.h"

#include "framework/core/EnterAsTab.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <functional>
#include <stdexcept>

using namespace velta::framework::grid;
using namespace velta::data;

namespace {

class NewItemRowTest : public velta::test::GridDbTest
{
public: // the cases' lambdas act on the fixture
    void SetUp() override
    {
        GridDbTest::SetUp();
        window.resize(640, 320);
        auto *layout = new QVBoxLayout(&window);
        grid = new TDBGrid(&source);
        layout->addWidget(grid);
        grid->gridModel()->setColumns(
            {GridColumn(QStringLiteral("SITUACAO"), QStringLiteral("Situação")).setReadOnly(),
             GridColumn(QStringLiteral("ID")).setVisible(false),
             GridColumn(QStringLiteral("IMPRIMIR"), QStringLiteral("Imprimir")).setCheckBox(),
             GridColumn(QStringLiteral("REFERENCIA"), QStringLiteral("Ordem Venda")),
             GridColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Kg")).setFooterSum(QStringLiteral("#,##0.00"))});
        grid->setNewItemRow(true);
        ds.onNewRecord = [](Dataset &d) {
            d.field(QStringLiteral("id")).setValue(d.recordCount() + 100);
            d.field(QStringLiteral("situacao")).setValue(QStringLiteral("Nova"));
            d.field(QStringLiteral("quantidade")).setValue(10.0);
        };
    }

    void showGrid(const QString &where = {})
    {
        if (where.isEmpty()) {
            openOrders(ds);
        } else {
            ds.setSql(QStringLiteral("SELECT id, referencia, situacao, imprimir, quantidade, valor, data_criacao, tipo"
                                     " FROM ordem WHERE ") + where);
            ds.setUpdateObject(&upd);
            ds.setCachedUpdates(true);
            ds.open();
        }
        showActive(&window);
        grid->setFocus();
    }

    int newItemRow() const { return grid->gridModel()->newItemRow(); }

    void clickCell(int row, int column)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, column)).center());
    }

    void goToNewItemRow() { grid->setCurrentIndex(grid->model()->index(newItemRow(), Quantidade)); }

    QVariant shown(int row, int column) const { return grid->model()->index(row, column).data(); }

    // The text of the open cell editor; null when none is open.
    static QVariant editorText()
    {
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        return editor ? QVariant(editor->text()) : QVariant();
    }

    static constexpr int Situacao = 0, Id = 1, Imprimir = 2, Referencia = 3, Quantidade = 4;

    Dataset ds{&conn};
    DataSource source{&ds};
    QWidget window;
    TDBGrid *grid = nullptr;
};

struct AppendRow
{
    const char *name;
    std::function<void(NewItemRowTest &)> act;
    int column;          // where the focus lands
    const char *editor;  // the open cell editor's text; nullptr: none open
};

class NewItemRowAppendTest : public NewItemRowTest, public ::testing::WithParamInterface<AppendRow>
{
public:
    void act() { GetParam().act(*this); }
};

// Catches a way of appending that does not append, appends without the dataset's
// defaults, lands in the wrong column, or loses the typed key.
TEST_P(NewItemRowAppendTest, AppendsARecordWithItsDefaults)
{
    const AppendRow &p = GetParam();
    showGrid();
    QSignalSpy focused(grid, &TDBGrid::focusedRecordChanged);
    act();
    ASSERT_EQ(ds.recordCount(), 5);
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(ds.recNo(), 4);
    EXPECT_EQ(grid->currentIndex().row(), 4);
    EXPECT_EQ(grid->currentIndex().column(), p.column);
    EXPECT_EQ(newItemRow(), 5);
    EXPECT_EQ(shown(4, Situacao).toString(), "Nova");
    EXPECT_EQ(shown(4, Quantidade).toString(), "10");
    EXPECT_EQ(editorText(), p.editor ? QVariant(QString::fromUtf8(p.editor)) : QVariant());
    ASSERT_FALSE(focused.isEmpty());
    EXPECT_EQ(focused.last().at(0).toInt(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, NewItemRowAppendTest,
    ::testing::Values(
        AppendRow{"click_on_an_editable_column", [](NewItemRowTest &t) { t.clickCell(t.newItemRow(), NewItemRowTest::Quantidade); },
                  NewItemRowTest::Quantidade, nullptr},
        AppendRow{"click_on_a_read_only_column", [](NewItemRowTest &t) { t.clickCell(t.newItemRow(), NewItemRowTest::Situacao); },
                  NewItemRowTest::Referencia, nullptr},
        AppendRow{"typed_key", [](NewItemRowTest &t) { t.goToNewItemRow(); QTest::keyClick(t.grid, Qt::Key_X); },
                  NewItemRowTest::Referencia, "x"},
        AppendRow{"f2", [](NewItemRowTest &t) { t.goToNewItemRow(); QTest::keyClick(t.grid, Qt::Key_F2); },
                  NewItemRowTest::Referencia, ""},
        AppendRow{"enter", [](NewItemRowTest &t) { t.goToNewItemRow(); QTest::keyClick(t.grid, Qt::Key_Return); },
                  NewItemRowTest::Referencia, nullptr},
        AppendRow{"enter_with_the_screens_enter_as_tab",
                  [](NewItemRowTest &t) {
                      velta::framework::core::EnterAsTab::install(&t.window);
                      t.goToNewItemRow();
                      QTest::keyClick(t.grid, Qt::Key_Return);
                  },
                  NewItemRowTest::Referencia, nullptr},
        AppendRow{"down_from_the_last_record",
                  [](NewItemRowTest &t) {
                      t.grid->setCurrentIndex(t.grid->model()->index(3, NewItemRowTest::Quantidade));
                      QTest::keyClick(t.grid, Qt::Key_Down);
                  },
                  NewItemRowTest::Referencia, nullptr}),
    testrows::rowName);

// Catches an empty dataset without a way in, a typed record that is not posted when it is
// left, and Enter that stops in the last column of a new record instead of posting it.
TEST_F(NewItemRowTest, EmptyDatasetTypedRecordsArePosted)
{
    velta::framework::core::EnterAsTab::install(&window);
    showGrid(QStringLiteral("false"));
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(newItemRow(), 0);
    goToNewItemRow();
    QTest::keyClick(grid, 'O');
    QTest::keyClicks(QApplication::focusWidget(), "V-9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // stores, on to Kg
    EXPECT_EQ(grid->currentIndex().column(), Quantidade);
    QTest::keyClick(grid, Qt::Key_Return); // the last column: posts, on to the new-item row
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(grid->currentIndex().row(), newItemRow());
    EXPECT_EQ(shown(0, Referencia).toString(), "OV-9");

    QTest::keyClick(grid, 'O');
    QTest::keyClicks(QApplication::focusWidget(), "V-10");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Down); // posts it, and a third record follows
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(shown(1, Referencia).toString(), "OV-10");
    QTest::keyClick(grid, Qt::Key_Down); // nothing typed in the third: it stays
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

// Catches Esc that leaves an untouched new record behind or closes the window, and a grid
// that does not go back to the record the dataset returns to.
TEST_F(NewItemRowTest, EscCancelsTheNewRecord)
{
    int windowEscapes = 0;
    countEscapes(window, windowEscapes);
    showGrid();
    ds.moveTo(2);
    clickCell(newItemRow(), Referencia);
    ASSERT_EQ(ds.recordCount(), 5);
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_EQ(newItemRow(), 4);
    EXPECT_EQ(windowEscapes, 0);
    EXPECT_FALSE(ds.updatesPending());
}

// Catches a refused post that loses the new record or the user's value, or lets the grid
// move on without it; and a failing after-insert handler that leaves a record behind.
TEST_F(NewItemRowTest, RefusedPostAndFailedInsertKeepTheUsersData)
{
    showGrid();
    ds.beforePost = [](Dataset &) { throw std::runtime_error("Atenção! Informe a ordem."); };
    clickCell(newItemRow(), Referencia);
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "OV-7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    clickCell(0, Quantidade);
    EXPECT_TRUE(eventually([&] { return grid->currentIndex().row() == 4; }));
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(ds.recNo(), 4);
    EXPECT_EQ(shown(4, Referencia).toString(), "OV-7");
    clickCell(newItemRow(), Quantidade); // the record before is not posted: no second one
    EXPECT_EQ(ds.recordCount(), 5);
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(dialogs.texts().size(), 2);

    ds.beforePost = nullptr;
    ds.afterInsert = [](Dataset &) { throw std::runtime_error("Atenção! Pedido bloqueado."); };
    clickCell(newItemRow(), Quantidade); // posts OV-7, the next one fails
    EXPECT_EQ(ds.recordCount(), 5);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(grid->currentIndex().row(), ds.recNo());
    EXPECT_EQ(dialogs.texts().last(), "Atenção! Pedido bloqueado.");
}

struct ShownRow
{
    const char *name;
    std::function<void(NewItemRowTest &, bool)> set; // true: hides the row, false: back
};

class NewItemRowShownTest : public NewItemRowTest, public ::testing::WithParamInterface<ShownRow>
{
};

// Catches a new-item row left on a grid where no record may be added, or not back when it
// may again.
TEST_P(NewItemRowShownTest, ShownOnlyWhileRecordsMayBeAdded)
{
    showGrid();
    ASSERT_EQ(newItemRow(), 4);
    GetParam().set(*this, true);
    EXPECT_EQ(newItemRow(), -1);
    EXPECT_EQ(grid->model()->rowCount(), ds.isActive() ? 4 : 0);
    GetParam().set(*this, false);
    EXPECT_EQ(newItemRow(), 4);
    EXPECT_EQ(grid->model()->rowCount(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, NewItemRowShownTest,
    ::testing::Values(ShownRow{"switched_off", [](NewItemRowTest &t, bool hide) { t.grid->setNewItemRow(!hide); }},
                      ShownRow{"grid_read_only", [](NewItemRowTest &t, bool hide) { t.grid->setReadOnly(hide); }},
                      ShownRow{"model_read_only",
                               [](NewItemRowTest &t, bool hide) { t.grid->gridModel()->setReadOnly(hide); }},
                      ShownRow{"dataset_read_only", [](NewItemRowTest &t, bool hide) { t.ds.setReadOnly(hide); }},
                      ShownRow{"dataset_closed",
                               [](NewItemRowTest &t, bool hide) { hide ? t.ds.close() : t.ds.open(); }}),
    testrows::rowName);

// Catches the new-item row counted as a record: in the footer sums, the dataset's record
// or the focused record when it becomes current, and a row that is not there when off.
TEST_F(NewItemRowTest, NeverCountedAsARecord)
{
    grid->setNewItemRow(false);
    showGrid();
    EXPECT_EQ(grid->model()->rowCount(), 4);
    const QString sum = grid->gridModel()->footerText(Quantidade);
    grid->setNewItemRow(true);
    EXPECT_EQ(grid->gridModel()->recordCount(), 4);
    EXPECT_EQ(grid->gridModel()->footerText(Quantidade), sum);
    QSignalSpy focused(grid, &TDBGrid::focusedRecordChanged);
    ds.moveTo(1);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier); // onto the new-item row
    EXPECT_EQ(grid->currentIndex().row(), newItemRow());
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(grid->gridModel()->currentRow(), 1);
    EXPECT_EQ(focused.count(), 1);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_FALSE(grid->model()->flags(grid->currentIndex()) & Qt::ItemIsEditable);
    grid->setReadOnly(true); // the row goes: back to the dataset's record, which stays
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(ds.recNo(), 1);
}

// Catches a new-item row painted as empty cells: its text must show, across the grid lines
// between the columns it spans, greyed. The picture goes to $VELTA_SCREENSHOT_DIR when set.
TEST_F(NewItemRowTest, PaintedAsOneStripWithItsText)
{
    showGrid();
    ds.moveTo(0);
    QApplication::processEvents();
    const QImage picture = grid->viewport()->grab().toImage();
    if (const QString dir = qEnvironmentVariable("VELTA_SCREENSHOT_DIR"); !dir.isEmpty())
        grid->grab().save(QDir(dir).filePath(QStringLiteral("grid_new_item_row.png")));
    const int top = grid->rowViewportPosition(newItemRow());
    const int gridLine = grid->columnViewportPosition(Imprimir) - 1;
    const QColor base = grid->palette().color(QPalette::Base);
    EXPECT_NE(picture.pixelColor(gridLine, grid->rowViewportPosition(3) + 1), base); // a record's line
    EXPECT_EQ(picture.pixelColor(gridLine, top + 1), base);
    bool text = false;
    for (int x = 0; x < grid->columnViewportPosition(Referencia) && !text; ++x)
        for (int y = top; y < top + grid->rowHeight(newItemRow()) - 1 && !text; ++y)
            text = picture.pixelColor(x, y) != base;
    EXPECT_TRUE(text);
}

} // namespace
