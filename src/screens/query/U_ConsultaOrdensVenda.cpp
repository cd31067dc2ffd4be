/*
 * Runs a three-level query screen: a search fills the orders, the focused order loads its
 * products, and the focused product loads its production orders. Each level closes the ones below
 * it before reading again, so a lower list does not keep rows of another parent. The company,
 * situation and category of the last search are kept in the m_listed members, and the detail and
 * print actions use those instead of the current filter. Printing passes the marked orders to the
 * report's two statements through key list 60 and then shows the report from those two datasets.
 */
#include "screens/query/U_ConsultaOrdensVenda.h"

#include "data/Connection.h"
#include "data/SharedRoutines.h"
#include "data/U_Datamodule_Library.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/editors/OrderFilterPanel.h"
#include "framework/editors/TDBLookupComboBox.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/grid/CheckMarks.h"
#include "framework/grid/GridColumn.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"
#include "framework/print/DatasetCursor.h"
#include "framework/print/DatasetGroupCursor.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "screens/query/ConsultaOrdensVendaColumns.h"
#include "screens/query/ConsultaOrdensVendaSql.h"
#include "screens/query/RelatorioOrdensVenda.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>
#include <vector>

using namespace velta::framework::core;
using namespace velta::framework::editors;
using namespace velta::framework::grid;
using namespace velta::framework::print;
using namespace velta::framework::report;
using namespace velta::screens::export_order;

