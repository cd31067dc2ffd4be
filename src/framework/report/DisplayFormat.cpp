#include "DisplayFormat.h"

#include <QList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace velta::report {

namespace {

// One section of a numeric format.
struct NumberPattern
{
    QString prefix;
    QString suffix;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
    bool grouping = false;
    bool hasNumber = false;
};

QList<QStringView> splitSections(QStringView format)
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
    sections.append(format.mid(start));
    return sections;
}

NumberPattern parsePattern(QStringView section)
{
    NumberPattern p;
    bool afterPoint = false;
    QChar quote;
    auto literal = [&p](QChar c) { (p.hasNumber ? p.suffix : p.prefix).append(c); };
    for (const QChar c : section) {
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
            p.grouping = true;
            break;
        default:
            literal(c);
        }
    }
    return p;
}

// The absolute value as decimal digits, rounded half away from zero to `decimals` places
// after cutting binary noise at 15 significant digits.
struct Digits
{
    std::string integer;
    std::string fraction;
    bool isZero() const
    {
        auto zeros = [](const std::string &s) { return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; }); };
        return zeros(integer) && zeros(fraction);
    }
};

Digits toDigits(double absValue, int decimals)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, absValue, std::chars_format::scientific, 14).ptr;
    const std::string_view e(buffer, size_t(end - buffer)); // d.dddddddddddddde[+-]xx
    const size_t ePos = e.find('e');
    std::string mantissa;
    mantissa.reserve(15);
    for (char c : e.substr(0, ePos)) {
        if (c != '.')
            mantissa.push_back(c);
    }
    int exponent = 0;
    std::from_chars(e.data() + ePos + (e[ePos + 1] == '+' ? 2 : 1), e.data() + e.size(), exponent);
    const int intCount = exponent + 1;

    Digits d;
    const int size = int(mantissa.size());
    if (intCount <= 0) {
        d.integer = "0";
        d.fraction = std::string(size_t(-intCount), '0') + mantissa;
    } else if (intCount >= size) {
        d.integer = mantissa + std::string(size_t(intCount - size), '0');
    } else {
        d.integer = mantissa.substr(0, size_t(intCount));
        d.fraction = mantissa.substr(size_t(intCount));
    }
    if (int(d.fraction.size()) > decimals) {
        const bool roundUp = d.fraction[size_t(decimals)] >= '5';
        d.fraction.resize(size_t(decimals));
        if (roundUp) {
            std::string all = d.integer + d.fraction;
            int i = int(all.size()) - 1;
            for (; i >= 0; --i) {
                if (all[size_t(i)] == '9') {
                    all[size_t(i)] = '0';
                } else {
                    ++all[size_t(i)];
                    break;
                }
            }
            if (i < 0)
                all.insert(all.begin(), '1');
            d.integer = all.substr(0, all.size() - d.fraction.size());
            d.fraction = all.substr(all.size() - d.fraction.size());
        }
    }
    return d;
}

QString compose(const Digits &d, const NumberPattern &p, const QLocale &locale)
{
    std::string_view integer(d.integer);
    while (!integer.empty() && integer.front() == '0')
        integer.remove_prefix(1);
    std::string_view fraction(d.fraction);
    while (int(fraction.size()) > p.minDec && fraction.back() == '0')
        fraction.remove_suffix(1);
    const int intDigits = std::max(int(integer.size()), p.minInt);
    const QString group = p.grouping ? locale.groupSeparator() : QString();

    QString out;
    out.reserve(intDigits * 2 + p.minDec + int(fraction.size()) + 2);
    for (int i = 0; i < intDigits; ++i) {
        const int fromEnd = intDigits - i; // digits left including this one
        const int source = int(integer.size()) - fromEnd;
        out.append(QLatin1Char(source >= 0 ? integer[size_t(source)] : '0'));
        if (p.grouping && fromEnd > 1 && (fromEnd - 1) % 3 == 0)
            out.append(group);
    }
    if (!fraction.empty() || p.minDec > 0) {
        out.append(locale.decimalPoint());
        out.append(QLatin1String(fraction.data(), qsizetype(fraction.size())));
        for (int i = int(fraction.size()); i < p.minDec; ++i)
            out.append(QLatin1Char('0'));
    }
    return out;
}

