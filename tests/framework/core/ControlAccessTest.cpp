#include "framework/core/ControlAccess.h"
#include "framework/core/NumEdit.h"
#include "GuiTest.h"
#include "TestRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace velta::framework::core;

using namespace velta;

namespace {

using testrows::PrintTo;

// A data-bound edit box written elsewhere: its class says it is an edit box.
class BoundEdit : public QLineEdit
{
    Q_OBJECT
};

// A data-bound picker that is none of Qt's editing classes.
class BoundPicker : public QFrame
{
    Q_OBJECT
};

// Classes registered by the test itself.
class RegisteredPicker : public QFrame
{
    Q_OBJECT
};

class RegisteredMemoEdit : public QLineEdit
{
    Q_OBJECT
};

struct ControlCase
{
    const char *name;
    std::function<QWidget *()> make;
    bool readOnlyWhenOff;  // read-only instead of disabled
    bool untouched;        // neither
};

bool isReadOnly(QWidget *w)
{
    auto *edit = qobject_cast<QLineEdit *>(w);
    return edit && edit->isReadOnly();
}

QLineEdit *maskedEdit()
{
    auto *edit = new QLineEdit;
    edit->setInputMask("99.999-999;_");
    return edit;
}

QGroupBox *radioGroup()
{
    auto *group = new QGroupBox("Tipo");
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(new QRadioButton("A"));
    return group;
}

const ControlCase controlCases[] = {
    {"line_edit", [] { return new QLineEdit; }, true, false},
    {"bound_edit", [] { return new BoundEdit; }, true, false},
    {"masked_edit", [] { return maskedEdit(); }, false, false},
    {"numeric_edit", [] { return new TNumEdit; }, false, false},
    {"memo", [] { return new QTextEdit; }, false, false},
    {"plain_memo", [] { return new QPlainTextEdit; }, false, false},
    {"push_button", [] { return new QPushButton("&Grava"); }, false, false},
    {"tool_button", [] { return new QToolButton; }, false, false},
    {"check_box", [] { return new QCheckBox("Ativo"); }, false, false},
    {"radio_button", [] { return new QRadioButton("A"); }, false, false},
    {"date_edit", [] { return new QDateEdit; }, false, false},
    {"combo_box", [] { return new QComboBox; }, false, false},
    {"grid", [] { return new QTableWidget(2, 2); }, false, false},
    {"label", [] { return new QLabel("Cliente"); }, false, true},
    {"frame", [] { return new QFrame; }, false, true},
    {"group_box", [] { return new QGroupBox("Dados"); }, false, true},
    {"unknown_widget", [] { return new BoundPicker; }, false, true},
};

class HabilitaControlesTest : public ::testing::TestWithParam<ControlCase>
{
};

// Catches a kind switched the wrong way (an edit box disabled, a button made read-only, a
// label disabled), a control missed deep inside containers, or a switch not undone.
TEST_P(HabilitaControlesTest, SwitchesEachKindAtAnyDepth)
{
    const ControlCase &c = GetParam();
    QWidget screen;
    auto *tabs = new QTabWidget(&screen);
    auto *page = new QWidget;
    tabs->addTab(new QWidget, "Geral");
    tabs->addTab(page, "Detalhes");
    auto *splitter = new QSplitter(page);
    auto *scroll = new QScrollArea;
    splitter->addWidget(scroll);
    auto *panel = new QFrame;
    scroll->setWidget(panel);
    QWidget *control = c.make();
    control->setParent(panel);

    HabilitaControles(&screen, false);
    if (c.untouched) {
        EXPECT_TRUE(control->isEnabled());
        EXPECT_FALSE(isReadOnly(control));
    } else if (c.readOnlyWhenOff) {
        EXPECT_TRUE(control->isEnabled());
        EXPECT_TRUE(isReadOnly(control));
    } else {
        EXPECT_FALSE(control->isEnabled());
        EXPECT_FALSE(isReadOnly(control));
    }
    // The containers stay usable: pages can still be browsed and scrolled.
    EXPECT_TRUE(tabs->isEnabled());
    EXPECT_TRUE(scroll->verticalScrollBar()->isEnabled());

    HabilitaControles(&screen, true);
    EXPECT_TRUE(control->isEnabled());
    EXPECT_FALSE(isReadOnly(control));
}

INSTANTIATE_TEST_SUITE_P(ControlAccess, HabilitaControlesTest, ::testing::ValuesIn(controlCases),
                         testrows::rowName);

// Catches the inner widgets of compound controls switched on their own (an editable combo's
// line edit left read-only after switching back on) and radio groups left live.
TEST(ControlAccess, CompoundControlsAreSwitchedAsAWhole)
{
    QWidget screen;
    auto *combo = new QComboBox(&screen);
    combo->setEditable(true);
    QGroupBox *group = radioGroup();
    group->setParent(&screen);

    HabilitaControles(&screen, false);
    EXPECT_FALSE(combo->lineEdit()->isReadOnly());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_TRUE(group->isEnabled());
    EXPECT_FALSE(group->findChild<QRadioButton *>()->isEnabled());
}

// Catches registrations and per-widget kinds that are ignored, and a registered base class
// winning over a more derived registration.
TEST(ControlAccess, KindsComeFromTheWidgetThenTheNearestRegisteredClass)
{
    QWidget screen;
    auto *picker = new RegisteredPicker;
    picker->setParent(&screen);
    auto *frame = new QFrame(&screen);
    setControlKind(frame, ControlKind::Acting);
    auto *memo = new RegisteredMemoEdit;
    memo->setParent(&screen);
    auto *edit = new BoundEdit;
    edit->setParent(&screen);

    registerControlKind<RegisteredPicker>(ControlKind::Acting);
    registerControlKind<RegisteredMemoEdit>(ControlKind::Editor);
    EXPECT_EQ(controlKind(picker), ControlKind::Acting);
    EXPECT_EQ(controlKind(memo), ControlKind::Editor);
    EXPECT_EQ(controlKind(edit), ControlKind::EditBox);

    HabilitaControles(&screen, false);
    EXPECT_FALSE(picker->isEnabled());
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_TRUE(edit->isReadOnly());
}

class FocaControleTest : public GuiTest
{
protected:
    // window > outer tabs (page 2) > stacked widget (page 2) > inner tabs (page 3) > edit
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        outer = new QTabWidget;
        layout->addWidget(outer);
        first = new QLineEdit;
        outer->addTab(first, "Geral");
        auto *page = new QWidget;
        outer->addTab(page, "Produtos");
        stack = new QStackedWidget(page);
        stack->addWidget(new QLabel("vazio"));
        inner = new QTabWidget;
        stack->addWidget(inner);
        inner->addTab(new QWidget, "A");
        inner->addTab(new QWidget, "B");
        target = new QLineEdit;
        inner->addTab(target, "C");
    }

    void expectPagesShown()
    {
        EXPECT_EQ(outer->currentIndex(), 1);
        EXPECT_EQ(stack->currentWidget(), inner);
        EXPECT_EQ(inner->currentWidget(), target);
    }

    QWidget window;
    QTabWidget *outer = nullptr;
    QStackedWidget *stack = nullptr;
    QTabWidget *inner = nullptr;
    QLineEdit *first = nullptr;
    QLineEdit *target = nullptr;
};

// Catches a control on hidden nested pages that stays hidden or unfocused.
TEST_F(FocaControleTest, ShowsNestedPagesAndFocuses)
{
    showActive(&window);
    first->setFocus();
    FocaControle(target);
    expectPagesShown();
    EXPECT_TRUE(target->isVisible());
    EXPECT_TRUE(target->hasFocus());
}

// Catches a window not shown yet losing the request: the pages are set at once and the
// control gets the focus when the window comes up.
TEST_F(FocaControleTest, WorksBeforeTheWindowIsShown)
{
    FocaControle(target);
    expectPagesShown();
    EXPECT_EQ(window.focusWidget(), target);
    showActive(&window);
    EXPECT_TRUE(target->hasFocus());
}

} // namespace

#include "ControlAccessTest.moc"
