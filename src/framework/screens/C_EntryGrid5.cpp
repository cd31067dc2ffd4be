/*
 * Completes the shared list screen frame with named buttons, a filter item and saved filter
 * criteria. Showing the screen opens the criteria, reads the access flags, opens the main table
 * and then updates the buttons. The filter dialog works on a copy of the criteria, which is
 * written back only when the user confirms.
 */
#include "framework/screens/C_EntryGrid5.h"

#include "framework/core/EnterAsTab.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

using namespace velta::framework::core;


namespace velta::framework::screens {
TF_EntryGrid5::TF_EntryGrid5(QWidget *parent)
    : ListScreenFrame(parent,
                      {{"B_Novo", "B_Altera", "B_Exclui", "B_Localiza", "B_Pesquisa_Principal", "B_Filtro", "B_Print",
                        "B_Sair"}, "PopupMenu1", QKeySequence(Qt::ALT | Qt::Key_F4)},
                      framework::screens::moduleConnectionOrNull())
    , Q_Criterio_Filtro2(framework::screens::moduleConnectionOrNull())
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    velta::framework::core::EnterAsTab::install(this, {.memoKeepsEnter = false});
    framework::screens::prepareCriteriaSet(Q_Criterio_Filtro2, Upd_Criterio);

    // The order must match the names given to the frame above and the handlers passed to
    // connectToolButtons() below. All eight pointers have the same type, so the compiler does not
    // notice a swap.
    std::tie(B_Novo, B_Altera, B_Exclui, B_Localiza, B_Pesquisa_Principal, B_Filtro, B_Print, B_Sair) =
        toolButtons().inOrder();
    PopupMenu1 = listMenu();
    Filtro1 = addMiddleItem(QStringLiteral("Filtro1"), QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    connectToolButtons({[this] { B_NovoClick(); }, [this] { B_AlteraClick(); }, [this] { B_ExcluiClick(); },
                        [this] { B_LocalizaClick(); }, [this] { B_Pesquisa_PrincipalClick(); },
                        [this] { B_FiltroClick(); }, [this] { B_PrintClick(); }, [this] { B_SairClick(); }});
    TF_EntryGrid5::retranslateUi();
}

TF_EntryGrid5::~TF_EntryGrid5() = default;

void TF_EntryGrid5::retranslateUi()
{
    ListScreenFrame::retranslateUi();
    // The item copies the button's caption, so the base call that sets the texts has to come
    // first.
    Filtro1->setText(B_Filtro->text());
}

void TF_EntryGrid5::FormShow()
{
    Q_Criterio_Filtro2.open();
    // Lets waiting events, such as painting the window, be handled before the main table is
    // opened.
    QCoreApplication::processEvents();
    readAccessFlags(*MainTable.connection());
    MainTable.open();
    // Comes last because the button states depend on the access flags and on the opened table.
    Ativa_Desativa_Botoes();
}

bool TF_EntryGrid5::FormClose()
{
    Q_Criterio_Filtro2.close();
    return true;
}

void TF_EntryGrid5::CliqueTitulo(const QString &fieldName)
{
    CliqueTitulo(MainTable, fieldName);
}

void TF_EntryGrid5::B_FiltroClick()
{
    const framework::screens::ListFilterFactory &factory = framework::screens::listFilterFactory();
    // When no filter dialog factory is registered, the button does nothing.
    if (!factory)
        return;
    std::unique_ptr<framework::screens::ListFilterDialog> dialog = factory(this);
    F_FiltroGlobal2 = dialog.get();
    // Declared after the dialog and therefore destroyed before it, so F_FiltroGlobal2 is cleared
    // while the dialog still exists, also when Filtro() throws.
    struct Release
    {
        TF_EntryGrid5 *screen;
        ~Release() { screen->F_FiltroGlobal2 = nullptr; }
    } release{this};
    framework::screens::copyCriteria(Q_Criterio_Filtro2, dialog->criteria());
    dialog->Filtro(MainTable);
    if (dialog->OK())
        framework::screens::copyCriteria(dialog->criteria(), Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick()
{
    printListing(tr("Listagem ") + windowTitle(), this, false);
}

void TF_EntryGrid5::B_SairClick()
{
    close();
}
} // namespace velta::framework::screens
