#pragma once
// Statement text and parameter values.
//
// Statements use named placeholders ":name" (digit names such as ":1" too; names ignore
// case). parseSql() turns them into PostgreSQL's positional "$n", one position per distinct
// name, and leaves alone "::" casts, quoted strings (also E'...'), quoted identifiers,
// dollar-quoted bodies and comments. A colon directly followed by a letter, digit or "_"
// always starts a placeholder elsewhere, so an array slice must be written "a[1 : 2]".
//
// Values are sent as text with an unspecified type (OID 0), so the server gives each the
// type its context needs and uses the column's indexes; see encodeValue(). Values are never
// written into the statement text.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <utility>
#include <vector>

namespace velta::data {

// Named parameter values; names ignore case.
class Params
{
public:
    Params() = default;
    Params(std::initializer_list<std::pair<QString, QVariant>> values);

    Params &set(const QString &name, const QVariant &value);
    void remove(const QString &name);
    void clear() { m_items.clear(); }

    bool contains(const QString &name) const { return indexOf(name) >= 0; }
    // The value, an invalid QVariant when the name is absent.
    QVariant value(const QString &name) const;
    // The value, or nullptr when the name is absent.
    const QVariant *find(const QString &name) const;

    bool isEmpty() const { return m_items.empty(); }
    int size() const { return int(m_items.size()); }
    const std::vector<std::pair<QString, QVariant>> &items() const { return m_items; }

private:
    int indexOf(const QString &name) const;
    std::vector<std::pair<QString, QVariant>> m_items;
};

struct ParsedSql
{
    QByteArray text;   // UTF-8, placeholders replaced by $1..$n
    QStringList names; // lower-case name of $n at index n-1
};

// Each thread keeps the texts it parsed (a bounded number), so a text sent again is not
// parsed again.
ParsedSql parseSql(const QString &sql);

// A word of a statement (a keyword or a plain name): upper case, where it starts and ends
// in the text, and how deep in parentheses it stands (0: the outer query).
struct SqlWord
{
    QString upper;
    qsizetype start = 0;
    qsizetype end = 0;
    int depth = 0;
};

// The words of a statement in order, outside quotes, quoted names, comments, dollar-quoted
// bodies and placeholders.
std::vector<SqlWord> sqlWords(const QString &sql);
// The text cut at each separator outside quotes, comments and parentheses.
QStringList splitTopLevel(const QString &sql, QChar separator);
// The text with each comment replaced by a space.
QString withoutComments(const QString &sql);

// The values of $1..$n of a parsed statement, by name; throws DatasetError "No value for
// parameter 'x'" for a name without a value.
std::vector<QVariant> parameterValues(const ParsedSql &parsed, const Params &params);

// A value as libpq takes it.
struct EncodedValue
{
    QByteArray data;
    bool isNull = false;
    bool binary = false; // QByteArray: sent in binary format, typed bytea
    unsigned oid = 0;    // 0 = let the server infer the type
};

// Null or invalid QVariant and EMPTY TEXT -> SQL NULL; bool -> "1"/"0"; integers as
// written; doubles integral -> without fraction ("5"), others in shortest round-trip form;
// QDate "yyyy-MM-dd", QDateTime "yyyy-MM-dd HH:mm:ss[.zzz]", QTime "HH:mm:ss[.zzz]";
// QByteArray -> bytea in binary format (a null QByteArray is NULL); QVariantList and
// QStringList -> an array literal of the elements' texts, see arrayLiteral(). Throws
// std::invalid_argument for a value that has no text form, and DbError 22021 for a text
// holding a NUL character (which no text column can store).
EncodedValue encodeValue(const QVariant &value);

// A list as one array parameter: "{"1","a b",NULL}", each element written as encodeValue()
// writes it (so an empty text is NULL too). The statement casts the parameter to the array
// it needs (":ids::numeric[]"). Nested lists and bytes throw std::invalid_argument.
QByteArray arrayLiteral(const QVariantList &values);

// The canonical text of a number: integral values without fraction, others in the
// shortest form that reads back to the same double (C locale, no exponent in the usual
// range).
QString formatNumber(double value);

// "name" with inner double quotes doubled: an identifier exactly as written.
QString quoteIdentifier(const QString &name);
// A plain SQL identifier: a letter or "_" followed by letters, digits, "_" or "$".
bool isPlainIdentifier(const QString &name);

} // namespace velta::data
