// Automatic invoice numbers under concurrency against bare libpq loops running the same
// statements.
//
//   numbering_bench [TEMPLATE [NUMBERS [WORKERS [ROUNDS]]]]
// Makes a scratch database from TEMPLATE (VELTA_TEST_TEMPLATE, else velta_template) by the
// PG* environment's own login, and drops it at the end: head office 1 numbering its invoices
// automatically under the mask "000000/LL" with the suffix "BR", its branch 2 whose orders
// are numbered (so every take goes through the branch's head office), 8 000 invoices already
// numbered (other suffixes: the free test finds none of the new numbers taken). WORKERS (8)
// threads each take NUMBERS (200) numbers of the branch, all from the one counter row. Each
// worker has its own save connection and counter connection as velta_app (the module's
// session set-up), made and freed on the main thread. Per round, the time from the start
// signal to the last worker's last number, divided by the numbers taken; median of ROUNDS
// (5), the three sides taking turns, each worker's first numbers (the warm-up that prepares
// and plans the statements) before the start signal:
//   ours              - NumeracaoInvoice::proximo() (the take on the counter connection, the
//                       free test on the save connection);
//   reference         - the same two statements (the texts of NumeracaoInvoiceSql.h, the
//                       placeholders numbered) prepared once per connection and run through
//                       PQexecPrepared, the number formatted with snprintf in between;
//   reference (bare)  - the take alone, the free test left out ("_vs_take_only").
// Prints "<name> ours=<s> reference=<s> ratio=<r>" per number, and on stderr the machine's
// load and the best round of each side.
#include "AdminSql.h"
#include "data/Connection.h"
#include "data/SqlText.h"
#include "screens/order_lines/NumeracaoInvoice.h"
#include "screens/order_lines/NumeracaoInvoiceSql.h"

#include <QCoreApplication>

#include <libpq-fe.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using velta::data::Connection;
using velta::screens::order_lines::NumeracaoInvoice;
namespace sql = velta::screens::order_lines::sql;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Branch = 2;

const char *const Fixture = R"SQL(
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'MATRIZ'), (2, 'FILIAL');
INSERT INTO velta_fis.filial (codigo_empresa_filial, codigo_empresa) VALUES (2, 1);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa, numeracao_automatica_invoice, ultimo_numero_invoice,
                                            sufixo_numeracao_invoice, mascara_numero_invoice) VALUES
  (1, 1, 0, 'BR', '000000/LL;1;_'), (2, 1, 0, NULL, NULL);
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria) VALUES (1, 2, 'Filial', 'C');
INSERT INTO velta_ven.invoice (id_invoice, id_ordem_venda, numero_invoice)
  SELECT g, 1, lpad(g::text, 6, '0') || '/AR' FROM generate_series(1, 8000) g;
ANALYZE velta_ven.invoice;
ANALYZE velta_ven.parametro_exportacao;
ANALYZE velta_fis.filial;
)SQL";

std::string env(const char *name, const char *fallback)
{
    const char *v = std::getenv(name);
    return v && *v ? v : fallback;
}

PGconn *connectOrExit(const std::string &conninfo)
{
    PGconn *c = PQconnectdb(conninfo.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        std::fprintf(stderr, "numbering_bench: %s", PQerrorMessage(c));
        std::exit(2);
    }
    PQsetNoticeProcessor(c, [](void *, const char *) {}, nullptr);
    return c;
}

// The application login with the module's session set-up.
PGconn *connectApp(const std::string &db)
{
    PGconn *c = connectOrExit("user=velta_app dbname=" + db);
    bench::exec(c, "SET ROLE velta_user");
    bench::exec(c, "SELECT velta.set_nls_parameters()");
    bench::exec(c, "SELECT pkg_velta.set_empresa(1)");
    return c;
}

void prepare(PGconn *c, const char *name, const char *statement)
{
    const QByteArray text = velta::data::parseSql(QString::fromUtf8(statement)).text;
    PGresult *r = PQprepare(c, name, text.constData(), 0, nullptr);
    if (PQresultStatus(r) != PGRES_COMMAND_OK) {
        std::fprintf(stderr, "numbering_bench: %s", PQresultErrorMessage(r));
        std::exit(3);
    }
    PQclear(r);
}

PGresult *runPrepared(PGconn *c, const char *name, std::initializer_list<const char *> values)
{
    const std::vector<const char *> v(values);
    PGresult *r = PQexecPrepared(c, name, int(v.size()), v.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "numbering_bench: %s", PQresultErrorMessage(r));
        std::exit(3);
    }
    return r;
}

// The bare loop's take of one number: the counter's UPDATE ... RETURNING, and with the free
// test the number, padded as the mask asks, looked for on the save connection.
void bareNumber(PGconn *counter, PGconn *save, bool freeTest)
{
    PGresult *r = runPrepared(counter, "take", {"2"});
    if (PQntuples(r) != 1) {
        std::fprintf(stderr, "numbering_bench: the counter gave no row\n");
        std::exit(3);
    }
    const long long n = std::atoll(PQgetvalue(r, 0, 1));
    const char *suffix = PQgetvalue(r, 0, 2);
    char padded[64], simple[64];
    std::snprintf(padded, sizeof padded, "%06lld/%s", n, suffix);
    std::snprintf(simple, sizeof simple, "%lld/%s", n, suffix);
    PQclear(r);
    if (!freeTest)
        return;
    PGresult *u = runPrepared(save, "used", {padded, simple});
    if (std::atoi(PQgetvalue(u, 0, 0)) != 0) {
        std::fprintf(stderr, "numbering_bench: number %s in use\n", padded);
        std::exit(3);
    }
    PQclear(u);
}

