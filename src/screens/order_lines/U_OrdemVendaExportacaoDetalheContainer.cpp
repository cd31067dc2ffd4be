/*
 * Shows and edits one container of an export order: a header panel and five tabs whose editors are
 * bound to m_containers.Q_Container or to the side datasets in m_anexos. The constructor builds
 * the widgets once; FormShow() then opens certificates, shipping marks and entry notes by
 * ID_CONTAINER, and FormClose() closes them. What the user may touch is worked out by the aplica
 * methods, which share mayChange() as their gate and are run again after each broad enabling.
 * setIntegracao() has to be called before the form is shown, because it only stores flags that
 * FormShow() applies. Adding side records may first store the container through gravaEEdita().
 */
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheContainer.h"

#include "data/DataSource.h"
#include "framework/core/ControlAccess.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/TranslatedText.h"
#include "framework/editors/TDBCheckBox.h"
#include "framework/editors/TDBDateEdit.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupField.h"
#include "framework/editors/TDBMemo.h"
#include "framework/editors/TDBNumEdit.h"
#include "framework/editors/TDBText.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/grid/GridColumn.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"
#include "screens/order_lines/ContainerAnexos.h"
#include "screens/order_lines/ContainersOrdem.h"
#include "screens/order_lines/FieldWidgets.h"
#include "screens/order_lines/Valores.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace velta::framework::core;
using namespace velta::framework::editors;
using namespace velta::framework::grid;
using namespace velta::screens::order_lines::fields;

namespace velta::screens::order_lines {

namespace {

const char *context()
{
    // This must return the same text as the context written out in gridPage(), or the captions
    // marked there find no translation.
    return TF_OrdemVendaExportacaoDetalheContainer::staticMetaObject.className();
}

QLabel *label(QWidget *parent, const char *text, QWidget *buddy = nullptr)
{
    return translatedLabel(parent, context(), text, buddy);
}

TDBText *text(data::DataSource *source, const char *field, QWidget *parent)
{
    auto *t = new TDBText(source, QString::fromLatin1(field), parent);
    // The object name is the prefix plus the raw field name, so NUMERO_TITULO gives
    // txtNUMERO_TITULO. Renaming a field renames the widget too.
    t->setObjectName(QStringLiteral("txt") + QString::fromLatin1(field));
    t->setFrameShape(QFrame::StyledPanel);
    t->setMinimumWidth(80);
    return t;
}

QPushButton *button(QWidget *parent, QVBoxLayout *buttons, const char *name, const char *caption)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    setTranslatedText(b, context(), caption);
    buttons->addWidget(b);
    return b;
}

// A page with a grid over source and its two buttons at the right.
QWidget *gridPage(QWidget *parent, const char *name, data::DataSource *source, std::vector<GridColumn> columns,
                  TDBGrid *&grid, QPushButton *&inclui, QPushButton *&exclui, const char *incluiName,
                  const char *excluiName)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(name));
    auto *layout = new QHBoxLayout(page);
    // grid, inclui and exclui are references to the caller's members, which are set here. Code
    // that uses those members must therefore run after the page has been built.
    grid = new TDBGrid(source, page);
    // The two-letter prefix of the page name is cut off and replaced: tsCertificados gives
    // grdCertificados and tsNotas gives grdNotas. A page name without such a prefix would lose its
    // first two letters.
    grid->setObjectName(QStringLiteral("grd") + QString::fromLatin1(name).mid(2));
    grid->gridModel()->setColumns(std::move(columns));
    grid->setFitHeadings(true);
    layout->addWidget(grid, 1);
    auto *buttons = new QVBoxLayout;
    // The context is written out because this is a free function, where QT_TR_NOOP has no class
    // from which to take it.
    inclui = button(page, buttons, incluiName,
                    QT_TRANSLATE_NOOP("velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheContainer", "Inclui Item"));
    exclui = button(page, buttons, excluiName,
                    QT_TRANSLATE_NOOP("velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheContainer", "Exclui Item"));
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

} // namespace

// The side records work over the same connection as the containers. m_anexos is created in the
// initialiser list because build() binds grids to its sources. containers is held by reference and
// must outlive the form.
TF_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer(ContainersOrdem &containers, QWidget *parent)
    : TF_DetailGrid5(parent)
    , m_containers(containers)
    , m_anexos(std::make_unique<ContainerAnexos>(containers.connection()))
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer"));
    build();
    // build() adds the tabs and radio items with empty captions; this call gives them their text,
    // so it has to follow.
    TF_OrdemVendaExportacaoDetalheContainer::retranslateUi();
}

// m_anexos is a member and would be destroyed before the base class deletes the child widgets.
// Deleting PageControl here takes the grids down while their sources still exist.
TF_OrdemVendaExportacaoDetalheContainer::~TF_OrdemVendaExportacaoDetalheContainer()
{
    // The grids are bound to the side records' sources: they go first.
    delete PageControl;
}

