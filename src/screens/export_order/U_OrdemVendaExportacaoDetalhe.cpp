/*
 * Runs the detail screen of one export order on the current row of the list's MainTable: it builds
 * the header and the tab panels and decides which tabs are visible. FormShow() forgets the panels'
 * loads, reads the company's parameters, lets each panel show the order and then applies the
 * category and type rules; a click on either group repeats those rules through
 * categoryOrTypeChanged(). AtualizaParametros() derives the proforma state, which panels read
 * through DetailContext or receive by signal. A change of tab goes through PageControlChange() to
 * the panel in front.
 */
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"

#include "data/SharedRoutines.h"
#include "data/U_Datamodule_Library.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/StandardIcon.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/report/WorkingFolder.h"
#include "screens/export_order/OrdemVendaExportacaoSql.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

using namespace velta::framework::core;
using namespace velta::framework::editors;
using namespace velta::framework::report;

namespace velta::screens::export_order {
using namespace velta;
using velta::framework::editors::TDBEdit;
using velta::framework::editors::TDBRadioGroup;

// Starts null, and the constructor does not set it.
TF_OrdemVendaExportacaoDetalhe *F_OrdemVendaExportacaoDetalhe = nullptr;

namespace {

const QString Categoria = QStringLiteral("CATEGORIA");
// The CATEGORIA code that the rules here test for. It shows the invoice, financial, document and
// payment tabs and the type panel, and without it no proforma is required.
const QString ComContrato = QStringLiteral("C");

} // namespace

// The list must not be null: the header fields and the complement dialog are bound to its
// DS_MainTable during construction. The layout is created before buildHeader() and buildTabs(),
// because both add to it, and their order puts the header above the tabs.
TF_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe(TF_OrdemVendaExportacao *list,
                                                               QWidget *parent)
    : TF_DetailGrid5(parent)
    , Q_ParametroExportacao(database())
    , Q_ParametroMatriz(database())
    , m_list(list)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalhe"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    // Printing and the integration come with their own actions; until then they act on nothing.
    B_Imprimir = addToolButton(QStringLiteral("B_Imprimir"), velta::framework::core::standardIcon(QStyle::SP_FileDialogDetailedView, this));
    B_Imprimir->setEnabled(false);
    B_IntegrarOSGT = addToolButton(QStringLiteral("B_IntegrarOSGT"), velta::framework::core::standardIcon(QStyle::SP_BrowserReload, this));
    B_IntegrarOSGT->setEnabled(false);
    connectGuarded(B_IntegrarOSGT, &QToolButton::clicked, this, [this] { B_IntegrarOSGTClick(); });

    auto *layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(4, 4, 4, 4);
    buildHeader();
    buildTabs();

    // A child of this screen, so Qt destroys it with the screen. It is bound to the same row as
    // the header, so an address edited there belongs to the order being edited here.
    F_OrdemVendaExportacaoComplemento = new TF_OrdemVendaExportacaoComplemento(m_list->DS_MainTable, this);
    addConsultationWindow(F_OrdemVendaExportacaoComplemento, F_OrdemVendaExportacaoComplemento->B_Sair,
                          F_OrdemVendaExportacaoComplemento->Sair1);
    // The order number stands before the description but takes no focus, so the description is the
    // first field the user can type in.
    FirstTabField = edtDescricao;
    resize(1000, 700);
    // Needs every label, button and tab to exist, so it follows both build steps. It is named with
    // its class because virtual dispatch does not reach further down during construction.
    TF_OrdemVendaExportacaoDetalhe::retranslateUi();
}

TF_OrdemVendaExportacaoDetalhe::~TF_OrdemVendaExportacaoDetalhe() = default;

