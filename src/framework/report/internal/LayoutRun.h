#pragma once

#include "framework/report/internal/BandLayout.h"
#include "framework/report/internal/Paginator.h"
#include "framework/report/Report.h"

#include <optional>

namespace velta::framework::report::detail {

// One pass over the report's cursors: bands are laid out row by row and flow to the
// paginator.
class LayoutRun
{
public:
    LayoutRun(Report &report, const PageSink &sink, RunMode mode, RowProgress progress = {});
    RunInfo execute();

private:
    struct SectionRun;

    void runSection(Section &section, double left);
    void emitBand(Band &band, SectionRun &run, const ValueSource &values);
    std::optional<Block> simpleBlock(Band &band, SectionRun *run, const ValueSource &values);
    Block pageBand(Band &band);
    bool prepare(Band &band, const ValueSource &values, const QHash<QString, BandHook> &hooks);
    void finished(Band &band, const ValueSource &values);
    DataCursor *cursor(const QString &name) const;

    Report &m_report;
    RunMode m_mode;
    RowProgress m_progress;
    ReportLayout m_work; // hooks change this copy only
    BandLayouter m_layouter;
    Paginator m_paginator;
    Flow m_flow;
    SectionRun *m_main = nullptr;
};

} // namespace velta::framework::report::detail
