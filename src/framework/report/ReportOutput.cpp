/*
 * Draws laid-out pages on a painter and sends them to a PDF file or a printer. exportPdf and
 * printReport set up their device and share streamReport, which runs the report and hands each
 * page to a PageWriter as it arrives; printPages feeds the same writer from finished pages. The
 * writer opens the device, starts new sheets and calls paintPage with the device's pixels per
 * millimetre. A cancelled print is aborted before its painter ends.
 */
#include "framework/report/ReportOutput.h"

#include "framework/report/internal/Overloaded.h"

#include <QPdfWriter>
#include <QPrinter>

using velta::framework::report::detail::Overloaded;

namespace velta::framework::report {

namespace {

QRectF scaled(const QRectF &r, double k)
{
    return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
}

// Margins are zero because page items are already measured from the paper's corner; a device
// margin would shift them again.
QPageLayout pageLayoutOf(const PageSetup &page)
{
    return QPageLayout(QPageSize(page.size), page.orientation, QMarginsF(), QPageLayout::Millimeter);
}

// Draws pages one after the other on a paged device.
class PageWriter
{
public:
    explicit PageWriter(QPagedPaintDevice &device)
        : m_device(device)
    {
    }

    // Must succeed before write(), because it opens the painter and sets the scale from the
    // device's resolution.
    bool begin()
    {
        if (!m_painter.begin(&m_device))
            return false;
        m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // An inch is 25.4 mm, so at 1200 dpi a millimetre is about 47.24 pixels and a 0.2 mm line
        // about 9.4.
        m_pixelsPerMm = m_device.logicalDpiX() / 25.4;
        return true;
    }

    void write(const Page &page, PageNumbering numbering)
    {
        // Beginning the painter already opens the first page, so a new one is started only before
        // the second and later ones. Starting it after each page would leave a blank sheet at the
        // end.
        if (m_written++ > 0)
            m_device.newPage();
        paintPage(m_painter, page, numbering, m_pixelsPerMm);
    }

    bool end() { return m_painter.end(); }
    int written() const { return m_written; }

private:
    QPagedPaintDevice &m_device;
    QPainter m_painter;
    double m_pixelsPerMm = 1;
    int m_written = 0;
};

// Pages of the printer's chosen range (1-based over the whole report).
std::function<bool(int)> rangeOf(const QPrinter &printer)
{
    // The returned test copies the limits, so it does not depend on the printer afterwards.
    // Without a page range it accepts every page.
    if (printer.printRange() != QPrinter::PageRange || printer.fromPage() <= 0)
        return [](int) { return true; };
    const int from = printer.fromPage();
    // An end of 0 means open: from 3 with no end prints page 3 and all that follow.
    const int to = printer.toPage() > 0 ? printer.toPage() : INT_MAX;
    return [from, to](int page) { return page >= from && page <= to; };
}

// Runs the report once or twice. The drawing run takes its numbering from the counting run,
// because its own totals are complete only after its last page.
ExportResult streamReport(Report &report, QPagedPaintDevice &device, const Progress &progress,
                          const std::function<bool(int)> &wanted, const std::function<void()> &abort)
{
    RunInfo counted;
    qint64 total = -1;
    // The extra run is made only if a text shows the page count or progress needs a total.
    // Progress gets 0 of -1 during it and can cancel before the device is opened.
    if (report.layout().usesPageCount() || progress) {
        counted = report.run([&progress](Page &&) { return !progress || progress(0, -1); }, RunMode::Counting);
        if (counted.cancelled)
            return ExportResult{ExportResult::Status::Cancelled, {}, 0};
        total = counted.pageCount;
    }
    PageWriter writer(device);
    if (!writer.begin())
        return ExportResult::failed(QStringLiteral("the output device could not be opened"));
    int index = 0;
    const RunInfo info = report.run(
        [&](Page &&page) {
            // Counts pages outside the range too, since the range and the progress total refer to
            // the whole report. Printing 3 to 5 of 10 draws three pages while progress runs to 10.
            ++index;
            if (wanted(index))
                writer.write(page, counted.numbering(page));
            return !progress || progress(index, total);
        },
        RunMode::Output);
    // Has to come before end(), which would otherwise finish the job normally. The PDF export
    // passes no abort function.
    if (info.cancelled && abort)
        abort();
    const bool ended = writer.end();
    if (info.cancelled)
        return ExportResult{ExportResult::Status::Cancelled, {}, index};
    if (!ended)
        return ExportResult::failed(QStringLiteral("the output device could not be finished"));
    return ExportResult{ExportResult::Status::Written, {}, writer.written()};
}

} // namespace

// Items are drawn in list order, so later ones cover earlier ones. An image is stretched to its
// rectangle, so its proportions must already be settled there.
void paintPage(QPainter &painter, const Page &page, PageNumbering numbering, double k)
{
    QFont currentFont;
    bool fontSet = false;
    for (const Primitive &item : page.items) {
        std::visit(Overloaded{[&](const TextRun &t) {
                                  // Skips setFont for runs of equal font. The flag covers the
                                  // first text, whose font may equal the default QFont while the
                                  // painter still holds another.
                                  if (!fontSet || !(t.font == currentFont)) {
                                      painter.setFont(t.font);
                                      currentFont = t.font;
                                      fontSet = true;
                                  }
                                  painter.setPen(t.color);
                                  painter.drawText(scaled(t.rect, k), t.flags, resolvedText(t, numbering));
                              },
                              [&](const LineRun &l) {
                                  // A flat cap ends the line exactly at its end points; QPen's
                                  // default square cap would add half the pen width at each end.
                                  painter.setPen(QPen(l.color, l.width * k, Qt::SolidLine, Qt::FlatCap));
                                  painter.drawLine(QLineF(l.line.p1() * k, l.line.p2() * k));
                              },
                              [&](const RectRun &r) {
                                  // Width 0 needs NoPen, because Qt draws a zero-width pen as a
                                  // one-pixel line.
                                  painter.setPen(r.penWidth > 0 ? QPen(r.color, r.penWidth * k) : QPen(Qt::NoPen));
                                  painter.setBrush(r.fill.isValid() ? QBrush(r.fill) : QBrush(Qt::NoBrush));
                                  painter.drawRect(scaled(r.rect, k));
                                  painter.setBrush(Qt::NoBrush);
                              },
                              [&](const ImageRun &i) { painter.drawImage(scaled(i.rect, k), i.image); }},
                   item);
    }
}

void preparePrinter(QPrinter &printer, const PageSetup &page)
{
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(page));
}

