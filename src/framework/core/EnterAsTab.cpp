/*
 * Turns a plain Enter in one window into a step to the next field, grid column or button click.
 * The filter sits on the application and narrows the key presses down to its own window, then
 * decides by the focused widget: grid first, then memo, then button, then any other control.
 * Returning true swallows the key, while false lets it travel on as usual. Moving between fields
 * goes through the leave check, and moving inside a grid goes through moveToNextColumn.
 */
#include "framework/core/EnterAsTab.h"

#include "framework/core/LeaveChecks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

namespace velta::framework::core {

namespace {

QAbstractItemView *enclosingView(QWidget *widget, QWidget *window)
{
    // The search starts at the widget itself and climbs, so it finds a focused grid as well as the
    // grid around an open cell editor.
    for (QWidget *w = widget; w && w != window; w = w->parentWidget())
        if (auto *view = qobject_cast<QAbstractItemView *>(w))
            return view;
    return nullptr;
}

bool isMemo(QWidget *widget)
{
    // A read-only memo does not count, so Enter moves on from it even with memoKeepsEnter.
    if (auto *edit = qobject_cast<QTextEdit *>(widget))
        return !edit->isReadOnly();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        return !edit->isReadOnly();
    return false;
}

QHeaderView *columnHeader(QAbstractItemView *view)
{
    if (auto *table = qobject_cast<QTableView *>(view))
        return table->horizontalHeader();
    if (auto *tree = qobject_cast<QTreeView *>(view))
        return tree->header();
    return nullptr;
}

} // namespace

EnterAsTab *EnterAsTab::install(QWidget *window, EnterAsTabOptions options)
{
    return new EnterAsTab(window, options);
}

EnterAsTab::EnterAsTab(QWidget *window, EnterAsTabOptions options)
    : QObject(window)
    , m_window(window)
    , m_options(options)
{
    // On the application, not the window: the window's own filter would see the key only
    // after the focused control has had it.
    qApp->installEventFilter(this);
}

bool EnterAsTab::eventFilter(QObject *watched, QEvent *event)
{
    // Qt delivers a key to the native QWindow before the widget, and both pass this filter; the
    // widget test keeps one press from being handled twice.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !m_window)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter on the numeric keypad carries KeypadModifier, so that modifier is masked out before
    // testing for others.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    // Dialogs and popups are windows of their own, so Enter in an open combo list is left to the
    // list.
    if (static_cast<QWidget *>(watched)->window() != m_window)
        return false;

    QWidget *focus = m_window->focusWidget();
    if (!focus) {
        if (!m_options.quiet)
            moveFocus();
        return true;
    }
    // Tested before memo and button, so that a text editor or check box inside a cell also moves
    // to the next column.
    if (QAbstractItemView *view = enclosingView(focus, m_window)) {
        moveToNextColumn(view);
        return true;
    }
    if (isMemo(focus) && m_options.memoKeepsEnter)
        return false;
    auto *button = qobject_cast<QAbstractButton *>(focus);
    // Check boxes and radio buttons are QAbstractButtons too, but Enter should leave them without
    // toggling.
    if (button && !qobject_cast<QCheckBox *>(button) && !qobject_cast<QRadioButton *>(button)) {
        button->click();
        return true;
    }
    moveFocus();
    return true;
}

void EnterAsTab::moveFocus()
{
    const auto errors = m_options.quiet ? framework::core::LeaveChecks::Errors::Ignore : framework::core::LeaveChecks::Errors::Report;
    if (!framework::core::LeaveChecks::check(m_window, errors))
        return;
    // Tab on the window moves from its focus widget along the tab chain, the way Qt does
    // for Tab itself; the field's check has just passed and does not run again.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // This key press passes the application filter as well, which lets it through because it is
    // not Enter.
    QCoreApplication::sendEvent(m_window, &tab);
}

void moveToNextColumn(QAbstractItemView *view)
{
    QAbstractItemModel *model = view->model();
    if (!model)
        return;
    // ColumnStepper is not a QObject class, hence dynamic_cast. A false result falls through to
    // the ordinary step.
    if (auto *stepper = dynamic_cast<ColumnStepper *>(view); stepper && stepper->stepToNextColumn())
        return;
    const QModelIndex current = view->currentIndex();
    // In a tree the current row may lie below another item, so rows and columns are counted under
    // its parent.
    const QModelIndex parent = current.isValid() ? current.parent() : view->rootIndex();
    if (model->rowCount(parent) == 0)
        return;
    const QHeaderView *header = columnHeader(view);
    QList<int> shown;  // logical columns in the order they are shown
    for (int visual = 0; visual < model->columnCount(parent); ++visual) {
        const int logical = header ? header->logicalIndex(visual) : visual;
        if (!header || !header->isSectionHidden(logical))
            shown.append(logical);
    }
    if (shown.isEmpty())
        return;
    const qsizetype at = current.isValid() ? shown.indexOf(current.column()) : -1;
    // With columns shown as 2, 0, 3 and column 3 current, at is 2 and (2 + 1) % 3 = 0 selects
    // column 2. Without a current cell, or with a hidden current column, at is -1 and the first
    // shown column is chosen.
    const int next = shown.at((at + 1) % shown.size());
    view->setCurrentIndex(model->index(current.isValid() ? current.row() : 0, next, parent));
}

} // namespace velta::framework::core
