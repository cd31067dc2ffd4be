// The report engine through its PDF and printer output, read back with poppler's tools.
#include "ReportTestTools.h"

#include "framework/report/ReportBuilder.h"
#include "framework/report/ReportLayoutJson.h"
#include "framework/report/ReportOutput.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace velta::framework::report;
using namespace velta::framework::report::build;
using reporttest::pdfPages;

namespace {

class ReportPdf : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QStringList exportPages(Report &report, const QString &name = QStringLiteral("report.pdf"))
    {
        const ExportResult result = exportPdf(report, path(name));
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
        return pdfPages(path(name));
    }

    QTemporaryDir m_dir;
};

// Whether a page shows `text`, blanks of the layout aside.
bool has(const QString &page, const QString &text)
{
    return page.simplified().contains(text);
}

// Line of `text` holding `needle`, trimmed ("" when absent).
QString lineWith(const QString &text, const QString &needle)
{
    for (const QString &line : text.split(u'\n')) {
        if (line.contains(needle))
            return line.simplified();
    }
    return {};
}

// A report of one memo field per row, with header and footer.
Report memoReport(TableCursor &rows)
{
    ReportLayout layout;
    layout.pageHeader = band(10, {label(QStringLiteral("CABEÇALHO"), {0, 0, 100, 5})});
    layout.pageFooter = band(8, {label(QStringLiteral("RODAPÉ"), {0, 2, 40, 5}),
                                 system(SystemValue::PageNOfM, {140, 2, 50, 5}, QStringLiteral("Pag. %1/%2")).right()});
    layout.body.cursor = QStringLiteral("rows");
    layout.body.detail = band(12, {field(QStringLiteral("TITULO"), {0, 0, 60, 5}).bold(),
                                   memo(QStringLiteral("TEXTO"), {0, 6, 120, 5}).named(QStringLiteral("texto")),
                                   box({0, 5.5, 121, 6}).growingWith(QStringLiteral("texto")),
                                   label(QStringLiteral("FIM DO REGISTRO"), {130, 6, 50, 5})});
    Report report(layout);
    report.setCursor(QStringLiteral("rows"), &rows);
    return report;
}

} // namespace

// Pages, groups, totals, formats and "page N of M" of the production follow-up report, as
// a reader finds them; the whole text is also compared with the committed reference.
TEST_F(ReportPdf, SalesOrderReportPagesGroupsTotalsAndFormats)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    const QStringList pages = exportPages(*sample.report);

    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(reporttest::pdfPageCount(path(QStringLiteral("report.pdf"))), 2);
    // each order starts on a page of its own
    EXPECT_TRUE(has(pages[0], QStringLiteral("OV-2024/010")));
    EXPECT_FALSE(has(pages[0], QStringLiteral("OV-2024/020")));
    EXPECT_TRUE(has(pages[1], QStringLiteral("OV-2024/020")));
    // sums per order in "#,0.000;-#,0.000"
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("Total")), QStringLiteral("Total OV-2024/010 1.234,500 1.030,250 204,250"));
    EXPECT_EQ(lineWith(pages[1], QStringLiteral("Total")), QStringLiteral("Total OV-2024/020 100,000 112,500 -12,500"));
    EXPECT_EQ(lineWith(pages[1], QStringLiteral("Página")), QStringLiteral("Emissão: 15/03/2024 Página 2 de 2"));
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("Empresa:")), QStringLiteral("Empresa: 01 - FRIGORÍFICO MODELO S.A."));
    // the sub-report was re-opened once per product in each pass (counting, then output)
    EXPECT_EQ(sample.reopenCount, 6);
    reporttest::expectGolden(QStringLiteral("sales_orders.txt"), pages.join(u'\f'));
}

// Production orders print under the product they belong to and nowhere else.
TEST_F(ReportPdf, SubReportRowsStayUnderTheirMasterRow)
{
    reporttest::SalesOrderReport sample;
    sample.fill(3);
    const QStringList pages = exportPages(*sample.report);
    ASSERT_EQ(pages.size(), 2);
    const QString first = pages[0].simplified();
    const qsizetype picanha = first.indexOf(QStringLiteral("Picanha congelada"));
    const qsizetype contrafile = first.indexOf(QStringLiteral("Contrafilé congelado"));
    ASSERT_TRUE(picanha >= 0 && contrafile > picanha);
    for (int op : {7001, 7002, 7003}) {
        const qsizetype at = first.indexOf(QStringLiteral("Produção %1").arg(op));
        EXPECT_TRUE(at > picanha && at < contrafile) << op;
    }
    for (int op : {7004, 7005, 7006}) {
        EXPECT_GT(first.indexOf(QStringLiteral("Produção %1").arg(op)), contrafile) << op;
    }
    for (int op : {7007, 7008, 7009}) {
        EXPECT_FALSE(has(first, QStringLiteral("Produção %1").arg(op)));
        EXPECT_TRUE(has(pages[1], QStringLiteral("Produção %1").arg(op)));
    }
    EXPECT_TRUE(lineWith(pages[0], QStringLiteral("Produção 7001")).endsWith(QStringLiteral("10 1.200 250,750 Ativa")));
}