void TF_OrdemVendaExportacaoDetalheContainer::build()
{
    auto *layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(6, 6, 6, 6);
    pnCabecalho = buildCabecalho();
    layout->addWidget(pnCabecalho);
    // PageControl has to exist before the build methods for the pages run, since they use it as
    // parent.
    PageControl = new QTabWidget(ClientArea);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    tsProdutos = new QWidget(PageControl);
    tsProdutos->setObjectName(QStringLiteral("tsProdutos"));
    // The form puts only an empty layout on this page and adds no widget to it.
    new QVBoxLayout(tsProdutos);
    tsObservacao = new QWidget(PageControl);
    tsObservacao->setObjectName(QStringLiteral("tsObservacao"));
    mmObservacaoExpedicao = new TDBMemo(m_containers.DS_Container, QStringLiteral("OBSERVACAO_EXPEDICAO"), tsObservacao);
    mmObservacaoExpedicao->setObjectName(QStringLiteral("mmObservacaoExpedicao"));
    (new QVBoxLayout(tsObservacao))->addWidget(mmObservacaoExpedicao);
    tsCertificados = buildCertificados();
    tsExportacaoIndireta = buildExportacaoIndireta();
    tsShipping = buildShipping();
    // This order fixes the tab indexes, and retranslateUi() hands out captions by index: 0 is
    // Produtos and 4 is Shipping Marks. A page added or moved here needs the same change there.
    for (QWidget *w : {tsProdutos, tsObservacao, tsCertificados, tsExportacaoIndireta, tsShipping})
        PageControl->addTab(w, QString());
    layout->addWidget(PageControl, 1);
    resize(1000, 720);

    // The record's child menu serves the certificates and shipping marks of the page shown.
    bindChildGrid(grdCertificados);
    bindChildGrid(grdShipping);
    Modifica1->setVisible(false);
    // The current page decides which record is added. On the other three pages neither branch
    // matches and the action does nothing; entry notes have their own buttons.
    connectGuarded(Adiciona1, &QAction::triggered, this, [this] {
        if (PageControl->currentWidget() == tsCertificados)
            incluiCertificado();
        else if (PageControl->currentWidget() == tsShipping)
            incluiShipping();
    });
    connectGuarded(Exclui1, &QAction::triggered, this, [this] {
        if (PageControl->currentWidget() == tsCertificados)
            excluiCertificado();
        else if (PageControl->currentWidget() == tsShipping)
            excluiShipping();
    });
    connectGuarded(btnIncluiCertificado, &QPushButton::clicked, this, [this] { incluiCertificado(); });
    connectGuarded(btnExcluiCertificado, &QPushButton::clicked, this, [this] { excluiCertificado(); });
    connectGuarded(btnIncluiShipping, &QPushButton::clicked, this, [this] { incluiShipping(); });
    connectGuarded(btnExcluiShipping, &QPushButton::clicked, this, [this] { excluiShipping(); });
    connectGuarded(btnIncluiNota, &QPushButton::clicked, this, [this] { incluiNota(); });
    connectGuarded(btnExcluiNota, &QPushButton::clicked, this, [this] { excluiNota(); });
    // Qt emits clicked for a user's action but not for a programmatic setChecked(). Showing a
    // record whose switch is off therefore does not run the handler, which clears the supplier and
    // removes the notes.
    connectGuarded(ckExportacaoIndireta, &QCheckBox::clicked, this, [this] { ckExportacaoIndiretaClick(); });
    connectGuarded(rgCambio, &TRadioGroup::itemClicked, this, [this] { aplicaCambio(); });
    connectGuarded(rgTipoEstufagem, &TRadioGroup::itemClicked, this, [this] { aplicaTipo(); });
}

