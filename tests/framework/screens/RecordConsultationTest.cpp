// The consultation mode of the record screens and their enabling helpers: a rule that
// switches controls on at show switches nothing on in a consultation or without the update
// right, the final pass leaves only the exits acting (also in a dialog the screen
// registered), and closing gives every control its state back. Both families.
#include "ConsultationWalk.h"
#include "SampleScreens.h"
#include "ScreenTestSupport.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

using namespace velta::framework::core;
using namespace velta::framework::screens;

using namespace velta;
using namespace velta::test;

namespace {

// What the screen's rules saw right after switching on, inside the show handler.
struct AtShow
{
    bool shown = false;
    bool buttonEnabled = false;
    bool valorEditable = false;
    bool itemEnabled = false;
    bool writable = false;
};

// A record screen whose show handler switches a button, an edit box and an item on through
// the helpers, with a dialog of its own (an address dialog, say) registered for the
// consultation.
template <class Base>
class RuledRecord : public SampleRecordOf<Base>
{
public:
    RuledRecord()
        : SampleRecordOf<Base>(QStringLiteral("Regras"))
        , dialog(std::make_unique<QDialog>())
    {
        this->fields.btnRecalcula->setObjectName(QStringLiteral("btnRecalcula"));
        this->fields.btnRecalcula->setEnabled(false);
        this->fields.edtValor->setReadOnly(true);
        recalcula = new QAction(this);
        recalcula->setObjectName(QStringLiteral("Recalcula1"));
        recalcula->setEnabled(false);
        this->addAction(recalcula);

        dialog->setObjectName(QStringLiteral("dlgEndereco"));
        dialogEdit = new QLineEdit(dialog.get());
        dialogEdit->setObjectName(QStringLiteral("edtEndereco"));
        dialogExit = new QPushButton(dialog.get());
        dialogExit->setObjectName(QStringLiteral("B_Sair"));
        this->addConsultationWindow(dialog.get(), dialogExit, nullptr);
    }

    QAction *recalcula = nullptr;
    std::unique_ptr<QDialog> dialog;
    QLineEdit *dialogEdit = nullptr;
    QPushButton *dialogExit = nullptr;
    AtShow atShow;

protected:
    void FormShow() override
    {
        SampleRecordOf<Base>::FormShow();
        this->enableControl(this->fields.btnRecalcula, true);
        this->setEditable(this->fields.edtValor, true);
        this->enableAction(recalcula, true);
        atShow = {true, this->fields.btnRecalcula->isEnabled(), !this->fields.edtValor->isReadOnly(),
                  recalcula->isEnabled(), this->isRecordWritable()};
    }
};

class RecordConsultationTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        list = std::make_unique<SampleList>();
        list->MainTable.open();
        list->MainTable.moveTo(1);
    }

    void TearDown() override
    {
        list.reset();
        ScreenTest::TearDown();
    }

    std::unique_ptr<SampleList> list;
};

enum class Opening { Consultation, NoUpdate, Editing };

struct Seen
{
    AtShow atShow;
    QStringList screenWalk;
    QStringList dialogWalk;
    bool consultation = false;
    bool locked = false;
};

// Opens the record the way given and walks the screen and its dialog while it shows.
template <class Screen>
Seen open(Screen &record, data::Dataset &table, Opening how)
{
    Seen seen;
    whenModal(&record, [&] {
        seen.screenWalk = consultationWalk(&record);
        seen.dialogWalk = consultationWalk(record.dialog.get());
        seen.consultation = record.isConsultation();
        seen.locked = record.isRecordLocked();
        record.B_Sair->click();
    });
    if (how == Opening::Consultation)
        record.ConsultaRegistro(table);
    else
        record.AlteraRegistro(table);
    seen.atShow = record.atShow;
    return seen;
}

