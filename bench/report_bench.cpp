// A 1 000-page banded report to PDF against a bare QPdfWriter loop drawing the same texts,
// and the peak memory of the PDF export at 1 000 pages against 100 pages. Each figure is
// measured in a child process of its own (fresh font caches, its own peak memory).
#include "framework/report/DataCursor.h"
#include "framework/report/ReportBuilder.h"
#include "framework/report/ReportOutput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

using namespace velta::framework::report;
using namespace velta::framework::report::build;

namespace {

// Times the PDF export of a generated order report and compares it with painting the same page
// content straight through QPdfWriter. Started plainly, main launches the program again through
// measure for each figure and reads the result line from the child's output; started with --child,
// it does one run and prints that line. Both kinds of run feed GeneratedRows into benchLayout. The
// printf in child and the pattern in measure form one format and have to change together.
constexpr double rowsPerPage = 40.8; // detail rows the layout below fits on an A4 page, with order headers and footers

// Positions and heights are millimetres, which is how runReference converts them to dots. The
// cursor name has to equal the one passed to setCursor, and the field names have to be ones
// GeneratedRows answers.
ReportLayout benchLayout()
{
    const QString qty = QStringLiteral("#,0.000;-#,0.000");
    ReportLayout layout;
    layout.title = QStringLiteral("Relatório de Ordens de Venda");
    layout.pageHeader = band(14, {label(QStringLiteral("Relatório de Ordens de Venda"), {0, 0, 140, 7}).bold().size(12),
                                  label(QStringLiteral("Empresa:"), {0, 7, 18, 5}).bold(),
                                  field(QStringLiteral("EMPRESA"), {19, 7, 120, 5}), hline(13, 0, 190)});
    layout.pageFooter = band(7, {hline(1, 0, 190), label(QStringLiteral("Emissão:"), {0, 2, 16, 5}),
                                 system(SystemValue::Date, {17, 2, 25, 5}),
                                 system(SystemValue::PageNOfM, {130, 2, 60, 5}, QStringLiteral("Página %1 de %2")).right()});
    layout.body.cursor = QStringLiteral("rows");
    // GeneratedRows changes ORDEM every ten rows, so one order takes 6 + 10 * 5 + 6 = 62 mm. At
    // 40.8 rows a page that is about 253 mm of body, so a changed band height calls for a new
    // rowsPerPage.
    layout.body.groups = {group(QStringLiteral("ORDEM"),
                                band(6, {label(QStringLiteral("Ordem Venda:"), {0, 0, 25, 5}).bold(), field(QStringLiteral("ORDEM"), {26, 0, 40, 5})}),
                                band(6, {label(QStringLiteral("Total"), {0, 0, 20, 5}).bold(),
                                         sum(QStringLiteral("PESO"), {110, 0, 30, 5}, qty, QStringLiteral("ORDEM")).right(),
                                         sum(QStringLiteral("VALOR"), {145, 0, 30, 5}, QStringLiteral(",0.00"), QStringLiteral("ORDEM")).right()}))};
    layout.body.detail = band(5, {field(QStringLiteral("CODIGO"), {0, 0, 18, 5}), field(QStringLiteral("DESCRICAO"), {20, 0, 70, 5}),
                                  field(QStringLiteral("DATA"), {90, 0, 20, 5}), field(QStringLiteral("PESO"), {110, 0, 30, 5}, qty).right(),
                                  field(QStringLiteral("VALOR"), {145, 0, 30, 5}, QStringLiteral(",0.00")).right(),
                                  field(QStringLiteral("SITUACAO"), {177, 0, 13, 5})});
    return layout;
}

// Rows computed from their number, so that the data itself takes no memory and the peak
// memory measures the engine and the PDF writer.
class GeneratedRows : public DataCursor
{
public:
    // The cast drops any fraction; 1000 pages ask for 40800 rows. The page count is therefore a
    // target, and the number really written is reported by the run.
    explicit GeneratedRows(int pages)
        : m_count(int(pages * rowsPerPage))
    {
    }
    void first() override { m_row = 0; }
    void next() override { ++m_row; }
    bool eof() const override { return m_row >= m_count; }
    qint64 rowCount() const override { return m_count; }
    QStringList fieldNames() const override
    {
        return {QStringLiteral("EMPRESA"), QStringLiteral("ORDEM"), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"),
                QStringLiteral("DATA"), QStringLiteral("PESO"), QStringLiteral("VALOR"), QStringLiteral("SITUACAO")};
    }
    // Tells fields apart by their first letter, so the name must not be empty and a new field
    // sharing an initial needs its own test, as DATA and DESCRICAO have. The result depends on
    // m_row alone, so a second pass after first() sees the same rows.
    QVariant value(const QString &field) const override
    {
        const int i = m_row;
        switch (field.at(0).unicode()) {
        case u'E':
            return QStringLiteral("01 - FRIGORÍFICO MODELO S.A.");
        case u'O':
            // Rows 0 to 9 give OV-000000 and row 10 starts OV-000001, so rows of one order are
            // adjacent and its group stays in one piece.
            return QStringLiteral("OV-%1").arg(i / 10, 6, 10, QLatin1Char('0'));
        case u'C':
            return 1000 + i % 997;
        case u'D':
            return field == QLatin1String("DATA") ? QVariant(QDate(2024, 1, 1).addDays(i % 365))
                                                  : QVariant(QStringLiteral("Produto de exportação número %1").arg(i % 313));
        case u'P':
            return 1234.5 + i % 1000;
        case u'V':
            return 98765.4321 - i % 5000;
        default:
            return i % 3 ? QStringLiteral("Ativa") : QStringLiteral("Concluída");
        }
    }

private:
    int m_count;
    int m_row = 0;
};

// VmHWM is the peak resident size Linux keeps for the process, and it does not fall when memory is
// freed, so two runs in one process could not be told apart. The -1 returned on failure does not
// fit measure's digits-only pattern, which turns it into a failed child.
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+)")).match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLong() : -1;
}

