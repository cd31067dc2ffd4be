// The filter dialog opened by a list screen's "&Filtro", driven through its panels.
#include "framework/screens/C_EntryGrid5.h"
#include "framework/search/C_FiltroGlobal2.h"
#include "SearchTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

#include <memory>

using namespace velta::framework::core;
using namespace velta::framework::screens;
using namespace velta::framework::search;

using namespace velta;
using namespace velta::test;
using velta::framework::search::CriterionPanel;

namespace {

// The list's statement, with nothing yet between the two markers, where the filter writes its
// conditions. Tests below pick lines by position: 0 and 1 are the SELECT, 2 the WHERE marker, 3
// the line "WHERE " and 4 the first condition. A line added before the marker shifts all of these.
const QStringList baseLines{
    "SELECT codigo, descricao, valor, data_cadastro",
    "  FROM public.teste_pesquisa",
    "/* Clausula WHERE */",
    "/* Clausula ORDER BY */",
    "ORDER BY codigo",
};

// Picks an entry as a user would. Qt emits textActivated only for a user's choice and not for
// setCurrentIndex, so the signal is emitted by hand; without it the handlers tied to it would not
// run.
void choose(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    // A missing text fails the test but returns only from this helper; the caller carries on with
    // the combo box unchanged.
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->textActivated(text);
}

// Panels are reused slots for the visible records, so the slot is the record number less the top
// row. With ten criteria and the last one current, record 9 less top row 2 gives panel 7.
CriterionPanel *currentPanel(TF_FiltroGlobal2 &dialog)
{
    return dialog.DBCtrlGrid1->panel(dialog.Q_Criterio.recNo() - dialog.DBCtrlGrid1->topRow());
}

// A new criterion through the navigator and the panel's controls, as the user makes it.
void addCriterion(TF_FiltroGlobal2 &dialog, const QString &conector, const QString &campo, const QString &operador,
                  const QString &valor1, const QString &valor2 = {})
{
    dialog.nbInsert->click();
    // The panel is looked up after the insert, because the insert changes the current record and
    // may scroll the grid.
    CriterionPanel *panel = currentPanel(dialog);
    choose(panel->DBComboBox3, conector);
    choose(panel->DBComboBox1, campo);
    // The operator is chosen before the values are typed, since it decides which edit boxes accept
    // text: the second one stays read-only unless the operator is ENTRE.
    choose(panel->DBComboBox2, operador);
    QTest::keyClicks(panel->DBEdit1, valor1);
    QTest::keyClicks(panel->DBEdit2, valor2);
}

// A criterion written straight into the criteria set (for cases about the statement).
void appendCriterion(TF_FiltroGlobal2 &dialog, const framework::search::FilterCriterion &criterion)
{
    // Writing through the dataset can store text that the combo boxes do not offer, such as a
    // column name foreign to the list. The fields are set between append and post, which completes
    // the record.
    data::Dataset &rows = dialog.Q_Criterio;
    rows.append();
    rows.field(QStringLiteral("conector")).setValue(criterion.conector);
    rows.field(QStringLiteral("campo")).setValue(criterion.campo);
    rows.field(QStringLiteral("operador")).setValue(criterion.operador);
    rows.field(QStringLiteral("valor1")).setValue(criterion.valor1);
    rows.field(QStringLiteral("valor2")).setValue(criterion.valor2);
    rows.post();
}

// Each test works on one open list screen. filter drives the dialog from opening to closing, after
// which rows and savedCriteria tell what the list shows and which criteria it kept for the next
// time.
class FilterDialogTest : public SearchFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the screen opens its table against what that
        // fixture prepares.
        SearchFixture::SetUp();
        screen = std::make_unique<TF_EntryGrid5>();
        screen->MainTable.setSql(baseLines);
        screen->MainTable.open();
        // This set carries the criteria from one dialog to the next and is what savedCriteria
        // counts, so it has to be open before the first filter.
        screen->Q_Criterio_Filtro2.open();
    }

    void TearDown() override
    {
        // The screen goes first, while what the base fixture set up still exists. Left to the
        // member's destructor, it would outlive the base TearDown.
        screen.reset();
        SearchFixture::TearDown();
    }

    // Opens the dialog and runs the steps inside it. They are registered before the click because
    // they run while the click is still being handled; this also keeps variables captured by
    // reference alive. The steps must end with B_OK or B_Cancela to finish the dialog.
    void filter(std::function<void(TF_FiltroGlobal2 &)> steps)
    {
        whenShown<TF_FiltroGlobal2>(std::move(steps));
        screen->B_Filtro->click();
    }

    // Reads the codes by row number, without moving the table's current record. They come in the
    // table's order, so comparing them checks the order as well as the selection.
    std::vector<int> rows() const
    {
        std::vector<int> codes;
        const data::Dataset &table = screen->MainTable;
        const int codigo = table.field(QStringLiteral("codigo")).index();
        for (int row = 0; row < table.recordCount(); ++row)
            codes.push_back(table.value(row, codigo).toInt());
        return codes;
    }

    int savedCriteria() const { return screen->Q_Criterio_Filtro2.recordCount(); }

    std::unique_ptr<TF_EntryGrid5> screen;
};

} // namespace

