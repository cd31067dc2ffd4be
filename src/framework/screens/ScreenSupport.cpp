/*
 * Supplies what the list and record screens share, mostly as free functions that work on the
 * dataset, connection or widgets a screen passes in. Access rights travel from a query into flags
 * held by the screen, and from there into an exception when a writing action is refused. A title
 * click travels from the view's header through the model's field name to a rewritten statement and
 * a reopened query. Child grids get their menu together with an event filter that settles keys
 * also used by the window. ReadOnlyRecord holds the control states between apply() and restore(),
 * and a criteria dataset must go through prepareCriteriaSet() before copyCriteria() can reopen it
 * as an empty target.
 */
#include "framework/screens/ScreenSupport.h"

#include "data/Connection.h"
#include "data/SqlText.h"
#include "data/U_Datamodule_Library.h"
#include "data/U_Global_Library.h"
#include "framework/core/ControlAccess.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/StandardIcon.h"
#include "framework/core/WaitCursor.h"
#include "framework/grid/GridRoles.h"
#include "framework/screens/BaseScreen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>
#include <QMenu>
#include <QMetaProperty>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

using namespace velta::framework::core;
using namespace velta::framework::grid;

namespace velta::framework::screens {

using data::Dataset;

data::Connection *moduleConnectionOrNull()
{
    // The result points at a member of the data module, so it is valid only as long as that module
    // exists; ask again instead of keeping it.
    return data::DataModule_Library ? &data::DataModule_Library->Database1 : nullptr;
}

data::Connection *secondConnectionOrNull()
{
    return data::Global_Library ? &data::Global_Library->DBXConnection : nullptr;
}

// ---- access rights

AccessFlags readAccessFlags(data::Connection &connection)
{
    // coalesce turns a null flag into 0, so the conversions below see a number for each column.
    const data::QueryResult result = connection.exec(QStringLiteral(
        "SELECT coalesce(pkg_velta.get_no_insert(), 0) AS no_insert,"
        " coalesce(pkg_velta.get_no_update(), 0) AS no_update,"
        " coalesce(pkg_velta.get_no_delete(), 0) AS no_delete"));
    AccessFlags flags;
    // Without a row the default flags go back, with nothing forbidden.
    if (result.rowCount() == 0)
        return flags;
    flags.NO_Insert = result.value(0, 0).toInt() == 1;
    flags.NO_Update = result.value(0, 1).toInt() == 1;
    flags.NO_Delete = result.value(0, 2).toInt() == 1;
    return flags;
}

namespace {

QString missingRightText(Right right)
{
    // The switch has no default, so a compiler can warn when a new Right is not handled. Delete
    // leaves the switch and uses the final return, which also gives the function a result on every
    // path.
    switch (right) {
    case Right::Insert:
        return QCoreApplication::translate("velta::framework::screens::Rights",
                                           "Atenção! Você não tem permissão para incluir registros nesta tela.");
    case Right::Update:
        return QCoreApplication::translate("velta::framework::screens::Rights",
                                           "Atenção! Você não tem permissão para alterar registros nesta tela.");
    case Right::Delete:
        break;
    }
    return QCoreApplication::translate("velta::framework::screens::Rights",
                                       "Atenção! Você não tem permissão para excluir registros nesta tela.");
}

} // namespace

// The text is translated when the exception is built and stored as UTF-8, so whoever shows what()
// must decode it as UTF-8 to keep the accents.
MissingRight::MissingRight(Right right)
    : std::runtime_error(missingRightText(right).toStdString())
    , m_right(right)
{
}

void requireRight(Right right, bool forbidden)
{
    if (forbidden)
        throw MissingRight(right);
}

void AccessRights::readAccessFlags(data::Connection &connection)
{
    // The member function hides the free function of the same name, so the qualified name is
    // needed; the plain one would call itself. The cast assigns just the AccessFlags part, after
    // the query has finished, so an exception from the query leaves the previous flags in place.
    static_cast<AccessFlags &>(*this) = framework::screens::readAccessFlags(connection);
}

void AccessRights::requireInsertRight() const
{
    requireRight(Right::Insert, NO_Insert);
}

void AccessRights::requireUpdateRight() const
{
    requireRight(Right::Update, NO_Update);
}

void AccessRights::requireDeleteRight() const
{
    requireRight(Right::Delete, NO_Delete);
}

// ---- title-click ordering

QStringList orderedStatement(const QStringList &lines, const QString &quotedField, TitleClickVariant variant)
{
    const QString orderMarker = QString::fromLatin1(OrderByMarker);
    const QString whereMarker = QString::fromLatin1(WhereMarker);
    QStringList result = lines;
    qsizetype orderLine = -1;
    // The search runs backwards so that a marker inside an earlier part of the statement, such as
    // a subquery, stays untouched. Everything from the line found to the end is cut.
    for (qsizetype i = result.size() - 1; i >= 0; --i) {
        if (result.at(i).contains(orderMarker)) {
            orderLine = i;
            break;
        }
    }
    const bool dropOrder = orderLine > 0;
    if (dropOrder)
        result.erase(result.begin() + orderLine, result.end());
    // Example: for the lines SELECT, WHERE marker, ORDER BY marker, ORDER BY "a" and a click on b,
    // orderLine is 2 and two lines remain. Neither variant adds a WHERE marker, and the result
    // ends with the ORDER BY marker and ORDER BY "b". For a lone SELECT line nothing is dropped
    // and both variants add the WHERE marker. WhenMissing searches the lines left after the cut,
    // so a marker that stood only in the dropped part is added again.
    const bool addWhere = variant == TitleClickVariant::AfterOrder
                              ? !dropOrder
                              : !result.join(QLatin1Char('\n')).contains(whereMarker);
    if (addWhere)
        result.append(whereMarker);
    // This marker is what the next call looks for; without it a second click would append another
    // ORDER BY behind the first.
    result.append(orderMarker);
    result.append(QStringLiteral("ORDER BY ") + quotedField);
    return result;
}

void CliqueTitulo(Dataset &query, const QString &fieldName, TitleClickVariant variant)
{
    const velta::framework::core::WaitCursor wait;
    // Only a field of the query itself, written as the query returned it.
    const QString name = query.field(fieldName).name();
    // The new statement is built from the current one, so a click replaces the order of the click
    // before. No direction is written, so clicking the same column again gives the same ascending
    // order.
    query.setSql(orderedStatement(query.sql(), velta::data::quoteIdentifier(name), variant));
    query.open();
}

void connectTitleClicks(QAbstractItemView *view, QObject *context,
                        std::function<void(const QString &fieldName)> onClick)
{
    QHeaderView *header = nullptr;
    if (auto *table = qobject_cast<QTableView *>(view))
        header = table->horizontalHeader();
    else if (auto *tree = qobject_cast<QTreeView *>(view))
        header = tree->header();
    // Views other than tables and trees have no header to click, and the call then does nothing.
    if (!header)
        return;
    // A header emits sectionClicked only while its sections are clickable.
    header->setSectionsClickable(true);
    // With context as the receiver, the connection ends when that object is destroyed, so onClick
    // is not called for a screen that is gone.
    QObject::connect(header, &QHeaderView::sectionClicked, context,
                     [view, context, onClick = std::move(onClick)](int section) {
                         guard(context, [&] {
                             // The model is fetched at each click, so the view may get its model,
                             // or another one, after this connection is made.
                             QAbstractItemModel *model = view->model();
                             if (!model)
                                 return;
                             // The section is a logical index, so the field stays right when the
                             // user has moved columns. A column without a field name is ignored.
                             const QString field =
                                 model->headerData(section, Qt::Horizontal, framework::grid::FieldNameRole).toString();
                             if (!field.isEmpty())
                                 onClick(field);
                         });
                     });
}

// ---- child grid menus

namespace {

// Gives the grid's own items the keys they share with items of the window while the grid
// has the focus (two window-wide shortcuts with the same key would cancel each other).
class ChildMenuKeys : public QObject
{
public:
    // The grid becomes the parent, which ties the filter's lifetime to it and lets sharedKeyItem()
    // reach the window through parent().
    ChildMenuKeys(QWidget *grid, QMenu *menu)
        : QObject(grid)
        , m_menu(menu)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // One key stroke can pass here twice: first as ShortcutOverride, where accepting it keeps
        // Qt from running a shortcut, then as KeyPress, where the item is triggered. Both passes
        // ask sharedKeyItem(), so they agree as long as the items do not change in between.
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        QAction *item = sharedKeyItem(key);
        // A key that no window item shares is left to Qt, which runs the item through its own
        // shortcut on the grid.
        if (!item)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();  // delivered as a key press below, not as the window's shortcut
            return true;
        }
        item->trigger();
        return true;
    }

private:
    // Returns the enabled menu item for the pressed key, but only if a different action of the
    // grid's window has the same shortcut; otherwise null. If both a menu item and a window action
    // use Insert, the menu item is returned; if only the menu item uses it, the result is null.
    QAction *sharedKeyItem(const QKeyEvent *key) const
    {
        if (!m_menu)
            return nullptr;
        const QKeySequence pressed(key->keyCombination());
        // The window is looked up for each key, so a grid that is moved to another window is
        // compared with the right actions.
        QWidget *window = static_cast<QWidget *>(parent())->window();
        for (QAction *item : m_menu->actions()) {
            if (!item->isEnabled() || item->shortcut() != pressed)
                continue;
            const QList<QAction *> windowItems = window->actions();
            for (const QAction *other : windowItems)
                if (other != item && other->shortcut() == pressed)
                    return item;
        }
        return nullptr;
    }

