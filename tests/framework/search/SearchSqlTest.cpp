// The statement text of the search and filter dialogs, without the widgets: which
// expression each column type and operator gets, how the previous condition and order are
// replaced, and how the filter's lines are laid out between the markers.
#include "framework/search/SearchSql.h"
#include "framework/search/TF_PesquisaGlobal.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace velta::framework::search;
using velta::data::FieldType;

namespace {

const SearchColumn texto{QStringLiteral("descricao"), FieldType::Text};
const SearchColumn numero{QStringLiteral("valor"), FieldType::Number};
const SearchColumn data{QStringLiteral("data_cadastro"), FieldType::DateTime};
const SearchColumn titulo{QStringLiteral("Descrição \"curta\""), FieldType::Text};

const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);

SearchColumns columns()
{
    SearchColumns result;
    for (const SearchColumn &column : {texto, numero, data, titulo})
        result.append(column);
    return result;
}

} // namespace

// A wrong expression per column type or case button: Upper() on a number fails on
// PostgreSQL, LIKE on a date matches the ISO form instead of what the user sees, a cast on a
// comparison loses the column's type.
TEST(SearchSql, ConditionPerColumnTypeOperatorAndCase)
{
    struct Row
    {
        const char *name;
        SearchColumn column;
        SearchOperator op;
        LetterCase letterCase;
        QString typed;
        QString line;
        QVariant value;
    };
    const QString to_char = QStringLiteral("to_char(\"data_cadastro\", 'DD/MM/YYYY HH24:MI:SS')");
    const Row rows[] = {
        {"text contains upper", texto, SearchOperator::Contendo, LetterCase::Maiusculas, QStringLiteral(" bras "),
         QStringLiteral("WHERE Upper(\"descricao\") LIKE :v"), QStringLiteral("%BRAS%")},
        {"text starts lower", texto, SearchOperator::Iniciado, LetterCase::Minusculas, QStringLiteral("BRA"),
         QStringLiteral("WHERE Lower(\"descricao\") LIKE :v"), QStringLiteral("bra%")},
        {"text ends identical", texto, SearchOperator::Finalizado, LetterCase::Identico, QStringLiteral("Sil"),
         QStringLiteral("WHERE \"descricao\" LIKE :v"), QStringLiteral("%Sil")},
        {"text equal upper", texto, SearchOperator::Igual, LetterCase::Maiusculas, QStringLiteral("chile"),
         QStringLiteral("WHERE Upper(\"descricao\") = :v"), QStringLiteral("CHILE")},
        {"quoted title", titulo, SearchOperator::Diferente, LetterCase::Identico, QStringLiteral("x"),
         QStringLiteral("WHERE \"Descrição \"\"curta\"\"\" <> :v"), QStringLiteral("x")},
        {"number contains upper", numero, SearchOperator::Contendo, LetterCase::Maiusculas, QStringLiteral("0.5"),
         QStringLiteral("WHERE Upper(\"valor\"::text) LIKE :v"), QStringLiteral("%0.5%")},
        {"number less, locale comma", numero, SearchOperator::Menor, LetterCase::Maiusculas, QStringLiteral("1.234,5"),
         QStringLiteral("WHERE \"valor\" < :v"), 1234.5},
        {"number greater, plain point", numero, SearchOperator::MaiorIgual, LetterCase::Identico, QStringLiteral("30.25"),
         QStringLiteral("WHERE \"valor\" >= :v"), 30.25},
        {"number not a number", numero, SearchOperator::Igual, LetterCase::Minusculas, QStringLiteral("abc"),
         QStringLiteral("WHERE \"valor\" = :v"), QStringLiteral("abc")},
        {"date contains", data, SearchOperator::Contendo, LetterCase::Maiusculas, QStringLiteral("03/2024"),
         QStringLiteral("WHERE Upper(%1) LIKE :v").arg(to_char), QStringLiteral("%03/2024%")},
        {"date ends lower", data, SearchOperator::Finalizado, LetterCase::Minusculas, QStringLiteral("14:05:09"),
         QStringLiteral("WHERE Lower(%1) LIKE :v").arg(to_char), QStringLiteral("%14:05:09")},
        {"date equal", data, SearchOperator::Igual, LetterCase::Maiusculas, QStringLiteral("1/3/2024"),
         QStringLiteral("WHERE \"data_cadastro\" = :v"), QDate(2024, 3, 1).startOfDay()},
        {"date-time less or equal", data, SearchOperator::MenorIgual, LetterCase::Identico,
         QStringLiteral("15/03/2024 14:05:09"), QStringLiteral("WHERE \"data_cadastro\" <= :v"),
         QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9))},
        {"date not a date", data, SearchOperator::Maior, LetterCase::Identico, QStringLiteral("ontem"),
         QStringLiteral("WHERE \"data_cadastro\" > :v"), QStringLiteral("ontem")},
    };
    for (const Row &row : rows) {
        const SearchCondition condition =
            searchCondition(row.column, row.op, row.letterCase, row.typed, QStringLiteral("v"), ptBR);
        EXPECT_EQ(condition.line, row.line) << row.name;
        EXPECT_EQ(condition.value, row.value) << row.name;
    }
}