// Deleting every criterion removes the previous filter: the WHERE marker and the
// condition lines go, the order lines stay.
TEST_F(FilterDialogTest, NoCriteriaRemovesTheFilterAndKeepsTheOrder)
{
    filter([](TF_FiltroGlobal2 &dialog) {
        addCriterion(dialog, "E", "descricao", "IGUAL", "Chile");
        dialog.B_OK->click();
    });
    EXPECT_EQ(rows(), std::vector<int>{4});
    EXPECT_EQ(savedCriteria(), 1);

    filter([](TF_FiltroGlobal2 &dialog) {
        // The dialog starts from the saved criterion, so one delete is enough to leave the set
        // empty.
        EXPECT_EQ(dialog.DBCtrlGrid1->panel(0)->DBEdit1->text(), QStringLiteral("Chile"));
        dialog.nbDelete->click();
        dialog.B_OK->click();
    });
    EXPECT_EQ(screen->MainTable.sql(), (QStringList{"SELECT codigo, descricao, valor, data_cadastro",
                                                    "  FROM public.teste_pesquisa", "/* Clausula ORDER BY */",
                                                    "ORDER BY codigo"}));
    EXPECT_EQ(rows(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(savedCriteria(), 0);
}

// A value with a quote is a plain value of a parameter.
TEST_F(FilterDialogTest, ValueWithAQuote)
{
    // The row is added after the screen opened its table, so it is found only if the filter runs
    // the query again. The doubled quote is SQL's escape; the stored text is O'Higgins.
    execSuperuser("INSERT INTO public.teste_pesquisa VALUES (5, 'O''Higgins', 1, NULL)");
    filter([](TF_FiltroGlobal2 &dialog) {
        addCriterion(dialog, "E", "descricao", "IGUAL", "O'Higgins");
        dialog.B_OK->click();
    });
    EXPECT_EQ(rows(), std::vector<int>{5});
    const QStringList lines = screen->MainTable.sql();
    EXPECT_EQ(lines.mid(2, 3), (QStringList{"/* Clausula WHERE */", "WHERE ", "\"descricao\" = :filtro_1"}));
    // The name appears nowhere in the statement, only in the value of filtro_1.
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("Higgins")));
}

// "ENTRE" on a date column: one BETWEEN condition of two dates.
TEST_F(FilterDialogTest, BetweenTwoDates)
{
    filter([](TF_FiltroGlobal2 &dialog) {
        addCriterion(dialog, "E", "data_cadastro", "ENTRE", "01/03/2024", "31/03/2024");
        dialog.B_OK->click();
    });
    // BETWEEN includes both limits.
    EXPECT_EQ(rows(), (std::vector<int>{1, 2}));
    const QStringList between = screen->MainTable.sql().filter(QStringLiteral("BETWEEN"));
    EXPECT_EQ(between, QStringList{"\"data_cadastro\" BETWEEN :filtro_1 AND :filtro_2"});
    // The typed text is bound as a date: 31/03/2024 arrives as QDate(2024, 3, 31). ENTRE uses two
    // placeholders, numbered in the order of its values.
    EXPECT_EQ(screen->MainTable.param(QStringLiteral("filtro_2")), QVariant(QDate(2024, 3, 31)));
}