// The pages go to the replacement's device, and path gets the result only through commit(), so a
// cancelled or failed export does not commit.
ExportResult exportPdf(Report &report, const QString &path, const OutputOptions &options)
{
    if (options.overwrite == Overwrite::Refuse && exportTargetExists(path))
        return ExportResult{ExportResult::Status::TargetExists, {}, 0};
    FileReplacement target(path);
    if (!target.isValid())
        return ExportResult::failed(target.error());
    ExportResult result;
    {
        QPdfWriter writer(target.device());
        // Set before drawing starts, as PageWriter takes its scale from it.
        writer.setResolution(1200);
        writer.setPageLayout(pageLayoutOf(report.layout().page));
        writer.setTitle(report.layout().title);
        writer.setCreator(QStringLiteral("VELTA"));
        result = streamReport(report, writer, options.progress, [](int) { return true; }, {});
    }
    // A failure is passed to the target, whose error() supplies the final message; a cancellation
    // is returned unchanged.
    if (!result.ok()) {
        if (result.status == ExportResult::Status::Failed)
            target.fail(result.error);
        return result.status == ExportResult::Status::Failed ? ExportResult::failed(target.error()) : result;
    }
    // The pages were drawn; whether they reached the file is the file's to say.
    if (!target.commit())
        return ExportResult::failed(target.error());
    return result;
}

ExportResult printReport(Report &report, QPrinter &printer, const OutputOptions &options)
{
    preparePrinter(printer, report.layout().page);
    return streamReport(report, printer, options.progress, rangeOf(printer), [&printer] { printer.abort(); });
}

// Prints without running the report again. The first page's size sets the paper for all pages, and
// an empty list leaves the printer's layout alone.
ExportResult printPages(const std::vector<Page> &pages, const RunInfo &info, QPrinter &printer, const Progress &progress)
{
    if (!pages.empty()) {
        const QSizeF size = pages.front().size;
        const bool landscape = size.width() > size.height();
        printer.setFullPage(true);
        // QPageLayout turns the paper itself, so it needs the upright size: a 297 x 210 page is
        // passed as 210 x 297 with Landscape.
        printer.setPageLayout(QPageLayout(QPageSize(landscape ? size.transposed() : size, QPageSize::Millimeter),
                                          landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                                          QPageLayout::Millimeter));
    }
    PageWriter writer(printer);
    if (!writer.begin())
        return ExportResult::failed(QStringLiteral("the printer could not be opened"));
    const auto wanted = rangeOf(printer);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (wanted(int(i) + 1))
            writer.write(pages[i], info.numbering(pages[i]));
        if (progress && !progress(qint64(i) + 1, qint64(pages.size()))) {
            printer.abort();
            writer.end();
            return ExportResult{ExportResult::Status::Cancelled, {}, writer.written()};
        }
    }
    writer.end();
    return ExportResult{ExportResult::Status::Written, {}, writer.written()};
}

} // namespace velta::framework::report
