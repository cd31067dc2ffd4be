// A grid of three levels (invoices, their containers, each container's contents) on an order
// of 50 invoices x 20 containers x 30 content lines, fully expanded, against bare Qt and libpq.
//
//   mdgrid_bench [ROUNDS] [--shot FILE.png]
// Builds a scratch database of its own (CREATE DATABASE by the PG* environment's login, three
// tables filled with generate_series, dropped at the end). Offscreen, median of ROUNDS (5)
// after a warm-up round, wall-clock seconds:
//   mdgrid_data    ours: the three levels' datasets opened for the order (one statement each);
//                  reference: the same three statements, prepared once, through bare libpq,
//                  every value read;
//   mdgrid_expand  ours: a TDBGrid over the invoices with the two detail levels attached,
//                  expandAll() and the lay-out settled (1 050 nested grids);
//                  reference: a bare QTableView over a QStandardItemModel filled with the same
//                  31 050 rows flattened (the texts formatted from the libpq results);
//   mdgrid_paint   the window showing the expanded grid rendered (QWidget::grab), against the
//                  bare table's window of the same size;
//   mdgrid_scroll  the top grid scrolled through from top to bottom a page at a time, each
//                  page repainted, against the bare table scrolled through its pages.
// And the memory kept by the expanded grid and by the bare table: the growth of the resident
// set and of the heap in use (mallinfo2) from before the grid is made to after it is painted
// (measured once, ours first, in a fresh process).
// With --shot FILE the window (first invoice and its first two containers expanded) is saved
// as a PNG, and the fully expanded grid scrolled to its middle as FILE-middle.png.
#include "data/Connection.h"
#include "data/Dataset.h"
#include "data/DataSource.h"
#include "framework/grid/GridLevel.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"
#include "AdminSql.h"
#include "ScreenBench.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <libpq-fe.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace velta::framework::grid;
using bench::Clock;
using bench::seconds;

