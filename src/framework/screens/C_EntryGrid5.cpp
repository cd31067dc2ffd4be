#include "C_EntryGrid5.h"

#include "EnterAsTab.h"
#include "ExceptionGuard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

using velta::connectGuarded;
namespace screens = velta::screens;

TF_EntryGrid5::TF_EntryGrid5(QWidget *parent)
    : BaseScreen(parent)
    , MainTable(screens::moduleConnectionOrNull())
    , Q_Criterio_Filtro2(screens::moduleConnectionOrNull())
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    velta::EnterAsTab::install(this, {.memoKeepsEnter = false});

    screens::prepareListTable(MainTable, UPD_MainTable, [this] { MainTableAfterOpen(); },
                              [this] { MainTableAfterPost(); }, [this] { MainTableAfterDelete(); });
    DS_MainTable = new velta::data::DataSource(&MainTable, this);
    screens::prepareCriteriaSet(Q_Criterio_Filtro2, Upd_Criterio);

    const screens::ListToolButtons buttons = screens::addListToolButtons(
        *this, {QStringLiteral("B_Novo"), QStringLiteral("B_Altera"), QStringLiteral("B_Exclui"),
                QStringLiteral("B_Localiza"), QStringLiteral("B_Pesquisa_Principal"), QStringLiteral("B_Filtro"),
                QStringLiteral("B_Print"), QStringLiteral("B_Sair")});
    B_Novo = buttons.novo;
    B_Altera = buttons.altera;
    B_Exclui = buttons.exclui;
    B_Localiza = buttons.localiza;
    B_Pesquisa_Principal = buttons.pesquisa;
    B_Filtro = buttons.filtro;
    B_Print = buttons.imprime;
    B_Sair = buttons.sair;

    PopupMenu1 = createMenu(QStringLiteral("PopupMenu1"));
    Novo1 = addButtonItem(PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = addButtonItem(PopupMenu1, QStringLiteral("Altera1"), QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = addButtonItem(PopupMenu1, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    PopupMenu1->addSeparator();
    Filtro1 = addButtonItem(PopupMenu1, QStringLiteral("Filtro1"), QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = addButtonItem(PopupMenu1, QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    PopupMenu1->addSeparator();
    Sair1 = addButtonItem(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);

    connectGuarded(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    connectGuarded(B_Altera, &QToolButton::clicked, this, [this] { B_AlteraClick(); });
    connectGuarded(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(); });
    connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    connectGuarded(B_Pesquisa_Principal, &QToolButton::clicked, this, [this] { B_Pesquisa_PrincipalClick(); });
    connectGuarded(B_Filtro, &QToolButton::clicked, this, [this] { B_FiltroClick(); });
    connectGuarded(B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(); });
    connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    TF_EntryGrid5::retranslateUi();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    screens::releaseListTable(MainTable);
}

void TF_EntryGrid5::retranslateUi()
{
    BaseScreen::retranslateUi();
    screens::translateListToolButtons({B_Novo, B_Altera, B_Exclui, B_Localiza, B_Pesquisa_Principal, B_Filtro, B_Print, B_Sair});
    Novo1->setText(B_Novo->text());
    Altera1->setText(B_Altera->text());
    Exclui1->setText(B_Exclui->text());
    Filtro1->setText(B_Filtro->text());
    Imprime1->setText(B_Print->text());
    Sair1->setText(B_Sair->text());
}

void TF_EntryGrid5::readAccessFlags()
{
    const screens::AccessFlags flags = screens::readAccessFlags(*MainTable.connection());
    NO_Insert = flags.NO_Insert;
    NO_Update = flags.NO_Update;
    NO_Delete = flags.NO_Delete;
}

void TF_EntryGrid5::FormShow()
{
    Q_Criterio_Filtro2.open();
    QCoreApplication::processEvents();
    readAccessFlags();
    MainTable.open();
    Ativa_Desativa_Botoes();
}

bool TF_EntryGrid5::FormClose()
{
    Q_Criterio_Filtro2.close();
    return true;
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    const bool hasRow = MainTable.isActive() && !MainTable.isEmpty();
    screens::enableListButtons({B_Novo, B_Altera, B_Exclui, B_Print, Novo1, Altera1, Exclui1, Imprime1}, hasRow,
                               NO_Insert, NO_Delete);
}

void TF_EntryGrid5::MainTableAfterOpen()
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost()
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete()
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::CliqueTitulo(const QString &fieldName)
{
    CliqueTitulo(MainTable, fieldName);
}

void TF_EntryGrid5::CliqueTitulo(velta::data::Dataset &query, const QString &fieldName)
{
    screens::CliqueTitulo(query, fieldName, screens::TitleClickVariant::WhenMissing);
}

void TF_EntryGrid5::requireInsertRight() const
{
    screens::requireRight(screens::Right::Insert, NO_Insert);
}

void TF_EntryGrid5::requireUpdateRight() const
{
    screens::requireRight(screens::Right::Update, NO_Update);
}

void TF_EntryGrid5::requireDeleteRight() const
{
    screens::requireRight(screens::Right::Delete, NO_Delete);
}

void TF_EntryGrid5::B_FiltroClick()
{
    const screens::ListFilterFactory &factory = screens::listFilterFactory();
    if (!factory)
        return;
    std::unique_ptr<screens::ListFilterDialog> dialog = factory(this);
    F_FiltroGlobal2 = dialog.get();
    struct Release
    {
        TF_EntryGrid5 *screen;
        ~Release() { screen->F_FiltroGlobal2 = nullptr; }
    } release{this};
    screens::copyCriteria(Q_Criterio_Filtro2, dialog->criteria());
    dialog->Filtro(MainTable);
    if (dialog->OK())
        screens::copyCriteria(dialog->criteria(), Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick()
{
    const screens::ListingPrinter &print = screens::listingPrinter();
    if (!Grid || !print)
        return;
    print({Grid, tr("Listagem ") + windowTitle(), this, false});
}

void TF_EntryGrid5::B_SairClick()
{
    close();
}
