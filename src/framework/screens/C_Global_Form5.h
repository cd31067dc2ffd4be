#pragma once
// The frame of the main family's screens and its two small kinds:
//   TF_Global_Form5  caption "<Inserir um Título>", single border, centred;
//   TF_Single_Form5  a free-standing screen or dialog with the exit button and its item
//                    (Esc); Enter moves to the next field, a memo keeps its Enter;
//   TFilter5         a small OK/Cancel dialog; Enter moves on quietly.

#include "framework/screens/BaseScreen.h"

class QAction;
class QMenu;
class QToolButton;

namespace velta::framework::screens {
class TF_Global_Form5 : public velta::framework::screens::BaseScreen
{
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);

protected:
    void retranslateUi() override;
};

class TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);

    QToolButton *B_Sair = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QAction *Sair1 = nullptr;

protected:
    virtual void B_SairClick();
    void retranslateUi() override;
};

class TFilter5 : public velta::framework::screens::BaseScreen
{
    Q_OBJECT
public:
    explicit TFilter5(QWidget *parent = nullptr);

    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;

protected:
    // OK accepts the dialog, Cancela closes it; derived dialogs check before they accept.
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    void retranslateUi() override;
};
} // namespace velta::framework::screens
