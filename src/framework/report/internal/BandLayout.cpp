/*
 * Turns the elements of a band into a Block of positioned primitives, in millimetres. layout()
 * reuses a stored block for bands that show no data and otherwise calls layOut(), which resolves
 * the values, wraps growing texts, moves what lies below them and records the heights where the
 * block may be cut. Block::splitAt() then divides a block at a given height. Texts are measured
 * against a one-pixel image set to 1200 dpi, and the layouter keeps widths, shortened texts,
 * formatted numbers and decoded pictures between calls.
 */
#include "framework/report/internal/BandLayout.h"

#include "framework/report/internal/Overloaded.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

namespace velta::framework::report::detail {

namespace {

constexpr double measureDpi = 1200;
// Tolerance in millimetres for comparing positions, so that rounding in sums of heights does not
// put an element on the wrong side of an edge.
constexpr double eps = 1e-6;

// At 1200 dpi, 1200 px give 25.4 mm; mmToPx is the inverse. Font metrics and wrap widths are in
// these pixels, block coordinates in millimetres.
double pxToMm(double px)
{
    return px * 25.4 / measureDpi;
}

double mmToPx(double mm)
{
    return mm * measureDpi / 25.4;
}

QString defaultDateFormat(SystemValue value)
{
    switch (value) {
    case SystemValue::Time:
        return QStringLiteral("hh:nn");
    case SystemValue::DateTime:
        return QStringLiteral("dd/mm/yyyy hh:nn");
    default:
        return QStringLiteral("dd/mm/yyyy");
    }
}

// Element of a band with the position it ends up at.
struct Placement
{
    const Element *element;
    double top;    // in the block
    double height; // after growing
};

} // namespace

// Moves the primitive in place. The visitor has no catch-all, so a new kind of Primitive has to be
// handled here before the code compiles.
void translate(Primitive &p, double dy)
{
    std::visit(Overloaded{[dy](TextRun &t) { t.rect.translate(0, dy); },
                          [dy](LineRun &l) { l.line.translate(0, dy); },
                          [dy](RectRun &r) { r.rect.translate(0, dy); },
                          [dy](ImageRun &i) { i.rect.translate(0, dy); }},
               p);
}

// The block itself is left unchanged. Positions in the second part start again at 0: a block 50
// high cut at 30 gives parts of 30 and 20.
std::pair<Block, Block> Block::splitAt(double y) const
{
    Block above;
    Block rest;
    above.height = y;
    rest.height = std::max(0.0, height - y);
    above.splittable = rest.splittable = splittable;
    // A break at the cut itself is dropped, being an edge of both parts now. Breaks at 10, 30 and
    // 45 cut at 30 leave 10 above and 15 in the rest.
    for (double b : breaks) {
        if (b < y - eps)
            above.breaks.push_back(b);
        else if (b > y + eps)
            rest.breaks.push_back(b - y);
    }
    for (const Primitive &item : items) {
        const double top = primitiveTop(item);
        const double bottom = primitiveBottom(item);
        // An item that ends at the cut stays above. This test comes before the one on the top, so
        // an item without height lying exactly on the cut goes into one part and not both.
        if (bottom <= y + eps) {
            above.items.push_back(item);
            continue;
        }
        if (top >= y - eps) {
            Primitive moved = item;
            translate(moved, -y);
            rest.items.push_back(std::move(moved));
            continue;
        }
        // A rectangle continues across the cut: one from 20 to 40 cut at 30 becomes 20 to 30 above
        // and 0 to 10 in the rest, both with the same pen and fill.
        std::visit(Overloaded{[&](const RectRun &r) {
                                  RectRun upper = r;
                                  upper.rect.setBottom(y);
                                  RectRun lower = r;
                                  lower.rect = QRectF(r.rect.left(), 0, r.rect.width(), bottom - y);
                                  above.items.push_back(upper);
                                  rest.items.push_back(lower);
                              },
                              [&](const LineRun &l) {
                                  // The ends are ordered from top to bottom, whichever way the
                                  // line was drawn. The cut point is interpolated: a line from
                                  // (0,10) to (20,30) cut at 15 is divided at x = 5. The division
                                  // needs ends at different heights, so a level line must have
                                  // been placed by the two tests above.
                                  const QPointF a = l.line.p1().y() <= l.line.p2().y() ? l.line.p1() : l.line.p2();
                                  const QPointF b = l.line.p1().y() <= l.line.p2().y() ? l.line.p2() : l.line.p1();
                                  const double x = a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
                                  LineRun upper = l;
                                  upper.line = QLineF(a, QPointF(x, y));
                                  LineRun lower = l;
                                  lower.line = QLineF(QPointF(x, 0), QPointF(b.x(), b.y() - y));
                                  above.items.push_back(upper);
                                  rest.items.push_back(lower);
                              },
                              [&](const auto &) {
                                  // Texts and images cannot be divided, so one that crosses the
                                  // cut moves whole to the top of the rest: a text from 25 to 35
                                  // cut at 30 lands at 0 to 10.
                                  Primitive moved = item;
                                  translate(moved, -top);
                                  rest.items.push_back(std::move(moved));
                              }},
                   item);
    }
    return {std::move(above), std::move(rest)};
}

BandLayouter::BandLayouter(const ReportLayout &layout, ValueFormatter formatter, QDateTime issueTime,
                           std::function<DataCursor *(const QString &)> cursorByName)
    : m_layout(layout)
    , m_format(std::move(formatter))
    , m_issueTime(std::move(issueTime))
    , m_cursorByName(std::move(cursorByName))
    , m_measure(1, 1, QImage::Format_ARGB32_Premultiplied)
{
    // QImage keeps its resolution as whole dots per metre: 1200 / 0.0254 rounds to 47244. Nothing
    // is painted on the image; it gives the font metrics and text layouts their resolution.
    const int dotsPerMeter = qRound(measureDpi / 0.0254);
    m_measure.setDotsPerMeterX(dotsPerMeter);
    m_measure.setDotsPerMeterY(dotsPerMeter);
}

// The arguments are the report's defaults: an empty family or a point size of zero or less in the
// specification takes them, while the styles come from the specification alone.
QFont reportFont(const FontSpec &fontSpec, const QString &family, double pointSize)
{
    QFont f(fontSpec.family.isEmpty() ? family : fontSpec.family);
    f.setPointSizeF(fontSpec.pointSize > 0 ? fontSpec.pointSize : pointSize);
    f.setBold(fontSpec.bold);
    f.setItalic(fontSpec.italic);
    f.setUnderline(fontSpec.underline);
    // Unhinted outlines measure the same at every resolution, so pages laid out here look
    // the same on screen, paper and PDF.
    f.setHintingPreference(QFont::PreferNoHinting);
    // Latin text needs no shaping: no ligatures, so PDF readers get the letters back ("fi").
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// Has no layouter at hand, so it builds its own measuring image. The resolution must stay the same
// as the constructor's, or widths from here and from the layouter would disagree.
double textWidthMm(const QString &text, const QFont &font)
{
    QImage measure(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = qRound(measureDpi / 0.0254);
    measure.setDotsPerMeterX(dotsPerMeter);
    measure.setDotsPerMeterY(dotsPerMeter);
    return pxToMm(QFontMetricsF(font, &measure).horizontalAdvance(text));
}

// Entries are matched by the specification asked for, not by the resolved font. They are held by
// pointer so that a returned reference, with its caches, stays valid when the list grows.
BandLayouter::Font &BandLayouter::font(const FontSpec &wanted)
{
    for (const std::unique_ptr<Font> &f : m_fonts) {
        if (f->style == wanted)
            return *f;
    }
    const QFont f = reportFont(wanted, m_layout.fontFamily, m_layout.fontSize);
    m_fonts.push_back(std::make_unique<Font>(Font{wanted, f, QFontMetricsF(f, &m_measure), {}, {}, {}, {}}));
    return *m_fonts.back();
}

// Splits the text into lines no wider than the box, all of the same height. Blank lines are kept:
// "A", an empty line and "B" give three lines. An empty text still gives one empty line.
BandLayouter::GrowingText BandLayouter::wrap(const QString &text, const Font &font, double widthMm)
{
    GrowingText result;
    result.lineHeight = pxToMm(font.metrics.lineSpacing());
    QString normalized = text;
    // The pair has to be replaced first: replacing the single carriage return before it would turn
    // one Windows line end into two breaks.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const double width = mmToPx(widthMm);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : normalized.split(u'\n')) {
        if (paragraph.isEmpty()) {
            result.lines.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, font.font, &m_measure);
        layout.setTextOption(option);
        layout.beginLayout();
        // The width must be set before the line's length is read, since it decides how many
        // characters the line takes. An invalid line marks the end of the paragraph.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            // The white space at which a line broke belongs to that line's range, so it is removed
            // here; a line of spaces alone becomes empty.
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            result.lines.append(piece);
        }
        layout.endLayout();
    }
    return result;
}

namespace {
// A cache starts again when it grows this large (the memory a run uses stays bounded).
constexpr qsizetype cacheLimit = 4096;

// Characters of numbers, dates and codes: a text of them only is measured by adding up its
// characters.
bool isNumeric(char16_t c)
{
    // One other character sends the whole text to ordinary measuring: "1.234,56" is added up, "10
    // kg" is not.
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'-' || c == u'+' || c == u'/' || c == u':'
           || c == u'%' || c == u'(' || c == u')' || c == u' ';
}
} // namespace

// Measuring is most of a report's layout time: the texts a run repeats are measured once,
// and numbers, which seldom repeat, add up the widths of their characters. That sum is the
// text's width exactly when no two neighbours kern (texts are laid out without shaping, so
// kerning between neighbours is all that could differ), which each pair of neighbours is
// checked for once.
double BandLayouter::advance(Font &font, const QString &text)
{
    // The result is in measuring pixels, so callers compare it with mmToPx() of a width.
    auto it = font.widths.constFind(text);
    if (it != font.widths.cend())
        return it.value();
    double width = 0;
    if (!sumOfCharacters(font, text, &width))
        width = font.metrics.horizontalAdvance(text);
    // The cache is emptied before the insertion, so the new entry survives; the width is returned
    // from the local variable, not from the table.
    if (font.widths.size() >= cacheLimit)
        font.widths.clear();
    font.widths.insert(text, width);
    return width;
}

// Returns false, leaving *width untouched, at the first character that is not numeric or the first
// pair that kerns. An empty text succeeds with 0.
bool BandLayouter::sumOfCharacters(Font &font, const QString &text, double *width)
{
    const auto single = [&font](char16_t c) {
        auto it = font.characters.constFind(c);
        if (it == font.characters.cend())
            it = font.characters.insert(c, font.metrics.horizontalAdvance(QString(QChar(c))));
        return it.value();
    };
    double sum = 0;
    char16_t previous = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!isNumeric(c))
            return false;
        const double w = single(c);
        // Zero stands for "no character yet"; isNumeric() has already refused a real zero
        // character.
        if (previous) {
            // The left character fills the high 16 bits and the right one the low 16, so "12"
            // (0x00310032) and "21" (0x00320031) are separate entries: kerning depends on the
            // order.
            const quint32 pair = quint32(previous) << 16 | c;
            auto it = font.unkernedPairs.constFind(pair);
            if (it == font.unkernedPairs.cend()) {
                const QChar pairText[] = {QChar(previous), QChar(c)};
                const QString both(pairText, 2);
                // The comparison is exact on purpose of correctness: a pair that differs by mere
                // rounding counts as kerned, which costs a full measurement but does not give a
                // wrong width.
                it = font.unkernedPairs.insert(pair, font.metrics.horizontalAdvance(both) == single(previous) + w);
            }
            if (!it.value())
                return false;
        }
        sum += w;
        previous = c;
    }
    *width = sum;
    return true;
}

