#include "framework/core/EnterAsTab.h"
#include "framework/core/LeaveChecks.h"
#include "GuiTest.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

using namespace velta::framework::core;

using namespace velta;

namespace {

class EnterAsTabTest : public GuiTest
{
protected:
    void build(EnterAsTabOptions options)
    {
        auto *layout = new QVBoxLayout(&window);
        first = new QLineEdit;
        memo = new QPlainTextEdit;
        second = new QLineEdit;
        grid = new QTableWidget(2, 3);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                grid->setItem(row, column, new QTableWidgetItem);
        button = new QPushButton("&OK");
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(memo),
                           static_cast<QWidget *>(second), static_cast<QWidget *>(grid),
                           static_cast<QWidget *>(button)})
            layout->addWidget(w);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        EnterAsTab::install(&window, options);
        showActive(&window);
    }

    QWidget window;
    QLineEdit *first = nullptr;
    QPlainTextEdit *memo = nullptr;
    QLineEdit *second = nullptr;
    QTableWidget *grid = nullptr;
    QPushButton *button = nullptr;
    int clicks = 0;
};

// Catches Enter that does not move on, or moves on past a refusing field check.
TEST_F(EnterAsTabTest, EnterMovesToTheNextControlAfterTheLeaveCheck)
{
    build({});
    bool allow = false;
    int checks = 0;
    LeaveChecks::setCheck(second, [&] { ++checks; return allow; });

    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(memo->hasFocus());

    second->setFocus();
    QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(second->hasFocus());
    allow = true;
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(checks, 2);
}

// Catches a memo that loses its line breaks on screens that keep them, and one that keeps
// Enter where the screen does not except memos.
TEST_F(EnterAsTabTest, MemoKeepsEnterOnlyWhenAsked)
{
    for (const bool keeps : {true, false}) {
        SCOPED_TRACE(keeps);
        QWidget screen;
        auto *layout = new QVBoxLayout(&screen);
        auto *notes = new QPlainTextEdit;
        auto *after = new QLineEdit;
        layout->addWidget(notes);
        layout->addWidget(after);
        EnterAsTab::install(&screen, {.memoKeepsEnter = keeps});
        showActive(&screen);
        notes->setFocus();
        QTest::keyClicks(notes, "a");
        QTest::keyClick(notes, Qt::Key_Return);
        EXPECT_EQ(notes->toPlainText(), keeps ? "a\n" : "a");
        EXPECT_EQ(after->hasFocus(), !keeps);
    }
}

// Catches Enter in a grid that leaves the grid, skips a column, stops at the last column
// instead of wrapping, lands on a hidden column, or loses the cell being edited.
TEST_F(EnterAsTabTest, GridMovesToTheNextColumnAndWraps)
{
    build({});
    grid->setFocus();
    grid->setCurrentCell(1, 0);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentColumn(), 1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentColumn(), 2);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentColumn(), 0);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_TRUE(grid->hasFocus());

    grid->setColumnHidden(1, true);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentColumn(), 2);

    grid->setCurrentCell(0, 0);
    grid->editItem(grid->item(0, 0));
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    QTest::keyClicks(editor, "12");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->item(0, 0)->text(), "12");
    EXPECT_EQ(grid->currentColumn(), 2);
}

// Catches the small dialogs' variant acting without an active control or showing the
// error of a field check, and the normal variant hiding it.
TEST_F(EnterAsTabTest, QuietVariantIgnoresErrors)
{
    build({.memoKeepsEnter = true, .quiet = true});
    LeaveChecks::setCheck(first, [] () -> bool { throw std::runtime_error("Atenção!"); });
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_TRUE(dialogs.shown().isEmpty());

    QWidget empty;
    EnterAsTab::install(&empty, {.quiet = true});
    auto *lonely = new QLineEdit(&empty);
    lonely->setFocusPolicy(Qt::NoFocus);
    showActive(&empty);
    QTest::keyClick(&empty, Qt::Key_Return);
    EXPECT_EQ(empty.focusWidget(), nullptr);
}

// Catches the normal variant swallowing a field check's error.
TEST_F(EnterAsTabTest, NormalVariantShowsTheChecksError)
{
    build({});
    LeaveChecks::setCheck(first, [] () -> bool { throw std::runtime_error("Atenção!"); });
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(first->hasFocus());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().text, "Atenção!");
}

// Catches Enter with modifiers taken over (Alt+Enter is the list screens' change shortcut)
// and a focused button that is skipped instead of clicked.
TEST_F(EnterAsTabTest, ModifiedEnterAndButtons)
{
    build({});
    int altered = 0;
    auto *altera = new QAction(&window);
    altera->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    window.addAction(altera);
    QObject::connect(altera, &QAction::triggered, [&] { ++altered; });

    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(altered, 1);
    EXPECT_TRUE(first->hasFocus());

    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

} // namespace
