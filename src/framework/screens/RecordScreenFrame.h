#pragma once
// A record screen on the frame of its family: the tool bar (new, save, exit), the pop-up
// menu of those buttons, the menu of the derived screens' child grids, and the window
// events wired to the record actions of RecordScreen. TF_DetailGrid5 and TCF_DetailGridXE
// are this on their family's frame, with their own menu names and keys.

#include "framework/core/ExceptionGuard.h"
#include "framework/core/StandardIcon.h"
#include "framework/screens/RecordScreen.h"
#include "framework/screens/ScreenSupport.h"

#include <QAction>
#include <QHideEvent>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

namespace velta::framework::screens {

struct RecordMenus
{
    QString menuName;      // the menu of new, save and exit
    QKeySequence sairKey;
    QString childMenuName; // the menu of the child grids
    QKeySequence adicionaKey;
    QKeySequence modificaKey;
};

template <class Frame>
class RecordScreenFrame : public Frame, public RecordScreen
{
public:
    RecordScreenFrame(QWidget *parent, const RecordMenus &menus)
        : Frame(parent)
        , RecordScreen(static_cast<QDialog &>(*this))
    {
        B_Novo = this->addToolButton(QStringLiteral("B_Novo"), velta::framework::core::standardIcon(QStyle::SP_FileIcon, this));
        B_Grava = this->addToolButton(QStringLiteral("B_Grava"), velta::framework::core::standardIcon(QStyle::SP_DialogSaveButton, this));
        this->addToolDivider();
        B_Sair = this->addExitButton(QStringLiteral("B_Sair"), velta::framework::core::standardIcon(QStyle::SP_DialogCloseButton, this));

        m_menu = this->createMenu(menus.menuName);
        Novo1 = this->addButtonItem(m_menu, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), B_Novo);
        Grava1 = this->addButtonItem(m_menu, QStringLiteral("Grava1"), QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
        Sair1 = this->addButtonItem(m_menu, QStringLiteral("Sair1"), menus.sairKey, B_Sair);

        // Child grid items: a derived screen connects them and binds its grids.
        m_childMenu = new QMenu(this);
        m_childMenu->setObjectName(menus.childMenuName);
        Adiciona1 = childItem(QStringLiteral("Adiciona1"), menus.adicionaKey);
        Modifica1 = childItem(QStringLiteral("Modifica1"), menus.modificaKey);
        Exclui1 = childItem(QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

        setControls({B_Novo, B_Grava, B_Sair, Novo1, Grava1, Sair1});
        core::connectGuarded(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
        core::connectGuarded(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
        core::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
        RecordScreenFrame::retranslateUi();
    }

    QToolButton *B_Novo = nullptr;
    QToolButton *B_Grava = nullptr;
    QToolButton *B_Sair = nullptr;
    QAction *Novo1 = nullptr;
    QAction *Grava1 = nullptr;
    QAction *Sair1 = nullptr;
    QAction *Adiciona1 = nullptr;
    QAction *Modifica1 = nullptr;
    QAction *Exclui1 = nullptr;

    // Gives a child grid the child menu and its keys.
    void bindChildGrid(QWidget *grid) { bindChildMenu(grid, m_childMenu); }

protected:
    QMenu *recordMenu() const { return m_menu; }
    QMenu *childMenu() const { return m_childMenu; }

    virtual void B_NovoClick() { recordNovoClick(); }
    virtual void B_GravaClick() { recordGravaClick(); }
    virtual void B_SairClick() { this->close(); }

    void FormShow() override { recordShow(); }
    void showFinished() override { recordShowFinished(); }
    void hideEvent(QHideEvent *event) override
    {
        // Before ConsultaRegistro gives the save and new buttons back their states.
        if (!event->spontaneous())
            recordHidden();
        Frame::hideEvent(event);
    }
    void FormActivate() override { recordActivate(); }
    bool FormClose() override { return recordClose(); }
    bool showHandlerInstalled() const override { return recordShowHandlerInstalled(); }
    void runShowHandler() override
    {
        if (showHandlerInstalled())
            FormShow();
    }
    void retranslateUi() override
    {
        Frame::retranslateUi();
        translateRecordControls(Adiciona1, Modifica1, Exclui1);
    }

private:
    QAction *childItem(const QString &name, const QKeySequence &keys)
    {
        auto *item = new QAction(this);
        item->setObjectName(name);
        item->setShortcut(keys);
        m_childMenu->addAction(item);
        return item;
    }

    QMenu *m_menu = nullptr;
    QMenu *m_childMenu = nullptr;
};

} // namespace velta::framework::screens