// Shortens a one-line text to its box, with an ellipsis at the right. A text with a line feed is
// returned as it is, because measuring it as one line would mean nothing.
QString BandLayouter::fitted(const QString &text, Font &font, double widthMm)
{
    if (text.contains(u'\n'))
        return text;
    const double width = mmToPx(widthMm);
    if (advance(font, text) <= width)
        return text;
    // The width is part of the key because the same text in the same font may stand in boxes of
    // different widths.
    const std::pair<QString, double> key(text, width);
    auto cut = font.elided.constFind(key);
    if (cut == font.elided.cend()) {
        if (font.elided.size() >= cacheLimit)
            font.elided.clear();
        cut = font.elided.insert(key, font.metrics.elidedText(text, Qt::ElideRight, width));
    }
    return cut.value();
}

// An empty cursor name reads from the values passed in the context, another name from the cursor
// found under it. Without values or cursor the result is an invalid QVariant, not an error.
QVariant BandLayouter::fieldValue(const QString &cursor, const QString &field, const BandContext &context) const
{
    if (cursor.isEmpty())
        return context.values ? context.values->value(field) : QVariant();
    const DataCursor *c = m_cursorByName(cursor);
    return c ? c->value(field) : QVariant();
}

QString BandLayouter::formatted(const QVariant &value, const QString &format)
{
    // Quantities repeat over a report's rows, and writing a number in a display format costs
    // far more than looking it up.
    if (value.typeId() != QMetaType::Double || value.toDouble() == 0)
        return m_format(value, format);
    // Zero does not get here: 0.0 and -0.0 compare equal and would share an entry. The format is
    // part of the key, as one number may be shown in several ways.
    const std::pair<QString, double> key(format, value.toDouble());
    auto it = m_numbers.constFind(key);
    if (it == m_numbers.cend()) {
        if (m_numbers.size() >= cacheLimit)
            m_numbers.clear();
        it = m_numbers.insert(key, m_format(value, format));
    }
    return it.value();
}

