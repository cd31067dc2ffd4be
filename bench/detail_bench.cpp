// The export order detail opened on one order against the same statements through bare
// libpq.
//
//   detail_bench DBNAME [ORDER [RUNS]]
// Connects with the PG* environment as velta_app (session set-up as the host does it) to a
// demo database (scale 100 for meaningful figures). ORDER defaults to the newest open order
// with contract of company 1 that has an invoice. Best of RUNS (5):
//   ours      - the list's record opened on the order, the detail shown in consultation
//               and painted, then the "Invoices" tab (the other tab with content) shown
//               and painted, the screen closed: by one list and detail that exist already
//               (detail_open), and as "Detalhes" of the query screen does it, creating the
//               list (and with it the detail) and freeing it each time
//               (detail_open_with_construction);
//   reference - every statement that path sent, with the same values, through
//               PQexecParams, every value read with PQgetvalue.
// The detail is painted when the window system first shows it (waited for, as the start-up
// benchmark waits for the query screen's first paint).
// And the first "Detalhes" of a process (detail_cold): RUNS fresh processes each show the
// query screen (painted), find the order in its list of all situations and press
// "Detalhes" on it four times, the query screen made active again after each press as the
// window system does when the detail closes: the first press, which builds every kind of
// widget and reads every picture the detail needs for the first time in the process
// (ours), against the best of the three later presses (reference), best of RUNS each.
// Prints "<name> ours=<s> reference=<s> ratio=<r>".
#include "data/U_Datamodule_Library.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "framework/editors/TRadioGroup.h"
#include "DetailPath.h"
#include "ScreenBench.h"
#include "screens/export_order/InvoicesPanel.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "screens/query/U_ConsultaOrdensVenda.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTabWidget>
#include <QTimer>

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace velta::entry;
using namespace velta::screens::export_order;
using namespace velta::screens::query;