namespace {

constexpr int Invoices = 50, Containers = 20, Lines = 30;
constexpr int Order = 7;

const char *const Statements[3] = {
    "SELECT id_invoice, numero_invoice, numero_reserva, navio, dead_line, numero_bl, data_bl, frete, valor_moeda,"
    " valor_nacional FROM bench_invoice WHERE id_ordem_venda = $1 ORDER BY id_invoice",
    "SELECT id_container, id_invoice, numero_container, data_estufagem, tipo_estufagem, nome_armazem, lacre,"
    " valor_cambio, frete, situacao FROM bench_container WHERE id_ordem_venda = $1 ORDER BY id_invoice, id_container",
    "SELECT id_container_produto, id_container, codigo_empresa, produto, descricao, und, quantidade, estufado,"
    " peso_liquido, peso_bruto, valor, total FROM bench_container_produto WHERE id_ordem_venda = $1"
    " ORDER BY id_container, id_container_produto"};

void createData(PGconn *c)
{
    bench::exec(c, "CREATE TABLE bench_invoice AS SELECT i AS id_invoice, " + std::to_string(Order) + " AS id_ordem_venda,"
                   " 'INV-' || lpad(i::text, 5, '0') AS numero_invoice, 'RES' || i AS numero_reserva,"
                   " 'Navio ' || (i % 7) AS navio, DATE '2026-01-01' + i AS dead_line, 'BL-' || i AS numero_bl,"
                   " DATE '2026-02-01' + i AS data_bl, round(i * 10.5, 2)::numeric(14,2) AS frete,"
                   " round(i * 1000.25, 2)::numeric(14,2) AS valor_moeda, round(i * 5001.3, 2)::numeric(14,2) AS valor_nacional"
                   " FROM generate_series(1, " + std::to_string(Invoices) + ") i");
    bench::exec(c, "CREATE TABLE bench_container AS SELECT i * 100 + k AS id_container, i AS id_invoice, "
                   + std::to_string(Order) + " AS id_ordem_venda, 'MSCU' || lpad((i * 100 + k)::text, 7, '0') AS numero_container,"
                   " DATE '2026-01-10' + k AS data_estufagem, CASE WHEN k % 2 = 0 THEN 'L' ELSE 'T' END AS tipo_estufagem,"
                   " 'Armazem ' || (k % 5) AS nome_armazem, 'L' || k AS lacre, 5.1234::numeric(12,4) AS valor_cambio,"
                   " round(k * 1.5, 3)::numeric(14,3) AS frete, 'Aberto' AS situacao"
                   " FROM generate_series(1, " + std::to_string(Invoices) + ") i, generate_series(1, "
                   + std::to_string(Containers) + ") k");
    bench::exec(c, "CREATE TABLE bench_container_produto AS SELECT (c.id_container * 100 + l) AS id_container_produto,"
                   " c.id_container, c.id_ordem_venda, 1 AS codigo_empresa, 1000 + l AS produto,"
                   " 'Produto congelado ' || l AS descricao, 'KG' AS und, (100 + l)::numeric(14,3) AS quantidade,"
                   " (90 + l)::numeric(14,3) AS estufado, round((90 + l) * 0.98, 3)::numeric(14,3) AS peso_liquido,"
                   " round((90 + l) * 1.02, 3)::numeric(14,3) AS peso_bruto, round(4.5 + l * 0.25, 4)::numeric(14,4) AS valor,"
                   " round((90 + l) * (4.5 + l * 0.25), 2)::numeric(14,2) AS total"
                   " FROM bench_container c, generate_series(1, " + std::to_string(Lines) + ") l");
    for (const char *table : {"bench_invoice", "bench_container", "bench_container_produto"}) {
        bench::exec(c, std::string("CREATE INDEX ON ") + table + " (id_ordem_venda)");
        bench::exec(c, std::string("ANALYZE ") + table);
    }
}

struct Memory
{
    long rssKib = 0;
    long heapKib = 0;
};

Memory memoryNow()
{
    Memory m;
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    m.rssKib = resident * (sysconf(_SC_PAGESIZE) / 1024);
    m.heapKib = long(mallinfo2().uordblks / 1024);
    return m;
}

void settle()
{
    for (int round = 0; round < 4; ++round)
        QCoreApplication::processEvents();
}

std::vector<GridColumn> columns(std::initializer_list<const char *> fields)
{
    std::vector<GridColumn> list;
    for (const char *field : fields)
        list.emplace_back(QString::fromLatin1(field).toUpper());
    return list;
}

// Our side: the three datasets and the grid, as a screen would set them up.
struct Ours
{
    explicit Ours(velta::data::Connection *conn)
        : invoices(conn), containers(conn), contents(conn)
    {
        const char *const sql[3] = {
            "SELECT id_invoice, numero_invoice, numero_reserva, navio, dead_line, numero_bl, data_bl, frete, valor_moeda,"
            " valor_nacional FROM bench_invoice WHERE id_ordem_venda = :ordem ORDER BY id_invoice",
            "SELECT id_container, id_invoice, numero_container, data_estufagem, tipo_estufagem, nome_armazem, lacre,"
            " valor_cambio, frete, situacao FROM bench_container WHERE id_ordem_venda = :ordem ORDER BY id_invoice, id_container",
            "SELECT id_container_produto, id_container, codigo_empresa, produto, descricao, und, quantidade, estufado,"
            " peso_liquido, peso_bruto, valor, total FROM bench_container_produto WHERE id_ordem_venda = :ordem"
            " ORDER BY id_container, id_container_produto"};
        velta::data::Dataset *sets[3] = {&invoices, &containers, &contents};
        for (int level = 0; level < 3; ++level) {
            sets[level]->setSql(QString::fromLatin1(sql[level]));
            sets[level]->setParam(QStringLiteral("ordem"), Order);
        }
    }

    void open()
    {
        for (velta::data::Dataset *ds : {&invoices, &containers, &contents}) {
            ds->close();
            ds->open();
        }
    }

    // The window with the grid and its levels attached.
    void build()
    {
        window = std::make_unique<QWidget>();
        window->resize(1200, 800);
        auto *layout = new QVBoxLayout(window.get());
        grid = new TDBGrid(&invoiceSource);
        auto invoiceColumns = columns({"numero_invoice", "numero_reserva", "navio", "dead_line", "numero_bl", "data_bl",
                                       "frete", "valor_moeda", "valor_nacional"});
        invoiceColumns[7].setFooterSum(QStringLiteral("#,##0.00"));
        grid->gridModel()->setColumns(invoiceColumns);
        containerLevel = std::make_unique<GridLevel>(&containerSource);
        containerLevel->setLink(QStringLiteral("ID_INVOICE"), QStringLiteral("ID_INVOICE"));
        containerLevel->setColumns(columns({"numero_container", "data_estufagem", "tipo_estufagem", "nome_armazem", "lacre",
                                            "valor_cambio", "frete", "situacao"}));
        containerLevel->setMultiSelect(true);
        contentLevel = std::make_unique<GridLevel>(&contentSource);
        contentLevel->setLink(QStringLiteral("ID_CONTAINER"), QStringLiteral("ID_CONTAINER"));
        auto contentColumns = columns({"codigo_empresa", "produto", "descricao", "und", "quantidade", "estufado",
                                       "peso_liquido", "peso_bruto", "valor", "total"});
        for (size_t sum : {4, 5, 6, 7, 9})
            contentColumns[sum].setFooterSum(QStringLiteral("#,##0.000"));
        contentLevel->setColumns(contentColumns);
        containerLevel->setDetailLevel(contentLevel.get());
        grid->setDetailLevel(containerLevel.get());
        layout->addWidget(grid);
        window->show();
        settle();
    }

