// The sales order query screen's path against the same statements through bare libpq.
//
//   query_bench DBNAME [COMPANY [RUNS]]
// Connects with the PG* environment as velta_app (session set-up as the host does it) to a
// demo database (scale 100 for meaningful figures). Best of RUNS (5; more for profiling):
//   ours      - the screen's real path: FormShow (companies, Localizar), the first order's
//               products, the first product's production orders;
//   reference - the same statements with the same parameters through PQexecParams, every
//               value read with PQgetvalue.
// Prints "<name> ours=<s> reference=<s> ratio=<r>".
#include "ConsultaOrdensVendaSql.h"
#include "ModuleApplication.h"
#include "ModuleEntries.h"
#include "SqlText.h"
#include "U_ConsultaOrdensVenda.h"

#include <QApplication>

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

PGconn *connectApp(const char *db, int company)
{
    const std::string conninfo = std::string("user=velta_app dbname=") + db;
    PGconn *c = PQconnectdb(conninfo.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        std::fprintf(stderr, "query_bench: %s", PQerrorMessage(c));
        std::exit(2);
    }
    PQclear(PQexec(c, "SET ROLE velta_user"));
    PQclear(PQexec(c, "SELECT velta.set_nls_parameters()"));
    PQclear(PQexec(c, ("SELECT pkg_velta.set_empresa(" + std::to_string(company) + ")").c_str()));
    return c;
}

// One statement through bare libpq: named parameters in the statement's order.
size_t bare(PGconn *c, const char *sql, const std::vector<std::pair<QString, QString>> &params,
            std::vector<std::string> *firstRow = nullptr)
{
    const auto parsed = velta::data::parseSql(QString::fromUtf8(sql));
    std::vector<QByteArray> values;
    for (const QString &name : parsed.names) {
        for (const auto &[n, v] : params)
            if (n.compare(name, Qt::CaseInsensitive) == 0)
                values.push_back(v.toUtf8());
    }
    std::vector<const char *> ptrs;
    for (const auto &v : values)
        ptrs.push_back(v.constData());
    PGresult *r = PQexecParams(c, parsed.text.constData(), int(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "query_bench: %s", PQresultErrorMessage(r));
        std::exit(2);
    }
    size_t bytes = 0;
    for (int i = 0; i < PQntuples(r); ++i)
        for (int j = 0; j < PQnfields(r); ++j)
            bytes += std::char_traits<char>::length(PQgetvalue(r, i, j));
    if (firstRow && PQntuples(r) > 0)
        for (int j = 0; j < PQnfields(r); ++j)
            firstRow->push_back(PQgetvalue(r, 0, j));
    PQclear(r);
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: query_bench DBNAME [COMPANY [RUNS]]\n");
        return 2;
    }
    const int company = argc > 2 ? std::atoi(argv[2]) : 1;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    PGconn *conn = connectApp(argv[1], company);
    velta::entry::moduleLoad();
    DBSync(nullptr, conn, nullptr);

    double ours = 1e9, withConstruction = 1e9, reference = 1e9;
    QString order, product;
    for (int run = 0; run < runs; ++run) {
        const auto t0 = Clock::now();
        auto tShow = t0;
        auto t1 = t0;
        {
            TF_ConsultaOrdensVenda screen;
            tShow = Clock::now();
            screen.show(); // FormShow: companies, Localizar, first order, first product
            QApplication::processEvents(); // the first paint
            // The path ends with the screen painted; closing and freeing it is not part of it.
            t1 = Clock::now();
            if (screen.Q_Produtos.isActive() && !screen.Q_Produtos.isEmpty()) {
                order = screen.Q_Produtos.field(QStringLiteral("ID_ORDEM_VENDA")).asString();
                product = screen.Q_Produtos.field(QStringLiteral("SEQUENCIAL_PRODUTO")).asString();
            }
            screen.close();
        }
        withConstruction = std::min(withConstruction, seconds(t0, t1));
        ours = std::min(ours, seconds(tShow, t1));

        const auto r0 = Clock::now();
        bare(conn, velta::screens::query::sql::Q_Empresa, {});
        std::vector<std::string> first;
        bare(conn, velta::screens::query::sql::Q_OrdensVenda,
             {{"CODIGO_EMPRESA", QString::number(company)}, {"CATEGORIA", "C"}, {"Situacao", "A"}}, &first);
        if (!first.empty()) {
            bare(conn, velta::screens::query::sql::Q_Produtos, {{"id_ordem_venda", QString::fromStdString(first[0])}});
            bare(conn, velta::screens::query::sql::Q_OrdensProducao,
                 {{"ID_ORDEM_VENDA", order}, {"SEQUENCIAL_PRODUTO", product}});
        }
        const auto r1 = Clock::now();
        reference = std::min(reference, seconds(r0, r1));
    }
    // The path from show to the first product's production orders, and the same with the
    // screen's construction (widgets, grids, statements).
    std::printf("query_screen_path ours=%.4f reference=%.4f ratio=%.2f\n", ours, reference, ours / reference);
    std::printf("query_screen_path_with_construction ours=%.4f reference=%.4f ratio=%.2f\n", withConstruction,
                reference, withConstruction / reference);
    LibExit();
    PQfinish(conn);
    return 0;
}