// Lays the header out on a six-column grid, mostly as three pairs of caption and editor per row.
// The running row counter lets a row be inserted without renumbering the rest. The widgets all sit
// under one panel so that aplicaIntegracao() can switch them together.
QWidget *TF_OrdemVendaExportacaoDetalheContainer::buildCabecalho()
{
    data::DataSource *ds = m_containers.DS_Container;
    auto *panel = new QWidget(ClientArea);
    panel->setObjectName(QStringLiteral("pnCabecalho"));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;

    edtNumeroContainer = edit(ds, "NUMERO_CONTAINER", panel, true);
    edtDataCarregamento = date(ds, "DATA_CARREGAMENTO", panel);
    grid->addWidget(label(panel, QT_TR_NOOP("No. Container"), edtNumeroContainer), row, 0);
    grid->addWidget(edtNumeroContainer, row, 1);
    grid->addWidget(label(panel, QT_TR_NOOP("Data Estufagem"), edtDataCarregamento), row, 2);
    grid->addWidget(edtDataCarregamento, row, 3);
    edtMarca = edit(ds, "MARCA", panel);
    grid->addWidget(label(panel, QT_TR_NOOP("Health Certificate"), edtMarca), row, 4);
    grid->addWidget(edtMarca, row, 5);
    ++row;

    rgTipoEstufagem = new TDBRadioGroup(ds, QStringLiteral("TIPO_ESTUFAGEM"), QString(), panel);
    rgTipoEstufagem->setObjectName(QStringLiteral("rgTipoEstufagem"));
    // These are the values stored in the field. retranslateUi() captions them by position, L as
    // Local, T as Armazem and A as Ambos, and aplicaTipo() compares against L, so order and
    // letters must stay in step in all three places.
    for (const char *v : {"L", "T", "A"})
        rgTipoEstufagem->addItem(QString(), QString::fromLatin1(v));
    rgTipoEstufagem->setColumns(3);
    setTranslatedTitle(rgTipoEstufagem, context(), QT_TR_NOOP("Tipo Estufagem"));
    grid->addWidget(rgTipoEstufagem, row, 0, 1, 2);
    rgCambio = new TDBRadioGroup(ds, QStringLiteral("CAMBIO"), QString(), panel);
    rgCambio->setObjectName(QStringLiteral("rgCambio"));
    // N is captioned Negociado and M Movimentação Índice, again by position. aplicaCambio() opens
    // the rate fields only for N.
    for (const char *v : {"N", "M"})
        rgCambio->addItem(QString(), QString::fromLatin1(v));
    rgCambio->setColumns(2);
    setTranslatedTitle(rgCambio, context(), QT_TR_NOOP("Câmbio"));
    grid->addWidget(rgCambio, row, 2, 1, 2);
    auto *cambio = new QGroupBox(panel);
    setTranslatedTitle(cambio, context(), QT_TR_NOOP("Câmbio Faturamento"));
    auto *cambioLayout = new QHBoxLayout(cambio);
    edtDataTaxaCambio = date(ds, "DATA_TAXA_CAMBIO", cambio);
    edtValorTaxaCambio = number(ds, "VALOR_TAXA_CAMBIO", 4, cambio);
    cambioLayout->addWidget(edtDataTaxaCambio);
    cambioLayout->addWidget(edtValorTaxaCambio);
    grid->addWidget(cambio, row, 4, 1, 2);
    ++row;

    Armazem = new TDBLookupField(ds, QStringLiteral("Armazem"), QStringLiteral("ID_ARMAZEM_EXPORTACAO"),
                                 QStringLiteral("DESCRICAO_ARMAZEM"), panel);
    Armazem->setSearch([this] { return m_containers.pesquisaArmazem(); });
    Armazem->setNameLookup(ContainersOrdem::sqlNomeArmazem(), QString());
    setTranslatedText(Armazem->label(), context(), QT_TR_NOOP("Armazem"));
    Armazem->place(grid, row, 1);
    Transportadora = new TDBLookupField(ds, QStringLiteral("Transportadora"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
                                        QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"), panel);
    Transportadora->setSearch([this] { return m_containers.pesquisaTransportadora(); });
    Transportadora->setNameLookup(ContainersOrdem::sqlNomeTransportadora(), ContainersOrdem::msgTransportadoraInativa());
    setTranslatedText(Transportadora->label(), context(), QT_TR_NOOP("Transportadora"));
    Transportadora->place(grid, row, 1, 3);
    ++row;

    edtPlacaVeiculo = edit(ds, "PLACA_VEICULO", panel, true);
    edtLacre = edit(ds, "LACRE", panel);
    edtLacreSif = edit(ds, "LACRE_SIF", panel);
    grid->addWidget(label(panel, QT_TR_NOOP("Placa Veículo"), edtPlacaVeiculo), row, 0);
    grid->addWidget(edtPlacaVeiculo, row, 1);
    grid->addWidget(label(panel, QT_TR_NOOP("Lacre"), edtLacre), row, 2);
    grid->addWidget(edtLacre, row, 3);
    grid->addWidget(label(panel, QT_TR_NOOP("Lacre SIF"), edtLacreSif), row, 4);
    grid->addWidget(edtLacreSif, row, 5);
    ++row;

    edtNumeroRiex = edit(ds, "NUMERO_RIEX", panel);
    edtValorFrete = number(ds, "VALOR_FRETE", 3, panel);
    edtValorSeguro = number(ds, "VALOR_SEGURO", 2, panel);
    // This label is kept in a member because FormShow() hides it together with its editor.
    lbFrete = label(panel, QT_TR_NOOP("Frete"), edtValorFrete);
    grid->addWidget(label(panel, QT_TR_NOOP("Número RIEX"), edtNumeroRiex), row, 0);
    grid->addWidget(edtNumeroRiex, row, 1);
    grid->addWidget(lbFrete, row, 2);
    grid->addWidget(edtValorFrete, row, 3);
    grid->addWidget(label(panel, QT_TR_NOOP("Valor Seguro"), edtValorSeguro), row, 4);
    grid->addWidget(edtValorSeguro, row, 5);
    ++row;

    edtFreteCompanhia = number(ds, "FRETE_COMPANHIA", 2, panel);
    // The caption set here is provisional: FormShow() replaces it according to the transport mode
    // of the record.
    lbFreteCompanhia = label(panel, QT_TR_NOOP("Frete Companhia"), edtFreteCompanhia);
    txtNumeroTitulo = text(ds, "NUMERO_TITULO", panel);
    txtDataVencimento = text(ds, "DATA_VENCIMENTO", panel);
    lbTituloPagar = label(panel, QT_TR_NOOP("Título Pagar"));
    lbVencimento = label(panel, QT_TR_NOOP("Vencimento"));
    grid->addWidget(lbFreteCompanhia, row, 0);
    grid->addWidget(edtFreteCompanhia, row, 1);
    grid->addWidget(lbTituloPagar, row, 2);
    grid->addWidget(txtNumeroTitulo, row, 3);
    grid->addWidget(lbVencimento, row, 4);
    grid->addWidget(txtDataVencimento, row, 5);
    ++row;

    pnDatas = new QWidget(panel);
    pnDatas->setObjectName(QStringLiteral("pnDatas"));
    auto *datas = new QHBoxLayout(pnDatas);
    datas->setContentsMargins(0, 0, 0, 0);
    // Each entry becomes a caption, a start date, the word "à" and an end date. The captions are
    // only marked here; label() translates them with context(), so they must stay wrapped in
    // QT_TR_NOOP.
    const struct
    {
        const char *caption;
        const char *from;
        const char *to;
    } ranges[] = {{QT_TR_NOOP("Data Abate"), "DATA_ABATE", "DATA_ABATE_FINAL"},
                  {QT_TR_NOOP("Data Produção"), "DATA_PRODUCAO", "DATA_PRODUCAO_FINAL"},
                  {QT_TR_NOOP("Data Validade"), "DATA_VALIDADE", "DATA_VALIDADE_FINAL"}};
    for (const auto &r : ranges) {
        datas->addWidget(label(pnDatas, r.caption));
        datas->addWidget(date(ds, r.from, pnDatas));
        datas->addWidget(label(pnDatas, QT_TR_NOOP("à")));
        datas->addWidget(date(ds, r.to, pnDatas));
    }
    // The date ranges are for display. Disabling the panel disables the editors inside it, so none
    // of them needs to be kept in a member.
    pnDatas->setEnabled(false);
    grid->addWidget(pnDatas, row, 0, 1, 6);
    ++row;

    ckFaturamentoAntecipado = new TDBCheckBox(ds, QStringLiteral("FATURAMENTO_ANTECIPADO"), QString(), panel);
    ckFaturamentoAntecipado->setObjectName(QStringLiteral("ckFaturamentoAntecipado"));
    setTranslatedText(ckFaturamentoAntecipado, context(), QT_TR_NOOP("Faturamento Antecipado"));
    ckDestacaFreteSeguro = new TDBCheckBox(ds, QStringLiteral("DESTACA_FRETE_SEGURO_NOTA"), QString(), panel);
    ckDestacaFreteSeguro->setObjectName(QStringLiteral("ckDestacaFreteSeguro"));
    setTranslatedText(ckDestacaFreteSeguro, context(), QT_TR_NOOP("Destaca Valores no DANFE"));
    grid->addWidget(ckFaturamentoAntecipado, row, 0, 1, 2);
    grid->addWidget(ckDestacaFreteSeguro, row, 2, 1, 2);
    ++row;

    gbFaturamento = new QGroupBox(panel);
    gbFaturamento->setObjectName(QStringLiteral("gbFaturamento"));
    setTranslatedTitle(gbFaturamento, context(), QT_TR_NOOP("Faturamento"));
    auto *fat = new QGridLayout(gbFaturamento);
    const struct
    {
        const char *caption;
        const char *field;
    } faturamento[] = {{QT_TR_NOOP("No. NF"), "NUMERO_NOTA"},
                       {QT_TR_NOOP("Transportadora"), "RAZAO_TRANSPORTADORA_CONTAINER"},
                       {QT_TR_NOOP("Motorista"), "MOTORISTA"},
                       {QT_TR_NOOP("Placa Veículo"), "PLACA_VEICULO_CONTAINER"},
                       {QT_TR_NOOP("Placa Carreta"), "PLACA_CARRETA"}};
    int col = 0;
    for (const auto &f : faturamento) {
        fat->addWidget(label(gbFaturamento, f.caption), 0, col);
        fat->addWidget(text(ds, f.field, gbFaturamento), 1, col++);
    }
    grid->addWidget(gbFaturamento, row, 0, 1, 6);
    return panel;
}

QWidget *TF_OrdemVendaExportacaoDetalheContainer::buildCertificados()
{
    std::vector<GridColumn> columns;
    // The type description cannot be typed over; in this grid the user edits only NUMERO.
    columns.push_back(GridColumn(QStringLiteral("DESCRICAO_TIPO"), context(), QT_TR_NOOP("Tipo")).setReadOnly().setWidth(120));
    columns.push_back(GridColumn(QStringLiteral("NUMERO"), context(), QT_TR_NOOP("Número")).setWidth(200));
    return gridPage(PageControl, "tsCertificados", m_anexos->DS_Certificado, std::move(columns), grdCertificados,
                    btnIncluiCertificado, btnExcluiCertificado, "btnIncluiCertificado", "btnExcluiCertificado");
}

QWidget *TF_OrdemVendaExportacaoDetalheContainer::buildShipping()
{
    std::vector<GridColumn> columns;
    // The field and its dataset are spelled with one P, unlike the widgets. The column finds its
    // data by this name, so the spelling must stay.
    columns.push_back(GridColumn(QStringLiteral("SHIPING_MARK"), context(), QT_TR_NOOP("Shipping Mark")).setWidth(400));
    return gridPage(PageControl, "tsShipping", m_anexos->DS_Shiping, std::move(columns), grdShipping, btnIncluiShipping,
                    btnExcluiShipping, "btnIncluiShipping", "btnExcluiShipping");
}

// The switch and the supplier are fields of the container record, while the notes below them are
// rows of a side dataset. Hence the two are stored at different moments, and the click handler has
// to keep them consistent.
QWidget *TF_OrdemVendaExportacaoDetalheContainer::buildExportacaoIndireta()
{
    auto *page = new QWidget(PageControl);
    page->setObjectName(QStringLiteral("tsExportacaoIndireta"));
    auto *layout = new QVBoxLayout(page);
    auto *top = new QGridLayout;
    ckExportacaoIndireta = new TDBCheckBox(m_containers.DS_Container, QStringLiteral("EXPORTACAO_INDIRETA"), QString(), page);
    ckExportacaoIndireta->setObjectName(QStringLiteral("ckExportacaoIndireta"));
    setTranslatedText(ckExportacaoIndireta, context(), QT_TR_NOOP("Exportação Indireta"));
    top->addWidget(ckExportacaoIndireta, 0, 0, 1, 3);
    Fornecedor = new TDBLookupField(m_containers.DS_Container, QStringLiteral("Fornecedor"),
                                    QStringLiteral("CODIGO_FORNECEDOR_IND"), QStringLiteral("RAZAO_FORNECEDOR_IND"), page);
    Fornecedor->setSearch([this] { return m_containers.pesquisaFornecedor(); });
    Fornecedor->setNameLookup(ContainersOrdem::sqlNomeFornecedor(), ContainersOrdem::msgFornecedorInativo());
    setTranslatedText(Fornecedor->label(), context(), QT_TR_NOOP("Fornecedor"));
    Fornecedor->place(top, 1);
    layout->addLayout(top);

    gbNotas = new QGroupBox(page);
    gbNotas->setObjectName(QStringLiteral("gbNotas"));
    setTranslatedTitle(gbNotas, context(), QT_TR_NOOP("Notas de Entrada"));
    std::vector<GridColumn> columns;
    columns.push_back(GridColumn(QStringLiteral("ESPECIE"), context(), QT_TR_NOOP("Espécie")).setReadOnly().setWidth(70));
    columns.push_back(GridColumn(QStringLiteral("SERIE"), context(), QT_TR_NOOP("Série")).setReadOnly().setWidth(60));
    columns.push_back(GridColumn(QStringLiteral("NOTA_ENTRADA"), context(), QT_TR_NOOP("Documento")).setReadOnly().setWidth(100));
    columns.push_back(GridColumn(QStringLiteral("DATA_ENTRADA"), context(), QT_TR_NOOP("Data Entrada")).setReadOnly().setWidth(100));
    QWidget *notas = gridPage(gbNotas, "tsNotas", m_anexos->DS_ExportIndireta, std::move(columns), grdNotas, btnIncluiNota,
                              btnExcluiNota, "btnIncluiNota", "btnExcluiNota");
    // Rows appear here through incluiNota(), which links an existing note, so nothing is typed
    // into this grid even when the page is open for changes.
    grdNotas->setReadOnly(true);
    (new QVBoxLayout(gbNotas))->addWidget(notas);
    layout->addWidget(gbNotas, 1);
    return page;
}

void TF_OrdemVendaExportacaoDetalheContainer::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhes Container"));
    // Everything below needs the widgets made by build(); with PageControl still null the loop
    // would dereference it.
    if (!PageControl)
        return;
    // The list must have at least as many entries as there are tabs, because at() does not accept
    // an index past the end.
    const QStringList tabs{tr("Produtos"), tr("Observação Expedição"), tr("Certificados"), tr("Exportação Indireta"),
                           tr("Shipping Marks")};
    for (int i = 0; i < PageControl->count(); ++i)
        PageControl->setTabText(i, tabs.at(i));
    // The positions follow the values L, T, A added in buildCabecalho().
    const QStringList tipos{tr("Local"), tr("Armazem"), tr("Ambos")};
    for (int i = 0; i < rgTipoEstufagem->count(); ++i)
        rgTipoEstufagem->button(i)->setText(tipos.at(i));
    const QStringList cambios{tr("Negociado"), tr("Movimentação Índice")};
    for (int i = 0; i < rgCambio->count(); ++i)
        rgCambio->button(i)->setText(cambios.at(i));
}

// Maps the transport mode to a freight caption, so "M" gives Frete Marítimo. An unknown or empty
// mode gives an empty string, which FormShow() takes as the sign to use the general caption.
QString TF_OrdemVendaExportacaoDetalheContainer::legendaFreteCompanhia(const QString &modo)
{
    if (modo == QLatin1String("M"))
        return tr("Frete Marítimo");
    if (modo == QLatin1String("A"))
        return tr("Frete Aéreo");
    if (modo == QLatin1String("R"))
        return tr("Frete Terrestre");
    return {};
}

// Stores the integration state without touching any control. Integration 0 permits editing
// whatever the second argument is; another value needs it to be true. So (0, false) permits, (2,
// false) does not and (2, true) does.
void TF_OrdemVendaExportacaoDetalheContainer::setIntegracao(int integracao, bool permiteEditarContainer)
{
    m_integracao = integracao;
    m_permiteEditar = integracao == 0 || permiteEditarContainer;
}

// Combines the permission from setIntegracao() with the lock on the record. Both are evaluated at
// each call, so a change in the lock is seen the next time an aplica method runs.
bool TF_OrdemVendaExportacaoDetalheContainer::mayChange() const
{
    return m_permiteEditar && !isRecordLocked();
}

// Prepares the form for the current container. The side datasets are opened before the rules that
// look at them, since aplicaExportacaoIndireta() needs to know whether notes exist, and
// aplicaIntegracao() comes last because it can close everything the earlier steps opened.
void TF_OrdemVendaExportacaoDetalheContainer::FormShow()
{
    TF_DetailGrid5::FormShow();
    data::Dataset &q = m_containers.Q_Container;
    const QVariant id = q.field(QStringLiteral("ID_CONTAINER")).value();
    m_anexos->abreExportIndireta(id);
    m_anexos->abreCertificados(id, m_containers.parameter(QStringLiteral("MASCARA_CERTIFICADO_SANITARIO")).toString());
    // The mask is put on the field definition, not on the editor, and is read from the parameter
    // again at each show.
    q.fieldDef(QStringLiteral("NUMERO_CONTAINER")).editMask =
        m_containers.parameter(QStringLiteral("MASCARA_NUMERO_CONTAINER")).toString();
    aplicaTipo();
    // With the company's export parameters: the freight for a non-FOB base, the marks.
    const bool fob = m_containers.parameterIs(QStringLiteral("UTILIZA_VALOR_BASE_FOB"), 1);
    lbFrete->setVisible(!fob);
    edtValorFrete->setVisible(!fob);
    m_anexos->abreShiping(id);
    // Once the container has a note number its loading date can no longer be changed.
    setEditable(edtDataCarregamento, !preenchido(q.field(QStringLiteral("NUMERO_NOTA")).value()));
    aplicaCambio(true);
    const QString legenda = legendaFreteCompanhia(q.field(QStringLiteral("MODO_TRANSPORTE")).asString());
    // The label is written on every show, with the general caption as fallback, so the text of a
    // previously shown container does not linger.
    lbFreteCompanhia->setText(legenda.isEmpty() ? tr("Frete Companhia") : legenda);
    // The payable title and its due date appear only when the company freight is above zero: 0
    // hides all four widgets, 150 shows them.
    const bool titulo = q.field(QStringLiteral("FRETE_COMPANHIA")).asDouble() > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{lbTituloPagar, txtNumeroTitulo, lbVencimento, txtDataVencimento})
        w->setVisible(titulo);
    {
        // Going back to the first tab must not look like a page change made by the user. The
        // braces end the blocking straight after the switch.
        const QSignalBlocker block(PageControl);
        PageControl->setCurrentWidget(tsProdutos);
    }
    aplicaExportacaoIndireta();
    aplicaIntegracao();
}

