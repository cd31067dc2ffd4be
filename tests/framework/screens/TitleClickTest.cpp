// Title-click ordering, the field-flag helpers and the access flags.
#include "SampleScreens.h"
#include "ScreenTestSupport.h"

#include "data/DbError.h"
#include "framework/grid/TDBGrid.h"
#include "framework/screens/C_Consult_Form5.h"
#include "framework/screens/C_Global_FormXE.h"

#include <QHeaderView>

using namespace velta::framework::core;
using namespace velta::framework::grid;
using namespace velta::framework::screens;

using namespace velta;
using namespace velta::test;
using framework::screens::TitleClickVariant;

namespace {

// The statement lines after a title click, for both variants and the marker positions.
TEST(OrderedStatement, MarkerLines)
{
    // The two markers are SQL comments, each on a line of its own, that tell the code where the
    // condition and order lines belong. The server ignores them.
    const QString where = QStringLiteral("/* Clausula WHERE */");
    const QString order = QStringLiteral("/* Clausula ORDER BY */");
    const QString sel = QStringLiteral("SELECT nome FROM velta.tela_teste");
    struct Case
    {
        const char *name;
        TitleClickVariant variant;
        QStringList lines;
        QStringList expected;
    };
    // In each case the new order replaces whatever followed a counted order marker. The variants
    // part over a missing WHERE marker: {sel, order, ORDER BY "id"} becomes {sel, where, order,
    // ORDER BY "nome"} with WhenMissing, but {sel, order, ORDER BY "nome"} with AfterOrder, which
    // adds the marker in these cases only when no order marker counts.
    const Case cases[] = {
        {"no markers: WHERE marker added", TitleClickVariant::AfterOrder, {sel},
         {sel, where, order, QStringLiteral("ORDER BY \"nome\"")}},
        {"previous order replaced, no second WHERE marker", TitleClickVariant::AfterOrder,
         {sel, where, QStringLiteral("WHERE id > 0"), order, QStringLiteral("ORDER BY \"id\"")},
         {sel, where, QStringLiteral("WHERE id > 0"), order, QStringLiteral("ORDER BY \"nome\"")}},
        {"order marker on the first line counts as none", TitleClickVariant::AfterOrder,
         {order + QStringLiteral(" ") + sel}, {order + QStringLiteral(" ") + sel, where, order,
                                                QStringLiteral("ORDER BY \"nome\"")}},
        {"list screens: WHERE marker kept when present", TitleClickVariant::WhenMissing,
         {sel, where}, {sel, where, order, QStringLiteral("ORDER BY \"nome\"")}},
        {"list screens: WHERE marker added when missing, even after an order", TitleClickVariant::WhenMissing,
         {sel, order, QStringLiteral("ORDER BY \"id\"")}, {sel, where, order, QStringLiteral("ORDER BY \"nome\"")}},
        {"consultation: no WHERE marker after an order even when missing", TitleClickVariant::AfterOrder,
         {sel, order, QStringLiteral("ORDER BY \"id\"")}, {sel, order, QStringLiteral("ORDER BY \"nome\"")}},
    };
    for (const Case &c : cases) {
        // The trace puts the case's name into a failure message, which would otherwise show only
        // the two lists.
        SCOPED_TRACE(c.name);
        // The field goes in already quoted and appears unchanged in the ORDER BY line, so quoting
        // is the caller's task.
        EXPECT_EQ(framework::screens::orderedStatement(c.lines, QStringLiteral("\"nome\""), c.variant), c.expected);
    }
}

// Adds nothing to ScreenTest except a suite name; each test still starts with its own database and
// data module.
class TitleClickTest : public ScreenTest
{
};

// Clicking titles reorders the rows and leaves exactly one ORDER BY line, however often.
TEST_F(TitleClickTest, ClickingTwiceLeavesOneOrder)
{
    TF_Consult_Form5 screen;
    data::Dataset query(&data::DataModule_Library->Database1);
    // The doubled quotes are SQL escapes: the column's real name is Valor "R$". Clicking it needs
    // the quotes doubled again in the ORDER BY line, or the reopened query would fail.
    query.setSql(QStringList{QStringLiteral("SELECT id, nome, valor AS \"Valor \"\"R$\"\"\" FROM velta.tela_teste")});
    query.open();
    // The name is given in capitals although the field is nome, so the lookup has to ignore case.
    screen.CliqueTitulo(query, QStringLiteral("NOME"));
    screen.CliqueTitulo(query, QStringLiteral("Valor \"R$\""));
    screen.CliqueTitulo(query, QStringLiteral("nome"));
    ASSERT_TRUE(query.isActive());
    const QStringList lines = query.sql();
    EXPECT_EQ(lines.filter(QStringLiteral("ORDER BY ")).size(), 2);  // the marker and the clause
    // The statement starts without markers, so the first click adds this one and the two later
    // clicks must not add another.
    EXPECT_EQ(lines.filter(QStringLiteral("/* Clausula WHERE */")).size(), 1);
    EXPECT_EQ(lines.last(), QStringLiteral("ORDER BY \"nome\""));
    query.first();
    EXPECT_EQ(query.field(QStringLiteral("nome")).asString(), QStringLiteral("Alfa"));

    // A name that is no field of the query is refused before the statement changes.
    EXPECT_THROW(screen.CliqueTitulo(query, QStringLiteral("nome\"; DROP TABLE x; --")), data::DatasetError);
    // The comparison is with the lines left by the third click, so a statement changed before the
    // exception was thrown would show here.
    EXPECT_EQ(query.sql(), lines);
}

// A click on a grid title orders the list's query by that column's field.
TEST_F(TitleClickTest, GridTitleClickOrdersTheList)
{
    SampleList list;
    // The list starts in descending id order, which puts Gama (3) first. Alfa in the first row at
    // the end therefore proves that the query was reopened with the new order and not just
    // rewritten. The old order line also begins with a blank, and must still be replaced.
    list.MainTable.setSql(QStringList{QStringLiteral("SELECT id, nome, valor FROM velta.tela_teste"),
                                      QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                                      QStringLiteral(" ORDER BY id DESC")});
    // The grid only reports the field of the clicked title; the lambda passes it to the list,
    // which rewrites its own statement.
    framework::screens::connectTitleClicks(list.grdLista, &list, [&](const QString &field) { list.CliqueTitulo(field); });
    list.resize(500, 300);
    showActive(&list);
    QHeaderView *header = list.grdLista->horizontalHeader();
    const int section = list.grdLista->gridModel()->columnOf(QStringLiteral("nome"));
    // The click goes to the viewport because that is the widget which receives a header's mouse
    // events. The point is 5 pixels inside the section's left edge and halfway down, and the
    // position is only meaningful once the list is laid out, hence showActive before it.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    // No message was shown, so the click was not answered with an error box.
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(list.MainTable.sql(), (QStringList{QStringLiteral("SELECT id, nome, valor FROM velta.tela_teste"),
                                                 QStringLiteral("/* Clausula WHERE */"),
                                                 QStringLiteral("/* Clausula ORDER BY */"),
                                                 QStringLiteral("ORDER BY \"nome\"")}));
    list.MainTable.first();
    EXPECT_EQ(list.MainTable.field(QStringLiteral("nome")).asString(), QStringLiteral("Alfa"));
    list.close();
}

// Field flags: the key fields become the key, every other field stops being one, and
// fields given no flags are never written and never required.
TEST_F(TitleClickTest, FieldFlagHelpers)
{
    using data::UpdateFlag;
    using data::UpdateFlags;
    data::Dataset query(&data::DataModule_Library->Database1);
    query.setSql(QStringLiteral("SELECT id, nome, valor FROM velta.tela_teste"));
    query.open();
    // nome is made a key and valor required beforehand, so that the helpers have something to
    // clear. Without these two lines the checks on nome and on required could pass even if the
    // helpers did nothing.
    query.fieldDef(QStringLiteral("nome")).updateFlags |= UpdateFlag::InKey;
    query.fieldDef(QStringLiteral("valor")).required = true;
    // The key is named ID while the field is id, so this match ignores case too. id keeps InUpdate
    // and InWhere and gains InKey, and nome loses only InKey.
    TCF_Global_FormXE::SetFlagKey(query, {QStringLiteral("ID")});
    // The empty flag set takes valor out of updates and WHERE conditions, and also drops its
    // required mark.
    TCF_Global_FormXE::SetFlagField(query, {QStringLiteral("valor")}, {});
    EXPECT_EQ(query.fieldDef(QStringLiteral("id")).updateFlags,
              UpdateFlags(UpdateFlag::InUpdate | UpdateFlag::InWhere | UpdateFlag::InKey));
    EXPECT_EQ(query.fieldDef(QStringLiteral("nome")).updateFlags, UpdateFlags(UpdateFlag::InUpdate | UpdateFlag::InWhere));
    EXPECT_EQ(query.fieldDef(QStringLiteral("valor")).updateFlags, UpdateFlags());
    EXPECT_FALSE(query.fieldDef(QStringLiteral("valor")).required);
}

// Access flags: no row of rights (or a null) allows everything; a 1 forbids.
TEST_F(TitleClickTest, AccessFlagsFromTheRightsTable)
{
    auto &connection = data::DataModule_Library->Database1;
    // Read before any row of rights exists. The second read below must see the row inserted in
    // between, so an answer remembered from this call would fail the test.
    framework::screens::AccessFlags none = framework::screens::readAccessFlags(connection);
    EXPECT_FALSE(none.NO_Insert || none.NO_Update || none.NO_Delete);
    // The arguments are insert, update, delete. The pattern 1, 0, 1 forbids the outer two and
    // allows the middle one, so an update flag mixed up with either neighbour is noticed. The row
    // is written for velta_app and the program number that SetUp gave the session.
    setRights(1, 0, 1);
    const framework::screens::AccessFlags set = framework::screens::readAccessFlags(connection);
    EXPECT_TRUE(set.NO_Insert);
    EXPECT_FALSE(set.NO_Update);
    EXPECT_TRUE(set.NO_Delete);
}

} // namespace
