/*
 * Builds the items tab of an export order and routes its buttons, menu and grid events to the
 * order's lines. The produtos object holds the line datasets and their rules; the grid and the
 * item dialog both work on it, and it reaches the order through the functions ordemOf() supplies.
 * The lines are closed when another order is shown and opened when the tab loads. Entering the tab
 * first posts the order record. The button states set by applyProformaLock() also decide whether
 * the menu's add and delete actions run.
 */
#include "screens/export_order/ProdutosPanel.h"

#include "data/Dataset.h"
#include "data/DataSource.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/TranslatedText.h"
#include "framework/editors/TDBMemo.h"
#include "framework/core/Formats.h"
#include "framework/grid/GridColumn.h"
#include "framework/grid/TDBGrid.h"
#include "framework/screens/ScreenSupport.h"
#include "screens/documents/U_OrdemVendaExportacaoCopia.h"
#include "screens/export_order/DetailContext.h"
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheProduto.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velta::framework::core;

namespace velta::screens::export_order {
using framework::grid::GridColumn;
using order_lines::ProdutosOrdem;

namespace {

// Gives the qualified class name, the same context the column captions and QT_TR_NOOP texts are
// extracted under. Renaming or moving the class changes it, and the context strings in
// ProdutoColumns must follow.
const char *panelContext()
{
    return ProdutosPanel::staticMetaObject.className();
}

struct ProdutoColumn
{
    const char *field;
    const char *caption;
    int width;
};
// The array order is the column order in the grid. Editing rules and formats are attached in
// build() by field name, so a renamed field must be changed there too.
const ProdutoColumn ProdutoColumns[] = {
    {"CODIGO_PRODUTO", QT_TRANSLATE_NOOP("velta::screens::export_order::ProdutosPanel", "Produto"), 70},
    {"DESC_PRODUTO", QT_TRANSLATE_NOOP("velta::screens::export_order::ProdutosPanel", "Descrição"), 300},
    {"TIPO_UNIDADE", QT_TRANSLATE_NOOP("velta::screens::export_order::ProdutosPanel", "Tipo Und"), 70},
    {"QUANTIDADE", QT_TRANSLATE_NOOP("velta::screens::export_order::ProdutosPanel", "Quantidade"), 95},
    {"VALOR_UNITARIO_FOB", QT_TRANSLATE_NOOP("velta::screens::export_order::ProdutosPanel", "Unitário FOB"), 95},
    {"VALOR_FRETE", QT_TRANSLATE_NOOP("velta::screens::export_order::ProdutosPanel", "Frete"), 80},
    {"VALOR_UNITARIO", QT_TRANSLATE_NOOP("velta::screens::export_order::ProdutosPanel", "Unitário Venda"), 95},
    {"VALOR_TOTAL", QT_TRANSLATE_NOOP("velta::screens::export_order::ProdutosPanel", "Valor Total"), 110},
};

// The text is passed untranslated along with its context; setTranslatedText() does the lookup, so
// callers must not wrap it in tr().
QPushButton *button(QWidget *parent, const char *name, const char *text)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    setTranslatedText(b, panelContext(), text);
    return b;
}

// The functions capture the context by reference and the record by address, so the context must
// outlive the ProdutosOrdem built from this.
ProdutosOrdem::Ordem ordemOf(DetailContext &c)
{
    ProdutosOrdem::Ordem o;
    o.record = &c.record();
    o.parameterIs = [&c](const QString &name, int value) { return c.parameterIs(name, value); };
    // An open but empty parameter dataset counts as having none, which makes applyFobColumns()
    // leave the columns alone.
    o.hasParameters = [&c] { return c.parametroExportacao().isActive() && !c.parametroExportacao().isEmpty(); };
    o.storeNewOrder = [&c] { c.storeNewOrder(); };
    return o;
}

} // namespace

ProdutosPanel::ProdutosPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("ProdutosPanel"), parent)
    , produtos(context.connection(), ordemOf(context))
{
    // Needs produtos, already built in the initializer list, because the grid is bound to its data
    // source. retranslateUi() must come later, as it sets texts on actions created here.
    build();
    // Windows of their own, owned by the tab: a consultation of the detail holds the tab's
    // controls, and these dialogs lock themselves when they are opened for one.
    F_DetalheProduto = new order_lines::TF_OrdemVendaExportacaoDetalheProduto(produtos);
    // Created without a parent, so no Qt parent deletes it; the destructor does.
    F_OrdemVendaExportacaoCopia = new documents::TF_OrdemVendaExportacaoCopia();
    retranslateUi();
}

