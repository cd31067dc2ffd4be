/*
 * Turns numbers and dates into text by a format string, and typed text back into numbers, with the
 * separators of the given locale. A number format is split at its semicolons, each section is
 * compiled into tokens, and the result is cached per thread. formatFloat then picks a section, has
 * roundedDigits produce the decimal digits as text, and render lays those digits over the
 * section's tokens. Dates take a separate path that scans the format anew on each call.
 * parseNumber uses no format, just the locale's separators.
 */
#include "framework/core/Formats.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace velta::framework::core::Formats {

// Walks the text once, remembering which quote character is open. A semicolon splits only while
// none is open, so an unclosed quote keeps the rest of the text in one section.
QList<QStringView> formatSections(QStringView format)
{
    QList<QStringView> sections;
    QChar quote;
    qsizetype start = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.append(format.mid(start, i - start));
            start = i + 1;
        }
    }
    // Appended even when empty, so the list has at least one entry; formatFloat takes the first
    // section without checking.
    sections.append(format.mid(start));
    return sections;
}

namespace {

// One section of a number format, compiled.
struct Section
{
    enum class Kind { Zero, Hash, Point, Literal };
    struct Token
    {
        Kind kind;
        QString text;  // literals only
    };

    QList<Token> tokens;
    bool grouping = false;
    bool hasPlaceholders = false;
    int decimals = 0;      // placeholders after the point
    int minDecimals = 0;   // up to the last 0 after the point
    // Placeholders before the point; render uses this count to align the digits from the right.
    int intPlaceholders = 0;
    int minIntDigits = 0;  // from the first 0 before the point

    // A section holding just a comma has no tokens but still counts as present, because it sets
    // grouping.
    bool isEmpty() const { return tokens.isEmpty() && !grouping; }
};

// One pass collects both the tokens and the digit counts. For "#,#00.0#" that gives grouping,
// intPlaceholders 4, minIntDigits 2, decimals 2 and minDecimals 1.
Section compileSection(const QString &text)
{
    Section s;
    bool afterPoint = false;
    int firstIntZero = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype end = text.indexOf(c, i + 1);
            // An unclosed quote makes the rest of the section literal. Setting i to stop lets the
            // loop's own increment step over the closing quote.
            const qsizetype stop = end < 0 ? text.size() : end;
            s.tokens.append({Section::Kind::Literal, text.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'0' || c == u'#') {
            s.hasPlaceholders = true;
            s.tokens.append({c == u'0' ? Section::Kind::Zero : Section::Kind::Hash, {}});
            if (afterPoint) {
                ++s.decimals;
                if (c == u'0')
                    s.minDecimals = s.decimals;
            } else {
                if (c == u'0' && firstIntZero < 0)
                    firstIntZero = s.intPlaceholders;
                ++s.intPlaceholders;
            }
        } else if (c == u'.') {
            if (!afterPoint) {
                afterPoint = true;
                s.tokens.append({Section::Kind::Point, {}});
            }
        } else if (c == u',') {
            s.grouping = true;
        } else {
            s.tokens.append({Section::Kind::Literal, QString(c)});
        }
    }
    // Counts every placeholder from the first 0 on, even a # that follows it: "0##" needs three
    // digits and shows 7 as "007".
    if (firstIntZero >= 0)
        s.minIntDigits = s.intPlaceholders - firstIntZero;
    return s;
}

struct NumberFormat
{
    QList<Section> sections;  // one to three
};

// The reference points into the hash, and a later insertion may move the entries. Use it up before
// compiling another format on the same thread, as formatFloat does.
const NumberFormat &compiled(const QString &format)
{
    // Grids format many cells with few formats: compile each format once.
    thread_local QHash<QString, NumberFormat> cache;
    auto it = cache.constFind(format);
    if (it != cache.constEnd())
        return *it;
    NumberFormat f;
    const QList<QStringView> parts = velta::framework::core::Formats::formatSections(format);
    for (qsizetype i = 0; i < parts.size() && i < 3; ++i)
        f.sections.append(compileSection(parts.at(i).toString()));
    return *cache.insert(format, f);
}

// The digits of |value| rounded to the section's decimals: integer and fraction parts.
struct Digits
{
    QString integer;
    QString fraction;
    bool isZero() const
    {
        const auto zeros = [](const QString &digits) {
            return std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == u'0'; });
        };
        return zeros(integer) && zeros(fraction);
    }
};

