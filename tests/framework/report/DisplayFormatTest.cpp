// The report library's own display formatter, with the locale pinned to pt_BR.
#include "DisplayFormat.h"

#include <gtest/gtest.h>

using namespace velta::report;

namespace {
const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
}

// Section choice, grouping, rounding and literals of numeric formats.
TEST(DisplayFormat, Numbers)
{
    struct Case
    {
        const char *name;
        double value;
        const char *format;
        const char *expected;
    };
    const Case cases[] = {
        {"grouped three decimals", 1234.5, "#,0.000;-#,0.000", "1.234,500"},
        {"negative section", -1234.5, "#,0.000;-#,0.000", "-1.234,500"},
        {"negative that rounds to zero", -0.0001, "#,0.000;-#,0.000", "0,000"},
        {"money with leading comma", 1234567.891, ",0.00", "1.234.567,89"},
        {"one section negative", -1234567.891, ",0.00", "-1.234.567,89"},
        {"integers", 1234567, "#,0;-#,0", "1.234.567"},
        {"classic grouping", 1234.5, "#,##0.00", "1.234,50"},
        {"percent is a literal", 12.5, "0.00 %", "12,50 %"},
        {"half rounds away from zero", 0.125, "0.00", "0,13"},
        {"decimal half despite binary noise", 1.005, "0.00", "1,01"},
        {"carry into a new digit", 999.9996, "#,0.000", "1.000,000"},
        {"optional decimals", 2.5, "0.##", "2,5"},
        {"optional decimals dropped", 2.0, "0.##", "2"},
        {"zero section", 0.0, "#,0.00;-#,0.00;zero", "zero"},
        {"quoted literal", 3.0, "0 'kg'", "3 kg"},
        {"minimum integer digits", 7.0, "000", "007"},
        {"only optional digits", 0.0, "#,##", ""},
        {"no format", 1234.5, "", "1234,5"},
        {"no format integer", 1234567.0, "", "1234567"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatFloat(c.value, QString::fromUtf8(c.format), ptBR), QString::fromUtf8(c.expected)) << c.name;
}

// Date tokens, minutes after hours and the locale's separators and names.
TEST(DisplayFormat, Dates)
{
    const QDateTime dt(QDate(2024, 3, 5), QTime(14, 7, 9));
    struct Case
    {
        const char *format;
        const char *expected;
    };
    const Case cases[] = {{"dd/mm/yyyy", "05/03/2024"},
                          {"dd/mm/yyyy hh:nn", "05/03/2024 14:07"},
                          {"hh:mm", "14:07"},
                          {"d/m/yy", "5/3/24"},
                          {"dd \"de\" mmmm \"de\" yyyy", "05 de março de 2024"},
                          {"hh:nn:ss", "14:07:09"}};
    for (const Case &c : cases)
        EXPECT_EQ(formatDateTime(dt, QString::fromUtf8(c.format), ptBR), QString::fromUtf8(c.expected)) << c.format;
}

// What a field shows when the layout gives no format, by the value's type.
TEST(DisplayFormat, DisplayTextByType)
{
    struct Case
    {
        const char *name;
        QVariant value;
        const char *format;
        const char *expected;
    };
    const Case cases[] = {{"date", QDate(2024, 3, 5), "", "05/03/2024"},
                          {"date-time at midnight", QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "", "05/03/2024"},
                          {"date-time", QDateTime(QDate(2024, 3, 5), QTime(8, 1, 2)), "", "05/03/2024 08:01:02"},
                          {"integer without grouping", 1234567, "", "1234567"},
                          {"integer with format", 1234567, "#,0", "1.234.567"},
                          {"double", 0.5, "", "0,5"},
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
    const NumberCase numbers[] = {{"00123", 123},      {"1.234,56", 1234.56}, {"-7,5", -7.5}, {" 42 ", 42},
                                  {"15/03/2024", {}},  {"abc", {}},           {"", {}},      {"12 kg", {}}};
    for (const NumberCase &c : numbers)
        EXPECT_EQ(readNumber(QString::fromUtf8(c.text), ptBR), c.expected) << c.text;

    struct DateCase
    {
        const char *text;
        QDateTime expected;
    };
    const DateCase dates[] = {{"15/03/2024", QDateTime(QDate(2024, 3, 15), QTime(0, 0))},
                              {"5/3/2024", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
                              {"15/03/2024 10:30", QDateTime(QDate(2024, 3, 15), QTime(10, 30))},
                              {"31/02/2024", {}},
                              {"2024-03-15", {}},
                              {"texto", {}}};
    for (const DateCase &c : dates)
        EXPECT_EQ(readDateTime(QString::fromUtf8(c.text), ptBR).value_or(QDateTime()), c.expected) << c.text;
}

// Display formats become the spreadsheet's number formats.
TEST(DisplayFormat, SpreadsheetNumberFormats)
{
    EXPECT_EQ(spreadsheetNumberFormat(QStringLiteral("#,0.000;-#,0.000")), QStringLiteral("#,##0.000;\"-\"#,##0.000"));
    EXPECT_EQ(spreadsheetNumberFormat(QStringLiteral(",0.00")), QStringLiteral("#,##0.00"));
    EXPECT_EQ(spreadsheetNumberFormat(QStringLiteral("0.00 %")), QStringLiteral("0.00\" %\""));
    EXPECT_EQ(spreadsheetNumberFormat(QStringLiteral("0.##")), QStringLiteral("0.##"));
    EXPECT_EQ(spreadsheetNumberFormat(QString()), QString());
}
