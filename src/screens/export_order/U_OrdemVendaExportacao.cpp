/*
 * Runs the export order list. The filter controls lead to B_LocalizaClick, which turns them into
 * the four parameters of MainTable and reopens it; each opening then refreshes the buttons and the
 * record's formats. New, change and delete hand MainTable itself to the detail screen, so list and
 * detail work on the same cursor. Because the list is reopened after an edit, the handlers
 * remember the order's key beforehand and look it up again. The advanced search first makes its
 * found order the current row and then follows the same path.
 */
#include "screens/export_order/U_OrdemVendaExportacao.h"

#include "data/SharedRoutines.h"
#include "data/U_Datamodule_Library.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/StandardIcon.h"
#include "framework/editors/OrderFilterPanel.h"
#include "framework/editors/TDBLookupComboBox.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/grid/GridColumn.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"
#include "screens/export_order/GravacaoSql.h"
#include "screens/export_order/OrdemVendaExportacaoSql.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "screens/order_lines/U_OrdemVendaLocalizaInvoice.h"

#include <QAction>
#include <QFrame>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace velta::framework::core;
using namespace velta::framework::editors;
using namespace velta::framework::grid;

namespace velta::screens::export_order {
using namespace velta;
using framework::grid::GridColumn;
namespace sql = velta::screens::export_order::sql;

// Passed with this to m_instance in the constructor; nothing here assigns it directly.
TF_OrdemVendaExportacao *F_OrdemVendaExportacao = nullptr;

namespace {

const QString MoneyFormat = QStringLiteral(",0.00");
// This name and the next one have to match the field names in ListColumns, since showing the
// column and recognising a click both go by field name.
const QString IntegracaoColumn = QStringLiteral("STATUS_INTEGRACAO");
const QString ProdutosColumn = QStringLiteral("DESCRICAO_PRODUTO");
constexpr int ProdutosPopupHeight = 140;
constexpr int WeekCount = 52;

// The list's columns: field, caption (a source text the grid translates) and width.
struct ListColumn
{
    // Plain ASCII, as buildLayout reads it with fromLatin1.
    const char *field;
    // QT_TRANSLATE_NOOP marks the text for translation and leaves it as it is, so what is stored
    // here is still the source text.
    const char *caption;
    int width;
};
// The order of the entries is the order of the columns in the grid. The translation context in
// each entry must stay equal to the one buildLayout gives to GridColumn, or the caption is not
// found in the translations. "Razão Social" occurs three times, so a column is told apart by its
// field and not by its caption.
const ListColumn ListColumns[] = {
    {"STATUS_INTEGRACAO", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "Integração"), 90},
    {"ID_ORDEM_VENDA", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "Nº. Ordem V."), 80},
    {"DESCRICAO", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "Descrição"), 260},
    {"CODIGO_CLIENTE", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "Cliente"), 60},
    {"RAZAO_SOCIAL_CLIENTE", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "Razão Social"), 220},
    {"NUMERO_REFERENCIA_FRIGORIFICO", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "No. Referência Frigorifico"), 170},
    {"NUMERO_REFERENCIA_CLIENTE", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "No. Referência Cliente"), 150},
    {"DATA_CRIACAO", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "Data Criação"), 90},
    {"CONTAINER", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "Containers"), 70},
    {"CODIGO_CONSIGNATARIO", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "Consignatário"), 100},
    {"RAZAO_SOCIAL_CONSIGNATARIO", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "Razão Social"), 200},
    {"CODIGO_NOTIFICADO", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "Notificado"), 70},
    {"RAZAO_SOCIAL_NOTIFICADO", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "Razão Social"), 200},
    {"DESCRICAO_PAIS", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "País"), 120},
    {"DESCRICAO_PORTO", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "Porto"), 120},
    {"FECHAMENTO", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "Fechamento"), 170},
    {"DESCRICAO_PRODUTO", QT_TRANSLATE_NOOP("velta::screens::export_order::TF_OrdemVendaExportacao", "Produtos"), 300},
};

// Pads the code to at least two digits: 7 gives "(07) name" and 123 gives "(123) name". The name
// is put in last, so a "%1" inside it is not taken for a placeholder.
QString twoDigitLabel(const QVariant &code, const QString &name)
{
    return QStringLiteral("(%1) %2").arg(qint64(code.toDouble()), 2, 10, QLatin1Char('0')).arg(name);
}

} // namespace

