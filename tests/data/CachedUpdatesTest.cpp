// Writing through update objects: cached updates applied in a transaction, failure and
// retry, cancel, direct writes, statements generated from field flags.
#include "DataTestSupport.h"

#include "data/Dataset.h"
#include "data/DbError.h"

using namespace velta::data;

namespace {

class CachedUpdatesTest : public velta::test::DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        sql("CREATE TABLE produto (id bigint CONSTRAINT pk_produto PRIMARY KEY, descricao varchar(40) NOT NULL,"
            " valor numeric(12,2), alterado_por text)");
        sql("INSERT INTO produto VALUES (1, 'Picanha', 10), (2, 'Alcatra', 20), (3, 'Cupim', 30)");
        upd.insertSql = QStringList{QStringLiteral("INSERT INTO produto (id, descricao, valor, alterado_por)"),
                                    QStringLiteral("VALUES (:ID, :DESCRICAO, :VALOR, :USUARIO)")};
        upd.modifySql = QStringList{QStringLiteral("UPDATE produto SET id = :ID, descricao = :DESCRICAO,"),
                                    QStringLiteral(" valor = :VALOR, alterado_por = :usuario"),
                                    QStringLiteral("WHERE id = :OLD_ID")};
        upd.deleteSql = QStringList{QStringLiteral("DELETE FROM produto WHERE id = :OLD_ID")};
        ds.setSql(QStringLiteral("SELECT id, descricao, valor, 'x' || descricao AS rotulo FROM produto ORDER BY id"));
        ds.setParam(QStringLiteral("usuario"), QStringLiteral("ana"));
        ds.setUpdateObject(&upd);
        ds.setCachedUpdates(true);
    }

    std::string rows()
    {
        return value("SELECT string_agg(concat(id, ':', descricao, ':', valor), ' ' ORDER BY id) FROM produto");
    }

    UpdateSql upd;
    Dataset ds{&conn};
};

// Catches changes written before the save, written out of order, or left marked pending
// after they were applied.
TEST_F(CachedUpdatesTest, AppliedInOneTransaction)
{
    ds.open();
    ds.edit();
    ds.field(QStringLiteral("valor")).setValue(11.5);
    ds.post();
    ds.append();
    ds.field(QStringLiteral("id")).setValue(4.0);
    ds.field(QStringLiteral("descricao")).setValue(QStringLiteral("Fraldinha"));
    ds.post();
    ds.moveTo(2);
    ds.deleteRecord();
    EXPECT_TRUE(ds.updatesPending());
    EXPECT_EQ(rows(), "1:Picanha:10.00 2:Alcatra:20.00 3:Cupim:30.00");
    {
        Transaction tx(conn);
        ds.applyUpdates();
        tx.commit();
    }
    ds.commitUpdates();
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(rows(), "1:Picanha:11.50 2:Alcatra:20.00 4:Fraldinha:");
    EXPECT_EQ(value("SELECT alterado_por FROM produto WHERE id = 4"), "ana");
    EXPECT_EQ(value("SELECT valor FROM produto WHERE id = 4"), "<null>");
}

// Catches a failed save that leaves part of the changes written, empties the cache, or loses
// the user's values, and a retry that writes twice.
TEST_F(CachedUpdatesTest, ConstraintViolationMidwayWritesNothingAndRetrySucceeds)
{
    ds.open();
    ds.edit();
    ds.field(QStringLiteral("descricao")).setValue(QStringLiteral("Picanha Premium"));
    ds.post();
    ds.append();
    ds.field(QStringLiteral("id")).setValue(2.0); // duplicate key
    ds.field(QStringLiteral("descricao")).setValue(QStringLiteral("Maminha"));
    ds.post();
    try {
        Transaction tx(conn);
        ds.applyUpdates();
        tx.commit();
        FAIL() << "apply did not fail";
    } catch (const DbError &e) {
        EXPECT_EQ(e.constraintName(), QStringLiteral("pk_produto"));
    }
    EXPECT_FALSE(conn.inTransaction());
    EXPECT_EQ(rows(), "1:Picanha:10.00 2:Alcatra:20.00 3:Cupim:30.00");
    EXPECT_TRUE(ds.updatesPending());
    EXPECT_EQ(ds.field(QStringLiteral("descricao")).asString(), QStringLiteral("Maminha"));
    ds.first();
    EXPECT_EQ(ds.field(QStringLiteral("descricao")).asString(), QStringLiteral("Picanha Premium"));

    ds.last();
    ds.edit();
    ds.field(QStringLiteral("id")).setValue(5.0);
    ds.post();
    {
        Transaction tx(conn);
        ds.applyUpdates();
        tx.commit();
    }
    ds.commitUpdates();
    EXPECT_EQ(rows(), "1:Picanha Premium:10.00 2:Alcatra:20.00 3:Cupim:30.00 5:Maminha:");
}

// Catches applyUpdates without a caller's transaction writing statement by statement
// (a failure would leave the first ones committed).
TEST_F(CachedUpdatesTest, ApplyWithoutTransactionIsStillAllOrNothing)
{
    ds.open();
    ds.edit();
    ds.field(QStringLiteral("valor")).setValue(99);
    ds.post();
    ds.next();
    ds.edit();
    ds.field(QStringLiteral("descricao")).clear(); // NOT NULL
    ds.post();
    EXPECT_THROW(ds.applyUpdates(), DbError);
    EXPECT_EQ(rows(), "1:Picanha:10.00 2:Alcatra:20.00 3:Cupim:30.00");
    EXPECT_FALSE(conn.inTransaction());
}