// Our engine: layout (two passes for "page N of M") and PDF output.
double runOurs(int pages, const QString &pdf, int *pagesWritten)
{
    GeneratedRows rows(pages);
    Report report(benchLayout());
    report.setCursor(QStringLiteral("rows"), &rows);
    QElapsedTimer timer;
    timer.start();
    const ExportResult result = exportPdf(report, pdf, OutputOptions{{}, Overwrite::Replace});
    const double seconds = timer.nsecsElapsed() / 1e9;
    *pagesWritten = int(result.count);
    return seconds;
}

// The same texts, lines and positions drawn straight with QPdfWriter: the pages are laid
// out beforehand (not timed), the loop only draws.
double runReference(int pages, const QString &pdf, int *pagesWritten)
{
    GeneratedRows rows(pages);
    Report report(benchLayout());
    report.setCursor(QStringLiteral("rows"), &rows);
    RunInfo info;
    const std::vector<Page> laidOut = report.allPages(&info);
    struct Text
    {
        QPointF at;
        QString text;
        QFont font;
    };
    std::vector<std::vector<Text>> texts;
    std::vector<std::vector<QLineF>> lines;
    // Each page adds an entry to both vectors, even when it has no text or no line, so index i
    // means the same page in both.
    for (const Page &page : laidOut) {
        texts.emplace_back();
        lines.emplace_back();
        for (const Primitive &p : page.items) {
            if (const auto *t = std::get_if<TextRun>(&p)) {
                // drawText takes the baseline while the rectangle gives the top, so the ascent is
                // added. It comes in pixels, taken as 96 to the inch: 12 pixels are 3.175 mm.
                const double ascentMm = QFontMetricsF(t->font).ascent() * 25.4 / 96;
                texts.back().push_back({QPointF(t->rect.left(), t->rect.top() + ascentMm), resolvedText(*t, info.numbering(page)), t->font});
            } else if (const auto *l = std::get_if<LineRun>(&p)) {
                lines.back().push_back(l->line);
            }
        }
    }
    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(pdf);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    const double k = 1200 / 25.4;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Starting the painter already opened the first page, so a new one is asked for only from
        // the second on.
        if (i > 0)
            writer.newPage();
        for (const Text &t : texts[i]) {
            painter.setFont(t.font);
            painter.drawText(t.at * k, t.text);
        }
        painter.setPen(QPen(Qt::black, 0.2 * k));
        for (const QLineF &l : lines[i])
            painter.drawLine(QLineF(l.p1() * k, l.p2() * k));
    }
    // Ending the painter completes the PDF, so this cost must fall before the time is read.
    painter.end();
    const double seconds = timer.nsecsElapsed() / 1e9;
    *pagesWritten = int(texts.size());
    return seconds;
}

int child(const QString &which, int pages)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));
    int written = 0;
    const double seconds = which == QLatin1String("reference") ? runReference(pages, pdf, &written) : runOurs(pages, pdf, &written);
    std::printf("seconds=%.4f pages=%d peak_kib=%ld bytes=%lld\n", seconds, written, peakKiB(), QFileInfo(pdf).size());
    return 0;
}

struct Measure
{
    double seconds = 0;
    int pages = 0;
    double peakMiB = 0;
};

Measure measure(const QString &self, const QString &which, int pages)
{
    QProcess process;
    process.start(self, {QStringLiteral("--child"), which, QString::number(pages)});
    // Waits without a limit, as the default of 30 seconds could cut a long run short.
    process.waitForFinished(-1);
    const QString out = QString::fromLatin1(process.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("seconds=([\\d.]+) pages=(\\d+) peak_kib=(\\d+)")).match(out);
    if (!m.hasMatch()) {
        std::fprintf(stderr, "child %s failed: %s\n", qPrintable(which), qPrintable(process.readAllStandardError()));
        std::exit(1);
    }
    return {m.captured(1).toDouble(), m.captured(2).toInt(), m.captured(3).toDouble() / 1024};
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is built, because that is when the platform plugin is
    // chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--child"))
        return child(args[2], args[3].toInt());

    const QString self = app.applicationFilePath();
    // best of three runs for the times
    Measure ours{1e9}, reference{1e9};
    for (int i = 0; i < 3; ++i) {
        const Measure o = measure(self, QStringLiteral("ours"), 1000);
        const Measure r = measure(self, QStringLiteral("reference"), 1000);
        // The whole record is replaced, so the memory figure printed is that of the fastest run,
        // not the lowest of the three. The starting 1e9 seconds lose to any real run.
        if (o.seconds < ours.seconds)
            ours = o;
        if (r.seconds < reference.seconds)
            reference = r;
    }
    const Measure small = measure(self, QStringLiteral("ours"), 100);
    std::printf("report_pdf_%d_pages ours=%.3f reference=%.3f ratio=%.2f\n", ours.pages, ours.seconds, reference.seconds,
                ours.seconds / reference.seconds);
    // Here "reference" is our own 100-page run, not QPdfWriter: 60 MiB against 50 MiB would print
    // a ratio of 1.20, and memory that does not grow with the page count gives about 1.
    std::printf("report_pdf_peak_memory_mib_%d_vs_%d_pages ours=%.1f reference=%.1f ratio=%.2f\n", ours.pages, small.pages,
                ours.peakMiB, small.peakMiB, ours.peakMiB / small.peakMiB);
    return 0;
}
