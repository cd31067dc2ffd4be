/*
 * Turns statement text and typed values into the form libpq takes. One scanner, endOfSkipped,
 * decides where quoted text, quoted names, comments and dollar-quoted bodies end; the placeholder
 * parser, the word list, the splitter and the comment remover all rely on it, so a change there
 * changes what each of them sees. A statement goes through parseSql for its "$n" text and names,
 * parameterValues then puts a Params set in that order, and encodeValue writes a single value as
 * text or bytes. The only state kept between calls is the per-thread cache in parseSql.
 */
#include "data/SqlText.h"

#include "data/DbError.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velta::data {

// Goes through set(), so a name given twice keeps one entry with the later value: {{"a", 1}, {"A",
// 2}} holds a single item, named "a", with value 2.
Params::Params(std::initializer_list<std::pair<QString, QVariant>> values)
{
    for (const auto &[name, value] : values)
        set(name, value);
}

// A linear search in insertion order. Since set() never adds a name that matches here, at most one
// item can match.
int Params::indexOf(const QString &name) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Replacing a value keeps the position and the first spelling of the name. Adding one may move the
// items in memory, so a pointer obtained from find() must not be used after a call to set() or
// remove().
Params &Params::set(const QString &name, const QVariant &value)
{
    const int i = indexOf(name);
    if (i >= 0)
        m_items[size_t(i)].second = value;
    else
        m_items.emplace_back(name, value);
    return *this;
}

void Params::remove(const QString &name)
{
    const int i = indexOf(name);
    if (i >= 0)
        m_items.erase(m_items.begin() + i);
}

// An absent name and a name holding an invalid QVariant look the same here; find() tells them
// apart.
QVariant Params::value(const QString &name) const
{
    const QVariant *v = find(name);
    return v ? *v : QVariant();
}

const QVariant *Params::find(const QString &name) const
{
    const int i = indexOf(name);
    return i >= 0 ? &m_items[size_t(i)].second : nullptr;
}