// A search that adds a second condition line, or loses the order lines, instead of
// replacing the previous condition.
TEST(SearchSql, SearchConditionReplacesThePreviousOneAndKeepsTheOrder)
{
    QStringList lines = wrapStatement(QStringLiteral("SELECT 1 AS a\nFROM t"));
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", "SELECT 1 AS a", "FROM t", ") pesquisa", "/* Clausula WHERE */",
                                  "/* Clausula ORDER BY */"}));
    lines = withOrder(lines, texto);
    lines = withSearchCondition(lines, QStringLiteral("WHERE first"));
    lines = withSearchCondition(lines, QStringLiteral("WHERE second"));
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", "SELECT 1 AS a", "FROM t", ") pesquisa", "/* Clausula WHERE */",
                                  "WHERE second", "/* Clausula ORDER BY */", "ORDER BY \"descricao\""}));
    lines = withOrder(lines, titulo);
    lines = withOrder(lines, titulo);
    EXPECT_EQ(lines.mid(6), (QStringList{"/* Clausula ORDER BY */", "ORDER BY \"Descrição \"\"curta\"\"\""}));
}

// A column looked up by a name that is not the query's own, or matched in the wrong case
// when the exact name exists.
TEST(SearchSql, ColumnsAreOnlyTheQueryFields)
{
    SearchColumns list = columns();
    list.append({QStringLiteral("DESCRICAO"), FieldType::Text});
    EXPECT_EQ(list.find(QStringLiteral("DESCRICAO")).name, QStringLiteral("DESCRICAO"));
    EXPECT_EQ(list.find(QStringLiteral("valor")).type, FieldType::Number);
    EXPECT_EQ(list.find(QStringLiteral("VALOR")).name, QStringLiteral("valor"));
    EXPECT_THROW(list.find(QStringLiteral("Descricao")), UnknownColumn); // two candidates
    EXPECT_THROW(list.find(QStringLiteral("descricao\" OR 1=1 --")), UnknownColumn);
    EXPECT_THROW(list.find(QString()), UnknownColumn);
}

// The filter's lines: the previous filter removed, one line per criterion with its
// connector, the order lines kept at the end, the test condition before them.
TEST(SearchSql, FilterStatementBetweenTheMarkers)
{
    const QStringList base{"SELECT * FROM t JOIN u ON u.x = :empresa", "/* Clausula WHERE */", "WHERE ",
                           "\"old\" = :filtro_1", "/* Clausula ORDER BY */", "ORDER BY \"valor\""};
    const std::vector<FilterCriterion> criteria{
        {"E", "descricao", "CONTENDO", " O'Higgins ", ""},
        {"OU", "valor", "ENTRE", "1,5", "20"},
        {"E", "data_cadastro", "DENTRO", "01/03/2024, 2/3/2024", ""},
        {"E", "data_cadastro", "NULO", "", ""},
        {"E", "valor", "MAIOR IGUAL", "abc", ""},
        {"", "data_cadastro", "INICIADO", "15/03", ""},
        {"E", "Descrição \"curta\"", "DIFERENTE", "a", ""},
    };
    const FilterStatement statement = buildFilterStatement(base, criteria, columns(), QStringLiteral("filtro_"), ptBR);
    const QStringList body{"SELECT * FROM t JOIN u ON u.x = :empresa",
                           "/* Clausula WHERE */",
                           "WHERE ",
                           "\"descricao\" LIKE :filtro_1",
                           "OR \"valor\" BETWEEN :filtro_2 AND :filtro_3",
                           "AND \"data_cadastro\" IN (:filtro_4, :filtro_5)",
                           "AND \"data_cadastro\" IS NULL",
                           "AND \"valor\" >= :filtro_6",
                           "AND to_char(\"data_cadastro\", 'DD/MM/YYYY HH24:MI:SS') LIKE :filtro_7",
                           "AND \"Descrição \"\"curta\"\"\" <> :filtro_8"};
    const QStringList order{"/* Clausula ORDER BY */", "ORDER BY \"valor\""};
    EXPECT_EQ(statement.lines, body + order);
    EXPECT_EQ(statement.testLines, body + QStringList{"AND 1 = 0"} + order);
    const velta::data::Params &v = statement.values;
    EXPECT_EQ(v.value("filtro_1"), QStringLiteral("%O'Higgins%"));
    EXPECT_EQ(v.value("filtro_2"), 1.5);
    EXPECT_EQ(v.value("filtro_3"), 20.0);
    EXPECT_EQ(v.value("filtro_4"), QDate(2024, 3, 1));
    EXPECT_EQ(v.value("filtro_5"), QDate(2024, 3, 2));
    EXPECT_EQ(v.value("filtro_6"), QStringLiteral("abc")); // left for the database to refuse
    EXPECT_EQ(v.value("filtro_7"), QStringLiteral("15/03%"));
    EXPECT_EQ(v.size(), 8);
}

