/*
 * Walks the rows of each section's cursor, lays its bands out as blocks and sends them, with
 * breaks, repeated headers and kept groups, through m_flow to the paginator. runSection drives one
 * section and emitBand prints one band of it, calling runSection again for every sub-report, so
 * sections nest as deep as the layout does. Page headers and footers go the other way: the
 * paginator asks for them through pageBand when it opens a page, and they read the row of the
 * outermost section through m_main. Hooks run just before and after a band is laid out and work on
 * m_work.
 */
#include "framework/report/internal/LayoutRun.h"

#include "framework/report/internal/Overloaded.h"

#include <algorithm>
#include <stdexcept>

namespace velta::framework::report::detail {

namespace {

// The values of a cursor's current row or of a kept row.
template<typename Source>
class ValuesOf : public ValueSource
{
public:
    explicit ValuesOf(const Source &source)
        : m_source(source)
    {
    }
    QVariant value(const QString &field) const override { return m_source.value(field); }

private:
    // Held by reference and read at each call, so a view made before the first row also sees the
    // rows that come later. The source must outlive the view.
    const Source &m_source;
};

class FunctionValues : public ValueSource
{
public:
    explicit FunctionValues(std::function<QVariant(const QString &)> f)
        : m_f(std::move(f))
    {
    }
    QVariant value(const QString &field) const override { return m_f(field); }

private:
    std::function<QVariant(const QString &)> m_f;
};

// The cursor of a section that names none: one row without fields, so that a report
// without data prints its bands once.
class SingleEmptyRow : public DataCursor
{
public:
    // Rewinding makes the row available again, so a sub-report without a cursor prints once for
    // each row of its parent.
    void first() override { m_eof = false; }
    void next() override { m_eof = true; }
    bool eof() const override { return m_eof; }
    QVariant value(const QString &) const override { return {}; }
    QStringList fieldNames() const override { return {}; }

private:
    bool m_eof = false;
};

QString groupKey(const Group &g)
{
    // TextElement::resetGroup is compared with this key, so a group without a name is addressed by
    // its field.
    return g.name.isEmpty() ? g.field : g.name;
}

// The section's own fields that a band's elements print.
void addFieldsShown(const Band &band, QStringList &fields)
{
    // Elements that name a cursor are left out, because the kept row belongs to the section's own
    // cursor. Sums and counts are left out too: they come from the accumulators.
    for (const Element &e : band.elements) {
        std::visit(Overloaded{[&](const TextElement &t) {
                                  if (t.source == TextSource::Field && t.cursor.isEmpty())
                                      fields.append(t.text);
                              },
                              [&](const ImageElement &i) {
                                  if (!i.field.isEmpty() && i.cursor.isEmpty())
                                      fields.append(i.field);
                              },
                              [&](const CheckBoxElement &c) {
                                  if (c.cursor.isEmpty())
                                      fields.append(c.field);
                              },
                              [](const auto &) {}},
                   e.body);
    }
}

} // namespace

// The state of one pass over a section. A sub-report gets a new one for each row of its parent, so
// its totals start from zero each time. The accumulators are keyed by the address of the text
// element in m_work.
struct LayoutRun::SectionRun
{
    Section &section;
    DataCursor *cursor;
    double left;
    Accumulators accumulators;
    RowSnapshot last;
};

// The layouter and the paginator are built from m_work, so m_work has to be declared before them.
// The page band callbacks capture this and run only when a page opens, when all members exist.
LayoutRun::LayoutRun(Report &report, const PageSink &sink, RunMode mode, RowProgress progress)
    : m_report(report)
    , m_mode(mode)
    , m_progress(std::move(progress))
    , m_work(report.m_layout)
    , m_layouter(m_work, report.m_formatter ? report.m_formatter : defaultFormatter(),
                 report.m_issueTime.isValid() ? report.m_issueTime : QDateTime::currentDateTime(),
                 [this](const QString &name) { return cursor(name); })
    , m_paginator(m_work.page,
                  Paginator::PageBands{[this] { return pageBand(m_work.pageHeader); },
                                       [this] { return pageBand(m_work.pageFooter); }},
                  sink)
    , m_flow(m_paginator)
{
}

RunInfo LayoutRun::execute()
{
    // finish() has to come after the body: it hands over the page still open, or opens one if the
    // body printed nothing. In that case m_main is null again and the page bands get null values.
    runSection(m_work.body, 0);
    m_paginator.finish();
    return RunInfo{m_paginator.pageCount(), m_paginator.pageSetSizes(), m_paginator.cancelled()};
}

DataCursor *LayoutRun::cursor(const QString &name) const
{
    return m_report.m_cursors.value(name, nullptr);
}

Block LayoutRun::pageBand(Band &band)
{
    const FunctionValues mainRow([this](const QString &field) {
        if (!m_main)
            return QVariant();
        // Closing group footers and the summary may open pages after the cursor has passed its
        // last row; the page bands then show the kept row.
        return m_main->cursor->eof() ? m_main->last.value(field) : m_main->cursor->value(field);
    });
    // A hidden or empty page band becomes a block of height 0, which leaves its room to the body.
    return simpleBlock(band, nullptr, mainRow).value_or(Block{});
}

bool LayoutRun::prepare(Band &band, const ValueSource &values, const QHash<QString, BandHook> &hooks)
{
    if (band.name.isEmpty())
        return band.visible;
    const auto hook = hooks.constFind(band.name);
    if (hook != hooks.cend()) {
        BandEvent event(band, m_work, m_mode == RunMode::Output,
                        [&values](const QString &field) { return values.value(field); },
                        [this](const QString &name) { return cursor(name); });
        (*hook)(event);
    }
    // Read only after the hook has run, since the hook may have shown or hidden the band.
    return band.visible;
}

void LayoutRun::finished(Band &band, const ValueSource &values)
{
    // Hooks after a band run in Output mode only, while those before it run in every mode because
    // they can change the layout. The visibility returned here no longer matters: the band is
    // already laid out.
    if (m_mode == RunMode::Output)
        prepare(band, values, m_report.m_after);
}

std::optional<Block> LayoutRun::simpleBlock(Band &band, SectionRun *run, const ValueSource &values)
{
    // An empty band returns before prepare(), so its hooks do not run. A band hidden by its hook
    // gets no hook afterwards.
    if (band.isEmpty() || !prepare(band, values, m_report.m_before))
        return std::nullopt;
    const BandContext context{&values, run ? &run->accumulators : nullptr,
                              m_work.page.margins.left() + (run ? run->left : 0)};
    Block block = m_layouter.layout(band.elements, 0, band.height, band.canSplit, context);
    finished(band, values);
    return block;
}

void LayoutRun::emitBand(Band &band, SectionRun &run, const ValueSource &values)
{
    if (band.subReports.empty()) {
        if (std::optional<Block> block = simpleBlock(band, &run, values))
            m_flow.add(std::move(*block));
        return;
    }
    if (!prepare(band, values, m_report.m_before))
        return;
    const BandContext context{&values, &run.accumulators, m_work.page.margins.left() + run.left};
    std::vector<SubReport *> subs;
    for (SubReport &sub : band.subReports)
        subs.push_back(&sub);
    // Sorts pointers, so the band keeps its own order. Sub-reports with the same top print in the
    // order in which the layout lists them.
    std::stable_sort(subs.begin(), subs.end(), [](const SubReport *a, const SubReport *b) { return a->top < b->top; });
    double top = 0;
    for (SubReport *sub : subs) {
        // The band is printed in slices between its sub-reports. With a height of 30 and
        // sub-reports at 10 and 20, the slices are 0 to 10, 10 to 20 and 20 to 30, each sub-report
        // following the slice that ends at its top.
        m_flow.add(m_layouter.layout(band.elements, top, sub->top - top, band.canSplit, context));
        const auto reopen = m_report.m_reopen.constFind(sub->name);
        // The callback gets the parent's cursor on its current row, before runSection calls
        // first() on the sub-report's cursor.
        if (reopen != m_report.m_reopen.cend())
            (*reopen)(*run.cursor);
        // Offsets add up from section to section; the page margin is added only where a
        // BandContext is made.
        runSection(sub->section, run.left + sub->left);
        top = sub->top;
    }
    m_flow.add(m_layouter.layout(band.elements, top, std::max(0.0, band.height - top), band.canSplit, context));
    finished(band, values);
}

void LayoutRun::runSection(Section &section, double left)
{
    SingleEmptyRow single;
    DataCursor *c = section.cursor.isEmpty() ? &single : cursor(section.cursor);
    if (!c)
        throw std::invalid_argument("report: no cursor named " + section.cursor.toStdString());

    SectionRun run{section, c, left, {}, {}};
    // Creates an accumulator for each sum and count in the section's own bands. Sub-reports are
    // not searched, as their sections collect their own.
    auto collect = [&run](const Band &band) {
        for (const Element &e : band.elements) {
            const TextElement *t = e.text();
            if (t && (t->source == TextSource::Sum || t->source == TextSource::Count))
                run.accumulators.emplace(t, Accumulator{});
        }
    };
    collect(section.title);
    collect(section.columnHeader);
    for (const Group &g : section.groups) {
        collect(g.header);
        collect(g.footer);
    }
    collect(section.detail);
    collect(section.summary);

    // Only the outermost section finds m_main unset, and sub-reports run while it is set. It
    // points to a local variable, so both ways out after the loop have to clear it.
    const bool isMain = m_main == nullptr;
    if (isMain)
        m_main = &run;
    const ValuesOf<DataCursor> live(*c);
    const ValuesOf<RowSnapshot> last(run.last);

    // Comes before the title, so that the title and the column header can already show the first
    // row.
    c->first();
    emitBand(section.title, run, live);
    const bool columnHeaderRepeats = [&] {
        std::optional<Block> header = simpleBlock(section.columnHeader, &run, live);
        if (!header)
            return false;
        // Printed first and pushed second: if this block opens the page, a header already pushed
        // would be printed by openPage() and then again here.
        m_flow.add(*header);
        m_flow.add(PushRepeat{std::move(*header)});
        return true;
    }();

    std::vector<Group> &groups = section.groups;
    const size_t n = groups.size();
    std::vector<QVariant> keys(n);
    std::vector<bool> headerRepeats(n, false);
    // Closes groups from the innermost out to `level`; of 3 groups, level 1 closes 2 and then 1.
    // The footers read the kept row because the cursor has already moved on. The header is popped
    // after the footer, so a footer that runs onto a new page still gets it, and the keep ends
    // last to take in both.
    auto closeGroups = [&](size_t level) {
        for (size_t i = n; i-- > level;) {
            emitBand(groups[i].footer, run, last);
            if (headerRepeats[i])
                m_flow.add(PopRepeat{});
            if (groups[i].keepTogether)
                m_flow.endKeep();
        }
    };

    // The last row is kept for what shows it: group footers, the summary, and the page
    // bands of the main section's last page; only the fields they print, unless a hook of
    // theirs may read any.
    std::vector<const Band *> showingLast{&section.summary};
    for (const Group &g : groups)
        showingLast.push_back(&g.footer);
    if (isMain)
        showingLast.insert(showingLast.end(), {&m_work.pageHeader, &m_work.pageFooter});
    const bool keepLast = std::any_of(showingLast.begin(), showingLast.end(), [](const Band *b) { return !b->isEmpty(); });
    const bool hooked = std::any_of(showingLast.begin(), showingLast.end(), [this](const Band *b) {
        return !b->name.isEmpty() && (m_report.m_before.contains(b->name) || m_report.m_after.contains(b->name));
    });
    QStringList lastFields;
    for (const Band *b : showingLast)
        addFieldsShown(*b, lastFields);
    lastFields.removeDuplicates();
    bool any = false;
    qint64 rowsDone = 0;
    const qint64 rowsTotal = isMain && m_progress ? c->rowCount() : -1;
    while (!c->eof() && !m_paginator.cancelled()) {
        size_t level = 0;
        if (any) {
            // Finds the outermost group whose key changed; it and all groups inside it start anew.
            // Going from keys (A, 1) to (A, 2) gives level 1, while (A, 1) to (B, 1) gives level 0
            // although the inner key is the same. The first row opens all groups.
            while (level < n && c->value(groups[level].field) == keys[level])
                ++level;
            closeGroups(level);
        }
        for (size_t i = level; i < n; ++i) {
            Group &g = groups[i];
            // Breaks are sent before this group's beginKeep(): inside the kept group, a break
            // would end the measuring of its height at once.
            if (g.resetPageNumber)
                m_flow.add(NewPageSet{});
            else if (g.newPage && any)
                m_flow.add(PageBreak{});
            if (g.keepTogether)
                m_flow.beginKeep();
            const QString key = groupKey(g);
            // The old totals were printed by closeGroups() above, so they can be cleared now. A
            // total whose resetGroup matches no group runs through the whole section.
            for (auto &[t, acc] : run.accumulators) {
                if (t->resetGroup == key)
                    acc = Accumulator{};
            }
            keys[i] = c->value(g.field);
            headerRepeats[i] = false;
            if (g.repeatHeader && g.header.subReports.empty()) {
                if (std::optional<Block> header = simpleBlock(g.header, &run, live)) {
                    m_flow.add(*header);
                    m_flow.add(PushRepeat{std::move(*header)});
                    headerRepeats[i] = true;
                }
            } else {
                emitBand(g.header, run, live);
            }
        }
        // Done before the detail band, so a running total includes the row it is printed on. Null
        // values add nothing to a sum, but the row still counts: 5, null, 7 gives a sum of 12 and
        // a count of 3.
        for (auto &[t, acc] : run.accumulators) {
            ++acc.count;
            if (t->source == TextSource::Sum) {
                const DataCursor *source = t->cursor.isEmpty() ? c : cursor(t->cursor);
                const QVariant v = source ? source->value(t->text) : QVariant();
                if (!v.isNull())
                    acc.sum += v.toDouble();
            }
        }
        emitBand(section.detail, run, live);
        // Has to happen before next(), while the cursor is still on the row just printed.
        if (keepLast && hooked)
            run.last.capture(*c);
        else if (keepLast)
            run.last.capture(*c, lastFields);
        c->next();
        any = true;
        // A false result cancels the paginator, which ends the loop at its next check.
        if (isMain && m_progress && !m_progress(++rowsDone, rowsTotal))
            m_paginator.cancel();
    }
    if (m_paginator.cancelled()) { // stopped: no footer or summary runs its hooks
        if (isMain)
            m_main = nullptr;
        return;
    }
    if (any)
        closeGroups(0);
    // Without rows there is no kept row, so the summary reads the cursor itself. The column header
    // is popped only afterwards and so repeats on pages the summary opens.
    emitBand(section.summary, run, any ? static_cast<const ValueSource &>(last) : live);
    if (columnHeaderRepeats)
        m_flow.add(PopRepeat{});
    if (isMain)
        m_main = nullptr;
}

} // namespace velta::framework::report::detail