namespace {

// The characters that continue an unquoted PostgreSQL name, "$" included. Letters of any script
// count, unlike in isPlainIdentifier().
bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// As isIdentChar() but without "$", so a placeholder's name ends before a dollar sign.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// End (exclusive) of a quoted run that starts at `from` with `quote`; a doubled quote is
// part of the text. With backslashEscapes a backslash takes the next character.
qsizetype endOfQuoted(const QString &s, qsizetype from, QChar quote, bool backslashEscapes)
{
    const qsizetype n = s.size();
    qsizetype j = from + 1;
    while (j < n) {
        const QChar c = s[j];
        // The escaped character is stepped over unseen, so the quote in E'it\'s' does not end the
        // run. The step may pass the end of the text; the loop then stops and n is returned.
        if (backslashEscapes && c == u'\\') {
            j += 2;
            continue;
        }
        if (c == quote) {
            if (j + 1 < n && s[j + 1] == quote) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    // An unterminated run reaches to the end of the text, so nothing in it is taken for a
    // placeholder or a word.
    return n;
}

// End of a block comment starting at `from` ("/*"); PostgreSQL nests them.
qsizetype endOfBlockComment(const QString &s, qsizetype from)
{
    const qsizetype n = s.size();
    int depth = 0;
    qsizetype j = from;
    while (j < n) {
        if (s[j] == u'/' && j + 1 < n && s[j + 1] == u'*') {
            ++depth;
            j += 2;
        } else if (s[j] == u'*' && j + 1 < n && s[j + 1] == u'/') {
            j += 2;
            if (--depth == 0)
                return j;
        } else {
            ++j;
        }
    }
    return n;
}

// A dollar quote's opening tag at `from` ("$$" or "$tag$"), or an empty string.
QString dollarTag(const QString &s, qsizetype from)
{
    const qsizetype n = s.size();
    qsizetype j = from + 1;
    // A tag cannot begin with a digit, which keeps a positional "$1" from being read as the start
    // of a dollar quote.
    if (j < n && (s[j].isDigit()))
        return {};
    while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_'))
        ++j;
    if (j < n && s[j] == u'$')
        return s.mid(from, j - from + 1);
    return {};
}

// End (exclusive) of the quoted string, quoted identifier, comment or dollar-quoted body
// that starts at `i`, or -1 when none starts there.
qsizetype endOfSkipped(const QString &sql, qsizetype i)
{
    const QChar c = sql[i];
    const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
    if (c == u'\'') {
        // The E counts as a prefix only when it stands alone. In LIKE'a\' the E before the quote
        // belongs to a longer word, so the backslash is plain text and the next quote closes the
        // string.
        const bool escapeString = i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e')
                                  && (i < 2 || !isIdentChar(sql[i - 2]));
        return endOfQuoted(sql, i, c, escapeString);
    }
    if (c == u'"')
        return endOfQuoted(sql, i, c, false);
    if (c == u'-' && next == u'-') {
        // The line break is left outside the comment, so removing the comment still keeps the
        // lines apart.
        const qsizetype eol = sql.indexOf(u'\n', i);
        return eol < 0 ? sql.size() : eol;
    }
    if (c == u'/' && next == u'*')
        return endOfBlockComment(sql, i);
    // A "$" after a name character belongs to that name, as in a$b$c, and opens no quote.
    if (c == u'$' && (i == 0 || !isIdentChar(sql[i - 1]))) {
        const QString tag = dollarTag(sql, i);
        if (tag.isEmpty())
            return -1;
        // The search starts behind the opening tag and needs the identical tag, so a "$$" inside a
        // $body$ quote is just content.
        const qsizetype close = sql.indexOf(tag, i + tag.size());
        return close < 0 ? sql.size() : close + tag.size();
    }
    return -1;
}

// Copies the text through and replaces only the placeholders. For "a = :id or b = :ID" it gives "a
// = $1 or b = $1" with the single name "id".
ParsedSql parseText(const QString &sql)
{
    ParsedSql parsed;
    QString out;
    out.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Moves i as well as copying, so the branches that call it must not advance i again.
    auto copyTo = [&](qsizetype end) {
        out += QStringView(sql).mid(i, end - i);
        i = end;
    };
    while (i < n) {
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        // Must come before the colon tests: the ":30" in '10:30' would otherwise become a
        // placeholder.
        if (const qsizetype end = endOfSkipped(sql, i); end >= 0) {
            copyTo(end);
        } else if (c == u':' && next == u':') {
            // Both colons are taken together; taking one would leave ":numeric" of "x::numeric" to
            // be read as a placeholder.
            copyTo(i + 2);
        } else if (c == u':' && isNameChar(next)) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1).toLower();
            // A repeated name reuses its position. Positions count from 1 while the list counts
            // from 0, hence the + 1 below.
            qsizetype index = parsed.names.indexOf(name);
            if (index < 0) {
                parsed.names.append(name);
                index = parsed.names.size() - 1;
            }
            out += u'$' + QString::number(index + 1);
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    parsed.text = out.toUtf8();
    return parsed;
}

} // namespace

// The screens send the same texts again and again (a save's checks, a record's writer):
// each thread keeps what it parsed, up to a bound, and then starts over.
ParsedSql parseSql(const QString &sql)
{
    constexpr qsizetype MaxEntries = 256;
    constexpr qsizetype MaxLength = 64 * 1024;
    // Being thread_local, the cache needs no lock. The key is the exact text, so a difference in
    // case or spacing makes another entry.
    thread_local QHash<QString, ParsedSql> known;
    if (const auto it = known.constFind(sql); it != known.cend())
        return *it;
    ParsedSql parsed = parseText(sql);
    // Longer texts are still parsed and returned but never kept, so 256 entries cannot each hold a
    // huge script.
    if (sql.size() <= MaxLength) {
        if (known.size() >= MaxEntries)
            known.clear();
        known.insert(sql, parsed);
    }
    return parsed;
}

namespace {

// Walks the statement outside quoted runs and comments: visit(i, depth) sees each other
// character with the depth of parentheses it stands in and returns where to go on.
template <typename Visit>
void walkOutsideQuotes(const QString &sql, Visit visit)
{
    int depth = 0;
    qsizetype i = 0;
    while (i < sql.size()) {
        if (const qsizetype end = endOfSkipped(sql, i); end >= 0) {
            i = end;
            continue;
        }
        // The depth changes before the visit: "(" is seen with the depth inside it, ")" with the
        // depth outside. The visitor must return a position beyond i or the loop never ends, and
        // must not jump over a parenthesis or the depth goes wrong.
        if (sql[i] == u'(')
            ++depth;
        else if (sql[i] == u')')
            depth = std::max(0, depth - 1);
        i = visit(i, depth);
    }
}

} // namespace

// For "select (a) from t" it gives SELECT at 0 to 6 with depth 0, A at 8 to 9 with depth 1, then
// FROM and T with depth 0. The end is exclusive.
std::vector<SqlWord> sqlWords(const QString &sql)
{
    std::vector<SqlWord> words;
    const qsizetype n = sql.size();
    walkOutsideQuotes(sql, [&](qsizetype i, int depth) {
        const QChar c = sql[i];
        if (c == u':' && i + 1 < n && isNameChar(sql[i + 1])) {
            // A placeholder's name is no word of the statement.
            ++i;
            while (i < n && isNameChar(sql[i]))
                ++i;
            return i;
        }
        if (!c.isLetter() && c != u'_')
            return i + 1;
        const qsizetype start = i;
        while (i < n && isIdentChar(sql[i]))
            ++i;
        words.push_back({sql.mid(start, i - start).toUpper(), start, i, depth});
        return i;
    });
    return words;
}

// Parts are not trimmed: "a, f(b, c)" cut at a comma gives "a" and " f(b, c)". There is one more
// part than cuts, so an empty text gives one empty part and a trailing separator an empty last
// one.
QStringList splitTopLevel(const QString &sql, QChar separator)
{
    QStringList parts;
    qsizetype from = 0;
    walkOutsideQuotes(sql, [&](qsizetype i, int depth) {
        if (sql[i] == separator && depth == 0) {
            parts.append(sql.mid(from, i - from));
            from = i + 1;
        }
        return i + 1;
    });
    parts.append(sql.mid(from));
    return parts;
}

QString withoutComments(const QString &sql)
{
    QString out;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype end = endOfSkipped(sql, i);
        if (end < 0) {
            out += sql[i++];
            continue;
        }
        const bool comment = sql[i] == u'-' || sql[i] == u'/';
        out += comment ? QStringView(u" ") : QStringView(sql).mid(i, end - i);
        i = end;
    }
    return out;
}

std::vector<QVariant> parameterValues(const ParsedSql &parsed, const Params &params)
{
    std::vector<QVariant> values;
    values.reserve(size_t(parsed.names.size()));
    for (const QString &name : parsed.names) {
        // find() rather than value(), because a parameter that is present but null is a legitimate
        // value and only an absent one is an error. Parameters the statement does not name are
        // ignored.
        const QVariant *v = params.find(name);
        if (!v)
            throw DatasetError(QStringLiteral("No value for parameter '%1'").arg(name));
        values.push_back(*v);
    }
    return values;
}

QString formatNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // The bound lies just under the largest qint64 (about 9.22e18), so the cast cannot overflow.
    // Writing 5.0 as "5" matters because the server refuses "5.0" where it expects an integer.
    if (value == std::trunc(value) && std::fabs(value) < 9.2e18)
        return QString::number(qint64(value));
    const double magnitude = std::fabs(value);
    // Plain digits between 1e-6 and 1e21, an exponent outside that range, where plain digits would
    // become a long run of zeros.
    const char format = magnitude >= 1e-6 && magnitude < 1e21 ? 'f' : 'g';
    return QLocale::c().toString(value, format, QLocale::FloatingPointShortest);
}

