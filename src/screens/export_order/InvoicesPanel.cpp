/*
 * Shows an order's invoices in a grid and lets the user add, change, delete or consult them
 * through one shared invoice dialog. Grid and dialog both work on the dataset held by faturas, so
 * they follow the same current row. A menu entry clicks its button, and the button runs the
 * matching click method; before an invoice is added or changed, an order still being edited is
 * saved. The captions depend on the language, the order's currencies and the current invoice's
 * transport mode. Rights, the order record and the shipment closure are left to the DetailContext.
 */
#include "screens/export_order/InvoicesPanel.h"

#include "data/DataSource.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/StandardIcon.h"
#include "framework/core/TranslatedText.h"
#include "framework/editors/TDBText.h"
#include "framework/grid/GridColumn.h"
#include "framework/grid/LookupList.h"
#include "framework/grid/TDBGrid.h"
#include "framework/screens/ScreenSupport.h"
#include "screens/export_order/DetailContext.h"
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheInvoice.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace velta::framework::core;
using namespace velta::framework::editors;

namespace velta::screens::export_order {
using framework::grid::GridColumn;
using order_lines::FaturasOrdem;

namespace {

// The translation context of the captions. It has to equal the class name written out in
// InvoiceColumns, since a text marked under one context is not found under another.
const char *panelContext()
{
    return InvoicesPanel::staticMetaObject.className();
}

// One grid column: the field it shows, its caption as untranslated source text and its width.
struct InvoiceColumn
{
    const char *field;
    const char *caption;
    int width;
};
// The order here is the order on screen. QT_TRANSLATE_NOOP only marks the captions for extraction;
// the translation is looked up later with panelContext(). The captions of both currency values and
// of the vessel and BL columns are replaced at run time.
const InvoiceColumn InvoiceColumns[] = {
    {"NUMERO_INVOICE", QT_TRANSLATE_NOOP("velta::screens::export_order::InvoicesPanel", "Invoice"), 90},
    {"NUMERO_RESERVA", QT_TRANSLATE_NOOP("velta::screens::export_order::InvoicesPanel", "No. Reserva"), 90},
    {"MODO_TRANSPORTE", QT_TRANSLATE_NOOP("velta::screens::export_order::InvoicesPanel", "Modo de Transporte"), 110},
    {"NOME_NAVIO", QT_TRANSLATE_NOOP("velta::screens::export_order::InvoicesPanel", "Navio"), 110},
    {"DEAD_LINE_CARGA", QT_TRANSLATE_NOOP("velta::screens::export_order::InvoicesPanel", "Dead Line"), 80},
    {"NUMERO_BL", QT_TRANSLATE_NOOP("velta::screens::export_order::InvoicesPanel", "No. BL"), 90},
    {"DATA_BL", QT_TRANSLATE_NOOP("velta::screens::export_order::InvoicesPanel", "Data BL"), 80},
    {"DATA_EXPECTATIVA_SAIDA", QT_TRANSLATE_NOOP("velta::screens::export_order::InvoicesPanel", "Expectativa Saída"), 100},
    {"DATA_EXPECTATIVA_CHEGADA", QT_TRANSLATE_NOOP("velta::screens::export_order::InvoicesPanel", "Expectativa Chegada"), 110},
    {"VALOR_FRETE", QT_TRANSLATE_NOOP("velta::screens::export_order::InvoicesPanel", "Frete"), 80},
    {"VALOR_MOEDA_VENDA", QT_TRANSLATE_NOOP("velta::screens::export_order::InvoicesPanel", "Valor Moeda Venda"), 110},
    {"VALOR_MOEDA_NACIONAL", QT_TRANSLATE_NOOP("velta::screens::export_order::InvoicesPanel", "Valor Moeda Nacional"), 120},
};

// A null text leaves the button without a caption; the container buttons use this and get a hint
// in retranslateUi instead.
QToolButton *toolButton(QWidget *parent, const char *name, QStyle::StandardPixmap icon, const char *text)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(standardIcon(icon, parent));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (text)
        setTranslatedText(b, panelContext(), text);
    return b;
}

// Gives faturas its access to the order through callbacks, so that it needs no knowledge of the
// detail screen. They hold the context by reference, which must therefore outlive the panel.
FaturasOrdem::Ordem ordemOf(DetailContext &c)
{
    FaturasOrdem::Ordem o;
    o.record = &c.record();
    // A parameter reads as an invalid QVariant when the company's parameters are closed, have no
    // row or lack that field. The dataset is asked at each call, so a reopening for another
    // company is seen.
    o.parameter = [&c](const QString &name) -> QVariant {
        const data::Dataset &p = c.parametroExportacao();
        if (!p.isActive() || p.isEmpty())
            return {};
        const data::Field f = p.findField(name);
        return f.isValid() ? f.value() : QVariant();
    };
    o.saveOrder = [&c] { c.saveOrderIfEditing(); };
    o.showImporter = [&c] { c.showImporter(); };
    return o;
}

} // namespace