// Rounds half away from zero the value as written with 15 significant digits, so that
// binary noise does not turn a half down (1.005, held as 1.00499999..., shows "1,01").
Digits roundedDigits(double absValue, int decimals)
{
    char buffer[32];  // d.dddddddddddddde+xx
    // Precision 14 means 14 digits after the point, 15 in all. 1.005 becomes
    // "1.00500000000000e+00", which leaves mantissa 100500000000000 and exponent 0.
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, absValue, std::chars_format::scientific, 14).ptr;
    const std::string_view text(buffer, size_t(end - buffer));
    const size_t e = text.find('e');
    std::string mantissa;
    mantissa.reserve(15);
    for (const char c : text.substr(0, e))
        if (c != '.')
            mantissa.push_back(c);
    int exponent = 0;
    // from_chars refuses a leading plus, so it is skipped; a minus is part of the number and must
    // stay.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), end, exponent);
    const int intCount = exponent + 1;
    const int size = int(mantissa.size());

    std::string integer;
    std::string fraction;
    // The exponent places the point in the mantissa. 0.05 has intCount -1, so one zero goes before
    // the mantissa and the fraction starts "05"; 123.4 has intCount 3 and is cut after the third
    // digit; with 15 or more integer digits no fraction is left and zeros fill the integer.
    if (intCount <= 0) {
        integer = "0";
        fraction = std::string(size_t(-intCount), '0') + mantissa;
    } else if (intCount >= size) {
        integer = mantissa + std::string(size_t(intCount - size), '0');
    } else {
        integer = mantissa.substr(0, size_t(intCount));
        fraction = mantissa.substr(size_t(intCount));
    }
    if (int(fraction.size()) > decimals) {
        // The first dropped digit alone decides. For 1.005 at two decimals it is the 5, so "1" and
        // "00" are carried up to "1" and "01".
        const bool up = fraction[size_t(decimals)] >= '5';
        fraction.resize(size_t(decimals));
        if (up) {
            // Integer and fraction are joined so that a carry can cross the point. 9.996 at two
            // decimals gives "999", which turns into "000" and then "1000"; cutting the last two
            // digits off again yields "10" and "00".
            std::string all = integer + fraction;
            int k = int(all.size()) - 1;
            for (; k >= 0 && all[size_t(k)] == '9'; --k)
                all[size_t(k)] = '0';
            if (k < 0)
                all.insert(all.begin(), '1');
            else
                ++all[size_t(k)];
            integer = all.substr(0, all.size() - size_t(decimals));
            fraction = all.substr(all.size() - size_t(decimals));
        }
    }
    // Pads a fraction shorter than the section's decimals, so that render and isZero see the full
    // length.
    fraction.resize(size_t(decimals), '0');
    return {QString::fromLatin1(integer.data(), qsizetype(integer.size())),
            QString::fromLatin1(fraction.data(), qsizetype(fraction.size()))};
}

