// The data-aware editors: showing the current record, putting the dataset in edit state,
// writing on leave and before actions, read-only in its forms, Esc, HabilitaControles.
#include "GridTestSupport.h"

#include "framework/core/ControlAccess.h"
#include "framework/core/LeaveChecks.h"
#include "framework/editors/TDBCheckBox.h"
#include "framework/editors/TDBDateEdit.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupComboBox.h"
#include "framework/editors/TDBMemo.h"
#include "framework/editors/TDBNumEdit.h"
#include "framework/editors/TDBText.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/grid/LookupList.h"
#include "framework/grid/TDBGrid.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QRadioButton>
#include <QSignalSpy>

#include <functional>

using namespace velta::framework::core;
using namespace velta::framework::editors;
using namespace velta::framework::grid;

using namespace velta::data;
namespace {

using testrows::PrintTo;

class EditorsTest : public velta::test::GridDbTest
{
public:
    void SetUp() override
    {
        GridDbTest::SetUp();
        sql("CREATE TABLE tipo_unidade (codigo text PRIMARY KEY, descricao text)");
        sql("INSERT INTO tipo_unidade VALUES ('P', 'Peso'), ('U', 'Unidade')");
        tiposDs.setSql(QStringLiteral("SELECT codigo, descricao FROM tipo_unidade ORDER BY codigo"));
        ds.fieldDef(QStringLiteral("VALOR")).displayFormat = QStringLiteral(",0.00");

        auto *form = new QFormLayout(&window);
        referencia = new TDBEdit(&source, QStringLiteral("REFERENCIA"));
        valor = new TDBEdit(&source, QStringLiteral("VALOR"));
        situacao = new TDBMemo(&source, QStringLiteral("SITUACAO"));
        quantidade = new TDBNumEdit(&source, QStringLiteral("QUANTIDADE"));
        quantidade->setDecimals(3);
        imprimir = new TDBCheckBox(&source, QStringLiteral("IMPRIMIR"), QStringLiteral("Imprimir"));
        tipo = new TDBRadioGroup(&source, QStringLiteral("TIPO"), QStringLiteral("Tipo Unidade"));
        tipo->addItem(QStringLiteral("Peso"), QStringLiteral("P"));
        tipo->addItem(QStringLiteral("Unidade"), QStringLiteral("U"));
        tipo->setColumns(2);
        data = new TDBDateEdit(&source, QStringLiteral("DATA_CRIACAO"));
        tipoCombo = new TDBLookupComboBox(&source, QStringLiteral("TIPO"), &tiposSource, QStringLiteral("CODIGO"),
                                          QStringLiteral("DESCRICAO"));
        valorText = new TDBText(&source, QStringLiteral("VALOR"));
        other = new QLineEdit;
        form->addRow(QStringLiteral("Ordem"), referencia);
        form->addRow(QStringLiteral("Valor"), valor);
        form->addRow(QStringLiteral("Situação"), situacao);
        form->addRow(QStringLiteral("Quantidade"), quantidade);
        form->addRow(imprimir);
        form->addRow(tipo);
        form->addRow(QStringLiteral("Data"), data);
        form->addRow(QStringLiteral("Tipo"), tipoCombo);
        form->addRow(QStringLiteral("Valor"), valorText);
        form->addRow(QStringLiteral("Outro"), other);
        tiposDs.open();
        openOrders(ds);
        showActive(&window);
        other->setFocus();
    }

    QVariant fieldValue(const char *name) const { return ds.field(QString::fromLatin1(name)).value(); }

    // Replaces the widget's text as the user would: focus, select all, type.
    static void retype(QWidget *widget, const QString &text)
    {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(widget, Qt::Key_Delete);
        else
            QTest::keyClicks(widget, text);
    }