    // Becomes null when the menu is destroyed before the grid; sharedKeyItem() then finds no item.
    QPointer<QMenu> m_menu;
};

} // namespace

// Call it once per grid and after the menu has its items: items added later get no shortcut on the
// grid, and a second call would install another filter and another pop-up connection.
void bindChildMenu(QWidget *grid, QMenu *menu)
{
    for (QAction *item : menu->actions()) {
        // The default window-wide context would make the shortcut work outside the grid too; this
        // one limits it to focus in the grid or its children.
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid->addAction(item);
    }
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                     [grid, menu](const QPoint &position) { menu->popup(grid->mapToGlobal(position)); });
    grid->installEventFilter(new ChildMenuKeys(grid, menu));
}

// ---- list screens

void prepareListTable(Dataset &table, const data::UpdateSql &writer, std::function<void()> afterOpen,
                      std::function<void()> afterPost, std::function<void()> afterDelete)
{
    table.setCachedUpdates(true);
    table.setUpdateObject(&writer);
    // The wrapper drops the dataset argument the handler is called with. It is set even when the
    // function passed in is empty, and calling that would throw, so the three functions must be
    // real ones.
    table.afterOpen = [afterOpen = std::move(afterOpen)](Dataset &) { afterOpen(); };
    table.afterPost = [afterPost = std::move(afterPost)](Dataset &) { afterPost(); };
    table.afterDelete = [afterDelete = std::move(afterDelete)](Dataset &) { afterDelete(); };
}

