/*
 * Builds the SQL text and the bound values of two dialogs from a query's column list and what the
 * user typed. For the search dialog, wrapStatement sets the markers, and searchCondition,
 * withSearchCondition and withOrder then replace what stands behind them. For the filter dialog,
 * buildFilterStatement adds to the statement itself without wrapping it, and passes the criteria
 * through CriterionWriter, which writes them on the expressions behind the output columns. Both
 * share the column lookup and the parsing of typed numbers and dates. Typed values leave as
 * parameters, apart from the SQL text.
 */
#include "framework/search/SearchSql.h"

#include "data/Dataset.h"
#include "framework/core/Formats.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

using namespace velta::framework::core;

namespace velta::framework::search {

using data::FieldType;

// ---- columns

SearchColumns::SearchColumns(const data::Dataset &query)
{
    // Names and types are copied out, so the list does not depend on the query staying open.
    for (int i = 0; i < query.fieldCount(); ++i) {
        const data::Field field = query.field(i);
        m_columns.push_back({field.name(), field.type()});
    }
}

QStringList SearchColumns::names() const
{
    QStringList result;
    result.reserve(size());
    for (const SearchColumn &column : m_columns)
        result.append(column.name);
    return result;
}

// An exact match wins before letter case is ignored. With fields "Codigo" and "codigo", asking for
// "codigo" gives the second one, while "CODIGO" fits both and throws. The reference points into
// this object's own list, so it must not outlive it.
const SearchColumn &SearchColumns::find(const QString &name) const
{
    for (const SearchColumn &column : m_columns)
        if (column.name == name)
            return column;
    const SearchColumn *found = nullptr;
    for (const SearchColumn &column : m_columns) {
        if (column.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (found)
            throw UnknownColumn(name); // two fields differ only in case: neither is meant
        found = &column;
    }
    if (!found)
        throw UnknownColumn(name);
    return *found;
}

UnknownColumn::UnknownColumn(const QString &name)
    : std::runtime_error(QStringLiteral("Field '%1' not found").arg(name).toStdString())
{
}

QString quotedColumn(const SearchColumn &column)
{
    return data::quoteIdentifier(column.name);
}

QString textExpression(const SearchColumn &column)
{
    return textExpression(column, quotedColumn(column));
}

// Gives the column as text for LIKE, which does not work on numbers or dates. Dates are written
// the way users type them, so the pattern "15/03%" finds 15 March of each year. The quoted
// argument may be a whole expression instead of a column name; it must then bring its own
// parentheses, because "::text" binds tighter than operators such as "||".
QString textExpression(const SearchColumn &column, const QString &quoted)
{
    switch (column.type) {
    case FieldType::Text:
        return quoted;
    case FieldType::DateTime:
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(quoted);
    case FieldType::Number:
    case FieldType::Bytes:
    case FieldType::Bool:
        break;
    }
    return quoted + QStringLiteral("::text");
}

// Empty input gives no value instead of zero, so callers can tell the two apart.
std::optional<double> parseUserNumber(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QString decimalPoint = locale.decimalPoint();
    // A point is accepted as the decimal sign even where the locale uses a comma, provided the
    // text has no comma: "12.5" reads as 12.5. Text such as "1.234,50" skips this branch and is
    // read by the locale's rules.
    if (!trimmed.contains(decimalPoint) && trimmed.contains(u'.')) {
        bool ok = false;
        const double value = QLocale::c().toDouble(trimmed, &ok);
        if (ok)
            return value;
    }
    return Formats::parseNumber(trimmed, locale);
}

std::optional<QDateTime> parseUserDateTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The longer format is tried first. fromString needs the whole text to match, so "5/3/2024
    // 14:30" fails with seconds and is taken by the second format, and a bare date fails both and
    // falls through to parseUserDate.
    for (const char *format : {"d/M/yyyy H:m:s", "d/M/yyyy H:m"}) {
        const QDateTime value = QDateTime::fromString(trimmed, QString::fromLatin1(format));
        if (value.isValid())
            return value;
    }
    if (const std::optional<QDate> date = parseUserDate(trimmed))
        return date->startOfDay();
    // startOfDay gives the first valid moment of the day, which also works in time zones where a
    // clock change skips midnight.
    return std::nullopt;
}

std::optional<QDate> parseUserDate(const QString &text)
{
    const QDate value = QDate::fromString(text.trimmed(), QStringLiteral("d/M/yyyy"));
    if (!value.isValid())
        return std::nullopt;
    return value;
}

// Text that does not read as the column's type is not an error here: it is returned as typed, and
// the comparison is left to the database. The filter dialog is stricter with dates, see
// CriterionWriter::typed.
QVariant comparisonValue(const SearchColumn &column, const QString &typed, const QLocale &locale)
{
    switch (column.type) {
    case FieldType::Number:
        if (const std::optional<double> number = parseUserNumber(typed, locale))
            return *number;
        break;
    case FieldType::DateTime:
        if (const std::optional<QDateTime> value = parseUserDateTime(typed))
            return *value;
        break;
    case FieldType::Text:
    case FieldType::Bytes:
    case FieldType::Bool:
        break;
    }
    return typed;
}

// ---- the search dialog's statement

QString operatorCaption(SearchOperator op)
{
    // For the six comparison operators the caption is also the SQL operator that searchCondition
    // writes, so those must stay untranslated. The three pattern names are shown to the user only;
    // searchCondition handles them before it asks for a caption. This is a free function without
    // tr(), hence the translation context spelled out in full.
    switch (op) {
    case SearchOperator::Iniciado:
        return QCoreApplication::translate("velta::framework::search::TF_PesquisaGlobal5", "Iniciado");
    case SearchOperator::Finalizado:
        return QCoreApplication::translate("velta::framework::search::TF_PesquisaGlobal5", "Finalizado");
    case SearchOperator::Contendo:
        return QCoreApplication::translate("velta::framework::search::TF_PesquisaGlobal5", "Contendo");
    case SearchOperator::Igual:
        return QStringLiteral("=");
    case SearchOperator::Menor:
        return QStringLiteral("<");
    case SearchOperator::MenorIgual:
        return QStringLiteral("<=");
    case SearchOperator::Maior:
        return QStringLiteral(">");
    case SearchOperator::MaiorIgual:
        return QStringLiteral(">=");
    case SearchOperator::Diferente:
        break;
    }
    return QStringLiteral("<>");
}

bool isPattern(SearchOperator op)
{
    return op == SearchOperator::Iniciado || op == SearchOperator::Finalizado || op == SearchOperator::Contendo;
}

QStringList wrapStatement(const QString &statement)
{
    // The closing parenthesis gets a line of its own, so a "--" comment at the end of the caller's
    // statement cannot swallow it. The WHERE marker must come before the ORDER BY marker, because
    // withOrder drops everything from its marker to the end.
    QStringList lines{QStringLiteral("SELECT * FROM (")};
    lines.append(statement.split(u'\n'));
    lines.append(QStringLiteral(") pesquisa"));
    lines.append(QString::fromLatin1(WhereMarker));
    lines.append(QString::fromLatin1(OrderByMarker));
    return lines;
}

namespace {

// withCase changes the column side in SQL and caseOf the typed side here. Both must be given the
// same LetterCase, otherwise an upper-cased column would be compared with a value in mixed case.
QString withCase(const QString &expression, LetterCase letterCase)
{
    switch (letterCase) {
    case LetterCase::Maiusculas:
        return QStringLiteral("Upper(%1)").arg(expression);
    case LetterCase::Minusculas:
        return QStringLiteral("Lower(%1)").arg(expression);
    case LetterCase::Identico:
        break;
    }
    return expression;
}

QString caseOf(const QString &value, LetterCase letterCase)
{
    switch (letterCase) {
    case LetterCase::Maiusculas:
        return value.toUpper();
    case LetterCase::Minusculas:
        return value.toLower();
    case LetterCase::Identico:
        break;
    }
    return value;
}

// The search runs from the end, so the marker added last wins over the same text inside the
// caller's statement. Returns -1 when no line contains it.
qsizetype lastLineWith(const QStringList &lines, const char *marker)
{
    const QString text = QString::fromLatin1(marker);
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines.at(i).contains(text))
            return i;
    return -1;
}

} // namespace

