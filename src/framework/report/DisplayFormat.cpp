/*
 * Converts between values and the text shown for them. displayText() sorts a value by kind and
 * applies a display format or that kind's default, and spreadsheetNumberFormat() rewrites a
 * numeric display format for a spreadsheet, section by section. In the other direction
 * readNumber() and readDateAndTime() parse text by the locale's separators and return nothing when
 * the text does not fit. The functions share no changing state.
 */
#include "framework/report/DisplayFormat.h"

#include "framework/core/Formats.h"

#include <QList>

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace velta::framework::core;

namespace velta::framework::report {

namespace {

// One section of a numeric display format, as far as its spreadsheet twin needs it.
struct NumberPattern
{
    // Literal text before the first placeholder; text after the last one goes to the suffix.
    QString prefix;
    QString suffix;
    int minInt = 0;
    // Decimals that are always shown, counted up to the last 0 after the point: "0.0#0" gives
    // minDec 3 and maxDec 3, "0.0#" gives 1 and 2.
    int minDec = 0;
    int maxDec = 0;
    bool grouping = false;
    bool hasNumber = false;
};

// Reads one section character by character. "R$ #,##0.00" gives the prefix "R$ ", grouping, minInt
// 1 and two for both minDec and maxDec.
NumberPattern parsePattern(QStringView section)
{
    NumberPattern p;
    bool afterPoint = false;
    QChar quote;
    auto literal = [&p](QChar c) { (p.hasNumber ? p.suffix : p.prefix).append(c); };
    for (const QChar c : section) {
        // Between quotes even 0, # and the comma are literal. Only the same kind of quote closes
        // the text, so an apostrophe inside double quotes is kept.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                literal(c);
            continue;
        }
        switch (c.unicode()) {
        case u'"':
        case u'\'':
            quote = c;
            break;
        case u'0':
        case u'#':
            p.suffix.clear(); // text between placeholders is dropped
            p.hasNumber = true;
            if (afterPoint) {
                ++p.maxDec;
                if (c == u'0')
                    p.minDec = p.maxDec;
            } else if (c == u'0') {
                ++p.minInt;
            }
            break;
        case u'.':
            p.suffix.clear();
            p.hasNumber = true;
            afterPoint = true;
            break;
        case u',':
            // Only the presence of a comma is noted, not its place; spreadsheetNumberFormat() puts
            // it back before the last three digits.
            p.grouping = true;
            break;
        default:
            literal(c);
        }
    }
    return p;
}

QChar firstSeparator(const QString &qtFormat, QChar fallback)
{
    // Skips the letters, blanks and quotes of a date pattern: "dd/MM/yyyy" gives the slash.
    for (const QChar c : qtFormat) {
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    }
    return fallback;
}

QString quotedLiteral(const QString &text)
{
    // Without this an absent prefix or suffix would leave an empty pair of quotes in the format.
    if (text.isEmpty())
        return {};
    QString escaped = text;
    escaped.replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

QChar dateSeparator(const QLocale &locale)
{
    return firstSeparator(locale.dateFormat(QLocale::ShortFormat), u'/');
}

} // namespace

ValueKind valueKind(const QVariant &value)
{
    // A typed variant that holds no value counts as Null too, so the switch below sees only real
    // values.
    if (!value.isValid() || value.isNull())
        return ValueKind::Null;
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return ValueKind::Float;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return ValueKind::Integer;
    case QMetaType::QDate:
        return ValueKind::Date;
    case QMetaType::QDateTime:
        return ValueKind::DateTime;
    case QMetaType::QTime:
        return ValueKind::Time;
    case QMetaType::Bool:
        return ValueKind::Bool;
    case QMetaType::QByteArray:
        return ValueKind::Bytes;
    default:
        return ValueKind::Text;
    }
}

