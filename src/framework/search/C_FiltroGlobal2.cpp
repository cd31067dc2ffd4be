/*
 * Lets the user edit a list of filter criteria and turns them into a new statement for a list's
 * main query. The criteria live in the dataset Q_Criterio; the grid shows eight of its records at
 * a time and hands edits to the dialog, which writes and posts them, and the dataset's change
 * signals make the grid show its records again. Filtro() takes the main query's columns,
 * parameters and SQL before the dialog runs, because building and testing the filter rely on them.
 * After OK the statement is built, tried on QryTeste, and only then given to the main query.
 */
#include "framework/search/C_FiltroGlobal2.h"

#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/screens/ScreenSupport.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <optional>

using namespace velta::framework::core;
using namespace velta::framework::screens;

namespace velta::framework::search {
using velta::framework::core::connectGuarded;
using velta::framework::search::FilterCriterion;
} // namespace velta::framework::search

namespace velta::framework::search {

namespace {

// Field names of the criteria set. Q_CriterioAfterInsert(), setCriterionValue() and criteriaRows()
// spell the same names as literals, so a renamed field must change there too.
const QString conectorField = QStringLiteral("conector");
const QString campoField = QStringLiteral("campo");
const QString operadorField = QStringLiteral("operador");
const QString valor1Field = QStringLiteral("valor1");
const QString valor2Field = QStringLiteral("valor2");
// Operator texts as stored in the criteria; load() uses them to decide which value boxes can be
// edited, and setCriterionValue() compares with the same two words.
const QString nuloOperator = QStringLiteral("NULO");
const QString entreOperator = QStringLiteral("ENTRE");

// Limit of characters for both value boxes. QLineEdit also cuts text set by code to this length,
// so it bounds what is shown as well as what is typed.
constexpr int valueLength = 40;

// Reads the given row directly, so filling the panels does not move the current record. A field
// the set does not have gives an empty text.
QString textAt(const data::Dataset &criteria, int row, const QString &field)
{
    const data::Field f = criteria.findField(field);
    return f.isValid() ? data::valueToText(criteria.value(row, f.index())) : QString();
}

void showText(QLineEdit *edit, const QString &text)
{
    // QLineEdit::setText() moves the cursor to the end. Each keystroke is posted and comes back
    // here through refresh(), so without this test typing in the middle of a value would throw the
    // cursor to its end.
    if (edit->text() != text)
        edit->setText(text);
}

void showItem(QComboBox *combo, const QString &text)
{
    // findText() gives -1 for a text that is not in the list, which leaves the combo blank. The
    // record keeps its value, because setCurrentIndex() does not emit textActivated.
    combo->setCurrentIndex(combo->findText(text));
}

// A read-only box can still take the focus, unlike a disabled one, so clicking it still makes its
// record the current one.
void setValueEditable(QLineEdit *edit, bool editable)
{
    edit->setReadOnly(!editable);
    edit->setCursor(editable ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

} // namespace

// ---- CriterionPanel

CriterionPanel::CriterionPanel(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    DBComboBox3 = new QComboBox(this);
    DBComboBox3->setObjectName(QStringLiteral("DBComboBox3"));
    // These items go into the field "conector" as they stand, so they are stored values and not
    // texts to translate.
    DBComboBox3->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox3->setMinimumContentsLength(3);
    DBComboBox3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    DBComboBox1 = new QComboBox(this);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->setMinimumContentsLength(12);
    // The width follows the minimum contents length, so long names given later by setColumns() do
    // not widen the panel.
    DBComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    DBComboBox2 = new QComboBox(this);
    DBComboBox2->setObjectName(QStringLiteral("DBComboBox2"));
    DBComboBox2->addItems(filterOperators());
    DBEdit1 = new QLineEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setMaxLength(valueLength);
    DBEdit2 = new QLineEdit(this);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setMaxLength(valueLength);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 2);
    layout->addWidget(DBComboBox3);
    layout->addWidget(DBComboBox1, 3);
    layout->addWidget(DBComboBox2, 2);
    layout->addWidget(DBEdit1, 3);
    layout->addWidget(DBEdit2, 3);
}

void CriterionPanel::setCurrent(bool current)
{
    setFrameShadow(current ? QFrame::Sunken : QFrame::Raised);
    setLineWidth(current ? 2 : 1);
}

// ---- CriteriaGrid

CriteriaGrid::CriteriaGrid(data::Dataset &criteria, QWidget *parent)
    : QWidget(parent)
    , m_criteria(criteria)
{
    auto *rows = new QVBoxLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(1);
    for (int i = 0; i < VisibleRows; ++i) {
        auto *panel = new CriterionPanel(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        m_panels[size_t(i)] = panel;
        rows->addWidget(panel);
        // The focus events go to the controls and not to the grid, so the grid watches each of
        // them to learn which record the user entered.
        for (QWidget *control : {static_cast<QWidget *>(panel->DBComboBox3), static_cast<QWidget *>(panel->DBComboBox1),
                                 static_cast<QWidget *>(panel->DBComboBox2), static_cast<QWidget *>(panel->DBEdit1),
                                 static_cast<QWidget *>(panel->DBEdit2)})
            control->installEventFilter(this);
        // textActivated and textEdited come from user actions only, so load() can fill the
        // controls without writing back to the criteria. The lambdas keep the panel's place, not a
        // record number, because the record behind a panel changes with scrolling.
        connectGuarded(panel->DBComboBox3, &QComboBox::textActivated, this,
                       [this, i](const QString &text) { edited(i, conectorField, text); });
        connectGuarded(panel->DBComboBox1, &QComboBox::textActivated, this,
                       [this, i](const QString &text) { edited(i, campoField, text); });
        connectGuarded(panel->DBComboBox2, &QComboBox::textActivated, this,
                       [this, i](const QString &text) { edited(i, operadorField, text); });
        connectGuarded(panel->DBEdit1, &QLineEdit::textEdited, this,
                       [this, i](const QString &text) { edited(i, valor1Field, text); });
        connectGuarded(panel->DBEdit2, &QLineEdit::textEdited, this,
                       [this, i](const QString &text) { edited(i, valor2Field, text); });
    }
    rows->addStretch(1);
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setObjectName(QStringLiteral("ScrollBar"));
    m_scroll->setRange(0, 0);
    // Loads the panels directly instead of calling refresh(), which would pull the view back to
    // the current record and undo the scrolling. While refresh() adjusts the bar itself, m_loading
    // keeps this from running.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_loading || value == m_top)
            return;
        m_top = value;
        for (int i = 0; i < VisibleRows; ++i)
            load(i);
    });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(rows, 1);
    layout->addWidget(m_scroll);
    refresh();
}

// Filling an empty combo selects its first item, so the refresh() at the end is needed to show
// each record's own column again.
void CriteriaGrid::setColumns(const QStringList &names)
{
    for (CriterionPanel *panel : m_panels) {
        panel->DBComboBox1->clear();
        panel->DBComboBox1->addItems(names);
    }
    refresh();
}

// Fits the top row to the number of records, then brings the current record into view and reloads
// the panels. With 12 records the last top row is 4: a top row of 6 becomes 4, and if record 2 is
// current it then becomes 2, so records 2 to 9 are shown. A closed set counts as empty.
void CriteriaGrid::refresh()
{
    const int count = m_criteria.isActive() ? m_criteria.recordCount() : 0;
    const int maxTop = std::max(0, count - VisibleRows);
    m_top = std::clamp(m_top, 0, maxTop);
    keepCurrentShown();
    // Changing the range or the value can emit valueChanged; the flag holds that back, so the
    // panels are loaded once, below.
    m_loading = true;
    m_scroll->setRange(0, maxTop);
    m_scroll->setPageStep(VisibleRows);
    m_scroll->setValue(m_top);
    m_loading = false;
    for (int i = 0; i < VisibleRows; ++i)
        load(i);
}

// Moves the view by the least needed. With top row 0, current record 9 gives 9 - 8 + 1 = 2, which
// puts it in the last panel; a record above the view becomes the top row. A negative recNo() means
// there is no current record.
void CriteriaGrid::keepCurrentShown()
{
    const int current = m_criteria.isActive() ? m_criteria.recNo() : -1;
    if (current < 0)
        return;
    if (current < m_top)
        m_top = current;
    else if (current >= m_top + VisibleRows)
        m_top = current - VisibleRows + 1;
}

// Fills one panel from the record at the top row plus its place, or empties and disables it when
// the records end before that place.
void CriteriaGrid::load(int index)
{
    CriterionPanel *panel = m_panels[size_t(index)];
    const int row = m_top + index;
    const bool hasRow = m_criteria.isActive() && row < m_criteria.recordCount();
    panel->setEnabled(hasRow);
    panel->setCurrent(hasRow && row == m_criteria.recNo());
    if (!hasRow) {
        for (QComboBox *combo : {panel->DBComboBox3, panel->DBComboBox1, panel->DBComboBox2})
            combo->setCurrentIndex(-1);
        showText(panel->DBEdit1, {});
        showText(panel->DBEdit2, {});
        return;
    }
    const QString op = textAt(m_criteria, row, operadorField);
    showItem(panel->DBComboBox3, textAt(m_criteria, row, conectorField));
    showItem(panel->DBComboBox1, textAt(m_criteria, row, campoField));
    showItem(panel->DBComboBox2, op);
    showText(panel->DBEdit1, textAt(m_criteria, row, valor1Field));
    showText(panel->DBEdit2, textAt(m_criteria, row, valor2Field));
    // The operator rules the boxes: "NULO" locks both, "ENTRE" opens both, and another operator
    // opens the first only.
    setValueEditable(panel->DBEdit1, op != nuloOperator);
    setValueEditable(panel->DBEdit2, op == entreOperator);
}

// Turns the panel's place into a record number at the moment of the edit: with top row 4, panel 2
// writes record 6. Without a handler, or past the last record, the edit is dropped.
void CriteriaGrid::edited(int index, const QString &field, const QVariant &value)
{
    const int row = m_top + index;
    if (!m_edit || !m_criteria.isActive() || row >= m_criteria.recordCount())
        return;
    m_edit(row, field, value);
}

void CriteriaGrid::wheelEvent(QWheelEvent *event)
{
    // Qt reports 120 for one notch of a usual wheel, so 240 moves the view up two records, and a
    // smaller delta divides to zero and moves nothing. The scroll bar keeps the result within its
    // range.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        m_scroll->setValue(m_scroll->value() - steps);
    // Accepting the event, even when nothing moved, keeps it from going on to the parent widget.
    event->accept();
}

bool CriteriaGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < VisibleRows; ++i) {
            // The controls are direct children of their panel, so comparing the parent is enough
            // to find the place.
            if (static_cast<QWidget *>(watched)->parentWidget() != m_panels[size_t(i)])
                continue;
            const int row = m_top + i;
            // An exception from moveTo() must not pass through Qt's event delivery, hence the
            // guard. The event itself goes on to the control, which still gets the focus.
            guard(this, [&] {
                if (m_criteria.isActive() && row < m_criteria.recordCount() && row != m_criteria.recNo())
                    m_criteria.moveTo(row);
            });
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velta::framework::search

// ---- TF_FiltroGlobal2

namespace velta::framework::search {
TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *parent)
    : TFilter5(parent)
    , Q_Criterio(velta::framework::screens::moduleConnectionOrNull())
    , QryTeste(velta::framework::screens::moduleConnectionOrNull())
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    velta::framework::screens::prepareCriteriaSet(Q_Criterio, Upd_Criterio);
    // Gives each inserted record its defaults. The hook captures this, so the destructor has to
    // take it away.
    Q_Criterio.afterInsert = [this](velta::data::Dataset &) { Q_CriterioAfterInsert(); };
    DS_Criterio = new velta::data::DataSource(&Q_Criterio, this);
    DS_Criterio->setObjectName(QStringLiteral("DS_Criterio"));

    Label_Criterio = new QLabel(ClientArea);
    Label_Campo = new QLabel(ClientArea);
    Label_Operador = new QLabel(ClientArea);
    Label_Valor = new QLabel(ClientArea);
    DBNavigator1 = new QWidget(ClientArea);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    nbInsert = new QToolButton(DBNavigator1);
    nbInsert->setObjectName(QStringLiteral("nbInsert"));
    nbInsert->setText(QStringLiteral("+"));
    // Without focus of their own, the buttons leave the keyboard in the criterion being edited.
    nbInsert->setFocusPolicy(Qt::NoFocus);
    nbDelete = new QToolButton(DBNavigator1);
    nbDelete->setObjectName(QStringLiteral("nbDelete"));
    nbDelete->setText(QStringLiteral("-"));
    nbDelete->setFocusPolicy(Qt::NoFocus);
    auto *navigator = new QHBoxLayout(DBNavigator1);
    navigator->setContentsMargins(0, 0, 0, 0);
    navigator->setSpacing(1);
    navigator->addWidget(nbInsert);
    navigator->addWidget(nbDelete);

    DBCtrlGrid1 = new velta::framework::search::CriteriaGrid(Q_Criterio, ClientArea);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    // The grid never writes to the dataset itself; edits come through here, so the operator's
    // rules are applied in one place.
    DBCtrlGrid1->setEditHandler(
        [this](int row, const QString &field, const QVariant &value) { setCriterionValue(row, field, value); });

    auto *titles = new QHBoxLayout;
    titles->addWidget(Label_Criterio);
    titles->addStretch(1);
    titles->addWidget(DBNavigator1);
    auto *captions = new QHBoxLayout;
    captions->setContentsMargins(52, 0, 20, 0);
    // The stretches repeat those of a panel, 3 for the column, 2 for the operator and 3 + 3 = 6
    // for the two values, so that the captions follow the controls when the window is resized.
    // Change both together.
    captions->addWidget(Label_Campo, 3);
    captions->addWidget(Label_Operador, 2);
    captions->addWidget(Label_Valor, 6);
    auto *client = new QVBoxLayout(ClientArea);
    client->setContentsMargins(6, 4, 6, 6);
    client->setSpacing(2);
    client->addLayout(titles);
    client->addLayout(captions);
    client->addWidget(DBCtrlGrid1, 1);

    // The panels show the criteria set again after every change of it.
    using velta::data::DataSource;
    const auto refresh = [this] { DBCtrlGrid1->refresh(); };
    connect(DS_Criterio, &DataSource::dataReset, DBCtrlGrid1, refresh);
    connect(DS_Criterio, &DataSource::rowChanged, DBCtrlGrid1, refresh);
    connect(DS_Criterio, &DataSource::rowInserted, DBCtrlGrid1, refresh);
    connect(DS_Criterio, &DataSource::rowRemoved, DBCtrlGrid1, refresh);
    connect(DS_Criterio, &DataSource::currentChanged, DBCtrlGrid1, refresh);
    connectGuarded(nbInsert, &QToolButton::clicked, this, [this] { nbInsertClick(); });
    connectGuarded(nbDelete, &QToolButton::clicked, this, [this] { nbDeleteClick(); });

    resize(680, 330);
    // The qualified name says which version runs: a virtual call in a constructor does not reach
    // an override in a derived class.
    TF_FiltroGlobal2::retranslateUi();
}

