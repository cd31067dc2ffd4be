#pragma once
// Fixture of the search and filter dialog tests: a fresh database with a small lookup
// table and a canary table, the module's data module attached to it, the shared dialogs
// created as the module's load creates them, and a way to act inside a modal dialog.

#include "data/U_Datamodule_Library.h"
#include "framework/search/SearchDialogs.h"
#include "GuiTest.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &lines, std::ostream *os)
{
    *os << '\n';
    for (const QString &line : lines)
        *os << "  | " << line.toStdString() << '\n';
}

inline void PrintTo(const QVariant &value, std::ostream *os)
{
    *os << (value.isValid() ? value.toString().toStdString() : std::string("<Null>"));
}

namespace velta::test {

// Rows: codigo, descricao, valor, data_cadastro. Collation C: upper case sorts first.
inline constexpr char SearchFixtureSql[] = R"(
CREATE TABLE public.teste_pesquisa (codigo bigint PRIMARY KEY, descricao varchar(60),
                                    valor numeric(12,2), data_cadastro timestamp(0));
INSERT INTO public.teste_pesquisa VALUES
  (1, 'Brasil', 10.50, '2024-03-01 00:00:00'),
  (2, 'Argentina', 20.00, '2024-03-15 14:05:09'),
  (3, 'brasilia', 30.25, '2023-12-31 00:00:00'),
  (4, 'Chile', 100, NULL);
CREATE TABLE public.canario (id int);
INSERT INTO public.canario VALUES (1), (2), (3);
)";

class SearchFixture : public GuiTest
{
protected:
    void SetUp() override
    {
        execSuperuser(SearchFixtureSql);
        data::initDataModuleLibrary();
        data::DataModule_Library->Database1.attach(pg.get());
        framework::search::initSearchDialogs();
    }

    void TearDown() override
    {
        framework::search::freeSearchDialogs();
        data::DataModule_Library->Database1.detach();
        data::freeDataModuleLibrary();
    }

    void execSuperuser(const std::string &script) { db.execSuperuser(script); }
    std::string value(const std::string &query) { return scalar(pg.get(), query); }

    // The canary and the lookup table are untouched and nothing else runs on the server.
    void expectDatabaseUntouched()
    {
        EXPECT_EQ(value("SELECT count(*) FROM public.canario"), "3");
        EXPECT_EQ(value("SELECT count(*) FROM public.teste_pesquisa"), "4");
        EXPECT_EQ(value("SELECT count(*) FROM pg_stat_activity WHERE pid <> pg_backend_pid()"
                        " AND datname = current_database() AND backend_type = 'client backend'"
                        " AND state = 'active'"),
                  "0");
    }

    // Runs the steps once the next modal dialog is shown and active. Steps that leave the
    // dialog open fail the test and the dialog is cancelled, so that the test goes on.
    template <typename Dialog>
    static void whenShown(std::function<void(Dialog &)> steps)
    {
        QTimer::singleShot(0, [steps = std::move(steps)] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no modal dialog of the expected class";
                if (QWidget *other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            try {
                steps(*dialog);
            } catch (const std::exception &error) {
                ADD_FAILURE() << "the steps threw: " << error.what();
            }
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the steps left the dialog open";
                dialog->reject();
            }
        });
    }

    TestDatabase db;
    PgConnPtr pg = db.connectSuperuser();
};

} // namespace velta::test