// Gives the WHERE line with a placeholder and, separately, the value to bind to it. Typing " Silva
// " with Iniciado and Maiusculas gives the value "SILVA%" and a line comparing Upper() of the
// column by LIKE. An empty search with a pattern operator leaves just "%" or "%%", which matches
// each row whose column is not null.
SearchCondition searchCondition(const SearchColumn &column, SearchOperator op, LetterCase letterCase,
                                const QString &typed, const QString &parameter, const QLocale &locale)
{
    const QString value = typed.trimmed();
    const QString placeholder = u':' + parameter;
    SearchCondition condition;
    if (isPattern(op)) {
        const QString text = caseOf(value, letterCase);
        condition.value = op == SearchOperator::Contendo ? u'%' + text + u'%'
                          : op == SearchOperator::Iniciado ? text + u'%'
                                                           : u'%' + text;
        // The arg call with several arguments fills all places in one pass, so a "%2" inside a
        // column name is not taken for a place to fill.
        condition.line = QStringLiteral("WHERE %1 LIKE %2").arg(withCase(textExpression(column), letterCase), placeholder);
        return condition;
    }
    if (column.type == FieldType::Text) {
        condition.value = caseOf(value, letterCase);
        condition.line = QStringLiteral("WHERE %1 %2 %3")
                             .arg(withCase(quotedColumn(column), letterCase), operatorCaption(op), placeholder);
        return condition;
    }
    // Numbers and dates have no letter case: the column keeps its type (and its indexes).
    condition.value = comparisonValue(column, value, locale);
    condition.line = QStringLiteral("WHERE %1 %2 %3").arg(quotedColumn(column), operatorCaption(op), placeholder);
    return condition;
}