void releaseListTable(Dataset &table)
{
    // The handlers go first, so that nothing close() does can call back into a screen that is
    // being torn down.
    table.afterOpen = nullptr;
    table.afterPost = nullptr;
    table.afterDelete = nullptr;
    table.close();
}

ListToolButtons addListToolButtons(BaseScreen &screen, const std::array<const char *, 8> &names)
{
    // Index i follows ListToolButtons::inOrder(): 0 is novo, 4 is pesquisa, 7 is sair. A new
    // button needs its place in the names array, here and in inOrder().
    auto name = [&names](int i) { return QString::fromLatin1(names[i]); };
    ListToolButtons b;
    b.novo = screen.addToolButton(name(0), velta::framework::core::standardIcon(QStyle::SP_FileIcon, &screen));
    b.altera = screen.addToolButton(name(1), velta::framework::core::standardIcon(QStyle::SP_FileDialogDetailedView, &screen));
    b.exclui = screen.addToolButton(name(2), velta::framework::core::standardIcon(QStyle::SP_TrashIcon, &screen));
    screen.addToolDivider();
    b.localiza = screen.addToolButton(name(3), velta::framework::core::standardIcon(QStyle::SP_FileDialogContentsView, &screen));
    b.pesquisa = screen.addToolButton(name(4), velta::framework::core::standardIcon(QStyle::SP_FileDialogInfoView, &screen));
    screen.hideToolButton(b.pesquisa);
    b.filtro = screen.addToolButton(name(5), velta::framework::core::standardIcon(QStyle::SP_FileDialogListView, &screen));
    screen.addToolDivider();
    b.imprime = screen.addToolButton(name(6), velta::framework::core::standardIcon(QStyle::SP_DriveHDIcon, &screen));
    screen.addToolDivider();
    b.sair = screen.addExitButton(name(7), velta::framework::core::standardIcon(QStyle::SP_DialogCloseButton, &screen));
    return b;
}

