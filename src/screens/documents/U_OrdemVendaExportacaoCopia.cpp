/*
 * Copies ticked items of a chosen source order into the order passed to Executa. Leaving the order
 * field or picking from the search leads to edtOrdemVendaExit, which looks the order up and has
 * abreItens list its items; the mark buttons and the check box column then change SELECIONADO in
 * the cached rows. B_NovoClick stores a new destination order first, puts the ticked keys into key
 * list 1 and runs the copy in a transaction. m_ordemListada ties the field to the list: it decides
 * whether a query runs again, so only abreItens may change it.
 */
#include "screens/documents/U_OrdemVendaExportacaoCopia.h"

#include "data/Connection.h"
#include "data/DbError.h"
#include "data/SharedRoutines.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/LeaveChecks.h"
#include "framework/core/NumEdit.h"
#include "framework/core/StandardIcon.h"
#include "framework/core/TranslatedText.h"
#include "framework/grid/CheckMarks.h"
#include "framework/grid/GridColumn.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "screens/documents/OrdemVendaExportacaoCopiaSql.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QScopeGuard>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>
#include <vector>

using namespace velta::framework::core;
using namespace velta::framework::grid;

namespace velta::screens::documents {

namespace {

// Has to equal the context literal in the QT_TRANSLATE_NOOP entries of Columns, otherwise the
// headings and the label are looked up under a context that holds no translation.
constexpr const char *Context = "velta::screens::documents::TF_OrdemVendaExportacaoCopia";

// One name serves the query's column, the check box column and the mark helpers, so it has to
// match the column name in the SQL.
const QString Selecionado = QStringLiteral("SELECIONADO");
const QString IdOrdemVendaItem = QStringLiteral("ID_ORDEM_VENDA_ITEM");

struct ColumnDef
{
    const char *field;
    const char *caption;
    int width;
};

// QT_TRANSLATE_NOOP only marks a caption for extraction and leaves it untranslated; the context
// travels with it into GridColumn. The array order is the column order in the grid.
const ColumnDef Columns[] = {
    {"CODIGO_PRODUTO", QT_TRANSLATE_NOOP("velta::screens::documents::TF_OrdemVendaExportacaoCopia", "Produto"), 80},
    {"DESCRICAO", QT_TRANSLATE_NOOP("velta::screens::documents::TF_OrdemVendaExportacaoCopia", "Descrição"), 380},
    {"SELECIONADO", QT_TRANSLATE_NOOP("velta::screens::documents::TF_OrdemVendaExportacaoCopia", "Copiar"), 60},
};

QString sqlOf(const char *text) { return QString::fromUtf8(text); }

bool hasValue(const QVariant &value) { return value.isValid() && !value.isNull(); }

} // namespace

// The data source takes the address of qryOrdemVendas, which the class declares first and so
// constructs first.
TF_OrdemVendaExportacaoCopia::TF_OrdemVendaExportacaoCopia(QWidget *parent)
    : TF_DetailGrid5(parent)
    , qryOrdemVendas(database())
    , dsOrdemVendas(&qryOrdemVendas)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoCopia"));
    qryOrdemVendas.setSql(sqlOf(sql::qryOrdemVendas));
    // The ticks stay in the cache: nothing of the list is ever written.
    qryOrdemVendas.setCachedUpdates(true);

    // The widgets must exist before retranslateUi runs, because it returns early while the mark
    // buttons are null and their tool tips would stay empty.
    buildLayout();
    hideToolButton(B_Grava);
    resize(640, 420);
    TF_OrdemVendaExportacaoCopia::retranslateUi();
}

TF_OrdemVendaExportacaoCopia::~TF_OrdemVendaExportacaoCopia() = default;