// Q_Invoice is a reference into faturas, so faturas must stay declared before it. The captions
// come last because retranslateUi uses the buttons, actions and grid columns that build() creates.
InvoicesPanel::InvoicesPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("InvoicesPanel"), parent)
    , faturas(context.connection(), ordemOf(context))
    , Q_Invoice(faturas.Q_Invoice)
{
    build();
    // A window of its own, owned by the tab: it locks itself when opened for a consultation.
    F_DetalheInvoice = new order_lines::TF_OrdemVendaExportacaoDetalheInvoice(faturas, context.recordSource());
    InvoicesPanel::retranslateUi();
}

// Child widgets would otherwise be deleted by the QWidget base, after the members and so after
// faturas with its data source.
InvoicesPanel::~InvoicesPanel()
{
    // The grid and the dialog are bound to the invoices' data source: they go first.
    delete F_DetalheInvoice;
    delete cxGridInvoice;
    // Has no parent to delete it, and goes after the grid because the transport mode column uses
    // it.
    delete m_modos;
}

void InvoicesPanel::build()
{
    auto *layout = new QVBoxLayout(this);
    auto *body = new QHBoxLayout;
    cxGridInvoice = new framework::grid::TDBGrid(faturas.DS_Invoice, this);
    cxGridInvoice->setObjectName(QStringLiteral("cxGridInvoice"));
    // The codes are the values held in MODO_TRANSPORTE; their labels stay blank until
    // retranslateUi fills them in the current language.
    m_modos = new framework::grid::LookupList({{QStringLiteral("M"), QString()},
                                               {QStringLiteral("A"), QString()},
                                               {QStringLiteral("R"), QString()}});
    std::vector<GridColumn> columns;
    for (const InvoiceColumn &c : InvoiceColumns) {
        GridColumn column(QString::fromLatin1(c.field), panelContext(), c.caption);
        column.setWidth(c.width);
        const QLatin1String field(c.field);
        // Only the transport mode changes in the grid; the rest goes through the dialog.
        if (field == QLatin1String("MODO_TRANSPORTE"))
            column.setLookup(m_modos);
        else
            column.setReadOnly();
        // Matches the freight and both currency values, while the footer below adds up only the
        // value in the sale currency.
        if (field.startsWith(QLatin1String("VALOR_")))
            column.setDisplayFormat(QStringLiteral(",0.00"));
        if (field == QLatin1String("VALOR_MOEDA_VENDA"))
            column.setFooterSum(QStringLiteral(",0.00"));
        columns.push_back(column);
    }
    cxGridInvoice->gridModel()->setColumns(std::move(columns));
    cxGridInvoice->setFitHeadings(true);
    body->addWidget(cxGridInvoice, 1);

    auto *buttons = new QVBoxLayout;
    b_adiciona = toolButton(this, "b_adiciona", QStyle::SP_FileDialogNewFolder, QT_TR_NOOP("Inclui Item"));
    b_modifica = toolButton(this, "b_modifica", QStyle::SP_FileDialogDetailedView, QT_TR_NOOP("Altera Item"));
    b_exclui = toolButton(this, "b_exclui", QStyle::SP_TrashIcon, QT_TR_NOOP("Exclui Item"));
    b_LiberarExpedicao = toolButton(this, "b_LiberarExpedicao", QStyle::SP_ArrowForward, nullptr);
    b_MoverContainer = toolButton(this, "b_MoverContainer", QStyle::SP_ArrowRight, nullptr);
    b_CopiarContainer = toolButton(this, "b_CopiarContainer", QStyle::SP_FileDialogContentsView, nullptr);
    b_LiberarFaturamento = toolButton(this, "b_LiberarFaturamento", QStyle::SP_DialogApplyButton, nullptr);
    for (QToolButton *b : {b_adiciona, b_modifica, b_exclui, b_LiberarExpedicao, b_MoverContainer, b_CopiarContainer,
                           b_LiberarFaturamento})
        buttons->addWidget(b);
    // The container actions show their picture and say what they do in their hint; they wait
    // for a focused container.
    for (QToolButton *b : {b_LiberarExpedicao, b_MoverContainer, b_CopiarContainer, b_LiberarFaturamento}) {
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setEnabled(false);
    }
    buttons->addStretch(1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    auto *closure = new QHBoxLayout;
    B_EncerrarExpedicao = new QPushButton(this);
    B_EncerrarExpedicao->setObjectName(QStringLiteral("B_EncerrarExpedicao"));
    B_EncerrarExpedicao->setEnabled(false);
    // The panel writes no closure itself; its caption changes when setShipmentClosed is called
    // with the new state.
    connectGuarded(B_EncerrarExpedicao, &QPushButton::clicked, this, [this] { m_context.closeOrReopenShipment(); });
    // The order statement leaves FECHAMENTO null as long as the order has no shipment conclusion
    // date, so an open shipment has no closing text.
    lbFechamento = new TDBText(m_context.recordSource(), QStringLiteral("FECHAMENTO"), this);
    lbFechamento->setObjectName(QStringLiteral("lbFechamento"));
    closure->addWidget(B_EncerrarExpedicao);
    closure->addWidget(lbFechamento, 1);
    layout->addLayout(closure);

    // Comes after the buttons are created, because each entry keeps the pointer of its button.
    buildMenu();
    connectGuarded(b_adiciona, &QToolButton::clicked, this, [this] { b_adicionaClick(); });
    connectGuarded(b_modifica, &QToolButton::clicked, this, [this] { b_modificaClick(); });
    connectGuarded(b_exclui, &QToolButton::clicked, this, [this] { b_excluiClick(); });
    connectGuarded(cxGridInvoice, &QAbstractItemView::doubleClicked, this, [this] { b_modificaClick(); });
    // A change of current row and a change within a row both may bring another transport mode.
    // Calls for an unchanged mode end early in applyModeCaptions.
    connect(faturas.DS_Invoice, &data::DataSource::currentChanged, this, [this] { applyModeCaptions(); });
    connect(faturas.DS_Invoice, &data::DataSource::rowChanged, this, [this] { applyModeCaptions(); });
}

void InvoicesPanel::buildMenu()
{
    PopupInvoice = new QMenu(this);
    PopupInvoice->setObjectName(QStringLiteral("PopupInvoice"));
    // Creates one entry with its shortcut. Without a button the entry is connected to nothing. The
    // handler copies the button pointer, as it runs long after this function has returned.
    auto item = [&](const char *name, const QKeySequence &keys, QAbstractButton *button) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        PopupInvoice->addAction(a);
        // Each entry runs its button, only while that button is enabled.
        if (button)
            connectGuarded(a, &QAction::triggered, this, [button] {
                if (button->isEnabled())
                    button->click();
            });
        return a;
    };
    Adiciona = item("Adiciona", {}, b_adiciona);
    Modifica = item("Modifica", QKeySequence(Qt::ALT | Qt::Key_Return), b_modifica);
    Exclui = item("Exclui", {}, b_exclui);
    LiberarExpedicao = item("LiberarExpedicao", QKeySequence(Qt::CTRL | Qt::Key_E), b_LiberarExpedicao);
    MoverContainer = item("MoverContainer", QKeySequence(Qt::CTRL | Qt::Key_M), b_MoverContainer);
    CopiarContainer = item("CopiarContainer", QKeySequence(Qt::CTRL | Qt::Key_O), b_CopiarContainer);
    LiberarFaturamento = item("LiberarFaturamento", QKeySequence(Qt::CTRL | Qt::Key_F), b_LiberarFaturamento);
    EnviarEmail = item("EnviarEmail", {}, nullptr);
    // No button sends the invoices by e-mail: the entry stays off.
    EnviarEmail->setEnabled(false);
    framework::screens::bindChildMenu(cxGridInvoice, PopupInvoice);
}

