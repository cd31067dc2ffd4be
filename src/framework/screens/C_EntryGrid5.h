#pragma once
// The list screen of the main family: a grid over the main query MainTable (on the
// module's connection, cached updates, update object UPD_MainTable set by each screen)
// with new, change, delete, locate, filter, print and exit (ListScreenFrame.h).
//
// Showing the screen opens the saved filter criteria, reads the user's access flags for
// the program, opens MainTable and enables the buttons (Ativa_Desativa_Botoes, again after
// MainTable opens, posts and deletes). The convention of every list screen: B_Novo calls
// the record screen's NovoRegistro, B_Altera its AlteraRegistro and B_Exclui its
// ExcluiRegistro (asking first), each with this screen's MainTable.
//
// Enter moves to the next field or grid column; a memo does not keep it.

#include "data/Dataset.h"
#include "framework/screens/BaseScreen.h"
#include "framework/screens/ListHooks.h"
#include "framework/screens/ListScreenFrame.h"

class QAction;
class QMenu;
class QToolButton;

namespace velta::framework::screens {
class TF_EntryGrid5 : public velta::framework::screens::ListScreenFrame<velta::framework::screens::BaseScreen>
{
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget *parent = nullptr);
    ~TF_EntryGrid5() override;

    velta::data::Dataset Q_Criterio_Filtro2;
    velta::data::UpdateSql Upd_Criterio;

    QToolButton *B_Novo = nullptr;
    QToolButton *B_Altera = nullptr;
    QToolButton *B_Exclui = nullptr;
    QToolButton *B_Localiza = nullptr;
    QToolButton *B_Pesquisa_Principal = nullptr;
    QToolButton *B_Filtro = nullptr;
    QToolButton *B_Print = nullptr;
    QToolButton *B_Sair = nullptr;

    QMenu *PopupMenu1 = nullptr;
    QAction *Filtro1 = nullptr;

    // The filter dialog while it is open.
    velta::framework::screens::ListFilterDialog *F_FiltroGlobal2 = nullptr;

    // Orders MainTable (or another query of the screen) by the clicked column's field.
    using ListScreen::CliqueTitulo;
    void CliqueTitulo(const QString &fieldName);

protected:
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick() {}
    virtual void B_Pesquisa_PrincipalClick() {}
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();

    void FormShow() override;
    bool FormClose() override;
    void retranslateUi() override;
};
} // namespace velta::framework::screens
