#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <variant>
#include <vector>

// The result of the layout pass: pages of drawing primitives in millimetres from the
// page's top-left corner. Every output (preview, printer, PDF) draws these same pages.
namespace velta::framework::report {

// Texts whose value is only known when the page is drawn.
enum class PageField { None, PageNumber, PageCount, PageNOfM };

struct TextRun
{
    QRectF rect;
    QString text; // for PageNOfM the template with %1 and %2
    QFont font;
    QColor color = Qt::black;
    int flags = Qt::AlignLeft | Qt::AlignTop; // Qt::AlignmentFlag | Qt::TextWordWrap
    PageField pageField = PageField::None;
};

struct LineRun
{
    QLineF line;
    double width = 0.2;
    QColor color = Qt::black;
};

struct RectRun
{
    QRectF rect;
    double penWidth = 0.2; // 0: no frame
    QColor color = Qt::black;
    QColor fill; // invalid: not filled
};

struct ImageRun
{
    QRectF rect;
    QImage image;
};

using Primitive = std::variant<TextRun, LineRun, RectRun, ImageRun>;

struct Page
{
    QSizeF size; // mm
    int number = 1;  // within its page set
    int pageSet = 0; // index into the page set sizes of the run
    std::vector<Primitive> items;
};

struct PageNumbering
{
    int number = 1;
    int count = 1;
};

// The text shown for a TextRun on a page with the given numbering.
QString resolvedText(const TextRun &run, PageNumbering numbering);

// Top and bottom of a primitive (mm).
double primitiveTop(const Primitive &p);
double primitiveBottom(const Primitive &p);

} // namespace velta::framework::report
