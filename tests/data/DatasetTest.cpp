// Dataset: fields, navigation, locate, states and events, calculated fields, bound
// controls, RegistroAlterado.
#include "DataTestSupport.h"

#include "data/Dataset.h"
#include "data/DataSource.h"
#include "data/DbError.h"
#include "data/SharedRoutines.h"

#include <stdexcept>

using namespace velta::data;

namespace {

class DatasetTest : public velta::test::DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        sql("CREATE TABLE item (id bigint PRIMARY KEY, nome varchar(40), qtd numeric(12,3), preco double precision,"
            " criado timestamp(0), ativo smallint, foto bytea, obs text)");
        sql("INSERT INTO item VALUES (1, 'Picanha', 10.5, 2.25, '2024-03-03 14:05:09', 1, '\\x0102', 'a'),"
            " (2, 'Alcatra', 0, 1, NULL, 0, NULL, ''), (3, 'alcatra maturada', 3, 1.5, '2024-01-01', 1, NULL, NULL)");
        ds.setSql(QStringList{QStringLiteral("SELECT id, nome, qtd, preco, criado, ativo, foto, obs"),
                              QStringLiteral("FROM item"), QStringLiteral("/* Clausula WHERE */"),
                              QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY id")});
    }

    Dataset ds{&conn};
};

// Catches look-ups that depend on the case PostgreSQL gives names, wrong kinds from type
// OIDs, and an empty text read as '' instead of null.
TEST_F(DatasetTest, FieldsIgnoreCaseAndCarryTheirKind)
{
    ds.open();
    EXPECT_EQ(ds.fieldCount(), 8);
    EXPECT_EQ(ds.field(QStringLiteral("NOME")).index(), ds.field(QStringLiteral("nome")).index());
    EXPECT_EQ(ds.field(QStringLiteral("ID")).type(), FieldType::Number);
    EXPECT_EQ(ds.field(QStringLiteral("Qtd")).type(), FieldType::Number);
    EXPECT_EQ(ds.field(QStringLiteral("CRIADO")).type(), FieldType::DateTime);
    EXPECT_EQ(ds.field(QStringLiteral("foto")).type(), FieldType::Bytes);
    EXPECT_EQ(ds.field(QStringLiteral("obs")).type(), FieldType::Text);
    EXPECT_EQ(ds.field(QStringLiteral("QTD")).value().typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(ds.field(QStringLiteral("QTD")).asDouble(), 10.5);
    EXPECT_EQ(ds.field(QStringLiteral("CRIADO")).asDateTime(), QDateTime(QDate(2024, 3, 3), QTime(14, 5, 9)));
    EXPECT_EQ(ds.field(QStringLiteral("FOTO")).asBytes(), QByteArray("\x01\x02", 2));
    EXPECT_THROW(ds.field(QStringLiteral("nao_existe")), DatasetError);
    EXPECT_FALSE(ds.findField(QStringLiteral("nao_existe")).isValid());
    ds.next();
    EXPECT_TRUE(ds.field(QStringLiteral("OBS")).isNull());
    EXPECT_TRUE(ds.field(QStringLiteral("criado")).isNull());
    EXPECT_EQ(ds.field(QStringLiteral("criado")).asString(), QString());
}

// Catches a walk that skips the last record or never ends (eof/bof as the screens' loops
// use them).
TEST_F(DatasetTest, NavigationEofBof)
{
    ds.open();
    EXPECT_TRUE(ds.bof());
    EXPECT_FALSE(ds.eof());
    QList<int> ids;
    for (ds.first(); !ds.eof(); ds.next())
        ids << ds.field(QStringLiteral("id")).asInt();
    EXPECT_EQ(ids, (QList<int>{1, 2, 3}));
    EXPECT_EQ(ds.recNo(), 2);
    ds.prior();
    EXPECT_FALSE(ds.eof());
    ds.first();
    ds.prior();
    EXPECT_TRUE(ds.bof());
    ds.moveTo(1);
    EXPECT_EQ(ds.field(QStringLiteral("id")).asInt(), 2);
    ds.close();
    ds.setSql(QStringLiteral("SELECT * FROM item WHERE false"));
    ds.open();
    EXPECT_TRUE(ds.eof());
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.recNo(), -1);
}

struct LocateCase
{
    const char *name;
    QStringList fields;
    QVariantList values;
    LocateOptions options;
    int expectedId; // 0: not found
};

void PrintTo(const LocateCase &c, std::ostream *os)
{
    *os << c.name;
}

class LocateTest : public DatasetTest, public ::testing::WithParamInterface<LocateCase>
{
};

// Catches locate comparing with the wrong rule for a kind (numbers as text, case always
// significant, prefixes ignored) or moving when nothing matches.
TEST_P(LocateTest, FindsTheFirstMatchingRecord)
{
    const LocateCase &c = GetParam();
    ds.open();
    ds.moveTo(1);
    const bool found = ds.locate(c.fields, c.values, c.options);
    EXPECT_EQ(found, c.expectedId != 0);
    EXPECT_EQ(ds.field(QStringLiteral("id")).asInt(), c.expectedId ? c.expectedId : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocateTest,
    ::testing::Values(
        LocateCase{"Number", {"ID"}, {3.0}, {}, 3}, LocateCase{"NumberGivenAsText", {"id"}, {QStringLiteral("1")}, {}, 1},
        LocateCase{"TextExact", {"nome"}, {QStringLiteral("Alcatra")}, {}, 2},
        LocateCase{"TextCaseMatters", {"nome"}, {QStringLiteral("picanha")}, {}, 0},
        LocateCase{"TextCaseInsensitive", {"nome"}, {QStringLiteral("picanha")}, LocateOption::CaseInsensitive, 1},
        LocateCase{"PartialKey", {"nome"}, {QStringLiteral("alcatra m")}, LocateOption::PartialKey, 3},
        LocateCase{"PartialAndCase", {"nome"}, {QStringLiteral("ALC")},
                   LocateOption::PartialKey | LocateOption::CaseInsensitive, 2},
        LocateCase{"TwoFields", {"ativo", "nome"}, {1.0, QStringLiteral("alcatra maturada")}, {}, 3},
        LocateCase{"NullMatchesNull", {"criado"}, {QVariant()}, {}, 2},
        LocateCase{"NotFound", {"id"}, {99.0}, {}, 0},
        LocateCase{"NotANumber", {"id"}, {QStringLiteral("abc")}, {}, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// Catches a "A;B" field list (as the screens write it) not being split.
TEST_F(DatasetTest, LocateWithSemicolonList)
{
    ds.open();
    EXPECT_TRUE(ds.locate(QStringLiteral("ativo;nome"), QVariantList{0, QStringLiteral("Alcatra")}));
    EXPECT_EQ(ds.recNo(), 1);
}

// Catches a validation that refuses a value but leaves it in the field, or a change event
// that runs for a refused value.
TEST_F(DatasetTest, ValidationThatThrowsStopsTheChange)
{
    int changes = 0;
    ds.fieldDef(QStringLiteral("QTD")).onValidate = [](const Field &f) {
        if (f.asDouble() < 0)
            throw std::runtime_error("negative");
    };
    ds.fieldDef(QStringLiteral("qtd")).onChange = [&changes](const Field &) { ++changes; };
    ds.open();
    ds.edit();
    EXPECT_THROW(ds.field(QStringLiteral("qtd")).setValue(-1.0), std::runtime_error);
    EXPECT_DOUBLE_EQ(ds.field(QStringLiteral("qtd")).asDouble(), 10.5);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(ds.isModified());
    ds.field(QStringLiteral("qtd")).setValue(4.0);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(ds.isModified());
}

// Catches fields writable outside edit state, read-only fields writable, and a number
// field taking text it cannot read.
TEST_F(DatasetTest, SetValueRules)
{
    ds.fieldDef(QStringLiteral("nome")).readOnly = true;
    ds.open();
    EXPECT_THROW(ds.field(QStringLiteral("qtd")).setValue(1.0), DatasetError);
    ds.edit();
    EXPECT_THROW(ds.field(QStringLiteral("nome")).setValue(QStringLiteral("x")), DatasetError);
    EXPECT_THROW(ds.field(QStringLiteral("qtd")).setValue(QStringLiteral("abc")), DatasetError);
    ds.field(QStringLiteral("qtd")).setValue(QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(ds.field(QStringLiteral("qtd")).asDouble(), 12.5);
    ds.field(QStringLiteral("obs")).setValue(QString(""));
    EXPECT_TRUE(ds.field(QStringLiteral("obs")).isNull());
    ds.field(QStringLiteral("criado")).setValue(QDate(2024, 5, 1));
    EXPECT_EQ(ds.field(QStringLiteral("criado")).asDateTime(), QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
}

// Catches new-record defaults that count as a user change (leaving an untouched new record
// must drop it) and events run out of order.
TEST_F(DatasetTest, NewRecordDefaultsAndInsertEvents)
{
    QStringList events;
    ds.onNewRecord = [&events](Dataset &d) {
        events << QStringLiteral("new");
        d.field(QStringLiteral("ativo")).setValue(1);
        d.field(QStringLiteral("qtd")).setValue(0);
    };
    ds.beforeInsert = [&events](Dataset &) { events << QStringLiteral("beforeInsert"); };
    ds.afterInsert = [&events](Dataset &) { events << QStringLiteral("afterInsert"); };
    ds.beforeCancel = [&events](Dataset &) { events << QStringLiteral("beforeCancel"); };
    ds.setCachedUpdates(true);
    ds.open();
    ds.moveTo(1);
    ds.insert();
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.field(QStringLiteral("ativo")).asInt(), 1);
    EXPECT_FALSE(ds.isModified());
    ds.moveTo(2); // the record shown below the new one; leaving the untouched record drops it
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.field(QStringLiteral("id")).asInt(), 2);
    EXPECT_EQ(events, (QStringList{"beforeInsert", "new", "afterInsert", "beforeCancel"}));
    EXPECT_FALSE(ds.updatesPending());
}

// Catches a post that goes through although a before-post check refused it, or that drops
// the values the user typed.
TEST_F(DatasetTest, BeforePostThatThrowsKeepsTheEdit)
{
    ds.setCachedUpdates(true);
    ds.beforePost = [](Dataset &d) {
        if (d.field(QStringLiteral("nome")).isNull())
            throw std::runtime_error("Atenção! Informe o nome.");
    };
    ds.open();
    ds.append();
    ds.field(QStringLiteral("id")).setValue(10);
    EXPECT_THROW(ds.post(), std::runtime_error);
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(ds.field(QStringLiteral("id")).asInt(), 10);
    ds.field(QStringLiteral("nome")).setValue(QStringLiteral("Fraldinha"));
    ds.post();
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Inserted);
}

// Catches required fields posted empty, and the check made before the before-post handler
// had its chance to fill them.
TEST_F(DatasetTest, RequiredFieldMustHaveAValue)
{
    ds.fieldDef(QStringLiteral("nome")).required = true;
    ds.setCachedUpdates(true);
    ds.open();
    ds.edit();
    ds.field(QStringLiteral("nome")).clear();
    EXPECT_THROW(ds.post(), DatasetError);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    ds.beforePost = [](Dataset &d) { d.field(QStringLiteral("nome")).setValue(QStringLiteral("derived")); };
    ds.post();
    EXPECT_EQ(ds.field(QStringLiteral("nome")).asString(), QStringLiteral("derived"));
}

// Catches calculated fields computed once and never again (stale after an edit), computed
// from the wrong record in random access, or settable outside their handler.
TEST_F(DatasetTest, CalculatedFieldsPerRecord)
{
    ds.addCalculatedField(QStringLiteral("TOTAL"), FieldType::Number);
    ds.onCalcFields = [](Dataset &d) {
        d.field(QStringLiteral("total")).setValue(d.field(QStringLiteral("qtd")).asDouble()
                                                  * d.field(QStringLiteral("preco")).asDouble());
    };
    ds.setCachedUpdates(true);
    ds.open();
    const int total = ds.field(QStringLiteral("TOTAL")).index();
    EXPECT_TRUE(ds.field(QStringLiteral("total")).isCalculated());
    EXPECT_DOUBLE_EQ(ds.field(QStringLiteral("total")).asDouble(), 23.625);
    EXPECT_DOUBLE_EQ(ds.value(2, total).toDouble(), 4.5);
    EXPECT_EQ(ds.recNo(), 0);
    ds.edit();
    ds.field(QStringLiteral("qtd")).setValue(2);
    EXPECT_DOUBLE_EQ(ds.field(QStringLiteral("total")).asDouble(), 4.5);
    ds.post();
    EXPECT_DOUBLE_EQ(ds.value(0, total).toDouble(), 4.5);
    ds.cancelUpdates();
    EXPECT_DOUBLE_EQ(ds.value(0, total).toDouble(), 23.625);
}

// Catches random access that moves the current record or shows stored values instead of
// the ones being edited.
TEST_F(DatasetTest, RandomAccessDoesNotMove)
{
    ds.open();
    ds.moveTo(1);
    const int nome = ds.field(QStringLiteral("nome")).index();
    EXPECT_EQ(ds.value(0, nome).toString(), QStringLiteral("Picanha"));
    EXPECT_EQ(ds.value(2, nome).toString(), QStringLiteral("alcatra maturada"));
    EXPECT_FALSE(ds.value(7, nome).isValid());
    EXPECT_EQ(ds.recNo(), 1);
    ds.edit();
    ds.field(QStringLiteral("nome")).setValue(QStringLiteral("Maminha"));
    EXPECT_EQ(ds.value(1, nome).toString(), QStringLiteral("Maminha"));
    EXPECT_EQ(ds.field(QStringLiteral("nome")).oldValue().toString(), QStringLiteral("Alcatra"));
}

// Catches a dataset that keeps running its old statement after the text changed (screens
// edit the marker lines, then reopen) or loses the parameter values.
TEST_F(DatasetTest, ChangingTheTextClosesAndKeepsParameters)
{
    ds.setParam(QStringLiteral("minimo"), 2.0);
    QStringList lines = ds.sql();
    lines.insert(3, QStringLiteral("WHERE id >= :minimo"));
    ds.open();
    ds.setSql(lines);
    EXPECT_FALSE(ds.isActive());
    ds.open();
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.paramNames(), QStringList{QStringLiteral("minimo")});
    sql("INSERT INTO item (id, nome) VALUES (4, 'Cupim')");
    ds.moveTo(1);
    ds.refresh();
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.recNo(), 1);
}

// A reopening takes the fields of the last opening back when the columns are the same.
// Catches fields kept across a reopening whose columns changed: other names, another type
// of the same column, a calculated field declared meanwhile.
TEST_F(DatasetTest, ReopeningWithOtherColumnsHasTheirFields)
{
    ds.open();
    ds.close();
    ds.open(); // the same columns
    EXPECT_EQ(ds.fieldCount(), 8);
    EXPECT_EQ(ds.field(QStringLiteral("NOME")).asString(), QStringLiteral("Picanha"));

    ds.setSql(QStringLiteral("SELECT id AS codigo, nome FROM item ORDER BY id"));
    ds.open();
    EXPECT_EQ(ds.fieldNames(), (QStringList{"codigo", "nome"}));
    EXPECT_FALSE(ds.findField(QStringLiteral("ID")).isValid());

    ds.close();
    sql("ALTER TABLE item ALTER COLUMN id TYPE text");
    ds.open();
    EXPECT_EQ(ds.field(QStringLiteral("CODIGO")).type(), FieldType::Text);
    EXPECT_EQ(ds.field(QStringLiteral("CODIGO")).value(), QVariant(QStringLiteral("1")));

    ds.close();
    ds.addCalculatedField(QStringLiteral("ROTULO"), FieldType::Text);
    ds.onCalcFields = [](Dataset &d) {
        d.field(QStringLiteral("ROTULO")).setValue(d.field(QStringLiteral("NOME")).asString().toUpper());
    };
    ds.open();
    EXPECT_EQ(ds.fieldCount(), 3);
    EXPECT_EQ(ds.field(QStringLiteral("rotulo")).asString(), QStringLiteral("PICANHA"));
}

// Catches widgets told about every step of a bulk walk, or not told to reload afterwards.
TEST_F(DatasetTest, DisabledControlsAreToldNothingUntilEnabled)
{
    DataSource source(&ds);
    int moves = 0, resets = 0;
    QList<bool> disabled;
    QObject::connect(&source, &DataSource::currentChanged, [&moves](int) { ++moves; });
    QObject::connect(&source, &DataSource::dataReset, [&resets] { ++resets; });
    QObject::connect(&source, &DataSource::controlsDisabledChanged, [&disabled](bool d) { disabled << d; });
    ds.setCachedUpdates(true);
    ds.open();
    moves = resets = 0;
    {
        ControlsDisabler freeze(ds);
        for (ds.first(); !ds.eof(); ds.next()) {
            ds.edit();
            ds.field(QStringLiteral("ativo")).setValue(1);
            ds.post();
        }
        EXPECT_EQ(moves, 0);
    }
    EXPECT_EQ(disabled, (QList<bool>{true, false}));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(source.dataset(), &ds);
}

// Catches a grid told about rows that are not there (or not told about new ones): every
// insert, cancelled insert and delete is announced with its row.
TEST_F(DatasetTest, DataSourceAnnouncesRowChanges)
{
    DataSource source(&ds);
    QStringList seen;
    QObject::connect(&source, &DataSource::rowInserted, [&seen](int row) { seen << QStringLiteral("+%1").arg(row); });
    QObject::connect(&source, &DataSource::rowRemoved, [&seen](int row) { seen << QStringLiteral("-%1").arg(row); });
    QObject::connect(&source, &DataSource::stateChanged, [&seen](DatasetState state) {
        seen << (state == DatasetState::Insert ? QStringLiteral("insert")
                 : state == DatasetState::Edit ? QStringLiteral("edit")
                                                : QStringLiteral("browse"));
    });
    ds.setCachedUpdates(true);
    ds.open();
    seen.clear();
    ds.moveTo(1);
    ds.insert();
    ds.cancel();
    ds.append();
    ds.field(QStringLiteral("id")).setValue(9);
    ds.post();
    ds.first();
    ds.deleteRecord();
    EXPECT_EQ(seen, (QStringList{"+1", "insert", "-1", "browse", "+3", "insert", "browse", "-0", "browse"}));
    EXPECT_EQ(ds.recordCount(), 3);
}

// Catches a data source left pointing at a destroyed dataset.
TEST_F(DatasetTest, DataSourceForgetsADestroyedDataset)
{
    DataSource source;
    {
        Dataset local(&conn);
        source.setDataset(&local);
    }
    EXPECT_EQ(source.dataset(), nullptr);
}

struct ChangedCase
{
    const char *name;
    std::function<void(Dataset &)> act;
    bool expected;
};

void PrintTo(const ChangedCase &c, std::ostream *os)
{
    *os << c.name;
}

class RegistroAlteradoTest : public DatasetTest, public ::testing::WithParamInterface<ChangedCase>
{
};

// Catches the unsaved-changes rule asking needlessly (retyped values, untouched new
// records) or missing a change (a new value, a written picture).
TEST_P(RegistroAlteradoTest, TellsUnsavedChanges)
{
    ds.setCachedUpdates(true);
    ds.open();
    GetParam().act(ds);
    EXPECT_EQ(RegistroAlterado(&ds), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistroAlteradoTest,
    ::testing::Values(
        ChangedCase{"Browse", [](Dataset &) {}, false},
        ChangedCase{"Closed", [](Dataset &d) { d.close(); }, false},
        ChangedCase{"EditUntouched", [](Dataset &d) { d.edit(); }, false},
        ChangedCase{"EditSameValueRetyped",
                    [](Dataset &d) {
                        d.edit();
                        d.field(QStringLiteral("nome")).setValue(QStringLiteral("Picanha"));
                        d.field(QStringLiteral("qtd")).setValue(QStringLiteral("10.500"));
                    },
                    false},
        ChangedCase{"EditNewValue",
                    [](Dataset &d) {
                        d.edit();
                        d.field(QStringLiteral("nome")).setValue(QStringLiteral("Picanha Premium"));
                    },
                    true},
        ChangedCase{"EditLargeObjectWritten",
                    [](Dataset &d) {
                        d.edit();
                        d.field(QStringLiteral("foto")).setValue(QByteArray("\x01\x02", 2));
                    },
                    true},
        ChangedCase{"InsertAllNull", [](Dataset &d) { d.insert(); }, false},
        ChangedCase{"InsertOneValue",
                    [](Dataset &d) {
                        d.insert();
                        d.field(QStringLiteral("obs")).setValue(QStringLiteral("x"));
                    },
                    true}),
    [](const auto &info) { return std::string(info.param.name); });

// Catches a missing dataset not being handled.
TEST(RegistroAlteradoWithoutDataset, IsFalse)
{
    EXPECT_FALSE(RegistroAlterado(nullptr));
}

} // namespace
