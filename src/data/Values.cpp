/*
 * Converts values between the server's text, typed QVariants and display text. A column's type
 * number picks a FieldType, decodeText() turns a received cell into a value of that kind, and
 * normalizeValue() does the same for values assigned in the program. The two treat bad input
 * differently: decodeText() yields null for a number or date it cannot read, while
 * normalizeValue() throws. valueToText() writes the display form, and sameValue() compares values
 * other than bytes through it, so a change to that format also changes what counts as a modified
 * record.
 */
#include "data/Values.h"

#include "data/DbError.h"
#include "data/SqlText.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace velta::data {

FieldType fieldTypeForOid(unsigned oid)
{
    switch (oid) {
    case 20:   // int8
    case 21:   // int2
    case 23:   // int4
    case 26:   // oid
    case 700:  // float4
    case 701:  // float8
    case 1700: // numeric
        return FieldType::Number;
    case 1082: // date
    case 1114: // timestamp
    case 1184: // timestamptz
        return FieldType::DateTime;
    case 17:   // bytea
        return FieldType::Bytes;
    case 16:   // bool
        return FieldType::Bool;
    default:
        return FieldType::Text;
    }
}

namespace {

// Reads exactly count digits from pos. It fails on a short text or any other character, and then
// leaves out as it was.
bool parseDigits(std::string_view s, size_t pos, size_t count, int &out)
{
    if (pos + count > s.size())
        return false;
    int v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const char c = s[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QByteArray decodeBytea(std::string_view text)
{
    QByteArray out;
    if (text.size() >= 2 && text[0] == '\\' && text[1] == 'x') {
        // Each byte takes two hex digits after the \x prefix: \x4142 has 6 characters, so (6 - 2)
        // / 2 = 2 bytes, 0x41 and 0x42.
        out.resize(qsizetype((text.size() - 2) / 2));
        char *dst = out.data();
        for (size_t i = 2; i + 1 < text.size(); i += 2)
            *dst++ = char((hexValue(text[i]) << 4) | hexValue(text[i + 1]));
        return out;
    }
    // Escape format (bytea_output = 'escape'): \\ and \ooo octal escapes.
    out.reserve(qsizetype(text.size()));
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (text[i] == '\\' && i + 3 < text.size()) {
            // Three octal digits make one byte: \101 gives 1 << 6 | 0 << 3 | 1 = 65, the letter A.
            // With the loop's own step, i moves past all four characters.
            const int a = text[i + 1] - '0', b = text[i + 2] - '0', c = text[i + 3] - '0';
            out += char((a << 6) | (b << 3) | c);
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

QDateTime parseIsoDateTime(std::string_view s)
{
    int year = 0, month = 0, day = 0;
    size_t pos = 0;
    // Years may have more than four digits; they end at the first '-'.
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9')
        year = year * 10 + (s[pos++] - '0');
    // pos still equals the number of year digits here, so a year of fewer than four digits is
    // refused, and so is a word such as infinity.
    if (pos < 4 || pos >= s.size() || s[pos] != '-')
        return {};
    // For 2024-03-03 pos is 4: the month is read at 5, the second dash is expected at 7 and the
    // day is read at 8, so pos moves to 10.
    if (!parseDigits(s, pos + 1, 2, month) || s.size() < pos + 6 || s[pos + 3] != '-'
        || !parseDigits(s, pos + 4, 2, day))
        return {};
    pos += 6;
    const QDate date(year, month, day);
    if (!date.isValid())
        return {};
    if (pos >= s.size())
        return QDateTime(date, QTime(0, 0));
    if (s[pos] != ' ' && s[pos] != 'T')
        return {}; // " BC" and the like
    int hour = 0, minute = 0, second = 0, msec = 0;
    if (!parseDigits(s, pos + 1, 2, hour) || s.size() < pos + 9 || s[pos + 3] != ':'
        || !parseDigits(s, pos + 4, 2, minute) || s[pos + 6] != ':' || !parseDigits(s, pos + 7, 2, second))
        return {};
    pos += 9;
    if (pos < s.size() && s[pos] == '.') {
        // The scale runs 100, 10, 1 and then 0, so digits past the third add nothing: .5 gives 500
        // and .123456 gives 123, cut and not rounded.
        int scale = 100;
        ++pos;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            msec += (s[pos] - '0') * scale;
            scale /= 10;
            ++pos;
        }
    }
    // A trailing zone offset (timestamptz, already in the session's zone) is dropped; an
    // era marker is not representable.
    if (pos < s.size() && s[pos] != '+' && s[pos] != '-')
        return {};
    return QDateTime(date, QTime(hour, minute, second, msec));
}

QVariant decodeText(FieldType type, std::string_view text)
{
    switch (type) {
    case FieldType::Number: {
        double v = 0;
        const char *begin = text.data();
        const char *end = begin + text.size();
        auto [ptr, ec] = std::from_chars(begin, end, v);
        // The number must take up the whole text; from_chars ignores the locale, so the point is
        // the decimal mark whatever the workstation's settings.
        if (ec == std::errc() && ptr == end)
            return v;
        if (text == "NaN")
            return std::nan("");
        if (text == "Infinity")
            return HUGE_VAL;
        if (text == "-Infinity")
            return -HUGE_VAL;
        if (ec == std::errc::result_out_of_range)
            return text.front() == '-' ? -HUGE_VAL : HUGE_VAL;
        return {};
    }
    case FieldType::Text:
        if (text.empty())
            return {};
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    case FieldType::DateTime: {
        const QDateTime dt = parseIsoDateTime(text);
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    case FieldType::Bytes:
        return decodeBytea(text);
    case FieldType::Bool:
        // PostgreSQL sends t or f for a boolean; text other than the two accepted forms reads as
        // false.
        return text == "t" || text == "true";
    }
    return {};
}

namespace {

[[noreturn]] void conversionError(const QVariant &value, const QString &fieldName, const char *kind)
{
    throw DatasetError(QStringLiteral("'%1' is not a valid %2 value for field '%3'")
                           .arg(value.toString(), QLatin1String(kind), fieldName));
}

QDateTime toDateTime(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return value.toDate().isValid() ? QDateTime(value.toDate(), QTime(0, 0)) : QDateTime();
    default: {
        const QString s = value.toString().trimmed();
        const QByteArray latin = s.toLatin1();
        QDateTime dt = parseIsoDateTime(std::string_view(latin.constData(), size_t(latin.size())));
        if (dt.isValid())
            return dt;
        for (const auto *format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
            dt = QDateTime::fromString(s, QLatin1String(format));
            if (dt.isValid())
                return dt;
        }
        return {};
    }
    }
}

} // namespace

QVariant normalizeValue(FieldType type, const QVariant &value, const QString &fieldName)
{
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr)
        return {};
    const bool isText = value.typeId() == QMetaType::QString;
    if (isText && value.toString().isEmpty())
        return {};
    switch (type) {
    case FieldType::Number: {
        if (value.typeId() == QMetaType::Bool)
            return value.toBool() ? 1.0 : 0.0;
        if (isText) {
            const QString s = value.toString().trimmed();
            // Blank but not empty text passes the check at the top and becomes null here; for a
            // date or a boolean it is an error.
            if (s.isEmpty())
                return {};
            bool ok = false;
            // The C locale goes first, so 1.5 means one and a half under every program locale;
            // only text it refuses is read with the default locale.
            double d = QLocale::c().toDouble(s, &ok);
            if (!ok)
                d = QLocale().toDouble(s, &ok);
            if (!ok)
                conversionError(value, fieldName, "number");
            return d;
        }
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok)
            conversionError(value, fieldName, "number");
        return d;
    }
    case FieldType::Text: {
        // Doubles and dates are written as valueToText() writes them, so a number or date put in a
        // text field looks the same as when shown.
        const QString s = value.typeId() == QMetaType::Double ? formatNumber(value.toDouble())
                          : value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate
                              ? valueToText(value)
                              : value.toString();
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case FieldType::DateTime: {
        const QDateTime dt = toDateTime(value);
        if (!dt.isValid())
            conversionError(value, fieldName, "date");
        return dt;
    }
    case FieldType::Bytes:
        // A null array is a null value, but an empty array that is not null stays a value of zero
        // bytes.
        if (value.typeId() == QMetaType::QByteArray)
            return value.toByteArray().isNull() ? QVariant() : value;
        return value.toString().toUtf8();
    case FieldType::Bool:
        if (isText) {
            const QString s = value.toString().trimmed().toLower();
            // " S " matches after trimming and lowering; a longer word such as yes is in neither
            // list and throws.
            if (s == u"1" || s == u"true" || s == u"t" || s == u"s" || s == u"y")
                return true;
            if (s == u"0" || s == u"false" || s == u"f" || s == u"n")
                return false;
            conversionError(value, fieldName, "boolean");
        }
        return value.toBool();
    }
    return value;
}

QString valueToText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::Double:
    case QMetaType::Float:
        return formatNumber(value.toDouble());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid())
            return {};
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return QString::fromLatin1(value.toByteArray());
    default:
        return value.toString();
    }
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    const bool aNull = !a.isValid(), bNull = !b.isValid();
    if (aNull || bNull)
        return aNull == bNull;
    // Bytes are compared directly, before any text form is made; one byte array among the two is
    // enough.
    if (a.typeId() == QMetaType::QByteArray || b.typeId() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    // The types may differ: the QDate 3 March 2024 and the same day's midnight both give
    // 03/03/2024. Fractions of a second are not written, so 14:05:09.2 and 14:05:09.8 are the
    // same.
    return valueToText(a) == valueToText(b);
}

} // namespace velta::data
