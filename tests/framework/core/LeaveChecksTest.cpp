#include "framework/core/ExceptionGuard.h"
#include "framework/core/LeaveChecks.h"
#include "GuiTest.h"
#include "TestRows.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <stdexcept>

using namespace velta::framework::core;

using namespace velta;

namespace {

using testrows::PrintTo;

// A record screen in miniature: a checked field, another field, a "&Grava" button, a
// Ctrl+S action and a label.
class LeaveChecksTest : public GuiTest
{
public:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        field = new QLineEdit;
        next = new QLineEdit;
        grava = new QPushButton("&Grava");
        label = new QLabel("Cliente");
        layout->addWidget(field);
        layout->addWidget(next);
        layout->addWidget(grava);
        layout->addWidget(label);
        save = new QAction("Gravar", &window);
        save->setShortcut(QKeySequence("Ctrl+S"));
        window.addAction(save);
        QObject::connect(grava, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(save, &QAction::triggered, [this] { ++triggered; });
        LeaveChecks::setCheck(field, [this] {
            ++checks;
            if (throwing)
                throw std::runtime_error("Atenção! Código inválido.");
            return allow;
        });
        showActive(&window);
        field->setFocus();
    }

    QWidget window;
    QLineEdit *field = nullptr;
    QLineEdit *next = nullptr;
    QPushButton *grava = nullptr;
    QLabel *label = nullptr;
    QAction *save = nullptr;
    int clicks = 0;
    int triggered = 0;
    int checks = 0;
    bool allow = true;
    bool throwing = false;
};

struct ActionCase
{
    const char *name;
    std::function<void(LeaveChecksTest &)> act;  // what the user does
    std::function<bool(LeaveChecksTest &)> done; // whether it took effect
};

// Parameterised over the user's actions, once with a refusing and once with an accepting
// check.
class LeaveActionTest : public LeaveChecksTest,
                        public ::testing::WithParamInterface<std::tuple<ActionCase, bool>>
{
};

// Catches user actions that slip past a refusing check (mouse, accelerator, Tab, action
// shortcut, focus click, window close) and accepted checks that still block them.
TEST_P(LeaveActionTest, RefusalStopsTheActionAndKeepsTheFocus)
{
    const auto &[action, accepted] = GetParam();
    allow = accepted;
    action.act(*this);
    if (accepted) {
        // An accelerator clicks after a short animation.
        EXPECT_TRUE(eventually([&] { return action.done(*this); }));
    } else {
        QCoreApplication::processEvents();
        EXPECT_FALSE(action.done(*this));
        EXPECT_FALSE(grava->isDown());  // no animated click on its way either
        EXPECT_TRUE(field->hasFocus());
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_EQ(checks, 1);
}

const ActionCase actionCases[] = {
    {"mouse_click_on_button",
     [](LeaveChecksTest &t) { GuiTest::userClick(t.grava); },
     [](LeaveChecksTest &t) { return t.clicks == 1; }},
    {"button_accelerator",
     [](LeaveChecksTest &t) { QTest::keyClick(t.field, Qt::Key_G, Qt::AltModifier); },
     [](LeaveChecksTest &t) { return t.clicks == 1; }},
    {"tab", [](LeaveChecksTest &t) { QTest::keyClick(t.field, Qt::Key_Tab); },
     [](LeaveChecksTest &t) { return t.next->hasFocus(); }},
    {"backtab", [](LeaveChecksTest &t) { QTest::keyClick(t.field, Qt::Key_Backtab, Qt::ShiftModifier); },
     [](LeaveChecksTest &t) { return !t.field->hasFocus(); }},
    {"action_shortcut",
     [](LeaveChecksTest &t) { QTest::keyClick(t.field, Qt::Key_S, Qt::ControlModifier); },
     [](LeaveChecksTest &t) { return t.triggered == 1; }},
    {"click_into_another_field",
     [](LeaveChecksTest &t) { GuiTest::userClick(t.next); },
     [](LeaveChecksTest &t) { return t.next->hasFocus(); }},
    {"window_close", [](LeaveChecksTest &t) { t.window.close(); },
     [](LeaveChecksTest &t) { return !t.window.isVisible(); }},
};

INSTANTIATE_TEST_SUITE_P(
    LeaveChecks, LeaveActionTest,
    ::testing::Combine(::testing::ValuesIn(actionCases), ::testing::Bool()),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name)
               + (std::get<1>(info.param) ? "_accepted" : "_refused");
    });

