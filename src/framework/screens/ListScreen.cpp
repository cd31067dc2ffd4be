/*
 * Ties the main query's events to the state of the list's buttons, and passes title clicks and
 * printing on to shared routines.
 */
#include "framework/screens/ListScreen.h"

#include "framework/screens/ListHooks.h"

#include <QAction>
#include <QToolButton>

namespace velta::framework::screens {

ListScreen::ListScreen(data::Connection *connection)
    : MainTable(connection)
{
    // The lambdas call virtual methods, so a derived screen's overrides run when the events
    // arrive.
    prepareListTable(MainTable, UPD_MainTable, [this] { MainTableAfterOpen(); }, [this] { MainTableAfterPost(); },
                     [this] { MainTableAfterDelete(); });
}

ListScreen::~ListScreen()
{
    // Done in the destructor body, while MainTable and the other members still exist.
    releaseListTable(MainTable);
}

void ListScreen::Ativa_Desativa_Botoes()
{
    // A closed query counts as having no row; isEmpty is asked only when it is open.
    const bool hasRow = MainTable.isActive() && !MainTable.isEmpty();
    const ListToolButtons &b = m_toolButtons;
    enableListButtons({b.novo, b.altera, b.exclui, b.imprime, Novo1, Altera1, Exclui1, Imprime1}, hasRow, NO_Insert,
                      NO_Delete);
}

void ListScreen::MainTableAfterOpen()
{
    Ativa_Desativa_Botoes();
}

void ListScreen::MainTableAfterPost()
{
    Ativa_Desativa_Botoes();
}

void ListScreen::MainTableAfterDelete()
{
    Ativa_Desativa_Botoes();
}

void ListScreen::CliqueTitulo(data::Dataset &query, const QString &fieldName)
{
    // The qualified name selects the free function; unqualified, the name would find this method.
    framework::screens::CliqueTitulo(query, fieldName, TitleClickVariant::WhenMissing);
}

void ListScreen::printListing(const QString &title, QWidget *owner, bool maximizedPreview) const
{
    const ListingPrinter &print = listingPrinter();
    if (Grid && print)
        print({Grid, title, owner, maximizedPreview});
}

} // namespace velta::framework::screens
