// The list screens: access flags, button and menu item enabling, filter and listing hooks,
// the language of their texts.
#include "SampleScreens.h"
#include "ScreenTestSupport.h"

#include "framework/grid/TDBGrid.h"
#include "framework/screens/C_Consult_Form5.h"
#include "framework/screens/C_Single_FormXE.h"
#include "framework/screens/ListHooks.h"

#include <QAction>
#include <QFrame>
#include <QLayout>
#include <QToolButton>

using namespace velta::framework::core;
using namespace velta::framework::grid;
using namespace velta::framework::screens;

using namespace velta;
using namespace velta::test;

namespace {

// Builds the sample list and record screens of both families on the test database and checks what
// they enable, hide, label and print. A test sets rights, SQL or a hook, then shows the screen or
// opens its MainTable, clicks or presses keys, and reads the screen's public widgets. The listing
// printer and the filter factory are process-wide hooks that tests replace with lambdas to see
// what a screen asks for. The active language is shared as well, so tests that change it put it
// back.
class ListScreenTest : public ScreenTest
{
protected:
    // The hooks hold lambdas that capture a test's locals by reference. Left in place, a print or
    // filter click in a later test would reach variables that no longer exist, so both are emptied
    // before the base class tears down.
    void TearDown() override
    {
        framework::screens::setListingPrinter({});
        framework::screens::setListFilterFactory({});
        ScreenTest::TearDown();
    }
};

struct ButtonStates
{
    // The values below are initialised by position, so buttons, menu items and expected states
    // must all keep this order.
    bool novo, altera, exclui, imprime;
    bool operator==(const ButtonStates &) const = default;
};

// Googletest prints a failed comparison through this operator. It has to stay in the namespace of
// ButtonStates to be found; without it the message would show raw bytes.
std::ostream &operator<<(std::ostream &os, const ButtonStates &s)
{
    return os << "{novo " << s.novo << ", altera " << s.altera << ", exclui " << s.exclui << ", imprime "
              << s.imprime << '}';
}

// The list's buttons follow its rows and the user's rights, and the menu items (with their
// shortcuts) follow the buttons.
TEST_F(ListScreenTest, ButtonsFollowRowsAndRights)
{
    struct Case
    {
        const char *name;
        bool empty;
        // 1 takes the right away, 0 leaves it.
        int noInsert, noUpdate, noDelete;
        ButtonStates expected;
    };
    const Case cases[] = {
        {"no rows: only new", true, 0, 0, 0, {true, false, false, false}},
        {"no rows and no insert: nothing", true, 1, 0, 0, {false, false, false, false}},
        {"rows: everything", false, 0, 0, 0, {true, true, true, true}},
        {"NO_Delete keeps delete off with rows", false, 0, 0, 1, {true, true, false, true}},
        {"NO_Update keeps change on (read-only record)", false, 0, 1, 0, {true, true, true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The old rows go first so that no case inherits the rights of the one before. The new
        // ones are in place before the list is built, so it meets them from the start.
        db.execSuperuser("DELETE FROM velta.direito_programa");
        setRights(c.noInsert, c.noUpdate, c.noDelete);
        SampleList list;
        // The empty result has to be arranged before show(): the test never opens MainTable
        // itself, the screen does so while it is being shown.
        if (c.empty)
            list.MainTable.setSql(QStringList{QStringLiteral("SELECT id, nome, valor, obs FROM velta.tela_teste"),
                                              QStringLiteral(" WHERE id < 0")});
        list.show();
        const ButtonStates buttons{list.B_Novo->isEnabled(), list.B_Altera->isEnabled(), list.B_Exclui->isEnabled(),
                                   list.B_Print->isEnabled()};
        const ButtonStates items{list.Novo1->isEnabled(), list.Altera1->isEnabled(), list.Exclui1->isEnabled(),
                                 list.Imprime1->isEnabled()};
        EXPECT_EQ(buttons, c.expected);
        EXPECT_EQ(items, c.expected);
        // A denied update does not show in the buttons, which stay on, so the flag itself is
        // checked.
        EXPECT_EQ(list.NO_Update, c.noUpdate == 1);
        list.close();
    }
}

// A hidden button keeps its state (a screen that hides print has no print item either).
TEST_F(ListScreenTest, HiddenButtonKeepsItsState)
{
    SampleList list;
    // Hidden before show(), so the print button is already out of sight when the empty table
    // updates the buttons. B_Altera, still visible, does get disabled, which proves that the
    // update ran.
    list.B_Print->setVisible(false);
    list.MainTable.setSql(QStringList{QStringLiteral("SELECT id, nome FROM velta.tela_teste WHERE id < 0")});
    list.show();
    EXPECT_TRUE(list.B_Print->isEnabled());
    EXPECT_FALSE(list.B_Altera->isEnabled());
    list.close();
}

// Taking a tool button off leaves neither its divider nor its menu item behind: the item's
// key must not reach the hidden button, while a list that keeps the button prints with it.
TEST_F(ListScreenTest, HiddenToolButtonTakesItsDividerAndItem)
{
    int printed = 0;
    framework::screens::setListingPrinter([&](const framework::screens::ListingRequest &) { ++printed; });
    // This list is the control: Ctrl+P prints once here, so the unchanged count at the end comes
    // from the removed button and not from a key that never arrives.
    SampleList kept;
    showActive(&kept);
    QTest::keyClick(&kept, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 1);
    kept.close();

    SampleList list;
    QLayout *bar = list.B_Print->parentWidget()->layout();
    // A divider is the layout item right after its button. The cast is asserted because the later
    // checks would otherwise look at some other widget.
    QWidget *divider = bar->itemAt(bar->indexOf(list.B_Print) + 1)->widget();
    ASSERT_TRUE(qobject_cast<QFrame *>(divider));
    list.hideToolButton(list.B_Print);
    showActive(&list);
    EXPECT_TRUE(list.B_Print->isHidden());
    EXPECT_TRUE(divider->isHidden());
    EXPECT_FALSE(list.Imprime1->isVisible());
    QTest::keyClick(&list, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 1);
    // The hidden search button has no divider of its own: the filter button stays.
    EXPECT_TRUE(list.B_Pesquisa_Principal->isHidden());
    EXPECT_FALSE(list.B_Filtro->isHidden());
    // B_Exclui keeps its divider, so hiding print removed one divider and not its neighbours.
    EXPECT_FALSE(bar->itemAt(bar->indexOf(list.B_Exclui) + 1)->widget()->isHidden());
    list.close();
}

// The second family enables new always and delete whenever there is a row, whatever the
// rights say.
TEST_F(ListScreenTest, SecondFamilyButtons)
{
    // Insert and delete are both denied, yet both buttons are expected to be enabled below.
    setRights(1, 0, 1);
    SampleListXE list;
    // This list is never shown, so the test connects and opens the table by hand.
    list.setConnection(&data::DataModule_Library->Database1);
    list.MainTable.open();
    EXPECT_TRUE(list.btnNovo->isEnabled());
    EXPECT_TRUE(list.btnExclui->isEnabled());
    EXPECT_TRUE(list.Exclui1->isEnabled());
    list.MainTable.close();
    // The table is closed before its SQL changes, and reopening it on no rows is what must switch
    // the buttons off.
    list.MainTable.setSql(QStringList{QStringLiteral("SELECT id FROM velta.tela_teste WHERE id < 0")});
    list.MainTable.open();
    EXPECT_TRUE(list.btnNovo->isEnabled());
    EXPECT_FALSE(list.btnExclui->isEnabled());
    EXPECT_FALSE(list.btnAltera->isEnabled());
    EXPECT_FALSE(list.Imprime1->isEnabled());
    // Locate and clear filter stay hidden: no screen has a find-and-filter component.
    EXPECT_FALSE(list.Localizar->isVisible());
    EXPECT_FALSE(list.LimparFiltro->isVisible());
    list.qryEmpresa.open();
    EXPECT_TRUE(list.qryEmpresa.findField(QStringLiteral("desc_empresa_faturamento")).isValid());
}

// The filter keeps its criteria between uses, and only an OK brings the dialog's criteria
// back.
TEST_F(ListScreenTest, FilterCriteriaSurviveBetweenUses)
{
    class FakeFilter : public framework::screens::ListFilterDialog
    {
    public:
        explicit FakeFilter(bool ok, QStringList *seen)
            : m_ok(ok)
            , m_seen(seen)
        {
            m_criteria.setConnection(&data::DataModule_Library->Database1);
            framework::screens::prepareCriteriaSet(m_criteria, m_writer);
        }
        data::Dataset &criteria() override { return m_criteria; }
        void Filtro(data::Dataset &) override
        {
            // Records the criteria handed over by the list before adding one more. The new name
            // takes its number from all the names seen so far, which keeps the criteria of
            // different uses apart.
            for (m_criteria.first(); !m_criteria.eof(); m_criteria.next())
                m_seen->append(m_criteria.field(QStringLiteral("campo")).asString());
            m_criteria.append();
            m_criteria.field(QStringLiteral("conector")).setValue(QStringLiteral("E"));
            m_criteria.field(QStringLiteral("campo")).setValue(QStringLiteral("nome%1").arg(m_seen->size()));
            m_criteria.field(QStringLiteral("operador")).setValue(QStringLiteral("IGUAL"));
            m_criteria.post();
        }
        bool OK() const override { return m_ok; }

    private:
        bool m_ok;
        QStringList *m_seen;
        data::Dataset m_criteria;
        data::UpdateSql m_writer;
    };

    QStringList seen;
    bool ok = true;
    // `ok` is captured by reference, so each click builds a new dialog with the value set just
    // before it.
    framework::screens::setListFilterFactory([&](QWidget *) { return std::make_unique<FakeFilter>(ok, &seen); });
    SampleList list;
    list.show();
    list.B_Filtro->click();       // no criteria yet; adds "nome0"
    ok = false;
    list.B_Filtro->click();       // sees "nome0"; its new criterion is dropped
    ok = true;
    list.B_Filtro->click();       // still sees only "nome0"
    // The first use sees nothing and adds "nome0". The second sees it and adds "nome1", which is
    // dropped without OK. The third sees "nome0" alone and adds "nome2". That makes two names seen
    // and two criteria kept, "nome0" and "nome2"; keeping "nome1" would give three of each.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("nome0"), QStringLiteral("nome0")}));
    EXPECT_EQ(list.Q_Criterio_Filtro2.recordCount(), 2);
    // The list must not hold on to a dialog after its use.
    EXPECT_EQ(list.F_FiltroGlobal2, nullptr);
    list.close();
}

// The print button lists the screen's grid under the title "Listagem " + caption, in the
// user's language ("Report" in English); the second family's preview opens maximised.
TEST_F(ListScreenTest, ListingTitleInTheUsersLanguage)
{
    std::vector<framework::screens::ListingRequest> requests;
    framework::screens::setListingPrinter([&](const framework::screens::ListingRequest &r) { requests.push_back(r); });
    SampleList list;
    list.show();
    list.B_Print->click();
    data::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(3);
    list.B_Print->click();
    // The language goes back before the first ASSERT, since a failing ASSERT leaves the test at
    // once and would skip this line.
    data::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].title, QStringLiteral("Listagem Cadastro de Teste"));
    // The title is put together at each click, so the open list follows the language. The English
    // prefix has no trailing space, and the caption itself stays as it was.
    EXPECT_EQ(requests[1].title, QStringLiteral("ReportCadastro de Teste"));
    EXPECT_EQ(requests[0].grid, list.grdLista);
    EXPECT_FALSE(requests[0].maximizedPreview);
    list.close();

    SampleListXE xe;
    // click() does nothing on a disabled button, so the third request also shows that print is
    // enabled here without the test opening the table.
    xe.btnImprime->click();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_TRUE(requests[2].maximizedPreview);
}

// The tool bars carry the captions and hints the users know, and the pop-up items their keys.
TEST_F(ListScreenTest, ToolBarCaptionsHintsAndKeys)
{
    SampleList list;
    SampleRecord record;
    SampleListXE listXE;
    SampleRecordXE recordXE;
    TF_Consult_Form5 consult;
    TCF_Single_FormXE singleXE;
    struct Button
    {
        QToolButton *button;
        const char *caption;
        const char *hint;
    };
    const Button buttons[] = {
        {list.B_Novo, "&Novo", "Cria um novo registro"},
        {list.B_Altera, "&Altera", "Altera o registro corrente"},
        {list.B_Exclui, "&Exclui", "Exclui o registro corrente"},
        {list.B_Localiza, "&Localiza", "Localiza um registro"},
        {list.B_Filtro, "&Filtro", "Filtra os dados"},
        {list.B_Print, "&Imprime", "Imprime relatório de conferência"},
        {list.B_Sair, "&Sair", "Fechar a janela"},
        {listXE.btnNovo, "&Novo", "Cria um novo registro"},
        {listXE.btnImprime, "&Imprime", "Imprime relatório de conferência"},
        {record.B_Novo, "&Novo", "Gravar e inserir um registro"},
        {record.B_Grava, "&Grava", "Gravar e fechar a tela"},
        {recordXE.B_Grava, "&Grava", "Gravar e fechar a tela"},
        {consult.B_Localiza, "&Localizar", "Localiza um registro"},
        {consult.b_detalhe, "&Detalhes", "Exibir detalhes do item selecionado"},
        {consult.b_imprime, "&Imprime", "Imprimir os dados da consulta"},
        {consult.b_grafico, "&Gráfico", "Exibir o gráfico da consulta"},
        {consult.B_Sair, "&Sair", "Fechar a janela"},
        {singleXE.B_Sair, "&Sair", "Fechar a janela"},
    };
    for (const Button &b : buttons) {
        // The object name tells which entry failed, as all of them share the same two checks.
        SCOPED_TRACE(b.button->objectName().toStdString());
        EXPECT_EQ(b.button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.hint));
    }
    // None of these screens is shown, so isVisible() would be false for every button. isHidden()
    // is true just for those hidden explicitly.
    EXPECT_TRUE(list.B_Pesquisa_Principal->isHidden());
    EXPECT_TRUE(consult.b_grafico->isHidden());
    EXPECT_TRUE(listXE.cxButton1->isHidden());
    // The base screen is created directly here, so it still carries its placeholder title.
    EXPECT_EQ(singleXE.windowTitle(), QStringLiteral("<coloque um título aqui>"));

