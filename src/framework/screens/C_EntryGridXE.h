#pragma once
// The list screen of the second family: a grid over MainTable (cached updates, update
// object UPD_MainTable) with the company list qryEmpresa, both on the second connection,
// the buttons of the main family's list (btnNovo ... btnSair), a hidden button at the right
// end (cxButton1) and Main_PopupMenu (ListScreenFrame.h). New is always enabled and delete
// whenever there is a row; the buttons follow MainTable's opening, posts and deletes. Print
// previews a listing of the grid, maximised.

#include "data/Dataset.h"
#include "data/DataSource.h"
#include "framework/screens/C_Global_FormXE.h"
#include "framework/screens/ListHooks.h"
#include "framework/screens/ListScreenFrame.h"

class QMenu;
class QToolButton;

namespace velta::data {
class Connection;
} // namespace velta::data

namespace velta::framework::screens {
class TCF_EntryGridXE : public velta::framework::screens::ListScreenFrame<TCF_Global_FormXE>
{
    Q_OBJECT
public:
    explicit TCF_EntryGridXE(QWidget *parent = nullptr);
    ~TCF_EntryGridXE() override;

    // The second connection, when the screen was built before it existed.
    void setConnection(velta::data::Connection *connection);

    velta::data::Dataset qryEmpresa;
    velta::data::DataSource *dsEmpresa = nullptr;

    QToolButton *btnNovo = nullptr;
    QToolButton *btnAltera = nullptr;
    QToolButton *btnExclui = nullptr;
    QToolButton *btnLocaliza = nullptr;
    QToolButton *btnPesquisa = nullptr;
    QToolButton *btnFiltro = nullptr;
    QToolButton *btnImprime = nullptr;
    QToolButton *btnSair = nullptr;
    QToolButton *cxButton1 = nullptr;

    QMenu *Main_PopupMenu = nullptr;

protected:
    virtual void btnNovoClick() {}
    virtual void btnAlteraClick() {}
    virtual void btnExcluiClick() {}
    virtual void btnLocalizaClick() {}
    virtual void btnPesquisaClick() {}
    virtual void btnFiltroClick() {}
    virtual void btnImprimeClick();
    virtual void btnSairClick();
    virtual void cxButton1Click() {}

    // Previews the listing of Grid, maximised.
    void PrintGrid();
};
} // namespace velta::framework::screens