    void drop()
    {
        window.reset();
        contentLevel.reset();
        containerLevel.reset();
    }

    velta::data::Dataset invoices, containers, contents;
    velta::data::DataSource invoiceSource{&invoices}, containerSource{&containers}, contentSource{&contents};
    std::unique_ptr<GridLevel> containerLevel, contentLevel;
    std::unique_ptr<QWidget> window;
    TDBGrid *grid = nullptr;
};

// The reference: the same statements prepared once through libpq, every value read.
std::vector<PGresult *> referenceData(PGconn *c)
{
    const std::string order = std::to_string(Order);
    const char *values[1] = {order.c_str()};
    std::vector<PGresult *> results;
    for (int level = 0; level < 3; ++level) {
        PGresult *r = PQexecPrepared(c, ("level" + std::to_string(level)).c_str(), 1, values, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "mdgrid_bench: %s", PQresultErrorMessage(r));
            std::exit(3);
        }
        size_t bytes = 0;
        for (int row = 0; row < PQntuples(r); ++row)
            for (int field = 0; field < PQnfields(r); ++field)
                bytes += std::strlen(PQgetvalue(r, row, field));
        if (bytes == 0)
            std::exit(3);
        results.push_back(r);
    }
    return results;
}

// The bare table: every row of the three results, flattened (an invoice, its containers,
// each with its content lines), in a QStandardItemModel.
struct Reference
{
    void build(const std::vector<PGresult *> &results)
    {
        window = std::make_unique<QWidget>();
        window->resize(1200, 800);
        auto *layout = new QVBoxLayout(window.get());
        view = new QTableView;
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        layout->addWidget(view);
        model = std::make_unique<QStandardItemModel>(0, 12);
        const auto addRow = [this](PGresult *r, int row) {
            QList<QStandardItem *> items;
            for (int field = 0; field < PQnfields(r); ++field)
                items << new QStandardItem(QString::fromUtf8(PQgetvalue(r, row, field)));
            model->appendRow(items);
        };
        int container = 0, line = 0;
        for (int invoice = 0; invoice < PQntuples(results[0]); ++invoice) {
            addRow(results[0], invoice);
            for (int k = 0; k < Containers && container < PQntuples(results[1]); ++k, ++container) {
                addRow(results[1], container);
                for (int l = 0; l < Lines && line < PQntuples(results[2]); ++l, ++line)
                    addRow(results[2], line);
            }
        }
        view->setModel(model.get());
        window->show();
        settle();
    }

    std::unique_ptr<QWidget> window;
    std::unique_ptr<QStandardItemModel> model;
    QTableView *view = nullptr;
};

double scrollThrough(QAbstractScrollArea *area)
{
    QScrollBar *bar = area->verticalScrollBar();
    bar->setValue(0);
    const auto start = Clock::now();
    while (true) {
        area->viewport()->repaint();
        if (bar->value() >= bar->maximum())
            break;
        bar->setValue(bar->value() + bar->pageStep());
        QCoreApplication::processEvents();
    }
    return seconds(start, Clock::now());
}

