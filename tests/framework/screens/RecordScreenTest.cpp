// The record screens: saving inside a transaction, the leave check before saving, the close
// prompt, deleting, the read-only mode of users without the update right.
#include "SampleScreens.h"
#include "ScreenTestSupport.h"

#include "data/DbError.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/LeaveChecks.h"
#include "framework/errors/U_Erro.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <atomic>
#include <thread>

using namespace velta::framework::core;
using namespace velta::framework::errors;

using namespace velta;
using namespace velta::test;
using velta::framework::screens::MissingRight;

namespace {

class RecordScreenTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        list = std::make_unique<SampleList>();
        list->MainTable.open();
    }

    void TearDown() override
    {
        record.reset();
        list.reset();
        ScreenTest::TearDown();
    }

    // Opens the list's current row (moved to `row`) in the record screen and runs `inside`
    // while it is shown.
    void alter(int row, std::function<void()> inside)
    {
        list->MainTable.moveTo(row);
        whenModal(record.get(), std::move(inside));
        record->AlteraRegistro(list->MainTable);
    }

    static void typeInto(QWidget *editor, const QString &text)
    {
        editor->setFocus();
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->selectAll();
        QTest::keyClicks(editor, text);
    }

    struct FailedSave
    {
        QString shown;     // the error dialog's text
        QString technical; // its technical message
    };

    // The error dialog as the module installs it, and a cached change of the first row ("Um"),
    // which a save of the second row applies too.
    void installErrorDialogAndCacheFirstRowChange()
    {
        initErrorDialog();
        installErrorDialog();
        list->MainTable.moveTo(0);
        list->MainTable.edit();
        list->MainTable.field(QStringLiteral("nome")).setValue(QStringLiteral("Um"));
        list->MainTable.post();
    }

    // Caches a change of the first row, then saves the second row with `valor` typed in,
    // through the error dialog (closed at once); the screen must keep the user's values.
    FailedSave saveSecondRowFailing(const QString &valor)
    {
        installErrorDialogAndCacheFirstRowChange();
        FailedSave failed;
        alter(1, [&] {
            typeInto(record->fields.edtValor, valor);
            whenModal(F_Erro, [&] {
                failed.shown = F_Erro->Memo1->toPlainText();
                failed.technical = F_Erro->sMensagemTecnica;
                F_Erro->SpeedButton1->click();
            });
            userClick(record->B_Grava);
            EXPECT_TRUE(record->isVisible());
            EXPECT_EQ(record->fields.edtValor->text(), valor);
            EXPECT_TRUE(list->MainTable.isEditing());
            EXPECT_EQ(list->MainTable.field(QStringLiteral("valor")).asString(), valor);
            dialogs.answer(DialogResult::No);
            record->close();
        });
        setErrorSink({});
        freeErrorDialog();
        return failed;
    }

    std::unique_ptr<SampleList> list;
    std::unique_ptr<SampleRecord> record = std::make_unique<SampleRecord>();
};

// A save must not go past a field check that refuses to let the user leave the field,
// whichever way the user asks for it.
TEST_F(RecordScreenTest, RefusedLeaveCheckStopsTheSave)
{
    bool allowLeave = false;
    LeaveChecks::setCheck(record->fields.edtNome, [&] { return allowLeave; });
    bool closedBySave = false;
    alter(0, [&] {
        typeInto(record->fields.edtNome, QStringLiteral("Zeta"));
        userClick(record->B_Grava);                               // the mouse on "&Grava"
        QTest::keyClick(record.get(), Qt::Key_S, Qt::ControlModifier);  // its shortcut
        record->B_Grava->click();                                 // a click by code
        EXPECT_TRUE(record->isVisible());
        EXPECT_TRUE(list->MainTable.isEditing());
        EXPECT_EQ(record->focusWidget(), record->fields.edtNome);
        EXPECT_EQ(stored("nome", 1), "Alfa");

        allowLeave = true;
        userClick(record->B_Grava);
        closedBySave = !record->isVisible();
    });
    EXPECT_TRUE(closedBySave);
    EXPECT_EQ(stored("nome", 1), "Zeta");
    EXPECT_FALSE(list->MainTable.updatesPending());
}

