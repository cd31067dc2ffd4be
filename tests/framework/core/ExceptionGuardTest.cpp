#include "framework/core/ExceptionGuard.h"
#include "GuiTest.h"

#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

using namespace velta::framework::core;

using namespace velta;

namespace {

class ExceptionGuardTest : public GuiTest
{
protected:
    void SetUp() override
    {
        setErrorSink([this](const ErrorReport &r) {
            reports.append(r);
            contexts.append(r.context);
        });
    }
    void TearDown() override { setErrorSink({}); }

    QList<ErrorReport> reports;
    QList<QObject *> contexts;
};

// Catches exceptions that escape the guard or reach the sink without their text.
TEST_F(ExceptionGuardTest, RoutesEveryExceptionToTheSink)
{
    QWidget screen;
    EXPECT_TRUE(guard(&screen, [] {}));
    EXPECT_FALSE(guard(&screen, [] { throw std::runtime_error("ORA-00001: unique constraint"); }));
    EXPECT_FALSE(guard(nullptr, [] { throw 42; }));

    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports.at(0).message, "ORA-00001: unique constraint");
    EXPECT_EQ(contexts.at(0), &screen);
    EXPECT_EQ(reports.at(1).message, "Erro desconhecido.");
    // The sink can still tell the exception's type.
    EXPECT_THROW(std::rethrow_exception(reports.at(0).exception), std::runtime_error);
}

// Catches a default sink that shows nothing, and a failing sink that lets the error escape.
TEST_F(ExceptionGuardTest, DefaultAndFailingSinksShowTheErrorBox)
{
    setErrorSink({});
    guard(nullptr, [] { throw std::runtime_error("Falha ao gravar."); });
    setErrorSink([](const ErrorReport &) { throw std::runtime_error("sem conexão"); });
    guard(nullptr, [] { throw std::runtime_error("Falha ao excluir."); });

    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().at(0).kind, MessageKind::Error);
    EXPECT_EQ(dialogs.shown().at(0).text, "Falha ao gravar.");
    EXPECT_EQ(dialogs.shown().at(1).text, "Falha ao excluir.");
}

class Handlers : public QWidget
{
public:
    int calls = 0;
    void B_GravaClick()
    {
        ++calls;
        throw std::runtime_error("Atenção! Informe o cliente.");
    }
};

// Catches guarded connections that let a slot's exception through the signal, or that
// refuse slots taking fewer arguments than the signal gives.
TEST_F(ExceptionGuardTest, GuardedConnectionsCatchTheSlotsExceptions)
{
    Handlers screen;
    QPushButton button(&screen);
    QLineEdit edit(&screen);
    connectGuarded(&button, &QAbstractButton::clicked, &screen, &Handlers::B_GravaClick);
    QString seen;
    connectGuarded(&edit, &QLineEdit::textChanged, &screen, [&](const QString &text) {
        seen = text;
        throw std::runtime_error("texto recusado");
    });

    button.click();
    edit.setText("abc");

    EXPECT_EQ(screen.calls, 1);
    EXPECT_EQ(seen, "abc");
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports.at(0).message, "Atenção! Informe o cliente.");
    EXPECT_EQ(contexts.at(0), &screen);
    EXPECT_EQ(reports.at(1).message, "texto recusado");
}

} // namespace
