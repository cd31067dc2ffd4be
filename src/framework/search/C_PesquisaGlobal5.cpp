/*
 * Shows the rows of a caller's statement in a modal dialog and returns one field of the record the
 * user picks. Open() runs the statement through execute(), waits for the dialog, reads the chosen
 * value and closes the query. Each opening of Query rebuilds m_columns, which ordering and
 * searching use to look up columns, so the query must have run once before either. Searches and
 * title clicks both rewrite the query's current SQL and reopen it, so each works on what the other
 * left.
 */
#include "framework/search/C_PesquisaGlobal5.h"

#include "data/DbError.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/StandardIcon.h"
#include "framework/core/WaitCursor.h"
#include "framework/grid/TDBGrid.h"
#include "framework/screens/ScreenSupport.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace velta::framework::core;
using namespace velta::framework::grid;
using namespace velta::framework::screens;

namespace velta::framework::search {
using velta::framework::core::connectGuarded;
using velta::framework::search::LetterCase;
using velta::framework::search::SearchOperator;

SharedDialog<TF_PesquisaGlobal5> F_PesquisaGlobal5;

namespace {

// Return and the keypad's Enter both count. The keypad key carries KeypadModifier, which is masked
// out; with Ctrl or Shift held the result is false.
bool isEnterKey(int key, Qt::KeyboardModifiers modifiers)
{
    return (key == Qt::Key_Return || key == Qt::Key_Enter) && (modifiers & ~Qt::KeypadModifier) == 0;
}

} // namespace

TF_PesquisaGlobal5::Variant TF_PesquisaGlobal5::standardVariant()
{
    Variant variant;
    // The order matters: execute() counts DefaultOperator from 1 in this list, so 1 is Iniciado
    // and 4 is Igual.
    variant.operators = {SearchOperator::Iniciado, SearchOperator::Finalizado, SearchOperator::Contendo,
                         SearchOperator::Igual,    SearchOperator::Menor,      SearchOperator::MenorIgual,
                         SearchOperator::Maior,    SearchOperator::MaiorIgual, SearchOperator::Diferente};
    return variant;
}

// Takes the caller's own operator list, so a DefaultOperator number counts in that list. A single
// hit does not close the dialog here, and ROWID stays among the columns.
TF_PesquisaGlobal5::Variant TF_PesquisaGlobal5::olderVariant(std::vector<SearchOperator> operators)
{
    Variant variant;
    variant.operators = std::move(operators);
    variant.pickSingleHit = false;
    variant.hideRowId = false;
    variant.searchCaptionPesquisar = true;
    return variant;
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : TF_PesquisaGlobal5(standardVariant(), parent)
{
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(Variant variant, QWidget *parent)
    : BaseScreen(parent)
    , m_variant(std::move(variant))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // build() reads m_variant and creates the widgets that retranslateUi() then gives their texts,
    // so this order must stay.
    build();
    TF_PesquisaGlobal5::retranslateUi();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5()
{
    // Query is destroyed only after this body, and its hook captures this; clearing it prevents a
    // call into a half-destroyed dialog.
    Query.afterOpen = nullptr;
}

// Name of the one parameter the dialog adds to the caller's statement. Each search reuses it, so a
// new value replaces the last one.
QString TF_PesquisaGlobal5::searchParameter()
{
    return QStringLiteral("pesquisa_global_valor");
}

void TF_PesquisaGlobal5::build()
{
    B_OK = addToolButton(QStringLiteral("B_OK"), velta::framework::core::standardIcon(QStyle::SP_DialogOkButton, this));
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), velta::framework::core::standardIcon(QStyle::SP_DialogCancelButton, this));
    addToolDivider();
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"), velta::framework::core::standardIcon(QStyle::SP_FileDialogContentsView, this));
    B_Tabela = addToolButton(QStringLiteral("B_Tabela"), velta::framework::core::standardIcon(QStyle::SP_FileDialogDetailedView, this));
    B_Tabela->hide();
    // Stays off until the search box holds text; see Word_SearchChange().
    B_Localiza->setEnabled(false);

    Query.setReadOnly(true);
    if (m_variant.hideRowId)
        Query.fieldDef(QStringLiteral("ROWID")).visible = false; // field settings ignore case
    // Runs after every opening, so m_columns matches the statement that ran last.
    Query.afterOpen = [this](velta::data::Dataset &) { QueryAfterOpen(); };
    DataSource1 = new velta::data::DataSource(&Query, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));

