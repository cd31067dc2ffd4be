// The grid over a 500 000-row dataset against a plain QTableView over a null model (the
// same number of rows and columns, a constant text in every cell), in the same run. The
// constant text has the typical length of the grid's cells (10 characters), so that both
// views lay out about as many glyphs and the figures compare the model and view layers.
//
//   grid_bench [DBNAME]
// Connects with the PG* environment (DBNAME overrides PGDATABASE), creates a temporary
// table with generate_series and opens it in a Dataset (not timed). Then, offscreen, best
// of 5 runs each, in CPU seconds of the process (the machine may be busy with other work,
// which wall-clock time would count):
//   paint  - from setModel() on a shown view until its viewport has painted the rows;
//   paging - 200 PageDown key presses, each followed by a repaint.
//   footer_sum - the footer's sum of one column over all rows, against a loop of strtod()
//               over the same column's text in a libpq result (informational: the footer
//               of a big grid is summed in slices after the rows are painted).
// Ours is TDBGrid with a GridModel (captions, formats, a check-box column, a footer sum,
// bands, row colours), so each PageDown also moves the dataset's current record. The
// reference view has the same fixed row height, hidden row header and row selection.
// Prints "<name> ours=<s> reference=<s> ratio=<r>"; exit status 1 when the paint or paging
// ratio is above 1.5.
#include "data/Connection.h"
#include "data/Dataset.h"
#include "data/DataSource.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>
#include <QTest>

#include <libpq-fe.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

using namespace velta::framework::grid;

namespace {

// The process's CPU time.
struct Clock
{
    using time_point = double;
    static time_point now()
    {
        timespec ts{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
    }
};

constexpr int kRows = 500000;
constexpr int kColumns = 8;
constexpr int kPages = 200;
constexpr int kRuns = 5;

class NullModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kColumns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole && index.isValid() ? QVariant(QStringLiteral("Texto fixo")) : QVariant();
    }
};

// Counts the paints of a view's viewport.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void prepare(QTableView &view)
{
    view.resize(1000, 700);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 6);
    view.verticalHeader()->hide();
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.show();
    QCoreApplication::processEvents();
}

double secondsSince(Clock::time_point start)
{
    return Clock::now() - start;
}