void TF_OrdemVendaExportacaoCopia::buildLayout()
{
    auto *layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(4, 4, 4, 4);

    pnlOrdemVenda = new QFrame(ClientArea);
    pnlOrdemVenda->setObjectName(QStringLiteral("pnlOrdemVenda"));
    pnlOrdemVenda->setFrameShape(QFrame::StyledPanel);
    auto *top = new QHBoxLayout(pnlOrdemVenda);
    edtOrdemVenda = new TNumEdit(pnlOrdemVenda);
    edtOrdemVenda->setObjectName(QStringLiteral("edtOrdemVenda"));
    // An order id is a whole number, shown without thousands separators: 12345 and not 12.345.
    edtOrdemVenda->setDecimals(0);
    edtOrdemVenda->setShowSeparator(false);
    edtOrdemVenda->setFixedWidth(90);
    QLabel *lblOrdemVenda = translatedLabel(pnlOrdemVenda, Context, QT_TR_NOOP("Ordem Venda Origem"), edtOrdemVenda);
    lblOrdemVenda->setObjectName(QStringLiteral("lblOrdemVenda"));
    btnOrdem_Venda = new QToolButton(pnlOrdemVenda);
    btnOrdem_Venda->setObjectName(QStringLiteral("btnOrdem_Venda"));
    btnOrdem_Venda->setIcon(standardIcon(QStyle::SP_FileDialogContentsView, this));
    txtOrdemVenda = new QLabel(pnlOrdemVenda);
    txtOrdemVenda->setObjectName(QStringLiteral("txtOrdemVenda"));
    txtOrdemVenda->setMinimumWidth(220);
    QFont bold = txtOrdemVenda->font();
    bold.setBold(true);
    txtOrdemVenda->setFont(bold);
    QPalette navy = txtOrdemVenda->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    txtOrdemVenda->setPalette(navy);
    top->addWidget(lblOrdemVenda);
    top->addWidget(edtOrdemVenda);
    top->addWidget(btnOrdem_Venda);
    top->addWidget(txtOrdemVenda, 1);
    const MarkButtons markButtons = createMarkButtons(pnlOrdemVenda, top, QStringLiteral("btnMarcarTodos"),
                                                      QStringLiteral("btnDesmarcarTodos"), QStringLiteral("btnInverterMarcacao"));
    btnMarcarTodos = markButtons.markAll;
    btnDesmarcarTodos = markButtons.unmarkAll;
    btnInverterMarcacao = markButtons.invert;
    layout->addWidget(pnlOrdemVenda);

    grdItens = new TDBGrid(&dsOrdemVendas, ClientArea);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    grdItens->setFitHeadings(true);
    std::vector<GridColumn> columns;
    for (const ColumnDef &def : Columns) {
        GridColumn column(QString::fromLatin1(def.field), Context, def.caption);
        column.setWidth(def.width);
        // The tick is the only column the user can edit. Its checked and unchecked values, 1 and
        // 0, are the ones the mark buttons write, so ticks set either way count alike when
        // copying.
        if (column.fieldName() == Selecionado)
            column.setCheckBox(QStringLiteral("1"), QStringLiteral("0"));
        else
            column.setReadOnly();
        columns.push_back(std::move(column));
    }
    grdItens->gridModel()->setColumns(std::move(columns));
    layout->addWidget(grdItens, 1);

    // Typing an order and leaving the field is what loads the list; the check returns true on
    // every path, so an order that is not found does not hold the user in the field.
    LeaveChecks::setCheck(edtOrdemVenda, [this] { return edtOrdemVendaExit(); });
    connectGuarded(btnOrdem_Venda, &QToolButton::clicked, this, [this] { btnOrdem_VendaClick(); });
    // With the widget context F3 acts only while the order field itself has the focus, not from
    // the grid.
    auto *f3 = new QShortcut(QKeySequence(Qt::Key_F3), edtOrdemVenda);
    f3->setContext(Qt::WidgetShortcut);
    connectGuarded(f3, &QShortcut::activated, this, [this] {
        // The shortcut belongs to the field, so a disabled button would not stop it without this
        // test.
        if (btnOrdem_Venda->isEnabled())
            btnOrdem_VendaClick();
    });
    connectGuarded(btnMarcarTodos, &QToolButton::clicked, this, [this] { btnMarcarTodosClick(); });
    connectGuarded(btnDesmarcarTodos, &QToolButton::clicked, this, [this] { btnDesmarcarTodosClick(); });
    connectGuarded(btnInverterMarcacao, &QToolButton::clicked, this, [this] { btnInverterMarcacaoClick(); });
    FirstTabField = edtOrdemVenda;
}