// Creates the header controls without captions; retranslateUi() fills in the texts. It reads the
// data source through m_list, so that member has to be set first.
void TF_OrdemVendaExportacaoDetalhe::buildHeader()
{
    data::DataSource *record = m_list->DS_MainTable;
    auto *header = new QFrame(ClientArea);
    header->setObjectName(QStringLiteral("pnlCabecalho"));
    header->setFrameShape(QFrame::StyledPanel);
    auto *rows = new QVBoxLayout(header);

    // Stores the new label in the member passed by reference and also returns it, so that a
    // caption can be created in the same call that places it in a row.
    auto label = [&](QLabel *&caption, const char *name) {
        caption = new QLabel(header);
        caption->setObjectName(QString::fromLatin1(name));
        return caption;
    };
    lbEmpresa = new QLabel(header);
    lbEmpresa->setObjectName(QStringLiteral("lbEmpresa"));
    QFont bold = lbEmpresa->font();
    bold.setBold(true);
    lbEmpresa->setFont(bold);

    edtOrdemVenda = new TDBEdit(record, QStringLiteral("ID_ORDEM_VENDA"), header);
    edtOrdemVenda->setObjectName(QStringLiteral("edtOrdemVenda"));
    edtOrdemVenda->setReadOnly(true);
    // Read only alone would still let Tab stop here; without a focus policy the keyboard passes
    // over the key.
    edtOrdemVenda->setFocusPolicy(Qt::NoFocus);
    edtOrdemVenda->setMaximumWidth(110);
    edtDescricao = new TDBEdit(record, QStringLiteral("DESCRICAO"), header);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtUsuarioDigitacao = new TDBEdit(record, QStringLiteral("USUARIO_CRIACAO"), header);
    edtUsuarioDigitacao->setObjectName(QStringLiteral("edtUsuarioDigitacao"));
    edtUsuarioDigitacao->setReadOnly(true);
    edtUsuarioDigitacao->setFocusPolicy(Qt::NoFocus);
    edtUsuarioDigitacao->setMaximumWidth(160);

    lbStatusIntegracao = new QLabel(header);
    lbStatusIntegracao->setObjectName(QStringLiteral("lbStatusIntegracao"));
    lbTipoTransacao = new QLabel(header);
    lbTipoTransacao->setObjectName(QStringLiteral("lbTipoTransacao"));

    rgCategoria = new TDBRadioGroup(record, Categoria, QString(), header);
    rgCategoria->setObjectName(QStringLiteral("rgCategoria"));
    // The second argument is the stored code. retranslateUi() captions the buttons by position, so
    // the order of these calls must match it: button 0 is "C", button 1 is "S".
    rgCategoria->addItem(QString(), QStringLiteral("C"));
    rgCategoria->addItem(QString(), QStringLiteral("S"));
    rgCategoria->setColumns(2);

    // The type group sits in a panel of its own so that two rules stay apart: the category shows
    // and enables the panel, while FormShow() enables the group itself only for a new order. Qt
    // lets the group act only when both are enabled.
    pnlTipo = new QWidget(header);
    pnlTipo->setObjectName(QStringLiteral("pnlTipo"));
    auto *tipoLayout = new QHBoxLayout(pnlTipo);
    tipoLayout->setContentsMargins(0, 0, 0, 0);
    rgTipo = new TDBRadioGroup(record, QStringLiteral("TIPO"), QString(), pnlTipo);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    // Positions 0, 1 and 2 are "ED", "IE" and "IC", the order in which retranslateUi() captions
    // them. rgTipoClick() compares these same codes, so a code changed here has to change there
    // too.
    rgTipo->addItem(QString(), QStringLiteral("ED"));
    rgTipo->addItem(QString(), QStringLiteral("IE"));
    rgTipo->addItem(QString(), QStringLiteral("IC"));
    rgTipo->setColumns(3);
    tipoLayout->addWidget(rgTipo);

    auto *company = new QHBoxLayout;
    company->addWidget(label(m_empresaCaption, "lbEmpresaCaption"));
    company->addWidget(lbEmpresa, 1);
    auto *fields = new QHBoxLayout;
    fields->addWidget(label(m_ordemVendaLabel, "lbOrdemVenda"));
    fields->addWidget(edtOrdemVenda);
    fields->addSpacing(8);
    fields->addWidget(label(m_descricaoLabel, "lbDescricao"));
    fields->addWidget(edtDescricao, 1);
    fields->addSpacing(8);
    fields->addWidget(label(m_usuarioLabel, "lbUsuarioDigitacao"));
    fields->addWidget(edtUsuarioDigitacao);
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(label(m_integracaoLabel, "lbIntegracao"));
    kinds->addWidget(lbStatusIntegracao);
    kinds->addSpacing(12);
    kinds->addWidget(label(m_operacaoLabel, "lbOperacao"));
    kinds->addWidget(lbTipoTransacao);
    kinds->addSpacing(12);
    kinds->addWidget(rgCategoria);
    kinds->addWidget(pnlTipo);
    kinds->addStretch(1);
    rows->addLayout(company);
    rows->addLayout(fields);
    rows->addLayout(kinds);
    m_ordemVendaLabel->setBuddy(edtOrdemVenda);
    m_descricaoLabel->setBuddy(edtDescricao);
    m_usuarioLabel->setBuddy(edtUsuarioDigitacao);

    // Both groups lead to the same handler, because the type's tabs depend on the category as
    // well.
    connectGuarded(rgCategoria, &framework::editors::TRadioGroup::itemClicked, this, [this] { categoryOrTypeChanged(); });
    connectGuarded(rgTipo, &framework::editors::TRadioGroup::itemClicked, this, [this] { categoryOrTypeChanged(); });
    ClientArea->layout()->addWidget(header);
}