    struct Item
    {
        QAction *item;
        QKeySequence keys;
    };
    // Only the assigned shortcuts are compared; no key is pressed. In the record screen Novo1 and
    // Adiciona1 both carry Insert, while the second family's Adiciona1 takes Ctrl+Insert.
    const Item items[] = {
        {list.Novo1, QKeySequence(Qt::Key_Insert)},
        {list.Altera1, QKeySequence(Qt::ALT | Qt::Key_Return)},
        {list.Exclui1, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {list.Filtro1, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {list.Imprime1, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {list.Sair1, QKeySequence(Qt::ALT | Qt::Key_F4)},
        {record.Novo1, QKeySequence(Qt::Key_Insert)},
        {record.Grava1, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {record.Sair1, QKeySequence(Qt::Key_Escape)},
        {record.Adiciona1, QKeySequence(Qt::Key_Insert)},
        {record.Modifica1, QKeySequence(Qt::Key_Return)},
        {record.Exclui1, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {listXE.Localizar, QKeySequence(Qt::Key_F9)},
        {listXE.LimparFiltro, QKeySequence(Qt::Key_F10)},
        {listXE.Sair1, QKeySequence(Qt::CTRL | Qt::Key_F4)},
        {recordXE.Sair1, QKeySequence(Qt::CTRL | Qt::Key_F4)},
        {recordXE.Adiciona1, QKeySequence(Qt::CTRL | Qt::Key_Insert)},
        {recordXE.Modifica1, QKeySequence(Qt::CTRL | Qt::Key_Return)},
        {singleXE.Sair1, QKeySequence(Qt::CTRL | Qt::Key_F4)},
        {consult.Sair1, QKeySequence(Qt::Key_Escape)},
    };
    for (const Item &i : items) {
        SCOPED_TRACE(i.item->objectName().toStdString());
        EXPECT_EQ(i.item->shortcut(), i.keys);
    }
    EXPECT_EQ(singleXE.LimparFiltro->text(), QStringLiteral("Limpar Filtro"));
}

// The record screen's question in English.
TEST_F(ListScreenTest, DeleteQuestionInEnglish)
{
    SampleList list;
    // The list is not shown, so its table is opened by hand to give the record screen a row to ask
    // about.
    list.MainTable.open();
    SampleRecord record;
    data::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(3);
    // The answer has to be set before the call that asks the question, and No keeps the row.
    dialogs.answer(DialogResult::No);
    record.ExcluiRegistro(list.MainTable, true, 0);
    // The question is read before any events are processed, so its text must be looked up in the
    // active language at the time of asking.
    const QString english = dialogs.last().text;
    QCoreApplication::processEvents();  // open screens are told of the language afterwards
    const QString button = record.B_Grava->text();
    data::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1);
    // The second round of events takes the open screen back to the first language, which the last
    // check confirms on the same button.
    QCoreApplication::processEvents();
    EXPECT_EQ(english, QStringLiteral("Do you delete record?"));
    EXPECT_EQ(button, QStringLiteral("&Save"));
    EXPECT_EQ(record.B_Grava->text(), QStringLiteral("&Grava"));
}

} // namespace