// The order matters: the data sources come first because buildLayout binds widgets to them, and
// the detail is created when the record, the weeks and the grid are ready for it.
TF_OrdemVendaExportacao::TF_OrdemVendaExportacao(QWidget *parent)
    : TF_EntryGrid5(parent)
    , Q_Empresa(database())
    , cdsSemanas(database())
    , m_instance(F_OrdemVendaExportacao, this)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacao"));

    // The record: usable without showing the screen (the query screen opens one order
    // through it and shows only the detail).
    MainTable.setConnection(database());
    // The hooks, the writer and the parameters are set here and not in FormShow because openOrders
    // can be called without the list being shown.
    MainTable.setSql(QString::fromUtf8(sql::MainTable));
    UPD_MainTable = screens::export_order::mainTableWriter();
    MainTable.afterInsert = [this](data::Dataset &) { MainTableAfterInsert(); };
    MainTable.beforePost = [this](data::Dataset &) { MainTableBeforePost(); };
    setOrderParams(0.0, 0.0, QStringLiteral("C"), QStringLiteral("A"));

    // Q_Empresa is prepared here but opened in FormShow; until then the company texts come from
    // the current order.
    Q_Empresa.setSql(QString::fromUtf8(sql::Q_Empresa));
    DS_Empresa = new data::DataSource(&Q_Empresa, this);

    // The same SQL comment fills all three statements of the writer, so applying the cached week
    // rows changes no table.
    const QStringList comment{QStringLiteral("/* the weeks stay on the client */")};
    m_semanasWriter = {comment, comment, comment};
    cdsSemanas.setSql(QString::fromUtf8(sql::cdsSemanas));
    cdsSemanas.setCachedUpdates(true);
    cdsSemanas.setUpdateObject(&m_semanasWriter);
    DS_Semanas = new data::DataSource(&cdsSemanas, this);
    // The detail's week look-ups need the weeks also when the list itself is never shown.
    if (cdsSemanas.connection() && cdsSemanas.connection()->isConnected())
        fillWeeks();

    // Creates grdOV and B_LocalizaInvoice, which the Grid assignment below and retranslateUi
    // depend on.
    buildLayout();
    Grid = grdOV;
    // No listing print here: the button, its divider and its menu item go.
    hideToolButton(B_Print);

    F_OrdemVendaExportacaoDetalhe = new TF_OrdemVendaExportacaoDetalhe(this);
    TF_OrdemVendaExportacao::retranslateUi();
    updateButtons();
}

// MainTable belongs to the base and outlives this part of the object, while its two hooks call
// methods of this class. They are cleared before the table is released so that nothing can call
// into a half-destroyed screen.
TF_OrdemVendaExportacao::~TF_OrdemVendaExportacao()
{
    // The base's destruction closes MainTable; the detail screen goes with the list.
    MainTable.afterInsert = nullptr;
    MainTable.beforePost = nullptr;
    framework::screens::releaseListTable(MainTable);
    // Deleted in the body, while cdsSemanas, Q_Empresa and the other members still exist; those
    // are destroyed as soon as the body ends.
    delete F_OrdemVendaExportacaoDetalhe;
    F_OrdemVendaExportacaoDetalhe = nullptr;
}