void translateListToolButtons(const ListToolButtons &b)
{
    // The captions share one translation context whatever screen holds the buttons, so each text
    // is translated once. The ampersand marks the keyboard mnemonic.
    auto set = [](QToolButton *button, const QString &caption, const QString &hint) {
        BaseScreen::setButtonText(button, caption, hint);
    };
    set(b.novo, QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "&Novo"),
        QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "Cria um novo registro"));
    set(b.altera, QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "&Altera"),
        QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "Altera o registro corrente"));
    set(b.exclui, QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "&Exclui"),
        QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "Exclui o registro corrente"));
    set(b.localiza, QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "&Localiza"),
        QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "Localiza um registro"));
    set(b.pesquisa, QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "&Pesquisa"), {});
    set(b.filtro, QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "&Filtro"),
        QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "Filtra os dados"));
    set(b.imprime, QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "&Imprime"),
        QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "Imprime relatório de conferência"));
    set(b.sair, QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "&Sair"),
        QCoreApplication::translate("velta::framework::screens::TF_EntryGrid5", "Fechar a janela"));
}

void enableListButtons(const ListButtons &buttons, bool hasRow, bool noInsert, bool noDelete)
{
    // isHidden() tells whether the button itself was hidden, not whether it is on the screen now,
    // so the rule also works before the window is first shown.
    auto shown = [](QAbstractButton *button) { return button && !button->isHidden(); };
    if (buttons.novo)
        buttons.novo->setEnabled(!noInsert);
    if (shown(buttons.altera))
        buttons.altera->setEnabled(hasRow);
    if (shown(buttons.exclui))
        buttons.exclui->setEnabled(hasRow && !noDelete);
    if (shown(buttons.imprime))
        buttons.imprime->setEnabled(hasRow);
    auto follow = [](QAction *item, QAbstractButton *button) {
        if (item && button)
            item->setEnabled(button->isEnabled());
    };
    // The items are set last because they copy the state just given to their buttons. With a row
    // and noDelete set, altera and imprime are enabled and exclui is not, and the menu items show
    // the same. The item of a hidden button takes the state that button kept.
    follow(buttons.novo1, buttons.novo);
    follow(buttons.altera1, buttons.altera);
    follow(buttons.exclui1, buttons.exclui);
    follow(buttons.imprime1, buttons.imprime);
}

// ---- read-only mode

namespace {

// The widget's "readOnly" property (invalid when its class has none). The property's index
// is looked up once per class: a lookup by name walks the names of every class above it.
QVariant readOnlyProperty(const QWidget *widget)
{
    // Classes without the property are stored too, as index -1, so they are not searched again.
    // The table is shared without a lock, which fits widgets being used on the GUI thread only.
    static QHash<const QMetaObject *, int> indexes;
    const QMetaObject *mo = widget->metaObject();
    auto it = indexes.constFind(mo);
    if (it == indexes.constEnd())
        it = indexes.insert(mo, mo->indexOfProperty("readOnly"));
    return *it >= 0 ? mo->property(*it).read(widget) : QVariant();
}

} // namespace

