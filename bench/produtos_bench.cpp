// The "Produtos" tab of the export order detail on an order of 2 000 product lines against
// the same statements through bare libpq, and its first paint against a bare Qt window.
//
//   produtos_bench DBNAME [ROUNDS]
// Works on a throwaway demo database (db/build.sh --demo 1 NAME is enough): it builds its
// own order of company 1 (a copy of the company's newest contract order's header,
// described "prodbench") with 2 000 lines over the demo's products in turn, each with its
// product's technical sheet and its export template's texts, by the PG* environment's own
// login, and removes it at the end. Connects as velta_app (session set-up as the host does
// it). Each round the list opens the order, the detail shows it in consultation and, once
// the detail has been painted, the "Produtos" tab is selected as a user selects it. Median
// of ROUNDS (7), after warm-up rounds that leave both sides' statements prepared and planned:
//   produtos_data        ours: from the tab's selection until the grid's model has the
//                        lines (the tab's first-show load, ProdutosOrdem::open());
//                        reference: the statements that path sent, with the same values,
//                        prepared once, through bare libpq, every value read, run right
//                        after each of our rounds (so both sides meet the same load);
//   produtos_data_with_footer  ours as above until the footer sums are there as well;
//   produtos_data_vs_unprepared  ours against the same statements unprepared;
//   produtos_paint       ours: from the model having its lines until the tab's first
//                        frame has been painted (the window system's paint, waited for);
//                        reference: a bare window of the detail's size, painted with an
//                        empty first tab, switched to a tab holding a QTableView over a
//                        QStandardItemModel with the same rows and shown columns (texts
//                        formatted, widths as the grid's), until that frame is painted;
//   produtos_tab_to_paint  ours: the tab's selection to its painted frame; reference: the
//                        statements through bare libpq, the bare model filled, the tab
//                        switched and painted;
//   produtos_grid_repaint  after that frame, a repaint of the grid's rows alone (viewport)
//                        against the bare table's.
// Prints "<name> ours=<s> reference=<s> ratio=<r>", the best rounds, and the machine's load.
#include "data/U_Datamodule_Library.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "framework/grid/TDBGrid.h"
#include "AdminSql.h"
#include "ScreenBench.h"
#include "screens/export_order/ProdutosPanel.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "StatementReplay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLocale>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace velta::entry;
using namespace velta::screens::export_order;