void TF_OrdemVendaExportacaoCopia::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Copiar Itens"));
    setButtonText(B_Novo, tr("&Copiar"), tr("Copiar itens"));
    // Taken from the button after its text is set, so menu item and button show the same words in
    // each language.
    Novo1->setText(B_Novo->text());
    if (!btnMarcarTodos)
        return;
    btnMarcarTodos->setToolTip(tr("Marcar todas etiquetas da Linha de Produção"));
    btnDesmarcarTodos->setToolTip(tr("Desmarcar todas etiquetas da Linha de Produção"));
    btnInverterMarcacao->setToolTip(tr("Inverter marcação das etiquetas da Linha de Produção"));
}

// The order is kept by pointer, not copied: it must stay alive while the dialog runs, and its
// current row is the destination that ordemDestino and empresaDestino read at each call.
void TF_OrdemVendaExportacaoCopia::Executa(data::Dataset &order, std::function<void()> storeNewOrder)
{
    m_order = &order;
    m_storeNewOrder = std::move(storeNewOrder);
    // On the first run this also opens the item query, with order 0, so the grid starts on an
    // open, empty list.
    limpa();
    exec();
    // However the dialog was left, it is empty for the next order.
    limpa();
}

QVariant TF_OrdemVendaExportacaoCopia::ordemDestino() const
{
    return m_order ? m_order->field(QStringLiteral("ID_ORDEM_VENDA")).value() : QVariant();
}

QVariant TF_OrdemVendaExportacaoCopia::empresaDestino() const
{
    return m_order ? m_order->field(QStringLiteral("CODIGO_EMPRESA")).value() : QVariant();
}

void TF_OrdemVendaExportacaoCopia::focaOrdemVenda()
{
    if (edtOrdemVenda->isVisible() && edtOrdemVenda->isEnabled())
        edtOrdemVenda->setFocus(Qt::OtherFocusReason);
}

// Reruns the item query for one order, which discards the ticks of the previous list. The reload
// scope lasts until the method returns, so it covers the close as well as the open.
void TF_OrdemVendaExportacaoCopia::abreItens(double ordem)
{
    const GridModel::ReloadScope reload(grdItens->gridModel());
    qryOrdemVendas.close();
    qryOrdemVendas.setParam(QStringLiteral("id_ordem_venda"), ordem);
    qryOrdemVendas.open();
    // Recorded only after open has returned, so an order whose query threw is not taken for the
    // listed one.
    m_ordemListada = ordem;
}

void TF_OrdemVendaExportacaoCopia::limpa()
{
    edtOrdemVenda->setValue(0);
    txtOrdemVenda->clear();
    // The query is skipped when it is already open, empty and on order 0. After B_SairClick has
    // emptied the dialog, the call at the end of Executa therefore costs no second query.
    if (!qryOrdemVendas.isActive() || m_ordemListada != 0 || !qryOrdemVendas.isEmpty())
        abreItens(0);
}

bool TF_OrdemVendaExportacaoCopia::edtOrdemVendaExit()
{
    const double ordem = edtOrdemVenda->value();
    // Compares with the order actually listed, not the last one typed. If 55 was refused, 0 is
    // listed, so leaving the field with 55 again repeats the lookup; if 120 is listed, leaving
    // with 120 keeps its ticks.
    if (qryOrdemVendas.isActive() && ordem == m_ordemListada)
        return true;
    QVariant descricao;
    // The lookup needs the destination's key and company to judge the source order; if either is
    // missing it is not run, and the list ends up empty.
    if (ordem != 0 && hasValue(ordemDestino()) && hasValue(empresaDestino())) {
        data::Dataset q(database());
        q.setSql(sqlOf(sql::DescricaoOrdemOrigem));
        q.setParam(QStringLiteral("id_ordem_venda"), ordem);
        q.setParam(QStringLiteral("codigo_empresa"), empresaDestino());
        q.setParam(QStringLiteral("id_ordem_venda_destino"), ordemDestino());
        q.open();
        if (!q.isEmpty())
            descricao = q.field(QStringLiteral("DESCRICAO")).value();
    }
    txtOrdemVenda->setText(descricao.toString());
    // An order the user may not copy from lists nothing, so nothing can be copied from it.
    abreItens(descricao.isValid() ? ordem : 0);
    return true;
}