// Switches whole areas first and then narrows them. The order matters: HabilitaControles() works
// on a page as a whole, so any finer rule applied before it would be lost.
void TF_OrdemVendaExportacaoDetalheContainer::aplicaIntegracao()
{
    const bool open = mayChange();
    HabilitaControles(pnCabecalho, open);
    // tsProdutos is left out, so this form does not change the state of the products page.
    for (QWidget *page : {tsObservacao, tsCertificados, tsExportacaoIndireta, tsShipping})
        HabilitaControles(page, open);
    // The header that was just enabled contains this panel, so it has to be disabled again.
    pnDatas->setEnabled(false);
    // This tests the permission alone, not the lock: a record that is merely locked does not get
    // its new and save commands disabled here.
    if (!m_permiteEditar) {
        enableControl(B_Novo, false);
        enableControl(B_Grava, false);
        enableAction(Novo1, false);
        enableAction(Grava1, false);
    }
    // Adding a row needs the update right as well, because the new row is filled in through the
    // grid cells. Deleting does not: with NO_Update set and NO_Delete clear, the grids are
    // read-only and the include buttons off, but the delete buttons still work.
    const bool cells = open && !NO_Update;
    grdCertificados->setReadOnly(!cells);
    grdShipping->setReadOnly(!cells);
    for (QPushButton *b : {btnIncluiCertificado, btnIncluiShipping})
        enableControl(b, cells && !NO_Insert);
    for (QPushButton *b : {btnExcluiCertificado, btnExcluiShipping})
        enableControl(b, open && !NO_Delete);
    // The broad enabling above also opened fields that the record's own values should keep closed,
    // so the finer rules run again. With open false everything stays disabled and they are not
    // needed.
    if (open) {
        aplicaTipo();
        aplicaCambio(true);
        aplicaExportacaoIndireta();
        setEditable(edtDataCarregamento, !preenchido(m_containers.Q_Container.field(QStringLiteral("NUMERO_NOTA")).value()));
    }
}

