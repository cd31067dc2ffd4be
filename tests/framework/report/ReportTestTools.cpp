/*
 * Reads finished PDF and workbook files back through external tools, and builds the sample
 * sales-order report that the tests print. The file readers start their tool through run(), which
 * records a test failure but still returns whatever the tool wrote, so they turn empty output into
 * an empty or impossible value. The sample joins a fixed layout to two in-memory cursors by name.
 * Its constructor connects them, fill() supplies the rows, and during a run the reopen hook copies
 * the current product's production orders into the second cursor.
 */
#include "ReportTestTools.h"

#include "Golden.h"

#include "framework/report/ReportBuilder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

using namespace velta::framework::report;
using namespace velta::framework::report::build;

namespace reporttest {

// The check is an EXPECT, so a tool that is missing, hangs or fails marks the test as failed
// without ending it, and callers must cope with empty or partial output.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits at most two minutes. The exit status and code mean something only once the process has
    // finished, so `finished` is tested first.
    const bool finished = process.waitForFinished(120000);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QStringList pdfPages(const QString &pdfPath)
{
    // The final "-" sends the text to standard output, and -layout keeps columns side by side, so
    // a printed row can be compared as one line.
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")}));
    // pdftotext ends each page with a form feed, so two pages split into three pieces, the last
    // one empty. Only that one piece is dropped: a blank last page still counts, and empty output
    // gives an empty list.
    QStringList pages = text.split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

int pdfPageCount(const QString &pdfPath)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdfPath}));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // -1 can't equal a real page count, so unreadable output fails the caller's comparison.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QSizeF pdfPageSizePt(const QString &pdfPath)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdfPath}));
    // The size comes in points, 1/72 inch: a landscape A4 page, 297 mm wide, reads as about 841.9.
    // Without a match the result is an invalid QSizeF, whose sides are -1.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

int pdfImageCount(const QString &pdfPath)
{
    const QStringList lines = QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfPath}))
                                  .split(u'\n', Qt::SkipEmptyParts);
    // One row follows per image listed, so a logo on two pages gives four lines and a count of 2.
    // The lower bound keeps empty output at 0 instead of -2.
    return std::max(0, int(lines.size()) - 2); // two heading lines
}

QJsonObject readXlsx(const QString &path)
{
    // The script's directory is a string macro set at build time, joined to the file name by
    // literal concatenation. Output that isn't a JSON object becomes an empty object.
    const QByteArray out = run(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VELTA_REPORT_TEST_DIR "/read_xlsx.py"), path});
    return QJsonDocument::fromJson(out).object();
}

QJsonObject xlsxCell(const QJsonObject &book, const char *coordinate)
{
    // A missing "cells" key or coordinate yields an empty object at each step, so callers see
    // absent values rather than a crash.
    return book.value(QStringLiteral("cells")).toObject().value(QLatin1String(coordinate)).toObject();
}

void expectGolden(const QString &name, const QString &actual)
{
    // The qualified name is needed: unqualified, the call would find this function again and
    // recurse.
    velta::test::expectGolden(QStringLiteral(VELTA_REPORT_GOLDEN_DIR "/") + name, actual);
}