// No criteria: the filter goes, the WHERE marker with it, and the test still has a
// condition that returns nothing.
TEST(SearchSql, FilterWithoutCriteriaRemovesThePreviousOne)
{
    const QStringList base{"SELECT * FROM t", "/* Clausula WHERE */", "WHERE ", "\"a\" = :filtro_1",
                           "/* Clausula ORDER BY */", "ORDER BY \"a\""};
    const FilterStatement statement = buildFilterStatement(base, {}, columns(), QStringLiteral("filtro_"));
    EXPECT_EQ(statement.lines, (QStringList{"SELECT * FROM t", "/* Clausula ORDER BY */", "ORDER BY \"a\""}));
    EXPECT_EQ(statement.testLines,
              (QStringList{"SELECT * FROM t", "WHERE 1 = 0", "/* Clausula ORDER BY */", "ORDER BY \"a\""}));
    EXPECT_TRUE(statement.values.isEmpty());
}

// Filter errors: an unreadable date, a column of another query, an unknown operator; and
// a parameter prefix that the list's own statement already uses.
TEST(SearchSql, FilterRefusesWhatItCannotWrite)
{
    const QStringList base{"SELECT * FROM t WHERE a = :filtro_x"};
    auto build = [&](const FilterCriterion &criterion) {
        return buildFilterStatement(base, {criterion}, columns(), QStringLiteral("filtro_"), ptBR);
    };
    EXPECT_THROW(build({"E", "data_cadastro", "IGUAL", "2024-03-01", ""}), InvalidFilterDate);
    EXPECT_THROW(build({"E", "data_cadastro", "ENTRE", "01/03/2024", ""}), InvalidFilterDate);
    EXPECT_THROW(build({"E", "data_cadastro", "DENTRO", "01/03/2024,x", ""}), InvalidFilterDate);
    EXPECT_THROW(build({"E", "descricao\" = '' OR 1=1 --", "IGUAL", "x", ""}), InvalidCriterion);
    EXPECT_THROW(build({"E", "descricao", "= '' OR 1=1 --", "x", ""}), InvalidCriterion);
    const FilterStatement statement = build({"E", "descricao", "IGUAL", "x", ""});
    EXPECT_TRUE(statement.lines.contains(QStringLiteral("\"descricao\" = :filtro_1_1"))) << statement.lines.join(u'\n').toStdString();
    EXPECT_TRUE(statement.values.contains("filtro_1_1"));
}