QStringList withSearchCondition(const QStringList &lines, const QString &conditionLine)
{
    QStringList result = lines;
    const qsizetype where = lastLineWith(result, WhereMarker);
    const qsizetype order = lastLineWith(result, OrderByMarker);
    // Without a WHERE marker the new block goes in front of the ORDER BY marker, since SQL wants
    // the condition first, or at the end if that marker is missing too.
    qsizetype insertAt = order >= 0 ? order : result.size();
    if (where >= 0) {
        const qsizetype end = order > where ? order : result.size();
        result.erase(result.begin() + where, result.begin() + end);
        insertAt = where;
    }
    result.insert(insertAt, QString::fromLatin1(WhereMarker));
    result.insert(insertAt + 1, conditionLine);
    return result;
}

QStringList withOrder(const QStringList &lines, const SearchColumn &column)
{
    QStringList result = lines;
    const qsizetype order = lastLineWith(result, OrderByMarker);
    // The old order is cut off together with its marker, so only one ORDER BY clause is left. The
    // search condition survives because it stands before the marker.
    if (order >= 0)
        result.erase(result.begin() + order, result.end());
    result.append(QString::fromLatin1(OrderByMarker));
    result.append(QStringLiteral("ORDER BY ") + quotedColumn(column));
    return result;
}

// ---- the filter dialog's statement

