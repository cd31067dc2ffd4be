// Repeated statements of the screens against bare libpq loops that run the same statements
// prepared once, and unprepared.
//
//   prepared_bench DBNAME [COMPANY [RUNS]]
// Connects with the PG* environment as velta_app (session set-up as the host does it) to a
// demo database (scale 100 for meaningful figures). Best of RUNS (5), each after a warm-up
// run, so that both sides run with their statements prepared:
//   query_focus_100    - the query screen shown, then 100 orders focused in turn (each
//                        loads the order's products and the first product's production
//                        orders);
//   detail_open_50     - one list and detail open 50 orders in turn, each shown in
//                        consultation, painted, its "Invoices" tab shown and painted
//                        (as detail_bench does it); the "_data" lines count only the time
//                        until the detail has its data (up to its first paint, and the
//                        change of tab without its repaint);
//   reference          - every statement the path sent, with the same values, through bare
//                        libpq, every value read: prepared once before the runs
//                        (PQprepare / PQexecPrepared), or unprepared (PQexecParams) for the
//                        "_vs_unprepared" lines.
// Prints "<name> ours=<s> reference=<s> ratio=<r>".
#include "data/U_Datamodule_Library.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "DetailPath.h"
#include "ScreenBench.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "screens/query/U_ConsultaOrdensVenda.h"

#include <QApplication>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace velta::entry;
using namespace velta::screens::export_order;
using namespace velta::screens::query;

namespace {

using bench::Clock;
using bench::seconds;
using bench::Replay;
using bench::Statement;

// The statements sent by the module's connection while `path` runs.
std::vector<Statement> traced(const std::function<void()> &path)
{
    std::vector<Statement> trace;
    auto &db = velta::data::DataModule_Library->Database1;
    db.statementTrace = [&trace](const QByteArray &text, const std::vector<velta::data::EncodedValue> &values) {
        trace.push_back({text, values});
    };
    path();
    db.statementTrace = nullptr;
    return trace;
}

// Best time of `runs` runs of `f`; with `data`, also the best of the part of each run that
// the path counts as loading its data (DetailPath.h: without painting).
double best(int runs, const std::function<void()> &f, double *data = nullptr)
{
    double b = 1e9;
    double d = 1e9;
    for (int i = 0; i < runs; ++i) {
        bench::dataSeconds = 0;
        const auto t0 = Clock::now();
        f();
        b = std::min(b, seconds(t0, Clock::now()));
        d = std::min(d, bench::dataSeconds);
    }
    if (data)
        *data = d;
    return b;
}

void print(const char *name, double ours, double reference)
{
    std::printf("%s ours=%.4f reference=%.4f ratio=%.2f\n", name, ours, reference, ours / reference);
}

// Times the path and both replays of its statements; prints the two lines of `name`.
void compare(const char *name, PGconn *ref, int runs, const std::function<void()> &path, bool dataLine = false)
{
    path(); // warm-up: the module's statements prepared
    const std::vector<Statement> trace = traced(path);
    double data = 0;
    const double ours = best(runs, path, &data);
    Replay prepared(ref, true);
    prepared.prepareAll(trace);
    prepared.run(trace);
    const double once = best(runs, [&] { prepared.run(trace); });
    Replay unprepared(ref, false);
    unprepared.run(trace);
    const double each = best(runs, [&] { unprepared.run(trace); });
    std::fprintf(stderr, "%s: %zu statements\n", name, trace.size());
    print(name, ours, once);
    print((std::string(name) + "_vs_unprepared").c_str(), ours, each);
    if (dataLine) {
        // Until the screen has its data, as the other screen paths stop their clocks; the
        // painting is the difference to the line above.
        print((std::string(name) + "_data").c_str(), data, once);
        print((std::string(name) + "_data_vs_unprepared").c_str(), data, each);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: prepared_bench DBNAME [COMPANY [RUNS]]\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char *db = argv[1];
    const int company = argc > 2 ? std::atoi(argv[2]) : 1;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;

    PGconn *hostConn = bench::connectApp("prepared_bench", db, company);
    velta::entry::moduleLoad();
    DBSync(nullptr, hostConn, nullptr);
    PGconn *ref = bench::connectApp("prepared_bench", db, company);

    {
        TF_ConsultaOrdensVenda screen;
        screen.show();
        QApplication::processEvents();
        if (screen.Q_OrdensVenda.rowCount() < 100) {
            std::fprintf(stderr, "prepared_bench: fewer than 100 open orders\n");
            return 2;
        }
        compare("query_focus_100", ref, runs, [&screen] {
            screen.Q_OrdensVenda.first();
            for (int i = 0; i < 100; ++i)
                screen.Q_OrdensVenda.next();
        });
    }

    std::vector<qint64> orders;
    {
        PGresult *r = PQexec(ref, ("SELECT id_ordem_venda FROM velta_ven.ordem_venda WHERE codigo_empresa = "
                                   + std::to_string(company) + " AND categoria = 'C' ORDER BY id_ordem_venda DESC LIMIT 50")
                                      .c_str());
        for (int i = 0; i < PQntuples(r); ++i)
            orders.push_back(std::atoll(PQgetvalue(r, i, 0)));
        PQclear(r);
    }
    {
        TF_OrdemVendaExportacao list;
        compare(
            "detail_open_50", ref, runs,
            [&] {
                for (qint64 order : orders)
                    bench::showOrder(list, order, company);
            },
            true);
    }
    PQfinish(ref);
    LibExit();
    PQfinish(hostConn);
    return 0;
}
