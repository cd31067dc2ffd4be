#pragma once

#include "framework/report/ExportFile.h"
#include "framework/report/Report.h"

#include <QPainter>

#include <functional>

class QPrinter;

// The renderers: one routine draws a page on any painter; PDF and printer output stream
// the report page by page (a counting pass first when "page N of M" or progress needs the
// total), so their memory does not grow with the number of pages.
namespace velta::framework::report {

void paintPage(QPainter &painter, const Page &page, PageNumbering numbering, double pixelsPerMm);

// Sets the printer to the layout's paper and orientation, drawing from the paper's corner.
void preparePrinter(QPrinter &printer, const PageSetup &page);

struct OutputOptions
{
    Progress progress; // pages done of the total (-1 while counting)
    Overwrite overwrite = Overwrite::Refuse;
};

// Writes a temporary file and moves it over `path` only when every page is written.
ExportResult exportPdf(Report &report, const QString &path, const OutputOptions &options = {});
ExportResult printReport(Report &report, QPrinter &printer, const OutputOptions &options = {});
// Pages already laid out (the preview's).
ExportResult printPages(const std::vector<Page> &pages, const RunInfo &info, QPrinter &printer,
                        const Progress &progress = {});

} // namespace velta::framework::report
