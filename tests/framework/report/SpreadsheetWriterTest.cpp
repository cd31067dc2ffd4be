// The spreadsheet writers, read back with openpyxl.
#include "ReportTestTools.h"

#include "framework/report/SpreadsheetWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace velta::framework::report;

namespace {

using reporttest::readXlsx;
using reporttest::xlsxCell;

// Writes cursor rows to .xlsx files with the two spreadsheet writers and reads each finished
// workbook back through openpyxl, so the writers are judged by what another library finds in the
// file. The rows and columns built first feed the type-keeping test; the other two tests build
// their own cursors. Every test writes into the fixture's temporary folder, then looks cells up by
// coordinate in the JSON from readXlsx(). Sheet row 1 holds the captions, so cursor row n lands in
// sheet row n + 1.
TableCursor sampleRows()
{
    // The leading zeros of "00123" and the date inside a longer text are values that a
    // type-guessing writer could spoil. The null OBS and the midnight EMBARQUE are edge cases,
    // checked below as G2 and F3.
    return TableCursor({QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("PESO"), QStringLiteral("CAIXAS"),
                        QStringLiteral("DATA"), QStringLiteral("EMBARQUE"), QStringLiteral("OBS")},
                       {{QStringLiteral("00123"), QStringLiteral("Picanha congelada"), 1234.5, 7, QDate(2024, 3, 15),
                         QDateTime(QDate(2024, 3, 15), QTime(10, 30)), QVariant()},
                        {QStringLiteral("ABC-9"), QStringLiteral("15/03/2024 é texto?"), -0.25, 0, QDate(2023, 12, 31),
                         QDateTime(QDate(2023, 12, 31), QTime(0, 0)), QStringLiteral("x")}});
}

std::vector<SheetColumn> sampleColumns()
{
    // The order sets the sheet letters: CODIGO is column A, PESO is C, OBS is G. Inserting a
    // column here shifts the coordinates the test expects. The format ",0.00" on Peso comes back
    // from the workbook as "#,##0.00".
    return {{QStringLiteral("Código"), QStringLiteral("CODIGO"), CellKind::Auto, {}},
            {QStringLiteral("Descrição"), QStringLiteral("NOME"), CellKind::Auto, {}},
            {QStringLiteral("Peso"), QStringLiteral("PESO"), CellKind::Auto, QStringLiteral(",0.00")},
            {QStringLiteral("Caixas"), QStringLiteral("CAIXAS"), CellKind::Auto, {}},
            {QStringLiteral("Data"), QStringLiteral("DATA"), CellKind::Auto, {}},
            {QStringLiteral("Embarque"), QStringLiteral("EMBARQUE"), CellKind::Auto, {}},
            {QStringLiteral("Observação"), QStringLiteral("OBS"), CellKind::Auto, {}}};
}

class Spreadsheet : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Googletest builds a new fixture object for each test, so each starts with an empty folder;
    // QTemporaryDir removes it with its files afterwards. The cancel test relies on this when it
    // lists the folder.
    QTemporaryDir m_dir;
};

} // namespace

