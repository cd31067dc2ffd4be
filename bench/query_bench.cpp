// The sales order query screen's path against the same statements through bare libpq.
//
//   query_bench DBNAME [COMPANY [RUNS]]
// Connects with the PG* environment as velta_app (session set-up as the host does it) to a
// demo database (scale 100 for meaningful figures). Best of RUNS (5; more for profiling):
//   ours      - the screen's real path: show() runs FormShow (companies, the session's
//               company, Localizar), which focuses the first order (its products) and its
//               first product (its production orders); the clock stops when show() returns
//               with the three lists loaded;
//   reference - the same statements with the same parameters through PQexecParams, every
//               value read with PQgetvalue;
//   painted   - a bare Qt window of the screen's size running the same statements and
//               showing their rows in three table views over the results, painted once
//               (compared with the screen's construction, path and first paint).
// Prints "<name> ours=<s> reference=<s> ratio=<r>":
//   query_screen_path                   show() to the loaded lists, against the reference;
//   query_screen_path_with_construction the same with the screen's construction;
//   query_screen_path_to_first_paint    construction, path and the first paint of the
//                                       maximised window, against the reference;
//   query_screen_path_vs_painted_tables construction, path and first paint, against the
//                                       bare painted window.
#include "data/SqlText.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "ScreenBench.h"
#include "screens/query/ConsultaOrdensVendaSql.h"
#include "screens/query/U_ConsultaOrdensVenda.h"

#include <QApplication>
#include <QAbstractTableModel>
#include <QTableView>
#include <QVBoxLayout>

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace velta::entry;
using namespace velta::screens::query;

namespace {

using bench::Clock;
using bench::seconds;

// The leanest table model a bare Qt program would put over a result: cells read from the
// PGresult as they are drawn.
class ResultModel : public QAbstractTableModel
{
public:
    ~ResultModel() override { PQclear(m_result); }
    void setResult(PGresult *result)
    {
        beginResetModel();
        PQclear(m_result);
        m_result = result;
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_result ? 0 : PQntuples(m_result);
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_result ? 0 : PQnfields(m_result);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return QString::fromUtf8(PQgetvalue(m_result, index.row(), index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !m_result)
            return {};
        return QString::fromUtf8(PQfname(m_result, section));
    }

private:
    PGresult *m_result = nullptr;
};

// One statement through bare libpq: named parameters in the statement's order.
size_t bare(PGconn *c, const char *sql, const std::vector<std::pair<QString, QString>> &params,
            std::vector<std::string> *firstRow = nullptr, ResultModel *model = nullptr)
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
    if (model) {
        model->setResult(r);
        return bytes;
    }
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
    PGconn *conn = bench::connectApp("query_bench", argv[1], company);
    velta::entry::moduleLoad();
    DBSync(nullptr, conn, nullptr);

    double ours = 1e9, withConstruction = 1e9, toFirstPaint = 1e9, reference = 1e9, painted = 1e9;
    QSize screenSize;
    QString order, product;
    for (int run = 0; run < runs; ++run) {
        const auto t0 = Clock::now();
        auto tShow = t0;
        auto tLoaded = t0;
        auto tPainted = t0;
        {
            TF_ConsultaOrdensVenda screen;
            tShow = Clock::now();
            screen.show(); // FormShow: companies, Localizar, first order, first product
            tLoaded = Clock::now();
            if (!screen.Q_OrdensProducao.isActive()) {
                std::fprintf(stderr, "query_bench: the path did not reach the production orders\n");
                return 2;
            }
            QApplication::processEvents(); // the first paint
            // Closing and freeing the screen is not part of the path.
            tPainted = Clock::now();
            screenSize = screen.size();
            if (screen.Q_Produtos.isActive() && !screen.Q_Produtos.isEmpty()) {
                order = screen.Q_Produtos.field(QStringLiteral("ID_ORDEM_VENDA")).asString();
                product = screen.Q_Produtos.field(QStringLiteral("SEQUENCIAL_PRODUTO")).asString();
            }
            screen.close();
        }
        ours = std::min(ours, seconds(tShow, tLoaded));
        withConstruction = std::min(withConstruction, seconds(t0, tLoaded));
        toFirstPaint = std::min(toFirstPaint, seconds(t0, tPainted));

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
    // The same statements shown by a bare Qt window of the screen's size: three table views
    // over models reading the results, shown and painted once (a loop of its own,
    // after the screen's runs, so that neither warms the other).
    for (int run = 0; run < runs; ++run) {
        const auto p0 = Clock::now();
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        ResultModel orders, products, production;
        QTableView ordersView, productsView, productionView;
        bare(conn, velta::screens::query::sql::Q_Empresa, {});
        std::vector<std::string> firstOrder;
        bare(conn, velta::screens::query::sql::Q_OrdensVenda,
             {{"CODIGO_EMPRESA", QString::number(company)}, {"CATEGORIA", "C"}, {"Situacao", "A"}}, &firstOrder,
             &orders);
        if (!firstOrder.empty()) {
            bare(conn, velta::screens::query::sql::Q_Produtos,
                 {{"id_ordem_venda", QString::fromStdString(firstOrder[0])}}, nullptr, &products);
            bare(conn, velta::screens::query::sql::Q_OrdensProducao,
                 {{"ID_ORDEM_VENDA", order}, {"SEQUENCIAL_PRODUTO", product}}, nullptr, &production);
        }
        for (auto [view, model] : {std::pair{&ordersView, &orders}, std::pair{&productsView, &products},
                                   std::pair{&productionView, &production}}) {
            view->setModel(model);
            layout->addWidget(view);
        }
        window.resize(screenSize);
        window.show();
        QApplication::processEvents();
        painted = std::min(painted, seconds(p0, Clock::now()));
    }
    std::printf("query_screen_path ours=%.4f reference=%.4f ratio=%.2f\n", ours, reference, ours / reference);
    std::printf("query_screen_path_with_construction ours=%.4f reference=%.4f ratio=%.2f\n", withConstruction,
                reference, withConstruction / reference);
    std::printf("query_screen_path_to_first_paint ours=%.4f reference=%.4f ratio=%.2f\n", toFirstPaint,
                reference, toFirstPaint / reference);
    // The screen with its construction against a bare Qt window that runs the same
    // statements and shows their rows in three painted table views over the results.
    std::printf("query_screen_path_vs_painted_tables ours=%.4f reference=%.4f ratio=%.2f\n", toFirstPaint,
                painted, toFirstPaint / painted);
    LibExit();
    PQfinish(conn);
    return 0;
}
