// The shared search dialog driven as a user drives it, over a real lookup statement.
#include "data/DbError.h"
#include "data/U_Global_Library.h"
#include "framework/grid/TDBGrid.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "framework/search/C_PesquisaGlobalXE.h"
#include "SearchTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <vector>

using namespace velta::framework::core;
using namespace velta::framework::grid;
using namespace velta::framework::search;

using namespace velta;
using namespace velta::test;
using velta::framework::search::LetterCase;

namespace {

const QString statement = QStringLiteral(
    "SELECT codigo, descricao, valor, data_cadastro FROM public.teste_pesquisa ORDER BY codigo");

using Codes = std::vector<int>;

Codes shownCodes(const TF_PesquisaGlobal5 &dialog)
{
    Codes codes;
    if (!dialog.Query.isActive())
        return codes;
    const int codigo = dialog.Query.field(QStringLiteral("codigo")).index();
    for (int row = 0; row < dialog.Query.recordCount(); ++row)
        codes.push_back(dialog.Query.value(row, codigo).toInt());
    return codes;
}

QRadioButton *caseButton(TF_PesquisaGlobal5 &dialog, LetterCase letterCase)
{
    switch (letterCase) {
    case LetterCase::Maiusculas:
        return dialog.RadioMaiuscula;
    case LetterCase::Minusculas:
        return dialog.RadioMinuscula;
    case LetterCase::Identico:
        break;
    }
    return dialog.RadioIdentico;
}

// Fills the search bar and presses the search button.
void runSearch(TF_PesquisaGlobal5 &dialog, const QString &column, const QString &op, const QString &value,
            LetterCase letterCase = LetterCase::Maiusculas)
{
    dialog.ComboBox1->setCurrentIndex(dialog.ComboBox1->findText(column));
    dialog.ComboBox2->setCurrentIndex(dialog.ComboBox2->findText(op));
    caseButton(dialog, letterCase)->setChecked(true);
    dialog.Word_Search->setText(value);
    dialog.B_Localiza->click();
}

int countLines(const QStringList &lines, const QString &start)
{
    return int(std::count_if(lines.begin(), lines.end(), [&](const QString &line) { return line.startsWith(start); }));
}

void clickTitle(TF_PesquisaGlobal5 &dialog, int column)
{
    QHeaderView *header = dialog.DBGrid1->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
}

class SearchDialogTest : public SearchFixture
{
protected:
    // The codes a search finds: the row returned when a single hit closed the dialog,
    // otherwise the rows shown (and the dialog is cancelled).
    Codes find(const QString &column, const QString &op, const QString &value,
               LetterCase letterCase = LetterCase::Maiusculas)
    {
        Codes shown;
        whenShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &dialog) {
            runSearch(dialog, column, op, value, letterCase);
            if (!dialog.isVisible())
                return;
            shown = shownCodes(dialog);
            EXPECT_NE(shown.size(), 1U) << "one hit must close the dialog";
            dialog.B_Cancela->click();
        });
        const QVariant result = F_PesquisaGlobal5->Open(statement, 1, 2, 3, pgWordSearch, {});
        if (result.isValid())
            return {result.toInt()};
        return shown;
    }
};

} // namespace

