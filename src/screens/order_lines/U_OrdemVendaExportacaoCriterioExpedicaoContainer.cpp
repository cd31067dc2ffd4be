/*
 * Builds a dialog of three check boxes, a criteria grid with its two buttons and a product grid,
 * all bound to datasets that belong to the two containers passed in. Those containers are held by
 * reference, so they must outlive the form, and what the user types goes directly into their
 * datasets. setSomenteLeitura() stores a flag as well as switching the controls; the button
 * handlers and FormClose() read that flag again. On closing it decides between m_criterios.fecha()
 * and dropping an open edit.
 */
#include "screens/order_lines/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"

#include "data/DataSource.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/TranslatedText.h"
#include "framework/editors/TDBCheckBox.h"
#include "framework/grid/GridColumn.h"
#include "framework/grid/TDBGrid.h"
#include "screens/order_lines/ConteudoContainer.h"
#include "screens/order_lines/CriteriosContainer.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velta::framework::core;
using namespace velta::framework::editors;
using velta::framework::grid::GridColumn;
using velta::framework::grid::TDBGrid;

namespace velta::screens::order_lines {

namespace {

const char *context()
{
    // The meta object gives the class name with its namespaces, which is the context Qt files this
    // class's strings under, so captions set through setTranslatedText() and those from tr() share
    // one context.
    return TF_OrdemVendaExportacaoCriterioExpedicaoContainer::staticMetaObject.className();
}

} // namespace

TF_OrdemVendaExportacaoCriterioExpedicaoContainer::TF_OrdemVendaExportacaoCriterioExpedicaoContainer(
    CriteriosContainer &criterios, ConteudoContainer &conteudo, QWidget *parent)
    : TF_Single_Form5(parent)
    , m_criterios(criterios)
    , m_conteudo(conteudo)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoCriterioExpedicaoContainer"));
    build();
    TF_OrdemVendaExportacaoCriterioExpedicaoContainer::retranslateUi();
}

