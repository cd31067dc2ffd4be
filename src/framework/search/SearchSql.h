#pragma once
// The statement text of the search and filter dialogs, kept apart from the widgets.
//
// Both dialogs put a column name and a value into a statement. The column must be one of
// the query's own fields (SearchColumns) and is written double-quoted exactly as the
// database returned it; the value is always a parameter. LIKE, Upper() and Lower() need a
// text: numbers are cast with ::text and date-times written as the user sees them
// (to_char(col, 'DD/MM/YYYY HH24:MI:SS')). Comparisons keep the column's type and bind the
// value untyped, converted from the user's form (a date typed dd/mm/yyyy becomes ISO, a
// number typed with the locale's separators becomes a number).

#include "data/SqlText.h"
#include "data/Values.h"
#include "translations/Language.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace velta::data {
class Dataset;
} // namespace velta::data

namespace velta::framework::search {

inline constexpr char WhereMarker[] = "/* Clausula WHERE */";
inline constexpr char OrderByMarker[] = "/* Clausula ORDER BY */";

// ---- columns

struct SearchColumn
{
    QString name; // as the database returned it
    data::FieldType type = data::FieldType::Text;
};

// The fields of an open query, in order.
class SearchColumns
{
public:
    SearchColumns() = default;
    explicit SearchColumns(const data::Dataset &query);

    bool isEmpty() const { return m_columns.empty(); }
    int size() const { return int(m_columns.size()); }
    const SearchColumn &at(int index) const { return m_columns.at(size_t(index)); }
    QStringList names() const;
    // The field of that name: an exact match first, else the only one that matches ignoring
    // case. Throws UnknownColumn for a name that is not a field of the query.
    const SearchColumn &find(const QString &name) const;

    void append(SearchColumn column) { m_columns.push_back(std::move(column)); }

private:
    std::vector<SearchColumn> m_columns;
};

// A name that is not one of the query's fields.
class UnknownColumn : public std::runtime_error
{
public:
    explicit UnknownColumn(const QString &name);
};

// The column as an identifier: "name" with inner quotes doubled.
QString quotedColumn(const SearchColumn &column);
// The column as the text LIKE, Upper() and Lower() work on.
QString textExpression(const SearchColumn &column);
// The same for the column written as `expression`.
QString textExpression(const SearchColumn &column, const QString &expression);
// The value typed by the user, ready to be bound against the column with a comparison:
// numbers and date-times converted when they read as such, otherwise the text as typed
// (the database then says what is wrong with it).
QVariant comparisonValue(const SearchColumn &column, const QString &typed, const QLocale &locale = languageLocale());
// A number typed by the user: the locale's form ("1.234,5" in pt_BR), or a plain decimal
// point when the text has no locale decimal separator ("1.5").
std::optional<double> parseUserNumber(const QString &text, const QLocale &locale = languageLocale());
// A date-time typed dd/mm/yyyy, with optional hh:mm or hh:mm:ss.
std::optional<QDateTime> parseUserDateTime(const QString &text);
// A date typed dd/mm/yyyy (days and months may have one digit).
std::optional<QDate> parseUserDate(const QString &text);

// ---- the search dialog's statement

enum class SearchOperator { Iniciado, Finalizado, Contendo, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };
enum class LetterCase { Maiusculas, Minusculas, Identico };

// The operator's caption in the operator list ("Iniciado", ..., "<>").
QString operatorCaption(SearchOperator op);
bool isPattern(SearchOperator op);

// The statement of the search dialog around the caller's one, so that the search and the
// order can be replaced without parsing it:
//   SELECT * FROM (
//   <statement lines>
//   ) pesquisa
//   /* Clausula WHERE */
//   /* Clausula ORDER BY */
// (PostgreSQL 15 wants the alias of a subquery.) An order goes after the last marker
// (withOrder).
QStringList wrapStatement(const QString &statement);

struct SearchCondition
{
    QString line;  // "WHERE <expression> <operator> :<parameter>"
    QVariant value;
};

// The condition line of a search in the column for the typed value. The value is trimmed;
// the case buttons apply to text (texts and the text form of other columns under LIKE);
// comparisons of numbers and date-times keep the column's type.
SearchCondition searchCondition(const SearchColumn &column, SearchOperator op, LetterCase letterCase,
                                const QString &typed, const QString &parameter,
                                const QLocale &locale = languageLocale());

// The lines with the previous search condition (the lines from the last WHERE marker up to
// the last ORDER BY marker) replaced by the WHERE marker and the new condition line.
QStringList withSearchCondition(const QStringList &lines, const QString &conditionLine);

// The lines with everything from the last ORDER BY marker on replaced by the marker and
// ORDER BY the column (ascending).
QStringList withOrder(const QStringList &lines, const SearchColumn &column);

// ---- the filter dialog's statement

struct FilterCriterion
{
    QString conector; // "E", "OU"
    QString campo;
    QString operador; // "CONTENDO", "DENTRO", ...
    QString valor1;
    QString valor2;
};

// The operators of the filter dialog, sorted as its list shows them.
QStringList filterOperators();

// A date value that does not read as dd/mm/yyyy.
class InvalidFilterDate : public std::runtime_error
{
public:
    explicit InvalidFilterDate(const QString &value);
};

// A criterion that cannot be written (a column that is not a field of the query, an unknown
// operator).
class InvalidCriterion : public std::runtime_error
{
public:
    explicit InvalidCriterion(const QString &message);
};

struct FilterStatement
{
    QStringList lines;     // the new statement
    QStringList testLines; // the same with a condition that returns no row
    data::Params values;   // the criteria's parameters
};

// The filter's statement: the previous filter (the last WHERE marker and what follows it)
// removed, the order lines (from the last ORDER BY marker on) kept at the end, and one line
// per criterion after the lines "/* Clausula WHERE */" and "WHERE ". When the last SELECT
// of the outer query before the marker has a WHERE of its own, the criteria are joined to
// it instead: "AND (", their lines, ")". A column is written as the expression the outer
// query's select list gives it ("ov.descricao", "(COALESCE(...))") when the list names it
// plainly or with AS, so that a WHERE on the FROM list's tables reaches it; otherwise as
// its quoted name. Values are bound as
// <prefix><n>, the prefix starting with parameterPrefix and with no other placeholder of
// the statement starting with it; they are typed by the column's kind: dates must read
// dd/mm/yyyy (throws InvalidFilterDate) except under LIKE, which works on the column's
// text form; numbers are numbers when they read as such. Throws InvalidCriterion for a
// column that is not one of `columns` or an unknown operator.
FilterStatement buildFilterStatement(const QStringList &lines, const std::vector<FilterCriterion> &criteria,
                                     const SearchColumns &columns, const QString &parameterPrefix,
                                     const QLocale &locale = languageLocale());

// A parameter prefix that starts none of the names already used.
QString freeParameterPrefix(const QString &wanted, const QStringList &usedNames);

} // namespace velta::framework::search
