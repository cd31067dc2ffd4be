#pragma once

#include "framework/report/Report.h"

#include <QAbstractScrollArea>
#include <QImage>

namespace velta::framework::report {

// Shows one laid-out page at a time, at a zoom, with scroll bars.
class ReportViewer : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class Zoom { PageWidth, WholePage, Percent };

    explicit ReportViewer(QWidget *parent = nullptr);

    void setPages(std::vector<Page> pages, RunInfo info);
    void clear();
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

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateScrollBars();
    QSize pageSizePx() const;

    std::vector<Page> m_pages;
    RunInfo m_info;
    int m_current = 0;
    Zoom m_zoom = Zoom::PageWidth;
    int m_percent = 100;
    QImage m_cache;
    int m_cachePage = 0;
    double m_cacheScale = 0;
};

} // namespace velta::framework::report