// Letter case buttons: upper and lower find the letters whatever their case in the column,
// identical only in the case typed.
TEST_F(SearchDialogTest, CaseButtons)
{
    struct Row
    {
        LetterCase letterCase;
        const char *typed;
        Codes expected;
    };
    const Row rows[] = {
        {LetterCase::Maiusculas, "bras", {1, 3}}, {LetterCase::Minusculas, "BRAS", {1, 3}},
        {LetterCase::Identico, "bras", {3}},      {LetterCase::Identico, "Bras", {1}},
        {LetterCase::Identico, "BRAS", {}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(find(QStringLiteral("descricao"), QStringLiteral("Contendo"), QString::fromUtf8(row.typed),
                       row.letterCase),
                  row.expected)
            << row.typed << ' ' << int(row.letterCase);
    expectDatabaseUntouched();
}

// Every operator on number and date columns under the default "Maiúsculas": LIKE works on
// the text the user sees, comparisons on the column's own type (a date typed dd/mm/yyyy,
// a number with the locale's comma or a plain point).
TEST_F(SearchDialogTest, NumberAndDateColumnsWithEachOperator)
{
    struct Row
    {
        const char *column;
        const char *op;
        const char *typed;
        Codes expected;
    };
    const Row rows[] = {
        {"valor", "Contendo", "0.5", {1}},
        {"valor", "Iniciado", "10", {1, 4}},
        {"valor", "Finalizado", ".25", {3}},
        {"valor", "=", "20", {2}},
        {"valor", "=", "20,00", {2}},
        {"valor", "<", "20", {1}},
        {"valor", "<=", "20", {1, 2}},
        {"valor", ">", "30,25", {4}},
        {"valor", ">=", "30.25", {3, 4}},
        {"valor", "<>", "100", {1, 2, 3}},
        {"codigo", "Contendo", "4", {4}},
        {"codigo", "=", " 3 ", {3}},
        {"data_cadastro", "Contendo", "03/2024", {1, 2}},
        {"data_cadastro", "Iniciado", "15/03", {2}},
        {"data_cadastro", "Finalizado", "14:05:09", {2}},
        {"data_cadastro", "=", "01/03/2024", {1}},
        {"data_cadastro", "<", "01/03/2024", {3}},
        {"data_cadastro", "<=", "1/3/2024", {1, 3}},
        {"data_cadastro", ">", "01/03/2024", {2}},
        {"data_cadastro", ">=", "15/03/2024 14:05:09", {2}},
        {"data_cadastro", "<>", "01/03/2024", {2, 3}},
        {"descricao", "Iniciado", "ar", {2}},
        {"descricao", "Finalizado", "IA", {3}},
        {"descricao", ">", "b", {1, 3, 4}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(find(QString::fromLatin1(row.column), QString::fromLatin1(row.op), QString::fromUtf8(row.typed)),
                  row.expected)
            << row.column << ' ' << row.op << ' ' << row.typed;
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
}

// A single hit is returned at once (Enter in the search box searches); no hit leaves an
// empty grid on which OK returns Null.
TEST_F(SearchDialogTest, SingleHitAndNoHit)
{
    whenShown<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5 &dialog) {
        dialog.Word_Search->setText(QStringLiteral("argent"));
        QTest::keyClick(dialog.Word_Search, Qt::Key_Return);
    });
    EXPECT_EQ(F_PesquisaGlobal5->Open(statement, 2, 2, 3, pgWordSearch, {}), QVariant(QStringLiteral("Argentina")));

    bool stayedOpen = false;
    whenShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &dialog) {
        runSearch(dialog, QStringLiteral("descricao"), QStringLiteral("Contendo"), QStringLiteral("zzz"));
        stayedOpen = dialog.isVisible() && dialog.Query.isActive() && dialog.Query.recordCount() == 0;
        dialog.B_OK->click();
    });
    EXPECT_FALSE(F_PesquisaGlobal5->Open(statement, 1, 2, 3, pgWordSearch, {}).isValid());
    EXPECT_TRUE(stayedOpen);
}

// Two searches leave one condition line; a title click after them keeps the search and
// orders ascending; a second click on the same title keeps it ascending with one order line.
TEST_F(SearchDialogTest, SearchesAndTitleClicks)
{
    QStringList afterTwoSearches, afterClicks;
    Codes ordered, orderedAgain;
    whenShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &dialog) {
        runSearch(dialog, QStringLiteral("descricao"), QStringLiteral("Contendo"), QStringLiteral("a"));
        runSearch(dialog, QStringLiteral("descricao"), QStringLiteral("Contendo"), QStringLiteral("i"));
        afterTwoSearches = dialog.Query.sql();
        clickTitle(dialog, 1);
        ordered = shownCodes(dialog);
        clickTitle(dialog, 1);
        orderedAgain = shownCodes(dialog);
        afterClicks = dialog.Query.sql();
        dialog.B_Cancela->click();
    });
    F_PesquisaGlobal5->Open(statement, 1, 2, 3, pgWordSearch, {});
    EXPECT_EQ(countLines(afterTwoSearches, QStringLiteral("WHERE ")), 1) << afterTwoSearches.join(u'\n').toStdString();
    EXPECT_EQ(afterTwoSearches.filter(QStringLiteral("/* Clausula WHERE */")).size(), 1);
    EXPECT_TRUE(afterTwoSearches.contains(QStringLiteral("WHERE Upper(\"descricao\") LIKE :pesquisa_global_valor")));
    EXPECT_EQ(ordered, (Codes{2, 1, 4, 3}));
    EXPECT_EQ(orderedAgain, ordered);
    EXPECT_EQ(countLines(afterClicks, QStringLiteral("ORDER BY ")), 1);
    EXPECT_EQ(afterClicks.last(), QStringLiteral("ORDER BY \"descricao\""));
    EXPECT_EQ(afterClicks.mid(0, afterClicks.size() - 2), afterTwoSearches.mid(0, afterTwoSearches.size() - 1));
}