// Lays the digits over the tokens from left to right. The digits must already be rounded to this
// section's decimals, since nothing is rounded here; the caller also adds any minus sign.
QString render(const Section &s, Digits d, const QLocale &locale)
{
    // A section of literals alone prints its text and ignores the value, which lets a zero section
    // show a word or a dash.
    if (!s.hasPlaceholders) {
        QString out;
        for (const auto &t : s.tokens)
            if (t.kind == Section::Kind::Literal)
                out += t.text;
        return out;
    }

    QString integer = d.integer;
    // Without a mandatory integer digit a lone zero vanishes: "#.00" shows 0.5 as ".50" before the
    // separator is localised.
    if (s.minIntDigits == 0 && integer == u"0")
        integer.clear();
    if (integer.size() < s.minIntDigits)
        integer = QString(s.minIntDigits - integer.size(), u'0') + integer;
    QString fraction = d.fraction;
    // Trailing zeros go down to the last 0 of the format: "0.0##" shows 1.5 with one decimal, and
    // 1.25 with two.
    while (fraction.size() > s.minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);

    const QString groupSeparator = locale.groupSeparator();
    const qsizetype n = integer.size();
    QString out;
    out.reserve(n + n / 3 * groupSeparator.size() + fraction.size() + 8);
    bool digitShown = false;
    // Writes integer digit k and then a separator when the digits still to come are a multiple of
    // three. In 1234567 that happens after the 1 and after the 4.
    auto emitDigit = [&](qsizetype k) {
        out += integer.at(k);
        digitShown = true;
        const qsizetype left = n - 1 - k;
        if (s.grouping && left > 0 && left % 3 == 0)
            out += groupSeparator;
    };

    int intIndex = 0;   // integer placeholders seen
    int fracIndex = 0;  // fraction placeholders seen
    bool afterPoint = false;
    int placeholdersLeft = s.intPlaceholders + s.decimals;
    for (const auto &t : s.tokens) {
        switch (t.kind) {
        // "##-##" shows 1234 as "12-34" but 5 as "5", because no digit has been shown when the
        // dash is reached. Text before the first placeholder or after the last one is kept.
        case Section::Kind::Literal:
            // Literals inside the digits keep their place only between shown digits.
            if (placeholdersLeft == 0 || (!afterPoint && digitShown) || intIndex + fracIndex == 0
                || (afterPoint && fracIndex < fraction.size()))
                out += t.text;
            break;
        case Section::Kind::Point:
            afterPoint = true;
            if (intIndex == 0)  // no integer placeholder: the digits still come first
                for (qsizetype k = 0; k < n; ++k)
                    emitDigit(k);
            // The point goes when trimming has left no decimals, so "0.##" shows 5 as "5".
            if (!fraction.isEmpty())
                out += locale.decimalPoint();
            break;
        case Section::Kind::Zero:
        case Section::Kind::Hash:
            --placeholdersLeft;
            if (afterPoint) {
                if (fracIndex < fraction.size())
                    out += fraction.at(fracIndex);
                ++fracIndex;
            } else {
                // Placeholder j stands for digit n - P + j; the first one also takes the
                // digits that have no placeholder of their own.
                const qsizetype position = n - s.intPlaceholders + intIndex;
                // With ",0.00" and 1234 there is one placeholder for four digits: position is 3,
                // so 1, 2 and 3 are written here and the 4 below.
                if (intIndex == 0)
                    for (qsizetype k = 0; k < position && k < n; ++k)
                        emitDigit(k);
                // A negative position is a # with no digit to show: for 5 in "##0" the positions
                // are -2, -1 and 0.
                if (position >= 0)
                    emitDigit(position);
                ++intIndex;
            }
            break;
        }
    }
    return out;
}

} // namespace

QString formatFloat(const QString &format, double value, const QLocale &locale)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    const NumberFormat &f = compiled(format);
    const Section &positive = f.sections.first();
    if (positive.isEmpty() && f.sections.size() == 1) {
        QLocale plain = locale;
        // QLocale groups thousands by default, which would put separators into a code or key.
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        // A whole number (a code, a key) as the general format writes it, its digits, the
        // cheap way.
        if (std::fabs(value) < 1e15 && value == std::trunc(value))
            return plain.toString(qint64(value));
        return plain.toString(value, 'g', 15);
    }

    const bool hasNegative = f.sections.size() > 1 && !f.sections.at(1).isEmpty();
    const bool hasZero = f.sections.size() > 2 && !f.sections.at(2).isEmpty();
    const bool negative = value < 0;
    const Section &chosen = negative && hasNegative ? f.sections.at(1) : positive;
    // Rounds with the chosen section's own decimals, so a negative section may show a different
    // number of them than the positive one.
    const Digits digits = roundedDigits(std::fabs(value), chosen.decimals);

    // Tested after rounding, so -0.004 under "0.00" takes this branch and is shown as "0.00"
    // without a sign.
    if (digits.isZero()) {
        if (hasZero) {
            const Section &zero = f.sections.at(2);
            // The digits are made again because the zero section may have a different number of
            // decimals.
            return render(zero, roundedDigits(0.0, zero.decimals), locale);
        }
        return render(positive, roundedDigits(0.0, positive.decimals), locale);
    }
    // The minus goes before the whole section, literals included: a section "$0" shows -5 as
    // "-$5".
    if (negative && !hasNegative)
        return u'-' + render(positive, digits, locale);
    return render(chosen, digits, locale);
}

QString formatNumber(double value, int decimals, bool thousands, const QLocale &locale)
{
    // Builds a format string so that both forms share formatFloat's rounding and cache. Two
    // decimals with thousands give ",0.00"; zero or fewer decimals give no point.
    QString format = thousands ? QStringLiteral(",0") : QStringLiteral("0");
    if (decimals > 0)
        format += u'.' + QString(decimals, u'0');
    return formatFloat(format, value, locale);
}

