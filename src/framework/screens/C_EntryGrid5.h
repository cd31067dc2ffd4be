#pragma once
// The list screen of the main family: a grid over the main query MainTable (on the
// module's connection, cached updates, update object UPD_MainTable set by each screen)
// with new, change, delete, locate, filter, print and exit.
//
// Showing the screen opens the saved filter criteria, reads the user's access flags for
// the program, opens MainTable and enables the buttons (Ativa_Desativa_Botoes, again after
// MainTable opens, posts and deletes). The convention of every list screen: B_Novo calls
// the record screen's NovoRegistro, B_Altera its AlteraRegistro and B_Exclui its
// ExcluiRegistro (asking first), each with this screen's MainTable.
//
// Enter moves to the next field or grid column; a memo does not keep it.

#include "BaseScreen.h"
#include "DataSource.h"
#include "Dataset.h"
#include "ListHooks.h"
#include "ScreenSupport.h"

class QAbstractItemView;
class QAction;
class QMenu;
class QToolButton;

class TF_EntryGrid5 : public velta::screens::BaseScreen
{
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget *parent = nullptr);
    ~TF_EntryGrid5() override;

    velta::data::Dataset MainTable;
    velta::data::UpdateSql UPD_MainTable;
    velta::data::DataSource *DS_MainTable = nullptr;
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
    QAction *Novo1 = nullptr;
    QAction *Altera1 = nullptr;
    QAction *Exclui1 = nullptr;
    QAction *Filtro1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *Sair1 = nullptr;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // The grid the listing prints; set by each derived screen.
    QAbstractItemView *Grid = nullptr;
    // The filter dialog while it is open.
    velta::screens::ListFilterDialog *F_FiltroGlobal2 = nullptr;

    void Ativa_Desativa_Botoes();
    // Orders MainTable (or another query of the screen) by the clicked column's field.
    void CliqueTitulo(const QString &fieldName);
    void CliqueTitulo(velta::data::Dataset &query, const QString &fieldName);

    // For derived screens' actions that write at once (a check box column posted on click,
    // a button that changes rows): throw MissingRight, which the error dialog shows, when
    // the flag read at show forbids the action.
    void requireInsertRight() const;
    void requireUpdateRight() const;
    void requireDeleteRight() const;

protected:
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick() {}
    virtual void B_Pesquisa_PrincipalClick() {}
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();

    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();

    // Reads the access flags on MainTable's connection.
    void readAccessFlags();

    void FormShow() override;
    bool FormClose() override;
    void retranslateUi() override;
};
