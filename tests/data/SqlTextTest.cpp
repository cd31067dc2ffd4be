// Named parameters: translation to $n and the text form of bound values, alone and against
// a real server.
#include "DataTestSupport.h"

#include "data/DbError.h"
#include "data/SqlText.h"

#include <QDate>
#include <QDateTime>

using namespace velta::data;

namespace {

struct ParseCase
{
    const char *name;
    QString sql;
    QString expected;
    QStringList names;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

class ParseSql : public ::testing::TestWithParam<ParseCase>
{
};

// Catches placeholders found inside literals/comments, casts taken for parameters, and a
// repeated name bound to two positions.
TEST_P(ParseSql, TranslatesPlaceholders)
{
    const ParseCase &c = GetParam();
    const ParsedSql parsed = parseSql(c.sql);
    EXPECT_EQ(QString::fromUtf8(parsed.text), c.expected);
    EXPECT_EQ(parsed.names, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseSql,
    ::testing::Values(
        ParseCase{"NameUsedTwiceIgnoringCase", "SELECT * FROM t WHERE a = :Id OR b = :ID",
                  "SELECT * FROM t WHERE a = $1 OR b = $1", {"id"}},
        ParseCase{"CastsStay", "SELECT :v::numeric, x::text FROM t", "SELECT $1::numeric, x::text FROM t", {"v"}},
        ParseCase{"QuotedTextAndIdentifiers", "SELECT ':no', 'it''s :no', \"a:no\", :yes",
                  "SELECT ':no', 'it''s :no', \"a:no\", $1", {"yes"}},
        ParseCase{"EscapeString", "SELECT E'it\\'s :no', :yes", "SELECT E'it\\'s :no', $1", {"yes"}},
        ParseCase{"Comments", "-- :no\nSELECT /* :no /* :no */ :no */ :yes", "-- :no\nSELECT /* :no /* :no */ :no */ $1",
                  {"yes"}},
        ParseCase{"DollarQuotes", "SELECT $$ :no $$, $t$ ':no $t$, :yes", "SELECT $$ :no $$, $t$ ':no $t$, $1", {"yes"}},
        ParseCase{"DigitNames", "WHERE a = :1 AND b = :2 AND c = :1", "WHERE a = $1 AND b = $2 AND c = $1", {"1", "2"}},
        ParseCase{"MarkerLinesKept", "SELECT a\n/* Clausula WHERE */\nWHERE b = :b\n/* Clausula ORDER BY */",
                  "SELECT a\n/* Clausula WHERE */\nWHERE b = $1\n/* Clausula ORDER BY */", {"b"}}),
    [](const auto &info) { return std::string(info.param.name); });

struct EncodeCase
{
    const char *name;
    QVariant value;
    const char *text; // nullptr: SQL NULL
};

void PrintTo(const EncodeCase &c, std::ostream *os)
{
    *os << c.name;
}

class EncodeValue : public ::testing::TestWithParam<EncodeCase>
{
};

// Catches doubles sent as "5.0" (fails against bigint) or with lost precision, and empty
// text sent as '' instead of NULL.
TEST_P(EncodeValue, WritesTheServersTextForm)
{
    const EncodeCase &c = GetParam();
    const EncodedValue e = encodeValue(c.value);
    if (!c.text) {
        EXPECT_TRUE(e.isNull);
        return;
    }
    EXPECT_FALSE(e.isNull);
    EXPECT_EQ(e.data, QByteArray(c.text));
    EXPECT_EQ(e.oid, 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeValue,
    ::testing::Values(EncodeCase{"IntegralDouble", 5.0, "5"}, EncodeCase{"NegativeIntegralDouble", -12.0, "-12"},
                      EncodeCase{"BigIntegralDouble", 9007199254740993.0, "9007199254740992"},
                      EncodeCase{"Fraction", 0.1, "0.1"}, EncodeCase{"ShortestRoundTrip", 10.75, "10.75"},
                      EncodeCase{"ThirdIsRoundTrip", 1.0 / 3.0, "0.3333333333333333"},
                      EncodeCase{"Int", 42, "42"}, EncodeCase{"Bool", true, "1"},
                      EncodeCase{"Text", QStringLiteral("ação"), "a\xc3\xa7\xc3\xa3o"},
                      EncodeCase{"EmptyText", QString(""), nullptr}, EncodeCase{"NullText", QString(), nullptr},
                      EncodeCase{"Invalid", QVariant(), nullptr},
                      EncodeCase{"Date", QDate(2024, 3, 3), "2024-03-03"},
                      EncodeCase{"DateTime", QDateTime(QDate(2024, 3, 3), QTime(14, 5, 9)), "2024-03-03 14:05:09"},
                      EncodeCase{"DateTimeMs", QDateTime(QDate(2024, 3, 3), QTime(14, 5, 9, 250)),
                                 "2024-03-03 14:05:09.250"},
                      EncodeCase{"List", QVariantList{5.0, QStringLiteral("a \"b\", {c} \\ d"), QVariant(), QString("")},
                                 R"({"5","a \"b\", {c} \\ d",NULL,NULL})"},
                      EncodeCase{"EmptyList", QVariantList{}, "{}"},
                      EncodeCase{"StringList", QStringList{QStringLiteral("x"), QStringLiteral("y,z")}, R"({"x","y,z"})"}),
    [](const auto &info) { return std::string(info.param.name); });

// Catches bytes sent as text (which corrupts zero bytes and non-UTF-8 data).
TEST(EncodeBytes, AreBinaryBytea)
{
    const QByteArray bytes("\x00\xff\x10", 3);
    const EncodedValue e = encodeValue(bytes);
    EXPECT_TRUE(e.binary);
    EXPECT_EQ(e.oid, 17U);
    EXPECT_EQ(e.data, bytes);
    EXPECT_TRUE(encodeValue(QByteArray()).isNull);
}

// Catches identifiers written without doubling an inner quote.
TEST(QuoteIdentifier, DoublesInnerQuotes)
{
    EXPECT_EQ(quoteIdentifier(QStringLiteral("Cód. \"A\"")), QStringLiteral("\"Cód. \"\"A\"\"\""));
    EXPECT_TRUE(isPlainIdentifier(QStringLiteral("moeda_nacional")));
    EXPECT_FALSE(isPlainIdentifier(QStringLiteral("a; DROP TABLE x")));
    EXPECT_FALSE(isPlainIdentifier(QStringLiteral("1a")));
}

using BoundParams = velta::test::DataTest;

// Catches one value per occurrence (a name used twice must bind once), digit names, and a
// "::" cast right after a placeholder.
TEST_F(BoundParams, NameUsedTwiceDigitNamesAndCasts)
{
    const QueryResult r = conn.exec(QStringLiteral("SELECT :a::int + :A::int AS s, :1 || ':x' AS t, '::' AS u"),
                                    {{QStringLiteral("a"), 2}, {QStringLiteral("1"), QStringLiteral("v")}});
    EXPECT_EQ(r.value(0, QStringLiteral("s")).toDouble(), 4);
    EXPECT_EQ(r.value(0, QStringLiteral("t")).toString(), QStringLiteral("v:x"));
    EXPECT_EQ(r.value(0, QStringLiteral("u")).toString(), QStringLiteral("::"));
}

// Catches an empty text written as '' (Oracle stored it as NULL, and the screens' IS NULL
// tests rely on that).
TEST_F(BoundParams, EmptyTextIsNull)
{
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT :t::text IS NULL"), {{QStringLiteral("t"), QString("")}}).toBool(), true);
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT :t::text IS NULL"), {{QStringLiteral("t"), QStringLiteral(" ")}}).toBool(),
              false);
}

// Catches a double key sent typed or with a fraction: the bigint key's index must be usable
// (a float8 parameter forces a sequential scan; "5.0" fails outright).
TEST_F(BoundParams, IntegralDoubleKeyUsesTheIndex)
{
    sql("CREATE TABLE k (id bigint PRIMARY KEY, v text)");
    sql("INSERT INTO k SELECT g, 'v' || g FROM generate_series(1, 2000) g");
    sql("ANALYZE k");
    sql("SET enable_seqscan = off");
    const QueryResult plan = conn.exec(QStringLiteral("EXPLAIN SELECT v FROM k WHERE id = :id"),
                                       {{QStringLiteral("id"), 5.0}});
    QString text;
    for (int r = 0; r < plan.rowCount(); ++r)
        text += plan.value(r, 0).toString() + u'\n';
    EXPECT_TRUE(text.contains(QLatin1String("Index"))) << text.toStdString();
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT v FROM k WHERE id = :id"), {{QStringLiteral("id"), 5.0}}).toString(),
              QStringLiteral("v5"));
}

// Catches values that do not survive the trip: fractions, dates, bytes with zero bytes.
TEST_F(BoundParams, ValuesRoundTrip)
{
    const QDateTime when(QDate(2024, 3, 3), QTime(14, 5, 9));
    const QByteArray bytes("\x00\x01\xfe\xff", 4);
    const QueryResult r = conn.exec(
        QStringLiteral("SELECT :n::numeric(12,5) AS n, :d::timestamp(0) AS d, :b::bytea AS b, :day::date AS day"),
        {{QStringLiteral("n"), 10.75}, {QStringLiteral("d"), when}, {QStringLiteral("b"), bytes},
         {QStringLiteral("day"), QDate(2024, 2, 29)}});
    EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("n")).toDouble(), 10.75);
    EXPECT_EQ(r.value(0, QStringLiteral("d")).toDateTime(), when);
    EXPECT_EQ(r.value(0, QStringLiteral("b")).toByteArray(), bytes);
    EXPECT_EQ(r.value(0, QStringLiteral("day")).toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
}

// Catches a statement run with a placeholder left unbound.
TEST_F(BoundParams, MissingValueIsReported)
{
    EXPECT_THROW(conn.exec(QStringLiteral("SELECT :nothere")), DatasetError);
}

} // namespace