// A second filter replaces the first; the saved criteria come back into the dialog.
TEST_F(FilterDialogTest, SecondFilterReplacesTheFirst)
{
    filter([](TF_FiltroGlobal2 &dialog) {
        addCriterion(dialog, "E", "descricao", "CONTENDO", "il");
        dialog.B_OK->click();
    });
    EXPECT_EQ(rows(), (std::vector<int>{1, 3, 4}));
    filter([](TF_FiltroGlobal2 &dialog) {
        CriterionPanel *panel = dialog.DBCtrlGrid1->panel(0);
        EXPECT_EQ(panel->DBComboBox2->currentText(), QStringLiteral("CONTENDO"));
        // Here the saved criterion is edited in place, not replaced by a new one, so the set still
        // holds one record and the statement one condition.
        choose(panel->DBComboBox2, "MAIOR");
        choose(panel->DBComboBox1, "valor");
        // The old value "il" has to go first, because keyClicks adds to the text already in the
        // box.
        panel->DBEdit1->clear();
        // The value is typed with a decimal comma and compared as a number.
        QTest::keyClicks(panel->DBEdit1, "20,5");
        dialog.B_OK->click();
    });
    EXPECT_EQ(rows(), (std::vector<int>{3, 4}));
    const QStringList lines = screen->MainTable.sql();
    EXPECT_EQ(lines.filter(QStringLiteral("/* Clausula WHERE */")).size(), 1);
    // Numbering starts again at filtro_1, and the condition on descricao is gone.
    EXPECT_EQ(lines.mid(2), (QStringList{"/* Clausula WHERE */", "WHERE ", "\"valor\" > :filtro_1",
                                         "/* Clausula ORDER BY */", "ORDER BY codigo"}));
}

// Connectors, "DENTRO" with a list and "NULO" without a value.
TEST_F(FilterDialogTest, ListNullAndConnectors)
{
    filter([](TF_FiltroGlobal2 &dialog) {
        // The list is split at the comma, and each part gets its own placeholder: "1, 3" becomes
        // filtro_1 and filtro_2.
        appendCriterion(dialog, {"E", "codigo", "DENTRO", "1, 3", ""});
        appendCriterion(dialog, {"OU", "data_cadastro", "NULO", "", ""});
        dialog.B_OK->click();
    });
    // Rows 1 and 3 come from the list and row 4 from its missing date, so joining the conditions
    // with AND would return fewer rows.
    EXPECT_EQ(rows(), (std::vector<int>{1, 3, 4}));
    // The first criterion's connector is not written, as nothing stands before it; the second
    // one's OU becomes OR. NULO takes no placeholder.
    EXPECT_EQ(screen->MainTable.sql().mid(4, 2),
              (QStringList{"\"codigo\" IN (:filtro_1, :filtro_2)", "OR \"data_cadastro\" IS NULL"}));
}

