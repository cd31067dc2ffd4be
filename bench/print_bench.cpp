// The query screen's "&Imprime" with every listed order marked, against the same data
// fetched by the report's bare statements through libpq.
//
//   print_bench DBNAME [COMPANY [RUNS]]
// Connects with the PG* environment as velta_app (session set-up as the host does it) to a
// demo database (scale 100 for meaningful figures: 2 352 open orders with contract of
// company 1). The screen is shown and every order marked with "Selecionar Todos" (not
// timed). Best of RUNS (5):
//   ours        - the print handler with the report laid out to its last page in memory:
//                 the key list filled, the report's rows and its production orders read,
//                 every page laid out;
//   first page  - the print handler with the real preview window, until the preview has
//                 painted its first page (the preview is then cancelled);
//   reference   - the report's two statements (its rows, its production orders) with the
//                 key list already filled, through PQexecParams, every value read with
//                 PQgetvalue.
// Prints "print_report ours=<s> reference=<s> ratio=<r> first_page=<s> layout=<s> pages=<n>"
// (layout: the pages' layout alone, part of ours).
#include "data/SqlText.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "framework/report/Report.h"
#include "framework/report/ReportViewer.h"
#include "framework/report/U_Preview.h"
#include "ScreenBench.h"
#include "screens/query/ConsultaOrdensVendaSql.h"
#include "screens/query/U_ConsultaOrdensVenda.h"

#include <QApplication>
#include <QEvent>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace velta::entry;
using namespace velta::framework::report;
using namespace velta::screens::query;

namespace {

using bench::Clock;
using bench::seconds;

volatile size_t bytesRead = 0; // what the reference read, so that its reads stay

// One statement through bare libpq with the company as its only parameter (when it has
// one); every value read.
void bare(PGconn *c, const char *sql, int company)
{
    const auto parsed = velta::data::parseSql(QString::fromUtf8(sql));
    const std::string value = std::to_string(company);
    std::vector<const char *> values(size_t(parsed.names.size()), value.c_str());
    PGresult *r = PQexecParams(c, parsed.text.constData(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "print_bench: %s", PQresultErrorMessage(r));
        std::exit(2);
    }
    size_t bytes = 0;
    for (int i = 0; i < PQntuples(r); ++i)
        for (int j = 0; j < PQnfields(r); ++j)
            bytes += std::char_traits<char>::length(PQgetvalue(r, i, j));
    PQclear(r);
    bytesRead += bytes;
}

// Stops the clock when the preview's viewer has painted a page, then closes the preview.
class FirstPaint : public QObject
{
public:
    FirstPaint(TF_Preview &preview, Clock::time_point *at)
        : m_preview(preview)
        , m_at(at)
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool painted = event->type() == QEvent::Paint && m_preview.ppViewer1->pageCount() > 0;
        const bool result = QObject::eventFilter(watched, event);
        if (painted && !m_done) {
            m_done = true;
            *m_at = Clock::now();
            QMetaObject::invokeMethod(&m_preview, &QDialog::reject, Qt::QueuedConnection);
        }
        return result;
    }

private:
    TF_Preview &m_preview;
    Clock::time_point *m_at;
    bool m_done = false;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: print_bench DBNAME [COMPANY [RUNS]]\n");
        return 2;
    }
    const int company = argc > 2 ? std::atoi(argv[2]) : 1;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    PGconn *conn = bench::connectApp("print_bench", argv[1], company);
    velta::entry::moduleLoad();
    DBSync(nullptr, conn, nullptr);

    double ours = 1e9, firstPage = 1e9, reference = 1e9, layout = 1e9;
    int pages = 0;
    {
        TF_ConsultaOrdensVenda screen;
        screen.show();
        QApplication::processEvents();
        screen.b_SelecionarTodosClick();
        for (int run = 0; run < runs; ++run) {
            screen.previewReport = [&pages, &layout](Report &report) {
                RunInfo info;
                const auto l0 = Clock::now();
                report.allPages(&info);
                layout = std::min(layout, seconds(l0, Clock::now()));
                pages = info.pageCount;
            };
            const auto t0 = Clock::now();
            screen.b_imprimeClick();
            ours = std::min(ours, seconds(t0, Clock::now()));

            Clock::time_point shown{};
            screen.previewReport = [&screen, &shown](Report &report) {
                TF_Preview preview(&screen);
                FirstPaint watch(preview, &shown);
                preview.ppViewer1->viewport()->installEventFilter(&watch);
                preview.Execute(report);
            };
            const auto f0 = Clock::now();
            screen.b_imprimeClick();
            if (shown == Clock::time_point{}) {
                std::fprintf(stderr, "print_bench: the preview painted no page\n");
                return 2;
            }
            firstPage = std::min(firstPage, seconds(f0, shown));

            // The key list is filled by now (the handler's own session). The statements run
            // as the handler runs them: in a transaction without JIT compilation.
            const auto r0 = Clock::now();
            PQclear(PQexec(conn, "BEGIN"));
            PQclear(PQexec(conn, "SET LOCAL jit = off"));
            bare(conn, sql::Q_Relatorio, company);
            bare(conn, sql::Q_RelOrdemProducao, company);
            PQclear(PQexec(conn, "COMMIT"));
            reference = std::min(reference, seconds(r0, Clock::now()));
        }
        screen.close();
    }
    std::printf("print_report ours=%.4f reference=%.4f ratio=%.2f first_page=%.4f layout=%.4f pages=%d\n", ours, reference,
                ours / reference, firstPage, layout, pages);
    LibExit();
    PQfinish(conn);
    return 0;
}
