/*
 * Checks number formatting, date formatting and number parsing against tables of inputs and
 * expected results. Each table feeds one parameterised test, whose body only passes the row to
 * Formats and compares; short plain tests cover special values, the fixed-decimals helper and
 * invalid dates. The locale is an explicit argument of each call, so results do not hang on the
 * machine's settings. Rows use Brazilian Portuguese unless they name another locale, and those
 * that do show that separators come from the locale.
 */
#include "framework/core/Formats.h"
#include "TestRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace velta::framework::core;

using namespace velta;

namespace {

using testrows::PrintTo;

// Table rows hold pointers to these locales, so they live at namespace scope and outlast the
// tests.
const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
const QLocale enUS(QLocale::English, QLocale::UnitedStates);
// Groups and decimals look as in Brazil, but dates take points, so this locale tells a fixed slash
// from the locale's own date separator.
const QLocale deDE(QLocale::German, QLocale::Germany);

// One formatting example; format and expected are UTF-8 and are converted in the test.
struct NumberCase
{
    const char *name;
    // Up to three sections split by semicolons: positive, negative, zero. A missing or empty one
    // falls back to the first, with a minus added for negatives, so "0.00;" turns -3 into "-3,00".
    // A filled negative section brings its own sign: "0;(0);zero" turns -5 into "(5)".
    const char *format;
    double value;
    const char *expected;
    // Rows that leave this out get Brazilian separators: comma for decimals, point for groups.
    const QLocale *locale = &ptBR;
};

class FormatFloatTest : public ::testing::TestWithParam<NumberCase>
{
};

// Catches wrong separators, rounding, padding, grouping and section choice.
TEST_P(FormatFloatTest, FormatsLikeTheOriginalLibrary)
{
    const NumberCase &c = GetParam();
    EXPECT_EQ(Formats::formatFloat(QString::fromUtf8(c.format), c.value, *c.locale),
              QString::fromUtf8(c.expected));
}

const NumberCase numberCases[] = {
    {"money", ",0.00", 1234.5, "1.234,50"},
    {"money_negative", ",0.00", -1234.5, "-1.234,50"},
    {"money_zero", ",0.00", 0.0, "0,00"},
    {"money_small", ",0.00", 0.5, "0,50"},
    {"money_half_rounds_up", ",0.00", 0.125, "0,13"},
    {"money_half_despite_binary_noise", ",0.00", 1.005, "1,01"},
    {"money_negative_rounding_to_zero_has_no_sign", ",0.00", -0.001, "0,00"},
    {"money_millions", ",0.00", 1234567.891, "1.234.567,89"},
    {"money_carry_into_new_group", ",0.00", 999.999, "1.000,00"},
    {"money_huge", ",0.00", 1e15, "1.000.000.000.000.000,00"},
    {"quantity", ",0.000", 1234567.8916, "1.234.567,892"},
    {"exchange_rate", ",0.00000", 5.123456, "5,12346"},
    {"contract_rate", ",0.0000", 5.12346, "5,1235"},
    {"signed_sections_positive", "#,0.000;-#,0.000", 1234.5, "1.234,500"},
    {"signed_sections_negative", "#,0.000;-#,0.000", -1234.5, "-1.234,500"},
    {"signed_sections_negative_rounding_to_zero", "#,0.000;-#,0.000", -0.0001, "0,000"},
    {"hash_grouping", "#,##0.00", 1000000.0, "1.000.000,00"},
    {"hash_grouping_below_thousand", "#,##0.00", 12.3, "12,30"},
    {"no_grouping", "0.00", 1234.5, "1234,50"},
    {"integer_grouped_rounds_half_up", "#,##0", 1234.5, "1.235"},
    {"integer", "0", -7.6, "-8"},
    {"integer_zero", "0", 0.0, "0"},
    {"padding", "00000", 42.0, "00042"},
    {"optional_digits", "#.##", 0.5, ",5"},
    {"optional_digits_whole", "#.##", 5.0, "5"},
    {"optional_decimals_keep_last_zero", "0.0#", 2.5, "2,5"},
    {"only_hash_zero", "#", 0.0, ""},
    {"three_sections_positive", "0;(0);zero", 5.0, "5"},
    {"three_sections_negative", "0;(0);zero", -5.0, "(5)"},
    {"three_sections_zero", "0;(0);zero", 0.0, "zero"},
    {"empty_sections_fall_back", "0.00;;", 0.0, "0,00"},
    {"empty_negative_section_adds_sign", "0.00;", -3.0, "-3,00"},
    {"quoted_prefix", "\"R$ \"#,##0.00", 1234.5, "R$ 1.234,50"},
    {"quoted_prefix_negative_sign_first", "\"R$ \"#,##0.00", -1234.5, "-R$ 1.234,50"},
    {"suffix_literal", "0.00 kg", 12.0, "12,00 kg"},
    {"inner_literal", "00-00", 1234.0, "12-34"},
    {"quoted_semicolon", "0' ; '", 3.0, "3 ; "},
    {"empty_format_general", "", 1234.5, "1234,5"},
    {"empty_format_whole", "", 7001.0, "7001"},
    {"empty_format_whole_negative", "", -120.0, "-120"},
    {"empty_format_whole_fifteen_digits", "", 123456789012345.0, "123456789012345"},
    {"empty_format_whole_beyond_fifteen_digits", "", 1e16, "1E+16"},
    {"empty_format_negative_zero", "", -0.0, "0"},
    {"en_us_separators", ",0.00", 1234.5, "1,234.50", &enUS},
    {"de_de_separators", "#,0.000;-#,0.000", -1234.5, "-1.234,500", &deDE},
};

// Shares its prefix with the plain Formats tests, so a filter on Formats* selects them all.
INSTANTIATE_TEST_SUITE_P(Formats, FormatFloatTest, ::testing::ValuesIn(numberCases),
                         testrows::rowName);

// Catches special values printed as digits or crashing the formatter.
TEST(Formats, SpecialValues)
{
    // Neither value has digits to place, so the format's decimals and grouping are ignored;
    // infinity still keeps its sign.
    EXPECT_EQ(Formats::formatFloat(",0.00", std::numeric_limits<double>::quiet_NaN(), ptBR), "NAN");
    EXPECT_EQ(Formats::formatFloat(",0.00", -std::numeric_limits<double>::infinity(), ptBR), "-INF");
}

// Catches a fixed-decimals helper that disagrees with the format strings.
TEST(Formats, FormatNumberMatchesFormatStrings)
{
    // The second argument is the number of decimals, the third turns grouping on. The results are
    // those of ",0.00" and "0.00" for the same value.
    EXPECT_EQ(Formats::formatNumber(-1234.567, 2, true, ptBR), "-1.234,57");
    EXPECT_EQ(Formats::formatNumber(-1234.567, 2, false, ptBR), "-1234,57");
    // Without decimals the decimal separator goes too: 1234.567 rounds to 1235, and the point in
    // "1.235" is the group separator.
    EXPECT_EQ(Formats::formatNumber(1234.567, 0, true, ptBR), "1.235");
}

// One date format example; the moment formatted is the same for each row and is set in the test
// body.
struct DateCase
{
    const char *name;
    const char *format;
    const char *expected;
    const QLocale *locale = &ptBR;
};

class FormatDateTimeTest : public ::testing::TestWithParam<DateCase>
{
};

// Catches month/minute confusion, missing padding and fixed separators.
TEST_P(FormatDateTimeTest, FormatsLikeTheOriginalLibrary)
{
    const DateCase &c = GetParam();
    // Chosen so that mix-ups show: day 5, month 3 and minute 7 all differ and need a leading zero,
    // hour 14 exposes a twelve-hour clock, and 45 milliseconds must be padded to "045".
    const QDateTime value(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
    EXPECT_EQ(Formats::formatDateTime(QString::fromUtf8(c.format), value, *c.locale),
              QString::fromUtf8(c.expected));
}

// An m means month unless it follows the hour: "hh:mm" must give "14:07", where a month would give
// "14:03"; nn is minutes anywhere. The slash stands for the locale's date separator, so the German
// row prints points, while quoted text such as '-' is copied as it is.
const DateCase dateCases[] = {
    {"date", "dd/mm/yyyy", "05/03/2024"},
    {"date_time", "dd/mm/yyyy hh:nn:ss", "05/03/2024 14:07:09"},
    {"short_forms", "d/m/yy", "5/3/24"},
    {"m_after_h_is_minutes", "hh:mm", "14:07"},
    {"upper_case", "DD/MM/YYYY", "05/03/2024"},
    {"milliseconds", "ss.zzz", "09.045"},
    {"month_name", "mmmm", "março"},
    {"quoted_literal", "yyyy'-'mm", "2024-03"},
    {"locale_date_separator", "dd/mm/yyyy", "05.03.2024", &deDE},
};

INSTANTIATE_TEST_SUITE_P(Formats, FormatDateTimeTest, ::testing::ValuesIn(dateCases),
                         testrows::rowName);

// Catches a null date shown as a made-up date.
TEST(Formats, InvalidDateIsEmpty)
{
    // A default-constructed QDateTime or QDate is invalid and must give an empty text, whatever
    // the format holds.
    EXPECT_EQ(Formats::formatDateTime(Formats::DateTime, QDateTime(), ptBR), "");
    EXPECT_EQ(Formats::formatDate(Formats::Date, QDate(), ptBR), "");
    // A valid date through the same format, so that a formatDate that always returns an empty text
    // fails too.
    EXPECT_EQ(Formats::formatDate(Formats::Date, QDate(2023, 12, 31), ptBR), "31/12/2023");
}

struct ParseCase
{
    const char *name;
    const char *text;
    // Empty means the text must be refused, which keeps bad input apart from a real zero.
    std::optional<double> expected;
    const QLocale *locale = &ptBR;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase>
{
};

// Catches the locale's separators read the wrong way round and malformed input accepted.
TEST_P(ParseNumberTest, ReadsTheLocalesNumbers)
{
    const ParseCase &c = GetParam();
    // Optionals are equal when both are empty or both hold equal values. Exact comparison of
    // doubles works here because the expected numbers, such as 1234.5 and 0.5, have exact binary
    // forms; a row with 0.1 would depend on how the parser rounds.
    EXPECT_EQ(Formats::parseNumber(QString::fromUtf8(c.text), *c.locale), c.expected);
}

// The same number is written "1.234,50" in Brazil and "1,234.5" in the United States, so swapped
// separators fail one of the two rows. Outer blanks and a leading sign are accepted, but a sign
// needs digits after it. Malformed text is refused whole, not read up to the error: "12a" does not
// give 12, nor "12,5,3" 12.5.
const ParseCase parseCases[] = {
    {"grouped", "1.234,50", 1234.5},
    {"blanks_and_sign", "  -12,5 ", -12.5},
    {"plus_sign", "+3", 3.0},
    {"leading_separator", ",5", 0.5},
    {"plain", "1234", 1234.0},
    {"two_separators", "12,5,3", std::nullopt},
    {"letters", "12a", std::nullopt},
    {"empty", "", std::nullopt},
    {"sign_only", "-", std::nullopt},
    {"en_us", "1,234.5", 1234.5, &enUS},
};

INSTANTIATE_TEST_SUITE_P(Formats, ParseNumberTest, ::testing::ValuesIn(parseCases),
                         testrows::rowName);

} // namespace