QStringList filterOperators()
{
    // These words are compared literally in CriterionWriter::predicate. A word added here without
    // a branch there makes the criterion throw InvalidCriterion.
    return {QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
            QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
            QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
            QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
}

InvalidFilterDate::InvalidFilterDate(const QString &value)
    : std::runtime_error(QStringLiteral("Invalid date '%1'").arg(value).toStdString())
{
}

InvalidCriterion::InvalidCriterion(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

namespace {

// Writes the criteria's lines and keeps their parameter values.
class CriterionWriter
{
public:
    CriterionWriter(const SearchColumns &columns, const QString &prefix, const QLocale &locale,
                    std::map<QString, QString> expressions)
        : m_columns(columns)
        , m_prefix(prefix)
        , m_locale(locale)
        , m_expressions(std::move(expressions))
    {
    }

    // The connector of the first criterion is ignored, as nothing stands before it. After that
    // "OU" in either letter case gives OR, and everything else, an empty connector included, gives
    // AND. No parentheses are set between criteria, so SQL's precedence applies: a OR b AND c
    // means a OR (b AND c).
    QString line(const FilterCriterion &criterion, bool first)
    {
        const SearchColumn &column = findColumn(criterion.campo);
        const QString op = criterion.operador.trimmed().toUpper();
        const QString condition = predicate(column, op, criterion);
        if (first)
            return condition;
        const bool orConnector = criterion.conector.trimmed().compare(QLatin1String("OU"), Qt::CaseInsensitive) == 0;
        return (orConnector ? QStringLiteral("OR ") : QStringLiteral("AND ")) + condition;
    }

    const data::Params &values() const { return m_values; }

private:
    // The column, the operator and the bound values. Placeholders are numbered in the
    // order the values are bound.
    QString predicate(const SearchColumn &column, const QString &op, const FilterCriterion &criterion)
    {
        // Columns without a known expression fall back to their quoted name. The lookup is by the
        // exact field name, which is why outputExpressions lower-cases unquoted names as the
        // server does.
        const auto expression = m_expressions.find(column.name);
        const QString quoted = expression != m_expressions.end() ? expression->second : quotedColumn(column);
        const QString text = textExpression(column, quoted);
        const QString value = criterion.valor1.trimmed();
        // Unlike the search dialog, no letter case is folded here: the pattern is matched as the
        // user typed it.
        if (op == QLatin1String("INICIADO"))
            return text + QStringLiteral(" LIKE ") + bind(value + u'%');
        if (op == QLatin1String("FINALIZADO"))
            return text + QStringLiteral(" LIKE ") + bind(u'%' + value);
        if (op == QLatin1String("CONTENDO"))
            return text + QStringLiteral(" LIKE ") + bind(u'%' + value + u'%');
        if (op == QLatin1String("ENTRE")) {
            // The two bounds are bound in separate statements because C++ does not fix the order
            // in which the operands of "+" are evaluated. Inside one expression the upper bound
            // could get the lower number.
            const QString from = bind(typed(column, criterion.valor1));
            const QString to = bind(typed(column, criterion.valor2));
            return quoted + QStringLiteral(" BETWEEN ") + from + QStringLiteral(" AND ") + to;
        }
        if (op == QLatin1String("DENTRO"))
            return quoted + QStringLiteral(" IN (") + bindList(column, criterion.valor1) + u')';
        if (op == QLatin1String("NULO"))
            return quoted + QStringLiteral(" IS NULL");
        // An empty sign means that the word is not one of the comparison operators either, so
        // control goes on to the throw.
        if (const QString sign = comparisonSign(op); !sign.isEmpty())
            return quoted + u' ' + sign + u' ' + bind(typed(column, criterion.valor1));
        throw InvalidCriterion(QStringLiteral("Unknown operator '%1'").arg(criterion.operador));
    }

    const SearchColumn &findColumn(const QString &name) const
    {
        try {
            return m_columns.find(name.trimmed());
        } catch (const UnknownColumn &error) {
            // Turns the lookup error into InvalidCriterion, so an unknown column and an unknown
            // operator reach the caller as the same type. The message was stored with toStdString,
            // which writes UTF-8, and has to be read back as such.
            throw InvalidCriterion(QString::fromUtf8(error.what()));
        }
    }

    static QString comparisonSign(const QString &op)
    {
        static const std::pair<const char *, const char *> signs[] = {
            {"IGUAL", "="}, {"MAIOR", ">"},        {"MAIOR IGUAL", ">="},
            {"MENOR", "<"}, {"MENOR IGUAL", "<="}, {"DIFERENTE", "<>"},
        };
        for (const auto &[name, sign] : signs)
            if (op == QLatin1String(name))
                return QString::fromLatin1(sign);
        return {};
    }

    // A value for the column: a date for date-times (it must read as one, without a
    // time), otherwise as the search dialog types its comparison values.
    QVariant typed(const SearchColumn &column, const QString &text) const
    {
        const QString value = text.trimmed();
        if (column.type != FieldType::DateTime)
            return comparisonValue(column, value, m_locale);
        if (const std::optional<QDate> date = parseUserDate(value))
            return *date;
        throw InvalidFilterDate(value);
    }

    QString bind(const QVariant &value)
    {
        // The counter is raised first, so a prefix "f" gives f1, f2 and so on. Equal values still
        // get a parameter each. The name is stored without the colon, which belongs only to the
        // placeholder in the SQL.
        const QString name = m_prefix + QString::number(++m_count);
        m_values.set(name, value);
        return u':' + name;
    }

    QString bindList(const SearchColumn &column, const QString &list)
    {
        QStringList placeholders;
        // "1, 2, 3" becomes three placeholders; typed() trims the blank after each comma.
        // Splitting an empty text still yields one item, so the list in IN () is not left empty;
        // for a date column that item throws InvalidFilterDate.
        for (const QString &item : list.split(u','))
            placeholders.append(bind(typed(column, item)));
        return placeholders.join(QStringLiteral(", "));
    }

    // Held by reference: the column list must outlive the writer.
    const SearchColumns &m_columns;
    QString m_prefix;
    QLocale m_locale;
    std::map<QString, QString> m_expressions;
    data::Params m_values;
    int m_count = 0;
};

// The words of the outer query's last SELECT (after the last set operation).
std::vector<data::SqlWord> lastSelectWords(const QString &sql, qsizetype *selectIndex)
{
    // Words inside parentheses have a depth above 0 and are dropped, so subqueries and the bodies
    // of WITH clauses do not count. The last remaining SELECT matters because a condition appended
    // to the text belongs to that one. The index refers to the returned list, not to a position in
    // the text, and is -1 when there is no such SELECT.
    std::vector<data::SqlWord> words;
    for (data::SqlWord &word : data::sqlWords(sql))
        if (word.depth == 0)
            words.push_back(std::move(word));
    *selectIndex = -1;
    for (qsizetype i = qsizetype(words.size()) - 1; i >= 0 && *selectIndex < 0; --i)
        if (words[size_t(i)].upper == QLatin1String("SELECT"))
            *selectIndex = i;
    return words;
}

// Whether the last SELECT of the statement's outer query has a WHERE of its own: a condition
// added after the statement then joins it with AND.
bool hasOwnWhere(const QString &sql)
{
    qsizetype select = -1;
    const std::vector<data::SqlWord> words = lastSelectWords(sql, &select);
    for (size_t i = size_t(std::max<qsizetype>(select, 0)); i < words.size(); ++i) {
        const QString &word = words[i].upper;
        // A set operation can follow the last SELECT found when its other side stands in
        // parentheses, as in "SELECT a FROM t UNION (SELECT ...)". The scan stops there, since
        // later words no longer belong to this SELECT.
        if (word == QLatin1String("UNION") || word == QLatin1String("INTERSECT") || word == QLatin1String("EXCEPT"))
            return false;
        if (word == QLatin1String("WHERE"))
            return true;
    }
    return false;
}

// The expressions behind the output columns of the outer query's last SELECT, by the name
// the server gives each column: "ov.descricao" gives descricao, "expr AS name" name. A
// condition on an output column must be written on its expression, since a WHERE sees the
// tables of the FROM list, not the output names. Items the server names otherwise (an
// expression without a name, "*"), plain names, names given twice, and a SELECT DISTINCT
// give no expression.
std::map<QString, QString> outputExpressions(const QString &sql)
{
    qsizetype select = -1;
    const std::vector<data::SqlWord> words = lastSelectWords(sql, &select);
    // In these cases the map stays empty and the conditions use the quoted column names.
    if (select < 0 || size_t(select + 1) >= words.size() || words[size_t(select + 1)].upper == QLatin1String("DISTINCT"))
        return {};
    // The list runs up to the first FROM outside parentheses, so the one in "extract(year FROM d)"
    // does not end it. A SELECT without FROM is read to the end of the text.
    qsizetype listEnd = sql.size();
    for (size_t i = size_t(select) + 1; i < words.size(); ++i) {
        if (words[i].upper == QLatin1String("FROM")) {
            listEnd = words[i].start;
            break;
        }
    }
    const qsizetype listStart = words[size_t(select)].end;
    // The first group is greedy, so the last AS is the one that names the column: "CAST(x AS text)
    // AS nome" gives the expression "CAST(x AS text)" and the name nome. The dot also matches line
    // breaks, for expressions written over several lines.
    static const QRegularExpression alias(QStringLiteral(R"(^(.*\S)\s+AS\s+("(?:[^"]|"")+"|[A-Za-z_][A-Za-z0-9_$]*)$)"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression column(QStringLiteral(R"(^(?:[A-Za-z_][A-Za-z0-9_$]*\.)?([A-Za-z_][A-Za-z0-9_$]*)$)"));
    std::map<QString, QString> expressions;
    QStringList repeated;
    for (const QString &part : data::splitTopLevel(sql.mid(listStart, listEnd - listStart), u',')) {
        const QString item = data::withoutComments(part).trimmed();
        QString name;
        QString expression;
        if (const QRegularExpressionMatch named = alias.match(item); named.hasMatch()) {
            expression = named.captured(1).trimmed();
            const QString given = named.captured(2);
            // A quoted alias keeps its letter case and has its doubled quotes undone; an unquoted
            // one is lower-cased, as PostgreSQL does with the field name.
            name = given.startsWith(u'"') ? given.mid(1, given.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""))
                                          : given.toLower();
        } else if (const QRegularExpressionMatch plain = column.match(item); plain.hasMatch() && item.contains(u'.')) {
            expression = item;
            name = plain.captured(1).toLower();
        } else {
            // A plain name reaches its column as it is; an unnamed expression, nothing.
            continue;
        }
        if (expressions.count(name))
            repeated.append(name);
        // Anything but a plain column gets parentheses, so that what is written after it applies
        // to the whole: "a || b" followed by "::text" would otherwise cast b alone.
        expressions[name] = column.match(expression).hasMatch() ? expression : u'(' + expression + u')';
    }
    // Repeated names are removed only after the loop. Erasing them on the spot would let a third
    // occurrence enter the map again as if it were the only one.
    for (const QString &name : repeated)
        expressions.erase(name);
    return expressions;
}

} // namespace

FilterStatement buildFilterStatement(const QStringList &lines, const std::vector<FilterCriterion> &criteria,
                                     const SearchColumns &columns, const QString &parameterPrefix,
                                     const QLocale &locale)
{
    // The order lines are set aside first, then an earlier filter is cut from its marker on.
    // Filtering again therefore starts from the plain statement, and the order can go back behind
    // the new condition.
    QStringList body = lines;
    QStringList orderLines;
    if (const qsizetype order = lastLineWith(body, OrderByMarker); order > 0) {
        orderLines = body.mid(order);
        body.erase(body.begin() + order, body.end());
    }
    if (const qsizetype where = lastLineWith(body, WhereMarker); where > 0)
        body.erase(body.begin() + where, body.end());

    const QString bodyText = body.join(u'\n');
    // Names are collected from the statement and its order, after the earlier filter is gone. The
    // new parameters thus keep clear of the caller's own, while those of the last filter do not
    // force another prefix.
    const QStringList usedNames = data::parseSql(bodyText + u'\n' + orderLines.join(u'\n')).names;
    CriterionWriter writer(columns, freeParameterPrefix(parameterPrefix, usedNames), locale, outputExpressions(bodyText));
    const bool ownWhere = hasOwnWhere(bodyText);
    if (!criteria.empty()) {
        body.append(QString::fromLatin1(WhereMarker));
        // If the statement ends in a WHERE of its own, the criteria join it in parentheses, so an
        // OR among them cannot undo the caller's condition: "WHERE empresa = 1" becomes "WHERE
        // empresa = 1 AND (a OR b)".
        body.append(ownWhere ? QStringLiteral("AND (") : QStringLiteral("WHERE "));
        bool first = true;
        for (const FilterCriterion &criterion : criteria) {
            body.append(writer.line(criterion, first));
            first = false;
        }
        if (ownWhere)
            body.append(QStringLiteral(")"));
    }

    FilterStatement statement;
    statement.testLines = body;
    // WHERE is written only if neither the criteria nor the statement brought one; a second WHERE
    // would be a syntax error. The line goes in before the order lines, because ORDER BY has to
    // come last.
    statement.testLines.append(criteria.empty() && !ownWhere ? QStringLiteral("WHERE 1 = 0")
                                                             : QStringLiteral("AND 1 = 0"));
    statement.testLines.append(orderLines);
    statement.lines = body + orderLines;
    statement.values = writer.values();
    return statement;
}

// A prefix is taken as soon as a used name begins with it, because numbers are appended to it
// later. With "p" wanted and "p1" in use, "p" is refused and "p1_" returned, so the parameters
// become p1_1, p1_2. Letter case is ignored, so "P1" blocks "p" as well. The loop ends because a
// finite list of names cannot block each numbered candidate.
QString freeParameterPrefix(const QString &wanted, const QStringList &usedNames)
{
    QString candidate = wanted;
    for (int attempt = 1;; ++attempt) {
        const bool taken = std::any_of(usedNames.begin(), usedNames.end(), [&](const QString &name) {
            return name.startsWith(candidate, Qt::CaseInsensitive);
        });
        if (!taken)
            return candidate;
        candidate = wanted + QString::number(attempt) + u'_';
    }
}

} // namespace velta::framework::search