// Opens warehouse, carrier and vehicle plate unless the type is L. Outside an edit it leaves the
// controls as they are.
void TF_OrdemVendaExportacaoDetalheContainer::aplicaTipo()
{
    const data::Dataset &q = m_containers.Q_Container;
    if (!q.isEditing())
        return;
    const bool local = q.field(QStringLiteral("TIPO_ESTUFAGEM")).asString() == QLatin1String("L");
    for (TDBLookupField *f : {Armazem, Transportadora}) {
        // The code editor and its search button go together; with the button left on, a value
        // could still be picked for a closed field.
        setEditable(f->code(), !local && mayChange());
        enableControl(f->button(), !local && mayChange());
    }
    setEditable(edtPlacaVeiculo, !local && mayChange());
}

// Decides who may change the exchange data from three facts: the order is invoiced, the container
// is released for shipping, and the exchange is negotiated. With no current record there is
// nothing to read, so the controls are left alone.
void TF_OrdemVendaExportacaoDetalheContainer::aplicaCambio(bool mostrando)
{
    const data::Dataset &q = m_containers.Q_Container;
    if (!q.isActive() || q.isEmpty())
        return;
    const bool faturado = m_containers.pedidoFaturado();
    const bool liberado = !q.field(QStringLiteral("DATA_LIBERACAO_EXPEDICAO")).isNull();
    const bool negociado = q.field(QStringLiteral("CAMBIO")).asString() == QLatin1String("N");
    // The rate closes only when the container is released and the order invoiced. For N, released
    // but not invoiced gives true && (false || true), so it is open; released and invoiced gives
    // true && (false || false), so it is closed. For M it is closed in any case.
    const bool habilita = negociado && (!liberado || !faturado) && mayChange();
    enableControl(edtDataTaxaCambio, habilita);
    enableControl(edtValorTaxaCambio, habilita);
    // Freight, insurance and their switch follow the same condition only for a released container
    // and when the record is being shown. Before release they keep the state they already had.
    if (mostrando && liberado)
        for (QWidget *w : std::initializer_list<QWidget *>{edtValorFrete, edtValorSeguro, ckDestacaFreteSeguro})
            enableControl(w, habilita);
    // This does not depend on the chosen value, otherwise choosing M would close the group and
    // leave no way back to N.
    enableControl(rgCambio, !faturado && mayChange());
}