namespace {

using bench::Clock;
using bench::seconds;

using bench::CloseDetailWhenPainted;
using bench::showOrder;
using bench::Statement;

// The path of "Detalhes": the list (and with it the detail) created, the order shown, the
// list freed. With a trace, the statements it sent.
void detailsPath(qint64 order, std::vector<Statement> *trace)
{
    auto &db = velta::data::DataModule_Library->Database1;
    if (trace)
        db.statementTrace = [trace](const QByteArray &text, const std::vector<velta::data::EncodedValue> &values) {
            trace->push_back({text, values});
        };
    {
        auto list = std::make_unique<TF_OrdemVendaExportacao>();
        showOrder(*list, order);
    }
    db.statementTrace = nullptr;
}

// Runs the event loop until the window has been painted (at most two seconds).
void waitUntilPainted(QWidget *window)
{
    struct Watch : QObject
    {
        QWidget *window = nullptr;
        bool painted = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            painted = painted || (watched == window && event->type() == QEvent::Paint);
            return false;
        }
    } watch;
    watch.window = window;
    qApp->installEventFilter(&watch);
    QElapsedTimer waited;
    waited.start();
    while (!watch.painted && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    qApp->removeEventFilter(&watch);
}

// Makes the window the active one again, as the window system does when a modal window
// over it closes, and lets it repaint.
void reactivate(QWidget *window)
{
    window->activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != window && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

// The child process of detail_cold: the query screen shown and painted, the order chosen in
// its list, then "Detalhes" pressed four times. Prints "first=<s> later=<s>" (later: the best
// of the last three).
int firstDetails(const char *db, qint64 order)
{
    PGconn *hostConn = bench::connectApp("detail_bench", db, 1);
    velta::entry::moduleLoad();
    DBSync(nullptr, hostConn, nullptr);
    int rc = 0;
    {
        TF_ConsultaOrdensVenda screen;
        screen.show();
        waitUntilPainted(&screen);
        screen.gpSituacao->setValue(QStringLiteral("AB"));
        screen.B_LocalizaClick();
        if (!screen.Q_OrdensVenda.locate(QStringLiteral("ID_ORDEM_VENDA"), double(order))) {
            std::fprintf(stderr, "detail_bench: order %lld is not in the query screen\n", static_cast<long long>(order));
            rc = 2;
        }
        double first = 0, later = 1e9;
        for (int i = 0; i < 4 && rc == 0; ++i) {
            CloseDetailWhenPainted closer;
            const auto t0 = Clock::now();
            screen.b_detalheClick();
            const double took = seconds(t0, Clock::now());
            if (i == 0)
                first = took;
            else
                later = std::min(later, took);
            reactivate(&screen);
        }
        if (rc == 0)
            std::printf("first=%.6f later=%.6f\n", first, later);
    }
    LibExit();
    PQfinish(hostConn);
    return rc;
}

// detail_cold: firstDetails in `runs` fresh processes; the best first and later presses.
bool coldFigures(const char *db, qint64 order, int runs, double *first, double *later)
{
    *first = *later = 1e9;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--first-details"), QString::fromLocal8Bit(db), QString::number(order)});
        if (!child.waitForFinished(120000) || child.exitCode() != 0)
            return false;
        const QString out = QString::fromLatin1(child.readAllStandardOutput()).trimmed();
        const QStringList parts = out.split(QLatin1Char(' '));
        if (parts.size() != 2 || !parts[0].startsWith(QLatin1String("first=")) || !parts[1].startsWith(QLatin1String("later=")))
            return false;
        *first = std::min(*first, parts[0].mid(6).toDouble());
        *later = std::min(*later, parts[1].mid(6).toDouble());
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: detail_bench DBNAME [ORDER [RUNS]]\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--first-details") == 0)
        return firstDetails(argv[2], std::atoll(argv[3]));
    const char *db = argv[1];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;

    PGconn *hostConn = bench::connectApp("detail_bench", db, 1);
    qint64 order = argc > 2 ? std::atoll(argv[2]) : 0;
    if (order == 0) {
        PGresult *r = PQexec(hostConn, "SELECT max(o.id_ordem_venda) FROM velta_ven.ordem_venda o "
                                       "WHERE o.codigo_empresa = 1 AND o.categoria = 'C' "
                                       "AND EXISTS (SELECT 1 FROM velta_ven.invoice i "
                                       "WHERE i.id_ordem_venda = o.id_ordem_venda)");
        order = std::atoll(PQgetvalue(r, 0, 0));
        PQclear(r);
    }
    velta::entry::moduleLoad();
    DBSync(nullptr, hostConn, nullptr);

    std::vector<Statement> trace;
    detailsPath(order, &trace); // warm-up, and the statements of the path
    double withConstruction = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        detailsPath(order, nullptr);
        withConstruction = std::min(withConstruction, seconds(t0, Clock::now()));
    }
    // The same order shown again and again by one list and detail (as the list's Altera
    // does): the opening of the detail itself, without building the screens.
    double ours = 1e9;
    {
        TF_OrdemVendaExportacao list;
        showOrder(list, order);
        for (int i = 0; i < runs; ++i) {
            const auto t0 = Clock::now();
            showOrder(list, order);
            ours = std::min(ours, seconds(t0, Clock::now()));
        }
    }

    PGconn *ref = bench::connectApp("detail_bench", db, 1);
    bench::Replay replay(ref, false);
    replay.run(trace);
    double reference = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        replay.run(trace);
        reference = std::min(reference, seconds(t0, Clock::now()));
    }
    PQfinish(ref);
    std::fprintf(stderr, "order %lld, %zu statements\n", static_cast<long long>(order), trace.size());
    std::printf("detail_open ours=%.4f reference=%.4f ratio=%.2f\n", ours, reference, ours / reference);
    std::printf("detail_open_with_construction ours=%.4f reference=%.4f ratio=%.2f\n", withConstruction, reference,
                withConstruction / reference);
    LibExit();
    PQfinish(hostConn);

    double first = 0, later = 0;
    if (!coldFigures(db, order, runs, &first, &later)) {
        std::fprintf(stderr, "detail_bench: the first-details run failed\n");
        return 3;
    }
    std::printf("detail_cold ours=%.4f reference=%.4f ratio=%.2f\n", first, later, first / later);
    return 0;
}