    Dataset tiposDs{&conn};
    DataSource tiposSource{&tiposDs};
    Dataset ds{&conn};
    DataSource source{&ds};
    QWidget window;
    TDBEdit *referencia = nullptr;
    TDBEdit *valor = nullptr;
    TDBMemo *situacao = nullptr;
    TDBNumEdit *quantidade = nullptr;
    TDBCheckBox *imprimir = nullptr;
    TDBRadioGroup *tipo = nullptr;
    TDBDateEdit *data = nullptr;
    TDBLookupComboBox *tipoCombo = nullptr;
    TDBText *valorText = nullptr;
    QLineEdit *other = nullptr;
};

// Catches editors that show another record than the current one, or keep the old values
// after the dataset scrolled.
TEST_F(EditorsTest, ShowTheCurrentRecordAndFollowScrolls)
{
    const auto shown = [this] {
        return QStringList{referencia->text(), valor->text(), situacao->toPlainText(), quantidade->text(),
                           imprimir->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"),
                           tipo->value(), data->text(), tipoCombo->currentText(), valorText->text()};
    };
    EXPECT_EQ(shown(), (QStringList{"OV-001", "1.000,25", "Ativa", "100,500", "unchecked", "P", "05/03/2024", "Peso",
                                    "1.000,25"}));
    ds.moveTo(2);
    EXPECT_EQ(shown(), (QStringList{"OV-003", "3.000,50", "Em Pausa", "300,250", "checked", "P", "//", "Peso",
                                    "3.000,50"}));
    ds.next();
    EXPECT_EQ(shown(), (QStringList{"OV-004", "500,00", "Ativa", "50,000", "unchecked", "", "01/04/2024", "", "500,00"}));
    EXPECT_EQ(tipo->itemIndex(), -1);
    EXPECT_EQ(tipoCombo->currentIndex(), -1);
}

// A screen closed and kept for its next opening: its editors are not laid out again for
// every record the list moves through or reopens, but they show the current record again
// before the window's own show handling runs. Catches a hidden screen shown with the values
// of an earlier record, or its show handler finding them.
TEST_F(EditorsTest, HiddenWindowShowsTheCurrentRecordWhenShownAgain)
{
    // A screen's show handler reads what its editor shows.
    class Screen : public QWidget
    {
    public:
        QLineEdit *edit = nullptr;
        QString seen;

    protected:
        void showEvent(QShowEvent *) override { seen = edit->text(); }
    };
    window.hide();
    Screen screen;
    auto *layout = new QFormLayout(&screen);
    auto *edit = new TDBEdit(&source, QStringLiteral("REFERENCIA"));
    layout->addRow(QStringLiteral("Ordem"), edit);
    screen.edit = edit;
    screen.show();
    screen.hide();
    ds.moveTo(2);
    ds.close();
    ds.open();
    ds.next();
    window.show();
    screen.show();
    EXPECT_EQ(screen.seen, QStringLiteral("OV-002"));
    EXPECT_EQ(QStringList({referencia->text(), situacao->toPlainText(), tipoCombo->currentText()}),
              (QStringList{"OV-002", "Concluida", "Unidade"}));
    // Shown, the editors follow every move again.
    ds.next();
    EXPECT_EQ(edit->text(), QStringLiteral("OV-003"));
}

struct TypingRow
{
    const char *name;
    std::function<QWidget *(EditorsTest &)> editor;
    QString typed;
    const char *field;
    QVariant stored;
};

class EditorTypingTest : public EditorsTest, public ::testing::WithParamInterface<TypingRow>
{
};

template <typename Member>
std::function<QWidget *(EditorsTest &)> pick(Member member)
{
    return [member](EditorsTest &t) -> QWidget * { return t.*member; };
}

// Catches typing that does not put the dataset in edit state, reaches the field too early
// (before the user leaves), or does not reach it when the screen runs the pending leave
// check before a save (ExecutaOnExit).
TEST_P(EditorTypingTest, TypedTextReachesTheFieldWhenLeaving)
{
    const TypingRow &p = GetParam();
    QWidget *editor = p.editor(*this);
    const QVariant before = fieldValue(p.field);
    retype(editor, p.typed);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(fieldValue(p.field), before);
    EXPECT_TRUE(velta::framework::core::runPendingLeaveCheck(&window));
    EXPECT_EQ(fieldValue(p.field), p.stored);
    EXPECT_EQ(QApplication::focusWidget(), editor);
}

INSTANTIATE_TEST_SUITE_P(
    Editors, EditorTypingTest,
    ::testing::Values(
        TypingRow{"text", pick(&EditorsTest::referencia), "OV-009", "REFERENCIA", QStringLiteral("OV-009")},
        TypingRow{"number_in_edit", pick(&EditorsTest::valor), "1.234,5", "VALOR", 1234.5},
        TypingRow{"memo", pick(&EditorsTest::situacao), "Nova linha", "SITUACAO",
                  QStringLiteral("Nova linha")},
        TypingRow{"numeric_edit", pick(&EditorsTest::quantidade), "7,25", "QUANTIDADE", 7.25},
        TypingRow{"date", pick(&EditorsTest::data), "01022025", "DATA_CRIACAO",
                  QDateTime(QDate(2025, 2, 1), QTime(0, 0))},
        TypingRow{"date_cleared", pick(&EditorsTest::data), "", "DATA_CRIACAO", QVariant()}),
    testrows::rowName);

// Catches a typed value lost when the user clicks elsewhere, or shown without its display
// format afterwards.
TEST_F(EditorsTest, ClickElsewhereWritesAndShowsTheDisplayForm)
{
    retype(valor, QStringLiteral("2500"));
    EXPECT_EQ(valor->text(), "2500");
    userClick(other);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(fieldValue("VALOR"), QVariant(2500.0));
    EXPECT_EQ(valor->text(), "2.500,00");
    EXPECT_EQ(valorText->text(), "2.500,00");
}

// Catches a date that is no date reaching the field, or a leave that is not refused.
TEST_F(EditorsTest, InvalidDateRefusesTheLeave)
{
    retype(data, QStringLiteral("31022024"));
    userClick(other);
    EXPECT_EQ(QApplication::focusWidget(), data);
    EXPECT_EQ(fieldValue("DATA_CRIACAO"), QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("31/02/2024")));
}

