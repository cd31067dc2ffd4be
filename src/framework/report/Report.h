#pragma once

#include "framework/report/DataCursor.h"
#include "framework/report/DisplayFormat.h"
#include "framework/report/ReportLayout.h"
#include "framework/report/ReportPage.h"

#include <QDateTime>
#include <QHash>

#include <functional>
#include <vector>

namespace velta::framework::report {

namespace detail {
class LayoutRun;
}

// What a before- or after-print hook of a band sees. The band and the layout are the run's
// own copy: a hook may hide the band or its elements, change texts, pictures and positions
// for this print (as a report's event handler would) without touching the report's layout.
class BandEvent
{
public:
    BandEvent(Band &band, ReportLayout &layout, bool outputPass, std::function<QVariant(const QString &)> values,
              std::function<DataCursor *(const QString &)> cursors);

    Band &band() { return m_band; }
    ReportLayout &layout() { return m_layout; }
    // False during a counting pass (the first of two passes that fill in the page count):
    // hooks with side effects outside the report act only when this is true.
    bool outputPass() const { return m_outputPass; }
    QVariant value(const QString &field) const { return m_values(field); }
    DataCursor *cursor(const QString &name) const { return m_cursors(name); }
    Element *element(const QString &name);

private:
    Band &m_band;
    ReportLayout &m_layout;
    bool m_outputPass;
    std::function<QVariant(const QString &)> m_values;
    std::function<DataCursor *(const QString &)> m_cursors;
};

using BandHook = std::function<void(BandEvent &)>;
// Re-opens a sub-report's cursor for the master's current row.
using ReopenHook = std::function<void(const DataCursor &master)>;
// Receives each finished page; returning false stops the run.
using PageSink = std::function<bool(Page &&)>;
// Told after each row of the body's cursor: rows done and the cursor's row count (-1 when
// unknown); returning false stops the run.
using RowProgress = std::function<bool(qint64 done, qint64 total)>;

enum class RunMode { Counting, Output };

struct RunInfo
{
    int pageCount = 0;
    std::vector<int> pageSetSizes;
    bool cancelled = false;

    // Number and count to print on a page of this run (count unknown: the number itself).
    PageNumbering numbering(const Page &page) const;
};

// A report: its layout, the cursors it reads and the hooks of the screen that owns it.
// Running it lays out pages one by one; see ReportOutput.h for preview, printer and PDF.
class Report
{
public:
    explicit Report(ReportLayout layout = {});

    ReportLayout &layout() { return m_layout; }
    const ReportLayout &layout() const { return m_layout; }

    // Cursors are not owned; the body's cursor is the one named in layout().body.cursor.
    void setCursor(const QString &name, DataCursor *cursor);
    DataCursor *cursor(const QString &name) const;

    void onReopen(const QString &subReportName, ReopenHook hook);
    void onBeforePrint(const QString &bandName, BandHook hook);
    // After-print hooks run in output passes only.
    void onAfterPrint(const QString &bandName, BandHook hook);

    // A formatter writes a value in a format the same way every time: a run writes each
    // number once and keeps the text.
    void setFormatter(ValueFormatter formatter);
    // The date and time printed as "date of issue"; by default the time each run starts.
    void setIssueTime(const QDateTime &time);

    // Lays the pages out one by one into the sink. A run stopped by the sink or the
    // progress hook ends at once (RunInfo::cancelled): the page being laid out is dropped.
    RunInfo run(const PageSink &sink, RunMode mode = RunMode::Output, const RowProgress &progress = {});
    // Every page in memory (the preview keeps its pages).
    std::vector<Page> allPages(RunInfo *info = nullptr);

private:
    friend class detail::LayoutRun;

    ReportLayout m_layout;
    QHash<QString, DataCursor *> m_cursors;
    QHash<QString, ReopenHook> m_reopen;
    QHash<QString, BandHook> m_before;
    QHash<QString, BandHook> m_after;
    ValueFormatter m_formatter;
    QDateTime m_issueTime;
};

} // namespace velta::framework::report