QByteArray logoPng()
{
    // At 120 by 60 pixels the image has the same 2:1 shape as the 30 by 15 box the layout gives
    // it. A new QImage holds uninitialised pixels, hence the fill before painting.
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(10, 10, 100, 40, QColor(0x1f, 0x4e, 0x79));
    // Drawing is ended before the image is encoded below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

ReportLayout salesOrderLayout()
{
    // The part after the semicolon formats negatives: 1234.5 prints as 1.234,500 and -12.5 as
    // -12,500.
    const QString qty = QStringLiteral("#,0.000;-#,0.000");
    ReportLayout layout;
    layout.name = QStringLiteral("ppReport2");
    layout.title = QStringLiteral("Relatório de Ordens de Venda");
    layout.fontFamily = QStringLiteral("DejaVu Sans");
    layout.fontSize = 8;
    // Rectangles are left, top, width, height in millimetres. The names "logo" and "cabecalho" are
    // lookup keys: the constructor fills the picture through the first, and tests hook the band
    // through the second.
    layout.pageHeader = band(22, {label(QStringLiteral("Relatório de Ordens de Venda"), {0, 0, 150, 7}).bold().size(12),
                                  label(QStringLiteral("Empresa:"), {0, 9, 18, 5}).bold(),
                                  field(QStringLiteral("RAZAO_EMPRESA"), {19, 9, 120, 5}),
                                  picture(QStringLiteral("logo"), {160, 0, 30, 15}),
                                  hline(20, 0, 190)})
                            .named(QStringLiteral("cabecalho"));
    // "Página 1 de 2" needs the total before the first page is output, so an export makes a
    // counting pass first.
    layout.pageFooter = band(8, {hline(1, 0, 190),
                                 label(QStringLiteral("Emissão:"), {0, 2, 16, 5}),
                                 system(SystemValue::Date, {17, 2, 25, 5}),
                                 system(SystemValue::PageNOfM, {140, 2, 50, 5}, QStringLiteral("Página %1 de %2")).right()});
    layout.body.cursor = QStringLiteral("Q_Relatorio");

    // A new ID_ORDEM_VENDA starts a new page. The last argument of each sum names the group it
    // restarts with, so order 10 totals 1200.5 + 34 = 1234.5 and order 20 begins again from zero.
    Group order = group(QStringLiteral("ID_ORDEM_VENDA"),
                        band(33, {label(QStringLiteral("Ordem Venda:"), {0, 0, 25, 5}).bold(),
                                  field(QStringLiteral("REFERENCIA"), {26, 0, 40, 5}),
                                  label(QStringLiteral("Ref. Cliente:"), {80, 0, 25, 5}).bold(),
                                  field(QStringLiteral("REF_CLIENTE"), {106, 0, 40, 5}),
                                  label(QStringLiteral("Descrição:"), {0, 6, 25, 5}).bold(),
                                  field(QStringLiteral("DESCRICAO"), {26, 6, 120, 5}),
                                  label(QStringLiteral("País Destino:"), {0, 12, 25, 5}).bold(),
                                  field(QStringLiteral("PAIS_DESCRICAO"), {26, 12, 60, 5}),
                                  label(QStringLiteral("Cliente:"), {0, 18, 25, 5}).bold(),
                                  field(QStringLiteral("RAZAO_SOCIAL"), {26, 18, 120, 5}),
                                  label(QStringLiteral("Produto"), {0, 26, 20, 5}).bold(),
                                  label(QStringLiteral("Descrição"), {21, 26, 60, 5}).bold(),
                                  label(QStringLiteral("Kg Vendido"), {100, 26, 28, 5}).bold().right(),
                                  label(QStringLiteral("Kg Produzido"), {130, 26, 28, 5}).bold().right(),
                                  label(QStringLiteral("A Produzir"), {160, 26, 28, 5}).bold().right(),
                                  hline(32, 0, 190)}),
                        band(8, {hline(0.5, 0, 190),
                                 label(QStringLiteral("Total"), {0, 1.5, 12, 5}).bold(),
                                 field(QStringLiteral("REFERENCIA"), {13, 1.5, 60, 5}).bold(),
                                 sum(QStringLiteral("PROGRAMADO"), {100, 1.5, 28, 5}, qty, QStringLiteral("ID_ORDEM_VENDA")).right().bold(),
                                 sum(QStringLiteral("PRODUZIDO"), {130, 1.5, 28, 5}, qty, QStringLiteral("ID_ORDEM_VENDA")).right().bold(),
                                 sum(QStringLiteral("A_PRODUZIR"), {160, 1.5, 28, 5}, qty, QStringLiteral("ID_ORDEM_VENDA")).right().bold()}))
                      .onNewPage();
    // The name must be set before `order` is copied into the layout's groups further down; a later
    // change to this local would not reach the report.
    order.footer.named(QStringLiteral("rodapeOrdem"));
    // The product's figures sit in the group header, as the sample has one row per product. Being
    // kept together, a product and its production orders move to the next page when they no longer
    // fit.
    Group product = group(QStringLiteral("CODIGO_PRODUTO"),
                          band(6, {field(QStringLiteral("CODIGO_PRODUTO"), {0, 0.5, 20, 5}),
                                   field(QStringLiteral("DESCRICAO_PRODUTO"), {21, 0.5, 78, 5}),
                                   field(QStringLiteral("PROGRAMADO"), {100, 0.5, 28, 5}, qty).right(),
                                   field(QStringLiteral("PRODUZIDO"), {130, 0.5, 28, 5}, qty).right(),
                                   field(QStringLiteral("A_PRODUZIR"), {160, 0.5, 28, 5}, qty).right()}))
                        .keptTogether();

    // Both names are keys: the first ties the sub-report to the onReopen hook, the second to the
    // production cursor.
    SubReport ops = subReport(QStringLiteral("ordensProducao"), QStringLiteral("Q_RelOrdemProducao"), 0, 5);
    ops.section.title = band(11, {label(QStringLiteral("Ordens Produção"), {0, 0, 60, 5}).bold(),
                                  label(QStringLiteral("Produzido"), {105, 0, 60, 5}).center().bold(),
                                  label(QStringLiteral("O.P."), {0, 5.5, 15, 5}).bold(),
                                  label(QStringLiteral("Descrição"), {16, 5.5, 40, 5}).bold(),
                                  label(QStringLiteral("Data Produção"), {57, 5.5, 24, 5}).bold(),
                                  label(QStringLiteral("Data Etiqueta"), {82, 5.5, 22, 5}).bold(),
                                  label(QStringLiteral("Cx"), {105, 5.5, 14, 5}).bold().right(),
                                  label(QStringLiteral("Pç"), {120, 5.5, 14, 5}).bold().right(),
                                  label(QStringLiteral("Kg"), {135, 5.5, 20, 5}).bold().right(),
                                  label(QStringLiteral("Situação"), {157, 5.5, 28, 5}).bold()});
    // This group has no bands. It only keeps the lines of one production order on the same page.
    ops.section.groups.push_back(group(QStringLiteral("ID_TABELA_PCP")).keptTogether());
    // DESCRICAO exists in both cursors; here it is the production order's text, not the sales
    // order's.
    ops.section.detail = band(5, {field(QStringLiteral("ID_TABELA_PCP"), {0, 0, 15, 5}),
                                  field(QStringLiteral("DESCRICAO"), {16, 0, 40, 5}),
                                  field(QStringLiteral("DATA_PRODUCAO"), {57, 0, 24, 5}),
                                  field(QStringLiteral("DATA_ETIQUETA"), {82, 0, 22, 5}),
                                  field(QStringLiteral("QUANTIDADE_PRODUZIDA_U"), {105, 0, 14, 5}, QStringLiteral("#,0;-#,0")).right(),
                                  field(QStringLiteral("QUANTIDADE_PRODUZIDA_PC"), {120, 0, 14, 5}, QStringLiteral("#,0;-#,0")).right(),
                                  field(QStringLiteral("PRODUZIDO"), {135, 0, 20, 5}, qty).right(),
                                  field(QStringLiteral("DESCRICAO_SITUACAO"), {157, 0, 28, 5})});
    // Outer group first: products nest inside their order.
    layout.body.groups = {order, product};
    layout.body.detail = band(2).with(ops);
    return layout;
}

// Column order is a contract with fill(), which appends values by position, and with the reopen
// hook, which expects SEQUENCIAL_PRODUTO first in a production row.
SalesOrderReport::SalesOrderReport()
    : orders({QStringLiteral("ID_ORDEM_VENDA"), QStringLiteral("REFERENCIA"), QStringLiteral("REF_CLIENTE"),
              QStringLiteral("DESCRICAO"), QStringLiteral("PAIS_DESCRICAO"), QStringLiteral("RAZAO_SOCIAL"),
              QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
              QStringLiteral("PROGRAMADO"), QStringLiteral("PRODUZIDO"), QStringLiteral("A_PRODUZIR"),
              QStringLiteral("RAZAO_EMPRESA")})
    , production({QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("ID_TABELA_PCP"), QStringLiteral("DESCRICAO"),
                  QStringLiteral("DATA_PRODUCAO"), QStringLiteral("DATA_ETIQUETA"), QStringLiteral("QUANTIDADE_PRODUZIDA_U"),
                  QStringLiteral("QUANTIDADE_PRODUZIDA_PC"), QStringLiteral("PRODUZIDO"), QStringLiteral("DESCRICAO_SITUACAO")})
    , report(std::make_unique<Report>(salesOrderLayout()))
{
    // The report is given the addresses of this object's cursors and the hook below captures
    // `this`, so the object must stay in place while the report is used.
    report->setCursor(QStringLiteral("Q_Relatorio"), &orders);
    report->setCursor(QStringLiteral("Q_RelOrdemProducao"), &production);
    // A fixed issue time keeps the printed date, and so the reference text, the same on any day.
    report->setIssueTime(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    report->layout().element(QStringLiteral("logo"))->image()->data = logoPng();
    // Runs for each product row in each pass. Three products over a counting and an output pass
    // make reopenCount 6; nothing here resets it, so further exports add to it.
    report->onReopen(QStringLiteral("ordensProducao"), [this](const DataCursor &master) {
        ++reopenCount;
        const QVariant product = master.value(QStringLiteral("SEQUENCIAL_PRODUTO"));
        production.clear();
        for (const QVariantList &row : allProduction) {
            if (row.at(0) == product)
                production.append(row);
        }
    });
}

// Replaces the sample rows but leaves the production cursor alone until the next reopen. Numbers
// run on across products: with 3 per product, 501 gets 7001 to 7003, 502 gets 7004 to 7006 and 601
// gets 7007 to 7009.
void SalesOrderReport::fill(int productionOrdersPerProduct)
{
    const QString company = QStringLiteral("01 - FRIGORÍFICO MODELO S.A.");
    orders.clear();
    // A_PRODUZIR is stored, not computed, so it must be kept equal to PROGRAMADO minus PRODUZIDO:
    // 1200.5 - 1000.25 = 200.25.
    orders.append({10, QStringLiteral("OV-2024/010"), QStringLiteral("PO 7781"), QStringLiteral("Cortes bovinos congelados"),
                   QStringLiteral("China"), QStringLiteral("Beijing Foods Co."), 1001, QStringLiteral("Picanha congelada"), 501,
                   1200.5, 1000.25, 200.25, company});
    // Rows of one order stay adjacent and repeat its ID, so the order group doesn't break between
    // its two products.
    orders.append({10, QStringLiteral("OV-2024/010"), QStringLiteral("PO 7781"), QStringLiteral("Cortes bovinos congelados"),
                   QStringLiteral("China"), QStringLiteral("Beijing Foods Co."), 1002, QStringLiteral("Contrafilé congelado"), 502,
                   34.0, 30.0, 4.0, company});
    // Producing more than was sold gives -12.5, which exercises the negative half of the number
    // format.
    orders.append({20, QStringLiteral("OV-2024/020"), QStringLiteral("PO 9912"), QStringLiteral("Miúdos"),
                   QStringLiteral("Egito"), QStringLiteral("Cairo Meat Trading"), 2001, QStringLiteral("Fígado bovino"), 601,
                   100.0, 112.5, -12.5, company});
    allProduction.clear();
    int op = 7000;
    for (int product : {501, 502, 601}) {
        for (int i = 0; i < productionOrdersPerProduct; ++i) {
            ++op;
            // The remainders keep days within 1 to 28 and 2 to 28, valid February dates for any
            // count. The first row holds 10, 1200 and 250.75, printed as "10 1.200 250,750 Ativa".
            allProduction.push_back({product, op, QStringLiteral("Produção %1").arg(op), QDate(2024, 2, 1 + i % 28),
                                     QDate(2024, 2, 2 + i % 27), 10 + i, 1200 + i, 250.75 + i,
                                     i % 2 ? QStringLiteral("Concluida") : QStringLiteral("Ativa")});
        }
    }
}

} // namespace reporttest