namespace {

// The server's text types cannot hold a NUL character, and libpq would send a text value
// only up to it: refuse the value whole rather than store it cut.
QByteArray textValue(const QString &s)
{
    if (s.contains(QChar(u'\0')))
        throw DbError(QStringLiteral("22021"),
                      QStringLiteral("invalid byte sequence for encoding \"UTF8\": 0x00"),
                      QStringLiteral("A text value holds a NUL character."));
    return s.toUtf8();
}

// Writes the date and time as the value holds them, with no zone or offset; the fraction appears
// only when the milliseconds are not zero.
QByteArray dateTimeText(const QDateTime &dt)
{
    const QString format = dt.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                            : QStringLiteral("yyyy-MM-dd HH:mm:ss");
    return dt.toString(format).toLatin1();
}

} // namespace

// Each element in double quotes with its quotes and back slashes escaped, so that commas,
// braces and blanks inside a text stay in it.
QByteArray arrayLiteral(const QVariantList &values)
{
    QByteArray literal = "{";
    for (const QVariant &element : values) {
        // Any element adds at least two characters, even an empty pair of quotes, so a size above
        // 1 means that one is already there.
        if (literal.size() > 1)
            literal += ',';
        const int type = element.typeId();
        // Refusing lists here also keeps encodeValue() and this function, which call each other,
        // from going deeper than one level. Bytes are refused because their encoded form is
        // binary, not text.
        if (type == QMetaType::QVariantList || type == QMetaType::QStringList || type == QMetaType::QByteArray)
            throw std::invalid_argument(std::string("a value of type ") + element.typeName()
                                        + " cannot be sent inside an array");
        const EncodedValue encoded = encodeValue(element);
        if (encoded.isNull) {
            // Without quotes this is the null element; the text "NULL" gets quotes below and stays
            // a text.
            literal += "NULL";
            continue;
        }
        literal += '"';
        // Working byte by byte is sound in UTF-8, where every byte of a multi-byte character is
        // 0x80 or above and so never equals a quote or backslash.
        for (const char c : encoded.data) {
            if (c == '"' || c == '\\')
                literal += '\\';
            literal += c;
        }
        literal += '"';
    }
    return literal + '}';
}

