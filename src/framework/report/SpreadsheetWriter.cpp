/*
 * Writes the records of a cursor into a one-sheet workbook, either by column kind or by what each
 * display text reads as. Both writers hand a cell function to writeSheet, which owns the loop over
 * records, the captions, the progress calls and the cancelling. Workbook wraps the library's
 * handles and the temporary file, and records a failed start as an error to be checked before the
 * first write. Cells go out row by row from the top, as the library's constant memory mode needs,
 * and only close puts the finished file in place.
 */
#include "framework/report/SpreadsheetWriter.h"

#include "framework/report/internal/ZipCheck.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QHash>

namespace velta::framework::report {

namespace {

constexpr double defaultColumnWidth = 8.43;
constexpr qint64 progressEvery = 100;

lxw_datetime toExcel(QDate d, QTime t)
{
    // The library takes seconds as a double, so 30 s and 250 ms become 30.25.
    return lxw_datetime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

// One workbook with one worksheet, written to a temporary file beside the target.
class Workbook
{
public:
    // Does not throw: a failure leaves a text in m_error, and m_sheet may then be null, so isValid
    // has to be checked before any write.
    Workbook(const QString &path, const SheetOptions &options)
        : m_target(path)
    {
        if (!m_target.isValid()) {
            m_error = m_target.error();
            return;
        }
        const QByteArray file = QFile::encodeName(m_target.tempPath());
        lxw_workbook_options workbookOptions{};
        // In this mode the library flushes a row once a later one is begun, so a cell of an
        // earlier row can no longer be written.
        workbookOptions.constant_memory = LXW_TRUE;
        m_book = workbook_new_opt(file.constData(), &workbookOptions);
        if (!m_book) {
            m_error = QStringLiteral("the spreadsheet could not be created");
            return;
        }
        // Excel limits sheet names to 31 characters. For an empty name, a null pointer lets the
        // library pick its default name.
        const QByteArray name = options.sheetName.left(31).toUtf8();
        m_sheet = workbook_add_worksheet(m_book, name.isEmpty() ? nullptr : name.constData());
        if (!m_sheet)
            m_error = QStringLiteral("the worksheet could not be added");
    }

    ~Workbook()
    {
        if (m_book)
            lxw_workbook_free(m_book); // cancelled or failed: nothing is written
    }

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // Returns one format object per distinct format string, shared by the columns that use it. The
    // objects belong to the workbook and are released with it. An empty string gives null, which
    // the library takes as no format.
    lxw_format *numberFormat(const QString &format)
    {
        if (format.isEmpty())
            return nullptr;
        auto it = m_formats.find(format);
        if (it == m_formats.end()) {
            lxw_format *f = workbook_add_format(m_book);
            format_set_num_format(f, format.toUtf8().constData());
            it = m_formats.insert(format, f);
        }
        return it.value();
    }

    void number(lxw_row_t row, lxw_col_t col, double value, lxw_format *format = nullptr)
    {
        worksheet_write_number(m_sheet, row, col, value, format);
    }

    void date(lxw_row_t row, lxw_col_t col, QDate date, QTime time)
    {
        if (!m_dateFormat) {
            m_dateFormat = numberFormat(QStringLiteral("dd/mm/yyyy"));
            m_dateTimeFormat = numberFormat(QStringLiteral("dd/mm/yyyy hh:mm"));
        }
        lxw_datetime dt = toExcel(date, time);
        // The time part alone decides the format: 14:30 is shown with its time, while a date-time
        // at exactly 00:00 looks like a plain date.
        worksheet_write_datetime(m_sheet, row, col, &dt, time != QTime(0, 0) ? m_dateTimeFormat : m_dateFormat);
    }

    void text(lxw_row_t row, lxw_col_t col, const QString &value)
    {
        if (value.isEmpty())
            return;
        m_utf8 = value.toUtf8();
        worksheet_write_string(m_sheet, row, col, m_utf8.constData(), nullptr);
    }

    void width(lxw_col_t col, double chars) { worksheet_set_column(m_sheet, col, col, chars, nullptr); }

    ExportResult close(qint64 rows)
    {
        // workbook_close frees the workbook even when it reports an error, so the pointer is
        // cleared first to keep the destructor from freeing it again.
        const lxw_error result = workbook_close(std::exchange(m_book, nullptr));
        if (result != LXW_NO_ERROR)
            m_target.fail(QString::fromUtf8(lxw_strerror(result)));
        // The library does not notice failed writes of its staging files: what it packed is
        // read back before it may replace anything.
        else if (const QString damage = detail::damagedXmlPart(m_target.tempPath()); !damage.isEmpty())
            m_target.fail(damage);
        if (!m_target.commit())
            return ExportResult::failed(m_target.error());
        return ExportResult{ExportResult::Status::Written, {}, rows};
    }

private:
    // Outlives the workbook handle: the destructor's body frees m_book before the members are
    // destroyed.
    FileReplacement m_target;
    QString m_error;
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    QHash<QString, lxw_format *> m_formats;
    lxw_format *m_dateFormat = nullptr;
    lxw_format *m_dateTimeFormat = nullptr;
    QByteArray m_utf8;
};

std::vector<SheetColumn> columnsOf(const DataCursor &rows, const std::vector<SheetColumn> &columns)
{
    if (!columns.empty())
        return columns;
    std::vector<SheetColumn> all;
    for (const QString &field : rows.fieldNames())
        all.push_back(SheetColumn{field, field, CellKind::Auto, {}});
    return all;
}

// A column with its spreadsheet number format made once.
struct PreparedColumn
{
    const SheetColumn &column;
    lxw_format *number;
    const QLocale &locale;
};

// The loop both writers share: captions, then one row per record with progress and cancel.
// `cell` writes one value; `beforeClose` runs once every row is written.
template<typename Cell, typename BeforeClose>
ExportResult writeSheet(DataCursor &rows, const std::vector<SheetColumn> &wanted, const QString &path,
                        const SheetOptions &options, Cell &&cell, BeforeClose &&beforeClose)
{
    // Checked before the workbook is set up, so a refused export creates no temporary file.
    if (options.overwrite == Overwrite::Refuse && exportTargetExists(path))
        return ExportResult{ExportResult::Status::TargetExists, {}, 0};
    const std::vector<SheetColumn> columns = columnsOf(rows, wanted);
    Workbook book(path, options);
    if (!book.isValid())
        return ExportResult::failed(book.error());
    const ValueFormatter format = options.formatter ? options.formatter : defaultFormatter();

    const QLocale locale = languageLocale();
    std::vector<PreparedColumn> prepared;
    for (size_t c = 0; c < columns.size(); ++c) {
        book.text(0, lxw_col_t(c), columns[c].caption);
        prepared.push_back({columns[c], book.numberFormat(spreadsheetNumberFormat(columns[c].format)), locale});
    }
    const qint64 total = rows.rowCount();
    qint64 written = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        // Row 0 holds the captions, so the first record, with written still 0, goes to row 1.
        const auto row = lxw_row_t(written + 1);
        for (size_t c = 0; c < columns.size(); ++c) {
            const QVariant value = rows.value(columns[c].field);
            // A null value leaves its cell unwritten and never reaches the cell function.
            if (!value.isNull())
                cell(book, row, lxw_col_t(c), value, prepared[c], format);
        }
        ++written;
        // Returning from here destroys book, which frees the workbook without closing it, so the
        // target is not replaced.
        if (options.progress && written % progressEvery == 0 && !options.progress(written, total))
            return ExportResult{ExportResult::Status::Cancelled, {}, written};
    }
    // Reports the final count and gives a last chance to cancel before the file is closed. For 250
    // rows the calls come at 100, 200 and 250; an empty cursor still gets one call, with 0.
    if (options.progress && !options.progress(written, total))
        return ExportResult{ExportResult::Status::Cancelled, {}, written};
    beforeClose(book, columns);
    return book.close(written);
}

CellKind kindOf(const QVariant &value)
{
    switch (valueKind(value)) {
    case ValueKind::Float:
        return CellKind::Number;
    case ValueKind::Integer:
        return CellKind::Integer;
    case ValueKind::Date:
        return CellKind::Date;
    case ValueKind::DateTime:
        return CellKind::DateTime;
    default:
        return CellKind::Text;
    }
}

// Tests the stored type rather than whether the value converts: QVariant turns a string into a
// double by C locale rules, so "1.234,56" would become 0 without an error.
bool isText(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString;
}

} // namespace

ExportResult writeTableXlsx(DataCursor &rows, const std::vector<SheetColumn> &columns, const QString &path,
                            const SheetOptions &options)
{
    auto cell = [](Workbook &book, lxw_row_t row, lxw_col_t col, const QVariant &value, const PreparedColumn &prepared,
                   const ValueFormatter &format) {
        const SheetColumn &column = prepared.column;
        // A kind set on the column wins; with Auto, each value decides for itself, so cells of one
        // column may differ in type.
        const CellKind kind = column.kind == CellKind::Auto ? kindOf(value) : column.kind;
        switch (kind) {
        case CellKind::Number:
        case CellKind::Integer:
            if (isText(value)) {
                if (const auto number = readNumber(value.toString(), prepared.locale)) {
                    book.number(row, col, *number, prepared.number);
                    return;
                }
                // Text that does not read as a number, even in a Number column, leaves the switch
                // and is written as text at the end instead of being lost.
                break;
            }
            book.number(row, col, value.toDouble(), prepared.number);
            return;
        case CellKind::Date:
        case CellKind::DateTime:
            if (isText(value)) {
                if (const auto dt = readDateAndTime(value.toString(), prepared.locale)) {
                    book.date(row, col, dt->date, dt->time);
                    return;
                }
                break;
            }
            // A plain QDate gets midnight as its time, which makes date() pick the format without
            // a time.
            if (value.metaType().id() == QMetaType::QDate) {
                book.date(row, col, value.toDate(), QTime(0, 0));
            } else {
                const QDateTime dt = value.toDateTime();
                book.date(row, col, dt.date(), dt.time());
            }
            return;
        case CellKind::Auto:
        case CellKind::Text:
            break;
        }
        book.text(row, col, format(value, column.format));
    };
    return writeSheet(rows, columns, path, options, cell, [](Workbook &, const std::vector<SheetColumn> &) {});
}

ExportResult writeTypedTextXlsx(DataCursor &rows, const std::vector<SheetColumn> &columns, const QString &path,
                                const SheetOptions &options)
{
    // Expanded here already because the widths need the captions. Passing this list on keeps
    // widths[col] in step with the columns that writeSheet uses.
    const std::vector<SheetColumn> all = columnsOf(rows, columns);
    std::vector<double> widths;
    // A caption of 4 characters gives 7, so the default of 8.43 applies; one of 10 gives 13.
    for (const SheetColumn &column : all)
        widths.push_back(std::max(defaultColumnWidth, column.caption.size() + 3.0));
    auto cell = [&widths](Workbook &book, lxw_row_t row, lxw_col_t col, const QVariant &value, const PreparedColumn &prepared,
                          const ValueFormatter &format) {
        const QString text = format(value, prepared.column.format);
        if (text.isEmpty())
            return;
        // A text of 20 characters in a column 13 wide sets the width to 25. A later one of 22
        // changes nothing, and one of 26 sets 31.
        if (text.size() > widths[col])
            widths[col] = text.size() + 5;
        // The number is tried first, so a text that could be read both ways becomes a number. It
        // is written without the column's number format.
        if (const auto number = readNumber(text, prepared.locale))
            book.number(row, col, *number);
        else if (const auto dt = readDateAndTime(text, prepared.locale))
            book.date(row, col, dt->date, dt->time);
        else
            book.text(row, col, text);
    };
    // Runs after the last row, when the widths have seen the values of all records.
    auto setWidths = [&widths](Workbook &book, const std::vector<SheetColumn> &) {
        for (size_t c = 0; c < widths.size(); ++c)
            book.width(lxw_col_t(c), widths[c]);
    };
    return writeSheet(rows, all, path, options, cell, setWidths);
}

} // namespace velta::framework::report
