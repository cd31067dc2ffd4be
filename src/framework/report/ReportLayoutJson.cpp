/*
 * Converts a report layout to JSON and back. Saving walks from the layout through sections, bands
 * and elements; sections and bands call each other, because a band can hold sub-reports that have
 * sections of their own. Loading mirrors that walk, so a key or default changed on one side has to
 * change on the other too. The name tables at the top serve both directions. Loading ends at the
 * first LoadError, which layoutFromJson turns into an empty result and a message.
 */
#include "framework/report/ReportLayoutJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>
#include <utility>

namespace velta::framework::report {

namespace {

// Carries a failure from the nested readers up to layoutFromJson, which catches this type and no
// other. A reader called from anywhere else would let it escape.
struct LoadError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The array behind a braced list lives as long as the table it initialises, here the whole
// program. The names are stored in saved layouts, so changing one makes layouts that use it
// unreadable.
template<typename E>
using NameTable = std::initializer_list<std::pair<E, const char *>>;

const NameTable<TextSource> textSources = {{TextSource::Static, "static"},
                                           {TextSource::Field, "field"},
                                           {TextSource::System, "system"},
                                           {TextSource::Sum, "sum"},
                                           {TextSource::Count, "count"}};
const NameTable<SystemValue> systemValues = {{SystemValue::PageNumber, "pageNumber"},
                                             {SystemValue::PageCount, "pageCount"},
                                             {SystemValue::PageNOfM, "pageNOfM"},
                                             {SystemValue::Date, "date"},
                                             {SystemValue::Time, "time"},
                                             {SystemValue::DateTime, "dateTime"}};
// Each entry is a single bit, so alignmentToJson can test them one by one and alignmentFromJson
// can join them again.
const NameTable<Qt::AlignmentFlag> alignments = {{Qt::AlignLeft, "left"},     {Qt::AlignRight, "right"},
                                                 {Qt::AlignHCenter, "hcenter"}, {Qt::AlignJustify, "justify"},
                                                 {Qt::AlignTop, "top"},       {Qt::AlignBottom, "bottom"},
                                                 {Qt::AlignVCenter, "vcenter"}};

template<typename E>
QString nameOf(const NameTable<E> &table, E value)
{
    for (const auto &[v, n] : table) {
        if (v == value)
            return QString::fromLatin1(n);
    }
    // A value without an entry gets an empty name, which valueOf refuses on loading, so a new
    // enumerator needs its line in the table.
    return {};
}

// Only a missing key gives the fallback. A null, a number or a misspelt name throws, since
// toString() makes an empty string of a non-string and no entry matches that.
template<typename E>
E valueOf(const NameTable<E> &table, const QJsonValue &json, E fallback)
{
    if (json.isUndefined())
        return fallback;
    const QString name = json.toString();
    for (const auto &[v, n] : table) {
        if (name == QLatin1String(n))
            return v;
    }
    throw LoadError("unknown value \"" + name.toStdString() + "\"");
}

QJsonArray rectToJson(const QRectF &r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}

// A missing or wrongly sized array is an error and not an empty rectangle, so every element must
// carry its geometry. Entries that are not numbers read as 0.
QRectF rectFromJson(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    if (a.size() != 4)
        throw LoadError("a rectangle needs [left, top, width, height]");
    return QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
}

// The value is an ordinary argument and is computed even when the condition is false, so it must
// be valid to compute in both cases.
void putIf(QJsonObject &o, const char *key, bool condition, const QJsonValue &value)
{
    if (condition)
        o.insert(QLatin1String(key), value);
}

// Opaque colours take the short form and others put alpha first: black at alpha 128 becomes
// "#80000000". QColor reads both forms back.
QString colorName(const QColor &c)
{
    return c.isValid() ? c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb) : QString();
}

// The fallback stands in for a missing key only. A string that QColor cannot parse gives an
// invalid colour, not a LoadError.
QColor colorFrom(const QJsonValue &v, QColor fallback)
{
    return v.isUndefined() ? fallback : QColor(v.toString());
}

// --- saving --------------------------------------------------------------------------------

QJsonObject sectionToJson(const Section &section);

// Writes only what is set, so a default font gives an empty object. fontFromJson reads the absent
// keys as no family, size 0 and false.
QJsonObject fontToJson(const FontSpec &f)
{
    QJsonObject o;
    putIf(o, "family", !f.family.isEmpty(), f.family);
    putIf(o, "size", f.pointSize > 0, f.pointSize);
    putIf(o, "bold", f.bold, true);
    putIf(o, "italic", f.italic, true);
    putIf(o, "underline", f.underline, true);
    return o;
}

// Joins the names in table order, so Qt::AlignCenter becomes "hcenter,vcenter". No flags at all
// gives an empty string, which loads as no flags, whereas a missing key loads as the default.
QString alignmentToJson(Qt::Alignment a)
{
    QStringList names;
    for (const auto &[flag, n] : alignments) {
        if (a & flag)
            names.append(QString::fromLatin1(n));
    }
    return names.join(u',');
}

// Visitor that adds the keys of one element body to the object it refers to. The "type" it writes
// is what bodyFromJson uses to choose the body again, so a new body type needs a branch in both.
struct BodyWriter
{
    QJsonObject &o;
    void operator()(const TextElement &t) const
    {
        // A default element supplies the values to compare with, so the omitted keys follow the
        // defaults in TextElement. bodyFromJson starts from the same defaults for source,
        // alignment and colour.
        const TextElement d;
        o.insert(QLatin1String("type"), QStringLiteral("text"));
        putIf(o, "source", t.source != d.source, nameOf(textSources, t.source));
        putIf(o, "text", !t.text.isEmpty(), t.text);
        // Depends on the source, not on the value: the system value is kept only for texts that
        // use it, and for those it is written even at its default.
        putIf(o, "system", t.source == TextSource::System, nameOf(systemValues, t.system));
        putIf(o, "cursor", !t.cursor.isEmpty(), t.cursor);
        putIf(o, "format", !t.format.isEmpty(), t.format);
        putIf(o, "resetGroup", !t.resetGroup.isEmpty(), t.resetGroup);
        putIf(o, "align", t.alignment != d.alignment, alignmentToJson(t.alignment));
        putIf(o, "font", t.font != d.font, fontToJson(t.font));
        putIf(o, "color", t.color != d.color, colorName(t.color));
        putIf(o, "canGrow", t.canGrow, true);
        putIf(o, "wordWrap", t.wordWrap, true);
    }
    void operator()(const LineElement &l) const
    {
        o.insert(QLatin1String("type"), QStringLiteral("line"));
        o.insert(QLatin1String("penWidth"), l.penWidth);
        putIf(o, "color", l.color != QColor(Qt::black), colorName(l.color));
    }
    void operator()(const RectElement &r) const
    {
        o.insert(QLatin1String("type"), QStringLiteral("rect"));
        o.insert(QLatin1String("penWidth"), r.penWidth);
        putIf(o, "color", r.color != QColor(Qt::black), colorName(r.color));
        // An invalid fill means not filled. Leaving the key out brings it back, because the
        // loader's fallback is an invalid QColor.
        putIf(o, "fill", r.fill.isValid(), colorName(r.fill));
    }
    void operator()(const ImageElement &i) const
    {
        o.insert(QLatin1String("type"), QStringLiteral("image"));
        // JSON has no binary type, so the image bytes travel as Base64 text.
        putIf(o, "data", !i.data.isEmpty(), QString::fromLatin1(i.data.toBase64()));
        putIf(o, "field", !i.field.isEmpty(), i.field);
        putIf(o, "cursor", !i.cursor.isEmpty(), i.cursor);
        // Defaults to true, so only false is written; "visible" and "canSplit" below work the same
        // way.
        putIf(o, "keepAspect", !i.keepAspect, false);
    }
    void operator()(const CheckBoxElement &c) const
    {
        o.insert(QLatin1String("type"), QStringLiteral("checkbox"));
        o.insert(QLatin1String("field"), c.field);
        putIf(o, "cursor", !c.cursor.isEmpty(), c.cursor);
        o.insert(QLatin1String("checkedValue"), c.checkedValue);
        o.insert(QLatin1String("penWidth"), c.penWidth);
    }
};

// Body and element share one flat object, so a body key must not be called "name", "rect",
// "visible" or "growWith", or the later insert would replace it.
QJsonObject elementToJson(const Element &e)
{
    QJsonObject o;
    std::visit(BodyWriter{o}, e.body);
    putIf(o, "name", !e.name.isEmpty(), e.name);
    o.insert(QLatin1String("rect"), rectToJson(e.rect));
    putIf(o, "visible", !e.visible, false);
    putIf(o, "growWith", !e.growWith.isEmpty(), e.growWith);
    return o;
}

// Height is written even when 0, while flags and lists appear only when they differ from the
// loader's fallback.
QJsonObject bandToJson(const Band &b)
{
    QJsonObject o;
    putIf(o, "name", !b.name.isEmpty(), b.name);
    o.insert(QLatin1String("height"), b.height);
    putIf(o, "visible", !b.visible, false);
    putIf(o, "canSplit", !b.canSplit, false);
    QJsonArray elements;
    for (const Element &e : b.elements)
        elements.append(elementToJson(e));
    putIf(o, "elements", !elements.isEmpty(), elements);
    QJsonArray subs;
    for (const SubReport &s : b.subReports) {
        QJsonObject so;
        so.insert(QLatin1String("name"), s.name);
        so.insert(QLatin1String("top"), s.top);
        putIf(so, "left", s.left != 0, s.left);
        // Recurses through sectionToJson, and a section converts its bands here again, so nesting
        // ends only where a band has no sub-reports.
        so.insert(QLatin1String("section"), sectionToJson(s.section));
        subs.append(so);
    }
    putIf(o, "subReports", !subs.isEmpty(), subs);
    return o;
}

// An empty band is left out unless it has a name, and bandFromJson gives a default band for the
// missing key.
void putBand(QJsonObject &o, const char *key, const Band &b)
{
    putIf(o, key, !b.isEmpty() || !b.name.isEmpty(), bandToJson(b));
}

QJsonObject sectionToJson(const Section &s)
{
    QJsonObject o;
    o.insert(QLatin1String("cursor"), s.cursor);
    putBand(o, "title", s.title);
    putBand(o, "columnHeader", s.columnHeader);
    QJsonArray groups;
    for (const Group &g : s.groups) {
        QJsonObject go;
        // The name is dropped when it equals the field: a group on "city" named "city" stores only
        // the field. An empty name on such a group is stored, so it does not come back as "city".
        putIf(go, "name", g.name != g.field, g.name);
        go.insert(QLatin1String("field"), g.field);
        putIf(go, "newPage", g.newPage, true);
        putIf(go, "keepTogether", g.keepTogether, true);
        putIf(go, "repeatHeader", g.repeatHeader, true);
        putIf(go, "resetPageNumber", g.resetPageNumber, true);
        putBand(go, "header", g.header);
        putBand(go, "footer", g.footer);
        groups.append(go);
    }
    putIf(o, "groups", !groups.isEmpty(), groups);
    putBand(o, "detail", s.detail);
    putBand(o, "summary", s.summary);
    return o;
}

// --- loading -------------------------------------------------------------------------------

Section sectionFromJson(const QJsonObject &o);

FontSpec fontFromJson(const QJsonObject &o)
{
    FontSpec f;
    f.family = o.value(QLatin1String("family")).toString();
    f.pointSize = o.value(QLatin1String("size")).toDouble(0);
    f.bold = o.value(QLatin1String("bold")).toBool(false);
    f.italic = o.value(QLatin1String("italic")).toBool(false);
    f.underline = o.value(QLatin1String("underline")).toBool(false);
    return f;
}

// A missing key keeps the fallback, but a present list replaces it completely: "right" alone
// carries no vertical flag over from the default. Spaces around names are allowed and one unknown
// name fails the load.
Qt::Alignment alignmentFromJson(const QJsonValue &v, Qt::Alignment fallback)
{
    if (v.isUndefined())
        return fallback;
    Qt::Alignment a;
    for (const QString &name : v.toString().split(u',', Qt::SkipEmptyParts))
        a |= valueOf(alignments, QJsonValue(name.trimmed()), Qt::AlignLeft);
    return a;
}

// Chooses the body by "type"; a missing or unknown type throws, since there is no neutral element
// to fall back on.
ElementBody bodyFromJson(const QJsonObject &o)
{
    const QString type = o.value(QLatin1String("type")).toString();
    // Gives an empty string for a key that is missing or not a string, which matches the saving
    // side leaving out empty strings.
    auto str = [&o](const char *key) { return o.value(QLatin1String(key)).toString(); };
    if (type == QLatin1String("text")) {
        TextElement t;
        t.source = valueOf(textSources, o.value(QLatin1String("source")), t.source);
        t.text = str("text");
        t.system = valueOf(systemValues, o.value(QLatin1String("system")), t.system);
        t.cursor = str("cursor");
        t.format = str("format");
        t.resetGroup = str("resetGroup");
        t.alignment = alignmentFromJson(o.value(QLatin1String("align")), t.alignment);
        t.font = fontFromJson(o.value(QLatin1String("font")).toObject());
        t.color = colorFrom(o.value(QLatin1String("color")), t.color);
        t.canGrow = o.value(QLatin1String("canGrow")).toBool(false);
        t.wordWrap = o.value(QLatin1String("wordWrap")).toBool(false);
        return t;
    }
    // The braces here and below fill members in their declaration order, so reordering these
    // structs changes what is read. Swapping two members of the same type would still compile.
    if (type == QLatin1String("line"))
        return LineElement{o.value(QLatin1String("penWidth")).toDouble(0.2), colorFrom(o.value(QLatin1String("color")), Qt::black)};
    if (type == QLatin1String("rect"))
        return RectElement{o.value(QLatin1String("penWidth")).toDouble(0.2), colorFrom(o.value(QLatin1String("color")), Qt::black),
                           colorFrom(o.value(QLatin1String("fill")), QColor())};
    if (type == QLatin1String("image"))
        return ImageElement{QByteArray::fromBase64(str("data").toLatin1()), str("field"), str("cursor"),
                            o.value(QLatin1String("keepAspect")).toBool(true)};
    // Without a "checkedValue" string the box compares with "1"; an empty string that is present
    // is kept.
    if (type == QLatin1String("checkbox"))
        return CheckBoxElement{str("field"), str("cursor"), o.value(QLatin1String("checkedValue")).toString(QStringLiteral("1")),
                               o.value(QLatin1String("penWidth")).toDouble(0.2)};
    throw LoadError("unknown element type \"" + type.toStdString() + "\"");
}

// The body is read first, so an element with an unknown type and no rectangle reports the type.
Element elementFromJson(const QJsonObject &o)
{
    Element e;
    e.body = bodyFromJson(o);
    e.name = o.value(QLatin1String("name")).toString();
    e.rect = rectFromJson(o.value(QLatin1String("rect")));
    e.visible = o.value(QLatin1String("visible")).toBool(true);
    e.growWith = o.value(QLatin1String("growWith")).toString();
    return e;
}

// A missing key gives a default Band, while a band that is present without a height gets height 0.
// Array entries that are not objects read as empty objects, so such an element fails on its type.
Band bandFromJson(const QJsonValue &v)
{
    Band b;
    if (v.isUndefined())
        return b;
    const QJsonObject o = v.toObject();
    b.name = o.value(QLatin1String("name")).toString();
    b.height = o.value(QLatin1String("height")).toDouble(0);
    b.visible = o.value(QLatin1String("visible")).toBool(true);
    b.canSplit = o.value(QLatin1String("canSplit")).toBool(true);
    for (const QJsonValue &e : o.value(QLatin1String("elements")).toArray())
        b.elements.push_back(elementFromJson(e.toObject()));
    for (const QJsonValue &s : o.value(QLatin1String("subReports")).toArray()) {
        const QJsonObject so = s.toObject();
        SubReport sub;
        sub.name = so.value(QLatin1String("name")).toString();
        sub.top = so.value(QLatin1String("top")).toDouble(0);
        sub.left = so.value(QLatin1String("left")).toDouble(0);
        // Inverse of the recursion in bandToJson; an error in a nested section ends the whole
        // load.
        sub.section = sectionFromJson(so.value(QLatin1String("section")).toObject());
        b.subReports.push_back(std::move(sub));
    }
    return b;
}

Section sectionFromJson(const QJsonObject &o)
{
    Section s;
    s.cursor = o.value(QLatin1String("cursor")).toString();
    s.title = bandFromJson(o.value(QLatin1String("title")));
    s.columnHeader = bandFromJson(o.value(QLatin1String("columnHeader")));
    for (const QJsonValue &gv : o.value(QLatin1String("groups")).toArray()) {
        const QJsonObject go = gv.toObject();
        Group g;
        g.field = go.value(QLatin1String("field")).toString();
        // The field has to be read first, as it is the fallback for the name that saving leaves
        // out.
        g.name = go.value(QLatin1String("name")).toString(g.field);
        g.newPage = go.value(QLatin1String("newPage")).toBool(false);
        g.keepTogether = go.value(QLatin1String("keepTogether")).toBool(false);
        g.repeatHeader = go.value(QLatin1String("repeatHeader")).toBool(false);
        g.resetPageNumber = go.value(QLatin1String("resetPageNumber")).toBool(false);
        g.header = bandFromJson(go.value(QLatin1String("header")));
        g.footer = bandFromJson(go.value(QLatin1String("footer")));
        s.groups.push_back(std::move(g));
    }
    s.detail = bandFromJson(o.value(QLatin1String("detail")));
    s.summary = bandFromJson(o.value(QLatin1String("summary")));
    return s;
}

// Searches the ids for the one whose key matches, since the file stores QPageSize::key() and not
// the enum number. The comparison is case-sensitive: "A4" is found, "a4" throws.
QPageSize::PageSizeId pageSizeFromKey(const QString &key)
{
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        if (QPageSize::key(QPageSize::PageSizeId(id)) == key)
            return QPageSize::PageSizeId(id);
    }
    throw LoadError("unknown page size \"" + key.toStdString() + "\"");
}

} // namespace

