#pragma once

#include "framework/report/DataCursor.h"
#include "framework/report/DisplayFormat.h"
#include "framework/report/ExportFile.h"

#include <QString>

#include <vector>

// Writing a cursor's rows to an .xlsx file (libxlsxwriter, constant memory): row 0 holds the
// captions, one row per record follows. Both writers go through a temporary file that
// replaces the target only on success, and report progress per row with cancel.
namespace velta::framework::report {

enum class CellKind {
    Auto,     // from the value: floating point -> number, integer -> integer, date/date-time -> date, else text
    Number,
    Integer,
    Date,
    DateTime,
    Text,
};

struct SheetColumn
{
    QString caption;
    QString field;
    CellKind kind = CellKind::Auto;
    QString format; // display format of the field (numbers: ",0.00" and the like)
};

struct SheetOptions
{
    QString sheetName = QStringLiteral("Relatório");
    Overwrite overwrite = Overwrite::Refuse;
    Progress progress;         // rows written of cursor.rowCount()
    ValueFormatter formatter;  // display texts; the library's own when empty
};

// A grid-like table: numbers as numbers in the column's format, dates as date cells
// "dd/mm/yyyy" (with the time "dd/mm/yyyy hh:mm" when they carry one), everything else as
// its display text. No columns: every field of the cursor, captioned with its name.
ExportResult writeTableXlsx(DataCursor &rows, const std::vector<SheetColumn> &columns, const QString &path,
                            const SheetOptions &options = {});

// Every cell typed from its display text: a number when the text reads as a number in the
// locale, else a date when it reads as a date, else the text. A column is as wide as its
// caption + 3, and widened to a value's length + 5 when a value is longer.
ExportResult writeTypedTextXlsx(DataCursor &rows, const std::vector<SheetColumn> &columns, const QString &path,
                                const SheetOptions &options = {});

} // namespace velta::framework::report