struct Ours
{
    std::unique_ptr<Connection> save, counter;
    std::unique_ptr<NumeracaoInvoice> numbering;
};

struct Bare
{
    PGconn *save = nullptr;
    PGconn *counter = nullptr;
};

// Runs `take` numbers times per worker on `workers` threads after `warmUp` untimed takes
// each; the seconds from the start signal to the last worker's end.
template <typename Take>
double timed(int workers, int warmUp, int numbers, Take take)
{
    std::latch ready(workers), start(1);
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back([&, w] {
            for (int i = 0; i < warmUp; ++i)
                take(w);
            ready.count_down();
            start.wait();
            for (int i = 0; i < numbers; ++i)
                take(w);
        });
    ready.wait();
    const auto t0 = Clock::now();
    start.count_down();
    for (std::thread &t : threads)
        t.join();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The scratch database, dropped at every exit (a failure's too).
std::string scratch;

void dropScratch()
{
    if (scratch.empty())
        return;
    PGconn *admin = PQconnectdb("dbname=postgres");
    PQclear(PQexec(admin, ("DROP DATABASE IF EXISTS " + scratch + " WITH (FORCE)").c_str()));
    PQfinish(admin);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::string templ = argc > 1 ? argv[1] : env("VELTA_TEST_TEMPLATE", "velta_template");
    const int numbers = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    const int workers = argc > 3 ? std::max(1, std::atoi(argv[3])) : 8;
    const int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 5;
    const int warmUp = bench::WarmUp;

    const std::string db = "numbering_bench_" + std::to_string(getpid());
    PGconn *admin = connectOrExit("dbname=postgres");
    bench::exec(admin, "DROP DATABASE IF EXISTS " + db + " WITH (FORCE)");
    bench::exec(admin, "CREATE DATABASE " + db + " TEMPLATE " + templ);
    PQfinish(admin);
    scratch = db;
    std::atexit(dropScratch);
    {
        PGconn *fixture = connectOrExit("dbname=" + db);
        bench::exec(fixture, Fixture);
        PQfinish(fixture);
    }

    // Every connection made here, on the main thread; the workers only use them.
    const QString conninfo = QString::fromStdString("user=velta_app dbname=" + db);
    std::vector<Ours> ours(static_cast<size_t>(workers));
    for (Ours &o : ours) {
        o.save = std::make_unique<Connection>(QStringLiteral("Data_Base"));
        o.counter = std::make_unique<Connection>(QStringLiteral("Counter"));
        o.save->open(conninfo);
        o.counter->open(conninfo);
        o.numbering = std::make_unique<NumeracaoInvoice>(*o.save, *o.counter);
    }
    std::vector<Bare> bare(static_cast<size_t>(workers));
    for (Bare &b : bare) {
        b.save = connectApp(db);
        b.counter = connectApp(db);
        prepare(b.counter, "take", sql::Q_ProximoNumeroInvoice);
        prepare(b.save, "used", sql::Q_NumeroInvoiceUsado);
    }

    std::vector<double> tOurs, tRef, tTake;
    for (int round = 0; round < rounds; ++round) {
        tOurs.push_back(timed(workers, warmUp, numbers, [&](int w) {
            const NumeracaoInvoice::Numero n = ours[size_t(w)].numbering->proximo(Branch);
            if (n.empresaMatriz != 1 || n.texto.size() != 9) {
                std::fprintf(stderr, "numbering_bench: unexpected number %s\n", qPrintable(n.texto));
                std::exit(3);
            }
        }));
        tRef.push_back(timed(workers, warmUp, numbers, [&](int w) {
            bareNumber(bare[size_t(w)].counter, bare[size_t(w)].save, true);
        }));
        tTake.push_back(timed(workers, warmUp, numbers, [&](int w) {
            bareNumber(bare[size_t(w)].counter, bare[size_t(w)].save, false);
        }));
    }
    // Every take went to the head office's counter and none was skipped as used.
    {
        PGconn *check = connectOrExit("dbname=" + db);
        const long long taken = std::atoll(bench::scalar(check, "SELECT ultimo_numero_invoice FROM "
                                                                "velta_ven.parametro_exportacao WHERE codigo_empresa = 1")
                                               .c_str());
        PQfinish(check);
        if (taken != 3LL * rounds * workers * (warmUp + numbers)) {
            std::fprintf(stderr, "numbering_bench: the counter stands at %lld\n", taken);
            return 3;
        }
    }
    const double per = double(workers) * numbers;
    const double mOurs = bench::median(tOurs) / per, mRef = bench::median(tRef) / per,
                 mTake = bench::median(tTake) / per;
    std::printf("invoice_numbering ours=%.6f reference=%.6f ratio=%.2f\n", mOurs, mRef, mOurs / mRef);
    std::printf("invoice_numbering_vs_take_only ours=%.6f reference=%.6f ratio=%.2f\n", mOurs, mTake,
                mOurs / mTake);
    std::fflush(stdout);
    std::fprintf(stderr, "%d workers x %d numbers, %d rounds; best per number ours=%.6f reference=%.6f "
                         "take_only=%.6f; load %s\n",
                 workers, numbers, rounds, *std::min_element(tOurs.begin(), tOurs.end()) / per,
                 *std::min_element(tRef.begin(), tRef.end()) / per,
                 *std::min_element(tTake.begin(), tTake.end()) / per, bench::loadAverage().c_str());

    for (Bare &b : bare) {
        PQfinish(b.save);
        PQfinish(b.counter);
    }
    ours.clear();
    return 0;
}
