// Numbers and dates in the module's language on a machine whose locale is C (what LANG=C
// gives a program that does not pin its locale): the formatter, a grid's cells, the edit
// boxes and a report's PDF all show the language's separators.
#include "PrintTestSupport.h"

#include "data/DataSource.h"
#include "framework/core/Formats.h"
#include "framework/core/NumEdit.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBNumEdit.h"
#include "framework/grid/GridModel.h"
#include "framework/report/ReportBuilder.h"
#include "framework/report/ReportOutput.h"
#include "ReportTestTools.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

using namespace velta::framework::core;
using namespace velta::framework::editors;
using namespace velta::framework::grid;
using namespace velta::framework::report;

using namespace velta;
using namespace velta::test;

namespace {

class MachineLocale : public PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        selectLanguage(1);
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        PrintTest::TearDown();
    }
};

struct LanguageCase
{
    int language;
    const char *quantity;     // 2775 as ",0.000"
    const char *money;        // 8496 as ",0.00"
    const char *typedMoney;   // 8496 as a focused numeric box shows it
    const char *lineValue;    // the first test line's 1234.5 as ",0.00"
    const char *weekday;      // 15/03/2024 as "dddd"
};

const LanguageCase Languages[] = {
    {1, "2.775,000", "8.496,00", "8496,00", "1.234,50", "sexta-feira"},
    {2, "2.775,000", "8.496,00", "8496,00", "1.234,50", "viernes"},
    {3, "2,775.000", "8,496.00", "8496.00", "1,234.50", "Friday"},
};

} // namespace

// Catches the formatter and the numeric box reading the machine's locale (C: "2,775.000")
// instead of the module's language.
TEST_F(MachineLocale, FormatterAndNumericBoxFollowTheLanguage)
{
    for (const LanguageCase &c : Languages) {
        SCOPED_TRACE(c.language);
        selectLanguage(c.language);
        EXPECT_EQ(Formats::formatFloat(QStringLiteral(",0.000"), 2775.0), QString::fromUtf8(c.quantity));
        EXPECT_EQ(Formats::formatFloat(QLatin1String(Formats::Money), 8496.0), QString::fromUtf8(c.money));
        EXPECT_EQ(Formats::parseNumber(QString::fromUtf8(c.money)), 8496.0);
        EXPECT_EQ(Formats::formatDate(QStringLiteral("dddd"), QDate(2024, 3, 15)), QString::fromUtf8(c.weekday));

        TNumEdit box;
        box.setValue(8496.0);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.typedMoney));
        EXPECT_EQ(box.unfocusedText(), QString::fromUtf8(c.money));
        EXPECT_EQ(box.value(), 8496.0);
    }
}

// Catches grid cells and data-bound boxes formatted with the machine's locale, and a box
// that keeps the old language's separators after the language changes.
TEST_F(MachineLocale, GridCellsAndBoundBoxesFollowTheLanguage)
{
    const std::unique_ptr<data::Dataset> lines = openLines();
    data::DataSource source(lines.get());
    framework::grid::GridModel grid(&source);
    grid.addColumn(framework::grid::GridColumn(QStringLiteral("VALOR")));
    framework::editors::TDBEdit edit(&source, QStringLiteral("VALOR"));
    framework::editors::TDBNumEdit number(&source, QStringLiteral("VALOR"));
    for (const LanguageCase &c : Languages) {
        SCOPED_TRACE(c.language);
        selectLanguage(c.language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(grid.index(0, grid.columnOf(QStringLiteral("VALOR"))).data().toString(), QString::fromUtf8(c.lineValue));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.lineValue));
        EXPECT_EQ(number.unfocusedText(), QString::fromUtf8(c.lineValue));
    }
}

// Catches a report whose numbers and dates take the machine's separators: read back from
// its PDF with pdftotext.
TEST_F(MachineLocale, ReportTextFollowsTheLanguage)
{
    using namespace framework::report::build;
    framework::report::ReportLayout layout;
    layout.body.cursor = QStringLiteral("rows");
    layout.body.detail = band(6, {field(QStringLiteral("QUANTIDADE"), {0, 0, 40, 5}, QStringLiteral(",0.000")),
                                  field(QStringLiteral("VALOR"), {50, 0, 40, 5}, QStringLiteral(",0.00")),
                                  field(QStringLiteral("DIA"), {100, 0, 40, 5}, QStringLiteral("dddd"))});
    for (const LanguageCase &c : Languages) {
        SCOPED_TRACE(c.language);
        selectLanguage(c.language);
        framework::report::TableCursor rows({QStringLiteral("QUANTIDADE"), QStringLiteral("VALOR"), QStringLiteral("DIA")},
                                 {{2775.0, 8496.0, QDate(2024, 3, 15)}});
        framework::report::Report rep(layout);
        rep.setCursor(QStringLiteral("rows"), &rows);
        const QString pdf = path(QStringLiteral("idioma%1.pdf").arg(c.language));
        ASSERT_TRUE(framework::report::exportPdf(rep, pdf).ok());
        const QStringList pages = reporttest::pdfPages(pdf);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages[0].simplified(), QString::fromUtf8(c.quantity) + u' ' + QString::fromUtf8(c.money) + u' '
                                             + QString::fromUtf8(c.weekday));
    }
}