// What stops the filter: a date that does not read dd/mm/yyyy, a statement the database
// rejects, a column that is not the list's own, and Cancel. The list keeps its statement,
// its rows and its saved criteria.
TEST_F(FilterDialogTest, RefusedFilters)
{
    // ok chooses the button that ends the dialog, and an empty message means that no box may
    // appear.
    struct Row
    {
        const char *name;
        framework::search::FilterCriterion criterion;
        bool ok;
        QString message;
    };
    // A malformed date has a message of its own, while the rejected number and the foreign column
    // share the general one. The quote in that column name would close a quoted identifier if it
    // were copied into the statement as it is.
    const Row rows_[] = {
        {"date", {"E", "data_cadastro", "IGUAL", "2024-03-01", ""}, true,
         QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA")},
        {"rejected", {"E", "valor", "MAIOR", "abc", ""}, true, QStringLiteral("Erro no Critério de Seleção!")},
        {"foreign column", {"E", "descricao\" = '' OR 1=1 --", "IGUAL", "x", ""}, true,
         QStringLiteral("Erro no Critério de Seleção!")},
        {"cancel", {"E", "descricao", "IGUAL", "Chile", ""}, false, QString()},
    };
    for (const Row &row : rows_) {
        // The service collects messages across the cases, and the size check below expects exactly
        // one from this case.
        dialogs.clear();
        filter([&](TF_FiltroGlobal2 &dialog) {
            appendCriterion(dialog, row.criterion);
            (row.ok ? dialog.B_OK : dialog.B_Cancela)->click();
        });
        EXPECT_EQ(screen->MainTable.sql(), baseLines) << row.name;
        EXPECT_EQ(rows(), (std::vector<int>{1, 2, 3, 4})) << row.name;
        // Nothing saved also means that the next case opens an empty dialog, so its criterion is
        // the only one tested.
        EXPECT_EQ(savedCriteria(), 0) << row.name;
        if (row.message.isEmpty()) {
            EXPECT_TRUE(dialogs.shown().isEmpty()) << row.name;
            continue;
        }
        // This has to be an ASSERT: with no message shown, last() would have nothing to return.
        ASSERT_EQ(dialogs.shown().size(), 1) << row.name;
        EXPECT_EQ(dialogs.last().text, row.message) << row.name;
        EXPECT_EQ(dialogs.last().kind, MessageKind::Error) << row.name;
    }
    expectDatabaseUntouched();
}

// Editing rules: a new criterion's defaults; "NULO" empties both values and locks the
// first; only "ENTRE" takes a second value.
TEST_F(FilterDialogTest, EditingRules)
{
    filter([](TF_FiltroGlobal2 &dialog) {
        dialog.nbInsert->click();
        CriterionPanel *panel = currentPanel(dialog);
        EXPECT_EQ(panel->DBComboBox3->currentText(), QStringLiteral("E"));
        EXPECT_EQ(panel->DBComboBox1->currentText(), QStringLiteral("codigo"));
        EXPECT_EQ(panel->DBComboBox2->currentText(), QStringLiteral("IGUAL"));
        EXPECT_TRUE(panel->DBEdit2->isReadOnly());
        EXPECT_EQ(panel->DBEdit2->cursor().shape(), Qt::ForbiddenCursor);

        // The values typed under ENTRE trace the rule: 1 and 3 become 1 and empty under MENOR,
        // then both empty under NULO.
        choose(panel->DBComboBox2, "ENTRE");
        EXPECT_FALSE(panel->DBEdit2->isReadOnly());
        QTest::keyClicks(panel->DBEdit1, "1");
        QTest::keyClicks(panel->DBEdit2, "3");
        choose(panel->DBComboBox2, "MENOR");
        EXPECT_EQ(panel->DBEdit1->text(), QStringLiteral("1"));
        EXPECT_EQ(panel->DBEdit2->text(), QString());
        EXPECT_TRUE(panel->DBEdit2->isReadOnly());

        choose(panel->DBComboBox2, "NULO");
        EXPECT_EQ(panel->DBEdit1->text(), QString());
        EXPECT_TRUE(panel->DBEdit1->isReadOnly());
        EXPECT_EQ(dialog.criteriaRows().size(), 1U);
        // Read from the criterion itself, to show that the value was emptied there and not just in
        // the edit box.
        EXPECT_EQ(dialog.criteriaRows().front().valor1, QString());
        dialog.B_Cancela->click();
    });
}

// Eight criteria are shown at a time; the scroll bar reaches the others.
TEST_F(FilterDialogTest, EightCriteriaAtATime)
{
    filter([](TF_FiltroGlobal2 &dialog) {
        for (int i = 0; i < 10; ++i)
            appendCriterion(dialog, {"E", "codigo", "IGUAL", QString::number(i), ""});
        framework::search::CriteriaGrid *grid = dialog.DBCtrlGrid1;
        // Ten criteria less eight panels leave two scroll steps. At top row 2 the panels show
        // records 2 to 9, so panel 7 holds the value 9.
        EXPECT_EQ(grid->scrollBar()->maximum(), 2);
        EXPECT_EQ(grid->topRow(), 2); // the last criterion appended is current and shown
        EXPECT_EQ(grid->panel(7)->DBEdit1->text(), QStringLiteral("9"));
        grid->scrollBar()->setValue(0);
        EXPECT_EQ(grid->panel(0)->DBEdit1->text(), QStringLiteral("0"));
        EXPECT_EQ(grid->panel(7)->DBEdit1->text(), QStringLiteral("7"));
        // After scrolling back, panel 1 shows record 1, whose value is "1"; the typed digit makes
        // it "11". The edit has to reach that record although the last one appended was current
        // before.
        QTest::keyClicks(grid->panel(1)->DBEdit1, "1");
        EXPECT_EQ(dialog.criteriaRows().at(1).valor1, QStringLiteral("11"));
        dialog.B_Cancela->click();
    });
}
