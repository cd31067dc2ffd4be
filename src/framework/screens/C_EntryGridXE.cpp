#include "C_EntryGridXE.h"

#include "ExceptionGuard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QToolButton>

using velta::connectGuarded;
namespace screens = velta::screens;

TCF_EntryGridXE::TCF_EntryGridXE(QWidget *parent)
    : TCF_Global_FormXE(parent)
    , MainTable(screens::secondConnectionOrNull())
    , qryEmpresa(screens::secondConnectionOrNull())
{
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    screens::prepareListTable(MainTable, UPD_MainTable, [this] { MainTableAfterOpen(); },
                              [this] { MainTableAfterPost(); }, [this] { MainTableAfterDelete(); });
    DS_MainTable = new velta::data::DataSource(&MainTable, this);
    qryEmpresa.setSql(QStringList{
        QStringLiteral("SELECT codigo_empresa, uf,"),
        QStringLiteral("       '(' || lpad(codigo_empresa::text, 2, '0') || ') ' || razao_social AS razao_social,"),
        QStringLiteral("       razao_social AS desc_empresa_faturamento, nome_fantasia"),
        QStringLiteral("  FROM velta_fis.empresa"),
        QStringLiteral(" WHERE velta.permissao_empresa(codigo_empresa) = 1"),
        QStringLiteral(" ORDER BY desc_empresa_faturamento"),
    });
    dsEmpresa = new velta::data::DataSource(&qryEmpresa, this);

    const screens::ListToolButtons buttons = screens::addListToolButtons(
        *this, {QStringLiteral("btnNovo"), QStringLiteral("btnAltera"), QStringLiteral("btnExclui"),
                QStringLiteral("btnLocaliza"), QStringLiteral("btnPesquisa"), QStringLiteral("btnFiltro"),
                QStringLiteral("btnImprime"), QStringLiteral("btnSair")});
    btnNovo = buttons.novo;
    btnAltera = buttons.altera;
    btnExclui = buttons.exclui;
    btnLocaliza = buttons.localiza;
    btnPesquisa = buttons.pesquisa;
    btnFiltro = buttons.filtro;
    btnImprime = buttons.imprime;
    btnSair = buttons.sair;
    cxButton1 = addRightToolButton(QStringLiteral("cxButton1"), {});
    cxButton1->setVisible(false);

    Main_PopupMenu = createMenu(QStringLiteral("Main_PopupMenu"));
    Novo1 = addButtonItem(Main_PopupMenu, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), btnNovo);
    Altera1 = addButtonItem(Main_PopupMenu, QStringLiteral("Altera1"), QKeySequence(Qt::ALT | Qt::Key_Return), btnAltera);
    Exclui1 = addButtonItem(Main_PopupMenu, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete), btnExclui);
    Main_PopupMenu->addSeparator();
    Localizar = addMenuItem(Main_PopupMenu, QStringLiteral("Localizar"), QKeySequence(Qt::Key_F9));
    LimparFiltro = addMenuItem(Main_PopupMenu, QStringLiteral("LimparFiltro"), QKeySequence(Qt::Key_F10));
    Imprime1 = addButtonItem(Main_PopupMenu, QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), btnImprime);
    Main_PopupMenu->addSeparator();
    Sair1 = addButtonItem(Main_PopupMenu, QStringLiteral("Sair1"), QKeySequence(Qt::CTRL | Qt::Key_F4), btnSair);

    connectGuarded(btnNovo, &QToolButton::clicked, this, [this] { btnNovoClick(); });
    connectGuarded(btnAltera, &QToolButton::clicked, this, [this] { btnAlteraClick(); });
    connectGuarded(btnExclui, &QToolButton::clicked, this, [this] { btnExcluiClick(); });
    connectGuarded(btnLocaliza, &QToolButton::clicked, this, [this] { btnLocalizaClick(); });
    connectGuarded(btnPesquisa, &QToolButton::clicked, this, [this] { btnPesquisaClick(); });
    connectGuarded(btnFiltro, &QToolButton::clicked, this, [this] { btnFiltroClick(); });
    connectGuarded(btnImprime, &QToolButton::clicked, this, [this] { btnImprimeClick(); });
    connectGuarded(btnSair, &QToolButton::clicked, this, [this] { btnSairClick(); });
    connectGuarded(cxButton1, &QToolButton::clicked, this, [this] { cxButton1Click(); });
    LocalizaFiltro();
    TCF_EntryGridXE::retranslateUi();
}

TCF_EntryGridXE::~TCF_EntryGridXE()
{
    screens::releaseListTable(MainTable);
}

void TCF_EntryGridXE::setConnection(velta::data::Connection *connection)
{
    MainTable.setConnection(connection);
    qryEmpresa.setConnection(connection);
}

void TCF_EntryGridXE::retranslateUi()
{
    TCF_Global_FormXE::retranslateUi();
    screens::translateListToolButtons({btnNovo, btnAltera, btnExclui, btnLocaliza, btnPesquisa, btnFiltro, btnImprime, btnSair});
    Novo1->setText(btnNovo->text());
    Altera1->setText(btnAltera->text());
    Exclui1->setText(btnExclui->text());
    Imprime1->setText(btnImprime->text());
    Sair1->setText(btnSair->text());
}

void TCF_EntryGridXE::Ativa_Desativa_Botoes()
{
    const bool hasRow = MainTable.isActive() && !MainTable.isEmpty();
    screens::enableListButtons({btnNovo, btnAltera, btnExclui, btnImprime, Novo1, Altera1, Exclui1, Imprime1}, hasRow,
                               false, false);
}

void TCF_EntryGridXE::MainTableAfterOpen()
{
    Ativa_Desativa_Botoes();
}

void TCF_EntryGridXE::MainTableAfterPost()
{
    Ativa_Desativa_Botoes();
}

void TCF_EntryGridXE::MainTableAfterDelete()
{
    Ativa_Desativa_Botoes();
}

void TCF_EntryGridXE::CliqueTitulo(velta::data::Dataset &query, const QString &fieldName)
{
    screens::CliqueTitulo(query, fieldName, screens::TitleClickVariant::WhenMissing);
}

void TCF_EntryGridXE::PrintGrid()
{
    const screens::ListingPrinter &print = screens::listingPrinter();
    if (Grid && print)
        print({Grid, windowTitle(), this, true});
}

void TCF_EntryGridXE::btnImprimeClick()
{
    PrintGrid();
}

void TCF_EntryGridXE::btnSairClick()
{
    close();
}