// The table writer keeps the values' types: texts unchanged (a numeric code stays text),
// numbers as numbers in the column's format, dates as date cells "dd/mm/yyyy".
TEST_F(Spreadsheet, TableKeepsTypesOfValues)
{
    TableCursor rows = sampleRows();
    const ExportResult result = writeTableXlsx(rows, sampleColumns(), path(QStringLiteral("t.xlsx")));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.count, 2);
    const QJsonObject book = readXlsx(path(QStringLiteral("t.xlsx")));
    EXPECT_EQ(book.value(QStringLiteral("title")).toString(), QStringLiteral("Relatório"));
    EXPECT_EQ(book.value(QStringLiteral("rows")).toInt(), 3);

    struct Expect
    {
        const char *cell;
        QVariant value;
        const char *type;
        bool date;
        const char *format;
    };
    // F2 and F3 come from the same column: 10:30 gets a format with hh:mm, midnight the plain date
    // format, so the format follows the value and not the column. C3 and D3 cover a negative
    // number and zero.
    for (const Expect &e : {Expect{"A1", QStringLiteral("Código"), "s", false, "General"},
                            Expect{"G1", QStringLiteral("Observação"), "s", false, "General"},
                            Expect{"A2", QStringLiteral("00123"), "s", false, "General"},
                            Expect{"B3", QStringLiteral("15/03/2024 é texto?"), "s", false, "General"},
                            Expect{"C2", 1234.5, "n", false, "#,##0.00"},
                            Expect{"C3", -0.25, "n", false, "#,##0.00"},
                            Expect{"D2", 7, "n", false, "General"},
                            Expect{"D3", 0, "n", false, "General"},
                            Expect{"E2", QStringLiteral("2024-03-15T00:00:00"), "d", true, "dd/mm/yyyy"},
                            Expect{"F2", QStringLiteral("2024-03-15T10:30:00"), "d", true, "dd/mm/yyyy hh:mm"},
                            Expect{"F3", QStringLiteral("2023-12-31T00:00:00"), "d", true, "dd/mm/yyyy"},
                            Expect{"G3", QStringLiteral("x"), "s", false, "General"}}) {
        const QJsonObject c = xlsxCell(book, e.cell);
        // QVariant compares numbers by value, so the int 7 expected in D2 matches whatever numeric
        // type the JSON yields.
        EXPECT_EQ(c.value(QStringLiteral("value")).toVariant(), e.value) << e.cell;
        EXPECT_EQ(c.value(QStringLiteral("type")).toString(), QLatin1String(e.type)) << e.cell;
        EXPECT_EQ(c.value(QStringLiteral("date")).toBool(), e.date) << e.cell;
        EXPECT_EQ(c.value(QStringLiteral("format")).toString(), QLatin1String(e.format)) << e.cell;
    }
    EXPECT_FALSE(book.value(QStringLiteral("cells")).toObject().contains(QStringLiteral("G2"))); // null stays empty
}

// The text-typing writer: a text that reads as a number (pt_BR) becomes a number, else a
// date when it reads as one, else it stays text; widths follow the longest values.
TEST_F(Spreadsheet, TypedTextReadsNumbersAndDates)
{
    // "31/02/2024" has the shape of a date, but there is no such day, so it must stay text. The
    // last row holds a real number and a real date instead of texts.
    TableCursor rows({QStringLiteral("A"), QStringLiteral("B")},
                     {{QStringLiteral("00123"), QStringLiteral("curto")},
                      {QStringLiteral("1.234,56"), QStringLiteral("uma descrição bem mais longa")},
                      {QStringLiteral("15/03/2024"), QStringLiteral("-7,5")},
                      {QStringLiteral("15/03/2024 08:05"), QStringLiteral("31/02/2024")},
                      {1234.5, QDate(2024, 1, 2)}});
    const std::vector<SheetColumn> columns{{QStringLiteral("Coluna com título longo"), QStringLiteral("A"), CellKind::Auto, QStringLiteral(",0.00")},
                                           {QStringLiteral("B"), QStringLiteral("B"), CellKind::Auto, {}}};
    ASSERT_TRUE(writeTypedTextXlsx(rows, columns, path(QStringLiteral("x.xlsx"))).ok());
    const QJsonObject book = readXlsx(path(QStringLiteral("x.xlsx")));
    struct Expect
    {
        const char *cell;
        QVariant value;
        const char *type;
        bool date;
    };
    // "00123" becomes 123 here, losing the zeros that the table writer keeps. "1.234,56" is read
    // with a dot for thousands and a comma for decimals, giving 1234.56.
    for (const Expect &e : {Expect{"A2", 123, "n", false}, Expect{"A3", 1234.56, "n", false},
                            Expect{"A4", QStringLiteral("2024-03-15T00:00:00"), "d", true},
                            Expect{"A5", QStringLiteral("2024-03-15T08:05:00"), "d", true},
                            Expect{"A6", 1234.5, "n", false}, // shown "1.234,50", read back as a number
                            Expect{"B2", QStringLiteral("curto"), "s", false}, Expect{"B4", -7.5, "n", false},
                            Expect{"B5", QStringLiteral("31/02/2024"), "s", false},
                            Expect{"B6", QStringLiteral("2024-01-02T00:00:00"), "d", true}}) {
        const QJsonObject c = xlsxCell(book, e.cell);
        EXPECT_EQ(c.value(QStringLiteral("value")).toVariant(), e.value) << e.cell;
        EXPECT_EQ(c.value(QStringLiteral("type")).toString(), QLatin1String(e.type)) << e.cell;
        EXPECT_EQ(c.value(QStringLiteral("date")).toBool(), e.date) << e.cell;
    }
    const QJsonObject widths = book.value(QStringLiteral("widths")).toObject();
    // caption 23 + 3 = 26, no value longer; "uma descrição bem mais longa" 28 > 8.43 -> 33
    EXPECT_NEAR(widths.value(QStringLiteral("A")).toDouble(), 26, 0.8);
    EXPECT_NEAR(widths.value(QStringLiteral("B")).toDouble(), 33, 0.8);
}

