#pragma once

#include "framework/report/internal/BandLayout.h"
#include "framework/report/ReportLayout.h"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace velta::framework::report::detail {

using PageSink = std::function<bool(Page &&)>;

struct PageBreak
{
};
struct NewPageSet
{
};
struct PushRepeat
{
    Block block;
};
struct PopRepeat
{
};
struct KeepGroup;
using Command = std::variant<Block, PageBreak, NewPageSet, PushRepeat, PopRepeat, std::unique_ptr<KeepGroup>>;
struct KeepGroup
{
    std::vector<Command> items;
};

// Places blocks on pages: page header and footer, headers repeated on continuation pages,
// breaks, splitting between lines, keeping groups together. Each finished page goes to
// the sink at once, so a run holds one page at a time.
class Paginator
{
public:
    struct PageBands
    {
        std::function<Block()> header;
        std::function<Block()> footer;
    };

    Paginator(const PageSetup &setup, PageBands bands, PageSink sink);

    void process(Command command);
    void finish();
    // Stops the run: nothing more is placed, the open page is dropped.
    void cancel() { m_cancelled = true; }

    bool cancelled() const { return m_cancelled; }
    int pageCount() const { return m_pageCount; }
    const std::vector<int> &pageSetSizes() const { return m_setSizes; }

private:
    void place(Block block);
    void placeKeep(KeepGroup &group);
    void openPage();
    void finishPage();
    void put(const Block &block, double y);
    void put(Block &&block, double y);
    double bodyBottom() const { return m_bodyBottom; }

    PageSetup m_setup;
    QRectF m_content;
    PageBands m_bands;
    PageSink m_sink;

    bool m_open = false;
    bool m_hasContent = false;
    bool m_cancelled = false;
    Page m_page;
    Block m_footer;
    double m_y = 0;
    double m_bodyTop = 0; // below the page header and the repeated headers
    double m_bodyBottom = 0;
    std::vector<Block> m_repeats;
    size_t m_itemsPerPage = 0;
    int m_pageCount = 0;
    int m_numberInSet = 0;
    std::vector<int> m_setSizes{0};
};

// Collects what a kept-together group prints before handing it to the paginator.
class Flow
{
public:
    explicit Flow(Paginator &paginator)
        : m_paginator(paginator)
    {
    }

    void add(Command command);
    void beginKeep();
    void endKeep();

private:
    Paginator &m_paginator;
    std::vector<std::unique_ptr<KeepGroup>> m_open;
};

} // namespace velta::framework::report::detail
