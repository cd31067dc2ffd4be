#pragma once
// Fixtures of the print screen tests: a fresh database with a small table of export lines
// (a numeric-looking code, a text, a date, an amount, a date-time), the data module
// attached to an application login's session, the scripted dialog service and a folder for
// the files written (read back with the report tests' tools: pdftotext, openpyxl).

#include "data/Dataset.h"
#include "framework/core/DialogService.h"
#include "framework/core/ScriptedDialogService.h"
#include "TestDatabase.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace velta::test {

class PrintTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The test table's rows, ordered by id, on the module's connection (opened).
    std::unique_ptr<data::Dataset> openLines();

    QString path(const QString &name) const { return m_dir.filePath(name); }
    static QByteArray contents(const QString &file);
    static void write(const QString &file, const QByteArray &bytes);
    // Files left in the folder, hidden ones included (temporary files of the writers).
    QStringList filesLeft() const;

    TestDatabase db;
    PgConnPtr app = db.connectApp("velta_app");
    framework::core::ScriptedDialogService dialogs;
    framework::core::ScopedDialogService scopedDialogs{dialogs};

private:
    QTemporaryDir m_dir;
};

// Runs `action` on the first modal window of the class that shows, from inside its modal
// loop; the action usually closes it. The watch ends with `context`.
void whenModalShows(QObject *context, const char *className, std::function<void(QWidget *)> action);

} // namespace velta::test