// Gives the text to show. For page numbers it sets *pageField and returns an empty text or a
// pattern such as "%1 de %2"; otherwise *pageField is left alone, so the caller must start it at
// None.
QString BandLayouter::text(const TextElement &t, const BandContext &context, PageField *pageField)
{
    switch (t.source) {
    case TextSource::Static:
        return t.text;
    case TextSource::Field:
        return formatted(fieldValue(t.cursor, t.text, context), t.format);
    case TextSource::Sum:
    case TextSource::Count: {
        // Without accumulators, or without an entry for this element, the text is empty rather
        // than zero.
        if (!context.accumulators)
            return {};
        // Totals are found by the element's address, so they must have been gathered for this very
        // object, not for a copy.
        const auto it = context.accumulators->find(&t);
        if (it == context.accumulators->end())
            return {};
        return t.source == TextSource::Sum ? formatted(it->second.sum, t.format)
                                           : m_format(it->second.count, t.format);
    }
    case TextSource::System:
        switch (t.system) {
        case SystemValue::PageNumber:
            *pageField = PageField::PageNumber;
            return {};
        case SystemValue::PageCount:
            *pageField = PageField::PageCount;
            return {};
        case SystemValue::PageNOfM:
            *pageField = PageField::PageNOfM;
            return t.format.isEmpty() ? QStringLiteral("%1 de %2") : t.format;
        case SystemValue::Date:
        case SystemValue::Time:
        case SystemValue::DateTime:
            // Date and time come from the one issue time given to the constructor, so they do not
            // change while the report is laid out.
            return m_format(m_issueTime, t.format.isEmpty() ? defaultDateFormat(t.system) : t.format);
        }
    }
    return {};
}

