/*
 * Holds the laid-out pages of a report and paints the current one, scaled, inside a scroll area.
 * Pages arrive in one go through setPages or one by one while generate runs the report, and
 * gotoPage makes one of them current. The scale and the scroll ranges come from the current page's
 * size and the viewport, so a change of page, zoom or window size leads to updateScrollBars.
 * Painting goes through renderedPage, which keeps its last image until the page or scale differs
 * or m_cachePage is set to 0.
 */
#include "framework/report/ReportViewer.h"

#include "framework/report/ReportOutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>

#include <stdexcept>

namespace velta::framework::report {

namespace {
constexpr int margin = 12; // pixels around the page
}

ReportViewer::ReportViewer(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // Kept on even for short pages: a bar that came and went would change the viewport's width,
    // and with it the page-width scale.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void ReportViewer::setPages(std::vector<Page> pages, RunInfo info)
{
    m_pages = std::move(pages);
    m_info = std::move(info);
    m_complete = true;
    // Page numbers start at 1, so 0 matches no page and forces a fresh image. m_current has to be
    // 0 too, or gotoPage(1) could take page 1 for already shown and return early.
    m_cachePage = 0;
    m_current = 0;
    gotoPage(1);
    if (m_pages.empty())
        emit statusChanged(QString());
}

void ReportViewer::appendPage(Page &&page)
{
    m_pages.push_back(std::move(page));
    if (m_current == 0)
        gotoPage(1);
}

RunInfo ReportViewer::generate(Report &report)
{
    if (m_generating)
        throw std::logic_error("ReportViewer::generate: a generation is running");
    // This goes through setPages, which raises m_complete, so the flag can only be lowered
    // afterwards.
    clear();
    m_complete = false;
    m_generating = true;
    m_stopRequested = false;
    // Lowers the flag when the run throws as well, so a later generate is not refused.
    const auto generating = qScopeGuard([this] { m_generating = false; });

    QElapsedTimer sinceTurn;
    sinceTurn.start();
    qint64 rowsDone = 0;
    qint64 rowsTotal = -1;
    // A turn of the event loop: the window paints what is new and answers the user.
    const auto turn = [&] {
        showStatus();
        emit generationProgress(rowsDone, rowsTotal);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        sinceTurn.restart();
        // Read after the events are processed, because one of them may have called stopGeneration.
        return !m_stopRequested;
    };
    const RunInfo info = report.run(
        [&](Page &&page) {
            appendPage(std::move(page));
            return m_pages.size() == 1 ? turn() : !m_stopRequested;
        },
        RunMode::Output,
        [&](qint64 done, qint64 total) {
            rowsDone = done;
            rowsTotal = total;
            // With a slice of 40 ms, a row reported 30 ms after the last turn only passes the stop
            // flag on, and one at 40 ms takes a turn.
            return sinceTurn.elapsed() >= m_slice.count() ? turn() : !m_stopRequested;
        });
    // A cancelled run keeps its pages, but m_info stays as clear left it and m_complete stays
    // false.
    if (!info.cancelled) {
        m_info = info;
        m_complete = true;
        m_cachePage = 0; // page counts are known now
        viewport()->update();
    }
    showStatus();
    emit generationFinished();
    return info;
}

void ReportViewer::clear()
{
    setPages({}, {});
}

void ReportViewer::setZoom(Zoom zoom, int percent)
{
    m_zoom = zoom;
    m_percent = percent;
    updateScrollBars();
    viewport()->update();
}

// At 96 dpi the natural scale is 96 / 25.4 = 3.78. For page width, a viewport of 818 pixels leaves
// 794 between the margins, so a page 210 mm wide also gets 794 / 210 = 3.78. The lower bound of 1
// keeps the scale positive when the viewport is narrower than the margins.
double ReportViewer::pixelsPerMm() const
{
    const double natural = logicalDpiX() / 25.4;
    if (m_pages.empty() || m_current < 1)
        return natural * (m_zoom == Zoom::Percent ? m_percent / 100.0 : 1.0);
    const QSizeF page = m_pages[size_t(m_current - 1)].size;
    const double byWidth = std::max(1, viewport()->width() - 2 * margin) / page.width();
    switch (m_zoom) {
    case Zoom::PageWidth:
        return byWidth;
    case Zoom::WholePage:
        return std::min(byWidth, std::max(1, viewport()->height() - 2 * margin) / page.height());
    case Zoom::Percent:
        break;
    }
    return natural * m_percent / 100.0;
}

QSize ReportViewer::pageSizePx() const
{
    if (m_current < 1)
        return {};
    const QSizeF mm = m_pages[size_t(m_current - 1)].size;
    const double k = pixelsPerMm();
    return QSize(qRound(mm.width() * k), qRound(mm.height() * k));
}

bool ReportViewer::atTop() const
{
    return verticalScrollBar()->value() <= verticalScrollBar()->minimum();
}

bool ReportViewer::atBottom() const
{
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

void ReportViewer::gotoPage(int page)
{
    if (m_pages.empty())
        return;
    // priorPage on page 1 asks for page 0, which becomes 1 and returns below without a signal.
    page = std::clamp(page, 1, pageCount());
    if (page == m_current)
        return;
    m_current = page;
    updateScrollBars();
    viewport()->update();
    emit pageChanged(m_current);
    showStatus();
}

void ReportViewer::showStatus()
{
    if (m_current > 0)
        emit statusChanged(tr("Página %1 de %2").arg(m_current).arg(pageCount()));
}

void ReportViewer::scrollVertically(int steps)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + steps * verticalScrollBar()->singleStep());
}

void ReportViewer::scrollHorizontally(int steps)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + steps * horizontalScrollBar()->singleStep());
}

