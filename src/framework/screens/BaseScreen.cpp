/*
 * Builds a dialog window with a tool bar above a client area and gives derived screens the
 * functions that fill the bar and the pop-up menus. Left buttons and dividers go in at a shared
 * insert position that advances with each one, while the exit button and right-hand buttons leave
 * it where it is. Menu items made for a button carry a link to it, so hiding the button also finds
 * its items. The show, activation, close and language events are turned into virtual handlers run
 * inside the exception guard, and rejecting the dialog is routed through the close event.
 */
#include "framework/screens/BaseScreen.h"

#include "framework/screens/ScreenSupport.h"

#include "framework/core/ExceptionGuard.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

using namespace velta::framework::core;

namespace velta::framework::screens {

namespace {

// The button a menu item clicks (addButtonItem).
constexpr char ClickedButton[] = "velta_clicked_button";

} // namespace

BaseScreen::BaseScreen(QWidget *parent)
    : QDialog(parent)
{
    setSizeGripEnabled(false);

    Panel_ToolBar = new QFrame(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setAutoFillBackground(true);
    auto *frame = new QVBoxLayout(Panel_ToolBar);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);

    Panel_TopToolBar = new QFrame(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(3);
    frame->addWidget(Panel_TopToolBar);

    ToolBar1 = new QFrame(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    m_toolLayout = new QHBoxLayout(ToolBar1);
    m_toolLayout->setContentsMargins(2, 1, 2, 1);
    m_toolLayout->setSpacing(1);
    Panel_Separator_1 = new QFrame(ToolBar1);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedWidth(4);
    m_toolLayout->addWidget(Panel_Separator_1);
    m_toolLayout->addStretch(1);
    // Index 0 is Panel_Separator_1 and index 1 the stretch, so left buttons are inserted at 1 and
    // push the stretch to the right.
    m_toolInsertAt = 1;
    frame->addWidget(ToolBar1);

    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    frame->addWidget(Bevel_Panel);

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(ClientArea, 1);

    // With this policy Qt emits customContextMenuRequested for a right click, which is what
    // showWindowMenu() is connected to.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &BaseScreen::showWindowMenu);
}

BaseScreen::~BaseScreen() = default;

void BaseScreen::reject()
{
    close();
}

// Creates and styles the button but does not put it in the layout; the three public add functions
// differ only in where they place the result.
QToolButton *BaseScreen::newToolButton(const QString &objectName, const QIcon &icon)
{
    auto *button = new QToolButton(ToolBar1);
    button->setObjectName(objectName);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);  // like the speed buttons: the field keeps the focus
    button->setMinimumWidth(54);
    return button;
}

QToolButton *BaseScreen::addToolButton(const QString &objectName, const QIcon &icon)
{
    QToolButton *button = newToolButton(objectName, icon);
    m_toolLayout->insertWidget(m_toolInsertAt++, button);
    return button;
}

void BaseScreen::addToolDivider()
{
    auto *divider = new QFrame(ToolBar1);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    m_toolLayout->insertWidget(m_toolInsertAt++, divider);
}

// Inserts at the current position without advancing it, so the next addToolButton() takes that
// index and moves the exit button one place right. With one button at 1, exit goes in at 2;
// another button then takes 2 and exit moves to 3.
QToolButton *BaseScreen::addExitButton(const QString &objectName, const QIcon &icon)
{
    QToolButton *button = newToolButton(objectName, icon);
    m_toolLayout->insertWidget(m_toolInsertAt, button);
    return button;
}

QToolButton *BaseScreen::addRightToolButton(const QString &objectName, const QIcon &icon)
{
    QToolButton *button = newToolButton(objectName, icon);
    // Appending puts the button after the stretch, which keeps it at the right edge. The insert
    // position counts from the left, so it is not affected.
    m_toolLayout->addWidget(button);
    return button;
}

QMenu *BaseScreen::createMenu(const QString &objectName)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(objectName);
    // The first menu created becomes the window's right-click menu; later ones do not replace it
    // unless setWindowMenu() is called.
    if (!m_windowMenu)
        m_windowMenu = menu;
    return menu;
}

QAction *BaseScreen::addMenuItem(QMenu *menu, const QString &objectName, const QKeySequence &shortcut)
{
    auto *action = new QAction(this);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(action);
    addAction(action);  // the shortcut works while the window is active
    return action;
}

QAction *BaseScreen::addButtonItem(QMenu *menu, const QString &objectName, const QKeySequence &shortcut,
                                   QToolButton *button)
{
    QAction *action = addMenuItem(menu, objectName, shortcut);
    // click() does nothing on a disabled button, so the item and its shortcut respect the button's
    // enabled state even though the action itself stays enabled.
    connect(action, &QAction::triggered, button, [button] { button->click(); });
    // hideToolButton() compares this property with the button to find the items to hide; an item
    // made with addMenuItem() alone has no such link.
    action->setProperty(ClickedButton, QVariant::fromValue<QObject *>(button));
    return action;
}

void BaseScreen::hideToolButton(QToolButton *button)
{
    button->setVisible(false);
    if (QLayout *bar = button->parentWidget()->layout()) {
        // indexOf() gives -1 for a button outside the layout. Without the check, -1 + 1 = 0 would
        // select the bar's first item and hide it. The cast to QFrame leaves a neighbouring tool
        // button or a stretch alone.
        const int at = bar->indexOf(button);
        if (QLayoutItem *next = at < 0 ? nullptr : bar->itemAt(at + 1); next && qobject_cast<QFrame *>(next->widget()))
            next->widget()->setVisible(false);
    }
    const QList<QAction *> items = actions();
    for (QAction *item : items) {
        if (item->property(ClickedButton).value<QObject *>() == button) {
            item->setVisible(false);
            item->setEnabled(false);
        }
    }
}

void BaseScreen::setButtonText(QToolButton *button, const QString &caption, const QString &hint)
{
    button->setText(caption);
    button->setToolTip(hint);
    button->setStatusTip(hint);
}

void BaseScreen::showWindowMenu(const QPoint &position)
{
    if (m_windowMenu)
        m_windowMenu->popup(mapToGlobal(position));
}

void BaseScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and must not run the opening handlers again.
    if (event->spontaneous())
        return;
    if (showHandlerInstalled())
        guard(this, [this] { FormShow(); });
    guard(this, [this] { showFinished(); });
    // Activation of the window calls FormActivate() too, through event(), so one opening can run
    // it more than once and overrides must tolerate repeats.
    guard(this, [this] { FormActivate(); });
}

void BaseScreen::closeEvent(QCloseEvent *event)
{
    // Starts as false so that a FormClose() that throws leaves the window open.
    bool canClose = false;
    guard(this, [&] { canClose = FormClose(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    // QDialog's own handler would call reject(), which closes again: accept here and let
    // the window hide, which also ends a modal exec().
    setResult(QDialog::Rejected);
    event->accept();
}

void BaseScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        guard(this, [this] { retranslateUi(); });
    QDialog::changeEvent(event);
}

bool BaseScreen::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        guard(this, [this] { FormActivate(); });
    return QDialog::event(event);
}

void BaseScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();  // only a screen's exit item closes on Esc
        return;
    }
    QDialog::keyPressEvent(event);
}

data::Connection *BaseScreen::database()
{
    return moduleConnectionOrNull();
}

} // namespace velta::framework::screens