// Keeps the last picture decoded for each element, so a picture repeated from row to row is
// decoded once. An element without a field uses its own fixed bytes.
QImage BandLayouter::picture(const ImageElement &image, const BandContext &context)
{
    const QByteArray bytes = image.field.isEmpty() ? image.data : fieldValue(image.cursor, image.field, context).toByteArray();
    if (bytes.isEmpty())
        return {};
    auto &[cachedBytes, cachedImage] = m_pictures[&image];
    // Equal addresses mean the same shared buffer, which spares comparing the contents. The stored
    // copy keeps that buffer alive, so its address cannot come back with other bytes.
    if (cachedBytes.constData() != bytes.constData() && cachedBytes != bytes) {
        cachedBytes = bytes;
        // Bytes that cannot be decoded give a null image, which is kept too: they are not tried
        // again, and layOut() draws nothing for them.
        cachedImage = QImage::fromData(bytes);
    }
    return cachedImage;
}

// System texts count as fixed because page numbers leave here as patterns and the issue time is
// constant. A check box reads a field, so it rules the band out. An empty list counts as fixed.
bool BandLayouter::showsNoData(const std::vector<Element> &elements)
{
    return std::all_of(elements.begin(), elements.end(), [](const Element &e) {
        return std::visit(Overloaded{[](const TextElement &t) {
                                         return t.source == TextSource::Static || t.source == TextSource::System;
                                     },
                                     [](const ImageElement &i) { return i.field.isEmpty(); },
                                     [](const CheckBoxElement &) { return false; },
                                     [](const auto &) { return true; }},
                          e.body);
    });
}