// Catches Esc that keeps the typed text, or closes the window while text is pending.
TEST_F(EditorsTest, EscDropsTheTypingNotTheWindow)
{
    int windowEscapes = 0;
    countEscapes(window, windowEscapes);
    for (QWidget *editor : std::initializer_list<QWidget *>{referencia, situacao, quantidade}) {
        retype(editor, QStringLiteral("9"));
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_EQ(windowEscapes, 0) << editor->metaObject()->className();
        EXPECT_TRUE(velta::framework::core::runPendingLeaveCheck(&window));
    }
    EXPECT_EQ(referencia->text(), "OV-001");
    EXPECT_EQ(situacao->toPlainText(), "Ativa");
    EXPECT_EQ(quantidade->value(), 100.5);
    EXPECT_EQ(fieldValue("REFERENCIA"), QVariant(QStringLiteral("OV-001")));
    QTest::keyClick(quantidade, Qt::Key_Escape);
    EXPECT_EQ(windowEscapes, 1);
}

// Catches a box that is not being edited showing the end of a text longer than itself
// ("anghai Lianhe Food Trading Co., Ltd."): after a record move, a change by code, the
// user's own typing once left, and in a read-only box.
TEST_F(EditorsTest, LongTextShowsItsStartWhenNotEdited)
{
    const QString longName = QStringLiteral("Shanghai Lianhe Food Trading Co., Ltd.");
    sql("UPDATE ordem SET referencia = 'Qingdao Ocean Harvest Import & Export Co., Ltd.' WHERE id = 2");
    ds.refresh();
    referencia->setMaximumWidth(80);
    window.adjustSize();
    QApplication::processEvents();
    ASSERT_LT(referencia->width(), referencia->fontMetrics().horizontalAdvance(longName));
    const auto startShown = [this](const char *step) {
        // A line edit scrolls its text so that the caret shows: at 0, the text's start.
        EXPECT_EQ(referencia->cursorPosition(), 0) << step;
    };
    ds.moveTo(1);
    startShown("record move");
    ds.edit();
    ds.field(QStringLiteral("REFERENCIA")).setValue(longName);
    startShown("value set by code");
    retype(referencia, longName + QStringLiteral(" 2"));
    EXPECT_NE(referencia->cursorPosition(), 0);  // while typing the caret follows the text
    userClick(other);
    startShown("after the user left");
    referencia->setReadOnly(true);
    ds.moveTo(0);
    ds.moveTo(1);
    startShown("read-only");
}

struct ChoiceRow
{
    const char *name;
    std::function<void(EditorsTest &)> choose;
    const char *field;
    QVariant stored;
};

class EditorChoiceTest : public EditorsTest, public ::testing::WithParamInterface<ChoiceRow>
{
};