// Opens the notes and the supplier according to the switch. The result is false for a missing
// record, for a switch that is not 1 and when mayChange() refuses.
void TF_OrdemVendaExportacaoDetalheContainer::aplicaExportacaoIndireta()
{
    const data::Dataset &q = m_containers.Q_Container;
    const bool indireta = q.isActive() && !q.isEmpty() && q.field(QStringLiteral("EXPORTACAO_INDIRETA")).asInt() == 1
                          && mayChange();
    // The supplier can change only while no note is linked, because notes are searched by supplier
    // and would otherwise end up under a different one. A closed dataset counts as not known to be
    // empty and keeps the supplier closed.
    const bool semNotas = m_anexos->Q_ExportIndireta.isActive() && m_anexos->Q_ExportIndireta.isEmpty();
    enableControl(gbNotas, indireta);
    setEditable(Fornecedor->code(), indireta && semNotas);
    enableControl(Fornecedor->button(), indireta && semNotas);
    enableControl(btnIncluiNota, indireta && !NO_Insert);
    enableControl(btnExcluiNota, indireta && !NO_Delete);
}

// Reacts to the user's click on the switch. Ticking it, or clicking while the record is not being
// edited, only refreshes the controls; unticking also clears the data that depends on it.
void TF_OrdemVendaExportacaoDetalheContainer::ckExportacaoIndiretaClick()
{
    data::Dataset &q = m_containers.Q_Container;
    if (!q.isEditing() || q.field(QStringLiteral("EXPORTACAO_INDIRETA")).asInt() == 1 || !isVisible()) {
        aplicaExportacaoIndireta();
        return;
    }
    // Unticked: the supplier and every linked entry note go.
    q.field(QStringLiteral("EXPORTACAO_INDIRETA")).setValue(0);
    // Code and name are separate fields, so both are cleared; otherwise the old name would stay on
    // screen next to an empty code.
    q.field(QStringLiteral("CODIGO_FORNECEDOR_IND")).clear();
    q.field(QStringLiteral("RAZAO_FORNECEDOR_IND")).clear();
    // The container is stored before its notes are removed. If storing fails the method stops here
    // and the linked notes are still there.
    if (!gravaEEdita())
        return;
    m_anexos->removeNotas();
    aplicaExportacaoIndireta();
}

