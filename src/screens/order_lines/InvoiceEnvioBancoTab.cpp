/*
 * Keeps the bank sendings of one invoice in an editable grid and sends each post or delete to the
 * database as it happens. The invoice key arrives through reabre(), is kept in m_idInvoice and is
 * stamped on every new row, so the sendings must be opened for an invoice before rows are added.
 * Posts and deletes pass the dataset's hooks, which ask the owner screen for the matching right,
 * while aplicaDireitos() sets what the grid and buttons offer beforehand. Unfinished typing is
 * settled by postPending() before the dataset is reopened, closed or given another row.
 */
#include "screens/order_lines/InvoiceEnvioBancoTab.h"

#include "data/Connection.h"
#include "data/DataSource.h"
#include "data/SharedRoutines.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/TranslatedText.h"
#include "framework/grid/GridColumn.h"
#include "framework/grid/TDBGrid.h"
#include "framework/screens/RecordScreen.h"
#include "screens/order_lines/InvoiceEnvioBancoSql.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velta::framework::core;

namespace velta::screens::order_lines {

using framework::grid::GridColumn;

namespace {

// The class name with its namespaces has to equal the context written out in QT_TRANSLATE_NOOP
// below, otherwise the captions find no translation.
const char *tabContext()
{
    return InvoiceEnvioBancoTab::staticMetaObject.className();
}

const QString IdEnvio = QStringLiteral("ID_INVOICE_ENVIO_BANCO");
const QString IdInvoice = QStringLiteral("ID_INVOICE");

struct EnvioColumn
{
    const char *field;
    const char *caption;
    int width;
};
// QT_TRANSLATE_NOOP only marks the captions for extraction; they are still source texts here and
// are looked up through tabContext().
const EnvioColumn EnvioColumns[] = {
    {"NUMERO_COURRIER", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoiceEnvioBancoTab", "No. Courrier"), 160},
    {"DETALHES", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoiceEnvioBancoTab", "Detalhes"), 480},
};

// One list entry for each line of the statement: the delete statement, with its single line break,
// gives two entries.
QStringList lines(const char *statement)
{
    return QString::fromUtf8(statement).split(QLatin1Char('\n'));
}

} // namespace

InvoiceEnvioBancoTab::InvoiceEnvioBancoTab(framework::screens::RecordScreen &owner, data::Connection &connection,
                                           QWidget *parent)
    : QWidget(parent)
    , Q_EnvioBanco(&connection)
    , m_owner(owner)
    , m_connection(connection)
{
    setObjectName(QStringLiteral("InvoiceEnvioBancoTab"));
    m_update.insertSql = lines(sql::Upd_EnvioBancoInsert);
    m_update.modifySql = lines(sql::Upd_EnvioBancoModify);
    m_update.deleteSql = lines(sql::Upd_EnvioBancoDelete);
    Q_EnvioBanco.setSql(QString::fromUtf8(sql::Q_EnvioBanco));
    // Without a cache every post and delete runs its statement at once; a refused one throws
    // before the dataset changes, so the row keeps its state and values.
    Q_EnvioBanco.setUpdateObject(&m_update);
    Q_EnvioBanco.onNewRecord = [this](data::Dataset &envio) { newRecord(envio); };
    // The state tells a new row from a changed one: Insert asks for the insert right, any other
    // state for the update right.
    Q_EnvioBanco.beforePost = [this](data::Dataset &envio) {
        if (envio.state() == data::DatasetState::Insert)
            m_owner.requireInsertRight();
        else
            m_owner.requireUpdateRight();
    };
    Q_EnvioBanco.beforeDelete = [this](data::Dataset &) { m_owner.requireDeleteRight(); };
    // Has to exist before build(), which binds the grid to it.
    DS_EnvioBanco = new data::DataSource(&Q_EnvioBanco);
    build();
}

// The grid is also a child of this widget, but QWidget deletes its children only after the
// members, the dataset among them, are gone. Hence the explicit deletes here.
InvoiceEnvioBancoTab::~InvoiceEnvioBancoTab()
{
    // The grid is bound to the data source: it goes first.
    delete grdEnvioBanco;
    delete DS_EnvioBanco;
}

void InvoiceEnvioBancoTab::build()
{
    auto *layout = new QHBoxLayout(this);
    grdEnvioBanco = new framework::grid::TDBGrid(DS_EnvioBanco, this);
    grdEnvioBanco->setObjectName(QStringLiteral("grdEnvioBanco"));
    std::vector<GridColumn> columns;
    for (const EnvioColumn &c : EnvioColumns)
        columns.push_back(GridColumn(QString::fromLatin1(c.field), tabContext(), c.caption).setWidth(c.width));
    grdEnvioBanco->gridModel()->setColumns(std::move(columns));
    grdEnvioBanco->setFitHeadings(true);
    grdEnvioBanco->setNewItemRow(true);
    layout->addWidget(grdEnvioBanco, 1);

    auto *buttons = new QVBoxLayout;
    auto button = [this, buttons](const char *name, const char *text) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        setTranslatedText(b, tabContext(), text);
        buttons->addWidget(b);
        return b;
    };
    btnAdicionaEnvio = button("btnAdicionaEnvio", QT_TR_NOOP("Adiciona"));
    btnExcluiEnvio = button("btnExcluiEnvio", QT_TR_NOOP("Exclui"));
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connectGuarded(btnAdicionaEnvio, &QPushButton::clicked, this, [this] { adiciona(); });
    connectGuarded(btnExcluiEnvio, &QPushButton::clicked, this, [this] { exclui(); });
}

// The pending row is posted while the previous invoice is still the open one. If that throws,
// neither m_idInvoice nor the parameter has changed, so key and rows still belong together.
void InvoiceEnvioBancoTab::reabre(const QVariant &idInvoice)
{
    postPending();
    m_idInvoice = idInvoice;
    Q_EnvioBanco.close();
    Q_EnvioBanco.setParam(QStringLiteral("id_invoice"), idInvoice);
    Q_EnvioBanco.open();
}

void InvoiceEnvioBancoTab::fecha()
{
    postPending();
    Q_EnvioBanco.close();
}

void InvoiceEnvioBancoTab::postPending()
{
    // A row typed and not left yet is written, not dropped (a refused one stays on screen);
    // a new row with nothing typed goes, as the grid lets it go.
    if (!Q_EnvioBanco.isEditing())
        return;
    if (Q_EnvioBanco.state() == data::DatasetState::Insert && !Q_EnvioBanco.isModified())
        Q_EnvioBanco.cancel();
    else
        Q_EnvioBanco.post();
}

// The key is drawn when the row is begun, not when it is posted, so a row cancelled later has
// already used up its number.
void InvoiceEnvioBancoTab::newRecord(data::Dataset &envio)
{
    envio.field(IdEnvio).setValue(data::ProximaSequencia(m_connection, QStringLiteral("velta_ven.sq_invoice_envio_banco")));
    envio.field(IdInvoice).setValue(m_idInvoice);
}

void InvoiceEnvioBancoTab::adiciona()
{
    if (!btnAdicionaEnvio->isEnabled() || !Q_EnvioBanco.isActive())
        return;
    // A sending refers to a stored invoice: one being edited is saved first.
    data::Dataset *invoice = m_owner.MainTable;
    // Goes on when there is no invoice record or it is not being edited. With an edit under way,
    // both a missing gravaInvoice and one that returns false end the action here.
    if (invoice && invoice->isEditing() && !(gravaInvoice && gravaInvoice()))
        return;
    grdEnvioBanco->setFocus();
    auto *model = grdEnvioBanco->gridModel();
    // Looks for the first visible column: with column 0 hidden and column 1 shown, first becomes
    // 1.
    int first = 0;
    while (first < model->columnCount() && !model->isColumnVisible(first))
        ++first;
    // Settles the row in progress before another is appended; a refused post throws, and no new
    // row is begun.
    postPending();
    Q_EnvioBanco.append();
    // recNo() is read after append(), when the new row is the current record, and serves as the
    // row in the grid's model.
    grdEnvioBanco->setCurrentIndex(model->index(Q_EnvioBanco.recNo(), first));
}

void InvoiceEnvioBancoTab::exclui()
{
    if (!btnExcluiEnvio->isEnabled() || !Q_EnvioBanco.isActive() || Q_EnvioBanco.isEmpty())
        return;
    // The question is looked up in the context of another screen class, so it shares that class's
    // translation. Any answer but Yes keeps the row.
    if (Dialogs::question(QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "Deseja excluir registro?"))
        != DialogResult::Yes)
        return;
    Q_EnvioBanco.deleteRecord();
}

// Deleting does not depend on the update right. With editing permitted, the record unlocked and
// only NO_Update set, the grid is read-only, the new-item row and the add button are off, and the
// delete button stays on.
void InvoiceEnvioBancoTab::aplicaDireitos(bool osgtPermiteEditar)
{
    const bool open = osgtPermiteEditar && !m_owner.isRecordLocked();
    const bool cells = open && !m_owner.NO_Update;
    grdEnvioBanco->setReadOnly(!cells);
    grdEnvioBanco->setNewItemRow(cells && !m_owner.NO_Insert);
    m_owner.enableControl(btnAdicionaEnvio, cells && !m_owner.NO_Insert);
    m_owner.enableControl(btnExcluiEnvio, open && !m_owner.NO_Delete);
}

} // namespace velta::screens::order_lines
