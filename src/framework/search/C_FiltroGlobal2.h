#pragma once
// The filter dialog of the list screens ("&Filtro"): the user writes criteria, each a
// connector, a column, an operator and one or two values, which become the WHERE clause of
// the list's main query, between its markers "/* Clausula WHERE */" and
// "/* Clausula ORDER BY */" (SearchSql.h: buildFilterStatement). Columns are the main
// query's own fields, values are parameters.
//
// The list screen creates the dialog for each use (TF_EntryGrid5::B_FiltroClick through the
// factory that installFilterDialog() registers), copies its saved criteria into criteria(),
// runs Filtro() on its main query and, when OK() tells that a new filter was applied, copies
// the criteria back, so they survive from one use to the next.
//
// On OK the new statement is tried first with a condition that returns no row; only when
// the database accepts it does the main query get it and reopen. A rejected statement
// shows "Erro no Critério de Seleção!", a date that does not read dd/mm/yyyy the date
// message; either way the main query keeps its statement and rows.

#include "data/Dataset.h"
#include "data/DataSource.h"
#include "framework/screens/C_Global_Form5.h"
#include "framework/screens/ListHooks.h"
#include "framework/search/SearchSql.h"

#include <QFrame>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;

namespace velta::framework::search {

// One criterion of the repeating panel.
class CriterionPanel : public QFrame
{
    Q_OBJECT
public:
    explicit CriterionPanel(QWidget *parent = nullptr);

    QComboBox *DBComboBox3 = nullptr; // connector
    QComboBox *DBComboBox1 = nullptr; // column
    QComboBox *DBComboBox2 = nullptr; // operator
    QLineEdit *DBEdit1 = nullptr;     // first value
    QLineEdit *DBEdit2 = nullptr;     // second value ("ENTRE")

    void setCurrent(bool current);
};

// The repeating panel: eight criteria at a time over the criteria set, with a scroll bar.
// Each panel shows the record at the top row plus its place; editing a control writes its
// field through the edit handler; focusing a control makes its record the current one.
class CriteriaGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int VisibleRows = 8;
    using EditHandler = std::function<void(int row, const QString &field, const QVariant &value)>;

    CriteriaGrid(data::Dataset &criteria, QWidget *parent = nullptr);

    CriterionPanel *panel(int index) const { return m_panels.at(size_t(index)); }
    int topRow() const { return m_top; }
    QScrollBar *scrollBar() const { return m_scroll; }

    void setColumns(const QStringList &names);
    void setEditHandler(EditHandler handler) { m_edit = std::move(handler); }
    // Shows the records again (after the criteria set changed).
    void refresh();

protected:
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load(int index);
    void edited(int index, const QString &field, const QVariant &value);
    void keepCurrentShown();

    data::Dataset &m_criteria;
    std::array<CriterionPanel *, VisibleRows> m_panels{};
    QScrollBar *m_scroll = nullptr;
    EditHandler m_edit;
    int m_top = 0;
    bool m_loading = false;
};

} // namespace velta::framework::search

namespace velta::framework::search {
class TF_FiltroGlobal2 : public framework::screens::TFilter5, public velta::framework::screens::ListFilterDialog
{
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget *parent = nullptr);
    ~TF_FiltroGlobal2() override;

    // ---- ListFilterDialog
    velta::data::Dataset &criteria() override { return Q_Criterio; }
    // Shows the dialog over the main query; on OK builds the new statement, tests it and
    // gives it to MTable, which is reopened.
    void Filtro(velta::data::Dataset &MTable) override;
    bool OK() const override { return m_ok; }

    velta::data::Dataset Q_Criterio;
    velta::data::UpdateSql Upd_Criterio;
    velta::data::DataSource *DS_Criterio = nullptr;
    velta::framework::search::CriteriaGrid *DBCtrlGrid1 = nullptr;
    QLabel *Label_Criterio = nullptr;
    QLabel *Label_Campo = nullptr;
    QLabel *Label_Operador = nullptr;
    QLabel *Label_Valor = nullptr;
    QWidget *DBNavigator1 = nullptr;
    QToolButton *nbInsert = nullptr;
    QToolButton *nbDelete = nullptr;

    velta::data::Dataset QryTeste;
    // The main query's parameter values when the dialog opened.
    velta::data::Params ParametersValues;
    // The main query's first field: the column of a new criterion.
    QString CampoDefault;

    // The criteria rows in order (posting a pending edit).
    std::vector<velta::framework::search::FilterCriterion> criteriaRows();

protected:
    void Q_CriterioAfterInsert();
    void nbInsertClick();
    void nbDeleteClick();
    void retranslateUi() override;

private:
    // Sets a field of a criterion with the editing rules of the operator.
    void setCriterionValue(int row, const QString &field, const QVariant &value);
    void aplicaFiltro(velta::data::Dataset &MTable);
    bool testStatement(velta::data::Dataset &MTable, const velta::framework::search::FilterStatement &statement,
                       const velta::data::Params &values);

    velta::framework::search::SearchColumns m_columns;
    QStringList m_lines;
    bool m_ok = false;
};

// Registers TF_FiltroGlobal2 as the filter dialog of the list screens; removeFilterDialog()
// takes it away again.
void installFilterDialog();
void removeFilterDialog();
} // namespace velta::framework::search
