#pragma once
// What the base screens of both families share: the user's access flags, the title-click
// ordering of a query, the enabling rule of a list screen's buttons, the switch of a
// screen to read-only and back, and the saved filter criteria of a list screen.

#include "data/Dataset.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace velta::data {
class Connection;
} // namespace velta::data

namespace velta::framework::screens {

class BaseScreen;

// The module's connection ("Data_Base") and the second connection, or null while they do
// not exist (a screen built before the data module gets its connection later).
data::Connection *moduleConnectionOrNull();
data::Connection *secondConnectionOrNull();

// The module-wide pointer to a screen's one instance (F_...): points at the screen from its
// construction and is cleared when the screen goes, unless another instance has taken it
// meanwhile. A member of the screen, declared last and initialised last.
template <class Screen>
class ModuleInstance
{
public:
    ModuleInstance(Screen *&instance, Screen *self)
        : m_instance(instance)
        , m_self(self)
    {
        m_instance = self;
    }
    ~ModuleInstance()
    {
        if (m_instance == m_self)
            m_instance = nullptr;
    }
    ModuleInstance(const ModuleInstance &) = delete;
    ModuleInstance &operator=(const ModuleInstance &) = delete;

private:
    Screen *&m_instance;
    Screen *m_self;
};

// ---- access rights

struct AccessFlags
{
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// The flags of the session's current program for the login user, read with one query on
// the connection (a null flag counts as 0; a flag is set when its value is 1).
AccessFlags readAccessFlags(data::Connection &connection);

// The exception of a writing action refused for lack of the right; its text tells the
// user which right is missing, and the error dialog shows it.
enum class Right { Insert, Update, Delete };
class MissingRight : public std::runtime_error
{
public:
    explicit MissingRight(Right right);
    Right right() const { return m_right; }

private:
    Right m_right;
};
// Throws MissingRight when the flag forbids the action.
void requireRight(Right right, bool forbidden);

// The flags as a screen holds them (the list and record screens of both families): read
// again when the screen is shown or opens a record, and checked by its writing actions.
class AccessRights : public AccessFlags
{
public:
    // For actions that write at once (a check box column posted on click, a button that
    // changes rows): throw MissingRight, which the error dialog shows, when the flag read
    // last forbids the action.
    void requireInsertRight() const;
    void requireUpdateRight() const;
    void requireDeleteRight() const;

protected:
    void readAccessFlags(data::Connection &connection);
};

// ---- title-click ordering

enum class TitleClickVariant {
    // Consultation and record screens: the WHERE marker is added when there was no order.
    AfterOrder,
    // List screens: the WHERE marker is added when it occurs nowhere in the statement.
    WhenMissing,
};

inline constexpr char WhereMarker[] = "/* Clausula WHERE */";
inline constexpr char OrderByMarker[] = "/* Clausula ORDER BY */";

// The statement lines ordered by the field: the previous order (from the last line holding
// the ORDER BY marker, unless that is the first line) is dropped and the lines
// "/* Clausula ORDER BY */" and ORDER BY "<field>" appended. The field must be one of the
// query's own fields; its name is written as the query returned it, double-quoted.
QStringList orderedStatement(const QStringList &lines, const QString &quotedField, TitleClickVariant variant);

// Orders the query by the field and opens it again (with the wait cursor). A failure leaves
// the query closed with the new statement and propagates.
void CliqueTitulo(data::Dataset &query, const QString &fieldName, TitleClickVariant variant);

// Title clicks of a table view order the query: the clicked column's field comes from the
// model's header (FieldNameRole). The click runs inside the exception guard.
void connectTitleClicks(QAbstractItemView *view, QObject *context,
                        std::function<void(const QString &fieldName)> onClick);

// The pop-up menu of a child grid of a record screen: right click shows it and its items'
// shortcuts work while the grid has the focus, before the window's own items with the same
// keys.
void bindChildMenu(QWidget *grid, QMenu *menu);

// ---- list screens

// The main query of a list screen: cached updates written through its update object, and
// the screen's handlers after it opens, posts and deletes.
void prepareListTable(data::Dataset &table, const data::UpdateSql &writer, std::function<void()> afterOpen,
                      std::function<void()> afterPost, std::function<void()> afterDelete);
// Detaches the handlers and closes the query (the screen goes away).
void releaseListTable(data::Dataset &table);

// The tool buttons of a list screen, in their order with dividers, the search button hidden.
struct ListToolButtons
{
    QToolButton *novo = nullptr;
    QToolButton *altera = nullptr;
    QToolButton *exclui = nullptr;
    QToolButton *localiza = nullptr;
    QToolButton *pesquisa = nullptr;
    QToolButton *filtro = nullptr;
    QToolButton *imprime = nullptr;
    QToolButton *sair = nullptr;

    // The buttons in their order, for a screen to give them its own names with std::tie.
    auto inOrder() const { return std::tuple(novo, altera, exclui, localiza, pesquisa, filtro, imprime, sair); }
};
// `names` are the buttons' object names in that order.
ListToolButtons addListToolButtons(BaseScreen &screen, const std::array<const char *, 8> &names);
// Captions and hints in the user's language.
void translateListToolButtons(const ListToolButtons &buttons);

struct ListButtons
{
    QAbstractButton *novo = nullptr;
    QAbstractButton *altera = nullptr;
    QAbstractButton *exclui = nullptr;
    QAbstractButton *imprime = nullptr;
    QAction *novo1 = nullptr;
    QAction *altera1 = nullptr;
    QAction *exclui1 = nullptr;
    QAction *imprime1 = nullptr;
};

// New is enabled unless inserting is forbidden. With a current row the shown change, delete
// (unless forbidden) and print buttons are enabled, without one they are disabled; hidden
// buttons keep their state. The menu items follow their buttons.
void enableListButtons(const ListButtons &buttons, bool hasRow, bool noInsert, bool noDelete);

// ---- read-only mode

// The state of a screen's controls and menu items before it was switched to read-only,
// so that the next use for editing can give it back exactly.
class ReadOnlyRecord
{
public:
    // Records the state, then makes every control of the window read-only or disabled and
    // disables every menu item of the window, except the exit button and item.
    void apply(QWidget *window, QAbstractButton *exitButton, QAction *exitItem);
    // Gives every recorded control and item its state back and forgets it.
    void restore();
    bool isEmpty() const { return m_entries.empty(); }
    int count() const { return int(m_entries.size()); }

private:
    struct Entry
    {
        QPointer<QObject> object;
        bool enabled = true;      // the object's own enabled flag
        QVariant readOnly;        // the widget's "readOnly" property, when it has one
    };
    std::vector<Entry> m_entries;
};

// ---- saved filter criteria

// Makes the dataset the criteria set of a list screen: client-side rows with the columns
// conector (2), campo (30), operador (15), valor1 (40), valor2 (40), opened empty from a
// statement that returns no row, cached, with comment-only update statements.
void prepareCriteriaSet(data::Dataset &criteria, data::UpdateSql &updateObject);

// Reopens the target empty and appends each row of the source, field by field.
void copyCriteria(data::Dataset &source, data::Dataset &target);

} // namespace velta::framework::screens
