// The bare reference of the start-up benchmark: a Qt program that connects with libpq, runs
// the session set-up and the statements the query screen runs when it is shown (companies,
// the company's open orders with contract, the first order's products, the first product's
// production orders), and paints what the query screen shows, with plain Qt widgets: a
// maximised window with a tool bar of the same icons and captions, the company box and the
// situation and category buttons, and three plain item views in titled groups holding the
// same rows and columns (the same captions and widths, quantities with three decimals,
// dates as dd/mm/yyyy, the mark as a check box, the first row current, active production
// orders in red), the orders' three mark buttons beside them. It reports when the window
// has been painted, as velta_host --quit-after-first-paint does.
//
//   startup_reference [CONNINFO [COMPANY [PICTURE]]]   (default: "user=velta_app", company 1)
// Prints "first_paint_ns=<CLOCK_REALTIME in nanoseconds>"; with PICTURE, saves a picture of
// the window there afterwards, to compare with the query screen's. Run by startup_bench.sh.
#include "data/SqlText.h"
#include "screens/query/ConsultaOrdensVendaColumns.h"
#include "screens/query/ConsultaOrdensVendaSql.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QButtonGroup>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

using namespace velta::screens::query;
using columns::ColumnDef;

namespace {

// Connects through libpq, runs the queries, builds the window from their rows and prints the
// wall-clock time once it has been painted. The product and production queries take their keys
// from the first row of the query before, and no widget exists until the last query has returned.
// ResultModel copies the rows into display strings, which the table views then read without
// touching libpq. FirstPaint prints the time and ends the event loop; a failed connection or
// statement ends the program through die with status 2.
constexpr Oid DateOid = 1082, TimestampOid = 1114, Int4Oid = 23, Int8Oid = 20, NumericOid = 1700;

[[noreturn]] void die(const char *what, const char *message)
{
    std::fprintf(stderr, "startup_reference: %s: %s", what, message);
    std::exit(2);
}

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Runs one statement with named parameters bound in the statement's order.
Result run(PGconn *c, const char *sql, const std::vector<std::pair<QString, std::string>> &params)
{
    // PQexecParams matches values by position, so they are pushed in the order of parsed.names,
    // and each name needs exactly one entry in params: a missing one would shift those that
    // follow. The comparison ignores case. The pointers refer into params, which must live until
    // the call returns.
    const auto parsed = velta::data::parseSql(QString::fromUtf8(sql));
    std::vector<const char *> values;
    for (const QString &name : parsed.names)
        for (const auto &[n, v] : params)
            if (n.compare(name, Qt::CaseInsensitive) == 0)
                values.push_back(v.c_str());
    Result r(PQexecParams(c, parsed.text.constData(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0),
             PQclear);
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        die("statement", PQresultErrorMessage(r.get()));
    return r;
}

// An empty result, a missing column and an SQL null in the first row come back alike, as an empty
// string.
std::string firstValue(const PGresult *r, const char *column)
{
    const int c = PQfnumber(r, column);
    return PQntuples(r) > 0 && c >= 0 ? PQgetvalue(r, 0, c) : "";
}

void exec(PGconn *c, const char *sql)
{
    Result r(PQexec(c, sql), PQclear);
    // SET answers with a command status and SELECT with rows, so both count as success here,
    // unlike in run.
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK && PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        die("set-up", PQresultErrorMessage(r.get()));
}

// The listed columns of a result, every value read into its display text at once.
class ResultModel : public QAbstractTableModel
{
public:
    // Copies what it shows out of r, which may be cleared as soon as the constructor returns. A
    // result without columns will do while it has no rows: the type then reads as 0 and only the
    // captions remain. With rows, each listed field must be present in the result.
    ResultModel(const PGresult *r, std::span<const ColumnDef> columns, QObject *parent)
        : QAbstractTableModel(parent)
        , m_rows(PQntuples(r))
    {
        const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
        for (const ColumnDef &def : columns) {
            const int c = PQfnumber(r, QByteArray(def.field).toLower().constData());
            const Oid type = PQftype(r, c);
            Column column{QString::fromUtf8(def.caption), def.kind, {},
                          type == Int4Oid || type == Int8Oid || type == NumericOid};
            for (int row = 0; row < m_rows; ++row) {
                const char *v = PQgetvalue(r, row, c);
                // An SQL null arrives as an empty string, which strtod reads as 0, so a missing
                // quantity shows as 0,000, while the value 1234.5 is written 1.234,500. Dates and
                // timestamps keep only their first ten characters, so 2024-03-05 14:30:00 becomes
                // 05/03/2024; an empty one falls through to the plain text.
                if (def.kind == ColumnDef::Quantity)
                    column.texts.push_back(locale.toString(std::strtod(v, nullptr), 'f', 3));
                else if ((type == DateOid || type == TimestampOid) && *v)
                    column.texts.push_back(QDate::fromString(QString::fromLatin1(v, 10), Qt::ISODate).toString(u"dd/MM/yyyy"));
                else
                    column.texts.push_back(QString::fromUtf8(v));
            }
            m_columns.push_back(std::move(column));
        }
    }

    // Rows whose text in column holds value are painted red.
    void setRedWhen(int column, const QString &value) { m_redColumn = column, m_redValue = value; }

    int rowCount(const QModelIndex &) const override { return m_rows; }
    int columnCount(const QModelIndex &) const override { return int(m_columns.size()); }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        return o == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(m_columns[section].caption) : QVariant();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const Column &column = m_columns[index.column()];
        const QString &text = column.texts[index.row()];
        switch (role) {
        case Qt::DisplayRole:
            return column.kind == ColumnDef::Mark ? QVariant() : QVariant(text);
        case Qt::CheckStateRole:
            // Only the text "1" is checked; other texts, the empty one of a null included, are
            // not.
            return column.kind == ColumnDef::Mark ? QVariant(text == u"1" ? Qt::Checked : Qt::Unchecked) : QVariant();
        case Qt::TextAlignmentRole:
            return column.numeric || column.kind == ColumnDef::Quantity ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                        : QVariant();
        case Qt::ForegroundRole:
            // The test looks at m_redColumn rather than at the column asked for, so the entire row
            // turns red.
            return m_redColumn >= 0 && m_columns[m_redColumn].texts[index.row()] == m_redValue ? QVariant(QColor(Qt::red))
                                                                                              : QVariant();
        default:
            return {};
        }
    }

private:
    // The constructor fills this by position, so the order of the fields matters.
    struct Column
    {
        QString caption;
        ColumnDef::Kind kind;
        std::vector<QString> texts;
        bool numeric;
    };
    int m_rows;
    std::vector<Column> m_columns;
    int m_redColumn = -1;
    QString m_redValue;
};

QTableView *view(ResultModel *model, std::span<const ColumnDef> columns, QWidget *parent)
{
    auto *v = new QTableView(parent);
    v->setModel(model);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(20);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Widths can be set only once the model has given the header its sections.
    for (size_t i = 0; i < columns.size(); ++i)
        v->setColumnWidth(int(i), columns[i].width);
    if (model->rowCount({}) > 0)
        v->setCurrentIndex(model->index(0, 0));
    return v;
}

QGroupBox *group(const char *title, QWidget *content, QWidget *side = nullptr)
{
    auto *box = new QGroupBox(QString::fromUtf8(title));
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(content, 1);
    if (side)
        layout->addWidget(side);
    return box;
}

void radios(QHBoxLayout *row, const char *label, std::initializer_list<const char *> items)
{
    row->addWidget(new QLabel(QString::fromUtf8(label)));
    // Radio buttons with the same parent exclude one another, so without a group for each call a
    // choice of category would clear the situation.
    auto *buttons = new QButtonGroup(row);
    for (const char *item : items) {
        auto *b = new QRadioButton(QString::fromUtf8(item));
        buttons->addButton(b);
        row->addWidget(b);
    }
    buttons->buttons().first()->setChecked(true);
    row->addSpacing(16);
}

class FirstPaint : public QWidget
{
public:
    QString picture;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_painted)
            return;
        // Set before the timer is queued, because grab() paints the window again and would
        // otherwise schedule a second report.
        m_painted = true;
        // The zero timer fires only when control is back in the event loop, after the child
        // widgets have been painted in the same pass, so the time covers the whole window and not
        // just its background.
        QTimer::singleShot(0, qApp, [this] {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("first_paint_ns=%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            // Output to a pipe is buffered, so the line is pushed out at once. The picture is
            // taken afterwards and adds nothing to the measured time.
            std::fflush(stdout);
            if (!picture.isEmpty())
                grab().save(picture);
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
    // atoi reduces the argument to a number ("2x" gives 2, "abc" gives 0), so the text joined into
    // the set_empresa statement below is an integer.
    const std::string company = std::to_string(argc > 2 ? std::atoi(argv[2]) : 1);

    PGconn *c = PQconnectdb(conninfo);
    if (PQstatus(c) != CONNECTION_OK)
        die("connect", PQerrorMessage(c));
    // The role comes first, so the set-up calls run under it, and the company is set before the
    // first query.
    exec(c, "SET ROLE velta_user");
    exec(c, "SELECT velta.set_nls_parameters()");
    exec(c, ("SELECT pkg_velta.set_empresa(" + company + ")").c_str());

    const Result empresas = run(c, sql::Q_Empresa, {});
    // These values go with the buttons that radios checks first, Abertas and Com Contrato, so a
    // change to one needs the other.
    const Result ordens = run(c, sql::Q_OrdensVenda, {{"CODIGO_EMPRESA", company}, {"CATEGORIA", "C"}, {"Situacao", "A"}});
    // A null result stands for a query that was not run because the one before had no rows; the
    // tests below and grid depend on that.
    Result produtos(nullptr, PQclear), producao(nullptr, PQclear);
    if (PQntuples(ordens.get()) > 0)
        produtos = run(c, sql::Q_Produtos, {{"id_ordem_venda", firstValue(ordens.get(), "id_ordem_venda")}});
    if (produtos && PQntuples(produtos.get()) > 0)
        producao = run(c, sql::Q_OrdensProducao,
                       {{"ID_ORDEM_VENDA", firstValue(produtos.get(), "id_ordem_venda")},
                        {"SEQUENCIAL_PRODUTO", firstValue(produtos.get(), "sequencial_produto")}});

    FirstPaint window;
    if (argc > 3)
        window.picture = QString::fromLocal8Bit(argv[3]);
    window.setWindowTitle(QStringLiteral("Consulta de Ordens de Venda"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *tools = new QToolBar(&window);
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tools->setIconSize(QSize(20, 20));
    QStyle *style = window.style();
    for (const auto &[icon, text] : {std::pair{QStyle::SP_FileDialogContentsView, "&Localizar"},
                                     {QStyle::SP_FileDialogDetailedView, "&Detalhes"},
                                     {QStyle::SP_FileDialogListView, "&Imprime"},
                                     {QStyle::SP_DialogCloseButton, "&Sair"}})
        tools->addAction(style->standardIcon(icon), QString::fromUtf8(text));
    layout->addWidget(tools);

    auto *client = new QVBoxLayout;
    client->setContentsMargins(9, 9, 9, 9);
    layout->addLayout(client, 1);
    auto *filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Empresa")));
    auto *companies = new QComboBox;
    companies->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int row = 0; row < PQntuples(empresas.get()); ++row)
        companies->addItem(QString::fromUtf8(PQgetvalue(empresas.get(), row, PQfnumber(empresas.get(), "razao_social"))));
    filter->addWidget(companies);
    filter->addSpacing(16);
    radios(filter, "Situação", {"Abertas", "Fechadas", "Ambas"});
    radios(filter, "Categoria", {"Com Contrato", "Sem Contrato"});
    filter->addStretch(1);
    client->addLayout(filter);

    auto *marks = new QWidget;
    auto *markLayout = new QVBoxLayout(marks);
    markLayout->setContentsMargins(0, 0, 0, 0);
    for (const auto icon : {QStyle::SP_DialogYesButton, QStyle::SP_DialogNoButton, QStyle::SP_BrowserReload}) {
        auto *b = new QToolButton;
        b->setIcon(style->standardIcon(icon));
        b->setAutoRaise(true);
        markLayout->addWidget(b);
    }
    markLayout->addStretch(1);

    // Turns a null result into an empty one, so the view still shows its captions. none may be
    // cleared on return because ResultModel has copied what it needs.
    const auto grid = [&](const Result &r, std::span<const ColumnDef> columns) {
        Result none(PQmakeEmptyPGresult(c, PGRES_TUPLES_OK), PQclear);
        return new ResultModel(r ? r.get() : none.get(), columns, &window);
    };
    auto *producaoModel = grid(producao, columns::Producao);
    // 5 is a position in columns::Producao, counted from 0, and has to follow a reordering there.
    producaoModel->setRedWhen(5, QStringLiteral("Ativa"));
    client->addWidget(group("Ordens de Venda", view(grid(ordens, columns::Ordens), columns::Ordens, &window), marks), 3);
    client->addWidget(group("Produtos", view(grid(produtos, columns::Produtos), columns::Produtos, &window)), 2);
    client->addWidget(group("Ordens Produção", view(producaoModel, columns::Producao, &window)), 2);

    // Shown only when complete, so the first paint already has the rows in it.
    window.showMaximized();
    const int rc = app.exec();
    // The results are released after this, at the end of main, which libpq allows since a PGresult
    // does not depend on its connection.
    PQfinish(c);
    return rc;
}
