/*
 * Holds what a report needs between runs (layout, cursors, hooks by name, formatter, issue time)
 * and starts the runs. Setting a cursor or hook under a name already used replaces the earlier
 * one. Each call of run() builds a fresh LayoutRun, which has access to these members as a friend;
 * allPages() is such a run with a sink that collects the pages.
 */
#include "framework/report/Report.h"

#include "framework/report/internal/LayoutRun.h"

namespace velta::framework::report {

BandEvent::BandEvent(Band &band, ReportLayout &layout, bool outputPass, std::function<QVariant(const QString &)> values,
                     std::function<DataCursor *(const QString &)> cursors)
    : m_band(band)
    , m_layout(layout)
    , m_outputPass(outputPass)
    , m_values(std::move(values))
    , m_cursors(std::move(cursors))
{
}

Element *BandEvent::element(const QString &name)
{
    // Searches this band's own elements, not those of its sub-reports, and the first match wins.
    for (Element &e : m_band.elements) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

PageNumbering RunInfo::numbering(const Page &page) const
{
    // With set sizes {3, 2}, page 2 of set 1 gives 2 and 2; for set -1 or 5 the count falls back
    // to the page's own number.
    const bool known = page.pageSet >= 0 && size_t(page.pageSet) < pageSetSizes.size();
    return PageNumbering{page.number, known ? pageSetSizes[size_t(page.pageSet)] : page.number};
}

Report::Report(ReportLayout layout)
    : m_layout(std::move(layout))
{
}

void Report::setCursor(const QString &name, DataCursor *cursor)
{
    m_cursors.insert(name, cursor);
}

DataCursor *Report::cursor(const QString &name) const
{
    return m_cursors.value(name, nullptr);
}

void Report::onReopen(const QString &subReportName, ReopenHook hook)
{
    m_reopen.insert(subReportName, std::move(hook));
}

void Report::onBeforePrint(const QString &bandName, BandHook hook)
{
    m_before.insert(bandName, std::move(hook));
}

void Report::onAfterPrint(const QString &bandName, BandHook hook)
{
    m_after.insert(bandName, std::move(hook));
}

void Report::setFormatter(ValueFormatter formatter)
{
    m_formatter = std::move(formatter);
}

void Report::setIssueTime(const QDateTime &time)
{
    m_issueTime = time;
}

RunInfo Report::run(const PageSink &sink, RunMode mode, const RowProgress &progress)
{
    return detail::LayoutRun(*this, sink, mode, progress).execute();
}

std::vector<Page> Report::allPages(RunInfo *info)
{
    std::vector<Page> pages;
    const RunInfo result = run([&pages](Page &&page) {
        // Pages are moved into the vector, and the constant true means this sink never stops the
        // run.
        pages.push_back(std::move(page));
        return true;
    });
    if (info)
        *info = result;
    return pages;
}

} // namespace velta::framework::report
