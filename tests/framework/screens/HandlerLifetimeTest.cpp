// A screen's guarded handlers and the destruction of its controls: the controls are deleted
// by QWidget's destructor, after the screen's own parts are gone.
#include "framework/core/ExceptionGuard.h"
#include "framework/screens/BaseScreen.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace velta::framework::core;
using namespace velta::framework::screens;

namespace {

// A control that tells it is going away, as controls whose pop-up or editor closes when
// they are deleted do.
class GoingControl : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~GoingControl() override { emit goingAway(); }

signals:
    void goingAway();
};

// What the handlers of one class saw; outlives the screens.
struct Calls
{
    int calls = 0;   // the handler ran
    int late = 0;    // ... after its class's destructor had finished
    bool gone = false;
};

// A control of a screen whose guarded handler counts in `calls`. The handler counts through
// `calls`, never through the screen, so that a call too late shows in the counts instead of
// reading freed memory.
struct HandledControl
{
    HandledControl(velta::framework::screens::BaseScreen *screen, Calls &calls, bool deleteAtEnd)
        : control(new GoingControl(screen->ClientArea))
        , calls(calls)
        , deleteAtEnd(deleteAtEnd)
    {
        velta::framework::core::connectGuarded(control, &GoingControl::goingAway, screen, [&calls] {
            ++calls.calls;
            if (calls.gone)
                ++calls.late;
        });
    }
    // The end of the destructor of the class that handles the control.
    void end()
    {
        if (deleteAtEnd)
            delete control;
        calls.gone = true;
    }

    GoingControl *control;
    Calls &calls;
    bool deleteAtEnd;
};

// A base of screens that handles a control of its own.
class MiddleScreen : public velta::framework::screens::BaseScreen
{
    Q_OBJECT
public:
    MiddleScreen(Calls &calls, bool deleteInDestructor)
        : middle(this, calls, deleteInDestructor)
    {
    }
    ~MiddleScreen() override { middle.end(); }

    HandledControl middle;
};

class DerivedScreen : public MiddleScreen
{
    Q_OBJECT
public:
    DerivedScreen(Calls &middle, Calls &derived, bool deleteInDestructor)
        : MiddleScreen(middle, deleteInDestructor)
        , own(this, derived, deleteInDestructor)
    {
    }
    ~DerivedScreen() override { own.end(); }

    HandledControl own;
};

// Catches a guarded handler of a derived screen (or of a base of screens) that still runs
// when a control is deleted after that class's part of the screen is destroyed; and a
// mechanism so broad that it also silences handlers while their class is whole: a control
// deleted while the screen is open, or by the destructor of the class that handles it,
// still reaches them.
TEST(GuardedHandlers, StopWhenTheirClassIsDestroyed)
{
    struct Case
    {
        const char *name;
        bool deleteWhileOpen;
        bool deleteInDestructor;
        int screenCalls;
        int middleCalls;
    };
    const Case cases[] = {
        {"controls deleted with the window", false, false, 0, 0},
        {"control deleted while the screen is open", true, false, 1, 0},
        {"controls deleted by the destructors of their classes", false, true, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Calls middle;
        Calls derived;
        auto screen = std::make_unique<DerivedScreen>(middle, derived, c.deleteInDestructor);
        if (c.deleteWhileOpen)
            delete screen->own.control;
        screen.reset();
        EXPECT_EQ(derived.calls, c.screenCalls);
        EXPECT_EQ(derived.late, 0);
        EXPECT_EQ(middle.calls, c.middleCalls);
        EXPECT_EQ(middle.late, 0);
    }
}

} // namespace

#include "HandlerLifetimeTest.moc"