void ReportViewer::scrollToTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void ReportViewer::scrollToBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QImage ReportViewer::renderedPage()
{
    if (m_current < 1)
        return {};
    const double k = pixelsPerMm();
    // Comparing the doubles exactly works because an unchanged page, zoom and viewport give the
    // same k again.
    if (m_cachePage != m_current || m_cacheScale != k) {
        const QSize size = pageSizePx();
        m_cache = QImage(size, QImage::Format_RGB32);
        m_cache.fill(Qt::white);
        const int dotsPerMeter = qRound(k * 1000);
        m_cache.setDotsPerMeterX(dotsPerMeter);
        m_cache.setDotsPerMeterY(dotsPerMeter);
        QPainter painter(&m_cache);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        const Page &page = m_pages[size_t(m_current - 1)];
        paintPage(painter, page, m_info.numbering(page), k);
        m_cachePage = m_current;
        m_cacheScale = k;
    }
    return m_cache;
}

void ReportViewer::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QImage image = renderedPage();
    if (image.isNull())
        return;
    // An image 600 wide in a viewport of 1000 is centred at x = 200; one too wide for both margins
    // starts at the margin and moves left with the scroll bar.
    const int x = image.width() + 2 * margin < viewport()->width() ? (viewport()->width() - image.width()) / 2
                                                                    : margin - horizontalScrollBar()->value();
    const int y = margin - verticalScrollBar()->value();
    painter.fillRect(QRect(x + 3, y + 3, image.width(), image.height()), Qt::black);
    painter.drawImage(x, y, image);
}

void ReportViewer::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ReportViewer::updateScrollBars()
{
    const QSize size = pageSizePx();
    const QSize view = viewport()->size();
    // A page 1123 pixels high in a viewport of 700 scrolls by 1123 + 24 - 700 = 447, which shows
    // the margin below it at the end. A page that fits gets the range 0 to 0, so atTop and
    // atBottom both hold.
    verticalScrollBar()->setRange(0, std::max(0, size.height() + 2 * margin - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setRange(0, std::max(0, size.width() + 2 * margin - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
}

} // namespace velta::framework::report