// Catches a click or choice that is not written at once, or stores the caption instead of
// the value.
TEST_P(EditorChoiceTest, ChoiceIsWrittenAtOnce)
{
    GetParam().choose(*this);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(fieldValue(GetParam().field), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Editors, EditorChoiceTest,
    ::testing::Values(
        ChoiceRow{"check_box", [](EditorsTest &t) { t.imprimir->click(); }, "IMPRIMIR", 1.0},
        ChoiceRow{"check_box_own_values",
                  [](EditorsTest &t) {
                      auto *box = t.imprimir;
                      box->dataLink()->setFieldName(QStringLiteral("TIPO"));
                      box->setValueChecked(QStringLiteral("U"));
                      box->setValueUnchecked(QStringLiteral("P"));
                      EXPECT_FALSE(box->isChecked());
                      box->click();
                  },
                  "TIPO", QStringLiteral("U")},
        ChoiceRow{"radio_group", [](EditorsTest &t) { t.tipo->button(1)->click(); }, "TIPO",
                  QStringLiteral("U")},
        ChoiceRow{"lookup_combo",
                  [](EditorsTest &t) {
                      auto *combo = t.tipoCombo;
                      combo->setFocus();
                      QTest::keyClick(combo, Qt::Key_Down);
                  },
                  "TIPO", QStringLiteral("U")}),
    testrows::rowName);

struct ReadOnlyRow
{
    const char *name;
    std::function<void(EditorsTest &, Dataset &)> makeReadOnly;
};

class EditorReadOnlyTest : public EditorsTest, public ::testing::WithParamInterface<ReadOnlyRow>
{
public:
    void tryEverything()
    {
        retype(referencia, QStringLiteral("X"));
        retype(quantidade, QStringLiteral("1"));
        retype(situacao, QStringLiteral("X"));
        retype(data, QStringLiteral("01012020"));
        imprimir->click();
        tipo->button(1)->click();
        tipoCombo->setFocus();
        QTest::keyClick(tipoCombo, Qt::Key_Down);
        velta::framework::core::runPendingLeaveCheck(&window);
    }
};

// Catches an editor that writes although the dataset, the field or the editor is
// read-only, or that leaves the dataset in edit state.
TEST_P(EditorReadOnlyTest, NothingChanges)
{
    GetParam().makeReadOnly(*this, ds);
    tryEverything();
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ((QVariantList{fieldValue("REFERENCIA"), fieldValue("QUANTIDADE"), fieldValue("SITUACAO"),
                            fieldValue("DATA_CRIACAO"), fieldValue("IMPRIMIR"), fieldValue("TIPO")}),
              (QVariantList{QStringLiteral("OV-001"), 100.5, QStringLiteral("Ativa"),
                            QDateTime(QDate(2024, 3, 5), QTime(0, 0)), 0.0, QStringLiteral("P")}));
    EXPECT_EQ(referencia->text(), "OV-001");
    EXPECT_EQ(tipo->value(), "P");
    EXPECT_EQ(tipoCombo->currentText(), "Peso");
    EXPECT_FALSE(imprimir->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, EditorReadOnlyTest,
    ::testing::Values(
        ReadOnlyRow{"dataset", [](EditorsTest &, Dataset &d) { d.setReadOnly(true); }},
        ReadOnlyRow{"fields",
                    [](EditorsTest &, Dataset &d) {
                        for (const char *name : {"REFERENCIA", "QUANTIDADE", "SITUACAO", "DATA_CRIACAO", "IMPRIMIR", "TIPO"})
                            d.fieldDef(QString::fromLatin1(name)).readOnly = true;
                    }},
        ReadOnlyRow{"habilita_controles", [](EditorsTest &t, Dataset &) {
                        velta::framework::core::HabilitaControles(&t.window, false);
                    }}),
    testrows::rowName);

// Catches editors that HabilitaControles switches the wrong way: edit boxes read-only, the
// other editing and acting controls disabled, labels untouched.
TEST_F(EditorsTest, HabilitaControlesKnowsTheEditorsKinds)
{
    auto *grid = new TDBGrid(&source, &window);
    auto *masked = new TDBEdit(&source, QStringLiteral("REFERENCIA"), &window);
    masked->setInputMask(QStringLiteral(">AA-999"));
    velta::framework::core::HabilitaControles(&window, false);
    EXPECT_TRUE(referencia->isReadOnly() && referencia->isEnabled());
    EXPECT_FALSE(masked->isEnabled());
    for (QWidget *w : std::initializer_list<QWidget *>{situacao, quantidade, imprimir, tipo, data, tipoCombo, grid})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_TRUE(valorText->isEnabled());
    velta::framework::core::HabilitaControles(&window, true);
    EXPECT_FALSE(referencia->isReadOnly());
    EXPECT_TRUE(tipo->isEnabled() && grid->isEnabled() && data->isEnabled());
}

// Catches an unbound lookup whose key does not follow the selection, or whose list dataset
// does not follow it, or that loses the selection when the list is reopened.
TEST_F(EditorsTest, UnboundLookupGivesTheKeyAndMovesTheList)
{
    TDBLookupComboBox empresa(&tiposSource, QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), &window);
    QSignalSpy changed(&empresa, &TDBLookupComboBox::keyValueChanged);
    EXPECT_FALSE(empresa.keyValue().isValid());
    empresa.setKeyValue(QStringLiteral("U"));
    EXPECT_EQ(empresa.currentText(), "Unidade");
    EXPECT_EQ(tiposDs.recNo(), 1);
    empresa.show();
    empresa.setFocus();
    QTest::keyClick(&empresa, Qt::Key_Up);
    EXPECT_EQ(empresa.keyValue(), QVariant(QStringLiteral("P")));
    EXPECT_EQ(tiposDs.recNo(), 0);
    EXPECT_EQ(changed.count(), 2);
    tiposDs.close();
    tiposDs.open();
    EXPECT_EQ(empresa.currentText(), "Peso");
    empresa.setKeyValue(QStringLiteral("X"));
    EXPECT_EQ(empresa.currentIndex(), -1);
}

// Catches a close-up that is told before the chosen item is current: choosing with the
// mouse or with Enter in the drop-down hides it first and selects afterwards.
TEST_F(EditorsTest, CloseUpSeesTheChosenItem)
{
    TDBLookupComboBox empresa(&tiposSource, QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), &window);
    QVariantList seen;
    QObject::connect(&empresa, &TDBLookupComboBox::closeUp, [&] { seen << empresa.keyValue(); });
    empresa.setKeyValue(QStringLiteral("U"));
    window.show();
    empresa.show();
    empresa.setFocus();
    for (int row : {0, 1}) {
        empresa.showPopup();
        QAbstractItemView *view = empresa.view();
        view->setCurrentIndex(view->model()->index(row, empresa.modelColumn()));
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_COMPARE(seen.size(), row + 1);
    }
    EXPECT_EQ(seen, (QVariantList{QStringLiteral("P"), QStringLiteral("U")}));
}

