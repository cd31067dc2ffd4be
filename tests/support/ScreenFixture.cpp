/*
 * Brings the module up on a test's own database and down again, and exports pictures and files
 * through screenshotPath, whose empty result counts as success.
 */
#include "ScreenFixture.h"

#include "data/Dataset.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"

#include <QDir>
#include <QFile>
#include <QWidget>

using namespace velta::entry;

namespace velta::test {

namespace {

std::string readTextFile(const char *path)
{
    QFile f(QString::fromLocal8Bit(path));
    // EXPECT records a failure but goes on; the empty text then read makes execSuperuser throw, so
    // startModule does not load the module.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    return f.readAll().toStdString();
}

} // namespace

void ScreenFixture::startModule(const char *fixturePath)
{
    db.execSuperuser(readTextFile(fixturePath));
    entry::moduleLoad();
    conn = db.connectApp();
    // DBSync gets only the raw pointer; conn keeps ownership and has to stay open until LibExit
    // has run.
    DBSync(nullptr, conn.get(), nullptr);
}

void ScreenFixture::TearDown()
{
    LibExit();
}

bool screenshotsWanted()
{
    return !qEnvironmentVariableIsEmpty("VELTA_SCREENSHOT_DIR");
}

QString screenshotPath(const QString &name)
{
    const QString dir = qEnvironmentVariable("VELTA_SCREENSHOT_DIR");
    return dir.isEmpty() ? QString() : QDir(dir).filePath(name);
}

bool saveScreenshot(QWidget *widget, const QString &name)
{
    const QString path = screenshotPath(name);
    return path.isEmpty() || widget->grab().save(path);
}

bool keepScreenshotFile(const QString &file, const QString &name)
{
    const QString path = screenshotPath(name);
    if (path.isEmpty())
        return true;
    // QFile::copy refuses to overwrite, so a file left by an earlier run has to go first.
    QFile::remove(path);
    return QFile::copy(file, path);
}

QStringList column(data::Dataset &dataset, const QString &field)
{
    QStringList out;
    const int c = dataset.field(field).index();
    for (int r = 0; r < dataset.rowCount(); ++r)
        out << dataset.value(r, c).toString();
    return out;
}

} // namespace velta::test