ProdutosPanel::~ProdutosPanel()
{
    // The grid and the dialogs are bound to the lines' data source: they go first.
    delete F_OrdemVendaExportacaoCopia;
    delete F_DetalheProduto;
    // The grid is a child widget, which the base destructor would delete only after the produtos
    // member is gone. Deleting it here keeps its data source alive until then.
    delete DTVProduto;
}

void ProdutosPanel::build()
{
    auto *layout = new QVBoxLayout(this);
    auto *lines = new QHBoxLayout;
    DTVProduto = new framework::grid::TDBGrid(produtos.DS_Produto, this);
    DTVProduto->setObjectName(QStringLiteral("DTVProduto"));
    std::vector<GridColumn> columns;
    for (const ProdutoColumn &c : ProdutoColumns) {
        GridColumn column(QString::fromLatin1(c.field), panelContext(), c.caption);
        column.setWidth(c.width);
        const QLatin1String field(c.field);
        // The description and the total are shown but not typed. VALOR_UNITARIO is not listed here
        // because applyFobColumns() decides it for each order.
        if (field == QLatin1String("DESC_PRODUTO") || field == QLatin1String("VALOR_TOTAL"))
            column.setReadOnly();
        // Makes the product code searchable; the lookupKeyPressed handler connected below opens
        // the product search for this field.
        if (field == QLatin1String("CODIGO_PRODUTO"))
            column.setSearch().setDisplayFormat(QStringLiteral("0"));
        if (field == QLatin1String("TIPO_UNIDADE"))
            column.setLookup(produtos.Q_LookupProduto);
        if (field == QLatin1String("QUANTIDADE"))
            column.setDisplayFormat(QStringLiteral(",0.000")).setFooterSum(QStringLiteral(",0.000"));
        if (field == QLatin1String("VALOR_FRETE"))
            column.setDisplayFormat(QStringLiteral(",0.000"));
        if (field == QLatin1String("VALOR_TOTAL"))
            column.setFooterSum(QStringLiteral(",0.00"));
        columns.push_back(column);
    }
    DTVProduto->gridModel()->setColumns(std::move(columns));
    DTVProduto->setFitHeadings(true);
    DTVProduto->setNewItemRow(true);
    lines->addWidget(DTVProduto, 1);

    auto *buttons = new QVBoxLayout;
    b_AdicionaProduto = button(this, "b_AdicionaProduto", QT_TR_NOOP("Inclui Item"));
    b_AlteraProduto = button(this, "b_AlteraProduto", QT_TR_NOOP("Altera Item"));
    b_ExcluiProduto = button(this, "b_ExcluiProduto", QT_TR_NOOP("Exclui Item"));
    btnCopiar = button(this, "btnCopiar", QT_TR_NOOP("Copia Itens"));
    for (QPushButton *b : {b_AdicionaProduto, b_AlteraProduto, b_ExcluiProduto, btnCopiar})
        buttons->addWidget(b);
    buttons->addStretch(1);
    lines->addLayout(buttons);
    // The lines take three parts of the spare height and the text boxes one; the advance row
    // between them gets no share.
    layout->addLayout(lines, 3);

    auto *adiantamento = new QHBoxLayout;
    txtAdiantamento = new QLabel(this);
    txtAdiantamento->setObjectName(QStringLiteral("txtAdiantamento"));
    // The advance total is refreshed when a line changes, is added or is removed, so it follows
    // edits made in the grid as well as in the dialog.
    for (auto signal : {&data::DataSource::rowChanged, &data::DataSource::rowInserted, &data::DataSource::rowRemoved})
        connect(produtos.DS_Produto, signal, this, [this] { showAdiantamento(); });
    // After the open, once the dataset's after-open handler read the percentage.
    connect(produtos.DS_Produto, &data::DataSource::fieldDefsChanged, this, [this] { showAdiantamento(); });
    connect(produtos.DS_Produto, &data::DataSource::activeChanged, this, [this] { showAdiantamento(); });
    adiantamento->addWidget(translatedLabel(this, panelContext(), QT_TR_NOOP("Adiantamento"), txtAdiantamento));
    adiantamento->addWidget(txtAdiantamento);
    adiantamento->addStretch(1);
    layout->addLayout(adiantamento);

    // The order's remarks and inner label text.
    auto *texts = new QHBoxLayout;
    // Builds a titled box with a memo bound to the order record, not to the lines. The object name
    // comes from the field, so OBSERVACAO gives mmOBSERVACAO.
    auto memo = [&](const char *name, const char *field, const char *caption) {
        auto *box = new QGroupBox(this);
        box->setObjectName(QString::fromLatin1(name));
        setTranslatedTitle(box, panelContext(), caption);
        auto *inner = new QVBoxLayout(box);
        auto *m = new framework::editors::TDBMemo(m_context.recordSource(), QString::fromLatin1(field), box);
        m->setObjectName(QStringLiteral("mm") + QString::fromLatin1(field));
        // Tab moves on to the next control instead of putting a tab character in the text.
        m->setTabChangesFocus(true);
        inner->addWidget(m);
        texts->addWidget(box);
    };
    memo("gbObservacao", "OBSERVACAO", QT_TR_NOOP("Observação"));
    memo("gbTextoEtiquetaInterna", "TEXTO_ETIQUETA_INTERNA", QT_TR_NOOP("Texto Etiqueta Interna"));
    layout->addLayout(texts, 1);

    PopupProduto = new QMenu(this);
    PopupProduto->setObjectName(QStringLiteral("PopupProduto"));
    // Creates a menu action with its shortcut but no text, which retranslateUi() supplies.
    auto item = [&](const char *name, const QKeySequence &keys) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        PopupProduto->addAction(a);
        return a;
    };
    Adiciona = item("Adiciona", QKeySequence(Qt::Key_Insert));
    Modifica = item("Modifica", QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui = item("Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // In the grid its keys win over the detail's own (Ins is also the detail's "Novo").
    framework::screens::bindChildMenu(DTVProduto, PopupProduto);

    connectGuarded(b_AdicionaProduto, &QPushButton::clicked, this, [this] { b_AdicionaProdutoClick(); });
    connectGuarded(b_AlteraProduto, &QPushButton::clicked, this, [this] { b_AlteraProdutoClick(); });
    connectGuarded(b_ExcluiProduto, &QPushButton::clicked, this, [this] { b_ExcluiProdutoClick(); });
    connectGuarded(btnCopiar, &QPushButton::clicked, this, [this] { btnCopiarClick(); });
    connectGuarded(Adiciona, &QAction::triggered, this, [this] {
        // The action is not tied to the button's enabled state, so without this test Ins would
        // still add a line when the button is disabled.
        if (b_AdicionaProduto->isEnabled())
            b_AdicionaProdutoClick();
    });
    // Needs no such test: applyProformaLock() keeps the button enabled, and the handler itself
    // chooses between viewing and editing.
    connectGuarded(Modifica, &QAction::triggered, this, [this] { b_AlteraProdutoClick(); });
    connectGuarded(Exclui, &QAction::triggered, this, [this] {
        // Same rule as for adding: the shortcut must not delete a line while the button is
        // disabled.
        if (b_ExcluiProduto->isEnabled())
            b_ExcluiProdutoClick();
    });
    connectGuarded(DTVProduto, &QAbstractItemView::doubleClicked, this, [this] { b_AlteraProdutoClick(); });
    connectGuarded(DTVProduto, &framework::grid::TDBGrid::lookupKeyPressed, this, [this](const QString &field) {
        // The search would fill in a product, so it is not opened in a consultation, nor from
        // another column.
        if (field == QLatin1String("CODIGO_PRODUTO") && !m_context.isConsultation())
            produtos.pesquisaProduto();
    });
}

void ProdutosPanel::showAdiantamento()
{
    const QVariant total = produtos.totalAdiantamento();
    // A null total leaves the label blank, while a total of zero is still shown as a number with
    // two decimals.
    txtAdiantamento->setText(total.isNull() ? QString() : Formats::formatFloat(QStringLiteral(",0.00"), total.toDouble()));
}

void ProdutosPanel::retranslateUi()
{
    // Only the menu actions are set here; the buttons, labels and box titles were created with
    // their text and translation context.
    Adiciona->setText(tr("Adiciona"));
    Modifica->setText(tr("Modifica"));
    Exclui->setText(tr("Exclui"));
}

void ProdutosPanel::showOrder()
{
    // Closed so that lines of the previous order are not left on show; loadOnFirstShow() opens
    // them for the new one.
    produtos.close();
    applyFobColumns();
}

void ProdutosPanel::applyEnabling()
{
    applyProformaLock();
}

void ProdutosPanel::closeOrder()
{
    produtos.close();
}

void ProdutosPanel::applyFobColumns()
{
    // Without parameters the price basis is unknown, so the columns keep their present state.
    if (!produtos.hasParameters())
        return;
    // On the FOB basis the FOB price and freight are shown and the sale price is locked. Otherwise
    // both are hidden and the sale price can be typed.
    const bool fob = produtos.fobBasis();
    auto *model = DTVProduto->gridModel();
    model->setColumnVisible(QStringLiteral("VALOR_UNITARIO_FOB"), fob);
    model->setColumnVisible(QStringLiteral("VALOR_FRETE"), fob);
    // On the FOB basis the sale price is computed.
    model->setColumnReadOnly(QStringLiteral("VALOR_UNITARIO"), fob);
}

void ProdutosPanel::applyProformaLock()
{
    const bool locked = produtos.proformaLocked();
    // A proforma lock or a consultation is enough to stop typing in the grid.
    DTVProduto->setReadOnly(locked || m_context.isConsultation());
    m_context.enableControl(b_AdicionaProduto, !locked);
    m_context.enableControl(b_ExcluiProduto, !locked);
    m_context.enableControl(btnCopiar, !locked);
    // Left enabled even when locked or in a consultation, so that a line can still be opened;
    // b_AlteraProdutoClick() picks the dialog's mode.
    b_AlteraProduto->setEnabled(true);
}

void ProdutosPanel::tabEntered()
{
    // The order is posted before the items are shown, and goes on being edited.
    if (m_context.isRecordWritable()) {
        // The post must come before edit(), which puts the record back in editing for the other
        // tabs. A record that is not writable is left untouched.
        m_context.record().post();
        m_context.record().edit();
    }
}

void ProdutosPanel::loadOnFirstShow()
{
    produtos.open();
}

void ProdutosPanel::b_AdicionaProdutoClick()
{
    // The dialog adds its record to this dataset, which must therefore be open first.
    if (!produtos.Q_Produto.isActive())
        produtos.open();
    F_DetalheProduto->NovoRegistro(produtos.Q_Produto);
    // Asks for the footer again, so the sums of quantity and total take in the new line.
    DTVProduto->gridModel()->requestFooter();
}

void ProdutosPanel::b_AlteraProdutoClick()
{
    // With no lines there is no current record to open; a double click or the shortcut can still
    // arrive here.
    if (!produtos.Q_Produto.isActive() || produtos.Q_Produto.isEmpty())
        return;
    if (m_context.isConsultation())
        F_DetalheProduto->ConsultaRegistro(produtos.Q_Produto);
    else
        F_DetalheProduto->AlteraRegistro(produtos.Q_Produto);
}

void ProdutosPanel::b_ExcluiProdutoClick()
{
    if (!produtos.Q_Produto.isActive() || produtos.Q_Produto.isEmpty())
        return;
    // The text is looked up under another class's context, so it shares that translation; tr()
    // would search under this class instead.
    if (Dialogs::question(QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "Deseja excluir registro?"))
        != DialogResult::Yes)
        return;
    // Comes before the delete, so a user without the right is stopped while the line is still
    // there.
    m_context.requireUpdateRight();
    produtos.excluiLinha();
}

void ProdutosPanel::btnCopiarClick()
{
    // The callback lets the copy dialog have a new order stored when it needs to, without knowing
    // the detail's context.
    F_OrdemVendaExportacaoCopia->Executa(m_context.record(), [this] { m_context.storeNewOrder(); });
    // Runs whatever the outcome in the dialog, as no result is read from it.
    produtos.open();
}
} // namespace velta::screens::export_order
