#pragma once
// What the list screens of both families (TF_EntryGrid5 and TCF_EntryGridXE) share, apart
// from their widgets (ListScreenFrame.h): the main query MainTable with cached updates
// written through UPD_MainTable, the user's access flags, the enabling of the buttons and
// their items, title-click ordering and the listing of the screen's grid.
//
// MainTable's opening, posts and deletes run MainTableAfterOpen, MainTableAfterPost and
// MainTableAfterDelete, which enable the buttons (Ativa_Desativa_Botoes); a screen that
// overrides one calls the base's. New is enabled unless inserting is forbidden, change and
// print with a row, delete with a row unless deleting is forbidden. The second family
// reads no access flags: they stay clear there, so its new is always enabled and its
// delete whenever there is a row.

#include "data/Dataset.h"
#include "data/DataSource.h"
#include "framework/screens/ScreenSupport.h"

class QAbstractItemView;
class QAction;
class QWidget;

namespace velta::framework::screens {

class ListScreen : public AccessRights
{
public:
    virtual ~ListScreen();

    data::Dataset MainTable;
    data::UpdateSql UPD_MainTable;
    data::DataSource *DS_MainTable = nullptr;

    // The grid the listing prints; set by each derived screen.
    QAbstractItemView *Grid = nullptr;

    // The items of the list's pop-up menu that click their buttons.
    QAction *Novo1 = nullptr;
    QAction *Altera1 = nullptr;
    QAction *Exclui1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *Sair1 = nullptr;

    void Ativa_Desativa_Botoes();
    // Orders the query (MainTable or another query of the screen) by the clicked column's
    // field and opens it again.
    void CliqueTitulo(data::Dataset &query, const QString &fieldName);

protected:
    explicit ListScreen(data::Connection *connection);

    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();

    // Previews the listing of Grid under the title; nothing happens without a grid or
    // before a listing printer is installed (ListHooks.h).
    void printListing(const QString &title, QWidget *owner, bool maximizedPreview) const;

    // The tool buttons, set by the frame.
    ListToolButtons m_toolButtons;
};

} // namespace velta::framework::screens
