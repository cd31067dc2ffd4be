/*
 * Turns short calls into the plain layout structs. The text kinds all go through textElement() and
 * differ in their source and in what the text means: the caption itself for a label, a field name
 * for fields and sums. The results are values that the caller can modify by chaining and nest
 * through band(), group() and subReport().
 */
#include "framework/report/ReportBuilder.h"

#include "framework/report/internal/BandLayout.h"

namespace velta::framework::report::build {

namespace {
Element textElement(TextSource source, QString text, QRectF mm, QString format = {})
{
    TextElement t;
    t.source = source;
    t.text = std::move(text);
    t.format = std::move(format);
    // Element is an aggregate, so the values follow its member order: name, rect, visible,
    // growWith, body. A change of that order must be carried into the initializers here.
    return Element{{}, mm, true, {}, std::move(t)};
}
} // namespace

Element label(QString text, QRectF mm)
{
    return textElement(TextSource::Static, std::move(text), mm);
}

Element field(QString fieldName, QRectF mm, QString format)
{
    return textElement(TextSource::Field, std::move(fieldName), mm, std::move(format));
}

Element memo(QString fieldName, QRectF mm)
{
    // grow() returns a reference to the temporary field, which is copied into the result before
    // the temporary ends.
    return field(std::move(fieldName), mm).grow();
}

Element sum(QString fieldName, QRectF mm, QString format, QString resetGroup)
{
    return textElement(TextSource::Sum, std::move(fieldName), mm, std::move(format)).resetOn(std::move(resetGroup));
}

Element count(QRectF mm, QString resetGroup)
{
    return textElement(TextSource::Count, {}, mm).resetOn(std::move(resetGroup));
}

Element system(SystemValue value, QRectF mm, QString format)
{
    Element e = textElement(TextSource::System, {}, mm, std::move(format));
    // text() cannot be null here, as textElement() has just stored a TextElement.
    e.text()->system = value;
    return e;
}

Element hline(double top, double left, double right, double penWidth)
{
    // hline(12, 0, 190) gives the rectangle {0, 12, 190, 0}: the fixed position comes first, then
    // the two ends, and the zero height makes the line horizontal.
    return Element{{}, QRectF(left, top, right - left, 0), true, {}, LineElement{penWidth, Qt::black}};
}

Element vline(double left, double top, double bottom, double penWidth)
{
    return Element{{}, QRectF(left, top, 0, bottom - top), true, {}, LineElement{penWidth, Qt::black}};
}

Element box(QRectF mm, double penWidth)
{
    return Element{{}, mm, true, {}, RectElement{penWidth, Qt::black, QColor()}};
}

Element picture(QString name, QRectF mm, QByteArray data)
{
    ImageElement image;
    image.data = std::move(data);
    return Element{std::move(name), mm, true, {}, std::move(image)};
}

Element pictureField(QString fieldName, QRectF mm)
{
    ImageElement image;
    image.field = std::move(fieldName);
    return Element{{}, mm, true, {}, std::move(image)};
}

Element checkBox(QString fieldName, QRectF mm, QString checkedValue)
{
    CheckBoxElement check;
    check.field = std::move(fieldName);
    check.checkedValue = std::move(checkedValue);
    return Element{{}, mm, true, {}, std::move(check)};
}

Band band(double height, std::initializer_list<Element> elements)
{
    Band b;
    b.height = height;
    // Items of an initializer_list are const, so they are copied rather than moved.
    b.elements.assign(elements.begin(), elements.end());
    return b;
}

Group group(QString field, Band header, Band footer)
{
    Group g;
    // The name is copied before field is moved from; in the other order it could end up empty.
    g.name = field;
    g.field = std::move(field);
    g.header = std::move(header);
    g.footer = std::move(footer);
    return g;
}

SubReport subReport(QString name, QString cursor, double top, double left)
{
    SubReport sub;
    sub.name = std::move(name);
    sub.top = top;
    sub.left = left;
    sub.section.cursor = std::move(cursor);
    return sub;
}

double textWidth(const ReportLayout &layout, const Element &element)
{
    const TextElement *t = element.text();
    if (!t)
        return 0;
    // The stored text is measured as it stands, so for a Field element this would be the width of
    // the field's name.
    return detail::textWidthMm(t->text, detail::reportFont(t->font, layout.fontFamily, layout.fontSize));
}

} // namespace velta::framework::report::build
