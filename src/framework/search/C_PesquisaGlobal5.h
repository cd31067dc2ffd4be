#pragma once
// The shared lookup search dialog: the caller hands over a complete SELECT statement, the
// dialog lists its rows, lets the user narrow them with the search bar (column, operator,
// value, letter case) and reorder them by a click on a column title, and returns one
// column of the row picked (Null on Cancel or Esc).
//
//   const QVariant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, {},
//                                                   {{QStringLiteral("codigo_empresa"), empresa}});
//
// The caller's statement is wrapped (SearchSql.h: wrapStatement) so that the search
// condition and the order are replaced between the markers without parsing it. Values
// the caller knows (a company, an order key) are passed as named parameters and bound,
// never written into the statement. The searched column and the ordering column are
// fields of the query itself; the searched value is a parameter.
//
// Keys: Enter in the grid (or anywhere but the search box) and a double click pick the
// row; Esc cancels; F3 searches; Enter in the search box searches and moves to the grid.
// A search with exactly one hit picks it at once.
//
// The dialog lives from the module's load to its exit (SearchDialogs.h); its query is
// closed between calls and the search bar keeps the last value and letter case.

#include "data/Dataset.h"
#include "data/DataSource.h"
#include "framework/screens/BaseScreen.h"
#include "framework/search/SearchSql.h"
#include "framework/search/SharedDialog.h"

#include <QVariant>

#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace velta::framework::grid {
class TDBGrid;
} // namespace velta::framework::grid

// The dialog's style: the list alone, or the list with the search bar.
namespace velta::framework::search {
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class TF_PesquisaGlobal5 : public velta::framework::screens::BaseScreen
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Shows the rows of SQL and returns column ResultField (1-based) of the row picked, or
    // Null. DefaultField (1-based) preselects the search column, DefaultOperator (1-based)
    // the operator: 1 "Iniciado", 2 "Finalizado", 3 "Contendo", 4 "=", 5 "<", 6 "<=",
    // 7 ">", 8 ">=", 9 "<>". OrderField orders the rows at first (empty: the statement's
    // own order). Parameters are bound to SQL's ":name" placeholders. An invalid statement
    // throws the database's error and the dialog is not shown.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField, const velta::data::Params &Parameters = {});

    velta::data::Dataset Query;
    velta::data::DataSource *DataSource1 = nullptr;
    velta::framework::grid::TDBGrid *DBGrid1 = nullptr;

    QFrame *Panel1 = nullptr;
    QComboBox *ComboBox1 = nullptr; // the column searched
    QComboBox *ComboBox2 = nullptr; // the operator
    QLineEdit *Word_Search = nullptr;
    QRadioButton *RadioMaiuscula = nullptr;
    QRadioButton *RadioMinuscula = nullptr;
    QRadioButton *RadioIdentico = nullptr;

    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;
    QToolButton *B_Localiza = nullptr;
    QToolButton *B_Tabela = nullptr;

    QMenu *PopupMenu1 = nullptr;
    QAction *Pesquisar1 = nullptr;
    QAction *OK1 = nullptr;
    QAction *Cancela1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Localizar1 = nullptr;

    // 1 while the dialog shows the search bar, 0 otherwise.
    int Tag = 0;

    // The name of the parameter that carries the searched value.
    static QString searchParameter();

protected:
    // What the variants of the dialog change.
    struct Variant
    {
        std::vector<velta::framework::search::SearchOperator> operators;
        bool pickSingleHit = true;
        bool hideRowId = true;
        bool searchCaptionPesquisar = false; // "&Pesquisar" instead of "&Localizar"
    };
    static Variant standardVariant();
    // The older forms: no pick of a single hit, ROWID shown, the button "&Pesquisar".
    static Variant olderVariant(std::vector<velta::framework::search::SearchOperator> operators);

    TF_PesquisaGlobal5(Variant variant, QWidget *parent);

    // The connection the query runs on (checked when the dialog opens).
    virtual velta::data::Connection *connection() const;
    // The statement run for the caller's one.
    virtual QStringList wrappedStatement(const QString &SQL) const;

    // Open's steps up to the end of the modal run; the query stays open for the caller to
    // read the row picked. True when the dialog closed with OK.
    bool execute(const QString &SQL, int DefaultField, int DefaultOperator, pgStyle Style, const QString &OrderField,
                 const velta::data::Params &Parameters);
    // Points the query at the dialog's connection.
    void attachConnection();
    // Shows or hides the search bar and its actions.
    void setSearchBarShown(bool shown);
    // Fields that the search column list leaves out (ROWID, helper columns of a variant).
    virtual bool isListedColumn(const QString &name) const;

    virtual void B_LocalizaClick();
    virtual void DBGrid1TitleClick(const QString &fieldName);
    virtual void QueryAfterOpen();
    void B_OKClick();
    void B_CancelaClick();
    void Localizar1Click();
    void Word_SearchChange();
    // Enter in the search box: the search, then the grid.
    bool Word_SearchKeyDown(int key, Qt::KeyboardModifiers modifiers);

    void FormShow() override;
    void retranslateUi() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    velta::framework::search::LetterCase letterCase() const;
    velta::framework::search::SearchOperator selectedOperator() const;

    Variant m_variant;
    // The query's fields as the last Open found them (the query may be closed after a
    // failed search; its columns stay the same).
    velta::framework::search::SearchColumns m_columns;
    QHBoxLayout *m_barLayout = nullptr;

private:
    void build();
    void fillOperators();
};

// The module-wide instance (SearchDialogs.h opens and frees it; built on first use).
extern SharedDialog<TF_PesquisaGlobal5> F_PesquisaGlobal5;
} // namespace velta::framework::search
