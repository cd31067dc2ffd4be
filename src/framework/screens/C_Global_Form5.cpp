/*
 * Sets up the window flags, texts and buttons of three base dialogs. The click connections go
 * through connectGuarded to virtual handlers, so a derived dialog changes what a button does by
 * overriding the handler, without connecting it again. Texts are set in retranslateUi, which each
 * constructor calls last and which first calls its base's version.
 */
#include "framework/screens/C_Global_Form5.h"

#include "framework/core/EnterAsTab.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/StandardIcon.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

using namespace velta::framework::core;

namespace velta::framework::screens {
using velta::framework::core::connectGuarded;

// ---- TF_Global_Form5

TF_Global_Form5::TF_Global_Form5(QWidget *parent)
    : BaseScreen(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The class name is written out because a virtual call made during construction does not reach
    // a derived override. A derived class therefore calls its own version once its controls exist.
    TF_Global_Form5::retranslateUi();
}

void TF_Global_Form5::retranslateUi()
{
    BaseScreen::retranslateUi();
    setWindowTitle(tr("<Inserir um Título>"));
}

// ---- TF_Single_Form5

TF_Single_Form5::TF_Single_Form5(QWidget *parent)
    : TF_Global_Form5(parent)
{
    // This replaces the whole set of flags from the base constructor, so they are repeated in full
    // with the minimise button added.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    velta::framework::core::EnterAsTab::install(this, {.memoKeepsEnter = true});

    B_Sair = addExitButton(QStringLiteral("B_Sair"), velta::framework::core::standardIcon(QStyle::SP_DialogCloseButton, this));
    PopupMenu3 = createMenu(QStringLiteral("PopupMenu3"));
    Sair1 = addButtonItem(PopupMenu3, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape), B_Sair);
    connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    // Must come after B_Sair and Sair1 are created, since retranslateUi uses both without a null
    // check.
    TF_Single_Form5::retranslateUi();
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    setButtonText(B_Sair, tr("&Sair"), tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

// ---- TFilter5

TFilter5::TFilter5(QWidget *parent)
    : BaseScreen(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Unlike in TF_Single_Form5, a memo does not keep its Enter here.
    velta::framework::core::EnterAsTab::install(this, {.memoKeepsEnter = false, .quiet = true});
    B_OK = addToolButton(QStringLiteral("B_OK"), velta::framework::core::standardIcon(QStyle::SP_DialogOkButton, this));
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), velta::framework::core::standardIcon(QStyle::SP_DialogCancelButton, this));
    connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
    TFilter5::retranslateUi();
}

void TFilter5::B_OKClick()
{
    // An override that checks input calls this only once the check has passed; returning earlier
    // leaves the dialog open.
    accept();
}

void TFilter5::B_CancelaClick()
{
    close();
}

void TFilter5::retranslateUi()
{
    BaseScreen::retranslateUi();
    setButtonText(B_OK, tr("&OK"), {});
    setButtonText(B_Cancela, tr("&Cancela"), {});
}
} // namespace velta::framework::screens