QString displayText(const QVariant &value, const QString &format, const QLocale &locale)
{
    switch (valueKind(value)) {
    case ValueKind::Null:
    case ValueKind::Bytes:
        return {};
    case ValueKind::Date:
        return Formats::formatDate(format.isEmpty() ? QLatin1String(Formats::Date) : format, value.toDate(), locale);
    case ValueKind::DateTime: {
        const QDateTime dt = value.toDateTime();
        if (!format.isEmpty())
            return Formats::formatDateTime(format, dt, locale);
        // Without a format, a time of exactly midnight is taken as no time and only the date is
        // shown.
        return Formats::formatDateTime(QLatin1String(dt.time() == QTime(0, 0) ? Formats::Date : Formats::DateTime), dt,
                                       locale);
    }
    case ValueKind::Time:
        // The formatter needs a full date and time, so the time is put on a fixed day; that day
        // would show only if the format asked for date parts.
        return Formats::formatDateTime(format.isEmpty() ? QStringLiteral("hh:nn:ss") : format,
                                       QDateTime(QDate(2000, 1, 1), value.toTime()), locale);
    case ValueKind::Float:
        return Formats::formatFloat(format, value.toDouble(), locale);
    case ValueKind::Integer:
        // Without a format the integer never passes through a double, so large 64-bit values keep
        // all their digits.
        return format.isEmpty() ? value.toString() : Formats::formatFloat(format, value.toDouble(), locale);
    case ValueKind::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case ValueKind::Text:
        break;
    }
    return value.toString();
}

ValueFormatter defaultFormatter()
{
    // The locale is taken when the formatter is made; a formatter already handed out does not
    // follow a later change of language.
    return [locale = languageLocale()](const QVariant &value, const QString &format) { return displayText(value, format, locale); };
}

QString spreadsheetNumberFormat(const QString &format)
{
    if (format.trimmed().isEmpty())
        return {};
    QStringList out;
    // Sections are rejoined in their order, as their position decides which numbers they apply to.
    // A section without placeholders yields just its quoted text.
    for (QStringView section : Formats::formatSections(format)) {
        const NumberPattern p = parsePattern(section);
        QString number;
        if (p.hasNumber) {
            if (p.grouping) {
                // At least four positions are needed for a digit to stand before the separator.
                // With minInt 1 the text is "###0", and a comma before the last three makes
                // "#,##0"; with minInt 6 it is "000,000".
                const int positions = std::max(4, p.minInt);
                number = QString(positions - p.minInt, u'#') + QString(p.minInt, u'0');
                number.insert(number.size() - 3, u',');
            } else {
                number = p.minInt > 0 ? QString(p.minInt, u'0') : QStringLiteral("#");
            }
            // Required decimals come first, then optional ones: minDec 1 and maxDec 3 give ".0##".
            if (p.maxDec > 0)
                number += u'.' + QString(p.minDec, u'0') + QString(p.maxDec - p.minDec, u'#');
        }
        out.append(quotedLiteral(p.prefix) + number + quotedLiteral(p.suffix));
    }
    return out.join(u';');
}

