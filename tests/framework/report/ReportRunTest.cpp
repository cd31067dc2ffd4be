// The layout pass on rows in memory: stopping a run, and what a run keeps from row to row
// (measured texts, bands without data) never changing what it prints.
#include "framework/report/DataCursor.h"
#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"

#include <gtest/gtest.h>

using namespace velta::framework::report;
using namespace velta::framework::report::build;

namespace {

QStringList textsOf(const Page &page)
{
    QStringList texts;
    for (const Primitive &p : page.items) {
        if (const auto *t = std::get_if<TextRun>(&p))
            texts << t->text;
    }
    return texts;
}

TableCursor numbers(int count)
{
    TableCursor rows({QStringLiteral("N")});
    for (int i = 1; i <= count; ++i)
        rows.append({i});
    return rows;
}

// One page per row: a caption band as the group's header, the row's number, a summary.
ReportLayout pagePerRow()
{
    ReportLayout layout;
    layout.body.cursor = QStringLiteral("rows");
    Group perRow = group(QStringLiteral("N"), band(6, {label(QStringLiteral("Título"), {0, 0, 60, 5})}).named(QStringLiteral("titulo")));
    perRow.onNewPage();
    layout.body.groups = {perRow};
    layout.body.detail = band(6, {field(QStringLiteral("N"), {0, 0, 30, 5})}).named(QStringLiteral("linha"));
    layout.body.summary = band(6, {label(QStringLiteral("FIM"), {0, 0, 30, 5})}).named(QStringLiteral("fim"));
    return layout;
}

} // namespace

// Catches a run that goes on after its progress hook said stop (footers, the summary or the
// open page still coming out), or rows counted wrongly: the hook hears each row with the
// total, and stopping after row 4 leaves the three pages finished before it.
TEST(ReportRun, ProgressCountsRowsAndStopsTheRun)
{
    TableCursor rows = numbers(10);
    Report report(pagePerRow());
    report.setCursor(QStringLiteral("rows"), &rows);
    bool summaryPrinted = false;
    report.onBeforePrint(QStringLiteral("fim"), [&summaryPrinted](BandEvent &) { summaryPrinted = true; });
    std::vector<std::pair<qint64, qint64>> heard;
    std::vector<Page> pages;
    const RunInfo info = report.run(
        [&pages](Page &&page) {
            pages.push_back(std::move(page));
            return true;
        },
        RunMode::Output,
        [&heard](qint64 done, qint64 total) {
            heard.emplace_back(done, total);
            return done < 4;
        });
    EXPECT_TRUE(info.cancelled);
    EXPECT_EQ(heard, (std::vector<std::pair<qint64, qint64>>{{1, 10}, {2, 10}, {3, 10}, {4, 10}}));
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_TRUE(textsOf(pages[2]).contains(QStringLiteral("3")));
    EXPECT_FALSE(summaryPrinted);

    // Without a stop the same report runs to its summary.
    pages.clear();
    EXPECT_FALSE(report.run([&pages](Page &&page) {
        pages.push_back(std::move(page));
        return true;
    }, RunMode::Output, [](qint64, qint64) { return true; }).cancelled);
    EXPECT_EQ(pages.size(), 10U);
    EXPECT_TRUE(summaryPrinted);
}

// Catches a band without data laid out once and shown again after a hook changed it: the
// caption band, changed by the detail band's hook, shows each row's new caption.
TEST(ReportRun, CaptionBandFollowsAHookThatChangesIt)
{
    TableCursor rows = numbers(3);
    Report report(pagePerRow());
    report.setCursor(QStringLiteral("rows"), &rows);
    report.onBeforePrint(QStringLiteral("linha"), [](BandEvent &e) {
        e.layout().band(QStringLiteral("titulo"))->elements.front().text()->text = QStringLiteral("Título após %1").arg(e.value(QStringLiteral("N")).toInt());
    });
    const std::vector<Page> pages = report.allPages();
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_EQ(textsOf(pages[0]).front(), QStringLiteral("Título"));
    EXPECT_EQ(textsOf(pages[1]).front(), QStringLiteral("Título após 1"));
    EXPECT_EQ(textsOf(pages[2]).front(), QStringLiteral("Título após 2"));
}

// Catches numbers measured narrower or wider than they are drawn (a run adds up the widths
// of their characters): in every font of a report, a number in a box a hair wider than
// the number measured whole shows whole, and in a box a hair narrower it is cut with an
// ellipsis.
TEST(ReportRun, NumbersFitTheirBoxesAsMeasuredWhole)
{
    const QStringList values = {QStringLiteral("1.234.567,890"), QStringLiteral("-12,5"), QStringLiteral("10/02/2024"),
                                QStringLiteral("(7)"), QStringLiteral("0,000"), QStringLiteral("23:59"),
                                QStringLiteral("+1 %"), QStringLiteral("1,111.117"), QStringLiteral("1/1")};
    struct Font
    {
        const char *name;
        std::function<Element(Element)> style;
    };
    const Font fonts[] = {{"plain", [](Element e) { return e; }},
                          {"bold", [](Element e) { return e.bold(); }},
                          {"italic 13", [](Element e) { return e.italic().size(13); }},
                          {"serif", [](Element e) { return e.family(QStringLiteral("DejaVu Serif")); }}};
    constexpr double hair = 0.001; // mm: far less than a character's kerning
    for (const Font &font : fonts) {
        for (const QString &value : values) {
            SCOPED_TRACE(std::string(font.name) + " " + value.toStdString());
            TableCursor rows({QStringLiteral("V")}, {{value}});
            ReportLayout layout;
            layout.body.cursor = QStringLiteral("rows");
            const double width = textWidth(layout, font.style(label(value, {})));
            layout.body.detail = band(12, {font.style(field(QStringLiteral("V"), {0, 0, width + hair, 5})),
                                           font.style(field(QStringLiteral("V"), {0, 6, width - hair, 5}))});
            Report report(layout);
            report.setCursor(QStringLiteral("rows"), &rows);
            const std::vector<Page> pages = report.allPages();
            ASSERT_EQ(pages.size(), 1U);
            const QStringList texts = textsOf(pages.front());
            ASSERT_EQ(texts.size(), 2);
            EXPECT_EQ(texts[0], value);
            EXPECT_TRUE(texts[1].endsWith(QChar(0x2026))) << texts[1].toStdString();
        }
    }
}
