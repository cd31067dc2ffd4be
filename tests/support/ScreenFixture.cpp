#include "ScreenFixture.h"

#include "Dataset.h"
#include "ModuleApplication.h"
#include "ModuleEntries.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace velta::test {

namespace {

std::string readTextFile(const char *path)
{
    QFile f(QString::fromLocal8Bit(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    return f.readAll().toStdString();
}

QString describe(QObject *o)
{
    return QStringLiteral("%1 %2 (in %3)")
        .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName(),
             o->parent() ? o->parent()->objectName() : QString());
}

bool changeable(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return !e->isReadOnly();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return !m->isReadOnly();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return !t->isReadOnly();
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)
           || qobject_cast<QAbstractItemView *>(w);
}

} // namespace

void ScreenFixture::startModule(const char *fixturePath)
{
    db.execSuperuser(readTextFile(fixturePath));
    entry::moduleLoad();
    conn = db.connectApp();
    DBSync(nullptr, conn.get(), nullptr);
}

void ScreenFixture::TearDown()
{
    LibExit();
}

QStringList consultationWalk(QWidget *screen)
{
    QStringList out;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        if (w->objectName() == QLatin1String("B_Sair") || qobject_cast<QTabBar *>(w->parentWidget()))
            continue;
        if (changeable(w) && w->isEnabled())
            out << describe(w);
    }
    for (QAction *a : screen->findChildren<QAction *>()) {
        if (a->objectName() == QLatin1String("Sair1") || a->isSeparator() || a->menu())
            continue;
        if (a->isEnabled())
            out << describe(a);
    }
    return out;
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