namespace {

using bench::Clock;
using bench::exec;
using bench::median;
using bench::scalar;
using bench::seconds;
using bench::Statement;
using bench::WarmUp;

constexpr int Company = 1;
constexpr int Lines = 2000;

void removeOrders(PGconn *admin)
{
    bench::removeOrders(admin, "prodbench");
}

// The benchmark's order: the header of the company's newest contract order, 2 000 lines
// over the products in turn with their sheets and their templates' texts. Returns its key.
std::string prepareOrder(PGconn *admin)
{
    removeOrders(admin);
    const std::string order = scalar(admin, "SELECT nextval('velta_ven.sq_ordem_venda')");
    exec(admin, "INSERT INTO velta_ven.ordem_venda SELECT (jsonb_populate_record(NULL::velta_ven.ordem_venda, "
                "to_jsonb(o) || jsonb_build_object('id_ordem_venda', " + order + ", 'descricao', 'prodbench'))).* "
                "FROM velta_ven.ordem_venda o WHERE o.id_ordem_venda = (SELECT max(id_ordem_venda) "
                "FROM velta_ven.ordem_venda WHERE codigo_empresa = " + std::to_string(Company) + " "
                "AND categoria = 'C' AND tipo = 'ED' AND descricao IS DISTINCT FROM 'prodbench')");
    exec(admin, "INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, "
                "tipo_unidade, quantidade, valor_unitario, valor_unitario_fob, valor_frete, resumido, nome, "
                "descricao_produto, embalagem_primaria, embalagem_secundaria, etiqueta_interna, etiqueta_externa, "
                "testeira, sif_dipoa, quantidade_pecas, tara, validade, padrao_limpeza, peso_padrao, "
                "id_ficha_tecnica, nome_arquivo_etiqueta) "
                "WITH p AS (SELECT pr.sequencial_produto, pr.descricao, pr.id_ficha_tecnica, "
                "row_number() OVER (ORDER BY pr.sequencial_produto) - 1 AS n, count(*) OVER () AS total "
                "FROM velta_ven.produto pr) "
                "SELECT nextval('velta_ven.sq_ordem_venda_item'), " + order + ", p.sequencial_produto, "
                "CASE WHEN i % 3 = 0 THEN 'U' ELSE 'P' END, 100 + (i % 97) * 10.5, 4.5 + (i % 13) * 1.25, "
                "4.1 + (i % 13) * 1.25, 0.4, 0, p.descricao, t.descricao_produto, t.embalagem_primaria, "
                "t.embalagem_secundaria, t.etiqueta_interna, t.etiqueta_externa, t.testeira, t.sif_dipoa, "
                "t.quantidade_pecas, t.tara, t.validade, t.padrao_limpeza, t.peso_padrao, p.id_ficha_tecnica, "
                "t.nome_arquivo_etiqueta "
                "FROM generate_series(0, " + std::to_string(Lines - 1) + ") i JOIN p ON p.n = i % p.total "
                "LEFT JOIN velta_ven.produto_template_exportacao t ON t.sequencial_produto = p.sequencial_produto "
                "ORDER BY i");
    if (scalar(admin, "SELECT count(*) FROM velta_ven.ordem_venda_item WHERE id_ordem_venda = " + order)
        != std::to_string(Lines)) {
        std::fprintf(stderr, "produtos_bench: the order did not get its %d lines\n", Lines);
        std::exit(2);
    }
    exec(admin, "ANALYZE velta_ven.ordem_venda_item");
    return order;
}

// Watches a widget for its paint from its construction on; wait() runs the event loop
// until the paint has come (at most two seconds).
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget)
        : m_widget(widget)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_painted = m_painted || (watched == m_widget && event->type() == QEvent::Paint);
        return false;
    }

    void wait()
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_painted && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!m_painted) {
            std::fprintf(stderr, "produtos_bench: %s was not painted\n", m_widget->metaObject()->className());
            std::exit(3);
        }
    }

private:
    QWidget *m_widget;
    bool m_painted = false;
};

// One round of ours: the times from the tab's selection to the model's lines, to the footer
// sums and to the painted frame.
struct Round
{
    double rows = 0, footer = 0, painted = 0, gridRepaint = 0;
};

// The round's work, run once the detail has been painted in its modal run: the "Produtos"
// tab selected, its grid filled and painted, the detail closed.
class ProdutosRound : public QObject
{
public:
    ProdutosRound(Round &round, std::vector<Statement> *trace)
        : m_round(round)
        , m_trace(trace)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_started && watched == F_OrdemVendaExportacaoDetalhe) {
            m_started = true;
            QTimer::singleShot(0, this, [this] { measure(); });
        }
        return false;
    }

private:
    void measure()
    {
        TF_OrdemVendaExportacaoDetalhe *detail = F_OrdemVendaExportacaoDetalhe;
        auto &connection = velta::data::DataModule_Library->Database1;
        if (m_trace)
            connection.statementTrace = [this](const QByteArray &text,
                                               const std::vector<velta::data::EncodedValue> &values) {
                m_trace->push_back({text, values});
            };
        auto *grid = detail->tsProdutos->DTVProduto;
        auto *model = grid->gridModel();
        PaintWatch paint(grid->viewport());
        const auto t0 = Clock::now();
        detail->PageControl->setCurrentWidget(detail->tsProdutos);
        const auto tRows = Clock::now();
        model->requestFooter();
        const auto tFooter = Clock::now();
        connection.statementTrace = nullptr;
        if (model->recordCount() != Lines || !model->isFooterReady()) {
            std::fprintf(stderr, "produtos_bench: the grid has %d lines (footer %s)\n", model->recordCount(),
                         model->isFooterReady() ? "ready" : "not ready");
            std::exit(3);
        }
        paint.wait();
        const auto tPainted = Clock::now();
        grid->viewport()->repaint();
        m_round = {seconds(t0, tRows), seconds(t0, tFooter), seconds(tFooter, tPainted),
                   seconds(tPainted, Clock::now())};
        detail->close();
    }

    Round &m_round;
    std::vector<Statement> *m_trace;
    bool m_started = false;
};

double best(const std::vector<double> &v)
{
    return *std::min_element(v.begin(), v.end());
}

