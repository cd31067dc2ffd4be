#include "framework/core/NumEdit.h"
#include "GuiTest.h"
#include "TestRows.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using namespace velta::framework::core;

using namespace velta;

namespace {

using testrows::PrintTo;

class NumEditTest : public GuiTest
{
protected:
    void SetUp() override
    {
        auto *layout = new QFormLayout(&window);
        edit = new TNumEdit;
        other = new QPushButton("&Grava");
        layout->addRow("Valor", edit);
        layout->addRow(other);
        QObject::connect(other, &QPushButton::clicked, [this] { ++clicks; });
        showActive(&window);
        edit->setFocus();
    }

    QWidget window;
    TNumEdit *edit = nullptr;
    QPushButton *other = nullptr;
    int clicks = 0;
};

struct TypingCase
{
    const char *name;
    int decimals;
    const char *initial;
    int caret;  // -1: everything selected
    const char *typed;
    const char *expected;
    int beeps;
};

class NumEditTypingTest : public NumEditTest, public ::testing::WithParamInterface<TypingCase>
{
};

// Catches keys that get through when they must not (letters, a second separator, too many
// decimals, a separator with no decimals) and a sign that does not toggle.
TEST_P(NumEditTypingTest, FollowsTheTypingRules)
{
    const TypingCase &c = GetParam();
    edit->setDecimals(c.decimals);
    edit->setText(QString::fromUtf8(c.initial));
    if (c.caret < 0)
        edit->selectAll();
    else
        edit->setCursorPosition(c.caret);
    QTest::keyClicks(edit, QString::fromUtf8(c.typed));
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.expected));
    EXPECT_EQ(dialogs.beeps(), c.beeps);
}

const TypingCase typingCases[] = {
    {"digits", 2, "", 0, "123", "123", 0},
    {"comma_is_the_separator", 2, "", 0, "12,5", "12,5", 0},
    {"dot_is_the_locales_separator", 2, "", 0, "12.5", "12,5", 0},
    {"at_most_decimals_digits", 2, "", 0, "12,345", "12,34", 1},
    {"no_separator_without_decimals", 0, "", 0, "12,3", "123", 1},
    {"second_separator_jumps_behind_the_first", 2, "12,5", 0, ",7", "12,75", 0},
    {"separator_with_too_many_digits_behind", 2, "12345", 1, ",", "12345", 1},
    {"digit_before_full_decimals", 2, "12,50", 0, "3", "312,50", 0},
    {"minus_toggles_anywhere", 2, "12,50", 3, "-", "-12,50", 0},
    {"minus_twice_is_positive", 2, "12,50", 5, "--", "12,50", 0},
    {"digit_at_start_goes_behind_the_sign", 2, "-5", 0, "1", "-15", 0},
    {"other_keys_beep", 2, "", 0, "1a +2", "12", 3},
    {"typing_replaces_selection", 2, "12,50", -1, "7", "7", 0},
};

INSTANTIATE_TEST_SUITE_P(NumEdit, NumEditTypingTest, ::testing::ValuesIn(typingCases),
                         testrows::rowName);

// Catches a caret that stays put when a second separator is refused.
TEST_F(NumEditTest, RefusedSeparatorMovesTheCaretBehindTheExistingOne)
{
    edit->setText("1234,5");
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_Period, Qt::NoModifier);
    EXPECT_EQ(edit->cursorPosition(), 5);
    EXPECT_EQ(edit->text(), "1234,5");
}

struct ValueCase
{
    const char *text;
    double value;
};