TF_FiltroGlobal2::~TF_FiltroGlobal2()
{
    // Q_Criterio is destroyed after this body, and later than CampoDefault, which the hook reads;
    // clearing the hook keeps it from running on a half-destroyed dialog.
    Q_Criterio.afterInsert = nullptr;
}

void TF_FiltroGlobal2::retranslateUi()
{
    TFilter5::retranslateUi();
    setWindowTitle(tr("Filtro"));
    Label_Criterio->setText(tr("Critério de Seleção"));
    Label_Campo->setText(tr("Campo"));
    Label_Operador->setText(tr("Operador"));
    Label_Valor->setText(tr("Valor"));
}

// Sets the connector and operator of a new record, but the column only when it is still null.
// CampoDefault is filled by Filtro(), so it is empty for records inserted before that.
void TF_FiltroGlobal2::Q_CriterioAfterInsert()
{
    Q_Criterio.field(QStringLiteral("conector")).setValue(QStringLiteral("E"));
    Q_Criterio.field(QStringLiteral("operador")).setValue(QStringLiteral("IGUAL"));
    const velta::data::Field campo = Q_Criterio.field(QStringLiteral("campo"));
    if (campo.isNull())
        campo.setValue(CampoDefault);
}

void TF_FiltroGlobal2::nbInsertClick()
{
    if (!Q_Criterio.isActive())
        Q_Criterio.open();
    // Posting at once makes the defaults a complete record, which the user then changes field by
    // field through setCriterionValue().
    Q_Criterio.insert();
    Q_Criterio.post();
    // The signals of the insert have already refreshed the grid, so the top row is up to date:
    // record 9 with top row 2 is panel 7. The range test matters because panel() throws for a
    // place outside the array.
    const int index = Q_Criterio.recNo() - DBCtrlGrid1->topRow();
    if (index >= 0 && index < velta::framework::search::CriteriaGrid::VisibleRows)
        DBCtrlGrid1->panel(index)->DBComboBox1->setFocus();
}