namespace {
// The common shapes read without the locale's general parser: [sign] digits, in groups of
// three when separated, [decimal point digits]. Anything else is left to QLocale.
std::optional<double> readPlainNumber(QStringView t, const QLocale &locale)
{
    const QString groupText = locale.groupSeparator();
    const QString pointText = locale.decimalPoint();
    // The scan below compares single characters, so a locale with a longer or empty separator goes
    // to QLocale.
    if (groupText.size() != 1 || pointText.size() != 1)
        return std::nullopt;
    const QChar group = groupText.front();
    const QChar point = pointText.front();
    // Holds the number as std::from_chars expects it: no group separators and a dot as the decimal
    // point, whatever the locale.
    char buffer[64];
    size_t n = 0;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        // A plus sign is skipped and not copied, since std::from_chars does not accept one.
        if (t[i] == u'-')
            buffer[n++] = '-';
        ++i;
    }
    int run = 0;      // digits since the start or the last group separator
    bool grouped = false;
    int intDigits = 0;
    for (; i < t.size() && t[i] != point; ++i) {
        // isDigit() is also true for digits of other scripts; the limit keeps to those that fit a
        // char.
        if (t[i].isDigit() && t[i].unicode() < 128) {
            // Leaves room for the decimal point, which is written below without a check of its
            // own.
            if (n >= sizeof buffer - 2)
                return std::nullopt;
            buffer[n++] = char(t[i].unicode());
            ++run;
            ++intDigits;
        } else if (t[i] == group && run > 0 && (grouped ? run == 3 : run <= 3)) {
            // The first group may have one to three digits and later ones exactly three. With a
            // dot as separator "1.234.567" passes, while "1234.567" fails at the dot.
            grouped = true;
            run = 0;
        } else {
            return std::nullopt;
        }
    }
    // The last group is checked here because no separator follows it: "12.34" with a dot as group
    // separator is refused.
    if (intDigits == 0 || (grouped && run != 3))
        return std::nullopt;
    if (i < t.size()) { // the decimal point
        buffer[n++] = '.';
        ++i;
        if (i == t.size())
            return std::nullopt;
        for (; i < t.size(); ++i) {
            if (!t[i].isDigit() || t[i].unicode() >= 128 || n >= sizeof buffer - 1)
                return std::nullopt;
            buffer[n++] = char(t[i].unicode());
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(buffer, buffer + n, value);
    // The whole buffer must be used up, and a value out of range is refused as well.
    if (error != std::errc() || end != buffer + n)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<double> readNumber(const QString &text, const QLocale &locale)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Most texts that are not numbers are told apart by their first character.
    const QChar lead = t.front();
    // Lets through a digit, a sign or the locale's decimal point, so ",5" goes on where the comma
    // is the point, and "Total" stops here.
    if (!lead.isDigit() && lead != u'-' && lead != u'+' && t.indexOf(locale.decimalPoint()) != 0)
        return std::nullopt;
    // An empty result only means that the text has no plain shape; "1e3", for example, is left to
    // the locale's parser.
    if (const std::optional<double> plain = readPlainNumber(t, locale))
        return plain;
    bool ok = false;
    const double value = locale.toDouble(t, &ok);
    // The locale's parser may accept infinity or not-a-number, which are no use as a value.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {
// Reads 1 to `maxDigits` digits at `pos` (exactly `maxDigits` when `exact`).
bool readDigits(QStringView t, qsizetype &pos, int maxDigits, bool exact, int *value)
{
    int digits = 0;
    int v = 0;
    // Stops after maxDigits and leaves the rest, so a day written "123" fails at the separator
    // that should follow "12". `pos` has moved even on failure, so callers give up then.
    while (pos < t.size() && digits < maxDigits && t[pos].isDigit()) {
        v = v * 10 + t[pos].digitValue();
        ++pos;
        ++digits;
    }
    *value = v;
    return exact ? digits == maxDigits : digits > 0;
}
} // namespace

std::optional<QDateTime> readDateTime(const QString &text, const QLocale &locale)
{
    const std::optional<DateAndTime> parts = readDateAndTime(text, locale);
    return parts ? std::optional<QDateTime>(QDateTime(parts->date, parts->time)) : std::nullopt;
}

std::optional<DateAndTime> readDateAndTime(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    const QStringView t(trimmed);
    // Only the separator comes from the locale; the order is fixed as day, month, year.
    const QChar sep = dateSeparator(locale);
    qsizetype pos = 0;
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    // Moves on only when the character matches.
    auto expect = [&](QChar c) {
        if (pos < t.size() && t[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    };
    // Day and month take one or two digits, the year exactly four: "1/2/2024" is 1 February 2024
    // where the separator is a slash, and "1/2/24" is refused.
    if (!readDigits(t, pos, 2, false, &day) || !expect(sep) || !readDigits(t, pos, 2, false, &month) || !expect(sep)
        || !readDigits(t, pos, 4, true, &year))
        return std::nullopt;
    // The time is optional and stays at midnight when absent; seconds are optional within it.
    // "1/2/2024 9:05" gives 09:05:00, while "9:5" fails because minutes need two digits.
    if (pos < t.size()) {
        if (!expect(u' ') || !readDigits(t, pos, 2, false, &hour) || !expect(u':') || !readDigits(t, pos, 2, true, &minute))
            return std::nullopt;
        if (pos < t.size() && (!expect(u':') || !readDigits(t, pos, 2, true, &second)))
            return std::nullopt;
        if (pos < t.size())
            return std::nullopt;
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // The digits alone allow 31/02 or 25:00; Qt's own checks refuse them here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return DateAndTime{date, time};
}

} // namespace velta::framework::report
