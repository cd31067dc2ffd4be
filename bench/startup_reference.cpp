// The bare reference of the start-up benchmark: a Qt program that connects with libpq, runs
// the session set-up and the statements the query screen runs when it is shown (companies,
// the company's open orders with contract, the first order's products, the first product's
// production orders; every value read), then shows one maximised QWidget and reports when it
// has been painted, as velta_host --quit-after-first-paint does.
//
//   startup_reference [CONNINFO [COMPANY]]      (default: "user=velta_app", company 1)
// Prints "first_paint_ns=<CLOCK_REALTIME in nanoseconds>". Run by startup_bench.sh.
#include "data/SqlText.h"
#include "screens/query/ConsultaOrdensVendaSql.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

using namespace velta::screens::query;

namespace {

volatile size_t bytesRead = 0; // keeps the reading of every value

[[noreturn]] void die(const char *what, const char *message)
{
    std::fprintf(stderr, "startup_reference: %s: %s", what, message);
    std::exit(2);
}

// Runs one statement with named parameters bound in the statement's order; reads every value
// and returns the first row's (none when the result is empty).
std::vector<std::string> run(PGconn *c, const char *sql, const std::vector<std::pair<QString, std::string>> &params)
{
    const auto parsed = velta::data::parseSql(QString::fromUtf8(sql));
    std::vector<const char *> values;
    for (const QString &name : parsed.names)
        for (const auto &[n, v] : params)
            if (n.compare(name, Qt::CaseInsensitive) == 0)
                values.push_back(v.c_str());
    PGresult *r = PQexecParams(c, parsed.text.constData(), int(values.size()), nullptr, values.data(), nullptr,
                               nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        die("statement", PQresultErrorMessage(r));
    std::vector<std::string> first;
    size_t bytes = 0;
    for (int i = 0; i < PQntuples(r); ++i)
        for (int j = 0; j < PQnfields(r); ++j) {
            bytes += std::char_traits<char>::length(PQgetvalue(r, i, j));
            if (i == 0)
                first.emplace_back(PQgetvalue(r, i, j));
        }
    PQclear(r);
    bytesRead = bytesRead + bytes;
    return first;
}

void exec(PGconn *c, const char *sql)
{
    PGresult *r = PQexec(c, sql);
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
        die("set-up", PQresultErrorMessage(r));
    PQclear(r);
}

class FirstPaint : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_painted)
            return;
        m_painted = true;
        QTimer::singleShot(0, qApp, [] {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("first_paint_ns=%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QApplication::quit();
        });
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const char *conninfo = argc > 1 ? argv[1] : "user=velta_app";
    const std::string company = argc > 2 ? argv[2] : "1";

    PGconn *c = PQconnectdb(conninfo);
    if (PQstatus(c) != CONNECTION_OK)
        die("connect", PQerrorMessage(c));
    exec(c, "SET ROLE velta_user");
    exec(c, "SELECT velta.set_nls_parameters()");
    exec(c, ("SELECT pkg_velta.set_empresa(" + std::to_string(std::atoi(company.c_str())) + ")").c_str());

    namespace sql = velta::screens::query::sql;
    run(c, sql::Q_Empresa, {});
    const auto order = run(c, sql::Q_OrdensVenda, {{"CODIGO_EMPRESA", company}, {"CATEGORIA", "C"}, {"Situacao", "A"}});
    if (!order.empty()) {
        // ID_ORDEM_VENDA is the list's first column; the products carry SEQUENCIAL_PRODUTO
        // third and ID_ORDEM_VENDA fourth.
        const auto product = run(c, sql::Q_Produtos, {{"id_ordem_venda", order[0]}});
        if (product.size() > 3)
            run(c, sql::Q_OrdensProducao, {{"ID_ORDEM_VENDA", product[3]}, {"SEQUENCIAL_PRODUTO", product[2]}});
    }

    FirstPaint window;
    window.showMaximized();
    const int rc = app.exec();
    PQfinish(c);
    return rc;
}