// Catches a memo that accepts text beyond its maximum length.
TEST_F(EditorsTest, MemoKeepsItsMaximumLength)
{
    situacao->setMaxLength(8);
    retype(situacao, QStringLiteral("Concluida e arquivada"));
    EXPECT_TRUE(velta::framework::core::runPendingLeaveCheck(&window));
    EXPECT_EQ(fieldValue("SITUACAO"), QVariant(QStringLiteral("Concluid")));
    EXPECT_GT(dialogs.beeps(), 0);
}

// Catches an unbound radio group that loses its values or lays out rows instead of columns.
TEST(TRadioGroupTest, ValuesAndColumns)
{
    TRadioGroup group(QStringLiteral("Situação"));
    for (const auto &[caption, value] : {std::pair{"Abertas", "A"}, {"Fechadas", "F"}, {"Ambas", "AB"}})
        group.addItem(QString::fromUtf8(caption), QString::fromLatin1(value));
    group.setColumns(3);
    group.setItemIndex(0);
    EXPECT_EQ(group.value(), "A");
    group.setValue(QStringLiteral("AB"));
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_TRUE(group.button(2)->isChecked() && !group.button(0)->isChecked());
    group.setValue(QStringLiteral("Z"));
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_FALSE(group.button(2)->isChecked());
    group.show();
    EXPECT_EQ(group.button(0)->y(), group.button(2)->y());
    EXPECT_LT(group.button(0)->x(), group.button(1)->x());
}

// Catches a borderless group that draws a frame, or gets the style's frame margins back
// when its font changes (the group box recomputes its margins then).
TEST(TRadioGroupTest, BorderlessDrawsNoFrameAndKeepsNoMargins)
{
    QWidget window;
    auto *framed = new TRadioGroup(QString(), &window);
    auto *borderless = new TRadioGroup(QString(), &window);
    for (TRadioGroup *g : {framed, borderless}) {
        g->addItem(QStringLiteral("Com Contrato"), QStringLiteral("C"));
        g->setGeometry(0, g == framed ? 0 : 60, 200, 50);
    }
    borderless->setBorderless(true);
    window.resize(200, 110);
    window.show();
    EXPECT_EQ(borderless->contentsMargins(), QMargins());
    EXPECT_NE(framed->contentsMargins(), QMargins());
    QFont bigger = borderless->font();
    bigger.setPointSize(bigger.pointSize() + 4);
    borderless->setFont(bigger);
    EXPECT_EQ(borderless->contentsMargins(), QMargins());

    // The framed group's bottom edge differs from the background; the borderless one's not.
    const auto edgeDiffers = [](TRadioGroup *g) {
        const QImage image = g->grab().toImage();
        const QColor background = image.pixelColor(image.width() - 20, image.height() / 2);
        for (int x = 10; x < image.width() - 10; ++x)
            if (image.pixelColor(x, image.height() - 1) != background)
                return true;
        return false;
    };
    EXPECT_TRUE(edgeDiffers(framed));
    EXPECT_FALSE(edgeDiffers(borderless));
}

} // namespace