// Seconds from setModel() until the viewport has painted. With a viewport height, the
// view is sized so that its rows area has that height (pages of the same number of rows).
double timePaint(QTableView &view, const std::function<QAbstractItemModel *()> &makeModel, int viewportHeight = 0)
{
    prepare(view);
    if (viewportHeight > 0) {
        // Sized with the model set, as the header shows only then; timed from no model.
        view.setModel(makeModel());
        QCoreApplication::processEvents();
        view.resize(view.width(), view.height() + viewportHeight - view.viewport()->height());
        view.setModel(nullptr);
        QCoreApplication::processEvents();
    }
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    const auto start = Clock::now();
    view.setModel(makeModel());
    while (counter.paints == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double elapsed = secondsSince(start);
    view.viewport()->removeEventFilter(&counter);
    return elapsed;
}

double timePaging(QTableView &view)
{
    view.setFocus();
    view.setCurrentIndex(view.model()->index(0, 0));
    QCoreApplication::processEvents();
    const auto start = Clock::now();
    for (int i = 0; i < kPages; ++i) {
        QTest::keyClick(&view, Qt::Key_PageDown);
        view.viewport()->repaint();
    }
    return secondsSince(start);
}

struct Figures
{
    double paint = std::numeric_limits<double>::max();
    double paging = std::numeric_limits<double>::max();
    int lastRow = 0;
};

void configure(GridModel &model)
{
    model.addColumn(GridColumn(QStringLiteral("ID"), QStringLiteral("Id")));
    model.addColumn(GridColumn(QStringLiteral("REFERENCIA"), QStringLiteral("Ordem Venda")).setReadOnly());
    model.addColumn(GridColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")));
    model.addColumn(GridColumn(QStringLiteral("SITUACAO"), QStringLiteral("Situação")));
    model.addColumn(GridColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Kg Vendido"))
                        .setDisplayFormat(QStringLiteral(",0.000")).setFooterSum(QStringLiteral("#,##0.00")));
    model.addColumn(GridColumn(QStringLiteral("VALOR"), QStringLiteral("Valor")).setDisplayFormat(QStringLiteral(",0.00")));
    model.addColumn(GridColumn(QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data")));
    model.addColumn(GridColumn(QStringLiteral("IMPRIMIR"), QStringLiteral("Imprimir")).setCheckBox());
    model.addBand(QString(), {QStringLiteral("ID"), QStringLiteral("REFERENCIA"), QStringLiteral("DESCRICAO"),
                              QStringLiteral("SITUACAO")});
    model.addBand(QStringLiteral("Produção"), {QStringLiteral("QUANTIDADE"), QStringLiteral("VALOR")});
    model.setRowColor([&model](int row) {
        return model.rawValue(row, 3).toString() == u"Ativa" ? QColor(Qt::red) : QColor();
    });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    velta::data::Connection conn(QStringLiteral("Data_Base"));
    conn.setSessionSetup(false);
    velta::data::Dataset ds(&conn);
    try {
        conn.open(argc > 1 ? QStringLiteral("dbname=%1").arg(QString::fromLocal8Bit(argv[1])) : QString());
        conn.exec(QStringLiteral(
            "CREATE TEMP TABLE grid_bench AS SELECT g AS id, 'OV-' || lpad(g::text, 7, '0') AS referencia,"
            " 'Ordem de venda ' || g AS descricao,"
            " (ARRAY['Ativa', 'Concluida', 'Em Pausa'])[1 + g % 3] AS situacao,"
            " round((g % 997) * 1.25, 3)::numeric(12,3) AS quantidade, round(g * 0.37, 2)::numeric(14,2) AS valor,"
            " DATE '2024-01-01' + g % 365 AS data_criacao, g % 2 AS imprimir"
            " FROM generate_series(1, %1) g").arg(kRows));
        ds.setSql(QStringLiteral("SELECT * FROM grid_bench ORDER BY id"));
        ds.open();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "grid_bench: %s\n", e.what());
        return 2;
    }
    velta::data::DataSource source(&ds);

    Figures ours, reference;
    int viewportHeight = 0;
    for (int run = 0; run < kRuns; ++run) {
        {
            TDBGrid grid;
            ds.first();
            ours.paint = std::min(ours.paint, timePaint(grid, [&] {
                auto *model = new GridModel(&source, &grid);
                configure(*model);
                return model;
            }));
            ours.paging = std::min(ours.paging, timePaging(grid));
            ours.lastRow = ds.recNo();
            viewportHeight = grid.viewport()->height();
        }
        {
            QTableView view;
            NullModel model;
            reference.paint = std::min(reference.paint, timePaint(view, [&] { return &model; }, viewportHeight));
            reference.paging = std::min(reference.paging, timePaging(view));
            reference.lastRow = view.currentIndex().row();
        }
    }
    // The footer's sum against summing the column's text straight from libpq.
    double footerOurs = std::numeric_limits<double>::max();
    double footerReference = std::numeric_limits<double>::max();
    {
        PGresult *column = PQexec(conn.handle(), "SELECT quantidade FROM grid_bench ORDER BY id");
        for (int run = 0; run < kRuns; ++run) {
            GridModel model(&source);
            configure(model);
            auto start = Clock::now();
            const double sum = model.footerValue(4).toDouble();
            footerOurs = std::min(footerOurs, secondsSince(start));
            start = Clock::now();
            double plain = 0;
            for (int row = 0; row < PQntuples(column); ++row)
                plain += std::strtod(PQgetvalue(column, row, 0), nullptr);
            footerReference = std::min(footerReference, secondsSince(start));
            if (std::abs(sum - plain) > 1e-3 * std::abs(plain))
                std::fprintf(stderr, "grid_bench: footer sum %f, reference %f\n", sum, plain);
        }
        PQclear(column);
    }

    if (ours.lastRow != reference.lastRow)
        std::fprintf(stderr, "grid_bench: paging ended on row %d, reference on %d\n", ours.lastRow, reference.lastRow);

    bool met = true;
    const auto line = [&met](const char *name, double o, double r) {
        const double ratio = o / r;
        met = met && ratio <= 1.5;
        std::printf("%s ours=%.4f reference=%.4f ratio=%.2f\n", name, o, r, ratio);
    };
    line("grid_paint", ours.paint, reference.paint);
    line("grid_paging", ours.paging, reference.paging);
    const bool targetsMet = met;
    line("grid_footer_sum", footerOurs, footerReference);
    return targetsMet ? 0 : 1;
}
