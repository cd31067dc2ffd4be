/*
 * Gives the text of a run once its page numbers are known, and finds the vertical extent of
 * drawing primitives.
 */
#include "framework/report/ReportPage.h"

#include <algorithm>

namespace velta::framework::report {

QString resolvedText(const TextRun &run, PageNumbering numbering)
{
    switch (run.pageField) {
    case PageField::None:
        return run.text;
    case PageField::PageNumber:
        return QString::number(numbering.number);
    case PageField::PageCount:
        return QString::number(numbering.count);
    case PageField::PageNOfM:
        // The first arg() fills %1 and the second %2: "%1 of %2" on page 3 of 12 becomes "3 of
        // 12".
        return run.text.arg(numbering.number).arg(numbering.count);
    }
    return run.text;
}

namespace {
struct VerticalExtent
{
    std::pair<double, double> operator()(const TextRun &t) const { return {t.rect.top(), t.rect.bottom()}; }
    std::pair<double, double> operator()(const LineRun &l) const
    {
        // A line may run upwards, so its ends are sorted: from y 8 to y 5 gives top 5, bottom 8.
        return std::minmax(l.line.y1(), l.line.y2());
    }
    std::pair<double, double> operator()(const RectRun &r) const { return {r.rect.top(), r.rect.bottom()}; }
    std::pair<double, double> operator()(const ImageRun &i) const { return {i.rect.top(), i.rect.bottom()}; }
};
} // namespace

double primitiveTop(const Primitive &p)
{
    return std::visit(VerticalExtent{}, p).first;
}

double primitiveBottom(const Primitive &p)
{
    return std::visit(VerticalExtent{}, p).second;
}

} // namespace velta::framework::report