// Returns the block by value, so a caller may move or split it without changing the stored one.
Block BandLayouter::layout(const std::vector<Element> &elements, double top, double height, bool canSplit,
                           const BandContext &context)
{
    if (!showsNoData(elements))
        return layOut(elements, top, height, canSplit, context);
    // Of the context only the left edge is compared: the other parts supply data, which a fixed
    // band does not use.
    const auto same = [&](const FixedBlock &f) {
        return f.band == &elements && f.top == top && f.height == height && f.left == context.left && f.canSplit == canSplit;
    };
    auto it = std::find_if(m_fixed.begin(), m_fixed.end(), same);
    // The address alone is not enough, as the elements may have been changed in place. A copy is
    // compared as well, and when it differs the entry is laid out again and overwritten below.
    if (it != m_fixed.end() && it->elements == elements)
        return it->block;
    Block block = layOut(elements, top, height, canSplit, context);
    if (it == m_fixed.end())
        m_fixed.push_back(FixedBlock{&elements, top, height, context.left, canSplit, elements, block});
    else
        it->elements = elements, it->block = block;
    return block;
}

// Works in two passes over the elements from top to bottom: the first finds how much each growing
// text grows, the second places the elements and emits their primitives. The heights where a cut
// is possible are worked out last.
Block BandLayouter::layOut(const std::vector<Element> &elements, double top, double height, bool canSplit,
                           const BandContext &context)
{
    std::vector<const Element *> order;
    for (const Element &e : elements) {
        // An element belongs to the section where its top lies, even if it reaches beyond it. With
        // top 50 and height 20, one at 50 is taken and one at 70 is left to the next section.
        if (e.visible && e.rect.top() >= top - eps && e.rect.top() < top + height - eps)
            order.push_back(&e);
    }
    // The order matters twice: a growing text must be placed before what lies below it, and
    // elements with equal tops keep their order in the band, which is also the order of the
    // primitives.
    std::stable_sort(order.begin(), order.end(),
                     [](const Element *a, const Element *b) { return a->rect.top() < b->rect.top(); });

    // Growing texts first: their wrapped lines decide every position below them.
    struct Grown
    {
        GrowingText text;
        QString value;
        PageField pageField = PageField::None;
        double growth = 0;
    };
    std::unordered_map<const Element *, Grown> grown;
    // Filled before anything is placed, so an element can grow with a text that comes later in the
    // order. If two growing texts share a name, the later one counts.
    QHash<QString, double> growthByName;
    for (const Element *e : order) {
        const TextElement *t = e->text();
        if (!t || !t->canGrow)
            continue;
        Grown g;
        g.value = text(*t, context, &g.pageField);
        g.text = wrap(g.value, font(t->font), e->rect.width());
        // Four lines of 3 mm in a box of 5 mm grow by 7 mm. A text shorter than its box does not
        // shrink it.
        g.growth = std::max(0.0, g.text.lines.size() * g.text.lineHeight - e->rect.height());
        if (!e->name.isEmpty())
            growthByName.insert(e->name, g.growth);
        grown.emplace(e, std::move(g));
    }

    Block block;
    block.splittable = canSplit;
    block.items.reserve(order.size());
    // A text that grew: the bottom it was designed with and the bottom it really has, both
    // measured from the top of the block.
    struct Pushed
    {
        double nominalBottom;
        double actualBottom;
    };
    std::vector<Pushed> pushers;
    std::vector<double> candidates;
    // Starts at the designed height, so the block is not shorter than its section.
    double bottom = height;
    for (const Element *e : order) {
        const double nominalTop = e->rect.top() - top;
        double shift = 0;
        // An element moves when its designed top is at or below the designed bottom of a grown
        // text; one beside the text stays. If a bottom went from 10 to 17, an element at 12 moves
        // to 19. The largest shift is taken, not the sum, because an actual bottom already
        // includes the shift of its own text.
        for (const Pushed &p : pushers) {
            if (p.nominalBottom <= nominalTop + eps)
                shift = std::max(shift, p.actualBottom - p.nominalBottom);
        }
        const double y = nominalTop + shift;
        // A frame or line that names a growing text in growWith stretches by the same amount. An
        // empty or unknown name adds nothing.
        double h = e->rect.height() + growthByName.value(e->growWith, 0.0);
        const double x = context.left + e->rect.left();
        const double w = e->rect.width();

        std::visit(Overloaded{
                       [&](const TextElement &t) {
                           if (t.canGrow) {
                               const Grown &g = grown.at(e);
                               // The larger height is taken, so a text's own growth and that of
                               // growWith are not added together.
                               h = std::max(h, e->rect.height() + g.growth);
                               const QFont &f = font(t.font).font;
                               const int horizontal = int(t.alignment & Qt::AlignHorizontal_Mask);
                               // One run per line, aligned to the top, so that splitAt() can pass
                               // between lines. The vertical alignment of the element is not used
                               // here.
                               for (qsizetype i = 0; i < g.text.lines.size(); ++i) {
                                   const double lineTop = y + i * g.text.lineHeight;
                                   block.items.push_back(TextRun{QRectF(x, lineTop, w, g.text.lineHeight), g.text.lines.at(i),
                                                                 f, t.color, horizontal | Qt::AlignTop, g.pageField});
                                   candidates.push_back(lineTop + g.text.lineHeight);
                               }
                               // A text pushes what is below it when it has grown itself;
                               // stretching through growWith alone pushes nothing.
                               if (g.growth > 0)
                                   pushers.push_back({nominalTop + e->rect.height(), y + h});
                               return;
                           }
                           PageField pageField = PageField::None;
                           QString value = text(t, context, &pageField);
                           // A page number has an empty text at this point and must still be
                           // emitted, since the run carries its page field.
                           if (value.isEmpty() && pageField == PageField::None)
                               return;
                           // Nothing is cut silently at the box's edge: a one-line text too long
                           // for its box ends in an ellipsis; a wrapped one shows all its lines.
                           int flags = int(t.alignment) | Qt::TextDontClip;
                           if (t.wordWrap)
                               flags |= Qt::TextWordWrap;
                           Font &f = font(t.font);
                           // A page field's final text is not known yet, so it cannot be measured
                           // or shortened here.
                           if (!t.wordWrap && pageField == PageField::None)
                               value = fitted(value, f, w);
                           block.items.push_back(TextRun{QRectF(x, y, w, h), std::move(value), f.font, t.color, flags, pageField});
                       },
                       [&](const LineElement &l) {
                           // The line runs along the box's diagonal, from top left to bottom
                           // right: a box without height gives a horizontal line, one without
                           // width a vertical line.
                           block.items.push_back(LineRun{QLineF(x, y, x + w, y + h), l.penWidth, l.color});
                       },
                       [&](const RectElement &r) {
                           block.items.push_back(RectRun{QRectF(x, y, w, h), r.penWidth, r.color, r.fill});
                       },
                       [&](const ImageElement &i) {
                           const QImage image = picture(i, context);
                           if (image.isNull())
                               return;
                           // With the aspect kept, the picture is scaled to fit and centred: 200 x
                           // 100 pixels in a box of 40 x 30 mm become 40 x 20 mm, 5 mm below the
                           // top. Otherwise it is stretched over the box.
                           QSizeF size(w, h);
                           if (i.keepAspect)
                               size = QSizeF(image.size()).scaled(size, Qt::KeepAspectRatio);
                           block.items.push_back(
                               ImageRun{QRectF(x + (w - size.width()) / 2, y + (h - size.height()) / 2, size.width(), size.height()), image});
                       },
                       [&](const CheckBoxElement &c) {
                           // The square takes the shorter side and sits at the box's top left: a
                           // box of 6 x 4 mm gives a 4 mm square, with the cross inset by 0.8 mm.
                           const double side = std::min(w, h);
                           const QRectF square(x, y, side, side);
                           block.items.push_back(RectRun{square, c.penWidth, Qt::black, QColor()});
                           const QVariant v = fieldValue(c.cursor, c.field, context);
                           // The value is trimmed and then has to match exactly, including case;
                           // the checked value itself is not trimmed.
                           if (v.toString().trimmed() == c.checkedValue) {
                               const QRectF mark = square.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
                               block.items.push_back(LineRun{QLineF(mark.topLeft(), mark.bottomRight()), c.penWidth, Qt::black});
                               block.items.push_back(LineRun{QLineF(mark.bottomLeft(), mark.topRight()), c.penWidth, Qt::black});
                           }
                       }},
                   e->body);
        // Also reached for elements that emitted nothing, such as an empty text, as their return
        // leaves the visitor and not the loop. Their boxes still take up space.
        bottom = std::max(bottom, y + h);
    }
    // Keeps the designed space under a grown text: in a section of 20 mm, a bottom moved from 10
    // to 17 makes the block 27 mm high. A text designed to end below the section is left out, and
    // its real bottom was counted above.
    for (const Pushed &p : pushers) {
        if (p.nominalBottom <= height + eps)
            bottom = std::max(bottom, height + p.actualBottom - p.nominalBottom);
    }
    block.height = bottom;

    // A cut may pass between lines of growing texts, never through a text or a picture.
    std::sort(candidates.begin(), candidates.end());
    // Merges the equal heights of texts side by side; this needs the sorted order, which also
    // leaves the breaks ascending.
    candidates.erase(std::unique(candidates.begin(), candidates.end(),
                                 [](double a, double b) { return std::abs(a - b) < eps; }),
                     candidates.end());
    for (double c : candidates) {
        // A cut at the very top or bottom would leave one part empty.
        if (c <= eps || c >= block.height - eps)
            continue;
        // Lines and rectangles do not prevent a cut, as splitAt() can divide them. Beside lines of
        // 5 mm, the end of a 4 mm line at 4 is refused; the two columns first agree at 20.
        const bool cutsSomething = std::any_of(block.items.begin(), block.items.end(), [c](const Primitive &p) {
            if (std::holds_alternative<LineRun>(p) || std::holds_alternative<RectRun>(p))
                return false;
            return primitiveTop(p) < c - eps && primitiveBottom(p) > c + eps;
        });
        // Breaks are recorded even when canSplit is false; whether the block may be split is told
        // by its splittable flag.
        if (!cutsSomething)
            block.breaks.push_back(c);
    }
    return block;
}

} // namespace velta::framework::report::detail
