#pragma once
// A look-up field: a code box bound to a field, its search button and the name the code
// stands for (a read-only box bound to the name field), with the caption before them.
//
//   auto *pais = new TDBLookupField(DS_MainTable, QStringLiteral("Pais"), QStringLiteral("CODIGO_PAIS"),
//                                   QStringLiteral("DESCRICAO_PAIS"), page);
//   pais->setSearch([] { return TDBLookupField::searchWords(sqlPesquisaPais); });
//   pais->setLeaveCheck([this] { return edtPaisExit(); });
//   pais->place(grid, row);
//
// The button focuses the code box and runs the search; a chosen code is written into the
// field and the leave check runs. F3 in the code box clicks the button, only while the
// button is enabled. The leave check (LeaveChecks.h) refuses the leave with its own
// message; while the field is inactive (setInactive, a consultation say) nothing is checked
// and no chosen code is written. setNameLookup() gives the usual check: the name read by
// a statement into the name field, and a code whose entity is inactive refused.
// The boxes keep the read-only look of every box (ReadOnlyLook.h).

#include "data/DataSource.h"
#include "data/SqlText.h"

#include <QObject>
#include <QVariant>

#include <functional>

class QGridLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace velta::framework::editors {

class TDBEdit;

class TDBLookupField : public QObject
{
    Q_OBJECT
public:
    using Search = std::function<QVariant()>;
    using Check = std::function<bool()>;

    // The widgets are children of parent, named edt<name>, B_<name> and edt<name>Nome; no
    // name box when nameField is empty.
    TDBLookupField(data::DataSource *source, const QString &name, const QString &codeField, const QString &nameField,
                   QWidget *parent);
    ~TDBLookupField() override;

    QLabel *label() const { return m_label; }
    TDBEdit *code() const { return m_code; }
    QToolButton *button() const { return m_button; }
    TDBEdit *name() const { return m_name; }

    // The chosen code, Null when nothing was chosen.
    void setSearch(Search search);
    // true accepts the leave; a refusal shows its own message.
    void setLeaveCheck(Check check);
    // While inactive() returns true the leave is not checked and a chosen code not written.
    void setInactive(Check inactive);
    // The name from column 1 of statement (:codigo bound to the code, run on the source's
    // connection) into the name field; when column 2 holds an entity that is inactive,
    // inactiveMessage and the leave refused.
    void setNameLookup(const QString &statement, const QString &inactiveMessage);
    // That check run now, with the statement and message given; true accepts the leave.
    bool lookUpName(const QString &statement, const QString &inactiveMessage);
    // F3 only, without a search of the field's own (the button is wired elsewhere).
    void enableF3();

    // The inactive-entity check of a look-up: an entity that is set (not null, not 0) and
    // inactive shows inactiveMessage and refuses (false); anything else is accepted.
    static bool acceptEntity(const QVariant &entity, const QString &inactiveMessage);

    // The search dialogs in word-search mode: column 1 returned, column 2 searched.
    static QVariant searchWords(const QString &statement, const data::Params &params = {});
    static QVariant searchWordsSecond(const QString &statement, const data::Params &params = {});

    // label | code and button | name, on row of grid from column.
    void place(QGridLayout *grid, int row, int nameSpan = 1, int column = 0) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool runLeaveCheck();
    void searchClicked();

    data::DataSource *m_source;
    QString m_nameField;
    QLabel *m_label = nullptr;
    TDBEdit *m_code = nullptr;
    QToolButton *m_button = nullptr;
    TDBEdit *m_name = nullptr;
    Search m_search;
    Check m_check;
    Check m_inactive;
    QString m_nameStatement;
    QString m_inactiveMessage;
    bool m_f3 = false;
};

} // namespace velta::framework::editors