void TF_OrdemVendaExportacao::buildLayout()
{
    B_LocalizaInvoice = addToolButton(QStringLiteral("B_LocalizaInvoice"),
                                      velta::framework::core::standardIcon(QStyle::SP_FileDialogContentsView, this));
    addToolDivider();

    auto *layout = new QVBoxLayout(ClientArea);
    // The panel creates the three filter controls; this screen keeps pointers to them and reads
    // its parameters from them.
    auto *filter = new framework::editors::OrderFilterPanel(DS_Empresa, framework::editors::OrderFilterPanel::OneRow, ClientArea);
    cbEmpresa = filter->company();
    cbEmpresa->setObjectName(QStringLiteral("cbEmpresa"));
    rgSituacao = filter->situacao();
    rgSituacao->setObjectName(QStringLiteral("rgSituacao"));
    rgCategoria = filter->categoria();
    rgCategoria->setObjectName(QStringLiteral("rgCategoria"));
    layout->addWidget(filter);

    grdOV = new framework::grid::TDBGrid(DS_MainTable, ClientArea);
    grdOV->setObjectName(QStringLiteral("grdOV"));
    grdOV->setReadOnly(true);
    auto *m = grdOV->gridModel();
    m->setReadOnly(true);
    // The caption goes in untranslated together with its context, which lets the grid translate it
    // again when the language changes.
    for (const ListColumn &c : ListColumns)
        m->addColumn(GridColumn(QString::fromLatin1(c.field), "velta::screens::export_order::TF_OrdemVendaExportacao", c.caption)
                         .setReadOnly()
                         .setWidth(c.width));
    // Hidden until presentRecord finds an order that uses the integration.
    m->setColumnVisible(IntegracaoColumn, false);
    m->setColumnDisplayFormat(QStringLiteral("DATA_CRIACAO"), QStringLiteral("dd/mm/yyyy"));
    layout->addWidget(grdOV, 1);

    connectGuarded(B_LocalizaInvoice, &QToolButton::clicked, this, [this] { B_LocalizaInvoiceClick(); });
    // Hiding the window closes the drop-down too: only a close-up on the shown screen locates.
    connectGuarded(cbEmpresa, &framework::editors::TDBLookupComboBox::closeUp, this, [this] {
        if (isVisible())
            B_LocalizaClick();
    });
    connectGuarded(rgSituacao, &framework::editors::TRadioGroup::itemClicked, this, [this] { B_LocalizaClick(); });
    connectGuarded(rgCategoria, &framework::editors::TRadioGroup::itemClicked, this, [this] { B_LocalizaClick(); });
    connectGuarded(grdOV, &QAbstractItemView::doubleClicked, this, [this] { grdOVDblClick(); });
    // A click in another column just selects the row. The column is recognised by its field name,
    // so it may be moved in ListColumns without a change here.
    connectGuarded(grdOV, &QAbstractItemView::clicked, this, [this](const QModelIndex &cell) {
        if (grdOV->gridModel()->fieldName(cell.column()).compare(ProdutosColumn, Qt::CaseInsensitive) == 0)
            showProdutos(cell);
    });
}

// Needs B_LocalizaInvoice, so the constructor calls it after buildLayout.
void TF_OrdemVendaExportacao::retranslateUi()
{
    TF_EntryGrid5::retranslateUi();
    setWindowTitle(tr("Ordem Venda de Exportação"));
    setButtonText(B_LocalizaInvoice, tr("Pes&quisa Avançada"), tr("Localizar Invoice"));
}

// Runs in the constructor when there is a connection and again in FormShow. Closing and reopening
// drops the rows of the earlier run, so the second call leaves 52 weeks and not 104.
void TF_OrdemVendaExportacao::fillWeeks()
{
    cdsSemanas.close();
    cdsSemanas.open();
    for (int week = 1; week <= WeekCount; ++week) {
        cdsSemanas.append();
        cdsSemanas.field(QStringLiteral("NUMERO_SEMANA")).setValue(double(week));
        // The precision in "%.2d" gives two digits: 7 becomes "Week 07" and 12 stays "Week 12".
        cdsSemanas.field(QStringLiteral("SEMANA")).setValue(QString::asprintf("Week %.2d", week));
        cdsSemanas.post();
    }
    cdsSemanas.commitUpdates();
    // The appends leave the cursor on week 52; the look-ups start from week 1.
    cdsSemanas.first();
}

// The combo wins over the listed order: with company 3 chosen and an order of company 5 current,
// the answer is 3. Without a choice and without a row the result is an invalid QVariant, which the
// callers test for.
QVariant TF_OrdemVendaExportacao::currentCompany() const
{
    const QVariant chosen = cbEmpresa->keyValue();
    if (chosen.isValid() && !chosen.isNull())
        return chosen;
    if (MainTable.isActive() && !MainTable.isEmpty())
        return MainTable.field(QStringLiteral("CODIGO_EMPRESA")).value();
    return {};
}