QChar firstSeparator(const QString &qtFormat, QChar fallback)
{
    for (const QChar c : qtFormat) {
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    }
    return fallback;
}

QString twoDigits(int n)
{
    const QChar digits[2] = {QChar(u'0' + (n / 10) % 10), QChar(u'0' + n % 10)};
    return QString(digits, 2);
}

QString quotedLiteral(const QString &text)
{
    if (text.isEmpty())
        return {};
    QString escaped = text;
    escaped.replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

} // namespace

QString formatFloat(double value, const QString &format, const QLocale &locale)
{
    if (!std::isfinite(value))
        return locale.toString(value);
    if (format.trimmed().isEmpty()) {
        QString plain = QString::number(value, 'g', 15);
        plain.replace(u'.', locale.decimalPoint());
        return plain;
    }
    const QList<QStringView> sections = splitSections(format);
    int index = (value < 0 && sections.size() >= 2 && !sections[1].isEmpty()) ? 1 : 0;
    NumberPattern pattern = parsePattern(sections[index]);
    Digits digits = toDigits(std::fabs(value), pattern.maxDec);
    const bool zero = digits.isZero();
    if (zero && sections.size() >= 3 && !sections[2].isEmpty()) {
        index = 2;
        pattern = parsePattern(sections[2]);
        digits = toDigits(0, pattern.maxDec);
    } else if (zero && index == 1) { // a negative that rounds to zero shows as zero
        index = 0;
        pattern = parsePattern(sections[0]);
        digits = toDigits(0, pattern.maxDec);
    }
    if (!pattern.hasNumber)
        return pattern.prefix;
    const bool minus = value < 0 && index == 0 && !zero;
    return (minus ? QStringLiteral("-") : QString()) + pattern.prefix + compose(digits, pattern, locale)
        + pattern.suffix;
}

QString formatDateTime(const QDateTime &value, const QString &format, const QLocale &locale)
{
    if (!value.isValid())
        return {};
    return formatDateAndTime(value.date(), value.time(), format, locale);
}