// Sets the texts for the current language; it also runs when the shipment closure changes, since
// the closure button's caption depends on m_closed.
void InvoicesPanel::retranslateUi()
{
    B_EncerrarExpedicao->setText(m_closed ? tr("&Desfazer Encerramento Expedição") : tr("&Encerrar Expedição"));
    Adiciona->setText(tr("Adiciona"));
    Modifica->setText(tr("Modifica"));
    Exclui->setText(tr("Exclui"));
    LiberarExpedicao->setText(tr("Liberar/Desfazer Liberação da Expedição"));
    MoverContainer->setText(tr("Mover Container"));
    CopiarContainer->setText(tr("Copiar Container"));
    LiberarFaturamento->setText(tr("Liberar/Desfazer Liberação do Faturamento"));
    EnviarEmail->setText(tr("Enviar E-mail"));
    b_LiberarExpedicao->setToolTip(tr("Liberar para expedição"));
    b_MoverContainer->setToolTip(tr("Mover container para outra invoice"));
    b_CopiarContainer->setToolTip(tr("Copiar container"));
    b_LiberarFaturamento->setToolTip(tr("Liberar para o Faturamento"));
    m_modos->setItems({{QStringLiteral("M"), tr("Marítimo")}, {QStringLiteral("A"), tr("Aéreo")}, {QStringLiteral("R"), tr("Rodoviário")}});
    applyCurrencyCaptions();
    m_captionsMode.clear(); // the language's captions, whatever the mode
    applyModeCaptions();
}