template <class Screen>
void checkFamily(RecordConsultationTest &, data::Dataset &table, Opening how)
{
    Screen record;
    const Seen seen = open(record, table, how);
    ASSERT_TRUE(seen.atShow.shown);
    const bool locked = how != Opening::Editing;
    EXPECT_EQ(seen.locked, locked);
    EXPECT_EQ(seen.consultation, how == Opening::Consultation);
    // The rules at show: nothing switched on while the record is locked.
    EXPECT_EQ(seen.atShow.buttonEnabled, !locked);
    EXPECT_EQ(seen.atShow.valorEditable, !locked);
    EXPECT_EQ(seen.atShow.itemEnabled, !locked);
    EXPECT_EQ(seen.atShow.writable, !locked);
    if (locked) {
        EXPECT_EQ(seen.screenWalk, QStringList());
    } else {
        EXPECT_TRUE(seen.screenWalk.contains(QStringLiteral("QPushButton btnRecalcula (in ClientArea)")))
            << seen.screenWalk.join('\n').toStdString();
    }
    // The registered dialog: read-only with a consultation only.
    if (how == Opening::Consultation)
        EXPECT_EQ(seen.dialogWalk, QStringList());
    else
        EXPECT_EQ(seen.dialogWalk, QStringList{QStringLiteral("QLineEdit edtEndereco (in dlgEndereco)")});

    // Closed: the consultation is over and its pass released; what the show left is back.
    EXPECT_FALSE(record.isConsultation());
    if (how == Opening::Consultation) {
        EXPECT_FALSE(record.isRecordLocked());
        EXPECT_FALSE(record.fields.edtNome->isReadOnly());
        EXPECT_TRUE(record.fields.edtNome->isEnabled());
        EXPECT_TRUE(record.fields.memObs->isEnabled());
        EXPECT_FALSE(record.fields.btnRecalcula->isEnabled());
        EXPECT_TRUE(record.fields.edtValor->isReadOnly());
        EXPECT_FALSE(record.recalcula->isEnabled());
        EXPECT_TRUE(record.B_Grava->isEnabled());
        EXPECT_TRUE(record.Grava1->isEnabled());
        EXPECT_TRUE(record.B_Novo->isEnabled());
        EXPECT_FALSE(record.dialogEdit->isReadOnly());
        EXPECT_TRUE(record.dialogEdit->isEnabled());
        EXPECT_TRUE(record.dialogExit->isEnabled());
    }
}

} // namespace

// A rule that switches a control, an edit box or an item on while the record only shows
// (a consultation, or an opening without the update right) leaves it acting: the helpers
// must refuse, the final pass must leave only the exits, and closing must give back what the
// screen had. An ordinary editing opening is the contrast: the same rules switch on.
TEST_F(RecordConsultationTest, HelpersAndFinalPassHonourConsultationAndNoUpdate)
{
    struct Case
    {
        const char *name;
        Opening how;
        bool noUpdate;
    };
    const Case cases[] = {
        {"editing", Opening::Editing, false},
        {"consultation", Opening::Consultation, false},
        {"no update right", Opening::NoUpdate, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.noUpdate)
            setRights(0, 1, 0);
        {
            SCOPED_TRACE("main family");
            checkFamily<RuledRecord<TF_DetailGrid5>>(*this, list->MainTable, c.how);
        }
        {
            SCOPED_TRACE("second family");
            checkFamily<RuledRecord<TCF_DetailGridXE>>(*this, list->MainTable, c.how);
        }
        if (list->MainTable.isEditing())
            list->MainTable.cancel();
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join('\n').toStdString();
    }
}

// A consultation after a read-only opening of the same screen runs the screen's show again:
// the read-only opening took the show away, and without it the consultation would show
// what the earlier opening left. Both families.
TEST_F(RecordConsultationTest, ConsultationAfterAReadOnlyOpeningRunsTheShow)
{
    setRights(0, 1, 0);
    auto check = [this](auto &record) {
        open(record, list->MainTable, Opening::NoUpdate);
        if (list->MainTable.isEditing())
            list->MainTable.cancel();
        record.atShow = {};
        const Seen seen = open(record, list->MainTable, Opening::Consultation);
        EXPECT_TRUE(seen.atShow.shown);
        EXPECT_TRUE(seen.consultation);
        EXPECT_EQ(seen.screenWalk, QStringList());
    };
    {
        SCOPED_TRACE("main family");
        RuledRecord<TF_DetailGrid5> record;
        check(record);
    }
    {
        SCOPED_TRACE("second family");
        RuledRecord<TCF_DetailGridXE> record;
        check(record);
    }
}
