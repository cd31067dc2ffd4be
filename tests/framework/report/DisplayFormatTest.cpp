// Report values as texts (through the framework's formatter) and texts read back, with the
// locale pinned to pt_BR.
#include "framework/report/DisplayFormat.h"

#include <gtest/gtest.h>

using namespace velta::framework::report;

namespace {
const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
}

// Catches a value of one type formatted as another, or a format not handed on.
TEST(DisplayFormat, DisplayTextByType)
{
    struct Case
    {
        const char *name;
        QVariant value;
        const char *format;
        const char *expected;
    };
    // Each row guards one choice. A date-time at midnight shows only its date, while 08:01:02 is
    // kept to the second. 1234567 gets its dots from "#,0" alone, -1234.5 takes the section after
    // the semicolon and becomes -1.234,500, and the text 00123 ignores a numeric format.
    const Case cases[] = {{"date", QDate(2024, 3, 5), "", "05/03/2024"},
                          {"date-time at midnight", QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "", "05/03/2024"},
                          {"date-time", QDateTime(QDate(2024, 3, 5), QTime(8, 1, 2)), "", "05/03/2024 08:01:02"},
                          {"integer without grouping", 1234567, "", "1234567"},
                          {"integer with format", 1234567, "#,0", "1.234.567"},
                          {"double", 0.5, "", "0,5"},
                          {"double with format", -1234.5, "#,0.000;-#,0.000", "-1.234,500"},
                          {"date with format", QDate(2024, 3, 5), "dd \"de\" mmmm \"de\" yyyy", "05 de março de 2024"},
                          {"time", QTime(14, 7, 9), "", "14:07:09"},
                          {"text keeps its zeros", QStringLiteral("00123"), "#,0.00", "00123"},
                          {"null", QVariant(), "#,0.00", ""},
                          {"null text", QVariant(QMetaType::fromType<QString>()), "", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(displayText(c.value, QString::fromUtf8(c.format), ptBR), QString::fromUtf8(c.expected)) << c.name;
}

// Reading texts back as numbers and dates, as the spreadsheet typing rule does.
TEST(DisplayFormat, ReadingTexts)
{
    struct NumberCase
    {
        const char *text;
        std::optional<double> expected;
    };
    // An expected {} means the text is not a number. The dot only groups thousands and the comma
    // marks decimals, so 1.234,56 reads as 1234.56, while 1.2 is refused because one digit is no
    // group. A code such as 0202.30.00 must stay text too.
    const NumberCase numbers[] = {{"00123", 123},      {"1.234,56", 1234.56}, {"-7,5", -7.5}, {" 42 ", 42},
                                  {"15/03/2024", {}},  {"abc", {}},           {"", {}},      {"12 kg", {}},
                                  {"0202.30.00", {}},  {"1.2", {}}};
    for (const NumberCase &c : numbers)
        EXPECT_EQ(readNumber(QString::fromUtf8(c.text), ptBR), c.expected) << c.text;

    struct DateCase
    {
        const char *text;
        QDateTime expected;
    };
    // A date without a time reads as midnight, and day and month may have one digit. 31/02/2024 is
    // refused, not rolled over into March, and so is the year-first order.
    const DateCase dates[] = {{"15/03/2024", QDateTime(QDate(2024, 3, 15), QTime(0, 0))},
                              {"5/3/2024", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
                              {"15/03/2024 10:30", QDateTime(QDate(2024, 3, 15), QTime(10, 30))},
                              {"31/02/2024", {}},
                              {"2024-03-15", {}},
                              {"texto", {}}};
    // An empty result is turned into an invalid QDateTime, which is what {} in the table holds.
    for (const DateCase &c : dates)
        EXPECT_EQ(readDateTime(QString::fromUtf8(c.text), ptBR).value_or(QDateTime()), c.expected) << c.text;
}

// Display formats become the spreadsheet's number formats.
TEST(DisplayFormat, SpreadsheetNumberFormats)
{
    // Both sections are converted: "#,0" becomes "#,##0", and the minus sign is quoted as literal
    // text.
    EXPECT_EQ(spreadsheetNumberFormat(QStringLiteral("#,0.000;-#,0.000")), QStringLiteral("#,##0.000;\"-\"#,##0.000"));
    EXPECT_EQ(spreadsheetNumberFormat(QStringLiteral(",0.00")), QStringLiteral("#,##0.00"));
    // The quotes keep the percent sign literal. Unquoted, a spreadsheet would multiply by 100 and
    // show 12.5 as 1250.00 % instead of 12.50 %.
    EXPECT_EQ(spreadsheetNumberFormat(QStringLiteral("0.00 %")), QStringLiteral("0.00\" %\""));
    EXPECT_EQ(spreadsheetNumberFormat(QStringLiteral("0.##")), QStringLiteral("0.##"));
    EXPECT_EQ(spreadsheetNumberFormat(QString()), QString());
}
