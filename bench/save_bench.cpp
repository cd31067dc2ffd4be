// The export order's save against the same statements through bare libpq.
//
//   save_bench DBNAME [ROUNDS]
// Connects with the PG* environment as velta_app (session set-up as the host does it, for the
// branch, company 2) to a demo database (scale 100 for meaningful figures). The benchmark
// builds its own order of the branch (a copy of the branch's newest contract order's header,
// described "savebench"): 50 items, two of them of the products of PF-LIVRE-002, which the
// order links, the others of the remaining products in turn; one producing company (the
// branch); a distribution row per product at half the product's quantity. The order is put back to that state
// (from a snapshot, by the PG* environment's own login) before every round, outside the
// timing, and removed at the end. Each round, outside the timing, the list opens the order
// in edit state, the detail shows it, "Proforma" takes PF-LIVRE-001 and is left. Median of
// ROUNDS (15), after warm-up rounds that leave both sides' statements prepared and planned:
//   ours      - the detail's Grava(): the checks, the header, the new proforma's producing
//               companies and products (the question after the post answered Yes by a
//               scripted dialog service, nothing shown) and the distribution refresh, in
//               one transaction;
//   reference - every statement that save sent (BEGIN and COMMIT included), with the same
//               values, through bare libpq: prepared once before the rounds
//               (PQexecPrepared), and unprepared (PQexecParams) for "_vs_unprepared".
// Prints "<name> ours=<s> reference=<s> ratio=<r>" (also the best round of each side, which
// a machine shared with other work disturbs less), the save's round trips by kind and the
// machine's load; on stderr, per statement, the median time from its sending to the next
// one's on our side against its time through bare libpq.
#include "data/U_Datamodule_Library.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "framework/core/ScriptedDialogService.h"
#include "AdminSql.h"
#include "ScreenBench.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "screens/export_order/VendaPanel.h"
#include "StatementReplay.h"

#include <QApplication>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace velta::entry;
using namespace velta::screens::export_order;
namespace DialogResult = velta::framework::core::DialogResult;
using velta::framework::core::ScopedDialogService;
using velta::framework::core::ScriptedDialogService;