// A product group that no longer fits moves whole to the next page instead of starting at
// the bottom of the current one.
TEST_F(ReportPdf, KeptTogetherGroupMovesToTheNextPage)
{
    reporttest::SalesOrderReport sample;
    sample.fill(30); // each product needs more than half a page
    const QStringList pages = exportPages(*sample.report);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(has(pages[0], QStringLiteral("Picanha congelada")));
    EXPECT_FALSE(has(pages[0], QStringLiteral("Contrafilé congelado")));
    EXPECT_TRUE(has(pages[1], QStringLiteral("Contrafilé congelado")));
    EXPECT_TRUE(has(pages[1], QStringLiteral("Produção 7060")));
    EXPECT_TRUE(has(pages[1], QStringLiteral("Total OV-2024/010")));
    EXPECT_TRUE(has(pages[2], QStringLiteral("OV-2024/020")));
    EXPECT_EQ(lineWith(pages[2], QStringLiteral("Página")), QStringLiteral("Emissão: 15/03/2024 Página 3 de 3"));
}

// A growing text longer than a page splits between lines: nothing is lost, nothing is
// printed twice, the footer stays clear and the frame follows the text.
TEST_F(ReportPdf, MemoGrowsAndSplitsAcrossPages)
{
    constexpr int sentenceCount = 250;
    QStringList sentences;
    for (int i = 1; i <= sentenceCount; ++i)
        sentences.append(QStringLiteral("Frase%1 texto comprido da ficha técnica.").arg(i, 3, 10, QLatin1Char('0')));
    TableCursor rows({QStringLiteral("TITULO"), QStringLiteral("TEXTO")},
                     {{QStringLiteral("Primeiro"), QStringLiteral("curto")},
                      {QStringLiteral("Segundo"), sentences.join(u' ')},
                      {QStringLiteral("Terceiro"), QStringLiteral("linha 1\nlinha 2")}});
    Report report = memoReport(rows);
    const QStringList pages = exportPages(report);

    ASSERT_GE(pages.size(), 2);
    QList<int> seen;
    const QRegularExpression frase(QStringLiteral("Frase(\\d{3})"));
    for (const QString &page : pages) {
        EXPECT_TRUE(has(page, QStringLiteral("CABEÇALHO")));
        // the footer is the last text of the page
        const QStringList lines = page.trimmed().split(u'\n');
        EXPECT_TRUE(lines.last().contains(QStringLiteral("RODAPÉ"))) << lines.last().toStdString();
        for (auto it = frase.globalMatch(page); it.hasNext();)
            seen.append(it.next().captured(1).toInt());
    }
    QList<int> expected;
    for (int i = 1; i <= sentenceCount; ++i)
        expected.append(i);
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(has(pages[0], QStringLiteral("Frase001")));
    EXPECT_TRUE(has(pages.last(), QStringLiteral("Frase%1").arg(sentenceCount)));
    EXPECT_TRUE(has(pages.last(), QStringLiteral("linha 2")));
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("RODAPÉ")), QStringLiteral("RODAPÉ Pag. 1/%1").arg(pages.size()));
}

// Cancelling from the progress callback stops the export and leaves no file (nor any
// temporary one); a file already at the target stays as it was.
TEST_F(ReportPdf, CancelledExportLeavesNoFile)
{
    TableCursor rows({QStringLiteral("TITULO"), QStringLiteral("TEXTO")});
    for (int i = 0; i < 400; ++i)
        rows.append({QStringLiteral("Registro %1").arg(i), QStringLiteral("texto")});
    Report report = memoReport(rows);

    struct Case
    {
        const char *name;
        bool existing;
    };
    for (const Case c : {Case{"new file", false}, Case{"existing file", true}}) {
        SCOPED_TRACE(c.name);
        const QString target = path(QStringLiteral("%1.pdf").arg(QString::fromLatin1(c.name).replace(u' ', u'_')));
        if (c.existing) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("previous contents");
        }
        qint64 lastTotal = 0;
        int calls = 0;
        OutputOptions options;
        options.overwrite = Overwrite::Replace;
        options.progress = [&](qint64 done, qint64 total) {
            ++calls;
            lastTotal = total;
            return done < 3;
        };
        const ExportResult result = exportPdf(report, target, options);
        EXPECT_EQ(result.status, ExportResult::Status::Cancelled);
        EXPECT_GT(lastTotal, 10); // the total came from the counting pass
        EXPECT_GT(calls, 3);
        if (c.existing) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray("previous contents"));
        } else {
            EXPECT_FALSE(QFile::exists(target));
        }
    }
    const QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{QStringLiteral("existing_file.pdf")});
}

