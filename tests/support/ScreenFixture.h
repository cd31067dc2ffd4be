#pragma once
// The fixture of the module's screen tests: a fresh database with the test's fixture script,
// the module loaded and handed an application login's connection (with the host's session
// set-up) through DBSync, as the host does, and the scripted dialog service. TearDown runs
// LibExit; a test that holds screens releases them first and then calls
// ScreenFixture::TearDown().
// Beside it the helpers every screen test wants: the consultation walk, pictures on request
// and a dataset column as text.

#include "ConsultationWalk.h"
#include "framework/core/ScriptedDialogService.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

class QWidget;

namespace velta::data {
class Dataset;
}

namespace velta::test {

class ScreenFixture : public ::testing::Test
{
protected:
    // Runs the fixture script on this test's database, loads the module and hands it the
    // connection (kept in conn while the module runs).
    void startModule(const char *fixturePath);
    void TearDown() override;

    TestDatabase db;
    PgConnPtr conn;
    framework::core::ScriptedDialogService dialogs;
    framework::core::ScopedDialogService scoped{dialogs};
};

// Whether pictures are asked for: $VELTA_SCREENSHOT_DIR names a folder.
bool screenshotsWanted();

// Where a picture or file called name goes for a reviewer: inside $VELTA_SCREENSHOT_DIR, or
// empty when that variable is not set (nothing is to be written).
QString screenshotPath(const QString &name);

// Writes the window's picture as name inside $VELTA_SCREENSHOT_DIR when it is set; false
// only when it was asked for and could not be written.
bool saveScreenshot(QWidget *widget, const QString &name);

// Copies a written file (a report's PDF) there likewise.
bool keepScreenshotFile(const QString &file, const QString &name);

// A column of every row of the dataset as text, in row order.
QStringList column(data::Dataset &dataset, const QString &field);

} // namespace velta::test
