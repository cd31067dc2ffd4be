// Edit masks: the Qt input mask made of a field's mask, and the texts between the edit box
// and the field.
#include "framework/editors/EditMask.h"

#include "TestRows.h"

#include <gtest/gtest.h>

using namespace velta::framework::editors;

using velta::framework::editors::EditMask;

// Readable QString values in assertion messages.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using testrows::PrintTo;

struct ConversionRow
{
    const char *name;
    QString mask;
    QString qtMask;
    bool saveLiterals;
    QChar blank;
};

class EditMaskConversionTest : public ::testing::TestWithParam<ConversionRow>
{
};

// Catches mask characters mapped to the wrong Qt class (Qt's 9 and 0 are the other way
// round), literals that Qt would read as mask characters, and misread option parts.
TEST_P(EditMaskConversionTest, QtMaskAndOptions)
{
    const ConversionRow &p = GetParam();
    const EditMask mask(p.mask);
    EXPECT_EQ(mask.qtInputMask(), p.qtMask);
    EXPECT_EQ(mask.isEmpty(), p.qtMask.isEmpty());
    EXPECT_EQ(mask.saveLiterals(), p.saveLiterals);
    EXPECT_EQ(mask.blank(), p.blank);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, EditMaskConversionTest,
    ::testing::Values(
        ConversionRow{"literals_saved", "999/99", "000/00;_", true, u'_'},
        ConversionRow{"literals_not_saved", "999/99;0", "000/00;_", false, u'_'},
        ConversionRow{"contract", "99.999.999-9;0", "00.000.000-0;_", false, u'_'},
        ConversionRow{"save_flag_and_blank", "000-00;1;*", "999-99;*", true, u'*'},
        ConversionRow{"empty_blank_part", "000;0;", "999;_", false, u'_'},
        ConversionRow{"blank_space", ">LL-0000;0; ", ">AA-9999; ", false, u' '},
        ConversionRow{"letters_and_any", "LlAaCc#", "AaNnXx#;_", true, u'_'},
        ConversionRow{"case_directives", ">l<l<>l", ">a<a!a;_", true, u'_'},
        ConversionRow{"escaped_mask_characters", "\\0\\9\\L-00", "\\0\\9L-99;_", true, u'_'},
        ConversionRow{"literals_that_are_qt_mask_characters", "NX-Hb[0]", "\\N\\X-\\H\\b\\[9\\];_", true, u'_'},
        ConversionRow{"escaped_separator_kept_in_mask", "00\\;00;0", "", false, u'_'},
        ConversionRow{"leading_blanks_directive_dropped", "!999;0", "000;_", false, u'_'},
        ConversionRow{"underscore_is_a_space", "00_00", "99 99;_", true, u'_'},
        ConversionRow{"no_mask", "", "", true, u'_'},
        ConversionRow{"options_only", ";0", "", false, u'_'},
        ConversionRow{"no_position", ">-", "", true, u'_'}),
    testrows::rowName);

struct TextRow
{
    const char *name;
    QString mask;
    QString shown;    // the edit box's text, blanks included
    QString stored;   // null: nothing typed
    bool complete;
};

class EditMaskTextTest : public ::testing::TestWithParam<TextRow>
{
};

// Catches literals stored when the mask says not to (or dropped when it says to), blanks
// stored as the blank character, an untouched box storing its literals, and a stored value
// that does not come back as the text it was typed as.
TEST_P(EditMaskTextTest, StoredAndShownAgain)
{
    const TextRow &p = GetParam();
    const EditMask mask(p.mask);
    const QString stored = mask.storedText(p.shown);
    EXPECT_EQ(stored, p.stored);
    EXPECT_EQ(stored.isNull(), p.stored.isNull());
    EXPECT_EQ(mask.isComplete(p.shown), p.complete);
    EXPECT_EQ(mask.shownText(stored), p.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EditMaskTextTest,
    ::testing::Values(
        TextRow{"literals_not_saved", "999/99;0", "123/45", "12345", true},
        TextRow{"literals_saved", "999/99", "123/45", "123/45", true},
        TextRow{"contract", "99.999.999-9;0", "12.345.678-9", "123456789", true},
        TextRow{"nothing_typed", "999/99", "___/__", QString(), true},
        TextRow{"nothing_typed_required", "000/00;0", "___/__", QString(), true},
        TextRow{"gaps_as_spaces", "999/99;0", "12_/4_", "12 4", true},
        TextRow{"gaps_with_literals", "999/99", "12_/4_", "12 /4", true},
        TextRow{"required_missing", "000/00;0", "12_/45", "12 45", false},
        TextRow{"own_blank", "999/99;0;*", "12*/45", "12 45", true},
        TextRow{"escaped_literals", "\\9\\0-00;0", "90-12", "12", true},
        TextRow{"leading_blanks", "!999;0", "_45", "45", true},
        TextRow{"letters_upper", ">LL-00;0", "AB-12", "AB12", true}),
    testrows::rowName);

// Catches stored values that lack characters or literals being shown out of place.
TEST(EditMaskTest, ShortOrLiteralLessValuesFillFromTheLeft)
{
    EXPECT_EQ(EditMask(QStringLiteral("999/99")).shownText(QStringLiteral("12345")), "123/45");
    EXPECT_EQ(EditMask(QStringLiteral("999/99;0")).shownText(QStringLiteral("12")), "12_/__");
    EXPECT_EQ(EditMask(QStringLiteral("999/99;0")).shownText(QString()), "___/__");
}

} // namespace