// Refusing to overwrite never touches an existing file.
TEST_F(ReportPdf, RefusedOverwriteKeepsTheFile)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    const QString target = path(QStringLiteral("kept.pdf"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    const ExportResult result = exportPdf(*sample.report, target, OutputOptions{{}, Overwrite::Refuse});
    EXPECT_EQ(result.status, ExportResult::Status::TargetExists);
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("mine"));
}

// Numbering restarts per group that asks for it, and "page N of M" counts that group's pages.
TEST_F(ReportPdf, PageNumbersRestartPerPageSet)
{
    ReportLayout layout;
    layout.pageFooter = band(8, {system(SystemValue::PageNOfM, {0, 2, 60, 5}, QStringLiteral("PÁGINAS %1 de %2"))});
    layout.body.cursor = QStringLiteral("rows");
    layout.body.groups = {group(QStringLiteral("PRODUTO"), band(8, {field(QStringLiteral("PRODUTO"), {0, 0, 80, 6}).size(12)}))
                              .restartingPageNumbers()};
    layout.body.detail = band(10, {field(QStringLiteral("LINHA"), {0, 0, 80, 5})});
    TableCursor rows({QStringLiteral("PRODUTO"), QStringLiteral("LINHA")});
    for (int i = 0; i < 40; ++i) // about one and a half pages
        rows.append({QStringLiteral("Produto A"), QStringLiteral("A-%1").arg(i)});
    rows.append({QStringLiteral("Produto B"), QStringLiteral("B-0")});
    Report report(layout);
    report.setCursor(QStringLiteral("rows"), &rows);
    const QStringList pages = exportPages(report);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("PÁGINAS")), QStringLiteral("PÁGINAS 1 de 2"));
    EXPECT_EQ(lineWith(pages[1], QStringLiteral("PÁGINAS")), QStringLiteral("PÁGINAS 2 de 2"));
    EXPECT_EQ(lineWith(pages[2], QStringLiteral("PÁGINAS")), QStringLiteral("PÁGINAS 1 de 1"));
    EXPECT_TRUE(has(pages[2], QStringLiteral("Produto B")));
}

// Column headers and repeating group headers print again on continuation pages; the
// summary shows report-wide sums and counts; a group sum restarts with its group.
TEST_F(ReportPdf, RepeatedHeadersAndSums)
{
    ReportLayout layout;
    layout.body.cursor = QStringLiteral("rows");
    layout.body.columnHeader = band(6, {label(QStringLiteral("COLUNAS"), {0, 0, 40, 5})});
    Group g = group(QStringLiteral("GRUPO"), band(6, {label(QStringLiteral("Grupo"), {0, 0, 15, 5}), field(QStringLiteral("GRUPO"), {16, 0, 40, 5})}),
                    band(6, {sum(QStringLiteral("VALOR"), {0, 0, 40, 5}, QStringLiteral(",0.00"), QStringLiteral("GRUPO")).named(QStringLiteral("soma"))}))
                  .repeatingHeader();
    layout.body.groups = {g};
    layout.body.detail = band(6, {count({0, 0, 15, 5}, QStringLiteral("GRUPO")), field(QStringLiteral("VALOR"), {20, 0, 40, 5}, QStringLiteral(",0.00"))});
    layout.body.summary = band(6, {label(QStringLiteral("Geral"), {0, 0, 15, 5}), sum(QStringLiteral("VALOR"), {20, 0, 40, 5}, QStringLiteral(",0.00")),
                                   count({70, 0, 20, 5})});
    TableCursor rows({QStringLiteral("GRUPO"), QStringLiteral("VALOR")});
    for (int i = 1; i <= 50; ++i)
        rows.append({QStringLiteral("X"), 1000.5});
    rows.append({QStringLiteral("Y"), 2.25});
    Report report(layout);
    report.setCursor(QStringLiteral("rows"), &rows);
    const QStringList pages = exportPages(report);
    ASSERT_EQ(pages.size(), 2);
    for (const QString &page : pages)
        EXPECT_TRUE(has(page, QStringLiteral("COLUNAS")));
    EXPECT_EQ(lineWith(pages[1], QStringLiteral("Grupo")), QStringLiteral("Grupo X")); // repeated
    EXPECT_TRUE(has(pages[1], QStringLiteral("50.025,00")));                    // sum of group X
    EXPECT_TRUE(has(pages[1], QStringLiteral("Grupo Y")));
    EXPECT_EQ(lineWith(pages[1], QStringLiteral("Geral")), QStringLiteral("Geral 50.027,25 51"));
    EXPECT_NE(lineWith(pages[1], QStringLiteral("2,25")).indexOf(QStringLiteral("1 2,25")), -1); // running count restarted
}