void ReadOnlyRecord::apply(QWidget *window, QAbstractButton *exitButton, QAction *exitItem)
{
    // Undoes an earlier apply() first; otherwise a second call would record the read-only state as
    // the one to give back.
    restore();
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->window() != window)
            continue;  // pop-up menus and the screen's own dialogs
        // WA_ForceDisabled is the widget's own flag, while isEnabled() is also false under a
        // disabled parent. With isEnabled(), a child of a disabled panel would be recorded as
        // disabled and stay so after the panel is enabled again.
        Entry entry{widget, !widget->testAttribute(Qt::WA_ForceDisabled), readOnlyProperty(widget)};
        m_entries.push_back(std::move(entry));
    }
    const QList<QAction *> actions = window->findChildren<QAction *>();
    for (QAction *action : actions) {
        // Separators have nothing to trigger, and entries that open a submenu stay usable because
        // the items inside are handled on their own.
        if (action == exitItem || action->isSeparator() || action->menu())
            continue;
        m_entries.push_back({action, action->isEnabled(), {}});
        action->setEnabled(false);
    }
    // Must come after the loop over the widgets, which has to see their states before they change.
    HabilitaControles(window, false);
    if (exitButton)
        exitButton->setEnabled(true);
    if (exitItem)
        exitItem->setEnabled(true);
}

void ReadOnlyRecord::restore()
{
    for (const Entry &entry : m_entries) {
        // The object may have been deleted since apply(); its QPointer is then null.
        if (!entry.object)
            continue;
        if (auto *action = qobject_cast<QAction *>(entry.object.data())) {
            action->setEnabled(entry.enabled);
            continue;
        }
        // apply() records only actions and widgets, so what is not an action is a widget.
        auto *widget = static_cast<QWidget *>(entry.object.data());
        // An invalid value means the class has no such property, so there is nothing to write
        // back.
        if (entry.readOnly.isValid())
            widget->setProperty("readOnly", entry.readOnly);
        widget->setEnabled(entry.enabled);
    }
    // With the list empty, another restore() changes nothing and isEmpty() reports that no state
    // is held.
    m_entries.clear();
}

// ---- saved filter criteria

void prepareCriteriaSet(Dataset &criteria, data::UpdateSql &updateObject)
{
    const QStringList comment{QStringLiteral("/* rows of the criteria set stay on the client */")};
    updateObject.insertSql = comment;
    updateObject.modifySql = comment;
    updateObject.deleteSql = comment;
    // The casts give the null columns their type and length, and WHERE false keeps even the single
    // row of a SELECT without FROM from being returned.
    criteria.setSql(QStringList{
        QStringLiteral("SELECT CAST(NULL AS varchar(2)) AS conector,"),
        QStringLiteral("       CAST(NULL AS varchar(30)) AS campo,"),
        QStringLiteral("       CAST(NULL AS varchar(15)) AS operador,"),
        QStringLiteral("       CAST(NULL AS varchar(40)) AS valor1,"),
        QStringLiteral("       CAST(NULL AS varchar(40)) AS valor2"),
        QStringLiteral(" WHERE false"),
    });
    criteria.setCachedUpdates(true);
    criteria.setUpdateObject(&updateObject);
}

// Source and target must be different datasets, as the target is closed before the source is read.
// The copy moves the source to its end.
void copyCriteria(Dataset &source, Dataset &target)
{
    // Closing and reopening discards the old rows; the target comes back empty because the
    // statement of a criteria set returns none.
    target.close();
    target.open();
    // A source that is not open counts as having no criteria, and the target stays open and empty.
    if (!source.isActive())
        return;
    // Posts a row still being edited, so that its values are part of the copy and the cursor can
    // move.
    if (source.isEditing())
        source.post();
    source.first();
    while (!source.eof()) {
        target.append();
        for (int i = 0; i < source.fieldCount(); ++i) {
            const data::Field from = source.field(i);
            // Fields are matched by name, so the column order may differ, and a source column the
            // target lacks is skipped.
            const data::Field to = target.findField(from.name());
            if (to.isValid())
                to.setValue(from.value());
        }
        target.post();
        source.next();
    }
}

} // namespace velta::framework::screens