    Panel1 = new QFrame(ClientArea);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    m_barLayout = new QHBoxLayout(Panel1);
    m_barLayout->setContentsMargins(4, 4, 4, 4);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumContentsLength(14);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setMinimumContentsLength(9);
    ComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    Word_Search->setMinimumWidth(160);
    m_barLayout->addWidget(ComboBox1);
    m_barLayout->addWidget(ComboBox2);
    m_barLayout->addWidget(Word_Search, 1);
    m_barLayout->addWidget(RadioMaiuscula);
    m_barLayout->addWidget(RadioMinuscula);
    m_barLayout->addWidget(RadioIdentico);

    DBGrid1 = new velta::framework::grid::TDBGrid(DataSource1, ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    auto *client = new QVBoxLayout(ClientArea);
    client->setContentsMargins(0, 0, 0, 0);
    client->setSpacing(0);
    client->addWidget(Panel1);
    client->addWidget(DBGrid1, 1);

    PopupMenu1 = createMenu(QStringLiteral("PopupMenu1"));
    Pesquisar1 = addMenuItem(PopupMenu1, QStringLiteral("Pesquisar1"), QKeySequence(Qt::Key_F3));
    OK1 = addMenuItem(PopupMenu1, QStringLiteral("OK1"), QKeySequence(Qt::Key_Return));
    // Qt treats Return and the keypad's Enter as different keys, so both are listed. This replaces
    // the single shortcut set in the line before.
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancela1 = addMenuItem(PopupMenu1, QStringLiteral("Cancela1"), QKeySequence(Qt::Key_Escape));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });

    // The search box's own menu: its Enter is handled by the box (Word_SearchKeyDown), so
    // the window's Enter (OK1) does not fire there.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = new QAction(this);
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
    // With the widget context this Return does not compete with that of OK1; when two shortcuts
    // for one key are ambiguous, Qt triggers neither action.
    Localizar1->setShortcutContext(Qt::WidgetShortcut);
    PopupMenu2->addAction(Localizar1);
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu2->popup(Word_Search->mapToGlobal(at)); });
    // Lets eventFilter() see the box's keys before the box and before the window's shortcuts.
    Word_Search->installEventFilter(this);

    connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
    connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { B_LocalizaClick(); });
    connectGuarded(OK1, &QAction::triggered, this, [this] { B_OKClick(); });
    connectGuarded(Cancela1, &QAction::triggered, this, [this] { B_CancelaClick(); });
    connectGuarded(Localizar1, &QAction::triggered, this, [this] { Localizar1Click(); });
    connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_OKClick(); });
    connectGuarded(DBGrid1, &velta::framework::grid::TDBGrid::titleClicked, this,
                   [this](const QString &fieldName) { DBGrid1TitleClick(fieldName); });
    connectGuarded(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(); });

    resize(680, 420);
}

// Refills the captions, for example in another language, and restores the selection by position,
// because clearing loses it and adding to an empty combo selects the first item. On the first call
// the position is -1, so nothing is selected. The operator itself is kept as item data, which
// makes selectedOperator() independent of the caption.
void TF_PesquisaGlobal5::fillOperators()
{
    const int current = ComboBox2->currentIndex();
    ComboBox2->clear();
    for (SearchOperator op : m_variant.operators)
        ComboBox2->addItem(velta::framework::search::operatorCaption(op), int(op));
    ComboBox2->setCurrentIndex(current);
}

void TF_PesquisaGlobal5::retranslateUi()
{
    BaseScreen::retranslateUi();
    setWindowTitle(tr("Pesquisa "));
    setButtonText(B_OK, tr("&OK"), QString());
    setButtonText(B_Cancela, tr("&Cancela"), QString());
    setButtonText(B_Localiza, m_variant.searchCaptionPesquisar ? tr("&Pesquisar") : tr("&Localizar"),
                  tr("Localiza um registro"));
    setButtonText(B_Tabela, tr("&Tabela"), QString());
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    Pesquisar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Localizar"));
    fillOperators();
}