// Each panel receives this screen as its DetailContext. m_panels is assigned only after all the
// panels have been constructed, so a panel that calls setTabShown(DetailTab) from its constructor
// finds a null entry and changes nothing.
void TF_OrdemVendaExportacaoDetalhe::buildTabs()
{
    PageControl = new QTabWidget(ClientArea);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    DetailContext &context = *this;
    // The order here is both the order of the tabs and the index used with DetailTab, so a panel
    // inserted or moved needs the same change in that enumeration.
    m_panels = {tsVenda = new VendaPanel(context, PageControl),
                tsProdutos = new ProdutosPanel(context, PageControl),
                tsContraMarca = new ContraMarcaPanel(context, PageControl),
                tsProducao = new ProducaoPanel(context, PageControl),
                tsOrdemCompra = new OrdemCompraPanel(context, PageControl),
                tsInvoices = new InvoicesPanel(context, PageControl),
                tsFinanceiro = new FinanceiroPanel(context, PageControl),
                tsDocumentos = new DocumentosPanel(context, PageControl),
                tsDocumentosAnexos = new DocumentosAnexosPanel(context, PageControl),
                tsOrdensPagamento = new OrdensPagamentoPanel(context, PageControl)};
    for (DetailTabPanel *panel : m_panels)
        PageControl->addTab(panel, QString());
    // Connected after the pages are added: the first addTab() makes its page current and emits
    // currentChanged, which would otherwise ask a panel to load during construction.
    connectGuarded(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });
    connect(this, &TF_OrdemVendaExportacaoDetalhe::proformaEditableChanged, tsVenda, &VendaPanel::setProformaEditable);
    connect(this, &TF_OrdemVendaExportacaoDetalhe::proformaEditableChanged, tsProducao,
            &ProducaoPanel::applyLiberadoColumn);
    // Links between two panels are made here, so that neither panel has to know the other.
    connect(tsVenda, &VendaPanel::proformaLockApplied, tsProdutos, &ProdutosPanel::applyProformaLock);
    connect(tsVenda, &VendaPanel::currencySymbolChanged, tsInvoices, &InvoicesPanel::applyCurrencyCaptions);
    ClientArea->layout()->addWidget(PageControl);
}

void TF_OrdemVendaExportacaoDetalhe::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhes Ordem Venda de Exportação"));
    setButtonText(B_Imprimir, tr("&Imprimir"), tr("Imprimir Ordem de Venda"));
    setButtonText(B_IntegrarOSGT, tr("Integrar OSGT"), tr("Integrar OSGT"));

    m_empresaCaption->setText(tr("Empresa"));
    m_ordemVendaLabel->setText(tr("Ordem Venda"));
    m_descricaoLabel->setText(tr("Descrição"));
    m_usuarioLabel->setText(tr("Usuário Digitação"));
    m_integracaoLabel->setText(tr("Integração"));
    m_operacaoLabel->setText(tr("Operação"));
    showQueueRow();
    rgCategoria->setTitle(tr("Categoria"));
    rgCategoria->button(0)->setText(tr("Com Contrato"));
    rgCategoria->button(1)->setText(tr("Sem Contrato"));
    rgTipo->setTitle(tr("Tipo"));
    rgTipo->button(0)->setText(tr("Exportação Direta"));
    rgTipo->button(1)->setText(tr("Exportação Indireta (Estoque)"));
    rgTipo->button(2)->setText(tr("Exportação Indireta (Compra)"));

    const std::pair<QWidget *, QString> tabs[] = {
        {tsVenda, tr("Venda")},
        {tsProdutos, tr("Produtos")},
        {tsContraMarca, tr("Contra Marca")},
        {tsProducao, tr("Produção")},
        {tsOrdemCompra, tr("Ordem Compra")},
        {tsInvoices, tr("Invoices")},
        {tsFinanceiro, tr("Financeiro")},
        {tsDocumentos, tr("Documentos")},
        {tsDocumentosAnexos, tr("Documentos Anexos")},
        {tsOrdensPagamento, tr("Ordens Pagamento")},
    };
    // The position is looked up from the page, so a caption stays with its panel even if the tabs
    // are reordered.
    for (const auto &[page, caption] : tabs)
        PageControl->setTabText(PageControl->indexOf(page), caption);
}

