// A 100 000-row, 10-column spreadsheet export through our writers against a bare
// libxlsxwriter loop writing the same cells (both in constant-memory mode).
#include "framework/report/DataCursor.h"
#include "framework/report/SpreadsheetWriter.h"

#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

using namespace velta::framework::report;

namespace {

// With the caption row the sheets have 100 001 rows, well under the 1 048 576 that an xlsx sheet
// can hold.
constexpr int rowCount = 100000;

// Each cell is already in the form libxlsxwriter takes, so bare() converts no row data while its
// timer runs. The fields stand in column order and plainRow() fills them by position.
struct PlainRow
{
    int id;
    std::string code;
    std::string name;
    double weight;
    double value;
    lxw_datetime date;
    int boxes;
    std::string status;
    double rate;
    lxw_datetime shipped;
};

// Row i holds the same values as row i of cursorOf(), so a formula must change in both places or
// the two sides write different cells. For i = 400 the code is C000400, the date is 35 days after
// 1 January (2024-02-05), the shipping date is 2024-02-12, and 400 % 3 = 1 gives "Ativa".
PlainRow plainRow(int i)
{
    const QDate d = QDate(2024, 1, 1).addDays(i % 365);
    const QDate s = d.addDays(7);
    return {i,
            QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')).toStdString(),
            QStringLiteral("Produto de exportação %1").arg(i % 977).toStdString(),
            1234.5 + i % 1000,
            98765.4321 - i % 5000,
            lxw_datetime{d.year(), d.month(), d.day(), 0, 0, 0},
            i % 250,
            i % 3 ? "Ativa" : "Concluída",
            5.1234 + (i % 100) / 1000.0,
            lxw_datetime{s.year(), s.month(), s.day(), 0, 0, 0}};
}

// The index is the column number: bare() and columns() both look captions up by position, so the
// order must match the field list in columns().
const char *captions[] = {"Id", "Código", "Descrição", "Peso", "Valor", "Data", "Caixas", "Situação", "Taxa", "Embarque"};

double bare(const std::vector<PlainRow> &rows, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    lxw_workbook_options options{};
    // In this mode libxlsxwriter keeps only the current row in memory, so cells must be written
    // row by row from the top. That is why the captions go out first as row 0 and the data loop
    // never returns to an earlier row.
    options.constant_memory = LXW_TRUE;
    lxw_workbook *book = workbook_new_opt(path.toUtf8().constData(), &options);
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Relatório");
    lxw_format *money = workbook_add_format(book);
    format_set_num_format(money, "#,##0.00");
    lxw_format *date = workbook_add_format(book);
    format_set_num_format(date, "dd/mm/yyyy");
    for (lxw_col_t c = 0; c < 10; ++c)
        worksheet_write_string(sheet, 0, c, captions[c], nullptr);
    lxw_row_t r = 1;
    for (const PlainRow &row : rows) {
        worksheet_write_number(sheet, r, 0, row.id, nullptr);
        worksheet_write_string(sheet, r, 1, row.code.c_str(), nullptr);
        worksheet_write_string(sheet, r, 2, row.name.c_str(), nullptr);
        worksheet_write_number(sheet, r, 3, row.weight, money);
        worksheet_write_number(sheet, r, 4, row.value, money);
        worksheet_write_datetime(sheet, r, 5, const_cast<lxw_datetime *>(&row.date), date);
        worksheet_write_number(sheet, r, 6, row.boxes, nullptr);
        worksheet_write_string(sheet, r, 7, row.status.c_str(), nullptr);
        worksheet_write_number(sheet, r, 8, row.rate, money);
        worksheet_write_datetime(sheet, r, 9, const_cast<lxw_datetime *>(&row.shipped), date);
        ++r;
    }
    // Closing is what assembles and compresses the xlsx file, so it has to happen before the timer
    // is read. It also frees the workbook with its sheet and formats.
    workbook_close(book);
    return timer.nsecsElapsed() / 1e9;
}

TableCursor cursorOf(int count)
{
    TableCursor cursor({QStringLiteral("ID"), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("PESO"),
                        QStringLiteral("VALOR"), QStringLiteral("DATA"), QStringLiteral("CAIXAS"), QStringLiteral("SITUACAO"),
                        QStringLiteral("TAXA"), QStringLiteral("EMBARQUE")});
    for (int i = 0; i < count; ++i) {
        const QDate d = QDate(2024, 1, 1).addDays(i % 365);
        cursor.append({i, QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("Produto de exportação %1").arg(i % 977),
                       1234.5 + i % 1000, 98765.4321 - i % 5000, d, i % 250,
                       i % 3 ? QStringLiteral("Ativa") : QStringLiteral("Concluída"), 5.1234 + (i % 100) / 1000.0, d.addDays(7)});
    }
    return cursor;
}

// The number format goes to the same three columns that bare() writes with its money format: 3, 4
// and 8. The others get an empty format.
std::vector<SheetColumn> columns()
{
    const QStringList fields{"ID", "CODIGO", "DESCRICAO", "PESO", "VALOR", "DATA", "CAIXAS", "SITUACAO", "TAXA", "EMBARQUE"};
    std::vector<SheetColumn> result;
    for (int c = 0; c < fields.size(); ++c) {
        const bool money = fields[c] == QLatin1String("PESO") || fields[c] == QLatin1String("VALOR") || fields[c] == QLatin1String("TAXA");
        result.push_back({QString::fromUtf8(captions[c]), fields[c], CellKind::Auto, money ? QStringLiteral(",0.00") : QString()});
    }
    return result;
}

template<typename Writer>
double timed(Writer writer, TableCursor &cursor, const QString &path)
{
    SheetOptions options;
    // The three runs of a writer share one path, so from the second run on the target file already
    // exists.
    options.overwrite = Overwrite::Replace;
    options.progress = [](qint64, qint64) { return true; };
    QElapsedTimer timer;
    timer.start();
    const ExportResult result = writer(cursor, columns(), path, options);
    if (!result.ok())
        std::fprintf(stderr, "export failed: %s\n", qPrintable(result.error));
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Any default-constructed QLocale now follows Brazilian rules, whatever the machine is set to.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTemporaryDir dir;
    std::vector<PlainRow> plain;
    plain.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i)
        plain.push_back(plainRow(i));
    TableCursor cursor = cursorOf(rowCount);

    // The start value only has to exceed any real run. Keeping the fastest of three drops runs
    // slowed by other load; index 0 is the bare loop, 1 the table writer and 2 the typed text
    // writer.
    double best[3] = {1e9, 1e9, 1e9};
    for (int run = 0; run < 3; ++run) {
        best[0] = std::min(best[0], bare(plain, dir.filePath(QStringLiteral("bare.xlsx"))));
        best[1] = std::min(best[1], timed(&writeTableXlsx, cursor, dir.filePath(QStringLiteral("table.xlsx"))));
        best[2] = std::min(best[2], timed(&writeTypedTextXlsx, cursor, dir.filePath(QStringLiteral("typed.xlsx"))));
    }
    // A ratio above 1 means our writer is slower: 1.2 s against 1.0 s prints 1.20.
    std::printf("xlsx_table_%dx10 ours=%.3f reference=%.3f ratio=%.2f\n", rowCount, best[1], best[0], best[1] / best[0]);
    std::printf("xlsx_typed_text_%dx10 ours=%.3f reference=%.3f ratio=%.2f\n", rowCount, best[2], best[0], best[2] / best[0]);
    return 0;
}