velta::data::Connection *TF_PesquisaGlobal5::connection() const
{
    return velta::framework::screens::moduleConnectionOrNull();
}

QStringList TF_PesquisaGlobal5::wrappedStatement(const QString &SQL) const
{
    return velta::framework::search::wrapStatement(SQL);
}

bool TF_PesquisaGlobal5::isListedColumn(const QString &name) const
{
    // The grid hides ROWID through its field setting, but m_columns still holds it, so execute()
    // asks here before leaving it in the column combo.
    return !(m_variant.hideRowId && name.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0);
}

// Called for each run, so a changed connection is picked up. Without one it throws before a
// statement is tried.
void TF_PesquisaGlobal5::attachConnection()
{
    velta::data::Connection *database = connection();
    if (!database)
        throw velta::data::DatasetError(QStringLiteral("The search dialog has no database connection"));
    if (Query.connection() != database)
        Query.setConnection(database);
}

// ResultField counts from 1, so 1 reads field 0. Cancel, or OK without a current record, gives an
// invalid QVariant.
QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField, const velta::data::Params &Parameters)
{
    // Closes the query on each way out, exceptions included. The returned value is built before
    // this destructor runs, so it is read while the query is still open.
    struct CloseQuery
    {
        velta::data::Dataset &query;
        ~CloseQuery() { query.close(); }
    } closeQuery{Query};
    if (!execute(SQL, DefaultField, DefaultOperator, Style, OrderField, Parameters))
        return {};
    if (!Query.isActive() || Query.recNo() < 0)
        return {};
    return Query.field(ResultField - 1).value();
}

// Prepares and runs the statement, sets up the search bar for the style and waits for the user.
// True means the dialog was accepted, not that a record is current; Open() checks that.
bool TF_PesquisaGlobal5::execute(const QString &SQL, int DefaultField, int DefaultOperator, pgStyle Style,
                                 const QString &OrderField, const velta::data::Params &Parameters)
{
    // B_LocalizaClick() sets this parameter, so a caller's value of the same name would be
    // overwritten by the first search.
    if (Parameters.contains(searchParameter()))
        throw velta::data::DatasetError(QStringLiteral("The parameter '%1' is the search dialog's own").arg(searchParameter()));
    Query.close();
    attachConnection();
    // The last use may have left its parameters here, the search value among them.
    Query.params().clear();
    for (const auto &[name, value] : Parameters.items())
        Query.setParam(name, value);
    Query.setSql(wrappedStatement(SQL));
    // This first opening also fills m_columns, which the ordering and the combos below need. With
    // an OrderField the statement therefore runs twice.
    Query.open();
    if (const QString order = OrderField.trimmed(); !order.isEmpty()) {
        // The order column must be one of the statement's columns: known once it ran.
        Query.setSql(velta::framework::search::withOrder(Query.sql(), m_columns.find(order)));
        Query.open();
    }

    if (Style == pgWordSearch) {
        setSearchBarShown(true);
        ComboBox1->clear();
        ComboBox1->addItems(m_columns.names());
        // DefaultField counts all columns from 1, so the selection is made before hidden ones are
        // removed. With ROWID, A and B, 3 selects B at index 2; when ROWID goes, B stays selected
        // at index 1. A number outside the range selects nothing.
        ComboBox1->setCurrentIndex(DefaultField >= 1 && DefaultField <= ComboBox1->count() ? DefaultField - 1 : -1);
        // Going backwards keeps the indexes still to be visited valid after a removal.
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (!isListedColumn(ComboBox1->itemText(i)))
                ComboBox1->removeItem(i);
        ComboBox2->setCurrentIndex(
            DefaultOperator >= 1 && DefaultOperator <= ComboBox2->count() ? DefaultOperator - 1 : -1);
        // FormShow() reads Tag to choose where the focus goes, so it is set before exec().
        Tag = 1;
    } else {
        setSearchBarShown(false);
        Tag = 0;
    }
    // The search box is not cleared here, so the button is set again from whatever text it holds.
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
    return exec() == QDialog::Accepted;
}