// A ROWID column (any letter case) is hidden and left out of the column list, yet returned.
TEST_F(SearchDialogTest, RowIdHiddenYetReturnable)
{
    bool hidden = false;
    QStringList listed;
    QString preselected;
    whenShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &dialog) {
        hidden = dialog.DBGrid1->isColumnHidden(0) && !dialog.DBGrid1->isColumnHidden(1);
        for (int i = 0; i < dialog.ComboBox1->count(); ++i)
            listed.append(dialog.ComboBox1->itemText(i));
        preselected = dialog.ComboBox1->currentText();
        dialog.B_OK->click();
    });
    const QVariant rowId = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT ctid::text AS \"RowId\", codigo, descricao FROM public.teste_pesquisa ORDER BY codigo"),
        1, 2, 3, pgWordSearch, {});
    EXPECT_TRUE(hidden);
    EXPECT_EQ(listed, (QStringList{"codigo", "descricao"}));
    EXPECT_EQ(preselected, QStringLiteral("codigo"));
    EXPECT_EQ(rowId.toString(), QString::fromStdString(value("SELECT ctid::text FROM public.teste_pesquisa WHERE codigo = 1")));
}

// Cancel, Esc (in the grid and in the search box) and closing the window return Null;
// Enter in the grid and a double click pick the current row; the query is closed after.
TEST_F(SearchDialogTest, WaysOut)
{
    struct Row
    {
        const char *name;
        std::function<void(TF_PesquisaGlobal5 &)> leave;
        QVariant expected;
    };
    const Row rows[] = {
        {"cancel button", [](TF_PesquisaGlobal5 &d) { d.B_Cancela->click(); }, {}},
        {"esc in grid", [](TF_PesquisaGlobal5 &d) { QTest::keyClick(d.DBGrid1, Qt::Key_Escape); }, {}},
        {"esc in search box", [](TF_PesquisaGlobal5 &d) { QTest::keyClick(d.Word_Search, Qt::Key_Escape); }, {}},
        {"window closed", [](TF_PesquisaGlobal5 &d) { d.close(); }, {}},
        {"enter in grid",
         [](TF_PesquisaGlobal5 &d) {
             d.DBGrid1->setFocus();
             QTest::keyClick(d.DBGrid1, Qt::Key_Down);
             QTest::keyClick(d.DBGrid1, Qt::Key_Return);
         },
         2},
        {"double click",
         [](TF_PesquisaGlobal5 &d) {
             emit d.DBGrid1->doubleClicked(d.DBGrid1->model()->index(0, 0));
         },
         1},
    };
    for (const Row &row : rows) {
        whenShown<TF_PesquisaGlobal5>(row.leave);
        const QVariant result = F_PesquisaGlobal5->Open(statement, 1, 2, 3, pgWordSearch, {});
        EXPECT_EQ(result.isValid(), row.expected.isValid()) << row.name;
        if (row.expected.isValid()) {
            EXPECT_EQ(result.toInt(), row.expected.toInt()) << row.name;
        }
        EXPECT_FALSE(F_PesquisaGlobal5->Query.isActive()) << row.name;
    }
}

