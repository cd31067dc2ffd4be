/*
 * Completes the shared list screen frame for the second connection, adding a company query with
 * its data source, a hidden extra button and two more menu items. Button clicks go to virtual
 * handlers, of which only print and exit do something here. The main table and the company query
 * are meant to share one connection, so both are switched together.
 */
#include "framework/screens/C_EntryGridXE.h"

#include "framework/core/ExceptionGuard.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

using namespace velta::framework::core;

namespace velta::framework::screens {
TCF_EntryGridXE::TCF_EntryGridXE(QWidget *parent)
    : ListScreenFrame(parent,
                      {{"btnNovo", "btnAltera", "btnExclui", "btnLocaliza", "btnPesquisa", "btnFiltro", "btnImprime",
                        "btnSair"}, "Main_PopupMenu", QKeySequence(Qt::CTRL | Qt::Key_F4)},
                      velta::framework::screens::secondConnectionOrNull())
    , qryEmpresa(MainTable.connection())
{
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // Lists only the companies for which the permission function returns 1. The display name
    // carries the code padded to two digits: code 7 with name Alfa gives (07) Alfa. Sorting uses
    // the plain name, so the code prefix does not affect the order.
    qryEmpresa.setSql(QStringList{
        QStringLiteral("SELECT codigo_empresa, uf,"),
        QStringLiteral("       '(' || lpad(codigo_empresa::text, 2, '0') || ') ' || razao_social AS razao_social,"),
        QStringLiteral("       razao_social AS desc_empresa_faturamento, nome_fantasia"),
        QStringLiteral("  FROM velta_fis.empresa"),
        QStringLiteral(" WHERE velta.permissao_empresa(codigo_empresa) = 1"),
        QStringLiteral(" ORDER BY desc_empresa_faturamento"),
    });
    dsEmpresa = new velta::data::DataSource(&qryEmpresa, this);

    // Same order as the names given to the frame and the handlers connected below; a swap would
    // still compile.
    std::tie(btnNovo, btnAltera, btnExclui, btnLocaliza, btnPesquisa, btnFiltro, btnImprime, btnSair) =
        toolButtons().inOrder();
    cxButton1 = addRightToolButton(QStringLiteral("cxButton1"), {});
    // The button was just appended as the last item of the bar, so no divider follows it and
    // nothing else is hidden.
    hideToolButton(cxButton1);
    Main_PopupMenu = listMenu();
    Localizar = addMiddleItem(QStringLiteral("Localizar"), QKeySequence(Qt::Key_F9));
    LimparFiltro = addMiddleItem(QStringLiteral("LimparFiltro"), QKeySequence(Qt::Key_F10));

    // The lambdas call the virtual handlers at click time, so overrides in derived screens run
    // although the connection is made in this constructor.
    connectToolButtons({[this] { btnNovoClick(); }, [this] { btnAlteraClick(); }, [this] { btnExcluiClick(); },
                        [this] { btnLocalizaClick(); }, [this] { btnPesquisaClick(); }, [this] { btnFiltroClick(); },
                        [this] { btnImprimeClick(); }, [this] { btnSairClick(); }});
    velta::framework::core::connectGuarded(cxButton1, &QToolButton::clicked, this, [this] { cxButton1Click(); });
    LocalizaFiltro();
    TCF_EntryGridXE::retranslateUi();
}

TCF_EntryGridXE::~TCF_EntryGridXE() = default;

// qryEmpresa took its connection from MainTable at construction and was given it as a separate
// setting, so changing only one would leave the two on different connections.
void TCF_EntryGridXE::setConnection(velta::data::Connection *connection)
{
    MainTable.setConnection(connection);
    qryEmpresa.setConnection(connection);
}

void TCF_EntryGridXE::PrintGrid()
{
    printListing(windowTitle(), this, true);
}

void TCF_EntryGridXE::btnImprimeClick()
{
    PrintGrid();
}

void TCF_EntryGridXE::btnSairClick()
{
    close();
}
} // namespace velta::framework::screens
