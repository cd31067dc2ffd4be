/*
 * Implements the chained setters of the layout structs, the page geometry and the look-ups by
 * name. The look-ups share one depth-first walk: page header, page footer, then the body's title,
 * column header, groups, detail and summary, with the sub-reports of a band visited right after
 * the band itself. A visitor returns true to end the walk and leaves its result in a captured
 * variable. The setters change the object in place and return it, so calls can be chained.
 */
#include "framework/report/ReportLayout.h"

#include <functional>

namespace velta::framework::report {

namespace {

// Applies a change only when the element holds text and returns the element in either case. The
// reference is to the element passed in, so a chain begun on a temporary must be copied within the
// same expression.
template<typename F>
Element &onText(Element &e, F &&change)
{
    if (TextElement *t = e.text())
        change(*t);
    return e;
}

// Declared ahead because visitBand() and this function call each other. The recursion ends because
// sub-reports are held by value, so a layout cannot contain itself.
void forEachBand(Section &section, const std::function<bool(Band &)> &visit);

bool visitBand(Band &band, const std::function<bool(Band &)> &visit)
{
    if (visit(band))
        return true;
    for (SubReport &sub : band.subReports) {
        bool found = false;
        // The section walk returns nothing, so found carries the visitor's last answer out of it.
        // As the walk stops at the first true, found is true exactly when some band in the
        // sub-report ended the search, at whatever depth.
        forEachBand(sub.section, [&](Band &b) { return found = visit(b); });
        if (found)
            return true;
    }
    return false;
}

void forEachBand(Section &section, const std::function<bool(Band &)> &visit)
{
    if (visitBand(section.title, visit) || visitBand(section.columnHeader, visit))
        return;
    for (Group &g : section.groups) {
        if (visitBand(g.header, visit) || visitBand(g.footer, visit))
            return;
    }
    if (visitBand(section.detail, visit))
        return;
    visitBand(section.summary, visit);
}

void forEachBand(ReportLayout &layout, const std::function<bool(Band &)> &visit)
{
    if (visitBand(layout.pageHeader, visit) || visitBand(layout.pageFooter, visit))
        return;
    forEachBand(layout.body, visit);
}

} // namespace

Element &Element::named(QString n)
{
    name = std::move(n);
    return *this;
}
Element &Element::bold(bool on)
{
    return onText(*this, [on](TextElement &t) { t.font.bold = on; });
}
Element &Element::italic(bool on)
{
    return onText(*this, [on](TextElement &t) { t.font.italic = on; });
}
Element &Element::underline(bool on)
{
    return onText(*this, [on](TextElement &t) { t.font.underline = on; });
}
Element &Element::size(double points)
{
    return onText(*this, [points](TextElement &t) { t.font.pointSize = points; });
}
Element &Element::family(QString f)
{
    return onText(*this, [&f](TextElement &t) { t.font.family = f; });
}
Element &Element::align(Qt::Alignment a)
{
    return onText(*this, [a](TextElement &t) { t.alignment = a; });
}
Element &Element::right()
{
    // Replaces the whole alignment, so a vertical alignment set earlier in the chain is lost;
    // center() does the same.
    return align(Qt::AlignRight | Qt::AlignTop);
}
Element &Element::center()
{
    return align(Qt::AlignHCenter | Qt::AlignTop);
}
Element &Element::fromCursor(QString c)
{
    // Text, pictures and check boxes read from a cursor; lines and rectangles have none and stay
    // unchanged.
    if (auto *t = std::get_if<TextElement>(&body))
        t->cursor = c;
    else if (auto *i = std::get_if<ImageElement>(&body))
        i->cursor = c;
    else if (auto *b = std::get_if<CheckBoxElement>(&body))
        b->cursor = c;
    return *this;
}
Element &Element::resetOn(QString group)
{
    return onText(*this, [&group](TextElement &t) { t.resetGroup = group; });
}
Element &Element::grow()
{
    return onText(*this, [](TextElement &t) { t.canGrow = true; });
}
Element &Element::wrap()
{
    return onText(*this, [](TextElement &t) { t.wordWrap = true; });
}
Element &Element::hidden()
{
    visible = false;
    return *this;
}
Element &Element::growingWith(QString n)
{
    growWith = std::move(n);
    return *this;
}
Element &Element::colored(QColor c)
{
    if (auto *t = std::get_if<TextElement>(&body))
        t->color = c;
    else if (auto *l = std::get_if<LineElement>(&body))
        l->color = c;
    else if (auto *r = std::get_if<RectElement>(&body))
        r->color = c;
    return *this;
}

Band &Band::named(QString n)
{
    name = std::move(n);
    return *this;
}
Band &Band::unsplit()
{
    canSplit = false;
    return *this;
}
Band &Band::with(SubReport sub)
{
    subReports.push_back(std::move(sub));
    return *this;
}

Group &Group::onNewPage()
{
    newPage = true;
    return *this;
}
Group &Group::keptTogether()
{
    keepTogether = true;
    return *this;
}
Group &Group::repeatingHeader()
{
    repeatHeader = true;
    return *this;
}
Group &Group::restartingPageNumbers()
{
    resetPageNumber = true;
    return *this;
}

QSizeF PageSetup::sizeMm() const
{
    // The size is looked up in portrait and turned only for landscape: A4 is 210 x 297 mm, or 297
    // x 210 when transposed.
    const QSizeF portrait = QPageSize::size(size, QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

QRectF PageSetup::contentMm() const
{
    // Margins come off after the page is turned, so the left margin stays on the left in landscape
    // too. Portrait A4 with margins of 10 gives a rectangle at (10, 10) of 190 x 277 mm, measured
    // from the page's corner.
    return QRectF(QPointF(0, 0), sizeMm()).marginsRemoved(margins);
}

Element *ReportLayout::element(const QString &name)
{
    Element *found = nullptr;
    forEachBand(*this, [&](Band &band) {
        for (Element &e : band.elements) {
            if (e.name == name) {
                // Points into the band's own vector, so adding or removing elements there can
                // invalidate the result. The true below ends the whole walk, which makes the first
                // match in walk order win.
                found = &e;
                return true;
            }
        }
        return false;
    });
    return found;
}

Band *ReportLayout::band(const QString &name)
{
    Band *found = nullptr;
    forEachBand(*this, [&](Band &band) {
        // An empty name matches the first unnamed band in walk order.
        if (band.name == name)
            found = &band;
        return found != nullptr;
    });
    return found;
}

Section *ReportLayout::subReportSection(const QString &subReportName)
{
    Section *found = nullptr;
    forEachBand(*this, [&](Band &band) {
        // The band is searched to its end, so of two sub-reports with the same name in one band
        // the later is returned; between bands, the one visited first decides.
        for (SubReport &sub : band.subReports) {
            if (sub.name == subReportName)
                found = &sub.section;
        }
        return found != nullptr;
    });
    return found;
}

bool ReportLayout::usesPageCount() const
{
    bool uses = false;
    // The walk takes a mutable layout because the look-ups hand out mutable pointers; the cast
    // holds only as long as this visitor just reads. Visibility is not checked, so a hidden page
    // count element also makes the result true.
    forEachBand(const_cast<ReportLayout &>(*this), [&](Band &band) {
        for (const Element &e : band.elements) {
            const TextElement *t = e.text();
            if (t && t->source == TextSource::System
                && (t->system == SystemValue::PageCount || t->system == SystemValue::PageNOfM))
                uses = true;
        }
        return uses;
    });
    return uses;
}

} // namespace velta::framework::report