void TF_FiltroGlobal2::nbDeleteClick()
{
    // With no current record recNo() is negative, and there is nothing to delete.
    if (Q_Criterio.isActive() && Q_Criterio.recNo() >= 0)
        Q_Criterio.deleteRecord();
}

void TF_FiltroGlobal2::setCriterionValue(int row, const QString &field, const QVariant &value)
{
    // field() writes to the current record, so the edited row must become current first.
    Q_Criterio.moveTo(row);
    if (!Q_Criterio.isEditing())
        Q_Criterio.edit();
    Q_Criterio.field(field).setValue(value);
    // A value the new operator does not use is cleared, in step with the boxes load() locks. From
    // "ENTRE" with 10 and 20 to "IGUAL", 10 stays and 20 goes; "NULO" passes both tests and clears
    // both.
    if (field == QLatin1String("operador")) {
        const QString op = value.toString();
        if (op == QLatin1String("NULO"))
            Q_Criterio.field(QStringLiteral("valor1")).clear();
        if (op != QLatin1String("ENTRE"))
            Q_Criterio.field(QStringLiteral("valor2")).clear();
    }
    // Each edit is posted straight away, so the set already holds what the panels show when OK is
    // pressed.
    Q_Criterio.post();
}

// Reads by row number and so leaves the current record where it is. A closed set gives no
// criteria.
std::vector<FilterCriterion> TF_FiltroGlobal2::criteriaRows()
{
    std::vector<FilterCriterion> rows;
    if (!Q_Criterio.isActive())
        return rows;
    if (Q_Criterio.isEditing())
        Q_Criterio.post();
    auto text = [this](int row, const char *field) {
        return velta::data::valueToText(Q_Criterio.value(row, Q_Criterio.field(QString::fromLatin1(field)).index()));
    };
    // The braces fill FilterCriterion by position, so the order of these texts must follow its
    // members.
    for (int row = 0; row < Q_Criterio.recordCount(); ++row)
        rows.push_back({text(row, "conector"), text(row, "campo"), text(row, "operador"), text(row, "valor1"),
                        text(row, "valor2")});
    return rows;
}

