// The older forms of the search dialog: only what sets them apart from F_PesquisaGlobal5.
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"
#include "framework/search/TF_PesquisaGlobal.h"
#include "framework/search/TF_PesquisaGlobal2.h"
#include "framework/search/TF_PesquisaGlobal5Report.h"
#include "SearchTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using namespace velta::framework::core;
using namespace velta::framework::grid;
using namespace velta::framework::search;

using namespace velta;
using namespace velta::test;

namespace {

// Drives the three older dialogs against the database and checks what each shows and returns. Each
// test first hands whenShown a callback that plays the user, then calls Open, which runs that
// callback while the dialog is up; the callback must end by leaving the dialog so that Open can
// return. Values read inside the callback are stored in captured locals and compared after Open.
// The dialogs are shared global objects, so statement and settings are placed on them before Open
// where it takes no arguments.
std::vector<int> codes(const velta::data::Dataset &query)
{
    std::vector<int> result;
    // Looked up by name because the position varies: codigo is column 0 in most statements here
    // but column 1 behind rowid.
    const int codigo = query.field(QStringLiteral("codigo")).index();
    for (int row = 0; row < query.recordCount(); ++row)
        result.push_back(query.value(row, codigo).toInt());
    return result;
}

// The click goes to the header's viewport, which receives the mouse events, 4 pixels inside the
// section's left edge and at half its height.
void clickTitle(TF_PesquisaGlobal5 &dialog, int column)
{
    QHeaderView *header = dialog.DBGrid1->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
}

using OlderVariantsTest = SearchFixture;

} // namespace

// F_PesquisaGlobal2: "Contendo" is operator 1, the button reads "&Pesquisar", one hit does
// not close the dialog and a ROWID column stays in sight.
TEST_F(OlderVariantsTest, PesquisaGlobal2)
{
    whenShown<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2 &dialog) {
        EXPECT_EQ(dialog.ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_EQ(dialog.B_Localiza->text(), QStringLiteral("&Pesquisar"));
        EXPECT_FALSE(dialog.DBGrid1->isColumnHidden(0));
        EXPECT_EQ(dialog.ComboBox1->itemText(0), QStringLiteral("rowid"));
        // With rowid listed at index 0, descricao moves to index 2.
        dialog.ComboBox1->setCurrentIndex(2);
        dialog.Word_Search->setText(QStringLiteral("argent"));
        dialog.B_Localiza->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(codes(dialog.Query), std::vector<int>{2});
        // The single hit left the dialog open, so the row still has to be picked by hand.
        QTest::keyClick(dialog.DBGrid1, Qt::Key_Return);
    });
    // Result columns count from 1: column 2 is codigo, because rowid is column 1. The later 1
    // selects the operator "Contendo".
    const QVariant result = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT ctid::text AS rowid, codigo, descricao FROM public.teste_pesquisa ORDER BY codigo"), 2,
        2, 1, pgWordSearch);
    EXPECT_EQ(result.toInt(), 2);
}