void print(const char *name, double ours, double reference)
{
    std::printf("%s ours=%.5f reference=%.5f ratio=%.2f\n", name, ours, reference, ours / reference);
}

// The grid's shown columns as the bare window shows them: field, caption, width, decimals
// (-1: a text).
struct BareColumn
{
    QString field;
    QString caption;
    int width;
    int decimals;
};

std::vector<BareColumn> shownColumns(const velta::framework::grid::TDBGrid &grid)
{
    std::vector<BareColumn> out;
    const auto *model = grid.gridModel();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid.isColumnHidden(c))
            continue;
        const QString field = model->column(c).fieldName();
        int decimals = -1;
        if (field == QLatin1String("QUANTIDADE") || field == QLatin1String("VALOR_FRETE"))
            decimals = 3;
        else if (field.startsWith(QLatin1String("VALOR_")))
            decimals = field == QLatin1String("VALOR_TOTAL") ? 2 : 5;
        out.push_back({field, model->headerData(c, Qt::Horizontal).toString(), grid.columnWidth(c), decimals});
    }
    return out;
}

// The bare window: a tab widget of the detail's size whose first tab is empty and whose
// second holds a table view; each round's rows go into a new standard item model, filled
// before the view gets it (as a plain Qt program fills a model for a view).
struct BareWindow
{
    QTabWidget tabs;
    QWidget empty;
    QTableView view;
    std::unique_ptr<QStandardItemModel> model;
    const std::vector<BareColumn> &columns;

    BareWindow(const QSize &size, const std::vector<BareColumn> &shown)
        : columns(shown)
    {
        tabs.addTab(&empty, QStringLiteral("Venda"));
        tabs.addTab(&view, QStringLiteral("Produtos"));
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        tabs.resize(size);
        PaintWatch paint(&tabs);
        tabs.show();
        paint.wait();
    }

    // The rows of the lines' result as the grid shows them, in the view's new model.
    void fill(PGresult *r)
    {
        const QLocale locale;
        std::vector<int> fields;
        for (const BareColumn &c : columns)
            fields.push_back(PQfnumber(r, c.field.toLower().toUtf8().constData()));
        const int rows = PQntuples(r);
        auto filled = std::make_unique<QStandardItemModel>(rows, int(columns.size()));
        for (int c = 0; c < int(columns.size()); ++c)
            filled->setHeaderData(c, Qt::Horizontal, columns[size_t(c)].caption);
        for (int i = 0; i < rows; ++i)
            for (size_t c = 0; c < columns.size(); ++c) {
                const char *v = PQgetvalue(r, i, fields[c]);
                QString text;
                if (columns[c].field == QLatin1String("TIPO_UNIDADE"))
                    text = v[0] == 'U' ? QStringLiteral("Unidade") : QStringLiteral("Peso");
                else if (columns[c].decimals >= 0)
                    text = locale.toString(std::atof(v), 'f', columns[c].decimals);
                else
                    text = QString::fromUtf8(v);
                filled->setItem(i, int(c), new QStandardItem(text));
            }
        view.setModel(filled.get());
        for (int c = 0; c < int(columns.size()); ++c)
            view.setColumnWidth(c, columns[size_t(c)].width);
        model = std::move(filled);
    }

    // The tab switched until its frame is painted (when it was), then a repaint of the
    // table's rows alone (how long it took).
    struct Painted
    {
        Clock::time_point at;
        double rows;
    };
    Painted switchAndPaint()
    {
        PaintWatch paint(view.viewport());
        tabs.setCurrentWidget(&view);
        paint.wait();
        const auto painted = Clock::now();
        view.viewport()->repaint();
        return {painted, seconds(painted, Clock::now())};
    }