namespace {

// Takes the first character of the locale's short format that is neither a letter nor an
// apostrophe: "dd.MM.yy" yields the dot.
QChar separatorIn(const QString &localeFormat, QChar fallback)
{
    for (const QChar c : localeFormat)
        if (!c.isLetter() && c != u'\'')
            return c;
    return fallback;
}

QString padded(int number, int width)
{
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

} // namespace

QString formatDateTime(const QString &format, const QDateTime &value, const QLocale &locale)
{
    if (!value.isValid())
        return {};
    const QDate date = value.date();
    const QTime time = value.time();
    const QChar dateSeparator = separatorIn(locale.dateFormat(QLocale::ShortFormat), u'/');
    const QChar timeSeparator = separatorIn(locale.timeFormat(QLocale::ShortFormat), u':');

    QString out;
    // The last date or time letter handled. Separators, quoted text and other literals leave it
    // alone, so the h in "hh:mm" is still remembered when the m is reached.
    QChar lastLetter;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype end = format.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            out += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == u'/') {
            out += dateSeparator;
            ++i;
            continue;
        }
        if (c == u':') {
            out += timeSeparator;
            ++i;
            continue;
        }
        QChar letter = c.toLower();
        qsizetype count = 1;
        // A run of the same letter in either case forms one field, and its length selects the
        // form.
        while (i + count < format.size() && format.at(i + count).toLower() == letter)
            ++count;
        // In "dd/mm/yyyy hh:mm" the first mm follows d and stays the month, while the second
        // follows h and becomes minutes. Three or more letters remain a month name.
        if (letter == u'm' && lastLetter == u'h' && count <= 2)
            letter = u'n';
        switch (letter.unicode()) {
        case 'd':
            if (count == 1)
                out += QString::number(date.day());
            else if (count == 2)
                out += padded(date.day(), 2);
            else
                out += locale.dayName(date.dayOfWeek(),
                                      count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case 'm':
            if (count <= 2)
                out += count == 1 ? QString::number(date.month()) : padded(date.month(), 2);
            else
                out += locale.monthName(date.month(),
                                        count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case 'y':
            out += count <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
            break;
        case 'h':
            out += count == 1 ? QString::number(time.hour()) : padded(time.hour(), 2);
            break;
        case 'n':
            out += count == 1 ? QString::number(time.minute()) : padded(time.minute(), 2);
            break;
        case 's':
            out += count == 1 ? QString::number(time.second()) : padded(time.second(), 2);
            break;
        case 'z':
            out += count < 3 ? QString::number(time.msec()) : padded(time.msec(), 3);
            break;
        default:
            // Skips the update of lastLetter below, so a blank or other literal between h and m
            // does not turn the minutes into a month.
            out += format.mid(i, count);
            i += count;
            continue;
        }
        lastLetter = letter;
        i += count;
    }
    return out;
}

QString formatDate(const QString &format, QDate value, const QLocale &locale)
{
    // An invalid date gives an invalid start of day, and so an empty text.
    return formatDateTime(format, value.startOfDay(), locale);
}

std::optional<double> parseNumber(const QString &text, const QLocale &locale)
{
    const QString s = text.trimmed();
    const QString decimalPoint = locale.decimalPoint();
    const QString groupSeparator = locale.groupSeparator();
    // When the locale groups with some kind of space, such as a no-break space, any blank the user
    // types is accepted in its place.
    const bool spaceGroups = groupSeparator.trimmed().isEmpty();

    QString ascii;
    bool seenPoint = false;
    bool seenDigit = false;
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+')) {
        if (s.at(i) == u'-')
            ascii += u'-';
        ++i;
    }
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c >= u'0' && c <= u'9') {
            ascii += c;
            seenDigit = true;
        } else if (s.mid(i, decimalPoint.size()) == decimalPoint && !seenPoint) {
            ascii += u'.';
            seenPoint = true;
            i += decimalPoint.size() - 1;
        } else if (!seenPoint && !groupSeparator.isEmpty()
                   && (s.mid(i, groupSeparator.size()) == groupSeparator
                       || (spaceGroups && c.isSpace()))) {
            // Group separators are dropped without checking their positions, but after the decimal
            // separator they make the text malformed.
            i += groupSeparator.size() - 1;
        } else {
            return std::nullopt;
        }
    }
    // Rejects an empty text, a lone sign and a lone separator; ",5" passes where the comma is the
    // decimal separator.
    if (!seenDigit)
        return std::nullopt;
    bool ok = false;
    // ok is also false when the number is too large for a double, so an overflow gives no value
    // instead of infinity.
    const double value = ascii.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace velta::framework::core::Formats
