#pragma once
// A list screen on the frame of its family: the tool buttons (new, change, delete, locate,
// the hidden search, filter, print, exit), the pop-up menu of their items, and MainTable's
// data source. TF_EntryGrid5 and TCF_EntryGridXE are this on their family's frame, with
// their own button and menu names, exit key and handlers (ListScreen.h for what they share
// beyond the widgets).
//
// The menu holds new (Ins), change (Alt+Enter), delete (Ctrl+Del), a separator, the
// family's own items (addMiddleItem), print (Ctrl+P), a separator and exit.

#include "framework/core/ExceptionGuard.h"
#include "framework/screens/ListScreen.h"
#include "framework/screens/ScreenSupport.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>

#include <array>
#include <functional>

namespace velta::framework::screens {

struct ListNames
{
    std::array<const char *, 8> buttons; // the tool buttons' object names, new to exit
    const char *menuName;
    QKeySequence sairKey;
};

template <class Frame>
class ListScreenFrame : public Frame, public ListScreen
{
public:
    ListScreenFrame(QWidget *parent, const ListNames &names, data::Connection *connection)
        : Frame(parent)
        , ListScreen(connection)
    {
        DS_MainTable = new data::DataSource(&MainTable, this);
        m_toolButtons = addListToolButtons(*this, names.buttons);
        const ListToolButtons &b = m_toolButtons;

        m_menu = this->createMenu(QString::fromLatin1(names.menuName));
        Novo1 = this->addButtonItem(m_menu, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), b.novo);
        Altera1 = this->addButtonItem(m_menu, QStringLiteral("Altera1"), QKeySequence(Qt::ALT | Qt::Key_Return), b.altera);
        Exclui1 = this->addButtonItem(m_menu, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete), b.exclui);
        m_menu->addSeparator();
        Imprime1 = this->addButtonItem(m_menu, QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), b.imprime);
        m_menu->addSeparator();
        Sair1 = this->addButtonItem(m_menu, QStringLiteral("Sair1"), names.sairKey, b.sair);
        ListScreenFrame::retranslateUi();
    }

protected:
    QMenu *listMenu() const { return m_menu; }
    const ListToolButtons &toolButtons() const { return m_toolButtons; }

    // An item of the family's own between the separators, before print; with a button it
    // clicks the button.
    QAction *addMiddleItem(const QString &objectName, const QKeySequence &keys, QToolButton *button = nullptr)
    {
        QAction *item = button ? this->addButtonItem(m_menu, objectName, keys, button)
                               : this->addMenuItem(m_menu, objectName, keys);
        m_menu->removeAction(item);
        m_menu->insertAction(Imprime1, item);
        return item;
    }

    // Wires the tool buttons, new to exit, to the screen's handlers, inside the exception
    // guard.
    void connectToolButtons(const std::array<std::function<void()>, 8> &handlers)
    {
        const auto buttons = std::apply([](auto... b) { return std::array<QToolButton *, 8>{b...}; },
                                        m_toolButtons.inOrder());
        for (std::size_t i = 0; i < buttons.size(); ++i)
            core::connectGuarded(buttons[i], &QToolButton::clicked, this, handlers[i]);
    }

    void retranslateUi() override
    {
        Frame::retranslateUi();
        const ListToolButtons &b = m_toolButtons;
        translateListToolButtons(b);
        Novo1->setText(b.novo->text());
        Altera1->setText(b.altera->text());
        Exclui1->setText(b.exclui->text());
        Imprime1->setText(b.imprime->text());
        Sair1->setText(b.sair->text());
    }

private:
    QMenu *m_menu = nullptr;
};

} // namespace velta::framework::screens