void InvoicesPanel::openInvoices()
{
    faturas.open();
}

// The state is stored first because retranslateUi reads it to choose the caption.
void InvoicesPanel::setShipmentClosed(bool closed)
{
    m_closed = closed;
    retranslateUi();
}

// With CIFRA_MOEDA "US$" the sale column reads "Valor US$". If the order is not open or the field
// is missing, the symbol is empty and only "Valor " remains.
void InvoicesPanel::applyCurrencyCaptions()
{
    const data::Dataset &order = m_context.record();
    auto symbol = [&order](const char *field) {
        if (!order.isActive())
            return QString();
        const data::Field f = order.findField(QString::fromLatin1(field));
        return f.isValid() ? f.asString() : QString();
    };
    auto *model = cxGridInvoice->gridModel();
    model->setColumnCaption(QStringLiteral("VALOR_MOEDA_NACIONAL"), tr("Valor ") + symbol("CIFRA_MOEDA_NACIONAL"));
    model->setColumnCaption(QStringLiteral("VALOR_MOEDA_VENDA"), tr("Valor ") + symbol("CIFRA_MOEDA"));
}

// With the invoices closed or empty the maritime captions ("M") are used. Going from an "M"
// invoice to an "R" one renames the vessel and BL columns and hides the dead line; going back to
// "M" shows it again.
void InvoicesPanel::applyModeCaptions()
{
    const QString modo = Q_Invoice.isActive() && !Q_Invoice.isEmpty() ? Q_Invoice.field(QStringLiteral("MODO_TRANSPORTE")).asString()
                                                                    : QStringLiteral("M");
    // Moving between invoices of the same mode changes no caption (each one lays the header
    // out again).
    if (modo == m_captionsMode)
        return;
    m_captionsMode = modo;
    // The dialog's captions of the vessel and of the transport document, as its labels read.
    const QStringList legendas = order_lines::TF_OrdemVendaExportacaoDetalheInvoice::legendasDoModo(modo);
    auto *model = cxGridInvoice->gridModel();
    // These positions follow the order of the list legendasDoModo returns, which must hold at
    // least six entries; a reordering there has to be repeated here.
    model->setColumnCaption(QStringLiteral("NOME_NAVIO"), legendas.at(3));
    model->setColumnCaption(QStringLiteral("NUMERO_BL"), legendas.at(4));
    model->setColumnCaption(QStringLiteral("DATA_BL"), legendas.at(5));
    model->setColumnVisible(QStringLiteral("DEAD_LINE_CARGA"), modo != QLatin1String("R"));
}

bool InvoicesPanel::integrated() const
{
    return m_context.parameterIs(QStringLiteral("UTILIZA_INTEGRACAO_OSGT"), 1);
}

// Without the integration the answer is true whatever the second parameter holds. With
// UTILIZA_INTEGRACAO_OSGT at 1, OSGT_PERMITE_EDITAR_INVOICE must also be 1.
bool InvoicesPanel::integratedMayEdit() const
{
    return !integrated() || m_context.parameterIs(QStringLiteral("OSGT_PERMITE_EDITAR_INVOICE"), 1);
}

