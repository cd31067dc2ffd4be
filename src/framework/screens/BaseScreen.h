#pragma once
// The window every screen of the module is built on: a dialog (shown modally with exec()
// or not), with the tool bar frame across the top and the client area below it.
//
//   Panel_ToolBar        the frame at the top, holding
//     Panel_TopToolBar   a thin strip,
//     ToolBar1           the row of tool buttons (Panel_Separator_1 at its left end),
//     Bevel_Panel        the bottom line;
//   ClientArea           where the derived screen lays out its controls.
//
// The screen's handlers run inside the exception guard: FormShow() when the window is
// shown, FormActivate() when it is shown and again when it becomes the active window,
// FormClose() when it is asked to close (returning false keeps it open). Closing hides
// the window; whoever created the screen frees it. Esc does nothing unless the screen
// gives it to an action (the exit item of some screens). Texts are set in retranslateUi(),
// which runs again when the language changes.

#include <QDialog>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QString>

class QAction;
class QFrame;
class QHBoxLayout;
class QToolButton;

namespace velta::data {
class Connection;
} // namespace velta::data

namespace velta::framework::screens {

class BaseScreen : public QDialog
{
    Q_OBJECT
public:
    explicit BaseScreen(QWidget *parent = nullptr);
    ~BaseScreen() override;

    QFrame *Panel_ToolBar = nullptr;
    QFrame *Panel_TopToolBar = nullptr;
    QFrame *ToolBar1 = nullptr;
    QFrame *Panel_Separator_1 = nullptr;
    QFrame *Bevel_Panel = nullptr;
    QWidget *ClientArea = nullptr;

    // The module's connection ("Data_Base") that a screen's datasets run on; null while the
    // data module does not exist (a dataset then gets its connection later).
    static data::Connection *database();

    // The pop-up menu of the window (right click on a place without a menu of its own).
    QMenu *windowMenu() const { return m_windowMenu; }
    void setWindowMenu(QMenu *menu) { m_windowMenu = menu; }

    // ---- building the tool bar and the pop-up menus

    // A tool button at the end of the left part of ToolBar1, before the exit button when
    // there is one (a derived screen's buttons come before its base's exit).
    QToolButton *addToolButton(const QString &objectName, const QIcon &icon);
    void addToolDivider();
    // The exit button: buttons added later are placed before it.
    QToolButton *addExitButton(const QString &objectName, const QIcon &icon);
    // A button at the right end of the tool bar.
    QToolButton *addRightToolButton(const QString &objectName, const QIcon &icon);
    // A menu item of the window: its shortcut works anywhere in the window.
    QAction *addMenuItem(QMenu *menu, const QString &objectName, const QKeySequence &shortcut);
    // A menu item that clicks the button (what the screens' pop-up items do).
    QAction *addButtonItem(QMenu *menu, const QString &objectName, const QKeySequence &shortcut,
                           QToolButton *button);
    // A pop-up menu owned by the screen.
    QMenu *createMenu(const QString &objectName);
    // Takes a tool button off the screen: the button, the divider that follows it and the
    // menu items that click it are hidden, and those items disabled, so their keys do
    // nothing either.
    void hideToolButton(QToolButton *button);

    static void setButtonText(QToolButton *button, const QString &caption, const QString &hint);

public slots:
    // Closing goes through close(), so FormClose() sees every way out.
    void reject() override;

protected:
    virtual void FormShow() {}
    // Runs after FormShow() (also when it failed or did not run), before FormActivate().
    virtual void showFinished() {}
    // Whether showing the window runs FormShow() (record screens take it away while they
    // show a record read-only).
    virtual bool showHandlerInstalled() const { return true; }
    virtual void FormActivate() {}
    // false keeps the window open.
    virtual bool FormClose() { return true; }
    // Sets every text of the screen; a derived screen calls its base's first. Each
    // constructor calls it last, so the texts of the class just built are set.
    virtual void retranslateUi() {}

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showWindowMenu(const QPoint &position);

    QToolButton *newToolButton(const QString &objectName, const QIcon &icon);

    QHBoxLayout *m_toolLayout = nullptr;
    int m_toolInsertAt = 0;
    QPointer<QMenu> m_windowMenu;
};

} // namespace velta::framework::screens