namespace {

// The value of `column` in the row of `companies` whose CODIGO_EMPRESA is `company`.
QVariant companyValue(const data::Dataset &companies, const QVariant &company, const QString &column)
{
    // Reads the rows by index and does not move the cursor of the company list, which the filter's
    // combo shares through DS_Empresa. An invalid result stands for a closed list, an unknown
    // column or a company that is not in it.
    if (!companies.isActive() || !company.isValid())
        return {};
    const data::Field code = companies.findField(QStringLiteral("CODIGO_EMPRESA"));
    const data::Field wanted = companies.findField(column);
    if (!code.isValid() || !wanted.isValid())
        return {};
    for (int row = 0; row < companies.rowCount(); ++row) {
        // Compared as numbers because the two keys may come in different variant types; an integer
        // 3 matches a 3.0.
        if (companies.value(row, code.index()).toDouble() == company.toDouble())
            return companies.value(row, wanted.index());
    }
    return {};
}

} // namespace

QString TF_OrdemVendaExportacao::companyLabel() const
{
    const QVariant company = currentCompany();
    if (!company.isValid())
        return {};
    // A company found in the list gives its RAZAO_SOCIAL as it stands; the "(NN) name" form is put
    // together here just for the fallback below.
    const QVariant label = companyValue(Q_Empresa, company, QStringLiteral("RAZAO_SOCIAL"));
    if (label.isValid())
        return label.toString();
    // The list was not shown: the listed order carries its company's name.
    QString name;
    if (MainTable.isActive() && !MainTable.isEmpty())
        name = MainTable.field(QStringLiteral("DESC_EMPRESA_FATURAMENTO")).asString();
    // Without a current order the name is empty, so company 4 gives "(04) ".
    return twoDigitLabel(company, name);
}

QString TF_OrdemVendaExportacao::companyTradeName() const
{
    const QVariant company = currentCompany();
    if (!company.isValid())
        return {};
    // The key column is asked first to learn whether the company is in the list. A listed company
    // without a trade name therefore gives an empty text and does not fall through to the order's
    // NOME_FANTASIA.
    if (companyValue(Q_Empresa, company, QStringLiteral("CODIGO_EMPRESA")).isValid())
        return companyValue(Q_Empresa, company, QStringLiteral("NOME_FANTASIA")).toString();
    if (MainTable.isActive() && !MainTable.isEmpty())
        return MainTable.field(QStringLiteral("NOME_FANTASIA")).asString();
    return {};
}

void TF_OrdemVendaExportacao::FormShow()
{
    fillWeeks();
    // The base opens MainTable before the company list exists: the session's company and
    // the filter's first choices stand in until Localiza below.
    const QVariant current = data::EmpresaAtual();
    // Closed before the parameters change, so that the opening in the base's FormShow uses the new
    // ones.
    MainTable.close();
    setOrderParams(current.isValid() ? current : QVariant(0.0), 0.0, rgCategoria->value(), rgSituacao->value());
    TF_EntryGrid5::FormShow();
    updateButtons();
    // The company list has to be open before the combo gets its key, and the combo has to have its
    // key before B_LocalizaClick reads it.
    Q_Empresa.close();
    Q_Empresa.open();
    cbEmpresa->setKeyValue(current);
    B_LocalizaClick();
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Reloads the list from the three filter controls. The current row is lost, so callers that need
// an order afterwards locate it again.
void TF_OrdemVendaExportacao::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    // With no company to choose the list comes back empty.
    const QVariant company = cbEmpresa->keyValue();
    const QString situacao = rgSituacao->value();
    // Category "C" stays "C" and another value becomes "S". Situation "A" or "F" passes through
    // and another value becomes "AB", so the statement receives only the codes it knows.
    openOrders(company.isValid() && !company.isNull() ? company : QVariant(0.0), 0.0,
               rgCategoria->value() == QLatin1String("C") ? QStringLiteral("C") : QStringLiteral("S"),
               situacao == QLatin1String("A") || situacao == QLatin1String("F") ? situacao : QStringLiteral("AB"));
}

// The parameters take effect on the opening, hence the close first. MainTableAfterOpen then runs
// for the new rows.
void TF_OrdemVendaExportacao::openOrders(const QVariant &company, double chave, const QString &categoria,
                                         const QString &situacao)
{
    MainTable.close();
    setOrderParams(company, chave, categoria, situacao);
    MainTable.open();
}

