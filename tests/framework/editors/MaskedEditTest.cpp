// The edit box under a field's edit mask: what reaches the database for what is typed, how
// a stored value is shown, and the mask following the field when the dataset is reopened
// with another one (a screen sets it in the after-open handler).
#include "GridTestSupport.h"

#include "framework/core/ControlAccess.h"
#include "framework/core/LeaveChecks.h"
#include "framework/editors/TDBEdit.h"

#include <QApplication>
#include <QFormLayout>

using namespace velta::framework::core;
using namespace velta::framework::editors;

using namespace velta::data;
namespace {

using testrows::PrintTo;

class MaskedEditTest : public velta::test::GridDbTest
{
public:
    void SetUp() override
    {
        GridDbTest::SetUp();
        sql("CREATE TABLE contrato (id integer PRIMARY KEY, numero text)");
        sql("INSERT INTO contrato VALUES (1, '12345')");
        contratoUpd.modifySql = QStringList{QStringLiteral("UPDATE contrato SET numero = :NUMERO WHERE id = :OLD_ID")};
        contratos.setSql(QStringLiteral("SELECT id, numero FROM contrato ORDER BY id"));
        contratos.setUpdateObject(&contratoUpd);
        contratos.afterOpen = [this](Dataset &d) { d.fieldDef(QStringLiteral("NUMERO")).editMask = maskOnOpen; };

        auto *form = new QFormLayout(&window);
        numero = new TDBEdit(&source, QStringLiteral("NUMERO"));
        other = new QLineEdit;
        form->addRow(QStringLiteral("Contrato"), numero);
        form->addRow(QStringLiteral("Outro"), other);
        showActive(&window);
        other->setFocus();
    }

    // Opens the contracts again, the after-open handler setting this mask, and lets the
    // queued events run as the screen's event loop would.
    void openWith(const QString &mask)
    {
        maskOnOpen = mask;
        contratos.close();
        contratos.open();
        QApplication::processEvents();
    }

    // Writes the typed text as the screen's save does: leave check, then post.
    bool save()
    {
        if (!velta::framework::core::runPendingLeaveCheck(&window))
            return false;
        contratos.post();
        return true;
    }

    std::string stored() { return value("SELECT coalesce(numero, '<null>') FROM contrato WHERE id = 1"); }

    UpdateSql contratoUpd;
    Dataset contratos{&conn};
    DataSource source{&contratos};
    QString maskOnOpen;
    QWidget window;
    TDBEdit *numero = nullptr;
    QLineEdit *other = nullptr;
};

struct MaskedTypingRow
{
    const char *name;
    QString mask;
    QString typed;
    std::string stored;
    QString shown;
};

class MaskedTypingTest : public MaskedEditTest, public ::testing::WithParamInterface<MaskedTypingRow>
{
};

// Catches literals stored against the mask's word, the literals (or blanks) of an emptied
// box stored instead of null, and a stored value not shown in the mask's form afterwards.
TEST_P(MaskedTypingTest, TypedTextIsStoredAsTheMaskSays)
{
    const MaskedTypingRow &p = GetParam();
    openWith(p.mask);
    numero->setFocus();
    QTest::keyClick(numero, Qt::Key_A, Qt::ControlModifier);
    if (p.typed.isEmpty())
        QTest::keyClick(numero, Qt::Key_Delete);
    else
        QTest::keyClicks(numero, p.typed);
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(), p.stored);
    EXPECT_EQ(numero->displayText(), p.shown);
    userClick(other);
    EXPECT_EQ(numero->displayText(), p.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, MaskedTypingTest,
    ::testing::Values(
        MaskedTypingRow{"literals_not_saved", "999/99;0", "123/45", "12345", "123/45"},
        MaskedTypingRow{"literals_saved", "999/99", "123/45", "123/45", "123/45"},
        MaskedTypingRow{"digits_only_typed", "99.999.999-9;0", "123456789", "123456789", "12.345.678-9"},
        MaskedTypingRow{"optional_gap", "999/99;0", "12/4", "12 4", "12_/4_"},
        MaskedTypingRow{"emptied", "999/99;0", "", "<null>", "___/__"},
        MaskedTypingRow{"emptied_literals_saved", "999/99", "", "<null>", "___/__"}),
    testrows::rowName);

// Catches an empty masked box focused by the screen (not by Tab or a click) whose caret
// stands after the mask: what is typed then goes nowhere.
TEST_F(MaskedEditTest, TypingIntoAnEmptyBoxFocusedByCodeStartsAtTheMask)
{
    sql("UPDATE contrato SET numero = NULL");
    openWith(QStringLiteral("999/99;0"));
    FocaControle(numero);
    QApplication::processEvents();
    QTest::keyClicks(numero, QStringLiteral("12345"));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(), "12345");
    EXPECT_EQ(numero->displayText(), QStringLiteral("123/45"));
}

// Catches a text with required positions left empty reaching the field, and a leave that is
// not refused.
TEST_F(MaskedEditTest, MissingRequiredCharactersRefuseTheLeave)
{
    openWith(QStringLiteral("000/00;0"));
    numero->setFocus();
    QTest::keyClick(numero, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(numero, QStringLiteral("12"));
    userClick(other);
    EXPECT_EQ(QApplication::focusWidget(), numero);
    EXPECT_EQ(contratos.field(QStringLiteral("NUMERO")).value(), QVariant(QStringLiteral("12345")));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("12_/__")));
}

// Catches an edit box that keeps the mask of the previous opening (another company's), keeps
// one after the field lost its mask, or keeps counting as an edit box of the other kind.
TEST_F(MaskedEditTest, MaskFollowsEachOpening)
{
    struct Step
    {
        QString mask;
        QString inputMask;
        QString shown;
        velta::framework::core::ControlKind kind;
    };
    const Step steps[] = {
        {QStringLiteral("999/99;0"), QStringLiteral("000/00;_"), QStringLiteral("123/45"), velta::framework::core::ControlKind::Editor},
        {QStringLiteral("99-999;0;*"), QStringLiteral("00-000;*"), QStringLiteral("12-345"), velta::framework::core::ControlKind::Editor},
        {QString(), QString(), QStringLiteral("12345"), velta::framework::core::ControlKind::EditBox},
        {QStringLiteral("9999-9;0"), QStringLiteral("0000-0;_"), QStringLiteral("1234-5"), velta::framework::core::ControlKind::Editor},
    };
    for (const Step &step : steps) {
        openWith(step.mask);
        EXPECT_EQ(numero->inputMask(), step.inputMask) << step.mask.toStdString();
        EXPECT_EQ(numero->displayText(), step.shown) << step.mask.toStdString();
        EXPECT_EQ(velta::framework::core::controlKind(numero), step.kind) << step.mask.toStdString();
    }
    contratos.close();
    EXPECT_TRUE(numero->inputMask().isEmpty());
}

// Catches an input mask set by code being cleared by a field that has no mask of its own.
TEST_F(MaskedEditTest, InputMaskSetByCodeStaysWhileTheFieldHasNone)
{
    numero->setInputMask(QStringLiteral("99999;_"));
    openWith(QString());
    EXPECT_EQ(numero->inputMask(), "99999;_");
}

} // namespace