// Cancelling leaves no file (nor a temporary one) and an existing file as it was; refusing
// to overwrite does not touch it either.
TEST_F(Spreadsheet, CancelAndRefusedOverwriteLeaveFilesAlone)
{
    TableCursor rows({QStringLiteral("N")});
    for (int i = 0; i < 1000; ++i)
        rows.append({i});
    const QString existing = path(QStringLiteral("existing.xlsx"));
    {
        // The inner scope closes the file, and so flushes it, before a writer meets it. The
        // content is not a workbook, so a rewrite of any kind shows in the byte comparison below.
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    using Writer = ExportResult (*)(DataCursor &, const std::vector<SheetColumn> &, const QString &, const SheetOptions &);
    struct Case
    {
        const char *name;
        Writer writer;
    };
    for (const Case c : {Case{"table", &writeTableXlsx}, Case{"typed text", &writeTypedTextXlsx}}) {
        SCOPED_TRACE(c.name);
        SheetOptions cancel;
        // Replace lets the run onto the existing file get past the overwrite check, so that the
        // callback is what stops it. With default options that call ends in TargetExists, as the
        // third call shows.
        cancel.overwrite = Overwrite::Replace;
        qint64 seenTotal = 0;
        // Returning false asks the writer to stop: a report of 299 goes on, one of 300 or more
        // cancels.
        cancel.progress = [&seenTotal](qint64 done, qint64 total) {
            seenTotal = total;
            return done < 300;
        };
        // One cursor serves all the calls, so a writer has to start at the first row again after a
        // cancelled run.
        EXPECT_EQ(c.writer(rows, {}, path(QStringLiteral("new.xlsx")), cancel).status, ExportResult::Status::Cancelled);
        EXPECT_EQ(seenTotal, 1000);
        EXPECT_EQ(c.writer(rows, {}, existing, cancel).status, ExportResult::Status::Cancelled);
        EXPECT_EQ(c.writer(rows, {}, existing, SheetOptions{}).status, ExportResult::Status::TargetExists);
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("previous"));
        // QDir::Hidden makes a leftover temporary file count even if its name starts with a dot.
        // The exact list also shows that new.xlsx was not left behind.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("existing.xlsx")});
    }
    // replacing on purpose writes the new sheet over it
    SheetOptions replace;
    replace.overwrite = Overwrite::Replace;
    // With no columns given, the cursor's own field is written and its name "N" becomes the
    // caption in A1. One caption and 1000 rows make 1001, with the last value, 999, in A1001.
    ASSERT_TRUE(writeTableXlsx(rows, {}, existing, replace).ok());
    const QJsonObject book = readXlsx(existing);
    EXPECT_EQ(book.value(QStringLiteral("rows")).toInt(), 1001);
    EXPECT_EQ(xlsxCell(book, "A1").value(QStringLiteral("value")).toString(), QStringLiteral("N"));
    EXPECT_EQ(xlsxCell(book, "A1001").value(QStringLiteral("value")).toInt(), 999);
}