// Catches cancelUpdates leaving inserted records, changed values or deleted records behind.
TEST_F(CachedUpdatesTest, CancelUpdatesRestoresEverything)
{
    ds.open();
    ds.moveTo(1);
    ds.deleteRecord();
    ds.first();
    ds.edit();
    ds.field(QStringLiteral("valor")).setValue(1);
    ds.post();
    ds.append();
    ds.field(QStringLiteral("id")).setValue(9.0);
    ds.field(QStringLiteral("descricao")).setValue(QStringLiteral("Novo"));
    ds.post();
    ds.cancelUpdates();
    EXPECT_FALSE(ds.updatesPending());
    QStringList seen;
    for (ds.first(); !ds.eof(); ds.next())
        seen << ds.field(QStringLiteral("id")).asString() + u':' + ds.field(QStringLiteral("valor")).asString();
    EXPECT_EQ(seen, (QStringList{"1:10", "2:20", "3:30"}));
}

// Catches old values that follow the new ones (the modify statement must find the row by
// the key it had) and applied changes that are not the new "old" values afterwards.
TEST_F(CachedUpdatesTest, OldValuesFindTheRowAndMoveOnAfterCommit)
{
    ds.open();
    ds.edit();
    ds.field(QStringLiteral("id")).setValue(10.0);
    ds.post();
    EXPECT_DOUBLE_EQ(ds.field(QStringLiteral("id")).oldValue().toDouble(), 1);
    ds.applyUpdates();
    ds.commitUpdates();
    EXPECT_DOUBLE_EQ(ds.field(QStringLiteral("id")).oldValue().toDouble(), 10);
    ds.edit();
    ds.field(QStringLiteral("descricao")).setValue(QStringLiteral("Picanha Nobre"));
    ds.post();
    ds.applyUpdates();
    ds.commitUpdates();
    EXPECT_EQ(rows(), "2:Alcatra:20.00 3:Cupim:30.00 10:Picanha Nobre:10.00");
}

// Catches an update object with empty statements failing, or local marks being written
// (the query screen keeps its ticks in the cache only).
TEST_F(CachedUpdatesTest, EmptyStatementsKeepChangesLocal)
{
    UpdateSql none;
    none.modifySql = QStringList{QStringLiteral("/* nothing to write */")};
    ds.setUpdateObject(&none);
    ds.open();
    ds.edit();
    ds.field(QStringLiteral("valor")).setValue(1);
    ds.post();
    ds.applyUpdates();
    ds.commitUpdates();
    EXPECT_DOUBLE_EQ(ds.field(QStringLiteral("valor")).asDouble(), 1);
    EXPECT_EQ(rows(), "1:Picanha:10.00 2:Alcatra:20.00 3:Cupim:30.00");
}

// Catches direct (non-cached) writes that wait for an apply, or a failed write that leaves
// the edit state and the typed values.
TEST_F(CachedUpdatesTest, WithoutCacheEveryPostAndDeleteWritesAtOnce)
{
    ds.setCachedUpdates(false);
    ds.open();
    ds.edit();
    ds.field(QStringLiteral("valor")).setValue(12);
    ds.post();
    EXPECT_EQ(value("SELECT valor FROM produto WHERE id = 1"), "12.00");
    ds.next();
    ds.deleteRecord();
    EXPECT_EQ(value("SELECT count(*) FROM produto"), "2");
    ds.append();
    ds.field(QStringLiteral("id")).setValue(1.0);
    ds.field(QStringLiteral("descricao")).setValue(QStringLiteral("Repetido"));
    EXPECT_THROW(ds.post(), DbError);
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(ds.field(QStringLiteral("descricao")).asString(), QStringLiteral("Repetido"));
    ds.field(QStringLiteral("id")).setValue(7.0);
    ds.post();
    EXPECT_EQ(value("SELECT descricao FROM produto WHERE id = 7"), "Repetido");
    EXPECT_FALSE(ds.updatesPending());
}

// Catches generated statements that write joined or calculated columns, change unchanged
// columns, or find the row without its key.
TEST_F(CachedUpdatesTest, StatementsGeneratedFromFieldFlags)
{
    ds.setUpdateObject(nullptr);
    ds.setUpdateTable(QStringLiteral("public.produto"));
    ds.fieldDef(QStringLiteral("id")).updateFlags = UpdateFlag::InUpdate | UpdateFlag::InWhere | UpdateFlag::InKey;
    ds.fieldDef(QStringLiteral("rotulo")).updateFlags = {};
    ds.open();
    ds.edit();
    ds.field(QStringLiteral("valor")).setValue(15);
    ds.field(QStringLiteral("rotulo")).setValue(QStringLiteral("never written"));
    ds.post();
    ds.append();
    ds.field(QStringLiteral("id")).setValue(8.0);
    ds.field(QStringLiteral("descricao")).setValue(QStringLiteral("Acém"));
    ds.post();
    ds.moveTo(2);
    ds.deleteRecord();
    sql("UPDATE produto SET descricao = 'changed elsewhere' WHERE id = 1");
    ds.applyUpdates();
    ds.commitUpdates();
    EXPECT_EQ(rows(), "1:changed elsewhere:15.00 2:Alcatra:20.00 8:Acém:");
}

// Catches generated updates that run without any key (they would change every row).
TEST_F(CachedUpdatesTest, GeneratedUpdateNeedsAKey)
{
    ds.setUpdateObject(nullptr);
    ds.setUpdateTable(QStringLiteral("produto"));
    ds.open();
    ds.edit();
    ds.field(QStringLiteral("valor")).setValue(1);
    ds.post();
    EXPECT_THROW(ds.applyUpdates(), DatasetError);
    EXPECT_EQ(rows(), "1:Picanha:10.00 2:Alcatra:20.00 3:Cupim:30.00");
    EXPECT_THROW(ds.setUpdateTable(QStringLiteral("produto; DROP TABLE x")), DatasetError);
}

} // namespace