QJsonObject layoutToJson(const ReportLayout &layout)
{
    const ReportLayout defaults;
    QJsonObject o;
    putIf(o, "name", !layout.name.isEmpty(), layout.name);
    putIf(o, "title", !layout.title.isEmpty(), layout.title);
    const QMarginsF &m = layout.page.margins;
    // Page and font are written in full, even at their defaults, so a saved layout keeps its paper
    // and base font if those defaults change later.
    o.insert(QLatin1String("page"),
             QJsonObject{{QLatin1String("size"), QPageSize::key(layout.page.size)},
                         {QLatin1String("orientation"), layout.page.orientation == QPageLayout::Landscape
                                                            ? QStringLiteral("landscape")
                                                            : QStringLiteral("portrait")},
                         {QLatin1String("margins"), QJsonArray{m.left(), m.top(), m.right(), m.bottom()}}});
    o.insert(QLatin1String("font"), QJsonObject{{QLatin1String("family"), layout.fontFamily},
                                                {QLatin1String("size"), layout.fontSize}});
    putBand(o, "pageHeader", layout.pageHeader);
    putBand(o, "pageFooter", layout.pageFooter);
    o.insert(QLatin1String("body"), sectionToJson(layout.body));
    return o;
}

// The layout is built inside the try block, so a failure discards the half-read one. The error
// string is written only on failure and may be null; exceptions other than LoadError pass through.
std::optional<ReportLayout> layoutFromJson(const QJsonObject &o, QString *error)
{
    try {
        ReportLayout layout;
        layout.name = o.value(QLatin1String("name")).toString();
        layout.title = o.value(QLatin1String("title")).toString();
        const QJsonObject page = o.value(QLatin1String("page")).toObject();
        // The test keeps the default paper for a missing size; without it the empty key would be
        // refused as unknown.
        if (page.contains(QLatin1String("size")))
            layout.page.size = pageSizeFromKey(page.value(QLatin1String("size")).toString());
        // Anything other than "landscape" reads as portrait, a missing key included.
        layout.page.orientation = page.value(QLatin1String("orientation")).toString() == QLatin1String("landscape")
            ? QPageLayout::Landscape
            : QPageLayout::Portrait;
        const QJsonArray m = page.value(QLatin1String("margins")).toArray();
        // The order is left, top, right, bottom, unlike a rectangle's width and height at the end.
        // An array of another length keeps the default margins and does not fail the load.
        if (m.size() == 4)
            layout.page.margins = QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble());
        const QJsonObject font = o.value(QLatin1String("font")).toObject();
        layout.fontFamily = font.value(QLatin1String("family")).toString(layout.fontFamily);
        layout.fontSize = font.value(QLatin1String("size")).toDouble(layout.fontSize);
        layout.pageHeader = bandFromJson(o.value(QLatin1String("pageHeader")));
        layout.pageFooter = bandFromJson(o.value(QLatin1String("pageFooter")));
        layout.body = sectionFromJson(o.value(QLatin1String("body")).toObject());
        return layout;
    } catch (const LoadError &e) {
        if (error)
            *error = QString::fromStdString(e.what());
        return std::nullopt;
    }
}

QByteArray saveLayout(const ReportLayout &layout)
{
    return QJsonDocument(layoutToJson(layout)).toJson(QJsonDocument::Indented);
}

// Handles text that is not JSON or not an object, then leaves the content to layoutFromJson. In
// both stages the error pointer may be null.
std::optional<ReportLayout> loadLayout(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Also true after a syntax error, when the document is null. Valid JSON such as [] has no
    // parse error to quote, so it gets the fixed message.
    if (!doc.isObject()) {
        if (error)
            *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                  : QStringLiteral("a report layout is a JSON object");
        return std::nullopt;
    }
    return layoutFromJson(doc.object(), error);
}

} // namespace velta::framework::report