TF_OrdemVendaExportacaoCriterioExpedicaoContainer::~TF_OrdemVendaExportacaoCriterioExpedicaoContainer()
{
    // The grids are bound to the criteria's data sources: they go first.
    delete grdProdutos;
    // Deleting a child widget takes it off its parent's list, so the base destructor does not
    // delete it again.
    delete grdCriterio;
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::build()
{
    auto *layout = new QVBoxLayout(ClientArea);
    // The switches are bound to the content line's source, not to the criteria, so ticking one
    // edits the line record. The box gets an empty caption first because setTranslatedText()
    // supplies it.
    auto check = [&](const char *name, const char *field, const char *caption) {
        auto *c = new TDBCheckBox(m_conteudo.DS_ContainerProduto, QString::fromLatin1(field), QString(), ClientArea);
        c->setObjectName(QString::fromLatin1(name));
        setTranslatedText(c, context(), caption);
        layout->addWidget(c);
        return c;
    };
    ckPermiteCarregarProducaoDia =
        check("ckPermiteCarregarProducaoDia", "PERMITE_CARREGAR_PRODUCAO_DIA", QT_TR_NOOP("Permite Carregar Produção Dia"));
    ckDesativarContrato =
        check("ckDesativarContrato", "DESATIVAR_CONTRATO", QT_TR_NOOP("Desativar Validação do Contrato de Produção"));
    ckDesativarTolerancia = check("ckDesativarTolerancia", "DESATIVAR_TOLERANCIA_EXPEDICAO", QT_TR_NOOP("Desativar Tolerância"));

    auto *criterios = new QHBoxLayout;
    grdCriterio = new TDBGrid(m_criterios.DS_Criterio, ClientArea);
    grdCriterio->setObjectName(QStringLiteral("grdCriterio"));
    grdCriterio->gridModel()->setColumns(
        {GridColumn(QStringLiteral("DATA_INICIAL"), context(), QT_TR_NOOP("Data Inicial")).setWidth(110),
         GridColumn(QStringLiteral("DATA_FINAL"), context(), QT_TR_NOOP("Data Final")).setWidth(110),
         GridColumn(QStringLiteral("QUANTIDADE"), context(), QT_TR_NOOP("Quantidade")).setWidth(110)});
    criterios->addWidget(grdCriterio, 1);
    auto *botoes = new QVBoxLayout;
    btnIncluiItem = new QPushButton(ClientArea);
    btnIncluiItem->setObjectName(QStringLiteral("btnIncluiItem"));
    setTranslatedText(btnIncluiItem, context(), QT_TR_NOOP("Inclui Item"));
    btnExcluiItem = new QPushButton(ClientArea);
    btnExcluiItem->setObjectName(QStringLiteral("btnExcluiItem"));
    setTranslatedText(btnExcluiItem, context(), QT_TR_NOOP("Exclui Item"));
    botoes->addWidget(btnIncluiItem);
    botoes->addWidget(btnExcluiItem);
    botoes->addStretch(1);
    criterios->addLayout(botoes);
    layout->addLayout(criterios, 1);

    gbProdutos = new QGroupBox(ClientArea);
    gbProdutos->setObjectName(QStringLiteral("gbProdutos"));
    setTranslatedTitle(gbProdutos, context(), QT_TR_NOOP("Produtos do Container"));
    auto *produtos = new QVBoxLayout(gbProdutos);
    grdProdutos = new TDBGrid(m_criterios.DS_ProdutosCriterio, gbProdutos);
    grdProdutos->setObjectName(QStringLiteral("grdProdutos"));
    // ALTERAR is the one column without setReadOnly(), so in an editable form the user can change
    // the check box but not the company, the code or the description.
    grdProdutos->gridModel()->setColumns(
        {GridColumn(QStringLiteral("CODIGO_EMPRESA"), context(), QT_TR_NOOP("Empresa")).setWidth(70).setReadOnly(),
         GridColumn(QStringLiteral("CODIGO_PRODUTO"), context(), QT_TR_NOOP("Produto")).setWidth(80).setReadOnly(),
         GridColumn(QStringLiteral("DESCRICAO_PRODUTO"), context(), QT_TR_NOOP("Descrição")).setWidth(260).setReadOnly(),
         GridColumn(QStringLiteral("ALTERAR"), context(), QT_TR_NOOP("Alterar")).setWidth(60).setCheckBox()});
    produtos->addWidget(grdProdutos);
    layout->addWidget(gbProdutos, 1);

    connectGuarded(btnIncluiItem, &QPushButton::clicked, this, [this] { btnIncluiItemClick(); });
    connectGuarded(btnExcluiItem, &QPushButton::clicked, this, [this] { btnExcluiItemClick(); });
    resize(560, 480);
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Critério Expedição Container"));
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::setSomenteLeitura(bool somenteLeitura)
{
    // The flag is kept because both click handlers are public: disabling the buttons alone would
    // not stop a direct call.
    m_somenteLeitura = somenteLeitura;
    // The list type is spelled out because check boxes and buttons have different pointer types,
    // from which the loop could not deduce a common one.
    for (QWidget *w : std::initializer_list<QWidget *>{ckPermiteCarregarProducaoDia, ckDesativarContrato,
                                                        ckDesativarTolerancia, btnIncluiItem, btnExcluiItem})
        w->setEnabled(!somenteLeitura);
    grdCriterio->setReadOnly(somenteLeitura);
    grdProdutos->setReadOnly(somenteLeitura);
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::btnIncluiItemClick()
{
    if (m_somenteLeitura || !m_criterios.Q_Criterio.isActive())
        return;
    m_criterios.Q_Criterio.append();
    grdCriterio->setFocus();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::btnExcluiItemClick()
{
    data::Dataset &q = m_criterios.Q_Criterio;
    if (m_somenteLeitura || !q.isActive() || q.isEmpty())
        return;
    // Any answer other than Yes leaves the record as it was.
    if (Dialogs::question(tr("Deseja excluir registro?"), {}, MessageButtons::YesNo, this) != DialogResult::Yes)
        return;
    // A row still in Insert state was never posted, so there is no stored record to delete:
    // cancelling drops it. Example: Inclui Item followed at once by Exclui Item and Yes ends here,
    // while a posted row goes on to deleteRecord().
    if (q.state() == data::DatasetState::Insert) {
        q.cancel();
        return;
    }
    q.deleteRecord();
}

bool TF_OrdemVendaExportacaoCriterioExpedicaoContainer::FormClose()
{
    // An editable form hands the pending work to fecha(). A read-only one must not write, so it
    // only cancels an edit that is open, and does nothing when there is none.
    if (!m_somenteLeitura)
        m_criterios.fecha();
    else if (m_criterios.Q_Criterio.isEditing())
        m_criterios.Q_Criterio.cancel();
    return TF_Single_Form5::FormClose();
}

} // namespace velta::screens::order_lines
