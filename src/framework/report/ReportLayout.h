#pragma once

#include <QByteArray>
#include <QColor>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

// A report layout is plain data: a tree of bands and elements, measured in millimetres,
// that can be written to and read from JSON (ReportLayoutJson.h) or declared in C++
// (ReportBuilder.h). Names of bands and elements are what hooks use to reach them.
namespace velta::framework::report {

struct FontSpec
{
    QString family;        // empty: the report's family
    double pointSize = 0;  // 0: the report's size
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec &o) const
    {
        return pointSize == o.pointSize && bold == o.bold && italic == o.italic && underline == o.underline
               && family == o.family;
    }
};

enum class TextSource {
    Static, // `text` itself
    Field,  // the value of field `text`
    System, // a system value
    Sum,    // sum of field `text` over the rows since `resetGroup` started (whole section when empty)
    Count,  // count of rows since `resetGroup` started: a running line number in a detail band
};

enum class SystemValue {
    PageNumber,
    PageCount, // pages of the report, or of the page set of a group that restarts numbering
    PageNOfM,  // `format` holds the template, "%1 de %2" by default
    Date,      // date of issue, `format` default "dd/mm/yyyy"
    Time,      // "hh:nn"
    DateTime,  // "dd/mm/yyyy hh:nn"
};

struct TextElement
{
    TextSource source = TextSource::Static;
    QString text;
    SystemValue system = SystemValue::PageNumber;
    QString cursor;     // Field/Sum: the cursor read; empty for the section's own
    QString format;     // display format
    QString resetGroup; // Sum/Count
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    FontSpec font;
    QColor color = Qt::black;
    bool canGrow = false;  // wraps words; the band grows to show every line
    bool wordWrap = false; // wraps words inside the fixed box

    bool operator==(const TextElement &) const = default;
};

// From the element's top-left to its bottom-right corner (height 0: horizontal rule).
struct LineElement
{
    double penWidth = 0.2;
    QColor color = Qt::black;
    bool operator==(const LineElement &) const = default;
};

struct RectElement
{
    double penWidth = 0.2;
    QColor color = Qt::black;
    QColor fill; // invalid: not filled
    bool operator==(const RectElement &) const = default;
};

// A picture from bytes given with the layout (a logo set before printing) or from a field.
struct ImageElement
{
    QByteArray data;
    QString field;
    QString cursor;
    bool keepAspect = true;
    bool operator==(const ImageElement &) const = default;
};

struct CheckBoxElement
{
    QString field;
    QString cursor;
    QString checkedValue = QStringLiteral("1");
    double penWidth = 0.2;
    bool operator==(const CheckBoxElement &) const = default;
};

using ElementBody = std::variant<TextElement, LineElement, RectElement, ImageElement, CheckBoxElement>;

struct Element
{
    QString name;
    QRectF rect; // mm, from the band's top-left
    bool visible = true;
    QString growWith; // a growing text of the same band whose growth this element takes on
    ElementBody body;

    bool operator==(const Element &) const = default;

    TextElement *text() { return std::get_if<TextElement>(&body); }
    const TextElement *text() const { return std::get_if<TextElement>(&body); }
    ImageElement *image() { return std::get_if<ImageElement>(&body); }

    // Fluent set-up for declaring layouts in C++; text modifiers do nothing on other kinds.
    Element &named(QString n);
    Element &bold(bool on = true);
    Element &italic(bool on = true);
    Element &underline(bool on = true);
    Element &size(double points);
    Element &family(QString f);
    Element &align(Qt::Alignment a);
    Element &right();
    Element &center();
    Element &fromCursor(QString c);
    Element &resetOn(QString group);
    Element &grow();
    Element &wrap();
    Element &hidden();
    Element &growingWith(QString name);
    Element &colored(QColor c);
};

struct SubReport;

struct Band
{
    QString name;
    double height = 0; // mm
    bool visible = true;
    bool canSplit = true; // may break across pages between the lines of its growing texts
    std::vector<Element> elements;
    std::vector<SubReport> subReports; // each flows below the elements above its top

    bool isEmpty() const { return height <= 0 && elements.empty() && subReports.empty(); }
    bool operator==(const Band &) const;

    Band &named(QString n);
    Band &unsplit();
    Band &with(SubReport sub);
};

struct Group
{
    QString name;  // defaults to the field
    QString field; // a new group starts where its value changes
    bool newPage = false;
    bool keepTogether = false;
    bool repeatHeader = false;    // header printed again on each page the group continues on
    bool resetPageNumber = false; // a page set of its own: numbers and page count restart
    Band header;
    Band footer;

    bool operator==(const Group &) const = default;

    Group &onNewPage();
    Group &keptTogether();
    Group &repeatingHeader();
    Group &restartingPageNumbers();
};

// What one cursor prints: the main body of a report or a sub-report.
struct Section
{
    QString cursor;
    Band title;        // once, before everything
    Band columnHeader; // after the title, and again at the top of each page the section continues on
    std::vector<Group> groups; // outermost first
    Band detail;
    Band summary;

    bool operator==(const Section &) const = default;
};

struct SubReport
{
    QString name;
    double top = 0;  // mm from the top of its band
    double left = 0; // mm from the left of its band
    Section section;

    bool operator==(const SubReport &) const = default;
};

inline bool Band::operator==(const Band &) const = default;

struct PageSetup
{
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10}; // mm

    QSizeF sizeMm() const;
    QRectF contentMm() const;
    bool operator==(const PageSetup &) const = default;
};

struct ReportLayout
{
    QString name;
    QString title;
    PageSetup page;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 8;
    Band pageHeader;
    Band pageFooter;
    Section body;

    bool operator==(const ReportLayout &) const = default;

    // Look-ups through every band, sub-reports included; nullptr when absent.
    Element *element(const QString &name);
    Band *band(const QString &name);
    Section *subReportSection(const QString &subReportName);
    // Whether any element shows the page count (output then needs a counting pass).
    bool usesPageCount() const;
};

} // namespace velta::framework::report