// Values the caller knows are bound into the wrapped statement, never written into it.
TEST_F(SearchDialogTest, BoundParametersInOpen)
{
    const QString hostile = QStringLiteral("O'Hara'; DROP TABLE public.canario; --");
    Codes shown;
    QString text;
    whenShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &dialog) {
        shown = shownCodes(dialog);
        text = dialog.Query.sql().join(u'\n');
        dialog.B_OK->click();
    });
    const QVariant result = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT codigo, descricao FROM public.teste_pesquisa\n"
                       "WHERE codigo >= :minimo AND descricao <> :nome ORDER BY codigo"),
        1, 2, 3, pgWordSearch, {}, {{QStringLiteral("minimo"), 2}, {QStringLiteral("nome"), hostile}});
    EXPECT_EQ(shown, (Codes{2, 3, 4}));
    EXPECT_EQ(result.toInt(), 2);
    EXPECT_FALSE(text.contains(QStringLiteral("DROP")));
    EXPECT_TRUE(text.contains(QStringLiteral(":minimo")));
    expectDatabaseUntouched();

    // The next call does not inherit the previous call's values.
    EXPECT_THROW(F_PesquisaGlobal5->Open(QStringLiteral("SELECT :minimo::int AS x"), 1, 1, 3, pgSingle, {}),
                 data::DatasetError);
}

// The search bar keeps its value and letter case between calls; Open resets the column list,
// the preselected column and the operator. pgSingle hides the bar and F3 does nothing.
TEST_F(SearchDialogTest, BarBetweenCallsAndSingleStyle)
{
    whenShown<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5 &dialog) {
        dialog.RadioMinuscula->setChecked(true);
        dialog.ComboBox2->setCurrentIndex(3);
        dialog.Word_Search->setText(QStringLiteral("bras"));
        dialog.B_Cancela->click();
    });
    F_PesquisaGlobal5->Open(statement, 1, 2, 3, pgWordSearch, {});

    whenShown<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5 &dialog) {
        EXPECT_EQ(dialog.Word_Search->text(), QStringLiteral("bras"));
        EXPECT_TRUE(dialog.Word_Search->hasFocus());
        EXPECT_EQ(dialog.Word_Search->selectedText(), QStringLiteral("bras"));
        EXPECT_TRUE(dialog.RadioMinuscula->isChecked());
        EXPECT_TRUE(dialog.B_Localiza->isEnabled());
        EXPECT_EQ(dialog.ComboBox1->currentText(), QStringLiteral("valor"));
        EXPECT_EQ(dialog.ComboBox2->currentText(), QStringLiteral("Iniciado"));
        EXPECT_EQ(dialog.Tag, 1);
        dialog.B_Cancela->click();
    });
    F_PesquisaGlobal5->Open(statement, 1, 3, 1, pgWordSearch, {});

    Codes afterF3;
    whenShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &dialog) {
        EXPECT_FALSE(dialog.Panel1->isVisible());
        EXPECT_FALSE(dialog.B_Localiza->isVisible());
        EXPECT_FALSE(dialog.Pesquisar1->isEnabled());
        EXPECT_EQ(dialog.Tag, 0);
        EXPECT_TRUE(dialog.DBGrid1->hasFocus());
        QTest::keyClick(dialog.DBGrid1, Qt::Key_F3);
        afterF3 = shownCodes(dialog);
        dialog.B_Cancela->click();
    });
    F_PesquisaGlobal5->Open(statement, 1, 2, 3, pgSingle, {});
    EXPECT_EQ(afterF3, (Codes{1, 2, 3, 4}));
}

// The order column orders the first listing; it is one of the statement's columns,
// matched without regard to case and written as the database returned it.
TEST_F(SearchDialogTest, OrderColumnOfOpen)
{
    Codes shown;
    QString last;
    whenShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &dialog) {
        shown = shownCodes(dialog);
        last = dialog.Query.sql().last();
        dialog.B_Cancela->click();
    });
    F_PesquisaGlobal5->Open(statement, 1, 2, 3, pgWordSearch, QStringLiteral(" DESCRICAO "));
    EXPECT_EQ(shown, (Codes{2, 1, 4, 3}));
    EXPECT_EQ(last, QStringLiteral("ORDER BY \"descricao\""));
}