void line(const char *name, double ours, double reference)
{
    std::printf("%s ours=%.4f reference=%.4f ratio=%.2f\n", name, ours, reference, ours / reference);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    int rounds = 5;
    QString shot;
    for (int a = 1; a < argc; ++a) {
        if (std::string(argv[a]) == "--shot" && a + 1 < argc)
            shot = QString::fromLocal8Bit(argv[++a]);
        else
            rounds = std::max(1, std::atoi(argv[a]));
    }

    // The scratch database.
    PGconn *admin = PQconnectdb("");
    if (PQstatus(admin) != CONNECTION_OK) {
        std::fprintf(stderr, "mdgrid_bench: %s", PQerrorMessage(admin));
        return 2;
    }
    const std::string scratch = "mdgrid_bench_" + std::to_string(getpid());
    bench::exec(admin, "CREATE DATABASE " + scratch);
    PGconn *ref = PQconnectdb(("dbname=" + scratch).c_str());
    createData(ref);
    for (int level = 0; level < 3; ++level)
        PQclear(PQprepare(ref, ("level" + std::to_string(level)).c_str(), Statements[level], 1, nullptr));

    velta::data::Connection conn(QStringLiteral("Data_Base"));
    conn.setSessionSetup(false);
    conn.open(QStringLiteral("dbname=%1").arg(QString::fromStdString(scratch)));
    Ours ours(&conn);

    // Memory kept, once, ours first in this fresh process.
    ours.open();
    const std::vector<PGresult *> results = referenceData(ref);
    Memory before = memoryNow();
    ours.build();
    ours.grid->expandAll();
    settle();
    ours.window->repaint();
    Memory after = memoryNow();
    const Memory oursKept{after.rssKib - before.rssKib, after.heapKib - before.heapKib};
    const int nested = ours.containerLevel->views().size() + ours.contentLevel->views().size();
    ours.drop();
    before = memoryNow();
    Reference reference;
    reference.build(results);
    reference.window->repaint();
    after = memoryNow();
    const Memory referenceKept{after.rssKib - before.rssKib, after.heapKib - before.heapKib};
    reference = {};

    std::vector<double> data[2], expand[2], paint[2], scroll[2];
    for (int round = 0; round <= rounds; ++round) {
        auto start = Clock::now();
        ours.open();
        const double oursData = seconds(start, Clock::now());
        start = Clock::now();
        std::vector<PGresult *> fresh = referenceData(ref);
        const double referenceData = seconds(start, Clock::now());

        start = Clock::now();
        ours.build();
        ours.grid->expandAll();
        settle();
        const double oursExpand = seconds(start, Clock::now());
        start = Clock::now();
        (void)ours.window->grab();
        const double oursPaint = seconds(start, Clock::now());
        const double oursScroll = scrollThrough(ours.grid);
        ours.drop();

        Reference bare;
        start = Clock::now();
        bare.build(fresh);
        const double referenceExpand = seconds(start, Clock::now());
        start = Clock::now();
        (void)bare.window->grab();
        const double referencePaint = seconds(start, Clock::now());
        const double referenceScroll = scrollThrough(bare.view);
        for (PGresult *r : fresh)
            PQclear(r);
        if (round == 0)
            continue; // warm-up
        data[0].push_back(oursData), data[1].push_back(referenceData);
        expand[0].push_back(oursExpand), expand[1].push_back(referenceExpand);
        paint[0].push_back(oursPaint), paint[1].push_back(referencePaint);
        scroll[0].push_back(oursScroll), scroll[1].push_back(referenceScroll);
    }
    line("mdgrid_data", bench::median(data[0]), bench::median(data[1]));
    line("mdgrid_expand", bench::median(expand[0]), bench::median(expand[1]));
    line("mdgrid_paint", bench::median(paint[0]), bench::median(paint[1]));
    line("mdgrid_scroll", bench::median(scroll[0]), bench::median(scroll[1]));
    std::printf("mdgrid_memory nested_grids=%d ours_rss_kib=%ld ours_heap_kib=%ld reference_rss_kib=%ld "
                "reference_heap_kib=%ld\n",
                nested, oursKept.rssKib, oursKept.heapKib, referenceKept.rssKib, referenceKept.heapKib);

    if (!shot.isEmpty()) {
        ours.build();
        ours.window->resize(1000, 620);
        ours.grid->setExpanded(0, true);
        ours.grid->nestedGrid(0)->setExpanded(0, true);
        ours.grid->nestedGrid(0)->setExpanded(1, true);
        settle();
        ours.window->grab().save(shot);
        ours.grid->expandAll();
        settle();
        ours.grid->verticalScrollBar()->setValue(ours.grid->verticalScrollBar()->maximum() / 2);
        settle();
        ours.window->grab().save(QString(shot).replace(QStringLiteral(".png"), QStringLiteral("-middle.png")));
        ours.drop();
    }

    for (PGresult *r : results)
        PQclear(r);
    conn.close();
    PQfinish(ref);
    bench::exec(admin, "DROP DATABASE " + scratch);
    PQfinish(admin);
    return 0;
}