QString formatDateAndTime(QDate date, QTime time, const QString &format, const QLocale &locale)
{
    if (!date.isValid())
        return {};
    const QString fmt = format.isEmpty() ? QStringLiteral("dd/mm/yyyy") : format;
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < fmt.size();) {
        const QChar c = fmt[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = fmt.indexOf(c, i + 1);
            out += fmt.mid(i + 1, (end < 0 ? fmt.size() : end) - i - 1);
            i = end < 0 ? fmt.size() : end + 1;
            continue;
        }
        const QChar lower = c.toLower();
        qsizetype j = i;
        while (j < fmt.size() && fmt[j].toLower() == lower)
            ++j;
        const int run = int(j - i);
        switch (lower.unicode()) {
        case u'y':
            out += run <= 2 ? twoDigits(date.year() % 100) : QString::number(date.year());
            afterHour = false;
            break;
        case u'm':
            if (afterHour && run <= 2)
                out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            else if (run <= 2)
                out += run == 1 ? QString::number(date.month()) : twoDigits(date.month());
            else
                out += locale.monthName(date.month(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            afterHour = false;
            break;
        case u'd':
            if (run <= 2)
                out += run == 1 ? QString::number(date.day()) : twoDigits(date.day());
            else
                out += locale.dayName(date.dayOfWeek(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            afterHour = false;
            break;
        case u'h':
            out += run == 1 ? QString::number(time.hour()) : twoDigits(time.hour());
            afterHour = true;
            break;
        case u'n':
            out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            afterHour = false;
            break;
        case u's':
            out += run == 1 ? QString::number(time.second()) : twoDigits(time.second());
            afterHour = false;
            break;
        case u'z':
            out += run >= 3 ? QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'))
                            : QString::number(time.msec());
            afterHour = false;
            break;
        case u'/':
            out += QString(run, dateSeparator(locale));
            break;
        case u':':
            out += QString(run, firstSeparator(locale.timeFormat(QLocale::ShortFormat), u':'));
            break;
        default:
            out += fmt.mid(i, run);
        }
        i = j;
    }
    return out;
}

ValueKind valueKind(const QVariant &value)
{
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
        return formatDateAndTime(value.toDate(), QTime(0, 0), format, locale);
    case ValueKind::DateTime: {
        const QDateTime dt = value.toDateTime();
        if (!format.isEmpty())
            return formatDateTime(dt, format, locale);
        return formatDateTime(dt, dt.time() == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy")
                                                          : QStringLiteral("dd/mm/yyyy hh:nn:ss"), locale);
    }
    case ValueKind::Time:
        return formatDateAndTime(QDate(2000, 1, 1), value.toTime(), format.isEmpty() ? QStringLiteral("hh:nn:ss") : format,
                                 locale);
    case ValueKind::Float:
        return formatFloat(value.toDouble(), format, locale);
    case ValueKind::Integer:
        return format.isEmpty() ? value.toString() : formatFloat(value.toDouble(), format, locale);
    case ValueKind::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case ValueKind::Text:
        break;
    }
    return value.toString();
}

ValueFormatter defaultFormatter()
{
    return [locale = QLocale()](const QVariant &value, const QString &format) { return displayText(value, format, locale); };
}

QString spreadsheetNumberFormat(const QString &format)
{
    if (format.trimmed().isEmpty())
        return {};
    QStringList out;
    for (QStringView section : splitSections(format)) {
        const NumberPattern p = parsePattern(section);
        QString number;
        if (p.hasNumber) {
            if (p.grouping) {
                const int positions = std::max(4, p.minInt);
                number = QString(positions - p.minInt, u'#') + QString(p.minInt, u'0');
                number.insert(number.size() - 3, u',');
            } else {
                number = p.minInt > 0 ? QString(p.minInt, u'0') : QStringLiteral("#");
            }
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
    if (groupText.size() != 1 || pointText.size() != 1)
        return std::nullopt;
    const QChar group = groupText.front();
    const QChar point = pointText.front();
    char buffer[64];
    size_t n = 0;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        if (t[i] == u'-')
            buffer[n++] = '-';
        ++i;
    }
    int run = 0;      // digits since the start or the last group separator
    bool grouped = false;
    int intDigits = 0;
    for (; i < t.size() && t[i] != point; ++i) {
        if (t[i].isDigit() && t[i].unicode() < 128) {
            if (n >= sizeof buffer - 2)
                return std::nullopt;
            buffer[n++] = char(t[i].unicode());
            ++run;
            ++intDigits;
        } else if (t[i] == group && run > 0 && (grouped ? run == 3 : run <= 3)) {
            grouped = true;
            run = 0;
        } else {
            return std::nullopt;
        }
    }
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
    if (!lead.isDigit() && lead != u'-' && lead != u'+' && t.indexOf(locale.decimalPoint()) != 0)
        return std::nullopt;
    if (const std::optional<double> plain = readPlainNumber(t, locale))
        return plain;
    bool ok = false;
    const double value = locale.toDouble(t, &ok);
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
    const QChar sep = dateSeparator(locale);
    qsizetype pos = 0;
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    auto expect = [&](QChar c) {
        if (pos < t.size() && t[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    };
    if (!readDigits(t, pos, 2, false, &day) || !expect(sep) || !readDigits(t, pos, 2, false, &month) || !expect(sep)
        || !readDigits(t, pos, 4, true, &year))
        return std::nullopt;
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
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return DateAndTime{date, time};
}

QChar dateSeparator(const QLocale &locale)
{
    return firstSeparator(locale.dateFormat(QLocale::ShortFormat), u'/');
}

} // namespace velta::report