namespace velta::screens::query {
using namespace velta;
using framework::grid::GridColumn;

TF_ConsultaOrdensVenda *F_ConsultaOrdensVenda = nullptr;

namespace {
const QString ProdutosFormat = QStringLiteral(",0.000");
// Footer sums show two decimals, unlike the three of the cells above them.
const QString FooterFormat = QStringLiteral("#,##0.00");

using columns::ColumnDef;

// The Quantity columns of columns::Produtos; a quantity added there belongs here as well.
const char *const Quantidades[] = {"PROGRAMADO", "PRODUZIDO", "A_PRODUZIR", "EXPEDIDO", "A_EXPEDIR"};

// The caption goes in untranslated together with its context, so the grid can translate it again
// when the language changes.
GridColumn columnOf(const ColumnDef &def)
{
    GridColumn column(QString::fromLatin1(def.field), columns::Context, def.caption);
    column.setWidth(def.width);
    switch (def.kind) {
    case ColumnDef::Text:
        column.setReadOnly();
        break;
    case ColumnDef::Quantity:
        column.setReadOnly().setDisplayFormat(ProdutosFormat).setFooterSum(FooterFormat);
        break;
    case ColumnDef::Mark:
        // The only kind not set read-only, since the user edits the mark in the grid. The two
        // texts are the checked and unchecked values of IMPRIMIR, which the statement delivers as
        // 0.
        column.setCheckBox(QStringLiteral("1"), QStringLiteral("0"));
        break;
    }
    return column;
}

// The grid's columns in one go (one layout of the grid), `extra` after the listed ones.
template <size_t N>
void setGridColumns(framework::grid::GridModel *model, const ColumnDef (&defs)[N], std::vector<GridColumn> extra = {})
{
    std::vector<GridColumn> columns;
    columns.reserve(N + extra.size());
    for (const ColumnDef &def : defs)
        columns.push_back(columnOf(def));
    // `extra` was taken by value, so its columns can be moved out without affecting the caller.
    columns.insert(columns.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
    model->setColumns(std::move(columns));
}

void setDisplayFormat(framework::grid::GridModel *model, const QString &field, const QString &format)
{
    // Skips the change when the format is already the wanted one. The field has to be a column of
    // this model, because its index is used directly.
    if (model->column(model->columnOf(field)).displayFormat() != format)
        model->setColumnDisplayFormat(field, format);
}
} // namespace

// Statements and afterOpen handlers are set before anything can open a dataset, and the widgets
// are built before the lines that use them. No query runs here; the first reads come from
// FormShow.
TF_ConsultaOrdensVenda::TF_ConsultaOrdensVenda(QWidget *parent)
    : TF_Consult_Form5(parent)
    , Q_Empresa(database())
    , Q_OrdensVenda(database())
    , Q_Produtos(database())
    , Q_OrdensProducao(database())
    , Q_Relatorio(database())
    , Q_RelOrdemProducao(database())
    , DS_Empresa(&Q_Empresa)
    , DS_OrdensVenda(&Q_OrdensVenda)
    , DS_Produtos(&Q_Produtos)
    , DS_OrdensProducao(&Q_OrdensProducao)
    , m_instance(F_ConsultaOrdensVenda, this)
{
    setObjectName(QStringLiteral("F_ConsultaOrdensVenda"));

    Q_Empresa.setSql(QString::fromUtf8(screens::query::sql::Q_Empresa));
    Q_OrdensVenda.setSql(QString::fromUtf8(screens::query::sql::Q_OrdensVenda));
    // IMPRIMIR is a constant 0 in the statement and not a table column, so the marks are kept as
    // cached edits of the dataset. A new search reads 0 again for each order, which clears them.
    Q_OrdensVenda.setCachedUpdates(true);
    Q_OrdensVenda.setUpdateObject(&UPD_OrdensVenda);
    Q_Produtos.setSql(QString::fromUtf8(screens::query::sql::Q_Produtos));
    Q_OrdensProducao.setSql(QString::fromUtf8(screens::query::sql::Q_OrdensProducao));
    Q_Relatorio.setSql(QString::fromUtf8(screens::query::sql::Q_Relatorio));
    Q_RelOrdemProducao.setSql(QString::fromUtf8(screens::query::sql::Q_RelOrdemProducao));

    Q_OrdensVenda.afterOpen = [this](data::Dataset &) { Q_OrdensVendaAfterOpen(); };
    Q_Produtos.afterOpen = [this](data::Dataset &) { Q_ProdutosAfterOpen(); };
    Q_OrdensProducao.afterOpen = [this](data::Dataset &) { Q_OrdensProducaoAfterOpen(); };

    buildLayout();
    // Both buttons stay off until Q_OrdensVendaAfterOpen finds rows.
    b_detalhe->setEnabled(false);
    b_imprime->setEnabled(false);

    // Held as a function member so that the way of showing the report can be replaced. The report
    // refers to cursors that are locals of b_imprimeClick, so it must not be used after this call
    // returns.
    previewReport = [this](framework::report::Report &report) {
        TF_Preview preview(this);
        preview.Execute(report);
    };
    // Qualified because a virtual call in a constructor does not reach a derived class. It has to
    // follow buildLayout, whose boxes, buttons and bands it fills with text.
    TF_ConsultaOrdensVenda::retranslateUi();
}

TF_ConsultaOrdensVenda::~TF_ConsultaOrdensVenda() = default;

// Builds the filter panel and the three lists without visible texts, which retranslateUi supplies,
// and connects the signals last, when all the widgets their handlers use exist.
void TF_ConsultaOrdensVenda::buildLayout()
{
    auto *layout = new QVBoxLayout(ClientArea);

    // Filter panel: company, situation and category side by side; in a narrow window the
    // parts that do not fit move to a second line instead of being squeezed.
    auto *filterPanel = new framework::editors::OrderFilterPanel(&DS_Empresa, framework::editors::OrderFilterPanel::Wrapping, ClientArea);
    // The panel creates the three filter controls; the members only point to them, for FormShow
    // and B_LocalizaClick.
    DBLookupComboBox1 = filterPanel->company();
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    gpSituacao = filterPanel->situacao();
    gpSituacao->setObjectName(QStringLiteral("gpSituacao"));
    rgContratos = filterPanel->categoria();
    rgContratos->setObjectName(QStringLiteral("rgContratos"));
    layout->addWidget(filterPanel);
    // The three lists share the height 3:2:2; the user may move the borders between them,
    // which a small window needs.
    auto *lists = new QSplitter(Qt::Vertical, ClientArea);
    lists->setObjectName(QStringLiteral("lists"));
    // Keeps a list from being dragged down to nothing.
    lists->setChildrenCollapsible(false);
    layout->addWidget(lists, 1);
    const auto tight = [](QLayout *box) { box->setContentsMargins(4, 4, 4, 4); };

    // Orders, with the mark buttons beside the grid
    m_ordensBox = new QGroupBox(ClientArea);
    auto *ordens = new QHBoxLayout(m_ordensBox);
    tight(ordens);
    cxGrid1 = new framework::grid::TDBGrid(&DS_OrdensVenda, m_ordensBox);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setFitHeadings(true);
    auto *m1 = cxGrid1->gridModel();
    // The order's key is carried as a hidden column, which is why it is not in columns::Ordens.
    setGridColumns(m1, columns::Ordens, {GridColumn(QStringLiteral("ID_ORDEM_VENDA")).setVisible(false)});
    ordens->addWidget(cxGrid1, 1);
    auto *marks = new QVBoxLayout;
    const MarkButtons markButtons = createMarkButtons(m_ordensBox, marks, QStringLiteral("b_SelecionarTodos"),
                                                      QStringLiteral("b_DesmarcarTodos"), QStringLiteral("b_InverterSelecao"));
    b_SelecionarTodos = markButtons.markAll;
    b_DesmarcarTodos = markButtons.unmarkAll;
    b_InverterSelecao = markButtons.invert;
    marks->addStretch(1);
    ordens->addLayout(marks);
    lists->addWidget(m_ordensBox);
    lists->setStretchFactor(0, 3);

    // Products, banded, with footer sums
    m_produtosBox = new QGroupBox(ClientArea);
    auto *produtos = new QVBoxLayout(m_produtosBox);
    tight(produtos);
    cxGrid2 = new framework::grid::TDBGrid(&DS_Produtos, m_produtosBox);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setFitHeadings(true);
    auto *m2 = cxGrid2->gridModel();
    setGridColumns(m2, columns::Produtos);
    // Band captions are set with the other texts.
    m2->addBand(QString(), {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("DESCRICAO"), QStringLiteral("PROGRAMADO")});
    // The ids of this band and the next are kept because retranslateUi sets their captions; the
    // first band stays without one, so its id is dropped.
    m_bandaProducao = m2->addBand(QString(), {QStringLiteral("PRODUZIDO"), QStringLiteral("A_PRODUZIR")});
    m_bandaExpedicao = m2->addBand(QString(), {QStringLiteral("EXPEDIDO"), QStringLiteral("A_EXPEDIR")});
    produtos->addWidget(cxGrid2);
    lists->addWidget(m_produtosBox);
    lists->setStretchFactor(1, 2);

    // Production orders; active ones in red
    m_producaoBox = new QGroupBox(ClientArea);
    auto *producao = new QVBoxLayout(m_producaoBox);
    tight(producao);
    cxGrid3 = new framework::grid::TDBGrid(&DS_OrdensProducao, m_producaoBox);
    cxGrid3->setObjectName(QStringLiteral("cxGrid3"));
    cxGrid3->setFitHeadings(true);
    auto *m3 = cxGrid3->gridModel();
    setGridColumns(m3, columns::Producao);
    // Compares with the fixed text "Ativa" that the CASE in Q_OrdensProducao produces, not with a
    // translation; changing it there would lose the red. The invalid QColor() leaves other rows
    // without a colour of their own.
    m3->setRowColor([m3](int row) {
        return m3->rawValue(row, QStringLiteral("DESCRICAO_SITUACAO")).toString() == QLatin1String("Ativa")
                   ? QColor(Qt::red) : QColor();
    });
    producao->addWidget(cxGrid3);
    lists->addWidget(m_producaoBox);
    lists->setStretchFactor(2, 2);

    // This connection and the next form the cascade: a new focused order reloads the products, a
    // new focused product reloads the production orders.
    connectGuarded(cxGrid1, &framework::grid::TDBGrid::focusedRecordChanged, this,
                   [this] { cxGrid1DBTableView1FocusedRecordChanged(); });
    connectGuarded(cxGrid2, &framework::grid::TDBGrid::focusedRecordChanged, this,
                   [this] { cxGrid2DBTableView1FocusedRecordChanged(); });
    connectGuarded(b_SelecionarTodos, &QToolButton::clicked, this, [this] { b_SelecionarTodosClick(); });
    connectGuarded(b_DesmarcarTodos, &QToolButton::clicked, this, [this] { b_DesmarcarTodosClick(); });
    connectGuarded(b_InverterSelecao, &QToolButton::clicked, this, [this] { b_InverterSelecaoClick(); });
}

void TF_ConsultaOrdensVenda::retranslateUi()
{
    TF_Consult_Form5::retranslateUi();
    setWindowTitle(tr("Consulta de Ordens de Venda"));
    m_ordensBox->setTitle(tr("Ordens de Venda"));
    m_produtosBox->setTitle(tr("Produtos"));
    m_producaoBox->setTitle(tr("Ordens Produção"));
    b_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    b_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    b_InverterSelecao->setToolTip(tr("Inverter Seleção"));
    // The columns' captions follow the language in the grids.
    cxGrid2->gridModel()->setBandCaption(m_bandaProducao, tr("Produção"));
    cxGrid2->gridModel()->setBandCaption(m_bandaExpedicao, tr("Expedição"));
}

void TF_ConsultaOrdensVenda::FormShow()
{
    TF_Consult_Form5::FormShow();
    setWindowState(windowState() | Qt::WindowMaximized);
    Q_Empresa.close();
    // Reopened at each showing. The company list must be loaded before the current company is
    // selected, and the selection made before the search, which reads it.
    Q_Empresa.open();
    DBLookupComboBox1->setKeyValue(data::EmpresaAtual());
    B_LocalizaClick();
}

bool TF_ConsultaOrdensVenda::B_LocalizaClick()
{
    // If the base class refuses, the present list and the filter values remembered for it stay as
    // they are.
    if (!TF_Consult_Form5::B_LocalizaClick())
        return false;
    Q_OrdensVenda.close();
    // With no company to choose the lists come back empty.
    const QVariant company = DBLookupComboBox1->keyValue();
    // Remembered because the filter can be changed without a new search. If the list was read for
    // company 1 and the box now says 2, details and printing still use 1, matching the rows on
    // screen. A missing company becomes 0.
    m_listedCompany = company.isValid() && !company.isNull() ? company : QVariant(0.0);
    m_listedSituacao = gpSituacao->value();
    m_listedCategoria = rgContratos->value();
    Q_OrdensVenda.setParam(QStringLiteral("CODIGO_EMPRESA"), m_listedCompany);
    Q_OrdensVenda.setParam(QStringLiteral("Situacao"), m_listedSituacao);
    Q_OrdensVenda.setParam(QStringLiteral("CATEGORIA"), m_listedCategoria);
    // The open runs Q_OrdensVendaAfterOpen, which sets the buttons for the new result.
    Q_OrdensVenda.open();
    return true;
}

void TF_ConsultaOrdensVenda::Q_OrdensVendaAfterOpen()
{
    const bool hasRows = !Q_OrdensVenda.isEmpty();
    // Depends on listed orders, not on marks, so printing can be started with nothing marked.
    b_imprime->setEnabled(hasRows);
    b_detalhe->setEnabled(hasRows);
}

void TF_ConsultaOrdensVenda::cxGrid1DBTableView1FocusedRecordChanged()
{
    // The lists below are reloaded: each grid is reset once, by the open.
    const GridModel::ReloadScope produtos(cxGrid2->gridModel());
    const GridModel::ReloadScope producao(cxGrid3->gridModel());
    // Both lower lists are closed before the check below, so an empty order list leaves them empty
    // instead of showing the previous order's rows.
    Q_Produtos.close();
    Q_OrdensProducao.close();
    if (!Q_OrdensVenda.isActive() || Q_OrdensVenda.isEmpty())
        return;
    Q_Produtos.setParam(QStringLiteral("id_ordem_venda"), Q_OrdensVenda.field(QStringLiteral("ID_ORDEM_VENDA")).value());
    Q_Produtos.open();
}

void TF_ConsultaOrdensVenda::cxGrid2DBTableView1FocusedRecordChanged()
{
    // Lasts until the function returns, so it covers the close and the open together, as well as
    // the early return.
    const GridModel::ReloadScope producao(cxGrid3->gridModel());
    Q_OrdensProducao.close();
    if (!Q_Produtos.isActive() || Q_Produtos.isEmpty())
        return;
    // Both keys come from the product row. Q_Produtos selects them although the grid has no column
    // for them, so they must stay in that statement.
    Q_OrdensProducao.setParam(QStringLiteral("ID_ORDEM_VENDA"), Q_Produtos.field(QStringLiteral("ID_ORDEM_VENDA")).value());
    Q_OrdensProducao.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), Q_Produtos.field(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
    Q_OrdensProducao.open();
}

void TF_ConsultaOrdensVenda::Q_ProdutosAfterOpen()
{
    // columnOf already gave these columns this format, so the loop changes only those whose format
    // has since become different.
    for (const char *f : Quantidades)
        setDisplayFormat(cxGrid2->gridModel(), QString::fromLatin1(f), ProdutosFormat);
}

void TF_ConsultaOrdensVenda::Q_OrdensProducaoAfterOpen()
{
    setDisplayFormat(cxGrid3->gridModel(), QStringLiteral("PRODUZIDO"), ProdutosFormat);
}

void TF_ConsultaOrdensVenda::b_SelecionarTodosClick()
{
    // The function receives a record's present mark and returns the new one; here the present mark
    // does not matter.
    markEveryRecord(Q_OrdensVenda, QStringLiteral("IMPRIMIR"), [](int) { return 1; });
}

void TF_ConsultaOrdensVenda::b_DesmarcarTodosClick()
{
    markEveryRecord(Q_OrdensVenda, QStringLiteral("IMPRIMIR"), [](int) { return 0; });
}

void TF_ConsultaOrdensVenda::b_InverterSelecaoClick()
{
    // A 1 becomes 0 and any other value becomes 1, so the result is always a valid mark.
    markEveryRecord(Q_OrdensVenda, QStringLiteral("IMPRIMIR"), [](int current) { return current == 1 ? 0 : 1; });
}

void TF_ConsultaOrdensVenda::b_detalheClick()
{
    if (!Q_OrdensVenda.isActive() || Q_OrdensVenda.isEmpty())
        return;
    const QVariant order = Q_OrdensVenda.field(QStringLiteral("ID_ORDEM_VENDA")).value();
    // The list screen holds the order record; creating it creates the detail screen, and
    // releasing it (also after an error) releases both.
    const std::unique_ptr<TF_OrdemVendaExportacao> list = std::make_unique<TF_OrdemVendaExportacao>(this);
    // Passes the filter values of the listing along with the key, so the other screen looks for
    // the order under the conditions it was listed with. The key travels as a double, exact for
    // whole numbers up to 2^53.
    list->openOrders(m_listedCompany, order.toDouble(), m_listedCategoria, m_listedSituacao);
    // If the order is not found there, the detail screen is not opened.
    if (!list->MainTable.isEmpty())
        F_OrdemVendaExportacaoDetalhe->Consulta();
}

void TF_ConsultaOrdensVenda::b_imprimeClick()
{
    {
        // The report's reads are short, but their estimated cost (thousands of look-ups of
        // production lots) passes the server's threshold for compiling them, and compiling
        // takes longer than running them: they run without it.
        data::Connection &connection = data::moduleConnection();
        // SET LOCAL lasts only until the transaction ends, so the setting, the key list and both
        // reads have to share this one.
        data::Transaction reads(connection);
        connection.exec(QStringLiteral("SET LOCAL jit = off"));

        // Key list 60: the marked orders, in grid order, in one statement.
        data::LimpaClausulaIn(60);
        // The list is cleared first, since keys left from an earlier print would otherwise be
        // reported too. With no order marked it stays empty and the report has no rows.
        data::InsereClausulaIn(60, markedValues(Q_OrdensVenda, QStringLiteral("IMPRIMIR"), QStringLiteral("ID_ORDEM_VENDA")));

        Q_Relatorio.close();
        Q_Relatorio.setParam(QStringLiteral("CODIGO_EMPRESA"), m_listedCompany);
        Q_Relatorio.open();
        // The production orders of every report row at once; each row's sub-report takes its own.
        Q_RelOrdemProducao.close();
        // Takes no parameter: it depends entirely on key list 60, so it must be opened after the
        // list is filled.
        Q_RelOrdemProducao.open();
        // Ends the transaction before the preview, which can stay open for as long as the user
        // reads it.
        reads.commit();
    }

    framework::report::Report ppReport2(screens::query::ppReport2Layout(data::LogotipoEmpresa()));
    framework::print::DatasetCursor relatorio(Q_Relatorio);
    // Splits the one result into groups by order and product. This relies on the statement's ORDER
    // BY starting with the same two fields, which keeps each group's rows together.
    framework::print::DatasetGroupCursor ordensProducao(Q_RelOrdemProducao,
                                                        {QStringLiteral("ID_ORDEM_VENDA"), QStringLiteral("SEQUENCIAL_PRODUTO")});
    ppReport2.setCursor(QString::fromLatin1(screens::query::RelatorioCursor), &relatorio);
    ppReport2.setCursor(QString::fromLatin1(screens::query::RelOrdemProducaoCursor), &ordensProducao);
    // For each report row the sub-report moves to that row's group instead of querying again: a
    // row for order 15 and product 3 gets just the production orders carrying those two keys. The
    // lambda holds the cursor by reference, so the cursor must outlive the preview.
    ppReport2.onReopen(QString::fromLatin1(screens::query::SubOrdensProducao),
                       [&ordensProducao](const framework::report::DataCursor &master) { ordensProducao.selectFor(master); });
    previewReport(ppReport2);
}
} // namespace velta::screens::query