void InvoicesPanel::showOrder()
{
    // The show opened the invoices already (the sales tab's part of it).
    applyCurrencyCaptions();
    applyModeCaptions();
}

void InvoicesPanel::applyEnabling()
{
    // Closing and reopening write at once: never in a consultation or a read-only opening.
    m_context.enableControl(B_EncerrarExpedicao, true);
    // With the logistics integration the invoices change only where the company allows it.
    const bool mayEdit = integratedMayEdit();
    m_context.enableControl(b_adiciona, mayEdit);
    m_context.enableControl(b_exclui, mayEdit);
    m_context.enableAction(Adiciona, mayEdit);
    m_context.enableAction(Exclui, mayEdit);
    // Stays on even in a consultation, where b_modificaClick opens the dialog for reading. Where
    // the integration forbids changes, the dialog is told so by setIntegracao.
    b_modifica->setEnabled(true);
    // Any one of the three conditions locks the grid. In practice this concerns the transport
    // mode, the one column build() leaves editable.
    cxGridInvoice->setReadOnly(m_context.isConsultation() || !m_context.isRecordWritable() || !mayEdit);
}

void InvoicesPanel::loadOnFirstShow()
{
    openInvoices();
    applyModeCaptions();
    // Then the containers and their contents.
}

void InvoicesPanel::closeOrder()
{
    faturas.close();
    // And the containers and their contents.
}

// The right is checked before anything is written, and the order is saved before podeIncluir is
// asked, so a refusal there still leaves the order saved.
void InvoicesPanel::b_adicionaClick()
{
    m_context.requireUpdateRight();
    m_context.saveOrderIfEditing();
    if (!faturas.podeIncluir())
        return;
    cxGridInvoice->setFocus(Qt::OtherFocusReason);
    // The dialog adds its record to this dataset, so it has to be open even if the tab has not
    // loaded it yet.
    if (!Q_Invoice.isActive())
        openInvoices();
    F_DetalheInvoice->setIntegracao(integrated() ? 1 : 0, integratedMayEdit());
    F_DetalheInvoice->NovoRegistro(Q_Invoice);
    // The sum of the sale values may have changed with the dialog's work.
    cxGridInvoice->gridModel()->requestFooter();
}

// Also runs on a double click in the grid, hence the check for a closed or empty dataset.
void InvoicesPanel::b_modificaClick()
{
    if (!Q_Invoice.isActive() || Q_Invoice.isEmpty())
        return;
    F_DetalheInvoice->setIntegracao(integrated() ? 1 : 0, integratedMayEdit());
    // Leaves before the save below: a consultation must not write the order.
    if (m_context.isConsultation()) {
        F_DetalheInvoice->ConsultaRegistro(Q_Invoice);
        return;
    }
    m_context.saveOrderIfEditing();
    F_DetalheInvoice->AlteraRegistro(Q_Invoice);
    cxGridInvoice->gridModel()->requestFooter();
}

// Opens the dataset on the one invoice given, replacing what the tab had loaded.
void InvoicesPanel::editFoundInvoice(const QVariant &idInvoice)
{
    faturas.open(idInvoice);
    // Runs on every way out, also when no invoice is found or the dialog throws. The dialog is
    // shared with the tab's buttons, so "Novo" must be enabled again. Cleaning up at this point
    // relies on AlteraRegistro returning only once the dialog is done.
    const auto closeAfter = qScopeGuard([this] {
        F_DetalheInvoice->B_Novo->setEnabled(true);
        faturas.close();
    });
    if (Q_Invoice.isEmpty())
        return;
    F_DetalheInvoice->B_Novo->setEnabled(false);
    F_DetalheInvoice->setIntegracao(integrated() ? 1 : 0, integratedMayEdit());
    F_DetalheInvoice->AlteraRegistro(Q_Invoice);
}

void InvoicesPanel::b_excluiClick()
{
    if (!Q_Invoice.isActive() || Q_Invoice.isEmpty())
        return;
    // The question's translation is kept under the context of TF_DetailGrid5, which is why tr() is
    // not used. Any answer but Yes leaves the invoice untouched.
    if (Dialogs::question(QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "Deseja excluir registro?"))
        != DialogResult::Yes)
        return;
    // Checked after the question but still ahead of the deletion.
    m_context.requireUpdateRight();
    faturas.excluiInvoice();
    cxGridInvoice->gridModel()->requestFooter();
}
} // namespace velta::screens::export_order