// Callers take false to mean that the container was not stored, and stop before touching the side
// records.
bool TF_OrdemVendaExportacaoDetalheContainer::gravaEEdita()
{
    return gravaEEditaRegistro(*this);
}

// Starts a new certificate from either the button or the menu action.
void TF_OrdemVendaExportacaoDetalheContainer::incluiCertificado()
{
    // The menu action also arrives here, so the button's state is checked as the one place that
    // holds the user's rights.
    if (!btnIncluiCertificado->isEnabled())
        return;
    // A container still in Insert state has no stored record for a certificate to belong to, so it
    // is stored first. One that already exists is not saved at this point.
    if (MainTable && MainTable->state() == data::DatasetState::Insert && !gravaEEdita())
        return;
    grdCertificados->setFocus();
    // A row still being typed is posted so that novoCertificado() does not start on top of an
    // unfinished edit.
    if (m_anexos->Q_Certificado.isEditing())
        m_anexos->Q_Certificado.post();
    m_anexos->novoCertificado();
}

// Follows the same steps as incluiCertificado() on the shipping marks: check the button, store a
// new container, post the pending row, then start another.
void TF_OrdemVendaExportacaoDetalheContainer::incluiShipping()
{
    if (!btnIncluiShipping->isEnabled())
        return;
    if (MainTable && MainTable->state() == data::DatasetState::Insert && !gravaEEdita())
        return;
    grdShipping->setFocus();
    if (m_anexos->Q_Shiping.isEditing())
        m_anexos->Q_Shiping.post();
    m_anexos->novoShiping();
}

