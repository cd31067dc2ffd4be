// The look-up field: F3 and the search button, the leave check and the name it fills.
#include "GridTestSupport.h"

#include "framework/core/DialogService.h"
#include "framework/core/LeaveChecks.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupField.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace velta::framework::core;
using namespace velta::framework::editors;

using namespace velta::data;
namespace {

class LookupFieldTest : public velta::test::GridDbTest
{
public:
    void SetUp() override
    {
        GridDbTest::SetUp();
        sql("CREATE TABLE tipo_unidade (codigo text PRIMARY KEY, descricao text)");
        sql("INSERT INTO tipo_unidade VALUES ('P', 'Peso'), ('U', 'Unidade')");
        ds.setSql(QStringLiteral("SELECT id, tipo, CAST(NULL AS text) AS descricao_tipo FROM ordem ORDER BY id"));
        ds.setUpdateObject(&upd);
        ds.setCachedUpdates(true);
        ds.open();

        auto *grid = new QGridLayout(&window);
        tipo = new TDBLookupField(&source, QStringLiteral("Tipo"), QStringLiteral("TIPO"),
                                  QStringLiteral("DESCRICAO_TIPO"), &window);
        tipo->label()->setText(QStringLiteral("Tipo"));
        tipo->place(grid, 0);
        other = new QLineEdit(&window);
        grid->addWidget(other, 1, 1);
        tipo->setSearch([this] {
            ++searches;
            return chosen;
        });
        tipo->setNameLookup(QStringLiteral("SELECT descricao FROM tipo_unidade WHERE codigo = :codigo"),
                            QStringLiteral("Tipo inativo"));
        showActive(&window);
    }

    QVariant fieldValue(const char *name) const { return ds.field(QString::fromLatin1(name)).value(); }

    Dataset ds{&conn};
    DataSource source{&ds};
    QWidget window;
    TDBLookupField *tipo = nullptr;
    QLineEdit *other = nullptr;
    QVariant chosen = QStringLiteral("U");
    int searches = 0;
};

// F3 running the search past a disabled button (a locked field), or not searching once enabled.
TEST_F(LookupFieldTest, F3SearchesOnlyWhileTheButtonIsEnabled)
{
    tipo->code()->setFocus();
    tipo->button()->setEnabled(false);
    QTest::keyClick(tipo->code(), Qt::Key_F3);
    EXPECT_EQ(searches, 0);
    EXPECT_EQ(fieldValue("TIPO").toString(), "P");

    tipo->button()->setEnabled(true);
    QTest::keyClick(tipo->code(), Qt::Key_F3);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(fieldValue("TIPO").toString(), "U");
    EXPECT_TRUE(tipo->code()->hasFocus());
}

// The chosen code written without its name, or the name box left showing the old one.
TEST_F(LookupFieldTest, SearchFillsTheNameFromTheLookUp)
{
    tipo->button()->click();
    EXPECT_EQ(fieldValue("DESCRICAO_TIPO").toString(), "Unidade");
    EXPECT_EQ(tipo->name()->text(), "Unidade");
    EXPECT_TRUE(tipo->name()->isReadOnly());

    // Nothing chosen: nothing written.
    chosen = QVariant();
    tipo->button()->click();
    EXPECT_EQ(fieldValue("TIPO").toString(), "U");
}

// A refusing check that lets the focus go, shows no message, or is skipped while inactive.
TEST_F(LookupFieldTest, LeaveCheckRefusesWithItsMessageAndKeepsTheFocus)
{
    tipo->setLeaveCheck([this] {
        if (fieldValue("TIPO").toString() == QLatin1String("X")) {
            velta::framework::core::Dialogs::error(QStringLiteral("Tipo não cadastrado no Sistema!"));
            return false;
        }
        return true;
    });
    tipo->code()->setFocus();
    tipo->code()->selectAll();
    QTest::keyClicks(tipo->code(), QStringLiteral("X"));
    QTest::keyClick(tipo->code(), Qt::Key_Tab);
    EXPECT_TRUE(tipo->code()->hasFocus());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Tipo não cadastrado no Sistema!")});

    // An inactive field (a consultation) is not checked.
    tipo->setInactive([] { return true; });
    QTest::keyClick(tipo->code(), Qt::Key_Tab);
    EXPECT_FALSE(tipo->code()->hasFocus());
    EXPECT_EQ(dialogs.texts().size(), 1);
}

// The name lookup leaving a stale name for a code that has none.
TEST_F(LookupFieldTest, NameLookupClearsTheNameOfAnUnknownCode)
{
    tipo->button()->click();
    ASSERT_EQ(tipo->name()->text(), "Unidade");
    tipo->code()->setFocus();
    tipo->code()->selectAll();
    QTest::keyClicks(tipo->code(), QStringLiteral("Z"));
    QTest::keyClick(tipo->code(), Qt::Key_Tab);
    EXPECT_FALSE(tipo->code()->hasFocus());
    EXPECT_FALSE(fieldValue("DESCRICAO_TIPO").isValid());
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

} // namespace