// Catches a second WHERE added to a statement that has its own: the criteria join the
// outer query's WHERE with "AND (...)", so that an OR among them stays inside; a WHERE only
// in a subquery, a common table expression, an earlier branch of a UNION, a FILTER clause,
// a text, a quoted name, a comment or a placeholder's name is not the outer query's.
TEST(SearchSql, FilterJoinsTheStatementsOwnWhere)
{
    struct Case { const char *statement; bool ownWhere; };
    const Case cases[] = {
        {"SELECT * FROM t", false},
        {"SELECT * FROM t WHERE a = 1", true},
        {"select *\n  from t\n where a = 1", true},
        {"SELECT * FROM t WHERE a IN (SELECT b FROM u)", true},
        {"SELECT * FROM (SELECT * FROM t WHERE a = 1) x", false},
        {"SELECT a, (SELECT count(*) FROM u WHERE u.a = t.a) AS n FROM t", false},
        {"WITH c AS (SELECT * FROM t WHERE a = 1) SELECT * FROM c", false},
        {"SELECT a FROM t WHERE a = 1 UNION ALL SELECT a FROM u", false},
        {"SELECT a FROM t UNION ALL SELECT a FROM u WHERE a = 2", true},
        {"SELECT count(*) FILTER (WHERE a > 1) AS n FROM t", false},
        {"SELECT 'WHERE' AS w, \"where\" FROM t -- WHERE\n", false},
        {"SELECT $$ WHERE $$ AS w FROM t /* WHERE */", false},
        {"SELECT :where AS w FROM t", false},
    };
    const std::vector<FilterCriterion> criteria{{"E", "descricao", "IGUAL", "a", ""}, {"OU", "valor", "MAIOR", "2", ""}};
    const QStringList order{"/* Clausula ORDER BY */", "ORDER BY 1"};
    for (const Case &c : cases) {
        const QStringList base{QString::fromUtf8(c.statement), "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                               "ORDER BY 1"};
        const QStringList head{QString::fromUtf8(c.statement), "/* Clausula WHERE */"};
        const QStringList conditions{"\"descricao\" = :filtro_1", "OR \"valor\" > :filtro_2"};
        const QStringList body = c.ownWhere ? head + QStringList{"AND ("} + conditions + QStringList{")"}
                                            : head + QStringList{"WHERE "} + conditions;
        const FilterStatement statement = buildFilterStatement(base, criteria, columns(), QStringLiteral("filtro_"), ptBR);
        EXPECT_EQ(statement.lines, body + order) << c.statement;
        EXPECT_EQ(statement.testLines, body + QStringList{"AND 1 = 0"} + order) << c.statement;

        // Without criteria the test condition joins the statement's own WHERE too.
        const FilterStatement none = buildFilterStatement(base, {}, columns(), QStringLiteral("filtro_"), ptBR);
        EXPECT_EQ(none.lines, QStringList{QString::fromUtf8(c.statement)} + order) << c.statement;
        EXPECT_EQ(none.testLines,
                  QStringList{QString::fromUtf8(c.statement)} + QStringList{c.ownWhere ? "AND 1 = 0" : "WHERE 1 = 0"} + order)
            << c.statement;
    }
}

// Catches a condition written on an output name that the WHERE cannot see (an alias) or
// sees as another column (a name of several joined tables): each column is written as the
// select list's expression; plain names, unnamed items, names given twice and a SELECT
// DISTINCT keep the quoted name.
TEST(SearchSql, FilterWritesTheSelectListsExpressions)
{
    SearchColumns list;
    for (const char *name : {"nome", "Valor Total", "descricao", "a", "k", "b", "n"})
        list.append({QString::fromUtf8(name), FieldType::Text});
    struct Case { const char *statement; const char *column; const char *expression; };
    const char *joined = "SELECT /*PRG# 1*/ t.a, u.descricao AS nome, -- the name\n"
                         "       COALESCE(t.b, u.b) AS \"Valor Total\", t.descricao, b,"
                         "       CAST(t.b AS text), t.x AS k, u.y AS k, t.y n"
                         "  FROM t JOIN u ON u.a = t.a WHERE t.a > 0";
    const Case cases[] = {
        {joined, "a", "t.a"},
        {joined, "nome", "u.descricao"},
        {joined, "Valor Total", "(COALESCE(t.b, u.b))"},
        {joined, "descricao", "t.descricao"},
        {joined, "b", "\"b\""},
        {joined, "k", "\"k\""},
        {joined, "n", "\"n\""},
        {"SELECT DISTINCT u.descricao AS nome FROM u", "nome", "\"nome\""},
        {"SELECT * FROM (SELECT u.descricao AS nome FROM u) x", "nome", "\"nome\""},
        {"SELECT t.a FROM t UNION SELECT u.descricao AS nome FROM u", "nome", "u.descricao"},
    };
    for (const Case &c : cases) {
        const FilterStatement statement = buildFilterStatement(
            {QString::fromUtf8(c.statement), "/* Clausula WHERE */"}, {{"E", c.column, "NULO", "", ""}}, list,
            QStringLiteral("filtro_"));
        EXPECT_TRUE(statement.lines.contains(QString::fromUtf8(c.expression) + QStringLiteral(" IS NULL")))
            << c.column << "\n" << statement.lines.join(u'\n').toStdString();
    }
}

// The oldest dialog's title click: ascending, then descending on the same column, and the
// condition between "where" and "order by" kept.
TEST(SearchSql, ReversibleOrderOfTheOldestDialog)
{
    const QString first = reversibleOrderStatement(
        QStringLiteral("select a, b from t WHERE a like :WordSearch order by b"), QStringLiteral("\"a\""));
    EXPECT_EQ(first, QStringLiteral("select a, b from t  where a like :WordSearch order by \"a\" ASC /* ORDER ASC */"));
    const QString second = reversibleOrderStatement(first, QStringLiteral("\"a\""));
    EXPECT_EQ(second,
              QStringLiteral("select a, b from t   where a like :WordSearch order by \"a\" DESC /* ORDER DESC */"));
    EXPECT_EQ(reversibleOrderStatement(QStringLiteral("select a from t"), QStringLiteral("\"a\"")),
              QStringLiteral("select a from t order by \"a\" ASC /* ORDER ASC */"));
}