// Catches a value read with the thousands separator as decimal point, or a sign read from
// anywhere but the start.
TEST_F(NumEditTest, ReadsTheValueFromDigitsAndFirstSeparator)
{
    const ValueCase cases[] = {
        {"1.234,5", 1234.5}, {"-12,5", -12.5}, {"12,3,4", 12.34},
        {"1-2", 12.0},       {"abc", 0.0},     {"", 0.0},
    };
    for (const ValueCase &c : cases) {
        edit->setText(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(edit->value(), c.value) << c.text;
    }
}

// Catches thousands separators in the text being edited, a wrong number of decimals, and a
// painted form that ignores ShowSeparator.
TEST_F(NumEditTest, FocusedAndUnfocusedForms)
{
    edit->setValue(1234567.891);
    EXPECT_EQ(edit->text(), "1234567,89");
    EXPECT_EQ(edit->unfocusedText(), "1.234.567,89");
    edit->setShowSeparator(false);
    EXPECT_EQ(edit->unfocusedText(), "1234567,89");
    edit->setDecimals(0);
    EXPECT_EQ(edit->text(), "1234568");
    edit->setValue(-0.5);
    edit->setDecimals(3);
    EXPECT_EQ(edit->text(), "-1,000");  // the value was rounded to 0 decimals first
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// Catches a half-typed text left as it is after leaving the field.
TEST_F(NumEditTest, LeavingNormalisesTheText)
{
    edit->setText("");
    QTest::keyClicks(edit, "12,");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(edit->text(), "12,00");
}

// Catches pasted text that bypasses the typing rules.
TEST_F(NumEditTest, PasteKeepsOnlyWhatTypingAccepts)
{
    edit->clear();
    QApplication::clipboard()->setText("R$ 1.234,56");
    edit->paste();
    EXPECT_EQ(edit->text(), "1234,56");
    edit->clear();
    QApplication::clipboard()->setText("1,2,3");
    edit->paste();
    EXPECT_EQ(edit->text(), "");
}

// Catches an out-of-range value that lets the user leave: the click on another button is
// stopped, the text selected, the focus kept and OnOutOfRange emitted.
TEST_F(NumEditTest, OutOfRangeKeepsTheFocus)
{
    edit->setMinValue(1);
    edit->setMaxValue(10);
    QSignalSpy outOfRange(edit, &TNumEdit::OnOutOfRange);
    edit->setValue(20);

    userClick(other);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(outOfRange.count(), 1);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(dialogs.beeps(), 0);

    edit->setValue(10);
    userClick(other);
    EXPECT_EQ(clicks, 1);
}

// Catches a silent refusal when nothing listens to OnOutOfRange, and a range check on the
// default 0..0 range.
TEST_F(NumEditTest, OutOfRangeBeepsWithoutAListener)
{
    edit->setValue(-5);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());  // both limits 0: no range

    edit->setFocus();
    edit->setMinValue(0);
    edit->setMaxValue(3);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(dialogs.beeps(), 1);
}

// A data-bound twin as another developer would write it.
class BoundNumEdit : public TNumEdit
{
public:
    int edits = 0;
    int leaves = 0;

protected:
    void valueEdited() override { ++edits; }
    bool leaveCheck() override
    {
        ++leaves;
        return TNumEdit::leaveCheck();
    }
};

// Catches hooks that a derived edit never gets: edits by typing and sign toggling, and the
// leave.
TEST_F(NumEditTest, DerivedEditsGetTheHooks)
{
    auto *bound = new BoundNumEdit;
    window.layout()->addWidget(bound);
    QApplication::processEvents();  // shows the new widget
    bound->clear();
    bound->setFocus();
    QTest::keyClicks(bound, "5-");
    bound->setValue(7);  // not the user's edit
    EXPECT_EQ(bound->edits, 2);
    QTest::keyClick(bound, Qt::Key_Tab);
    EXPECT_EQ(bound->leaves, 1);
    EXPECT_FALSE(bound->hasFocus());
}

// Catches text in the old locale's separators after a locale change.
TEST_F(NumEditTest, FollowsALocaleChange)
{
    edit->setValue(1234.5);
    edit->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(edit->text(), "1234.50");
    EXPECT_EQ(edit->unfocusedText(), "1,234.50");
}

// Not a check: writes the look of the three states to $VELTA_SCREENSHOT_DIR for review.
TEST_F(NumEditTest, Screenshot)
{
    const QByteArray dir = qgetenv("VELTA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "VELTA_SCREENSHOT_DIR not set";
    auto *layout = static_cast<QFormLayout *>(window.layout());
    auto *unfocused = new TNumEdit;
    unfocused->setValue(1234567.891);
    auto *disabled = new TNumEdit;
    disabled->setDecimals(3);
    disabled->setValue(-98765.4321);
    disabled->setEnabled(false);
    layout->insertRow(0, "Sem foco", unfocused);
    layout->insertRow(1, "Desabilitado", disabled);
    layout->insertRow(2, new QLabel("Com foco (abaixo):"));
    window.resize(320, 160);
    edit->setValue(1234567.891);
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(window.grab().save(QString::fromLocal8Bit(dir) + "/numedit.png"));
}

} // namespace
