#pragma once

#include "framework/report/Report.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <chrono>

namespace velta::framework::report {

// Shows one laid-out page at a time, at a zoom, with scroll bars.
//
// generate() lays a report out into the viewer without stopping the window: the run stays
// on the GUI thread (hooks and cursors may use QObjects and the database connection), and
// every slice of layout time, and at once after the first page, it lets the event loop
// process the pending events, so the pages laid out so far are shown and browsed, the
// window repaints and answers, and stopGeneration() can end the run.
class ReportViewer : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class Zoom { PageWidth, WholePage, Percent };

    explicit ReportViewer(QWidget *parent = nullptr);

    void setPages(std::vector<Page> pages, RunInfo info);
    void clear();

    // Lays the report out into the viewer (its pages replace the shown ones); returns the
    // run's info, cancelled when stopGeneration() ended it. An error of the run is thrown
    // again from here, with the pages laid out until then left in the viewer. Not re-entrant.
    RunInfo generate(Report &report);
    void stopGeneration() { m_stopRequested = true; }
    bool isGenerating() const { return m_generating; }
    // Every page is laid out (false while generate() runs, and after it stopped or failed).
    bool isComplete() const { return m_complete; }
    // Layout time between two turns of the event loop; 0 turns it after every row.
    void setSlice(std::chrono::milliseconds slice) { m_slice = slice; }
    const std::vector<Page> &pages() const { return m_pages; }
    const RunInfo &runInfo() const { return m_info; }
    int pageCount() const { return int(m_pages.size()); }
    int currentPage() const { return m_current; } // 1-based, 0 without pages

    void setZoom(Zoom zoom, int percent = 100);
    Zoom zoom() const { return m_zoom; }
    double pixelsPerMm() const;

    bool atTop() const;
    bool atBottom() const;

    void gotoPage(int page);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(m_current - 1); }
    void nextPage() { gotoPage(m_current + 1); }
    void lastPage() { gotoPage(pageCount()); }
    void scrollVertically(int steps);
    void scrollHorizontally(int steps);
    void scrollToTop();
    void scrollToBottom();

    // The current page as drawn on screen.
    QImage renderedPage();

signals:
    void pageChanged(int page);
    void statusChanged(const QString &text);
    // During generate(), at each turn of the event loop: rows of the report's body done and
    // their total (-1 when unknown).
    void generationProgress(qint64 done, qint64 total);
    void generationFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateScrollBars();
    QSize pageSizePx() const;
    void appendPage(Page &&page);
    void showStatus();

    std::vector<Page> m_pages;
    RunInfo m_info;
    bool m_complete = false;
    bool m_generating = false;
    bool m_stopRequested = false;
    std::chrono::milliseconds m_slice{40};
    int m_current = 0;
    Zoom m_zoom = Zoom::PageWidth;
    int m_percent = 100;
    QImage m_cache;
    int m_cachePage = 0;
    double m_cacheScale = 0;
};

} // namespace velta::framework::report
