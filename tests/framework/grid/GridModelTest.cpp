// The grid model over a dataset: following the dataset under QAbstractItemModelTester,
// writing cells and check boxes, footer sums, row colours, bands, formats, freezing.
#include "GridTestSupport.h"

#include "data/DbError.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/GridRoles.h"
#include "framework/grid/LookupList.h"
#include "translations/Language.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>

#include <functional>
#include <tuple>
#include <utility>

using namespace velta::framework::grid;

using namespace velta::data;
namespace {

using testrows::PrintTo;

// Collects the model tester's complaints (it reports them as warnings).
class ModelTesterWarnings
{
public:
    ModelTesterWarnings() { s_previous = qInstallMessageHandler(&handle); }
    ~ModelTesterWarnings() { qInstallMessageHandler(s_previous); }
    // The complaints since the last call.
    QStringList take() { return std::exchange(s_messages, {}); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtDebugMsg && QByteArray(context.category ? context.category : "").startsWith("qt.modeltest"))
            s_messages << message;
        else if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_messages;
};

class GridModelTest : public velta::test::GridDbTest
{
protected:
    QString shown(int row, int column) const { return model.index(row, column).data().toString(); }
    int field(const char *name) const { return ds.field(QString::fromLatin1(name)).index(); }

    Dataset ds{&conn};
    DataSource source{&ds};
    GridModel model{&source};
};

// Catches row counts and signals that disagree with the dataset: inserts, appends, cancelled
// inserts, deletes, edits, a frozen bulk walk, refresh and close, all under the model tester.
TEST_F(GridModelTest, FollowsEveryChangeOfTheDatasetUnderTheModelTester)
{
    ModelTesterWarnings warnings;
    model.addColumn(GridColumn(QStringLiteral("REFERENCIA"), QStringLiteral("Ordem")));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    openOrders(ds);
    model.addColumn(GridColumn(QStringLiteral("IMPRIMIR"), QStringLiteral("Imprimir")).setCheckBox());
    model.addColumn(GridColumn(QStringLiteral("QUANTIDADE")).setFooterSum(QStringLiteral(",0.000")));
    const std::vector<std::pair<const char *, std::function<void()>>> steps = {
        {"edit", [&] { ds.moveTo(1); ds.edit(); ds.field(QStringLiteral("referencia")).setValue(QStringLiteral("X")); ds.post(); }},
        {"append", [&] { ds.append(); ds.field(QStringLiteral("id")).setValue(5.0); ds.field(QStringLiteral("referencia")).setValue(QStringLiteral("OV-005")); ds.post(); }},
        {"insert cancelled", [&] { ds.moveTo(0); ds.insert(); ds.cancel(); }},
        {"delete", [&] { ds.moveTo(0); ds.deleteRecord(); }},
        {"frozen walk", [&] {
             ControlsDisabler frozen(ds);
             for (ds.first(); !ds.eof(); ds.next()) {
                 ds.edit();
                 ds.field(QStringLiteral("imprimir")).setValue(1.0);
                 ds.post();
             }
             ds.append();
             ds.field(QStringLiteral("id")).setValue(6.0);
             ds.field(QStringLiteral("referencia")).setValue(QStringLiteral("OV-006"));
             ds.post();
         }},
        {"refresh", [&] { ds.refresh(); }},
        {"close", [&] { ds.close(); }},
        {"reopen", [&] { ds.open(); }},
    };
    for (const auto &[name, step] : steps) {
        step();
        EXPECT_EQ(model.rowCount(), ds.isActive() ? ds.rowCount() : 0) << name;
        const QStringList complaints = warnings.take();
        EXPECT_TRUE(complaints.isEmpty()) << name << ": " << complaints.join(u'\n').toStdString();
    }
}

// Catches a new-item row that the row signals do not announce, that is counted as a record
// or read as one, or that a read-only switch or a reload leaves in the wrong place.
TEST_F(GridModelTest, NewItemRowComesAndGoesUnderTheModelTester)
{
    ModelTesterWarnings warnings;
    model.addColumn(GridColumn(QStringLiteral("REFERENCIA"), QStringLiteral("Ordem")));
    model.addColumn(GridColumn(QStringLiteral("QUANTIDADE")));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    openOrders(ds);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    const std::vector<std::tuple<const char *, std::function<void()>, bool>> steps = {
        {"switched on", [&] { model.setNewItemRow(true); }, true},
        {"appended", [&] { ds.append(); }, true},
        {"cancelled", [&] { ds.cancel(); }, true},
        {"model read-only", [&] { model.setReadOnly(true); }, false},
        {"model writable", [&] { model.setReadOnly(false); }, true},
        {"dataset read-only", [&] { ds.setReadOnly(true); }, false},
        {"dataset writable", [&] { ds.setReadOnly(false); }, true},
        {"reloaded", [&] { const GridModel::ReloadScope reload(&model); ds.close(); ds.open(); }, true},
        {"closed", [&] { ds.close(); }, false},
        {"reopened", [&] { ds.open(); }, true},
        {"switched off", [&] { model.setNewItemRow(false); }, false},
    };
    for (const auto &[name, step, shown] : steps) {
        step();
        EXPECT_EQ(model.recordCount(), ds.isActive() ? ds.rowCount() : 0) << name;
        EXPECT_EQ(model.rowCount(), model.recordCount() + (shown ? 1 : 0)) << name;
        EXPECT_EQ(model.newItemRow(), shown ? model.recordCount() : -1) << name;
        if (shown) {
            const QModelIndex cell = model.index(model.newItemRow(), 1);
            EXPECT_EQ(cell.data(NewItemRowRole), QVariant(true)) << name;
            EXPECT_EQ(cell.data(), QVariant()) << name;
            EXPECT_FALSE(model.setData(cell, 1.0)) << name;
        }
        const QStringList complaints = warnings.take();
        EXPECT_TRUE(complaints.isEmpty()) << name << ": " << complaints.join(u'\n').toStdString();
    }
    EXPECT_EQ(reset.count(), 3); // the reload once, the close, the open
}

// Catches a close and open in a reload that reset the views twice, rows or sums of the closed
// dataset still read before the open, and a close whose reset is lost when no open follows.
TEST_F(GridModelTest, CloseAndOpenInAReloadResetOnce)
{
    ModelTesterWarnings warnings;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    openOrders(ds);
    const int quantidade = model.addColumn(GridColumn(QStringLiteral("QUANTIDADE")).setFooterSum(QStringLiteral("0.00")));
    model.addColumn(GridColumn(QStringLiteral("REFERENCIA")));
    const int rows = ds.rowCount();
    ASSERT_EQ(model.footerText(quantidade), "650,75");
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy focused(&model, &GridModel::focusedRecordChanged);
    {
        const GridModel::ReloadScope reload(&model);
        ds.close();
        EXPECT_EQ(reset.count(), 0);
        EXPECT_EQ(shown(0, 1), "");
        EXPECT_EQ(model.footerText(quantidade), "0,00");
        ds.open();
        EXPECT_EQ(reset.count(), 1);
        EXPECT_EQ(model.rowCount(), rows);
        EXPECT_EQ(shown(0, 1), "OV-001");
        EXPECT_EQ(focused.count(), 1);
    }
    EXPECT_EQ(reset.count(), 1);
    {
        const GridModel::ReloadScope reload(&model);
        ds.close();
    }
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(warnings.take(), QStringList());
}

struct CheckRow
{
    const char *name;
    bool cached;
    const char *storedAfterClick; // IMPRIMIR of order 2 in the table
};

class GridCheckBoxTest : public GridModelTest, public ::testing::WithParamInterface<CheckRow>
{
};

// Catches a check-box click left unposted, or not written through the update object when
// the dataset writes at once.
TEST_P(GridCheckBoxTest, ClickPostsAtOnce)
{
    openOrders(ds, GetParam().cached);
    model.addColumn(GridColumn(QStringLiteral("REFERENCIA")));
    const int imprimir = model.addColumn(GridColumn(QStringLiteral("IMPRIMIR")).setCheckBox());
    EXPECT_EQ(model.index(1, imprimir).data(Qt::CheckStateRole), Qt::Unchecked);
    EXPECT_EQ(model.index(2, imprimir).data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_TRUE(model.flags(model.index(1, imprimir)) & Qt::ItemIsUserCheckable);

    ASSERT_TRUE(model.setData(model.index(1, imprimir), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(ds.value(1, field("imprimir")), QVariant(1.0));
    EXPECT_EQ(model.index(1, imprimir).data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(value("SELECT imprimir FROM ordem WHERE id = 2"), GetParam().storedAfterClick);
    EXPECT_EQ(ds.updatesPending(), GetParam().cached);

    ASSERT_TRUE(model.setData(model.index(2, imprimir), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(ds.value(2, field("imprimir")), QVariant(0.0));
}

INSTANTIATE_TEST_SUITE_P(Writing, GridCheckBoxTest,
                         ::testing::Values(CheckRow{"cached", true, "0"}, CheckRow{"direct", false, "1"}),
                         testrows::rowName);

struct ReadOnlyRow
{
    const char *name;
    std::function<void(GridModel &, Dataset &)> makeReadOnly;
};

class GridReadOnlyTest : public GridModelTest, public ::testing::WithParamInterface<ReadOnlyRow>
{
};

// Catches a way of making a grid read-only that still lets a check box or a cell write.
TEST_P(GridReadOnlyTest, NothingCanBeWritten)
{
    openOrders(ds, false);
    const int referencia = model.addColumn(GridColumn(QStringLiteral("REFERENCIA")));
    const int imprimir = model.addColumn(GridColumn(QStringLiteral("IMPRIMIR")).setCheckBox());
    GetParam().makeReadOnly(model, ds);
    EXPECT_FALSE(model.flags(model.index(0, imprimir)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.flags(model.index(0, referencia)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, imprimir), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(model.setData(model.index(0, referencia), QStringLiteral("X")));
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(value("SELECT imprimir || referencia FROM ordem WHERE id = 1"), "0OV-001");
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, GridReadOnlyTest,
    ::testing::Values(
        ReadOnlyRow{"model", [](GridModel &m, Dataset &) { m.setReadOnly(true); }},
        ReadOnlyRow{"columns", [](GridModel &m, Dataset &) {
                        m.setColumnReadOnly(QStringLiteral("referencia"), true);
                        m.setColumnReadOnly(QStringLiteral("imprimir"), true);
                    }},
        ReadOnlyRow{"fields", [](GridModel &, Dataset &d) {
                        d.fieldDef(QStringLiteral("REFERENCIA")).readOnly = true;
                        d.fieldDef(QStringLiteral("IMPRIMIR")).readOnly = true;
                    }},
        ReadOnlyRow{"dataset", [](GridModel &, Dataset &d) { d.setReadOnly(true); }}),
    testrows::rowName);

// Catches footer sums computed from display strings, not recomputed after an edit, an
// insert or a delete, or not announced to the footer.
TEST_F(GridModelTest, FooterSumsFollowEdits)
{
    openOrders(ds);
    const int referencia = model.addColumn(GridColumn(QStringLiteral("REFERENCIA")));
    const int quantidade = model.addColumn(
        GridColumn(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral(",0.000")).setFooterSum(QStringLiteral("#,##0.00")));
    const int valor = model.addColumn(GridColumn(QStringLiteral("VALOR")).setFooterSum(QStringLiteral(",0.00")));
    EXPECT_TRUE(model.hasFooter());
    EXPECT_FALSE(model.footerValue(referencia).isValid());
    EXPECT_EQ(model.footerText(quantidade), "650,75");
    EXPECT_EQ(model.footerText(valor), "6.500,75");

    QSignalSpy announced(&model, &GridModel::footerChanged);
    ASSERT_TRUE(model.setData(model.index(0, valor), QStringLiteral("1.500,25")));
    EXPECT_EQ(ds.state(), DatasetState::Edit); // the edited value counts before it is posted
    EXPECT_EQ(model.footerText(valor), "7.000,75");
    EXPECT_GE(announced.count(), 1);

    ds.post();
    ds.append();
    ds.field(QStringLiteral("id")).setValue(5.0);
    ds.field(QStringLiteral("referencia")).setValue(QStringLiteral("OV-005"));
    ds.field(QStringLiteral("valor")).setValue(99.25);
    ds.post();
    EXPECT_EQ(model.footerText(valor), "7.100,00");
    ds.moveTo(1);
    ds.deleteRecord();
    EXPECT_EQ(model.footerText(valor), "5.100,00");
    EXPECT_EQ(model.footerText(quantidade), "450,75");
}

// Catches a big footer that is never completed, or that keeps a sum begun before a change
// made while it was being summed in slices.
TEST_F(GridModelTest, BigFooterIsSummedInSlices)
{
    sql("CREATE TABLE grande AS SELECT g AS id, 1.5 AS quantidade FROM generate_series(1, 120000) g");
    ds.setSql(QStringLiteral("SELECT id, quantidade FROM grande ORDER BY id"));
    ds.setCachedUpdates(true);
    ds.open();
    const int quantidade = model.addColumn(GridColumn(QStringLiteral("QUANTIDADE")).setFooterSum(QStringLiteral("0.0")));
    QSignalSpy announced(&model, &GridModel::footerChanged);
    model.requestFooter();
    EXPECT_FALSE(model.isFooterReady());
    QCoreApplication::processEvents(); // a slice
    ds.moveTo(119999);
    ds.edit();
    ds.field(QStringLiteral("quantidade")).setValue(1001.5);
    ds.post();
    model.requestFooter();
    EXPECT_TRUE(eventually([&] { return model.isFooterReady(); }));
    EXPECT_GE(announced.count(), 2);
    EXPECT_EQ(model.footerText(quantidade), "181000,0");
}

// Catches row colours that stick to a row after its value changed, or colour other rows.
TEST_F(GridModelTest, RowColourFollowsTheRowsValue)
{
    openOrders(ds);
    model.addColumn(GridColumn(QStringLiteral("REFERENCIA")));
    const int situacao = model.addColumn(GridColumn(QStringLiteral("SITUACAO")));
    model.setRowColor([this](int row) {
        return model.rawValue(row, QStringLiteral("SITUACAO")).toString() == u"Ativa" ? QColor(Qt::red) : QColor();
    });
    const auto red = [this](int row) {
        const QVariant brush = model.index(row, 0).data(Qt::ForegroundRole);
        const QVariant color = model.index(row, 1).data(RowColorRole);
        EXPECT_EQ(brush.isValid(), color.isValid()) << row;
        return brush.isValid() && brush.value<QBrush>().color() == QColor(Qt::red) && color.value<QColor>() == QColor(Qt::red);
    };
    EXPECT_EQ((std::vector<bool>{red(0), red(1), red(2), red(3)}), (std::vector<bool>{true, false, false, true}));
    ASSERT_TRUE(model.setData(model.index(1, situacao), QStringLiteral("Ativa")));
    ASSERT_TRUE(model.setData(model.index(0, situacao), QStringLiteral("Concluida"))); // posts row 1, edits row 0
    EXPECT_EQ((std::vector<bool>{red(0), red(1), red(2), red(3)}), (std::vector<bool>{false, true, false, true}));
}

struct FormatRow
{
    const char *name;
    const char *field;
    QString columnFormat;
    QString fieldFormat;
    int row;
    QString shown;
    Qt::Alignment alignment;
};

class GridFormatTest : public GridModelTest, public ::testing::WithParamInterface<FormatRow>
{
};

// Catches values shown unformatted, with the wrong separators, or aligned wrongly.
TEST_P(GridFormatTest, ShowsTheFormattedValue)
{
    LookupList tipos({{QStringLiteral("P"), QStringLiteral("Peso")}, {QStringLiteral("U"), QStringLiteral("Unidade")}});
    const FormatRow &p = GetParam();
    ds.fieldDef(QString::fromLatin1(p.field)).displayFormat = p.fieldFormat;
    openOrders(ds);
    GridColumn column(QString::fromLatin1(p.field));
    column.setDisplayFormat(p.columnFormat);
    if (QByteArray(p.field) == "TIPO")
        column.setLookup(&tipos);
    model.addColumn(column);
    EXPECT_EQ(shown(p.row, 0), p.shown);
    EXPECT_EQ(Qt::Alignment(model.index(p.row, 0).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
              p.alignment);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, GridFormatTest,
    ::testing::Values(
        FormatRow{"column_format", "QUANTIDADE", ",0.000", {}, 0, "100,500", Qt::AlignRight},
        FormatRow{"field_format", "VALOR", {}, ",0.00", 1, "2.000,00", Qt::AlignRight},
        FormatRow{"column_format_wins", "VALOR", "0.0", ",0.00", 1, "2000,0", Qt::AlignRight},
        FormatRow{"no_format", "QUANTIDADE", {}, {}, 3, "50", Qt::AlignRight},
        FormatRow{"date", "DATA_CRIACAO", {}, {}, 0, "05/03/2024", Qt::AlignLeft},
        FormatRow{"null_date", "DATA_CRIACAO", {}, {}, 2, "", Qt::AlignLeft},
        FormatRow{"text", "REFERENCIA", {}, {}, 0, "OV-001", Qt::AlignLeft},
        FormatRow{"lookup", "TIPO", {}, {}, 1, "Unidade", Qt::AlignLeft},
        FormatRow{"lookup_null", "TIPO", {}, {}, 3, "", Qt::AlignLeft}),
    testrows::rowName);

// Catches a lookup column that stores its text instead of its key.
TEST_F(GridModelTest, LookupColumnStoresTheKey)
{
    LookupList tipos({{QStringLiteral("P"), QStringLiteral("Peso")}, {QStringLiteral("U"), QStringLiteral("Unidade")}});
    openOrders(ds);
    const int tipo = model.addColumn(GridColumn(QStringLiteral("TIPO")).setLookup(&tipos));
    EXPECT_EQ(model.index(0, tipo).data(Qt::EditRole), QVariant(QStringLiteral("P")));
    ASSERT_TRUE(model.setData(model.index(0, tipo), QStringLiteral("U")));
    EXPECT_EQ(ds.field(QStringLiteral("tipo")).value(), QVariant(QStringLiteral("U")));
    EXPECT_EQ(shown(0, tipo), "Unidade");
}

// Catches a refused value (not a number) that reaches the field or escapes as an exception.
TEST_F(GridModelTest, RefusedValueIsReportedAndNotWritten)
{
    openOrders(ds);
    const int valor = model.addColumn(GridColumn(QStringLiteral("VALOR")));
    EXPECT_FALSE(model.setData(model.index(0, valor), QStringLiteral("abc")));
    EXPECT_EQ(ds.value(0, field("valor")), QVariant(1000.25));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("abc")));
}

// Catches bands that lose their identity (two captionless bands merged) and header roles
// that do not give the field.
TEST_F(GridModelTest, HeaderGivesFieldsAndBands)
{
    openOrders(ds);
    for (const char *name : {"ID", "REFERENCIA", "QUANTIDADE", "VALOR", "SITUACAO"})
        model.addColumn(GridColumn(QString::fromLatin1(name)));
    model.setColumnCaption(QStringLiteral("quantidade"), QStringLiteral("Kg Vendido"));
    const int first = model.addBand(QString(), {QStringLiteral("ID"), QStringLiteral("REFERENCIA")});
    const int second = model.addBand(QString(), {QStringLiteral("QUANTIDADE")});
    const int producao = model.addBand(QStringLiteral("Produção"), {QStringLiteral("VALOR")});
    const auto header = [this](int column, int role) { return model.headerData(column, Qt::Horizontal, role); };
    EXPECT_EQ(header(2, Qt::DisplayRole), QVariant(QStringLiteral("Kg Vendido")));
    EXPECT_EQ(header(1, Qt::DisplayRole), QVariant(QStringLiteral("REFERENCIA")));
    EXPECT_EQ(header(3, FieldNameRole), QVariant(QStringLiteral("VALOR")));
    EXPECT_EQ(header(3, BandRole), QVariant(QStringLiteral("Produção")));
    EXPECT_EQ((std::vector<int>{header(0, BandIndexRole).toInt(), header(1, BandIndexRole).toInt(),
                                header(2, BandIndexRole).toInt(), header(3, BandIndexRole).toInt(),
                                header(4, BandIndexRole).toInt()}),
              (std::vector<int>{first, first, second, producao, -1}));
}

// Catches a model that signals row by row while the dataset's controls are disabled, or
// tells a focused-record change when the walk came back to the same record.
TEST_F(GridModelTest, FrozenWhileControlsAreDisabled)
{
    openOrders(ds);
    model.addColumn(GridColumn(QStringLiteral("IMPRIMIR")).setCheckBox());
    ds.moveTo(2);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy focused(&model, &GridModel::focusedRecordChanged);
    {
        ControlsDisabler frozen(ds);
        for (ds.first(); !ds.eof(); ds.next()) {
            ds.edit();
            ds.field(QStringLiteral("imprimir")).setValue(1.0);
            ds.post();
        }
        ds.moveTo(2);
        EXPECT_EQ(changed.count() + inserted.count() + reset.count(), 0);
    }
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(focused.count(), 0);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(model.index(row, 0).data(Qt::CheckStateRole), Qt::Checked) << row;
}

// Catches focused-record notices that repeat for the same record or miss a reload.
TEST_F(GridModelTest, FocusedRecordChangedOncePerRecord)
{
    model.addColumn(GridColumn(QStringLiteral("REFERENCIA")));
    QSignalSpy focused(&model, &GridModel::focusedRecordChanged);
    openOrders(ds);
    ds.moveTo(0);
    ds.moveTo(3);
    ds.moveTo(3);
    ds.edit();
    ds.field(QStringLiteral("referencia")).setValue(QStringLiteral("X"));
    ds.post();
    ds.close();
    ds.open();
    QList<int> rows;
    for (const QList<QVariant> &args : focused)
        rows << args.at(0).toInt();
    EXPECT_EQ(rows, (QList<int>{0, 3, 0}));
}

// Catches a model without columns of its own that ignores the fields' captions and
// visibility.
TEST_F(GridModelTest, WithoutColumnsShowsTheFields)
{
    ds.fieldDef(QStringLiteral("REFERENCIA")).displayLabel = QStringLiteral("Ordem Venda");
    ds.fieldDef(QStringLiteral("ID")).visible = false;
    openOrders(ds);
    ASSERT_EQ(model.columnCount(), ds.fieldCount());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Ordem Venda")));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal), QVariant(QStringLiteral("situacao")));
    EXPECT_FALSE(model.isColumnVisible(0));
    EXPECT_TRUE(model.isColumnVisible(1));
    model.setColumnVisible(QStringLiteral("situacao"), false);
    EXPECT_FALSE(model.isColumnVisible(2));
}

// Catches a batch of columns that resets the model more than once, announces columns one by
// one, keeps the bands of the columns it replaced, or does not go back to the dataset's
// fields when empty.
TEST_F(GridModelTest, SetColumnsReplacesTheColumnsInOneReset)
{
    ModelTesterWarnings warnings;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    openOrders(ds);
    model.addColumn(GridColumn(QStringLiteral("ID")));
    model.addBand(QStringLiteral("Velha"), {QStringLiteral("ID")});
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
    QSignalSpy layout(&model, &GridModel::columnLayoutChanged);
    model.setColumns({GridColumn(QStringLiteral("REFERENCIA"), QStringLiteral("Ordem")),
                      GridColumn(QStringLiteral("QUANTIDADE")).setFooterSum(QStringLiteral("#,##0.00")),
                      GridColumn(QStringLiteral("IMPRIMIR")).setCheckBox()});
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(layout.count(), 1);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.fieldName(1), "QUANTIDADE");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal), QVariant(QStringLiteral("Ordem")));
    EXPECT_EQ(shown(2, 0), "OV-003");
    EXPECT_EQ(model.index(2, 2).data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(model.footerText(1), "650,75");
    EXPECT_EQ(model.bandCount(), 0);
    EXPECT_EQ(model.bandOf(0), -1);
    model.setColumns({});
    EXPECT_EQ(model.columnCount(), ds.fieldCount());
    EXPECT_EQ(warnings.take(), QStringList());
}

// Catches translated captions that stay in the language they were made in, a fixed caption
// that a change of language overwrites, and a model that makes the views lay themselves out
// again when no caption changed (Spanish keeps "Ref. Cliente" as it is).
TEST_F(GridModelTest, TranslatedCaptionsFollowTheLanguage)
{
    openOrders(ds);
    model.setColumns({GridColumn(QStringLiteral("REFERENCIA"), "velta::screens::query::TF_ConsultaOrdensVenda", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Ordem Venda")),
                      GridColumn(QStringLiteral("QUANTIDADE"), "velta::screens::query::TF_ConsultaOrdensVenda", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Ref. Cliente")),
                      GridColumn(QStringLiteral("SITUACAO"), "velta::screens::query::TF_ConsultaOrdensVenda", QT_TRANSLATE_NOOP("velta::screens::query::TF_ConsultaOrdensVenda", "Cliente"))});
    model.setColumnCaption(QStringLiteral("SITUACAO"), QStringLiteral("Fixa"));
    const auto captions = [this] {
        QStringList out;
        for (int c = 0; c < model.columnCount(); ++c)
            out << model.headerData(c, Qt::Horizontal).toString();
        return out;
    };
    EXPECT_EQ(captions(), (QStringList{"Ordem Venda", "Ref. Cliente", "Fixa"}));
    QSignalSpy layout(&model, &GridModel::columnLayoutChanged);
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
    struct Case
    {
        int language;
        QStringList captions;
        int layouts; // after the case, counted from the start
    };
    const Case cases[] = {
        {3, {"Sales Order", "Customer Ref.", "Fixa"}, 1},
        {3, {"Sales Order", "Customer Ref.", "Fixa"}, 1}, // nothing changed: no new layout
        {2, {"Orden Venta", "Ref. Cliente", "Fixa"}, 2},
        {1, {"Ordem Venda", "Ref. Cliente", "Fixa"}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(velta::selectLanguage(c.language));
        model.retranslate();
        EXPECT_EQ(captions(), c.captions);
        EXPECT_EQ(layout.count(), c.layouts);
        EXPECT_EQ(headers.count(), c.layouts);
    }
}

} // namespace