// Landscape A4, the logo on every page, and a report with no rows still prints its page.
TEST_F(ReportPdf, LandscapeLogoAndEmptyReport)
{
    reporttest::SalesOrderReport sample;
    sample.report->layout().page.orientation = QPageLayout::Landscape;
    const QStringList pages = exportPages(*sample.report); // no orders
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(has(pages[0], QStringLiteral("Relatório de Ordens de Venda")));
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("Página")), QStringLiteral("Emissão: 15/03/2024 Página 1 de 1"));
    const QSizeF size = reporttest::pdfPageSizePt(path(QStringLiteral("report.pdf")));
    EXPECT_NEAR(size.width(), 841.9, 1);
    EXPECT_NEAR(size.height(), 595.3, 1);

    sample.fill();
    exportPages(*sample.report, QStringLiteral("filled.pdf"));
    EXPECT_EQ(reporttest::pdfImageCount(path(QStringLiteral("filled.pdf"))), 2);
}

// A layout saved to JSON and loaded back is the same layout and prints the same text;
// a broken layout is refused with a reason.
TEST_F(ReportPdf, LayoutJsonRoundTrip)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    const ReportLayout original = sample.report->layout();
    const QByteArray json = saveLayout(original);
    QString error;
    const std::optional<ReportLayout> loaded = loadLayout(json, &error);
    ASSERT_TRUE(loaded) << error.toStdString();
    EXPECT_TRUE(*loaded == original);
    EXPECT_EQ(saveLayout(*loaded), json);

    const QStringList before = exportPages(*sample.report, QStringLiteral("built.pdf"));
    sample.report->layout() = *loaded;
    EXPECT_EQ(exportPages(*sample.report, QStringLiteral("loaded.pdf")), before);

    struct Broken
    {
        const char *name;
        const char *json;
    };
    for (const Broken b : {Broken{"not json", "{"},
                           Broken{"unknown element", R"({"body":{"detail":{"height":5,"elements":[{"type":"blob","rect":[0,0,1,1]}]}}})"},
                           Broken{"bad rectangle", R"({"body":{"detail":{"height":5,"elements":[{"type":"text","rect":[0,0]}]}}})"},
                           Broken{"unknown page size", R"({"page":{"size":"Z9"}})"}}) {
        QString reason;
        EXPECT_FALSE(loadLayout(b.json, &reason)) << b.name;
        EXPECT_FALSE(reason.isEmpty()) << b.name;
    }
}

// Hooks change the run's copy of the layout; after-print hooks fire once per band in the
// output pass only, even when a counting pass runs first.
TEST_F(ReportPdf, HooksChangeOnlyTheRunAndAfterPrintRunsOnce)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    int afterPrint = 0;
    sample.report->onBeforePrint(QStringLiteral("rodapeOrdem"), [](BandEvent &e) {
        if (e.value(QStringLiteral("ID_ORDEM_VENDA")).toInt() == 20)
            e.band().visible = false;
    });
    sample.report->onAfterPrint(QStringLiteral("cabecalho"), [&afterPrint](BandEvent &e) {
        EXPECT_TRUE(e.outputPass());
        ++afterPrint;
    });
    const QStringList pages = exportPages(*sample.report);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(has(pages[0], QStringLiteral("Total OV-2024/010")));
    EXPECT_FALSE(has(pages[1], QStringLiteral("Total")));
    EXPECT_EQ(afterPrint, 2);
    EXPECT_TRUE(sample.report->layout().band(QStringLiteral("rodapeOrdem"))->visible);
}

// Printing through QPrinter draws the same pages as the PDF export.
TEST_F(ReportPdf, PrinterOutputMatchesPdf)
{
    reporttest::SalesOrderReport sample;
    sample.fill();
    const QStringList exported = exportPages(*sample.report);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(QStringLiteral("printed.pdf")));
    const ExportResult result = printReport(*sample.report, printer);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.count, 2);
    EXPECT_EQ(pdfPages(path(QStringLiteral("printed.pdf"))), exported);
}
