#pragma once
// Shared set-up of the offscreen widget tests: the scripted dialog service installed for
// each test, and a window shown and activated (shortcuts and focus need an active window).

#include "framework/core/DialogService.h"
#include "framework/core/ScriptedDialogService.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

class GuiTest : public ::testing::Test
{
public:
    static void showActive(QWidget *window)
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // A left click as the user makes it: through the platform window, so that Qt gives the
    // focus and delivers the press as it does for real input (QTest's widget overload
    // skips the window).
    static void userClick(QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget *window = widget->window();
        QTest::mouseClick(window->windowHandle(), button, {},
                          widget->mapTo(window, widget->rect().center()));
    }

    // Waits for a queued effect (an animated click fires after a short timer).
    template <typename Predicate>
    static bool eventually(Predicate predicate)
    {
        return QTest::qWaitFor(predicate, 2000);
    }

protected:
    velta::framework::core::ScriptedDialogService dialogs;
    velta::framework::core::ScopedDialogService scopedDialogs{dialogs};
};
