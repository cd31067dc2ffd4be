// The error dialog: the user's text of a database error, the technical information copied,
// broken connections, aborted transactions and the accounting inconsistencies.
#include "data/DbError.h"
#include "data/SharedRoutines.h"
#include "data/U_Datamodule_Library.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/ScriptedDialogService.h"
#include "framework/errors/DatabaseWait.h"
#include "framework/errors/U_Erro.h"
#include "framework/grid/TDBGrid.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

using namespace velta::framework::core;
using namespace velta::framework::errors;
using namespace velta::framework::grid;

using namespace velta;
using namespace velta::test;

namespace {

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class ErrorDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data::initDataModuleLibrary();
        data::DataModule_Library->Database1.attach(app.get());
        initErrorDialog();
        installErrorDialog();
    }

    void TearDown() override
    {
        setErrorSink({});
        freeErrorDialog();
        data::DataModule_Library->Database1.detach();
        data::freeDataModuleLibrary();
    }

    data::Connection &connection() { return data::DataModule_Library->Database1; }

    // Reports the exception through the guard and closes the dialog when it shows; returns
    // whether it showed, with its text.
    bool report(const std::exception_ptr &error, QString *shown = nullptr)
    {
        bool showed = false;
        auto *timer = new QTimer(F_Erro);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            if (!F_Erro->isVisible())
                return;
            timer->stop();
            showed = true;
            if (shown)
                *shown = F_Erro->Memo1->toPlainText();
            F_Erro->SpeedButton1->click();
        });
        timer->start();
        reportException(nullptr, error);
        delete timer;
        return showed;
    }

    std::exception_ptr failure(const QString &sql)
    {
        try {
            connection().exec(sql);
        } catch (...) {
            return std::current_exception();
        }
        ADD_FAILURE() << "the statement did not fail: " << sql.toStdString();
        return {};
    }

    TestDatabase db;
    PgConnPtr app = db.connectApp("velta_app");
    ScriptedDialogService dialogs;
    ScopedDialogService scopedDialogs{dialogs};
};

// A database error shows the user's text from the database; the technical message is kept.
TEST_F(ErrorDialogTest, ShowsTheUsersTextOfADatabaseError)
{
    const std::exception_ptr error = failure(QStringLiteral("SELECT 1 / 0"));
    QString shown;
    ASSERT_TRUE(report(error, &shown));
    EXPECT_TRUE(F_Erro->sMensagemTecnica.startsWith(QStringLiteral("SQLSTATE 22012:")));
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// PostgreSQL refuses every statement of an aborted transaction: the dialog rolls it back
// before it asks for the text, so the text is the mapped one and the session works again.
TEST_F(ErrorDialogTest, RollsBackTheAbortedTransactionFirst)
{
    connection().begin();
    const std::exception_ptr error = failure(QStringLiteral("INSERT INTO velta.direito_programa VALUES (NULL, 1, 0, 0, 0)"));
    ASSERT_TRUE(connection().transactionAborted());
    QString shown;
    ASSERT_TRUE(report(error, &shown));
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_NE(shown, F_Erro->sMensagemTecnica);
    EXPECT_FALSE(shown.startsWith(QStringLiteral("SQLSTATE")));
}

// The copied technical information has exactly its five lines, also for an empty text.
TEST_F(ErrorDialogTest, CopiedTechnicalInformationHasFiveLines)
{
    struct Case
    {
        const char *name;
        std::exception_ptr error;
    };
    const Case cases[] = {
        {"database error", failure(QStringLiteral("SELECT 1 / 0"))},
        {"other exception", std::make_exception_ptr(std::runtime_error("falha qualquer"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString shown;
        ASSERT_TRUE(report(c.error, &shown));
        F_Erro->Copiarinformaestcnicas1->trigger();
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], QStringLiteral("****** Mensagem Exibida ******"));
        EXPECT_EQ(lines[1], shown);
        EXPECT_EQ(lines[2], QString());
        EXPECT_EQ(lines[3], QStringLiteral("****** Mensagem Técnica ******"));
        EXPECT_EQ(lines[4], F_Erro->sMensagemTecnica);
    }
    F_Erro->Memo1->clear();
    const QStringList empty = F_Erro->technicalInformation().split(QLatin1Char('\n'));
    ASSERT_EQ(empty.size(), 5);
    EXPECT_EQ(empty[1], QString());
}

// When the connection is gone the user is told so in the user's language, instead of a
// technical message, and offered to connect again; declining leaves it lost, accepting
// connects the same handle again with the session's settings.
TEST_F(ErrorDialogTest, BrokenConnectionOffersToConnectAgain)
{
    connection().exec(QStringLiteral("SELECT pkg_velta.set_empresa(5)"));
    connection().rememberSession();
    PgConnPtr admin = db.connectSuperuser();
    execOk(admin.get(), "SELECT pg_terminate_backend(" + std::to_string(PQbackendPID(app.get())) + ")");
    const std::exception_ptr error = failure(QStringLiteral("SELECT 1"));
    const QString lost = QStringLiteral("A conexão com o banco de dados foi perdida. Deseja conectar novamente?\n"
                                        "Os valores digitados continuam na tela.");
    dialogs.answer(DialogResult::No);
    EXPECT_FALSE(report(error));
    ASSERT_EQ(dialogs.texts(), QStringList{lost});
    EXPECT_FALSE(connection().isConnected());

    dialogs.answer(DialogResult::Yes);
    EXPECT_FALSE(report(error));
    EXPECT_EQ(dialogs.texts(), (QStringList{lost, lost}));
    ASSERT_TRUE(connection().isConnected());
    EXPECT_EQ(connection().handle(), app.get());
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT pkg_velta.get_empresa()")).toInt(), 5);
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT current_user::text")).toString(), QStringLiteral("velta_user"));
}

// A statement that the server does not answer (its backend stopped) shows the busy window;
// "Cancelar" ends the wait although the server cannot even cancel, the window goes away,
// and the lost connection is offered for reconnection, after which the screen works again.
TEST_F(ErrorDialogTest, BusyWindowCancelsAStatementOfAStoppedServer)
{
    installBusyWindow();
    data::Connection::setCancelGrace(std::chrono::milliseconds(300));
    const auto restore = qScopeGuard([] {
        data::Connection::setCancelGrace(std::chrono::milliseconds(3000));
        removeBusyWindow();
    });
    connection().rememberSession();
    const int pid = PQbackendPID(app.get());
    ASSERT_EQ(kill(pid, SIGSTOP), 0);
    const auto resume = qScopeGuard([pid] { kill(pid, SIGCONT); });
    bool clicked = false;
    QTimer clicker;
    clicker.setInterval(20);
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        if (busyWindow()->isVisible() && busyWindow()->cancelButton()->isEnabled()) {
            EXPECT_EQ(busyWindow()->cancelButton()->text(), QStringLiteral("Cancelar"));
            if (const QString file = qEnvironmentVariable("VELTA_BUSY_SCREENSHOT"); !file.isEmpty())
                busyWindow()->grab().save(file);
            clicked = true;
            QTest::mouseClick(busyWindow()->cancelButton(), Qt::LeftButton);
        }
    });
    clicker.start();
    dialogs.answer(DialogResult::Yes);
    guard(nullptr, [&] { connection().exec(QStringLiteral("SELECT 1")); });
    clicker.stop();
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(busyWindow()->isVisible());
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    ASSERT_TRUE(connection().isConnected());
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT 2")).toInt(), 2);
}