// ---- consultation

void TF_OrdemVendaExportacaoDetalhe::Consulta()
{
    ConsultaRegistro(m_list->MainTable);
}

// ---- record and parameters

data::Dataset &TF_OrdemVendaExportacaoDetalhe::record() const
{
    // Hands out the list's own dataset and not a copy, so what a panel writes lands in the row
    // that the header shows.
    return m_list->MainTable;
}

data::DataSource *TF_OrdemVendaExportacaoDetalhe::recordSource() const
{
    return m_list->DS_MainTable;
}

data::DataSource *TF_OrdemVendaExportacaoDetalhe::shipmentWeeks() const
{
    return m_list->DS_Semanas;
}

bool TF_OrdemVendaExportacaoDetalhe::hasInvoices() const
{
    // Answers from the invoice query, which belongs to the current order only after openInvoices()
    // has run for it.
    return !tsInvoices->Q_Invoice.isEmpty();
}

// MainTable must be set and open. FormShow(), AtualizaParametros() and rgTipoClick() test that
// before they read a field through here.
data::Field TF_OrdemVendaExportacaoDetalhe::recordField(const QString &name) const
{
    return MainTable->field(name);
}

QString TF_OrdemVendaExportacaoDetalhe::recordText(const QString &name) const
{
    return recordField(name).asString();
}

// Without a parameter row, or with a NULL field, the answer is false for whatever value is asked.
// A NULL parameter therefore does not count as 0: parameterIs(name, 0) is false for it.
bool TF_OrdemVendaExportacaoDetalhe::parameterIs(const QString &name, int value) const
{
    if (!Q_ParametroExportacao.isActive() || Q_ParametroExportacao.isEmpty())
        return false;
    const data::Field field = Q_ParametroExportacao.field(name);
    return !field.isNull() && field.asInt() == value;
}

void TF_OrdemVendaExportacaoDetalhe::editFoundInvoice(const QVariant &idInvoice)
{
    // The screen may not have been shown yet, so the table is set here; AtualizaParametros()
    // returns at once without it.
    MainTable = &m_list->MainTable;
    AtualizaParametros();
    // The invoices are read again, all of them, the next time the tab is shown.
    tsInvoices->forgetLoad();
    tsInvoices->editFoundInvoice(idInvoice);
}

// Reads the parameters again for the company now in the record and derives the proforma state from
// them and the category. It runs at show and after each click on category or type, so it has to
// bear being repeated on the same record.
void TF_OrdemVendaExportacaoDetalhe::AtualizaParametros()
{
    if (!MainTable || !MainTable->isActive())
        return;
    const QVariant company = recordField(QStringLiteral("CODIGO_EMPRESA")).value();
    screens::export_order::openParametroExportacao(Q_ParametroExportacao, company);

    // Both conditions count: UTILIZA_PROFORMA = 1 with category "C" gives true, the same company
    // with "S" gives false. It is stored before the signal, so that a slot asking
    // proformaRequired() gets the new value.
    m_proformaRequired = parameterIs(QStringLiteral("UTILIZA_PROFORMA"), 1) && recordText(Categoria) == ComContrato;
    // In consultation the field is reported as not editable although the proforma may still be
    // required.
    emit proformaEditableChanged(m_proformaRequired && !isConsultation());
    // A new order switched from "C" to "S" loses its proforma number, key and importer here, so
    // that no proforma stays behind on an order that may not have one. Fields already NULL are
    // left alone, and a record that is not writable is not touched.
    if (!m_proformaRequired && isRecordWritable()) {
        for (const char *name : {"NUMERO_PROFORMA", "ID_PROFORMA", "IMPORTADOR_PROFORMA"}) {
            const data::Field field = recordField(QString::fromLatin1(name));
            if (!field.isNull())
                field.clear();
        }
    }
    // The "Liberado" column of the producing companies follows proformaRequired() and
    // DISTRIBUI_PRODUCAO_ENCOMENDADA: the "Produção" panel applies it.
    if (company.isValid() && m_empresaMatriz != 0 && m_empresaMatriz != company.toInt())
        screens::export_order::openParametroMatriz(Q_ParametroMatriz, m_empresaMatriz);
}