// F_PesquisaGlobal: the search fills :WordSearch by the mode buttons, upper-cased; a title
// click orders ascending and a second one descending; OK keeps the whole row.
TEST_F(OlderVariantsTest, PesquisaGlobal)
{
    // Open takes no arguments here, so the statement and the result column must be set beforehand.
    F_PesquisaGlobal->Query.setSql(QStringLiteral(
        "SELECT codigo, descricao FROM public.teste_pesquisa WHERE upper(descricao) LIKE :WordSearch ORDER BY codigo"));
    F_PesquisaGlobal->ResultField = 2;
    std::vector<int> onShow, searched, ascending, descending;
    whenShown<TF_PesquisaGlobal>([&](TF_PesquisaGlobal &dialog) {
        onShow = codes(dialog.Query);
        EXPECT_FALSE(dialog.ComboBox1->isVisible());
        // The surrounding blanks must be dropped and the text upper-cased, or it could not match
        // the start of upper(descricao) in rows 1 and 3.
        dialog.Word_Search->setText(QStringLiteral(" bras "));
        dialog.RadioIniciado->setChecked(true);
        dialog.B_Localiza->click();
        searched = codes(dialog.Query);
        clickTitle(dialog, 1);
        ascending = codes(dialog.Query);
        clickTitle(dialog, 1);
        descending = codes(dialog.Query);
        dialog.B_OK->click();
    });
    const QVariant result = F_PesquisaGlobal->Open();
    EXPECT_EQ(onShow, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(searched, (std::vector<int>{1, 3}));
    // This equals the order by codigo, so only the reversed list after the second click proves
    // that the title changes the order.
    EXPECT_EQ(ascending, (std::vector<int>{1, 3}));
    EXPECT_EQ(descending, (std::vector<int>{3, 1}));
    // Descending order puts row 3 first, and OK takes that row: ResultField 2 gives its descricao.
    EXPECT_EQ(result, QVariant(QStringLiteral("brasilia")));
    EXPECT_EQ(F_PesquisaGlobal->GetResults(1).toInt(), 3);
    // The row has two columns, so field 3 yields an invalid value.
    EXPECT_FALSE(F_PesquisaGlobal->GetResults(3).isValid());
}

// F_PesquisaGlobal: a title click that breaks the statement shows "Erro no filtro!" and goes
// back to the previous statement.
TEST_F(OlderVariantsTest, PesquisaGlobalFailedOrder)
{
    // The ORDER BY sits inside the subselect, ahead of the outer WHERE; ordering by title fails on
    // this layout.
    const QString original = QStringLiteral(
        "SELECT codigo, descricao FROM (SELECT * FROM public.teste_pesquisa ORDER BY codigo) t\n"
        "WHERE upper(descricao) LIKE :WordSearch");
    F_PesquisaGlobal->Query.setSql(original);
    std::vector<int> after;
    whenShown<TF_PesquisaGlobal>([&](TF_PesquisaGlobal &dialog) {
        clickTitle(dialog, 0);
        after = codes(dialog.Query);
        dialog.B_Cancela->click();
    });
    EXPECT_FALSE(F_PesquisaGlobal->Open().isValid());
    // Stops the test here if no message was shown, before last() is read.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Erro no filtro!"));
    EXPECT_EQ(dialogs.last().kind, MessageKind::Error);
    EXPECT_EQ(F_PesquisaGlobal->Query.sql().join(u'\n'), original);
    // All four rows are listed again, so the restored statement was also run.
    EXPECT_EQ(after, (std::vector<int>{1, 2, 3, 4}));
}

// F_PesquisaGlobal5Report: marks in SEL choose several rows; the active check boxes hide
// inactive rows, which are then not returned; without multiple selection the row picked.
TEST_F(OlderVariantsTest, PesquisaGlobal5Report)
{
    const QString sql = QStringLiteral(
        "SELECT * FROM (VALUES (1, 'um', 1), (2, 'dois', 0), (3, 'tres', 1)) v(codigo, descricao, ativo)");
    F_PesquisaGlobal5Report->parametrosPesquisa = {sql, 1, 2, 3, pgWordSearch, {}, true, {}};
    whenShown<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report &dialog) {
        EXPECT_TRUE(dialog.CheckAtivos->isVisible());
        framework::grid::GridModel *model = dialog.DBGrid1->gridModel();
        // SEL is not in the statement; the grid has it in front of the statement's own columns.
        ASSERT_EQ(model->fieldName(0), QStringLiteral("SEL"));
        for (int row : {0, 1, 2})
            EXPECT_TRUE(model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole));
        EXPECT_FALSE(dialog.ComboBox1->findText(QStringLiteral("SEL")) >= 0);
        dialog.CheckInativos->setChecked(false);
        // Row 1 is codigo 2, the one with ativo 0. It was marked above, yet Open returns only 1
        // and 3.
        EXPECT_TRUE(dialog.DBGrid1->isRowHidden(1));
        dialog.B_OK->click();
    });
    EXPECT_EQ(F_PesquisaGlobal5Report->Open(), (QVariantList{1, 3}));
    expectDatabaseUntouched();

    // Only this setting changes; the statement and columns set above are used again.
    F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = false;
    whenShown<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report &dialog) {
        // Rows count from 0, so this is the third row, codigo 3, returned as a list of one.
        dialog.Query.moveTo(2);
        dialog.B_OK->click();
    });
    EXPECT_EQ(F_PesquisaGlobal5Report->Open(), (QVariantList{3}));

    whenShown<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report &dialog) { dialog.B_Cancela->click(); });
    EXPECT_TRUE(F_PesquisaGlobal5Report->Open().isEmpty());
}