void TF_OrdemVendaExportacaoCopia::btnOrdem_VendaClick()
{
    focaOrdemVenda();
    const QVariant escolhida = framework::search::F_PesquisaGlobal5->Open(
        sqlOf(sql::PesquisaOrdemOrigem), 1, 2, 3, framework::search::pgWordSearch, QString(),
        {{QStringLiteral("codigo_empresa"), empresaDestino()},
         {QStringLiteral("id_ordem_venda_destino"), ordemDestino()}});
    // Leaving the search without a choice keeps the current order, its list and its ticks.
    if (!hasValue(escolhida))
        return;
    edtOrdemVenda->setValue(escolhida.toDouble());
    // Setting the value does not leave the field, so the check is run here; a picked order passes
    // through the same lookup as a typed one.
    edtOrdemVendaExit();
}

void TF_OrdemVendaExportacaoCopia::btnMarcarTodosClick()
{
    markEveryRecord(qryOrdemVendas, Selecionado, [](int) { return 1; });
}

void TF_OrdemVendaExportacaoCopia::btnDesmarcarTodosClick()
{
    markEveryRecord(qryOrdemVendas, Selecionado, [](int) { return 0; });
}

void TF_OrdemVendaExportacaoCopia::btnInverterMarcacaoClick()
{
    // Whatever is not 1 counts as unticked, so 1 becomes 0 and every other value becomes 1.
    markEveryRecord(qryOrdemVendas, Selecionado, [](int atual) { return atual == 1 ? 0 : 1; });
}

void TF_OrdemVendaExportacaoCopia::gravaOrdemNova()
{
    if (m_storeNewOrder) {
        m_storeNewOrder();
        return;
    }
    // The record screen's save (post, apply, commit; the user's values kept on failure) on
    // the order, which is this dialog's record only meanwhile: closing must not offer to
    // save it.
    MainTable = m_order;
    // Clears MainTable on every way out, including an exception from Grava, so the dialog never
    // keeps the order as its own record.
    const auto release = qScopeGuard([this] { MainTable = nullptr; });
    Grava();
    m_order->edit();
}

void TF_OrdemVendaExportacaoCopia::B_NovoClick()
{
    if (!m_order)
        return;
    data::Connection &connection = data::moduleConnection();
    // Emptied before anything else, so keys left by an earlier copy cannot be copied along with
    // this one.
    data::LimpaClausulaIn(connection, 1);
    focaOrdemVenda();
    // The copy refers to the destination by its key, so a new order has to be stored first. It
    // stays stored even if the click then ends because no item is ticked.
    if (m_order->state() == data::DatasetState::Insert)
        gravaOrdemNova();
    const QVariantList itens = markedValues(qryOrdemVendas, Selecionado, IdOrdemVendaItem);
    data::InsereClausulaIn(connection, 1, itens);
    if (itens.isEmpty()) {
        Dialogs::information(tr("ATENÇÃO: É necessário selecionar ao menos um item para copiar. Por favor verifique."),
                             {}, this);
        return;
    }
    const auto falha = [this](const QString &mensagem) {
        Dialogs::error(tr("ATENÇÃO: Não foi possível copiar os produtos! Ocorreu o seguinte erro: ") + mensagem, {},
                       this);
    };
    // The list is emptied only after the commit, so a copy that fails leaves the source order and
    // its ticks in place for another try.
    try {
        data::Transaction transaction(connection);
        connection.exec(sqlOf(sql::CopiarItens), {{QStringLiteral("p_id_ordem_venda_destino"), ordemDestino()}});
        transaction.commit();
        limpa();
        Dialogs::information(tr("Produto(s) copiado(s) com sucesso!"), {}, this);
    } catch (const data::DbError &e) {
        // A lost connection goes to the error sink, which offers to connect again.
        if (e.isConnectionError())
            throw;
        falha(e.message());
    } catch (const std::exception &e) {
        falha(QString::fromUtf8(e.what()));
    }
}

void TF_OrdemVendaExportacaoCopia::B_SairClick()
{
    close();
    limpa();
}

} // namespace velta::screens::documents
