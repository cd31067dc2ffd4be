#pragma once

#include "framework/report/DataCursor.h"
#include "framework/report/DisplayFormat.h"
#include "framework/report/ReportLayout.h"
#include "framework/report/ReportPage.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace velta::framework::report::detail {

// The font a text of the layout is drawn with (the layout's family and size unless its own).
QFont reportFont(const FontSpec &fontSpec, const QString &family, double pointSize);
// Width of one line of `text` in `font` as the layout measures it.
double textWidthMm(const QString &text, const QFont &font);

// A laid-out band (or the part of a band between its sub-reports): primitives with their
// y measured from the block's top, and the places where it may be cut across pages.
struct Block
{
    double height = 0;
    std::vector<Primitive> items;
    std::vector<double> breaks; // ascending, 0 < b < height
    bool splittable = true;

    // The part above y and the rest moved up by y. Items cut by y: rules and frames are
    // split in two, texts and pictures go to the rest.
    std::pair<Block, Block> splitAt(double y) const;
};

void translate(Primitive &p, double dy);

// Where a band's fields come from.
class ValueSource
{
public:
    virtual ~ValueSource() = default;
    virtual QVariant value(const QString &field) const = 0;
};

struct Accumulator
{
    double sum = 0;
    qint64 count = 0;
};
using Accumulators = std::unordered_map<const TextElement *, Accumulator>;

struct BandContext
{
    const ValueSource *values = nullptr;
    const Accumulators *accumulators = nullptr;
    double left = 0; // mm from the page's left edge to the band's left edge
};

// Turns elements into primitives. One per run: it keeps the fonts, the measuring device
// and the decoded pictures.
class BandLayouter
{
public:
    BandLayouter(const ReportLayout &layout, ValueFormatter formatter, QDateTime issueTime,
                 std::function<DataCursor *(const QString &)> cursorByName);

    // Lays out the visible elements whose top lies in [top, top + height) of their band;
    // the block starts at `top`.
    Block layout(const std::vector<Element> &elements, double top, double height, bool canSplit,
                 const BandContext &context);

private:
    // A band part that shows no data (captions, rules, a logo): laid out once per run and
    // used again while its elements stay as they were (hooks may change them).
    struct FixedBlock
    {
        const std::vector<Element> *band;
        double top;
        double height;
        double left;
        bool canSplit;
        std::vector<Element> elements;
        Block block;
    };
    static bool showsNoData(const std::vector<Element> &elements);
    Block layOut(const std::vector<Element> &elements, double top, double height, bool canSplit,
                 const BandContext &context);

    struct GrowingText
    {
        QStringList lines;
        double lineHeight = 0;
    };

    // A font of the run with its metrics on the measuring device and the widths of the
    // texts measured in it so far (reports repeat their captions, dates and values).
    struct Font
    {
        FontSpec style; // as the layout asks for it
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, double> widths; // pixels at the measuring resolution
        QHash<std::pair<QString, double>, QString> elided; // by text and width in pixels
        QHash<char16_t, double> characters;  // single characters of numbers, dates, codes
        QHash<quint32, bool> unkernedPairs; // whether two such neighbours are as wide as both
    };

    Font &font(const FontSpec &wanted);
    // Width of one line of text in pixels at the measuring resolution.
    double advance(Font &font, const QString &text);
    bool sumOfCharacters(Font &font, const QString &text, double *width);
    GrowingText wrap(const QString &text, const Font &font, double widthMm);
    // `text` as it fits on one line of `widthMm`: cut with an ellipsis when longer.
    QString fitted(const QString &text, Font &font, double widthMm);
    QString text(const TextElement &t, const BandContext &context, PageField *pageField);
    // The formatter's text of a value (the formatter writes a value the same way every time).
    QString formatted(const QVariant &value, const QString &format);
    QVariant fieldValue(const QString &cursor, const QString &field, const BandContext &context) const;
    QImage picture(const ImageElement &image, const BandContext &context);

    const ReportLayout &m_layout;
    ValueFormatter m_format;
    QDateTime m_issueTime;
    std::function<DataCursor *(const QString &)> m_cursorByName;
    QImage m_measure; // the device text is measured on (1200 dpi)
    std::vector<std::unique_ptr<Font>> m_fonts;
    std::unordered_map<const ImageElement *, std::pair<QByteArray, QImage>> m_pictures;
    std::vector<FixedBlock> m_fixed;
    QHash<std::pair<QString, double>, QString> m_numbers; // written numbers by format and value
};

} // namespace velta::framework::report::detail