void TF_FiltroGlobal2::Filtro(velta::data::Dataset &MTable)
{
    if (!Q_Criterio.isActive())
        Q_Criterio.open();
    // The columns come first: the default column and the choices in the panels are both taken from
    // them.
    m_columns = velta::framework::search::SearchColumns(MTable);
    CampoDefault = m_columns.isEmpty() ? QString() : m_columns.at(0).name;
    DBCtrlGrid1->setColumns(m_columns.names());
    ParametersValues = MTable.params();
    m_lines = MTable.sql();
    if (!Q_Criterio.isEmpty())
        Q_Criterio.first();
    // Cleared before the dialog runs, so Cancel or a refused filter leaves OK() false.
    m_ok = false;
    if (exec() != QDialog::Accepted)
        return;
    // Runs once the dialog has closed; until this point the main query has only been read.
    aplicaFiltro(MTable);
}

// Builds, tests and only then applies the filter. Each failure returns before MTable is changed,
// with m_ok still false.
void TF_FiltroGlobal2::aplicaFiltro(velta::data::Dataset &MTable)
{
    velta::framework::search::FilterStatement statement;
    try {
        statement = velta::framework::search::buildFilterStatement(m_lines, criteriaRows(), m_columns, QStringLiteral("filtro_"));
    } catch (const velta::framework::search::InvalidFilterDate &) {
        velta::framework::core::Dialogs::error(tr("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
        return;
    } catch (const velta::framework::search::InvalidCriterion &) {
        velta::framework::core::Dialogs::error(tr("Erro no Critério de Seleção!"));
        return;
    }
    // The list's own parameters stay, and the filter's values are added or replace those of the
    // same name. The test and the main query get the same set.
    velta::data::Params values = ParametersValues;
    for (const auto &[name, value] : statement.values.items())
        values.set(name, value);
    if (!testStatement(MTable, statement, values)) {
        velta::framework::core::Dialogs::error(tr("Erro no Critério de Seleção!"));
        return;
    }
    MTable.setSql(statement.lines);
    for (const auto &[name, value] : values.items())
        MTable.setParam(name, value);
    MTable.open();
    // Set last, so an exception from open() leaves OK() false.
    m_ok = true;
}

bool TF_FiltroGlobal2::testStatement(velta::data::Dataset &MTable, const velta::framework::search::FilterStatement &statement,
                                     const velta::data::Params &values)
{
    velta::data::Connection *connection = MTable.connection();
    // Without a connection nothing can be tested, and the caller shows the same message as for a
    // rejected statement.
    if (!connection)
        return false;
    QryTeste.close();
    QryTeste.setConnection(connection);
    QryTeste.setSql(statement.testLines);
    QryTeste.params() = values;
    // Inside the list's transaction a failed test must not abort it.
    std::optional<velta::data::Savepoint> savepoint;
    if (connection->inTransaction())
        savepoint.emplace(*connection);
    // On failure release() is not reached, and the Savepoint's destructor runs on return, after
    // QryTeste is closed.
    try {
        QryTeste.open();
    } catch (const std::exception &) {
        QryTeste.close();
        return false;
    }
    QryTeste.close();
    if (savepoint)
        savepoint->release();
    return true;
}

void installFilterDialog()
{
    velta::framework::screens::setListFilterFactory(
        [](QWidget *owner) -> std::unique_ptr<velta::framework::screens::ListFilterDialog> {
            // The caller owns the dialog through the pointer although owner is also its Qt parent,
            // so it must let go of it before owner is destroyed.
            return std::make_unique<TF_FiltroGlobal2>(owner);
        });
}

void removeFilterDialog()
{
    velta::framework::screens::setListFilterFactory({});
}
} // namespace velta::framework::search