// The close prompt must see an edit whose field was not left yet, and each answer must do
// what it says.
TEST_F(RecordScreenTest, ClosePromptAfterAnEditNotYetLeft)
{
    struct Case
    {
        const char *name;
        int answer;
        bool staysOpen;
        std::string storedNome;
    };
    const Case cases[] = {
        {"cancel keeps the values on screen", DialogResult::Cancel, true, "Alfa"},
        {"no discards", DialogResult::No, false, "Alfa"},
        {"yes saves", DialogResult::Yes, false, "Novo nome"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        alter(0, [&] {
            typeInto(record->fields.edtNome, QStringLiteral("Novo nome"));
            dialogs.answer(c.answer);
            record->close();
            ASSERT_EQ(dialogs.shown().size(), 1);
            EXPECT_EQ(dialogs.last().text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            EXPECT_EQ(dialogs.last().buttons, MessageButtons::YesNoCancel);
            EXPECT_EQ(record->isVisible(), c.staysOpen);
            if (c.staysOpen) {
                EXPECT_EQ(record->fields.edtNome->text(), QStringLiteral("Novo nome"));
                EXPECT_EQ(list->MainTable.field(QStringLiteral("nome")).asString(), QStringLiteral("Novo nome"));
                dialogs.answer(DialogResult::No);
                record->close();
            }
        });
        EXPECT_EQ(stored("nome", 1), c.storedNome);
        EXPECT_FALSE(list->MainTable.isEditing());
        list->MainTable.cancelUpdates();
    }
}

// A consultation switches saving and new off while it shows and gives them back afterwards.
TEST_F(RecordScreenTest, ConsultationSwitchesSavingOff)
{
    record->Novo1->setEnabled(false);  // a state of the screen's own, kept across the consultation
    list->MainTable.moveTo(2);
    whenModal(record.get(), [&] {
        EXPECT_FALSE(record->B_Grava->isEnabled());
        EXPECT_FALSE(record->Grava1->isEnabled());
        EXPECT_FALSE(record->B_Novo->isEnabled());
        QTest::keyClick(record.get(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(record->isVisible());
        record->close();
    });
    record->ConsultaRegistro(list->MainTable);
    EXPECT_TRUE(record->B_Grava->isEnabled());
    EXPECT_TRUE(record->Grava1->isEnabled());
    EXPECT_FALSE(record->B_Novo->isEnabled());
    EXPECT_FALSE(record->Novo1->isEnabled());
    EXPECT_EQ(record->MainTable, &list->MainTable);
}

// Deleting with or without the question: only a Yes (6) deletes, a given answer asks nothing.
TEST_F(RecordScreenTest, DeleteAsksOrTakesTheGivenAnswer)
{
    struct Case
    {
        const char *name;
        bool pergunta;
        int retorno;
        int answer; // to the question, when asked
        bool deleted;
    };
    const Case cases[] = {
        {"Retorno 6 deletes without asking", false, 6, 0, true},
        {"Retorno 7 does nothing", false, 7, 0, false},
        {"a No to the question does nothing", true, 0, DialogResult::No, false},
        {"a Yes to the question deletes", true, 0, DialogResult::Yes, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        list->MainTable.moveTo(0);
        const QVariant id = list->MainTable.field(QStringLiteral("id")).value();
        if (c.pergunta)
            dialogs.answer(c.answer);
        record->ExcluiRegistro(list->MainTable, c.pergunta, c.retorno);
        EXPECT_EQ(dialogs.shown().size(), c.pergunta ? 1 : 0);
        if (c.pergunta) {
            EXPECT_EQ(dialogs.last().text, QStringLiteral("Deseja excluir registro?"));
        }
        EXPECT_EQ(stored("count(*)", id.toInt()), c.deleted ? "0" : "1");
        EXPECT_FALSE(list->MainTable.updatesPending());
    }
}

// A user without the delete right deletes nothing, even when code asks without a question.
TEST_F(RecordScreenTest, NoDeleteRefusesTheDelete)
{
    setRights(0, 0, 1);
    list->MainTable.moveTo(0);
    EXPECT_THROW(record->ExcluiRegistro(list->MainTable, false, DialogResult::Yes), MissingRight);
    EXPECT_EQ(stored("count(*)", 1), "1");
    EXPECT_FALSE(list->MainTable.updatesPending());
}

// Read-only opening: nothing on the screen may be able to change data, the exit works,
// closing asks nothing; the next new record gets the controls back.
TEST_F(RecordScreenTest, NoUpdateOpensReadOnlyWithNothingAbleToWrite)
{
    setRights(0, 1, 0);
    record->bindChildGrid(record->fields.grdItens);
    auto writableControls = [&] {
        QStringList found;
        const QList<QWidget *> widgets = record->findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            if (w->window() != record.get() || !w->isVisibleTo(record.get()) || !w->isEnabled())
                continue;
            const bool editBox = qobject_cast<QLineEdit *>(w) && !static_cast<QLineEdit *>(w)->isReadOnly();
            const bool memo = (qobject_cast<QPlainTextEdit *>(w) && !static_cast<QPlainTextEdit *>(w)->isReadOnly());
            const bool acting = (qobject_cast<QAbstractButton *>(w) && w != record->B_Sair)
                                || qobject_cast<QAbstractItemView *>(w) || qobject_cast<QComboBox *>(w)
                                || qobject_cast<QAbstractSpinBox *>(w);
            if (editBox || memo || acting)
                found << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        }
        const QList<QAction *> actions = record->findChildren<QAction *>();
        for (QAction *a : actions)
            if (a->isEnabled() && a != record->Sair1 && !a->isSeparator() && !a->menu() && a->isVisible())
                found << QStringLiteral("QAction ") + a->objectName();
        return found;
    };

    alter(0, [&] {
        EXPECT_TRUE(record->isReadOnlyRecord());
        EXPECT_EQ(writableControls(), QStringList());
        EXPECT_TRUE(record->B_Sair->isEnabled());
        EXPECT_TRUE(record->Sair1->isEnabled());
        // Code that writes at once checks the right itself.
        EXPECT_THROW(record->Grava(), MissingRight);
        QTest::keyClick(record.get(), Qt::Key_Escape);  // Sair1
    });
    EXPECT_FALSE(record->isVisible());
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_FALSE(list->MainTable.isEditing());

    whenModal(record.get(), [&] {
        EXPECT_FALSE(record->isReadOnlyRecord());
        EXPECT_FALSE(record->fields.edtNome->isReadOnly());
        EXPECT_TRUE(record->fields.grdItens->isEnabled());
        EXPECT_TRUE(record->fields.btnRecalcula->isEnabled());
        EXPECT_TRUE(record->B_Grava->isEnabled());
        EXPECT_TRUE(record->Grava1->isEnabled());
        EXPECT_TRUE(record->Adiciona1->isEnabled());
        record->close();
    });
    record->NovoRegistro(list->MainTable);
    EXPECT_FALSE(list->MainTable.isEditing());
}

// A save that fails half-way leaves nothing written, keeps the user's values and shows the
// error in the error dialog: a constraint violated by the second statement of the apply.
TEST_F(RecordScreenTest, FailedSaveByConstraintLeavesNothingWritten)
{
    const FailedSave failed = saveSecondRowFailing(QStringLiteral("-5"));
    EXPECT_EQ(stored("nome", 1), "Alfa");
    EXPECT_EQ(stored("valor", 2), "20.00");
    EXPECT_TRUE(failed.technical.startsWith(QStringLiteral("SQLSTATE 23514:"))) << failed.technical.toStdString();
    EXPECT_EQ(failed.shown, QStringLiteral(
                                "Valor inválido: o dado informado não atende às regras do cadastro. Por favor verifique."));
}

// The same when the session is ended by the server while the apply runs: nothing written
// and the values kept; the user is told that the connection was lost and offered to
// connect again (the user's text cannot be looked up on a dead connection). Declining
// leaves the screen as it was; accepting connects the same handle again with the session's
// settings (the role that may write the table among them), and saving again stores the
// values typed before the loss.
TEST_F(RecordScreenTest, SaveAfterALostConnectionReconnectsAndSavesTheValuesTypedBefore)
{
    data::Connection &database = data::DataModule_Library->Database1;
    database.rememberSession();
    // Another session holds the second row, so the apply waits on it; a superuser then ends
    // the waiting session.
    PgConnPtr holder = db.connectSuperuser();
    execOk(holder.get(), "BEGIN");
    execOk(holder.get(), "SELECT * FROM velta.tela_teste WHERE id = 2 FOR UPDATE");
    const int pid = PQbackendPID(app.get());
    std::atomic<bool> terminated{false};
    std::thread killer([&] {
        PgConnPtr admin = db.connectSuperuser();
        const std::string waiting = "SELECT count(*) FROM pg_stat_activity WHERE pid = " + std::to_string(pid)
                                    + " AND wait_event_type = 'Lock'";
        for (int i = 0; i < 20000 && scalar(admin.get(), waiting) != "1"; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        execOk(admin.get(), "SELECT pg_terminate_backend(" + std::to_string(pid) + ")");
        terminated = true;
    });
    const QString lost = QStringLiteral("A conexão com o banco de dados foi perdida. Deseja conectar novamente?\n"
                                        "Os valores digitados continuam na tela.");
    installErrorDialogAndCacheFirstRowChange();
    alter(1, [&] {
        typeInto(record->fields.edtValor, QStringLiteral("25"));
        dialogs.answer(DialogResult::No);
        userClick(record->B_Grava);
        killer.join();
        execOk(holder.get(), "ROLLBACK");
        EXPECT_TRUE(terminated);
        EXPECT_EQ(dialogs.texts().value(dialogs.texts().size() - 1), lost);
        EXPECT_FALSE(F_Erro->isVisible());
        EXPECT_TRUE(record->isVisible());
        EXPECT_EQ(record->fields.edtValor->text(), QStringLiteral("25"));
        EXPECT_EQ(stored("nome", 1), "Alfa");
        EXPECT_EQ(stored("valor", 2), "20.00");

        // Saving on the lost connection fails at once and offers again; this time accepted.
        dialogs.answer(DialogResult::Yes);
        userClick(record->B_Grava);
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        EXPECT_TRUE(database.isConnected());
        EXPECT_EQ(database.handle(), app.get());
        userClick(record->B_Grava);
        EXPECT_EQ(stored("nome", 1), "Um");
        EXPECT_EQ(stored("valor", 2), "25.00");
        if (record->isVisible())
            record->close();
    });
    setErrorSink({});
    freeErrorDialog();
}

// Enter moves on in every screen, but a memo keeps it as a line break only where the screen
// says so; in a grid Enter goes from the last column back to the first.
TEST_F(RecordScreenTest, EnterInTheLastGridColumnAndInAMemo)
{
    alter(0, [&] {
        QTableView *grid = record->fields.grdItens;
        grid->setFocus();
        grid->setCurrentIndex(record->fields.itens->index(0, 2));
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_EQ(grid->currentIndex().column(), 0);
        EXPECT_EQ(grid->currentIndex().row(), 0);

        QPlainTextEdit *memo = record->fields.memObs;
        memo->setFocus();
        memo->clear();
        QTest::keyClicks(memo, QStringLiteral("a"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("b"));
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("a\nb"));
        EXPECT_EQ(record->focusWidget(), memo);

        dialogs.answer(DialogResult::No);
        record->close();
    });

    // The second family's record screen does not keep Enter in a memo.
    SampleRecordXE xe;
    xe.fields.memObs->setPlainText(QStringLiteral("a"));
    showActive(&xe);
    xe.fields.memObs->setFocus();
    QTest::keyClick(xe.fields.memObs, Qt::Key_Return);
    EXPECT_EQ(xe.fields.memObs->toPlainText(), QStringLiteral("a"));
    EXPECT_NE(xe.focusWidget(), xe.fields.memObs);
    xe.MainTable = nullptr;
    xe.close();
}

// A child grid's own items win over the window's items with the same key while the grid
// has the focus (Ins adds a line there instead of a new record).
TEST_F(RecordScreenTest, ChildGridItemsTakeTheirKeys)
{
    record->bindChildGrid(record->fields.grdItens);
    int adiciona = 0;
    int novo = 0;
    QObject::connect(record->Adiciona1, &QAction::triggered, [&] { ++adiciona; });
    QObject::connect(record->Novo1, &QAction::triggered, [&] { ++novo; });
    alter(0, [&] {
        record->fields.grdItens->setFocus();
        QTest::keyClick(record->fields.grdItens, Qt::Key_Insert);
        record->fields.edtValor->setFocus();
        QTest::keyClick(record->fields.edtValor, Qt::Key_Insert);
        record->close();
    });
    EXPECT_EQ(adiciona, 1);
    EXPECT_EQ(novo, 1);
}

} // namespace