// Catches checks run for presses that do nothing (a label) or that stay inside the field.
TEST_F(LeaveChecksTest, PressesThatLeaveNothingRunNoCheck)
{
    allow = false;
    userClick(label);
    userClick(field);
    QTest::keyClicks(field, "abc");
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(field->text(), "abc");
}

// Catches a refused press whose release never arrives (the mouse went up over the check's
// message box) swallowing the release of the user's next click.
TEST_F(LeaveChecksTest, LostReleaseDoesNotEatTheNextClick)
{
    allow = false;
    const QPoint at = grava->mapTo(&window, grava->rect().center());
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at);
    allow = true;
    GuiTest::userClick(grava);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(checks, 2);
}

// Catches a thrown check that escapes into the event loop or is not shown, and a refusal
// that lets the click through.
TEST_F(LeaveChecksTest, ThrowingCheckRefusesAndShowsTheError)
{
    throwing = true;
    userClick(grava);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(field->hasFocus());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().text, "Atenção! Código inválido.");
}

// Catches a check that runs twice for one save (button press, then ExecutaOnExit), and a
// field that is not checked again after the user typed into it.
TEST_F(LeaveChecksTest, PendingCheckRunsOncePerLeave)
{
    int commits = 0;
    LeaveChecks::setCommit(field, [&] { ++commits; });
    QObject::connect(grava, &QPushButton::clicked, [&] { EXPECT_TRUE(runPendingLeaveCheck(grava)); });
    grava->setFocusPolicy(Qt::NoFocus);  // a tool-bar button: the focus stays in the field

    userClick(grava);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(commits, 2);  // the value reaches the model each time
    EXPECT_TRUE(field->hasFocus());

    QTest::keyClicks(field, "1");
    EXPECT_TRUE(runPendingLeaveCheck(&window));
    EXPECT_EQ(checks, 2);
}

// Catches a programmatic check that swallows the field's exception (the save must stop
// with the error) or that loses the focus.
TEST_F(LeaveChecksTest, PendingCheckPropagatesRefusals)
{
    allow = false;
    EXPECT_FALSE(runPendingLeaveCheck(&window));
    EXPECT_TRUE(field->hasFocus());
    throwing = true;
    EXPECT_THROW(runPendingLeaveCheck(&window), std::runtime_error);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(dialogs.shown().isEmpty());
    next->setFocus();
    EXPECT_TRUE(runPendingLeaveCheck(&window));  // no checked field has the focus
}

// Catches exempt buttons (exit, cancel) held back by the field.
TEST_F(LeaveChecksTest, ExemptButtonsNeedNoCheck)
{
    allow = false;
    LeaveChecks::setExempt(grava);
    userClick(grava);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(checks, 0);
}

// Catches a pop-up menu item that is triggered without the check, or not triggered after it
// passed.
TEST_F(LeaveChecksTest, MenuItemsWaitForTheCheck)
{
    QMenu menu(&window);
    QAction *item = menu.addAction("Grava");
    int chosen = 0;
    QObject::connect(item, &QAction::triggered, [&] { ++chosen; });

    for (const bool accepted : {false, true}) {
        allow = accepted;
        menu.popup(window.mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
        EXPECT_EQ(chosen, accepted ? 1 : 0);
        EXPECT_FALSE(menu.isVisible());
    }
    EXPECT_EQ(checks, 2);
}

// Catches compound editors whose inner line edit hides the field, and memos whose Tab
// (a tab character) counts as leaving.
TEST_F(LeaveChecksTest, CompoundFieldsAndMemos)
{
    auto *date = new QDateEdit;
    auto *memo = new QPlainTextEdit;
    window.layout()->addWidget(date);
    window.layout()->addWidget(memo);
    QApplication::processEvents();  // shows the new widgets
    LeaveChecks::setCheck(date, [] { return false; });
    LeaveChecks::setCheck(memo, [] { return false; });

    date->setFocus();
    EXPECT_EQ(LeaveChecks::pendingField(&window), date);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(date->hasFocus());

    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_TRUE(memo->hasFocus());
    EXPECT_EQ(memo->toPlainText(), "\t");
}

} // namespace
