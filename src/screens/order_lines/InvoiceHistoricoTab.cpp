/*
 * Shows an invoice's history in a read-only grid, below two date fields bound to the invoice
 * record itself. Rows are added, changed and deleted through one history dialog that is reused for
 * every action and shares the tab's dataset. Buttons, menu entries and a double click lead to the
 * same three click methods, which check locks and permission again before acting. After an action
 * depoisDaAcao() reloads the rows, returns to the current one, refreshes the invoice's situation
 * and emits situacaoAtualizada(). aplicaDireitos() stores the permission those methods read, so it
 * has to be called whenever the permission changes.
 */
#include "screens/order_lines/InvoiceHistoricoTab.h"

#include "data/DataSource.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/TranslatedText.h"
#include "framework/editors/TDBDateEdit.h"
#include "framework/grid/GridColumn.h"
#include "framework/grid/TDBGrid.h"
#include "framework/screens/RecordScreen.h"
#include "framework/screens/ScreenSupport.h"
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheInvoiceHistorico.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velta::framework::core;

namespace velta::screens::order_lines {

using framework::grid::GridColumn;

namespace {

// Must equal the context written out in the QT_TRANSLATE_NOOP entries below, or the headings stay
// untranslated.
const char *tabContext()
{
    return InvoiceHistoricoTab::staticMetaObject.className();
}

struct HistoricoColumn
{
    const char *field;
    const char *caption;
    int width;
};
// The order of the entries is the order of the grid's columns. The captions are only marked here
// and are translated through tabContext().
const HistoricoColumn HistoricoColumns[] = {
    {"DATA", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoiceHistoricoTab", "Data"), 80},
    {"DESCRICAO_SITUACAO", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoiceHistoricoTab", "Situação"), 150},
    {"DESCRICAO", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoiceHistoricoTab", "Descrição"), 220},
    {"DATA_CRIACAO", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoiceHistoricoTab", "Data Criação"), 140},
    {"USUARIO_CRIACAO", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoiceHistoricoTab", "Usuário Criação"), 100},
    {"DATA_ALTERACAO", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoiceHistoricoTab", "Data Alteração"), 140},
    {"USUARIO_ALTERACAO", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoiceHistoricoTab", "Usuário Alteração"), 110},
};

const QString IdHistorico = QStringLiteral("ID_ORDEM_VENDA_HISTORICO");

QPushButton *button(QWidget *parent, const char *name, const char *text)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    setTranslatedText(b, tabContext(), text);
    return b;
}

} // namespace

InvoiceHistoricoTab::InvoiceHistoricoTab(framework::screens::RecordScreen &owner, data::DataSource *invoiceSource,
                                         data::Connection &connection, QWidget *parent)
    : QWidget(parent)
    , historico(connection)
    , m_owner(owner)
    , m_invoiceSource(invoiceSource)
{
    setObjectName(QStringLiteral("InvoiceHistoricoTab"));
    // build() binds the grid to historico.DS_Historico, which the member initialiser has already
    // created. retranslateUi() comes last because it uses the menu actions that build() creates.
    build();
    // A window of its own, owned by the tab: a consultation of the invoice dialog holds the
    // tab, and the history dialog locks itself when it is opened for one.
    F_DetalheHistorico = new TF_OrdemVendaExportacaoDetalheInvoiceHistorico(historico);
    retranslateUi();
}

InvoiceHistoricoTab::~InvoiceHistoricoTab()
{
    // The dialog and the grid are bound to the history's data source: they go first.
    delete F_DetalheHistorico;
    // Although the grid is a child widget, QWidget would delete it only after the historico member
    // and its data source had been destroyed.
    delete grdHistorico;
}

QString InvoiceHistoricoTab::msgInvoiceNaoGravada()
{
    return tr("Grave a Invoice antes de informar o seu histórico.");
}

void InvoiceHistoricoTab::build()
{
    auto *layout = new QVBoxLayout(this);

    auto *datas = new QHBoxLayout;
    // These editors work on the invoice's data source, not the history's: typing a date here
    // changes the invoice record.
    auto date = [&](const char *name, const char *field, const char *caption) {
        auto *e = new framework::editors::TDBDateEdit(m_invoiceSource, QString::fromLatin1(field), this);
        e->setObjectName(QString::fromLatin1(name));
        datas->addWidget(translatedLabel(this, tabContext(), caption, e));
        datas->addWidget(e);
        return e;
    };
    edtDataAprovacao = date("edtDataAprovacao", "DATA_APROVACAO_DOCUMENTO", QT_TR_NOOP("Data Aprovação"));
    datas->addSpacing(16);
    edtDataAssinatura = date("edtDataAssinatura", "DATA_ASSINATURA_DOCUMENTO", QT_TR_NOOP("Data Assinatura"));
    datas->addStretch(1);
    layout->addLayout(datas);

    auto *lines = new QHBoxLayout;
    grdHistorico = new framework::grid::TDBGrid(historico.DS_Historico, this);
    grdHistorico->setObjectName(QStringLiteral("grdHistorico"));
    std::vector<GridColumn> columns;
    for (const HistoricoColumn &c : HistoricoColumns) {
        GridColumn column(QString::fromLatin1(c.field), tabContext(), c.caption);
        column.setWidth(c.width).setReadOnly();
        // Only the event date gets an explicit format, day, month and year; the creation and
        // change stamps keep the grid's default display.
        if (QLatin1String(c.field) == QLatin1String("DATA"))
            column.setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        columns.push_back(column);
    }
    grdHistorico->gridModel()->setColumns(std::move(columns));
    grdHistorico->setFitHeadings(true);
    grdHistorico->setReadOnly(true);
    lines->addWidget(grdHistorico, 1);

    auto *buttons = new QVBoxLayout;
    btnAdicionaHistorico = button(this, "btnAdicionaHistorico", QT_TR_NOOP("Adiciona"));
    btnAlteraHistorico = button(this, "btnAlteraHistorico", QT_TR_NOOP("Modifica"));
    btnExcluiHistorico = button(this, "btnExcluiHistorico", QT_TR_NOOP("Exclui"));
    for (QPushButton *b : {btnAdicionaHistorico, btnAlteraHistorico, btnExcluiHistorico})
        buttons->addWidget(b);
    buttons->addStretch(1);
    lines->addLayout(buttons);
    layout->addLayout(lines, 1);

    PopupHistorico = new QMenu(this);
    PopupHistorico->setObjectName(QStringLiteral("PopupHistorico"));
    // The actions are created without a text, which retranslateUi() supplies; the buttons get
    // theirs through setTranslatedText().
    auto item = [&](const char *name, const QKeySequence &keys) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        PopupHistorico->addAction(a);
        return a;
    };
    Adiciona = item("Adiciona", QKeySequence(Qt::Key_Insert));
    Modifica = item("Modifica", QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui = item("Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // In the grid its keys win over the invoice dialog's own (Ins is also its "Novo").
    framework::screens::bindChildMenu(grdHistorico, PopupHistorico);

    connectGuarded(btnAdicionaHistorico, &QPushButton::clicked, this, [this] { btnAdicionaHistoricoClick(); });
    connectGuarded(btnAlteraHistorico, &QPushButton::clicked, this, [this] { btnAlteraHistoricoClick(); });
    connectGuarded(btnExcluiHistorico, &QPushButton::clicked, this, [this] { btnExcluiHistoricoClick(); });
    // A shortcut or menu entry obeys the state of its button, so aplicaDireitos() needs to switch
    // only the buttons. The inner lambda copies the button pointer because it outlives build().
    auto clickWhenEnabled = [this](QAction *a, QPushButton *b) {
        connectGuarded(a, &QAction::triggered, this, [b] {
            if (b->isEnabled())
                b->click();
        });
    };
    clickWhenEnabled(Adiciona, btnAdicionaHistorico);
    clickWhenEnabled(Modifica, btnAlteraHistorico);
    clickWhenEnabled(Exclui, btnExcluiHistorico);
    connectGuarded(grdHistorico, &QAbstractItemView::doubleClicked, this, [this] {
        if (btnAlteraHistorico->isEnabled())
            btnAlteraHistoricoClick();
    });
}

// Runs once at construction and again on each language change; it needs the three actions to
// exist.
void InvoiceHistoricoTab::retranslateUi()
{
    Adiciona->setText(tr("Adiciona"));
    Modifica->setText(tr("Modifica"));
    Exclui->setText(tr("Exclui"));
}

void InvoiceHistoricoTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        guard(this, [this] { retranslateUi(); });
    QWidget::changeEvent(event);
}

// An invalid QVariant stands for no invoice: no data source or dataset, a closed dataset or an
// empty one.
QVariant InvoiceHistoricoTab::invoiceKey() const
{
    const data::Dataset *invoice = m_invoiceSource ? m_invoiceSource->dataset() : nullptr;
    if (!invoice || !invoice->isActive() || invoice->isEmpty())
        return {};
    return invoice->field(QStringLiteral("ID_INVOICE")).value();
}

void InvoiceHistoricoTab::reabre()
{
    historico.open(invoiceKey());
}

void InvoiceHistoricoTab::fecha()
{
    historico.close();
}

void InvoiceHistoricoTab::aplicaDireitos(bool osgtPermiteEditar)
{
    // Kept because the click methods test the permission themselves and the change button, which
    // stays enabled, uses it to choose between writing and reading. With permission given and only
    // NO_Insert set, the add button goes off while delete and change stay on.
    m_osgtPermiteEditar = osgtPermiteEditar;
    m_owner.enableControl(btnAdicionaHistorico, osgtPermiteEditar && !m_owner.NO_Insert);
    m_owner.enableControl(btnExcluiHistorico, osgtPermiteEditar && !m_owner.NO_Delete);
    // A change is always offered: it opens read-only when it may not write.
    btnAlteraHistorico->setEnabled(true);
}

// Makes sure the invoice exists in the database before a history row refers to it, saving a new
// one through storeNewInvoice when that is set.
bool InvoiceHistoricoTab::invoiceStored()
{
    data::Dataset *invoice = m_invoiceSource ? m_invoiceSource->dataset() : nullptr;
    auto stored = [invoice] {
        // Two tests are needed for a new invoice: the Insert state covers one still being typed,
        // the Inserted update status one already posted but only held in the cache.
        return invoice && invoice->isActive() && !invoice->isEmpty() && invoice->state() != data::DatasetState::Insert
               && invoice->updateStatus() != data::UpdateStatus::Inserted;
    };
    // The callback's outcome is judged by testing the record again, so a save that did not store
    // the invoice ends in the message below.
    if (!stored() && invoice && invoice->isActive() && storeNewInvoice)
        storeNewInvoice();
    if (stored())
        return true;
    Dialogs::information(msgInvoiceNaoGravada());
    return false;
}

void InvoiceHistoricoTab::btnAdicionaHistoricoClick()
{
    // invoiceStored() comes last because it can save the invoice; a locked record or a missing
    // permission returns before that happens.
    if (m_owner.isRecordLocked() || !m_osgtPermiteEditar || !invoiceStored())
        return;
    // A new row takes the key given to the last historico.open(). If the history is closed or was
    // opened for another key, for example before a new invoice was stored, it is reopened so that
    // the row goes to the right invoice.
    if (!historico.Q_Historico.isActive() || historico.idInvoice() != invoiceKey())
        reabre();
    // The dialog is reused, so a read-only flag left by an earlier change has to be cleared.
    F_DetalheHistorico->setOsgtSomenteLeitura(false);
    F_DetalheHistorico->NovoRegistro(historico.Q_Historico);
    depoisDaAcao();
}

// Also serves the double click. A consultation opens the row through ConsultaRegistro(); otherwise
// it opens for change, read-only when editing is not permitted: m_osgtPermiteEditar false passes
// true to the dialog.
void InvoiceHistoricoTab::btnAlteraHistoricoClick()
{
    data::Dataset &q = historico.Q_Historico;
    if (!q.isActive() || q.isEmpty())
        return;
    if (m_owner.isConsultation()) {
        F_DetalheHistorico->setOsgtSomenteLeitura(false);
        F_DetalheHistorico->ConsultaRegistro(q);
    } else {
        F_DetalheHistorico->setOsgtSomenteLeitura(!m_osgtPermiteEditar);
        F_DetalheHistorico->AlteraRegistro(q);
    }
    depoisDaAcao();
}

void InvoiceHistoricoTab::btnExcluiHistoricoClick()
{
    data::Dataset &q = historico.Q_Historico;
    // Repeats the lock and permission tests because the button's state dates from the last
    // aplicaDireitos() call. An empty history has no row to delete.
    if (!q.isActive() || q.isEmpty() || m_owner.isRecordLocked() || !m_osgtPermiteEditar)
        return;
    F_DetalheHistorico->ExcluiRegistro(q, true, 0);
    depoisDaAcao();
}

void InvoiceHistoricoTab::depoisDaAcao()
{
    data::Dataset &q = historico.Q_Historico;
    // The key is read before reabre() because reopening loses the position. After a delete it is
    // the key of the row the dataset then stands on; with no rows left it stays invalid and no
    // search is made.
    const QVariant current = q.isActive() && !q.isEmpty() ? q.field(IdHistorico).value() : QVariant();
    reabre();
    if (current.isValid())
        q.locate(IdHistorico, current);
    // A consultation writes nothing: the invoice record is left alone.
    if (!m_owner.isRecordLocked() && m_invoiceSource && m_invoiceSource->dataset())
        atualizaSituacaoInvoice(*m_invoiceSource->dataset());
    // Emitted after every action that gets this far, including a consultation, so a receiver
    // cannot conclude that the situation has changed.
    emit situacaoAtualizada();
}

} // namespace velta::screens::order_lines