EncodedValue encodeValue(const QVariant &value)
{
    EncodedValue out;
    auto null = [&out]() {
        out.isNull = true;
        return out;
    };
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return null();
    case QMetaType::QString: {
        const QString s = value.toString();
        if (s.isEmpty())
            return null();
        out.data = textValue(s);
        return out;
    }
    case QMetaType::QChar:
        out.data = textValue(QString(value.toChar()));
        return out;
    case QMetaType::Bool:
        // PostgreSQL reads "1" and "0" both as booleans and as numbers, so the same value fits
        // either kind of column.
        out.data = value.toBool() ? "1" : "0";
        return out;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
        out.data = QByteArray::number(value.toLongLong());
        return out;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        // Unsigned values have their own branch so that those above the signed 64-bit maximum keep
        // their value.
        out.data = QByteArray::number(value.toULongLong());
        return out;
    case QMetaType::Double:
    case QMetaType::Float:
        out.data = formatNumber(value.toDouble()).toLatin1();
        return out;
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        if (!d.isValid())
            return null();
        out.data = d.toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
        return out;
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid())
            return null();
        out.data = dateTimeText(dt);
        return out;
    }
    case QMetaType::QTime: {
        const QTime t = value.toTime();
        if (!t.isValid())
            return null();
        out.data = t.toString(t.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss")).toLatin1();
        return out;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // Only a null array becomes NULL; an empty one that is not null is sent as a bytea of
        // length zero.
        if (bytes.isNull())
            return null();
        out.data = bytes;
        out.binary = true;
        out.oid = 17; // bytea
        return out;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        out.data = arrayLiteral(value.toList());
        return out;
    default:
        // Other types that Qt can turn into text go as that text, under the same rules as a
        // QString: empty is NULL and a NUL character throws.
        if (value.canConvert<QString>()) {
            const QString s = value.toString();
            if (s.isEmpty())
                return null();
            out.data = textValue(s);
            return out;
        }
        throw std::invalid_argument(std::string("a parameter value of type ") + value.typeName()
                                    + " cannot be sent to the database");
    }
}

// For example a"b becomes "a""b". Quoting also stops the server from folding the name to lower
// case, so the caller must pass it in the case it is stored in.
QString quoteIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// Tests ASCII ranges by hand, so accented letters fail. It checks the form only: a reserved word
// such as "select" passes.
bool isPlainIdentifier(const QString &name)
{
    if (name.isEmpty())
        return false;
    const QChar first = name[0];
    if (!((first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z') || first == u'_'))
        return false;
    for (QChar c : name) {
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'$'))
            return false;
    }
    return true;
}

} // namespace velta::data