void TF_PesquisaGlobal5::setSearchBarShown(bool shown)
{
    Panel1->setVisible(shown);
    B_Localiza->setVisible(shown);
    // A disabled action ignores its shortcut, so F3 cannot start a search while the bar is hidden.
    Pesquisar1->setEnabled(shown);
}

void TF_PesquisaGlobal5::QueryAfterOpen()
{
    m_columns = velta::framework::search::SearchColumns(Query);
}

LetterCase TF_PesquisaGlobal5::letterCase() const
{
    if (RadioMinuscula->isChecked())
        return LetterCase::Minusculas;
    if (RadioIdentico->isChecked())
        return LetterCase::Identico;
    // Upper case is what remains when neither other button is checked; build() checks it at the
    // start.
    return LetterCase::Maiusculas;
}

// With nothing selected the item data would read as 0, so B_LocalizaClick() tests the index before
// it asks.
SearchOperator TF_PesquisaGlobal5::selectedOperator() const
{
    return SearchOperator(ComboBox2->currentData().toInt());
}

// Adds the condition to the current statement and runs it again, which keeps an order chosen by a
// title click. Without a column or an operator it does nothing.
void TF_PesquisaGlobal5::B_LocalizaClick()
{
    if (ComboBox1->currentIndex() < 0 || ComboBox2->currentIndex() < 0)
        return;
    const velta::framework::core::WaitCursor wait;
    // Opening the query rebuilds m_columns, so the column is used up in building the condition
    // before that happens.
    const velta::framework::search::SearchColumn &column = m_columns.find(ComboBox1->currentText());
    const velta::framework::search::SearchCondition condition = velta::framework::search::searchCondition(
        column, selectedOperator(), letterCase(), Word_Search->text(), searchParameter());
    Query.setSql(velta::framework::search::withSearchCondition(Query.sql(), condition.line));
    // The typed text reaches the database as a parameter value; the SQL holds only the condition's
    // line.
    Query.setParam(searchParameter(), condition.value);
    Query.open();
    // A single hit is accepted at once when the variant asks for it. With no hit the dialog stays
    // open on an empty grid, so the user can search again.
    if (Query.recordCount() == 1 && m_variant.pickSingleHit) {
        B_OKClick();
        return;
    }
    if (Query.recordCount() > 1)
        Query.first();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(const QString &fieldName)
{
    const velta::framework::core::WaitCursor wait;
    // Works on the query's current SQL, so a search condition already in it is kept.
    Query.setSql(velta::framework::search::withOrder(Query.sql(), m_columns.find(fieldName)));
    Query.open();
}

void TF_PesquisaGlobal5::B_OKClick()
{
    accept();
}

void TF_PesquisaGlobal5::B_CancelaClick()
{
    reject();
}

void TF_PesquisaGlobal5::Localizar1Click()
{
    B_LocalizaClick();
    // A single hit may already have closed the dialog. Otherwise the focus goes to the grid, so
    // that one Enter searches and the next one, now the window's, picks the record.
    if (isVisible())
        DBGrid1->setFocus();
}

void TF_PesquisaGlobal5::Word_SearchChange()
{
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

// Returns true when the key was used up, which keeps the box from handling it as well.
bool TF_PesquisaGlobal5::Word_SearchKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (!isEnterKey(key, modifiers))
        return false;
    Localizar1->trigger();
    return true;
}

bool TF_PesquisaGlobal5::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Word_Search) {
        // Qt sends ShortcutOverride before it looks for a matching shortcut. Once accepted, the
        // key arrives as an ordinary KeyPress, and the branch below turns it into a search.
        if (event->type() == QEvent::ShortcutOverride) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (isEnterKey(key->key(), key->modifiers())) {
                key->accept(); // the box's own Enter, not the window's OK
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (Word_SearchKeyDown(key->key(), key->modifiers()))
                return true;
        }
    }
    return BaseScreen::eventFilter(watched, event);
}

void TF_PesquisaGlobal5::FormShow()
{
    if (Tag == 1) {
        Word_Search->setFocus();
        // Selecting the text left from the last use lets the first typed character replace it.
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}
} // namespace velta::framework::search
