#pragma once
// The single screen of the second family: caption "<coloque um título aqui>", the exit
// button, and the pop-up menu Main_PopupMenu with locate (F9), clear filter (F10) and exit
// (Ctrl+F4); locate and clear filter stay hidden (LocalizaFiltro).

#include "framework/screens/C_Global_FormXE.h"

class QMenu;
class QToolButton;

namespace velta::framework::screens {
class TCF_Single_FormXE : public TCF_Global_FormXE
{
    Q_OBJECT
public:
    explicit TCF_Single_FormXE(QWidget *parent = nullptr);

    QToolButton *B_Sair = nullptr;
    QMenu *Main_PopupMenu = nullptr;
    QAction *Sair1 = nullptr;

protected:
    virtual void B_SairClick();
    void retranslateUi() override;
};
} // namespace velta::framework::screens