// An error of the online accounting without recorded inconsistencies shows nothing at all.
TEST_F(ErrorDialogTest, AccountingErrorWithoutInconsistenciesShowsNothing)
{
    QString shown;
    EXPECT_FALSE(report(std::make_exception_ptr(std::runtime_error("Falha CTB_ONLINE na contabilização")),
                        &shown));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // The marker is a plain substring, case as written.
    EXPECT_TRUE(report(std::make_exception_ptr(std::runtime_error("falha ctb_online"))));
}

// With inconsistencies the list shows them, and they are cleared afterwards.
TEST_F(ErrorDialogTest, AccountingErrorListsAndClearsTheInconsistencies)
{
    connection().exec(QStringLiteral("SELECT pkg_inconsistencia_contabil.registra_inconsistencia(1, "
                                     "'2024-03-01', 'LCTO 10', 'NF', '123', 'Conta contábil não encontrada')"));
    int rows = -1;
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [&] {
        auto *screen = qobject_cast<TF_ProcessarContabilizacaoInconsistencia *>(QApplication::activeModalWidget());
        if (!screen)
            return;
        timer->stop();
        rows = screen->Q_Inconsistencia.recordCount();
        screen->B_Sair->click();
    });
    timer->start();
    reportException(nullptr, std::make_exception_ptr(std::runtime_error("CTB_ONLINE: lançamento inconsistente")));
    delete timer;
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT count(*) FROM velta_fis.inconsistencia_contabilizacao")).toInt(), 0);
    // Nothing left pending either (seen from outside the session).
    PgConnPtr admin = db.connectSuperuser();
    EXPECT_EQ(scalar(admin.get(), "SELECT count(*) FROM velta_fis.inconsistencia_contabilizacao_data"), "0");
}

// The printed list carries the header, the columns, the whole description and the footer.
TEST_F(ErrorDialogTest, InconsistencyListPrints)
{
    connection().exec(QStringLiteral("SELECT pkg_inconsistencia_contabil.registra_inconsistencia(1, "
                                     "'2024-03-01', 'LCTO 10', 'NF', '123', :1)"),
                      {{QStringLiteral("1"), QStringLiteral("Conta contábil não encontrada ")
                                                 + QStringLiteral("palavra ").repeated(40) + QStringLiteral("fim")}});
    connection().exec(QStringLiteral("SELECT pkg_inconsistencia_contabil.grava_inconsistencia()"));
    TF_ProcessarContabilizacaoInconsistencia screen;
    screen.Q_Inconsistencia.open();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("inconsistencias.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    screen.imprimir(printer);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString &expected :
         {QStringLiteral("Relação Inconsistências Contabilização"), QStringLiteral("Empresa:"),
          QStringLiteral("Período:"), screen.sPeriodoContabil, QStringLiteral("Descrição"), QStringLiteral("LCTO 10"),
          QStringLiteral("01/03/2024"), QStringLiteral("fim"), QStringLiteral("Velta - Sistemas Corporativos - RB"),
          QStringLiteral("Emissão:"), QStringLiteral("Pag.:")})
        EXPECT_TRUE(out.contains(expected)) << expected.toStdString() << "\n" << out.toStdString();
}

} // namespace