// An invalid statement fails with the database's error before the dialog shows; a search
// the database rejects keeps the dialog open, empty, with its condition line, and the next
// search replaces that line.
TEST_F(SearchDialogTest, Failures)
{
    EXPECT_THROW(F_PesquisaGlobal5->Open(QStringLiteral("SELECT x FROM public.nao_existe"), 1, 1, 3, pgWordSearch, {}),
                 data::DbError);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    bool openAndEmpty = false;
    QStringList failed;
    whenShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &dialog) {
        runSearch(dialog, QStringLiteral("codigo"), QStringLiteral("="), QStringLiteral("abc"));
        openAndEmpty = dialog.isVisible() && !dialog.Query.isActive()
                       && dialog.DBGrid1->model()->rowCount() == 0 && !QApplication::overrideCursor();
        failed = dialog.Query.sql();
        runSearch(dialog, QStringLiteral("codigo"), QStringLiteral("="), QStringLiteral("3"));
    });
    EXPECT_EQ(F_PesquisaGlobal5->Open(statement, 1, 2, 3, pgWordSearch, {}).toInt(), 3);
    EXPECT_TRUE(openAndEmpty);
    EXPECT_TRUE(failed.contains(QStringLiteral("WHERE \"codigo\" = :pesquisa_global_valor")));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("22P02"))) << dialogs.last().text.toStdString();
}

// The twin runs on the second connection, and refuses to open before that connection exists.
TEST_F(SearchDialogTest, SecondConnectionTwin)
{
    EXPECT_THROW(F_PesquisaGlobalXE->Open(QStringLiteral("SELECT 1 AS x"), 1, 1, 3, pgSingle, {}),
                 data::DatasetError);

    PgConnPtr second = db.connectSuperuser();
    data::TGlobal_Library library;
    data::Global_Library = &library;
    library.DBXConnection.attach(second.get());
    whenShown<TF_PesquisaGlobalXE>([](TF_PesquisaGlobalXE &dialog) { dialog.B_OK->click(); });
    const QVariant pid = F_PesquisaGlobalXE->Open(QStringLiteral("SELECT pg_backend_pid() AS pid"), 1, 1, 3, pgSingle, {});
    library.DBXConnection.detach();
    data::Global_Library = nullptr;
    EXPECT_EQ(pid.toInt(), PQbackendPID(second.get()));
    EXPECT_NE(pid.toInt(), PQbackendPID(pg.get()));
}

// The module's exit frees every dialog and clears its reference; the load creates them again.
// A dialog is built when its reference is first used, not at the load.
TEST_F(SearchDialogTest, CreatedAtLoadFreedAtExit)
{
    EXPECT_FALSE(F_PesquisaGlobal5.isBuilt());
    EXPECT_FALSE(F_PesquisaGlobalXE.isBuilt());
    EXPECT_NE(F_PesquisaGlobal5, nullptr);
    EXPECT_TRUE(F_PesquisaGlobal5.isBuilt());
    EXPECT_FALSE(F_PesquisaGlobalXE.isBuilt());
    EXPECT_NE(F_PesquisaGlobalXE, nullptr);
    freeSearchDialogs();
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobalXE, nullptr);
    initSearchDialogs();
    TF_PesquisaGlobal5 *first = F_PesquisaGlobal5;
    initSearchDialogs();
    EXPECT_EQ(F_PesquisaGlobal5, first);
}

// The dialog over a real lookup statement (countries), as the user sees it after a search.
TEST_F(SearchDialogTest, Screenshot)
{
    execSuperuser("INSERT INTO velta_fis.pais (id_pais, codigo_pais, descricao) VALUES"
                  " (1, 1058, 'BRASIL'), (2, 639, 'ARGENTINA'), (3, 1589, 'CHILE'), (4, 8451, 'URUGUAI'),"
                  " (5, 5860, 'PARAGUAI'), (6, 2496, 'ESTADOS UNIDOS'), (7, 1600, 'CHINA')");
    const QString path = qEnvironmentVariableIsSet("VELTA_SEARCH_SCREENSHOT")
                             ? qEnvironmentVariable("VELTA_SEARCH_SCREENSHOT")
                             : QDir::temp().filePath(QStringLiteral("velta-search-test.png"));
    bool saved = false;
    whenShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &dialog) {
        runSearch(dialog, QStringLiteral("País"), QStringLiteral("Contendo"), QStringLiteral("gua"));
        saved = dialog.grab().save(path);
        dialog.B_Cancela->click();
    });
    F_PesquisaGlobal5->Open(QStringLiteral("SELECT codigo_pais AS \"Código\", descricao AS \"País\", id_pais AS ROWID\n"
                                           "  FROM velta_fis.pais"),
                            1, 2, 3, pgWordSearch, QStringLiteral("País"));
    EXPECT_TRUE(saved);
}
