/*
 * Fills pages from top to bottom with blocks and hands each finished page to the sink. Commands
 * enter through Flow, which passes them straight on, or gathers them between beginKeep() and
 * endKeep() so that placeKeep() can measure the group before any of it is printed. A page opens
 * only when a block needs it; openPage() then fixes the room for the body by laying out header,
 * footer and repeated headers. Once the run is cancelled, by cancel() or by the sink returning
 * false, further commands are dropped.
 */
#include "framework/report/internal/Paginator.h"

#include "framework/report/internal/Overloaded.h"

#include <algorithm>

namespace velta::framework::report::detail {

namespace {
// Tolerance in mm for sums of heights; without it, rounding could push a block that exactly fills
// the page onto the next one.
constexpr double eps = 1e-6;

// Height of a kept group up to its first page break.
double heightUntilBreak(const std::vector<Command> &items, bool *broke)
{
    double height = 0;
    for (const Command &c : items) {
        // The flag is shared with nested groups, so a break inside one ends the measuring of the
        // outer group too. Blocks of 10 and 20, a break and a block of 30 give 30.
        if (*broke)
            break;
        std::visit(Overloaded{[&](const Block &b) { height += b.height; },
                              [&](const PageBreak &) { *broke = true; },
                              [&](const NewPageSet &) { *broke = true; },
                              [&](const std::unique_ptr<KeepGroup> &g) { height += heightUntilBreak(g->items, broke); },
                              [](const auto &) {}},
                   c);
    }
    return height;
}
} // namespace

Paginator::Paginator(const PageSetup &setup, PageBands bands, PageSink sink)
    : m_setup(setup)
    , m_content(setup.contentMm())
    , m_bands(std::move(bands))
    , m_sink(std::move(sink))
{
}

void Paginator::process(Command command)
{
    if (m_cancelled)
        return;
    std::visit(Overloaded{[this](Block &b) { place(std::move(b)); },
                          [this](PageBreak &) {
                              // A break on a page without content does nothing, so breaks in a row
                              // leave no blank page.
                              if (m_open && m_hasContent)
                                  finishPage();
                          },
                          [this](NewPageSet &) {
                              if (m_open && m_hasContent)
                                  finishPage();
                              // A set without pages is used as it is, so a new set requested at
                              // the start of the run, or twice in a row, leaves no empty entry in
                              // the sizes.
                              if (m_setSizes.back() > 0) {
                                  m_setSizes.push_back(0);
                                  m_numberInSet = 0;
                              }
                          },
                          [this](PushRepeat &r) { m_repeats.push_back(std::move(r.block)); },
                          [this](PopRepeat &) {
                              if (!m_repeats.empty())
                                  m_repeats.pop_back();
                          },
                          [this](std::unique_ptr<KeepGroup> &g) { placeKeep(*g); }},
               command);
}

void Paginator::placeKeep(KeepGroup &group)
{
    bool broke = false;
    const double height = heightUntilBreak(group.items, &broke);
    // Moves to a new page only if the group does not fit here but would fit in a whole body. With
    // a body from 20 to 270 and m_y at 200, a group of 80 moves; one of 300 would not fit anywhere
    // and starts here.
    if (m_open && m_hasContent && m_y + height > m_bodyBottom + eps && height <= m_bodyBottom - m_bodyTop + eps)
        finishPage();
    for (Command &c : group.items)
        process(std::move(c));
}

void Paginator::place(Block block)
{
    if (block.height <= eps && block.items.empty())
        return;
    // Each turn either places the whole block and returns, or finishes the page and goes on with
    // what is left.
    for (;;) {
        if (m_cancelled)
            return;
        if (!m_open)
            openPage();
        const double available = m_bodyBottom - m_y;
        if (block.height <= available + eps) {
            put(std::move(block), m_y);
            // The height is still valid after the move: put() only moves the items out of the
            // block.
            m_y += block.height;
            m_hasContent = true;
            return;
        }
        // A block that may not be split first moves to a fresh page and is cut only if it is too
        // tall even there.
        if (block.splittable || !m_hasContent) {
            double cut = 0;
            // The breaks ascend, so the last one that fits wins: with 10, 25 and 40 and 30 mm
            // available, the cut is at 25.
            for (double b : block.breaks) {
                if (b <= available + eps)
                    cut = b;
            }
            if (cut <= eps && !m_hasContent && available > eps)
                cut = available; // taller than a page and nowhere to cut: cut at the page's end
            if (cut > eps) {
                auto [above, rest] = block.splitAt(cut);
                put(std::move(above), m_y);
                m_hasContent = true;
                finishPage();
                block = std::move(rest);
                continue;
            }
        }
        // Finishing the page here would bring up another one just as full, and the loop would not
        // end.
        if (!m_hasContent) { // no room at all on an empty page: print over the footer
            put(std::move(block), m_y);
            m_y += block.height;
            m_hasContent = true;
            return;
        }
        finishPage();
    }
}

void Paginator::put(const Block &block, double y)
{
    Block copy = block;
    put(std::move(copy), y);
}

void Paginator::put(Block &&block, double y)
{
    for (Primitive &item : block.items) {
        translate(item, y);
        m_page.items.push_back(std::move(item));
    }
}

void Paginator::openPage()
{
    m_page = Page{};
    m_page.items.reserve(m_itemsPerPage); // pages of a report hold about as many items
    m_page.size = m_setup.sizeMm();
    m_page.number = ++m_numberInSet;
    m_page.pageSet = int(m_setSizes.size()) - 1;
    ++m_setSizes.back();
    ++m_pageCount;
    m_open = true;
    m_hasContent = false;

    m_y = m_content.top();
    if (m_bands.header) {
        const Block header = m_bands.header();
        put(header, m_y);
        m_y += header.height;
    }
    // The footer is laid out now although it is printed last, because its height decides where the
    // body ends. It therefore shows the row that was current when the page opened.
    m_footer = m_bands.footer ? m_bands.footer() : Block{};
    m_bodyBottom = m_content.bottom() - m_footer.height;
    // Repeated in the order they were pushed, so outer headers stand above inner ones.
    for (const Block &r : m_repeats) {
        put(r, m_y);
        m_y += r.height;
    }
    m_bodyTop = m_y;
}

void Paginator::finishPage()
{
    put(m_footer, m_content.bottom() - m_footer.height);
    m_itemsPerPage = m_page.items.size();
    m_open = false;
    if (!m_sink(std::move(m_page)))
        m_cancelled = true;
    m_page = Page{};
}

void Paginator::finish()
{
    if (m_cancelled)
        return;
    // A run that printed nothing still delivers one page with its header and footer.
    if (!m_open && m_pageCount == 0)
        openPage();
    if (m_open)
        finishPage();
}

void Flow::add(Command command)
{
    if (m_open.empty())
        m_paginator.process(std::move(command));
    else
        m_open.back()->items.push_back(std::move(command));
}

void Flow::beginKeep()
{
    m_open.push_back(std::make_unique<KeepGroup>());
}

void Flow::endKeep()
{
    if (m_open.empty())
        return;
    // Taken off the stack before add(), so that the group goes into the group around it or, if
    // there is none, to the paginator.
    std::unique_ptr<KeepGroup> group = std::move(m_open.back());
    m_open.pop_back();
    add(std::move(group));
}

} // namespace velta::framework::report::detail