    void reset()
    {
        if (tabs.currentWidget() == &empty)
            return;
        PaintWatch paint(&empty);
        tabs.setCurrentWidget(&empty);
        paint.wait();
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: produtos_bench DBNAME [ROUNDS]\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char *db = argv[1];
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

    PGconn *admin = PQconnectdb((std::string("dbname=") + db).c_str());
    if (PQstatus(admin) != CONNECTION_OK) {
        std::fprintf(stderr, "produtos_bench: %s", PQerrorMessage(admin));
        return 2;
    }
    const std::string order = prepareOrder(admin);

    PGconn *hostConn = bench::connectApp("produtos_bench", db, Company);
    velta::entry::moduleLoad();
    DBSync(nullptr, hostConn, nullptr);
    // The reference's replays run right after each of our rounds (prepared, then unprepared),
    // so that both sides meet the same load of the machine.
    PGconn *ref = bench::connectApp("produtos_bench", db, Company);
    std::vector<Statement> trace;
    bench::Replay prepared(ref, true), unprepared(ref, false);
    auto timed = [&trace](bench::Replay &replay) {
        const auto t0 = Clock::now();
        replay.run(trace);
        return seconds(t0, Clock::now());
    };
    std::vector<double> rows, footer, painted, total, gridRepaint, reference, referenceUnprepared;
    QSize detailSize;
    std::vector<BareColumn> columns;
    {
        TF_OrdemVendaExportacao list;
        for (int i = 0; i < WarmUp + rounds; ++i) {
            list.openOrders(double(Company), std::atof(order.c_str()), QStringLiteral("C"), QStringLiteral("AB"));
            if (list.MainTable.recordCount() != 1) {
                std::fprintf(stderr, "produtos_bench: the list does not find the order\n");
                return 2;
            }
            Round round;
            {
                ProdutosRound measured(round, i == WarmUp - 1 ? &trace : nullptr);
                F_OrdemVendaExportacaoDetalhe->Consulta();
            }
            if (i == WarmUp - 1) {
                if (trace.empty()) {
                    std::fprintf(stderr, "produtos_bench: the tab sent no statement\n");
                    return 3;
                }
                prepared.prepareAll(trace);
                for (int w = 0; w < WarmUp; ++w) {
                    timed(prepared);
                    timed(unprepared);
                }
            }
            if (i < WarmUp)
                continue;
            rows.push_back(round.rows);
            footer.push_back(round.footer);
            painted.push_back(round.painted);
            gridRepaint.push_back(round.gridRepaint);
            total.push_back(round.footer + round.painted);
            reference.push_back(timed(prepared));
            referenceUnprepared.push_back(timed(unprepared));
        }
        detailSize = F_OrdemVendaExportacaoDetalhe->size();
        columns = shownColumns(*F_OrdemVendaExportacaoDetalhe->tsProdutos->DTVProduto);
    }

    // The bare window: the lines' statement (the trace's last) fetched, the model filled,
    // the tab switched and painted.
    std::vector<double> barePaint, bareTotal, bareRepaint;
    {
        BareWindow bare(detailSize, columns);
        const Statement &lines = trace.back();
        bench::Replay replay(ref, true);
        replay.prepareAll({lines});
        for (int i = 0; i < WarmUp + rounds; ++i) {
            bare.reset();
            const auto t0 = Clock::now();
            PGresult *r = replay.fetch(lines);
            if (PQntuples(r) != Lines) {
                std::fprintf(stderr, "produtos_bench: the bare statement read %d lines\n", PQntuples(r));
                return 3;
            }
            bare.fill(r);
            PQclear(r);
            const auto tFilled = Clock::now();
            const BareWindow::Painted p = bare.switchAndPaint();
            if (i >= WarmUp) {
                bareRepaint.push_back(p.rows);
                barePaint.push_back(seconds(tFilled, p.at));
                bareTotal.push_back(seconds(t0, p.at));
            }
        }
    }
    PQfinish(ref);
    removeOrders(admin);
    PQfinish(admin);
    LibExit();
    PQfinish(hostConn);

    std::fprintf(stderr, "order %s, %d lines, %zu statements, %d rounds after %d warm-up rounds\n", order.c_str(),
                 Lines, trace.size(), rounds, WarmUp);
    for (const Statement &s : trace)
        std::fprintf(stderr, "  statement: %.80s\n", s.text.simplified().constData());
    print("produtos_data", median(rows), median(reference));
    print("produtos_data_with_footer", median(footer), median(reference));
    print("produtos_data_vs_unprepared", median(rows), median(referenceUnprepared));
    print("produtos_data_best", best(rows), best(reference));
    print("produtos_paint", median(painted), median(barePaint));
    print("produtos_tab_to_paint", median(total), median(bareTotal));
    print("produtos_grid_repaint", median(gridRepaint), median(bareRepaint));
    std::printf("load: %s\n", bench::loadAverage().c_str());
    return 0;
}
