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
// Prints "<name> ours=<s> reference=<s> ratio=<r>".
#include "data/U_Datamodule_Library.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "ScreenBench.h"
#include "screens/export_order/InvoicesPanel.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"

#include <QApplication>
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

namespace {

using bench::Clock;
using bench::seconds;

struct Statement
{
    QByteArray text;
    std::vector<velta::data::EncodedValue> values;
};

// Opens the order in the list's record and shows it in the detail: painted, then the
// "Invoices" tab (the other tab with content) shown and painted, then closed.
void showOrder(TF_OrdemVendaExportacao &list, qint64 order)
{
    list.MainTable.close();
    list.MainTable.setParam(QStringLiteral("codigo_empresa"), 1.0);
    list.MainTable.setParam(QStringLiteral("CHAVE"), double(order));
    list.MainTable.setParam(QStringLiteral("CATEGORIA"), QStringLiteral("C"));
    list.MainTable.setParam(QStringLiteral("Situacao"), QStringLiteral("AB"));
    list.MainTable.open();
    if (list.MainTable.isEmpty()) {
        std::fprintf(stderr, "detail_bench: order %lld not found\n", static_cast<long long>(order));
        std::exit(2);
    }
    TF_OrdemVendaExportacaoDetalhe *detail = F_OrdemVendaExportacaoDetalhe;
    QTimer::singleShot(0, detail, [detail] {
        detail->repaint();
        detail->PageControl->setCurrentWidget(detail->tsInvoices);
        detail->repaint();
        detail->close();
    });
    detail->Consulta();
}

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

size_t bare(PGconn *c, const Statement &s)
{
    std::vector<const char *> ptrs;
    std::vector<int> lengths, formats;
    std::vector<Oid> oids;
    for (const auto &v : s.values) {
        ptrs.push_back(v.isNull ? nullptr : v.data.constData());
        lengths.push_back(int(v.data.size()));
        formats.push_back(v.binary ? 1 : 0);
        oids.push_back(v.oid);
    }
    PGresult *r = s.values.empty() ? PQexec(c, s.text.constData())
                                   : PQexecParams(c, s.text.constData(), int(ptrs.size()), oids.data(), ptrs.data(),
                                                  lengths.data(), formats.data(), 0);
    const auto st = PQresultStatus(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
        std::fprintf(stderr, "detail_bench: %s\n", PQresultErrorMessage(r));
        std::exit(3);
    }
    size_t bytes = 0;
    const int rows = PQntuples(r), cols = PQnfields(r);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            bytes += std::char_traits<char>::length(PQgetvalue(r, i, j));
    PQclear(r);
    return bytes;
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
    for (const auto &s : trace)
        bare(ref, s);
    double reference = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        for (const auto &s : trace)
            bare(ref, s);
        reference = std::min(reference, seconds(t0, Clock::now()));
    }
    PQfinish(ref);
    std::fprintf(stderr, "order %lld, %zu statements\n", static_cast<long long>(order), trace.size());
    std::printf("detail_open ours=%.4f reference=%.4f ratio=%.2f\n", ours, reference, ours / reference);
    std::printf("detail_open_with_construction ours=%.4f reference=%.4f ratio=%.2f\n", withConstruction, reference,
                withConstruction / reference);
    LibExit();
    PQfinish(hostConn);
    return 0;
}