void TF_OrdemVendaExportacao::setOrderParams(const QVariant &company, double chave, const QString &categoria,
                                             const QString &situacao)
{
    MainTable.setParam(QStringLiteral("codigo_empresa"), company);
    MainTable.setParam(QStringLiteral("CHAVE"), chave);
    MainTable.setParam(QStringLiteral("CATEGORIA"), categoria);
    MainTable.setParam(QStringLiteral("Situacao"), situacao);
}

// The invalid QVariant for "no row" may be passed on to relocate, which skips it.
QVariant TF_OrdemVendaExportacao::currentOrder() const
{
    return MainTable.isActive() && !MainTable.isEmpty() ? MainTable.field(QStringLiteral("ID_ORDEM_VENDA")).value()
                                                        : QVariant();
}

void TF_OrdemVendaExportacao::B_NovoClick()
{
    const QVariant before = currentOrder();
    // MainTableAfterInsert fills m_newOrder while NovoRegistro runs. Clearing it first keeps the
    // key of an earlier new order from being located if no insert takes place.
    m_newOrder.clear();
    // With order 120 current and 131 taken for the new one, a save leads to 131. After a cancel
    // 131 is not in the list, so relocate goes back to 120.
    F_OrdemVendaExportacaoDetalhe->NovoRegistro(MainTable);
    // The new order when it was saved, else the order that was current before.
    relocate({m_newOrder, before});
}

void TF_OrdemVendaExportacao::B_AlteraClick()
{
    if (MainTable.isEmpty())
        return;
    // Read before the detail opens, because relocate reopens the list and the cursor no longer
    // tells which order was edited.
    const QVariant order = currentOrder();
    F_OrdemVendaExportacaoDetalhe->AlteraRegistro(MainTable);
    relocate({order});
}

void TF_OrdemVendaExportacao::B_ExcluiClick()
{
    if (MainTable.isEmpty())
        return;
    const QVariant order = currentOrder();
    // A refused delete (an order with items, invoices, producing companies...) comes back
    // from the database as its foreign key, which the error dialog turns into the user's
    // text; the order stays the current row.
    // A delete that went through updates the buttons in MainTableAfterDelete.
    try {
        // The key was read beforehand because a failed delete may leave the cursor elsewhere.
        F_OrdemVendaExportacaoDetalhe->ExcluiRegistro(MainTable, true, 0);
    } catch (...) {
        MainTable.locate(QStringLiteral("ID_ORDEM_VENDA"), order);
        updateButtons();
        // Rethrown so that the caller still gets the database error; this block just restores the
        // row and the buttons.
        throw;
    }
}

void TF_OrdemVendaExportacao::B_LocalizaInvoiceClick()
{
    // The dialog lives to the end of this method, so its result row can still be read after exec
    // returns.
    order_lines::TF_OrdemVendaLocalizaInvoice search(cbEmpresa->keyValue(), rgSituacao->value(), this);
    search.exec();
    if (search.answer() != DialogResult::Yes)
        return;
    // Every row of the search carries its order.
    const QVariant order = search.Q_Pesquisa.field(QStringLiteral("ID_ORDEM_VENDA")).value();
    const QVariant company = search.Q_Pesquisa.field(QStringLiteral("Cód. Empresa OV")).value();
    // B_AlteraClick and the invoice dialog work on the current row of MainTable, so nothing is
    // opened unless the found order has become that row.
    if (!showFoundOrder(order, company))
        return;
    if (search.abrirTela() == order_lines::TF_OrdemVendaLocalizaInvoice::OrdemVenda)
        B_AlteraClick();
    else
        openFoundInvoiceOrContainer(search.Q_Pesquisa, search.abrirTela() == order_lines::TF_OrdemVendaLocalizaInvoice::Invoice);
}