// ---- show

// After it the record screen makes a consultation read-only (RecordScreen.h).
void TF_OrdemVendaExportacaoDetalhe::FormShow()
{
    // 1. Base show: the first field takes the focus.
    TF_DetailGrid5::FormShow();
    // Set before the check for an open record, so the company is shown even when there is no order
    // to show.
    lbEmpresa->setText(m_list->companyLabel());
    if (!MainTable || !MainTable->isActive())
        return;
    // 2. Proforma at show; head office of the order's company.
    NumeroProformaShow = recordText(QStringLiteral("NUMERO_PROFORMA"));
    // Needed before AtualizaParametros(), which opens the head office's parameters only if this is
    // not 0 and differs from the order's company. With head office 1, an order of company 3 opens
    // them and an order of company 1 does not.
    m_empresaMatriz = data::EmpresaMatriz(recordField(QStringLiteral("CODIGO_EMPRESA")).asDouble());
    // 3. The close-shipment button follows the closing text.
    tsInvoices->setShipmentClosed(!recordText(QStringLiteral("FECHAMENTO")).isEmpty());
    // 4. Nothing loaded yet; "Venda" in front.
    for (DetailTabPanel *panel : m_panels)
        panel->forgetLoad();
    // Coming back from another tab emits currentChanged and so reaches the panel's tabShown();
    // that is why the loads are forgotten first. If "Venda" is already in front, Qt emits nothing.
    PageControl->setCurrentWidget(tsVenda);
    // 5.
    AtualizaParametros();
    // 6. The order's integration queue row is read with the integration's controls (12).
    // 7. Step 10 shows it again for "Com Contrato".
    setTabShown(tsDocumentos, false);
    // 8. Working folder.
    // Private to the user: what is written there for opening is nobody else's to read.
    m_workingFolder = framework::report::privateWorkingFolder();
    // 9. The parameters again and the order's invoices, then each panel's part of the show.
    screens::export_order::openParametroExportacao(Q_ParametroExportacao,
                                                   recordField(QStringLiteral("CODIGO_EMPRESA")).value());
    // Before the panels' showOrder(), so that hasInvoices() already answers for this order when
    // they run.
    tsInvoices->openInvoices();
    for (DetailTabPanel *panel : m_panels)
        panel->showOrder();
    // 10. Category and type.
    enableControl(rgCategoria, isNewRecord());
    // A stored order keeps the category and type it was created with; both groups are enabled only
    // for a new one.
    enableControl(rgTipo, isNewRecord());
    // Makes "Documentos", hidden in step 7, visible again for category "C" and leaves it hidden
    // for "S".
    applyCategoryTabs();
    // The signal from step 5 went out before the panels had shown this order; this second one
    // gives them the proforma state after their showOrder().
    AtualizaParametros();
    // 11. A new order takes the trade name of the company chosen in the list as its brand.
    if (isNewRecord() && isRecordWritable())
        recordField(QStringLiteral("MARCA")).setValue(m_list->companyTradeName());
    // 12. The logistics integration; the panels' enabling.
    applyIntegration();
    // 13.
    rgCategoriaClick();
    // Tests the category itself, so without a contract it leaves the "Produção" and "Ordem Compra"
    // tabs as they are.
    rgTipoClick();
    // 14.
    setTabShown(tsContraMarca, recordField(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA")).asInt() == 1);
    // The tab asked for in front (the advanced search's), once the rules have shown the tabs.
    if (const std::optional<DetailTab> tab = std::exchange(m_openingTab, std::nullopt)) {
        // The request is used up even when it cannot be met: if the invoices were asked for and
        // the order has no contract, that tab is hidden and "Venda" stays in front.
        DetailTabPanel *panel = m_panels[std::size_t(*tab)];
        if (panel && isTabShown(panel))
            PageControl->setCurrentWidget(panel);
    }
}

// Reads UTILIZA_INTEGRACAO_OSGT, so the company's parameters have to be open by now; with none
// open the integration counts as not used and its controls are hidden.
void TF_OrdemVendaExportacaoDetalhe::applyIntegration()
{
    const bool uses = parameterIs(QStringLiteral("UTILIZA_INTEGRACAO_OSGT"), 1);
    for (QWidget *w : std::initializer_list<QWidget *>{B_IntegrarOSGT, m_integracaoLabel, lbStatusIntegracao,
                                                       m_operacaoLabel, lbTipoTransacao})
        w->setVisible(uses);
    // Stands before the early return because the panels need their enabling whether or not the
    // company uses the integration. The queue is read only when it does.
    for (DetailTabPanel *panel : m_panels)
        panel->applyEnabling();
    if (!uses)
        return;
    showIntegrationQueue();
}

// The activation goes to the panels of hidden tabs too, not just to the one in front.
void TF_OrdemVendaExportacaoDetalhe::FormActivate()
{
    TF_DetailGrid5::FormActivate();
    for (DetailTabPanel *panel : m_panels)
        panel->activate();
}

// In consultation the base close, with its questions, is skipped. When the base refuses, the
// method returns before any panel is told to close, so the panels still hold the order the user
// stays on.
bool TF_OrdemVendaExportacaoDetalhe::FormClose()
{
    if (!isConsultation() && !TF_DetailGrid5::FormClose())
        return false;
    for (DetailTabPanel *panel : m_panels)
        panel->closeOrder();
    return true;
}

void TF_OrdemVendaExportacaoDetalhe::B_SairClick()
{
    // The description first, so that the leave check of the field being left runs.
    if (edtDescricao->isEnabled())
        edtDescricao->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid5::B_SairClick();
}

// ---- tabs

void TF_OrdemVendaExportacaoDetalhe::setTabShown(QWidget *page, bool shown)
{
    // A hidden tab keeps its position and page, so indexOf() still finds it when it is captioned
    // or shown again.
    PageControl->setTabVisible(PageControl->indexOf(page), shown);
}

bool TF_OrdemVendaExportacaoDetalhe::isTabShown(QWidget *page) const
{
    return PageControl->isTabVisible(PageControl->indexOf(page));
}

void TF_OrdemVendaExportacaoDetalhe::setTabShown(DetailTab tab, bool shown)
{
    // A panel's rule may run while the panels are being built.
    if (DetailTabPanel *panel = m_panels[std::size_t(tab)])
        setTabShown(panel, shown);
}

// Also runs when a rule hides the tab in front, since Qt then moves to another one. Without an
// open record there is nothing to load, as when the tabs change before an order is shown.
void TF_OrdemVendaExportacaoDetalhe::PageControlChange()
{
    if (!MainTable || !MainTable->isActive())
        return;
    if (auto *panel = qobject_cast<DetailTabPanel *>(PageControl->currentWidget()))
        panel->tabShown();
}

// ---- category and type

void TF_OrdemVendaExportacaoDetalhe::categoryOrTypeChanged()
{
    // These steps read the category and type from the record and not from the buttons, so the
    // click must already have written its value there. Going from "C" to "S" hides the five
    // contract tabs, drops the proforma and hides the type panel.
    applyCategoryTabs();
    AtualizaParametros();
    rgCategoriaClick();
    rgTipoClick();
}

void TF_OrdemVendaExportacaoDetalhe::applyCategoryTabs()
{
    const bool withContract = recordText(Categoria) == ComContrato;
    for (QWidget *page : std::initializer_list<QWidget *>{tsInvoices, tsFinanceiro, tsDocumentos, tsDocumentosAnexos,
                                                          tsOrdensPagamento})
        setTabShown(page, withContract);
}

void TF_OrdemVendaExportacaoDetalhe::rgCategoriaClick()
{
    if (!MainTable || !MainTable->isActive())
        return;
    const bool withContract = recordText(Categoria) == ComContrato;
    enableControl(pnlTipo, withContract);
    pnlTipo->setVisible(withContract);
}

// "ED" shows "Produção" and hides "Ordem Compra", "IC" does the reverse, and "IE" or an empty type
// hides both.
void TF_OrdemVendaExportacaoDetalhe::rgTipoClick()
{
    if (!MainTable || !MainTable->isActive() || recordText(Categoria) != ComContrato)
        return;
    const QString tipo = recordText(QStringLiteral("TIPO"));
    setTabShown(tsProducao, tipo == QLatin1String("ED"));
    setTabShown(tsOrdemCompra, tipo == QLatin1String("IC"));
}

// ---- complement

void TF_OrdemVendaExportacaoDetalhe::showComplemento(TF_OrdemVendaExportacaoComplemento::Endereco which)
{
    // Returns only when the user has closed the dialog, because showEndereco() runs it with
    // exec().
    F_OrdemVendaExportacaoComplemento->showEndereco(which);
}
} // namespace velta::screens::export_order