namespace {
// Asks in the translation context of the base form, so the question uses that form's translated
// text. Only Yes counts as consent.
bool confirmaExclusao()
{
    return Dialogs::question(QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "Deseja excluir registro?"))
           == DialogResult::Yes;
}
} // namespace

void TF_OrdemVendaExportacaoDetalheContainer::excluiCertificado()
{
    // The conditions are tested from left to right, so the question appears only when deleting is
    // allowed and there is a row to delete.
    if (btnExcluiCertificado->isEnabled() && !m_anexos->Q_Certificado.isEmpty() && confirmaExclusao())
        m_anexos->exclui(m_anexos->Q_Certificado);
}

void TF_OrdemVendaExportacaoDetalheContainer::excluiShipping()
{
    if (btnExcluiShipping->isEnabled() && !m_anexos->Q_Shiping.isEmpty() && confirmaExclusao())
        m_anexos->exclui(m_anexos->Q_Shiping);
}

// Links an existing entry note of the chosen supplier to the container.
void TF_OrdemVendaExportacaoDetalheContainer::incluiNota()
{
    if (!btnIncluiNota->isEnabled())
        return;
    data::Dataset &q = m_containers.Q_Container;
    // Unlike the certificates, this stores the container in any edit state, not just a new one, so
    // the supplier read below is already saved when the note is linked.
    if (q.isEditing() && !gravaEEdita())
        return;
    const QVariant fornecedor = q.field(QStringLiteral("CODIGO_FORNECEDOR_IND")).value();
    // Both an empty supplier and code 0 count as not informed.
    if (!preenchido(fornecedor) || fornecedor.toDouble() == 0) {
        Dialogs::error(tr("Fornecedor não informado! Por favor, verifique! "));
        return;
    }
    const QVariant nota = m_anexos->pesquisaNota(fornecedor);
    // A search that returns no note ends here with nothing linked.
    if (!preenchido(nota))
        return;
    m_anexos->vinculaNota(nota);
    // After the first note is linked the supplier has to close, which this refresh does.
    aplicaExportacaoIndireta();
}

void TF_OrdemVendaExportacaoDetalheContainer::excluiNota()
{
    if (!btnExcluiNota->isEnabled() || m_anexos->Q_ExportIndireta.isEmpty())
        return;
    data::Dataset &q = m_containers.Q_Container;
    // The container is stored only if something in it changed; an edit state without changes does
    // not hold up the deletion.
    if (q.isEditing() && q.isModified() && !gravaEEdita())
        return;
    if (confirmaExclusao())
        m_anexos->exclui(m_anexos->Q_ExportIndireta);
    // Runs after either answer. When the last note has gone, it opens the supplier for changes
    // again.
    aplicaExportacaoIndireta();
}

void TF_OrdemVendaExportacaoDetalheContainer::Grava()
{
    // A shipping mark being typed is stored first.
    if (m_anexos->Q_Shiping.isEditing())
        m_anexos->Q_Shiping.post();
    TF_DetailGrid5::Grava();
}

void TF_OrdemVendaExportacaoDetalheContainer::B_SairClick()
{
    // An incomplete exchange keeps the form open. A locked record skips the check, since the user
    // could not fill in what is missing.
    if (!isRecordLocked() && !m_containers.cambioCompleto())
        return;
    TF_DetailGrid5::B_SairClick();
}

// Adds one condition to the base form's closing: a container marked as indirect export needs at
// least one entry note. The base goes first, and its refusal ends the method before any message
// from here.
bool TF_OrdemVendaExportacaoDetalheContainer::FormClose()
{
    if (!TF_DetailGrid5::FormClose())
        return false;
    const data::Dataset &q = m_containers.Q_Container;
    // With the switch at 1 and no notes, the form stays open; one linked note, or the switch at 0,
    // lets it close. The dataset must be active, because a closed one says nothing about the
    // notes. Locked records are exempt, as they could not be corrected.
    if (!isRecordLocked() && q.isActive() && !q.isEmpty() && q.field(QStringLiteral("EXPORTACAO_INDIRETA")).asInt() == 1
        && m_anexos->Q_ExportIndireta.isActive() && m_anexos->Q_ExportIndireta.isEmpty()) {
        Dialogs::error(tr("Este Container está marcado como Exportação Indireta e não foi informado nenhuma Nota de "
                          "Entrada! Por favor, verifique!"));
        return false;
    }
    // The side datasets are closed only once nothing can refuse the closing any more, so after a
    // refusal the grids still have their data.
    m_anexos->fecha();
    return true;
}

} // namespace velta::screens::order_lines