// Goes from the cheapest step to the widest: the rows already loaded, then a fresh Localiza that
// also brings orders saved since, then the order alone. A hit in the first step keeps the list as
// the user sees it.
bool TF_OrdemVendaExportacao::showFoundOrder(const QVariant &order, const QVariant &company)
{
    const QString id = QStringLiteral("ID_ORDEM_VENDA");
    if (MainTable.isActive() && MainTable.locate(id, order))
        return true;
    B_LocalizaClick();
    if (MainTable.locate(id, order))
        return true;
    // Of the other category (the search does not filter it): the list shows that one order.
    for (const QString &categoria : {QStringLiteral("C"), QStringLiteral("S")}) {
        // "AB" keeps the situation filter from hiding the order. The key must not be 0, as CHAVE 0
        // means every order and the list would not be narrowed.
        openOrders(company, order.toDouble(), categoria, QStringLiteral("AB"));
        if (MainTable.locate(id, order))
            return true;
    }
    // The attempts above left the list narrowed to one key; this brings back what the filter
    // shows.
    B_LocalizaClick();
    return false;
}

// A found invoice opens in the invoice dialog over the found order. The container dialog
// will open here on the found row's ID_CONTAINER once it exists; until then the order's
// detail opens on its "Invoices" tab.
void TF_OrdemVendaExportacao::openFoundInvoiceOrContainer(const data::Dataset &found, bool invoice)
{
    if (invoice) {
        F_OrdemVendaExportacaoDetalhe->editFoundInvoice(found.field(QStringLiteral("ID_INVOICE")).value());
        return;
    }
    // Set before B_AlteraClick, which opens the detail.
    F_OrdemVendaExportacaoDetalhe->setOpeningTab(DetailTab::Invoices);
    B_AlteraClick();
}

// The position in orders is the priority: a later entry is tried when the earlier ones are missing
// or not listed. If none is found, the row stays where the reopening put it.
void TF_OrdemVendaExportacao::relocate(const QVariantList &orders)
{
    // The list is read again after the detail closes; the first of the orders still listed
    // becomes the current row.
    B_LocalizaClick();
    if (!MainTable.isActive())
        return;
    for (const QVariant &order : orders)
        if (order.isValid() && !order.isNull() && MainTable.locate(QStringLiteral("ID_ORDEM_VENDA"), order))
            return;
}

void TF_OrdemVendaExportacao::MainTableAfterInsert()
{
    // The defaults follow the combo's company, or the session's company when nothing is chosen
    // there. CATEGORIA starts as "C" whatever rgCategoria shows.
    const QVariant company = cbEmpresa->keyValue();
    auto set = [this](const char *field, const QVariant &value) {
        MainTable.field(QString::fromLatin1(field)).setValue(value);
    };
    // The key is taken at the insert and not at the post, so it is known while the new order is
    // being edited; a cancelled order leaves a gap in the sequence.
    m_newOrder = data::ProximaSequencia(QStringLiteral("velta_ven.sq_ordem_venda"));
    set("ID_ORDEM_VENDA", m_newOrder);
    set("CODIGO_EMPRESA", company.isValid() && !company.isNull() ? company : data::EmpresaAtual());
    set("TIPO_CONSIGNATARIO", QStringLiteral("N"));
    set("tipo_comissao", QStringLiteral("G"));
    set("PERCENTUAL_COMISSAO", 0.0);
    set("VALOR_ADIANTAMENTO", 0.0);
    set("EXIGENCIA", 0.0);
    set("USUARIO_CRIACAO", data::UsuarioBanco());
    set("PRE_PAGAMENTO", QStringLiteral("P"));
    set("CATEGORIA", QStringLiteral("C"));
    set("TIPO", QStringLiteral("ED"));
    set("TIPO_EXPORTACAO_OSGT", QVariant());
    set("CIFRA_MOEDA_NACIONAL", database()->scalar(QString::fromUtf8(sql::Q_CifraMoedaNacional)));
    // Without this the detail would treat tabs loaded for the previous order as loaded for the new
    // one.
    F_OrdemVendaExportacaoDetalhe->forgetLoadedTabs();
}

void TF_OrdemVendaExportacao::MainTableBeforePost()
{
    F_OrdemVendaExportacaoDetalhe->ChecaAntesGravar();
}

void TF_OrdemVendaExportacao::grdOVDblClick()
{
    // Without a row Altera is off and a double click does nothing; the missing update right
    // does not switch it off (the record then opens read-only).
    if (B_Altera->isEnabled())
        B_AlteraClick();
}

