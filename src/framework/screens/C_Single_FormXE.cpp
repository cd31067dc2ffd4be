/*
 * Builds the second family's simple screen: an exit button and a pop-up menu whose locate and
 * clear-filter items fill the pointers inherited from the base. The constructor creates the
 * controls, hides those two items and then sets the texts.
 */
#include "framework/screens/C_Single_FormXE.h"

#include "framework/core/ExceptionGuard.h"
#include "framework/core/StandardIcon.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

using namespace velta::framework::core;

namespace velta::framework::screens {
TCF_Single_FormXE::TCF_Single_FormXE(QWidget *parent)
    : TCF_Global_FormXE(parent)
{
    B_Sair = addExitButton(QStringLiteral("B_Sair"), velta::framework::core::standardIcon(QStyle::SP_DialogCloseButton, this));
    Main_PopupMenu = createMenu(QStringLiteral("Main_PopupMenu"));
    Localizar = addMenuItem(Main_PopupMenu, QStringLiteral("Localizar"), QKeySequence(Qt::Key_F9));
    LimparFiltro = addMenuItem(Main_PopupMenu, QStringLiteral("LimparFiltro"), QKeySequence(Qt::Key_F10));
    Sair1 = addButtonItem(Main_PopupMenu, QStringLiteral("Sair1"), QKeySequence(Qt::CTRL | Qt::Key_F4), B_Sair);
    velta::framework::core::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    // Runs after both items exist; called earlier, it would find null pointers, skip them and
    // leave the items visible.
    LocalizaFiltro();
    TCF_Single_FormXE::retranslateUi();
}

void TCF_Single_FormXE::B_SairClick()
{
    close();
}

void TCF_Single_FormXE::retranslateUi()
{
    // The base sets the texts of Localizar and LimparFiltro, so only the title and the exit
    // controls remain here.
    TCF_Global_FormXE::retranslateUi();
    setWindowTitle(tr("<coloque um título aqui>"));
    setButtonText(B_Sair, tr("&Sair"), tr("Fechar a janela"));
    Sair1->setText(tr("&Sair"));
}
} // namespace velta::framework::screens