namespace {

using bench::Clock;
using bench::exec;
using bench::median;
using bench::Replay;
using bench::scalar;
using bench::seconds;
using bench::Statement;
using bench::WarmUp;

constexpr int Company = 2;
constexpr int Items = 50;

void removeOrders(PGconn *admin)
{
    bench::removeOrders(admin, "savebench");
}

// The benchmark's order as the header describes it; its state is kept in the admin
// session's temporary tables for restore(). Returns its key.
std::string prepareOrder(PGconn *admin)
{
    removeOrders(admin);
    const std::string pf1 = scalar(admin, "SELECT id_proforma FROM velta_ven.proforma WHERE codigo_empresa = 2 "
                                          "AND numero_proforma = 'PF-LIVRE-001'");
    const std::string pf2 = scalar(admin, "SELECT id_proforma FROM velta_ven.proforma WHERE codigo_empresa = 2 "
                                          "AND numero_proforma = 'PF-LIVRE-002'");
    if (pf1.empty() || pf2.empty()) {
        std::fprintf(stderr, "save_bench: the demo's PF-LIVRE-001/002 are missing\n");
        std::exit(2);
    }
    const std::string order = scalar(admin, "SELECT nextval('velta_ven.sq_ordem_venda')");
    exec(admin, "INSERT INTO velta_ven.ordem_venda SELECT (jsonb_populate_record(NULL::velta_ven.ordem_venda, "
                "to_jsonb(o) || jsonb_build_object('id_ordem_venda', " + order + ", 'descricao', 'savebench', "
                "'id_proforma', " + pf2 + ", 'data_conclusao_expedicao', NULL, 'usuario_conclusao_expedicao', NULL, "
                "'situacao_conclusao_expedicao', 0))).* FROM velta_ven.ordem_venda o "
                "WHERE o.id_ordem_venda = (SELECT max(id_ordem_venda) FROM velta_ven.ordem_venda "
                "WHERE codigo_empresa = 2 AND categoria = 'C' AND tipo = 'ED' "
                "AND descricao <> 'savebench')");
    // PF-LIVRE-002's products first, then the other products with a technical sheet that
    // neither proforma has, in turn (the demo has fewer products than items).
    exec(admin, "INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, "
                "tipo_unidade, quantidade, valor_unitario, valor_unitario_fob, valor_frete, resumido, nome, "
                "id_ficha_tecnica) "
                "WITH p AS (SELECT pr.sequencial_produto, pr.descricao, pr.id_ficha_tecnica, row_number() OVER "
                "(ORDER BY pr.sequencial_produto NOT IN (SELECT pi.sequencial_produto FROM velta_ven.proforma_item pi "
                "WHERE pi.id_proforma = " + pf2 + "), pr.sequencial_produto) - 1 AS n, count(*) OVER () AS total "
                "FROM velta_ven.produto pr WHERE pr.id_ficha_tecnica IS NOT NULL AND pr.sequencial_produto NOT IN "
                "(SELECT pi.sequencial_produto FROM velta_ven.proforma_item pi WHERE pi.id_proforma = " + pf1
                + " AND pi.sequencial_produto IS NOT NULL)) "
                "SELECT nextval('velta_ven.sq_ordem_venda_item'), " + order + ", p.sequencial_produto, 'P', "
                "1000 + 10 * i, 4.5, 4.5, 0, 0, p.descricao, p.id_ficha_tecnica "
                "FROM generate_series(0, " + std::to_string(Items - 1) + ") i JOIN p ON p.n = i % p.total ORDER BY i");
    exec(admin, "INSERT INTO velta_ven.ordem_venda_linha_producao (id_ordem_venda_linha_producao, id_ordem_venda, "
                "codigo_empresa) VALUES (nextval('velta_ven.sq_ordem_venda_linha_producao'), " + order + ", 2)");
    exec(admin, "INSERT INTO velta_ven.item_distribuicao_producao (id_item_distribuicao_producao, id_ordem_venda, "
                "sequencial_produto, codigo_empresa, quantidade) "
                "SELECT nextval('velta_ven.sq_item_distribuicao_producao'), id_ordem_venda, sequencial_produto, 2, "
                "sum(quantidade) / 2 FROM velta_ven.ordem_venda_item WHERE id_ordem_venda = " + order
                + " GROUP BY id_ordem_venda, sequencial_produto");
    if (scalar(admin, "SELECT count(*) FROM velta_ven.ordem_venda_item WHERE id_ordem_venda = " + order)
        != std::to_string(Items)) {
        std::fprintf(stderr, "save_bench: the order did not get its %d items\n", Items);
        std::exit(2);
    }
    for (const char *t : {"ordem_venda", "ordem_venda_item", "ordem_venda_linha_producao", "item_distribuicao_producao"})
        exec(admin, std::string("CREATE TEMP TABLE sb_") + t + " AS SELECT * FROM velta_ven." + t
                        + " WHERE id_ordem_venda = " + order);
    return order;
}

// Puts the order back to its prepared state.
void restore(PGconn *admin, const std::string &order)
{
    exec(admin, "BEGIN");
    for (const char *t : {"item_distribuicao_producao", "ordem_venda_item", "ordem_venda_linha_producao"})
        exec(admin, std::string("DELETE FROM velta_ven.") + t + " WHERE id_ordem_venda = " + order);
    exec(admin, "DELETE FROM velta_ven.integracao_osgt WHERE chave = " + order + " AND tabela = 'ORDEM_VENDA'");
    exec(admin, "DELETE FROM velta_ven.ordem_venda WHERE id_ordem_venda = " + order);
    for (const char *t : {"ordem_venda", "ordem_venda_item", "ordem_venda_linha_producao", "item_distribuicao_producao"})
        exec(admin, std::string("INSERT INTO velta_ven.") + t + " SELECT * FROM sb_" + t);
    exec(admin, "COMMIT");
}

// The round's set-up: the order in edit state in the list's record, shown by the detail,
// PF-LIVRE-001 typed into "Proforma" and the field left; Yes queued for the question.
void prepareSave(TF_OrdemVendaExportacao &list, ScriptedDialogService &dialogs, double order)
{
    list.openOrders(double(Company), order, QStringLiteral("C"), QStringLiteral("AB"));
    velta::data::Dataset &t = list.MainTable;
    if (t.recordCount() != 1) {
        std::fprintf(stderr, "save_bench: the list does not find the order\n");
        std::exit(2);
    }
    t.edit();
    TF_OrdemVendaExportacaoDetalhe *detail = F_OrdemVendaExportacaoDetalhe;
    detail->hide();
    detail->MainTable = &t;
    detail->show();
    QApplication::processEvents();
    t.field(QStringLiteral("NUMERO_PROFORMA")).setValue(QStringLiteral("PF-LIVRE-001"));
    dialogs.clear();
    if (!detail->tsVenda->edtProformaExit()) {
        std::fprintf(stderr, "save_bench: PF-LIVRE-001 refused: %s\n", qPrintable(dialogs.texts().join(u'|')));
        std::exit(2);
    }
    dialogs.clear();
    dialogs.answer(DialogResult::Yes);
}

// Grava() of the detail; exits when the save did not go through as expected. Returns the
// times it took from its call to each statement it sent and to its return.
std::vector<Clock::time_point> timedSave(ScriptedDialogService &dialogs, velta::data::Connection &connection,
                                         std::vector<Statement> *trace)
{
    std::vector<Clock::time_point> stamps;
    stamps.reserve(16);
    connection.statementTrace = [&](const QByteArray &text, const std::vector<velta::data::EncodedValue> &values) {
        stamps.push_back(Clock::now());
        if (trace)
            trace->push_back({text, values});
    };
    stamps.push_back(Clock::now());
    try {
        F_OrdemVendaExportacaoDetalhe->Grava();
    } catch (...) {
        std::fprintf(stderr, "save_bench: the save failed: %s\n", qPrintable(dialogs.texts().join(u'|')));
        std::exit(3);
    }
    stamps.push_back(Clock::now());
    connection.statementTrace = nullptr;
    if (dialogs.pendingAnswers() != 0 || dialogs.unanswered() != 0) {
        std::fprintf(stderr, "save_bench: the save did not ask about the proforma's products\n");
        std::exit(3);
    }
    return stamps;
}

// Where a statement of the save goes.
const char *kindOf(const QByteArray &text)
{
    if (text == "BEGIN")
        return "begin";
    if (text == "COMMIT")
        return "commit";
    if (text.contains("AS qtd_invoice") && text.contains("AS id_proforma"))
        return "checks";
    if (text.contains("ordem_venda_linha_producao") && !text.contains("WITH"))
        return "producing companies";
    if (text.contains("INSERT INTO velta_ven.ordem_venda_item"))
        return "products";
    if (text.contains("item_distribuicao_producao"))
        return "distribution";
    if (text.trimmed().startsWith("UPDATE") && text.contains("velta_ven.ordem_venda "))
        return "header";
    return "other";
}

std::string roundTrips(const std::vector<Statement> &trace)
{
    static const char *const order[] = {"checks", "begin",        "header", "producing companies",
                                        "products", "distribution", "commit", "other"};
    std::map<std::string, int> counts;
    for (const Statement &s : trace) {
        const char *kind = kindOf(s.text);
        ++counts[kind];
        if (qstrcmp(kind, "other") == 0)
            std::fprintf(stderr, "other statement: %.120s\n", s.text.constData());
    }
    std::string out = "save_order_round_trips=" + std::to_string(trace.size()) + " (";
    bool first = true;
    for (const char *k : order)
        if (counts.count(k)) {
            out += (first ? "" : ", ") + std::string(k) + " " + std::to_string(counts[k]);
            first = false;
        }
    return out + ")";
}

std::string uptime()
{
    std::string out;
    if (FILE *p = popen("uptime", "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p))
            out += buffer;
        pclose(p);
    }
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

// The rounds' totals, and one phase of every round.
std::vector<double> totals(const std::vector<std::vector<double>> &rows)
{
    std::vector<double> out;
    for (const auto &row : rows) {
        double sum = 0;
        for (double v : row)
            sum += v;
        out.push_back(sum);
    }
    return out;
}

std::vector<double> column(const std::vector<std::vector<double>> &rows, size_t k)
{
    std::vector<double> out;
    for (const auto &row : rows)
        out.push_back(k < row.size() ? row[k] : 0);
    return out;
}

void print(const char *name, double ours, double reference)
{
    std::printf("%s ours=%.5f reference=%.5f ratio=%.2f\n", name, ours, reference, ours / reference);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: save_bench DBNAME [ROUNDS]\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char *db = argv[1];
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;

    PGconn *admin = PQconnectdb((std::string("dbname=") + db).c_str());
    if (PQstatus(admin) != CONNECTION_OK) {
        std::fprintf(stderr, "save_bench: %s", PQerrorMessage(admin));
        return 2;
    }
    const std::string order = prepareOrder(admin);
    const double orderKey = std::atof(order.c_str());

    PGconn *hostConn = bench::connectApp("save_bench", db, Company);
    velta::entry::moduleLoad();
    DBSync(nullptr, hostConn, nullptr);
    ScriptedDialogService dialogs;
    std::vector<Statement> trace;
    // Per round: the time to the first statement, then from each statement's sending to the
    // next one's (or to the return), so that each statement's round trip and what the
    // screen does around it show beside the bare replay's.
    std::vector<std::vector<double>> ourPhases;
    {
        ScopedDialogService scoped{dialogs};
        TF_OrdemVendaExportacao list;
        velta::data::Connection &connection = velta::data::DataModule_Library->Database1;
        for (int i = 0; i < WarmUp + rounds; ++i) {
            restore(admin, order);
            prepareSave(list, dialogs, orderKey);
            const auto stamps = timedSave(dialogs, connection, i == WarmUp ? &trace : nullptr);
            if (i < WarmUp)
                continue;
            std::vector<double> phases;
            for (size_t k = 1; k < stamps.size(); ++k)
                phases.push_back(seconds(stamps[k - 1], stamps[k]));
            ourPhases.push_back(phases);
        }
        F_OrdemVendaExportacaoDetalhe->hide();
    }
    const std::string trips = roundTrips(trace);
    if (trips.find("distribution") == std::string::npos || trips.find("products") == std::string::npos) {
        std::fprintf(stderr, "save_bench: the save left out the distribution or the products: %s\n", trips.c_str());
        return 3;
    }

    // Per round: each statement's time through bare libpq.
    PGconn *ref = bench::connectApp("save_bench", db, Company);
    auto replayed = [&](bool prepared) {
        Replay replay(ref, prepared);
        replay.prepareAll(trace);
        std::vector<std::vector<double>> rows;
        for (int i = 0; i < WarmUp + rounds; ++i) {
            restore(admin, order);
            std::vector<double> phases;
            for (const Statement &st : trace) {
                const auto t0 = Clock::now();
                replay.run(st);
                phases.push_back(seconds(t0, Clock::now()));
            }
            if (i >= WarmUp)
                rows.push_back(phases);
        }
        return rows;
    };
    const auto referencePhases = replayed(true);
    const auto unpreparedPhases = replayed(false);
    PQfinish(ref);
    removeOrders(admin);
    PQfinish(admin);
    LibExit();
    PQfinish(hostConn);

    const double ours = median(totals(ourPhases));
    const double reference = median(totals(referencePhases));
    std::fprintf(stderr, "order %s, %zu statements, %d rounds after %d warm-up rounds\n", order.c_str(), trace.size(),
                 rounds, WarmUp);
    std::fprintf(stderr, "medians in ms: ours (to the statement, then from it to the next) / reference\n");
    std::fprintf(stderr, "  before the first statement: %.3f\n", 1000 * median(column(ourPhases, 0)));
    for (size_t k = 0; k < trace.size(); ++k)
        std::fprintf(stderr, "  %-20s %.3f / %.3f\n", kindOf(trace[k].text), 1000 * median(column(ourPhases, k + 1)),
                     1000 * median(column(referencePhases, k)));
    auto listTotals = [](const char *name, const std::vector<std::vector<double>> &rows) {
        std::fprintf(stderr, "%s totals:", name);
        for (double t : totals(rows))
            std::fprintf(stderr, " %.2f", 1000 * t);
        std::fprintf(stderr, "\n");
    };
    listTotals("ours", ourPhases);
    listTotals("reference", referencePhases);
    print("save_order", ours, reference);
    print("save_order_vs_unprepared", ours, median(totals(unpreparedPhases)));
    const auto best = [](const std::vector<std::vector<double>> &rows) {
        const std::vector<double> t = totals(rows);
        return *std::min_element(t.begin(), t.end());
    };
    print("save_order_best", best(ourPhases), best(referencePhases));
    std::printf("%s\n", trips.c_str());
    std::printf("load: %s\n", uptime().c_str());
    return 0;
}