void TF_OrdemVendaExportacao::showProdutos(const QModelIndex &cell)
{
    // A Qt::Popup window closes on a click outside it, and WA_DeleteOnClose then frees it together
    // with the memo; no pointer to it is kept.
    auto *popup = new QFrame(grdOV, Qt::Popup);
    popup->setObjectName(QStringLiteral("popupProdutos"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::Box);
    auto *memo = new QPlainTextEdit(popup);
    memo->setObjectName(QStringLiteral("memoProdutos"));
    memo->setReadOnly(true);
    memo->setPlainText(grdOV->gridModel()->rawValue(cell.row(), ProdutosColumn).toString());
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo);
    const QRect rect = grdOV->visualRect(cell);
    // At least 300 wide even when the column is narrower: a 180 wide cell gives 300, a 450 wide
    // one gives 450.
    popup->setFixedSize(qMax(rect.width(), 300), ProdutosPopupHeight);
    // visualRect is in viewport coordinates, while a popup is a window of its own and is placed in
    // screen coordinates.
    popup->move(grdOV->viewport()->mapToGlobal(rect.bottomLeft()));
    popup->show();
}

void TF_OrdemVendaExportacao::updateButtons()
{
    Ativa_Desativa_Botoes();
}

// presentRecord comes after the base because it needs the fields and the first row of the opened
// table.
void TF_OrdemVendaExportacao::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    updateButtons();
    presentRecord();
}

void TF_OrdemVendaExportacao::MainTableAfterPost()
{
    TF_EntryGrid5::MainTableAfterPost();
    updateButtons();
    // Comes last because it may ask the user a question; the buttons already match the posted
    // record by then.
    F_OrdemVendaExportacaoDetalhe->DepoisGravar();
}

void TF_OrdemVendaExportacao::MainTableAfterDelete()
{
    TF_EntryGrid5::MainTableAfterDelete();
    updateButtons();
}

// Runs after each opening, so formats and masks follow the company of the orders now listed. An
// empty list clears both masks and hides the integration column.
void TF_OrdemVendaExportacao::presentRecord()
{
    MainTable.fieldDef(QStringLiteral("PERCENTUAL_COMISSAO")).displayFormat = MoneyFormat;
    MainTable.fieldDef(QStringLiteral("VALOR_ADIANTAMENTO")).displayFormat = MoneyFormat;

    const bool hasRow = !MainTable.isEmpty();
    QString referenceMask;
    QString contractMask;
    if (hasRow) {
        // A dataset of its own on the same connection, so reading the masks leaves MainTable's
        // cursor alone. The list holds the orders of one company, which is why the current row's
        // company can stand for all rows.
        data::Dataset masks(MainTable.connection());
        masks.setSql(QString::fromUtf8(sql::Q_MascarasOrdem));
        masks.setParam(QStringLiteral("codigo_empresa"), MainTable.field(QStringLiteral("CODIGO_EMPRESA")).value());
        masks.open();
        if (!masks.isEmpty()) {
            referenceMask = masks.field(QStringLiteral("MASCARA_REFERENCIA_FRIGORIFICO")).asString();
            contractMask = masks.field(QStringLiteral("MASCARA_CONTRATO_CAMBIO")).asString();
        }
    }
    // A company without a mask shows its values as they are, not with another company's mask.
    MainTable.fieldDef(QStringLiteral("NUMERO_REFERENCIA_FRIGORIFICO")).editMask =
        referenceMask.trimmed().isEmpty() ? QString() : referenceMask;
    // The ";0" is added to a real mask only: "999/99" becomes "999/99;0", while a blank one
    // becomes an empty text and not a bare ";0".
    MainTable.fieldDef(QStringLiteral("NUMERO_CONTRATO_PREFERENCIA")).editMask =
        contractMask.trimmed().isEmpty() ? QString() : contractMask + QStringLiteral(";0");

    // Decided by the row that is current after the opening, not row by row.
    const bool integracao = hasRow && MainTable.field(QStringLiteral("UTILIZA_INTEGRACAO_OSGT")).asInt() == 1;
    grdOV->gridModel()->setColumnVisible(IntegracaoColumn, integracao);
}
} // namespace velta::screens::export_order
