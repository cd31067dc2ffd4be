#pragma once

#include "framework/report/DataCursor.h"
#include "framework/report/Report.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace reporttest {

// Runs a program and returns its standard output ("" and a failed expectation when it fails).
QByteArray run(const QString &program, const QStringList &arguments);

// The text of each page of a PDF, as `pdftotext -layout` reads it.
QStringList pdfPages(const QString &pdfPath);
// `pdfinfo` "Pages:" and the page size in points.
int pdfPageCount(const QString &pdfPath);
QSizeF pdfPageSizePt(const QString &pdfPath);
// Images `pdfimages -list` finds.
int pdfImageCount(const QString &pdfPath);

// What openpyxl reads from a workbook (read_xlsx.py): sheet title, rows, column widths and
// the cells by coordinate; xlsxCell() is one cell's value, type, date flag and format.
QJsonObject readXlsx(const QString &path);
QJsonObject xlsxCell(const QJsonObject &book, const char *coordinate);

// Compares text with a committed reference in the golden folder; VELTA_UPDATE_GOLDEN=1
// rewrites the reference instead.
void expectGolden(const QString &name, const QString &actual);

// A small PNG picture (a logo).
QByteArray logoPng();

// The production follow-up report of the sales order query screen, on in-memory cursors:
// orders grouped one per page, products kept together, the production orders of each
// product in a sub-report re-opened per product.
struct SalesOrderReport
{
    SalesOrderReport();
    // Order 10 with two products; order 20 with one product whose quantities are negative
    // in "A_PRODUZIR"; `productionOrdersPerProduct` production orders for each product.
    void fill(int productionOrdersPerProduct = 2);

    velta::framework::report::TableCursor orders;     // Q_Relatorio
    velta::framework::report::TableCursor production; // Q_RelOrdemProducao, re-filled per product
    std::vector<QVariantList> allProduction;
    int reopenCount = 0;
    std::unique_ptr<velta::framework::report::Report> report;
};

velta::framework::report::ReportLayout salesOrderLayout();

} // namespace reporttest
