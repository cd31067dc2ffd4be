#pragma once
// Fixtures of the base screen tests: a fresh database with a small table of records, the
// data module attached to an application login's session (program 7314), the scripted
// dialog service, and helpers to act inside the modal loops of the screens.

#include "data/U_Datamodule_Library.h"
#include "framework/core/DialogService.h"
#include "framework/core/ScriptedDialogService.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace velta::test {

inline constexpr int Programa = 7314;

class ScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.execSuperuser(R"SQL(
            CREATE TABLE velta.tela_teste (
              id    bigint PRIMARY KEY,
              nome  varchar(30) NOT NULL,
              valor numeric(10,2) CONSTRAINT ck_tela_teste_valor CHECK (valor >= 0),
              obs   text);
            GRANT SELECT, INSERT, UPDATE, DELETE ON velta.tela_teste TO velta_user;
            INSERT INTO velta.tela_teste VALUES (1, 'Alfa', 10, NULL), (2, 'Beta', 20, NULL), (3, 'Gama', 30, NULL);
        )SQL");
        execOk(app.get(), "SELECT pkg_velta.set_programa(" + std::to_string(Programa) + ")");
        data::initDataModuleLibrary();
        data::DataModule_Library->Database1.attach(app.get());
    }

    void TearDown() override
    {
        data::DataModule_Library->Database1.detach();
        data::freeDataModuleLibrary();
    }

    // The user's rights on the test program (1 forbids).
    void setRights(int noInsert, int noUpdate, int noDelete)
    {
        db.execSuperuser("INSERT INTO velta.direito_programa VALUES ('velta_app', " + std::to_string(Programa) + ", "
                         + std::to_string(noInsert) + ", " + std::to_string(noUpdate) + ", "
                         + std::to_string(noDelete) + ")");
    }

    // A value of the test table as another session sees it.
    std::string stored(const std::string &column, int id)
    {
        return scalar(super.get(), "SELECT " + column + " FROM velta.tela_teste WHERE id = " + std::to_string(id));
    }

    static void showActive(QWidget *window)
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // A left click as the user makes it: through the platform window.
    static void userClick(QWidget *widget)
    {
        QWidget *window = widget->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
    }

    TestDatabase db;
    PgConnPtr app = db.connectApp("velta_app");
    PgConnPtr super = db.connectSuperuser();
    framework::core::ScriptedDialogService dialogs;
    framework::core::ScopedDialogService scopedDialogs{dialogs};
};

// Runs `action` once `window` is the active modal window (from the event loop of the modal
// that shows it), then closes nothing by itself.
inline void whenModal(QWidget *window, std::function<void()> action)
{
    auto *timer = new QTimer(window);  // ends with the window if it never shows
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, window, action = std::move(action)] {
        if (QApplication::activeModalWidget() != window || !window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        action();
    });
    timer->start();
}

} // namespace velta::test
