#include "U_OrdemVendaExportacaoDetalhe.h"

#include "DetalheSql.h"
#include "ExceptionGuard.h"
#include "OrdemVendaExportacaoSql.h"
#include "SharedRoutines.h"
#include "StandardIcon.h"
#include "TDBEdit.h"
#include "TRadioGroup.h"
#include "U_Datamodule_Library.h"
#include "U_OrdemVendaExportacao.h"
#include "WorkingFolder.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace velta;
using velta::framework::TDBEdit;
using velta::framework::TDBRadioGroup;
namespace sql = velta::screens::export_order::sql;

TF_OrdemVendaExportacaoDetalhe *F_OrdemVendaExportacaoDetalhe = nullptr;

namespace {

const QString Categoria = QStringLiteral("CATEGORIA");
const QString ComContrato = QStringLiteral("C");

} // namespace

TF_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe(TF_OrdemVendaExportacao *list,
                                                               QWidget *parent)
    : TF_DetailGrid5(parent)
    , Q_ParametroExportacao(database())
    , Q_ParametroMatriz(database())
    , Q_Invoice(database())
    , m_list(list)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalhe"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    Q_Invoice.setSql(QString::fromUtf8(sql::Q_Invoice));
    for (const char *name : {"VALOR_FRETE", "VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL", "PERCENTUAL_COMISSAO",
                             "VALOR_PREVISTO"})
        Q_Invoice.fieldDef(QString::fromLatin1(name)).displayFormat = QStringLiteral(",0.00");
    Q_Invoice.fieldDef(QStringLiteral("VALOR_TAXA_CAMBIO")).displayFormat = QStringLiteral(",0.0000");

    // Printing and the integration come with their own actions; until then they act on nothing.
    B_Imprimir = addToolButton(QStringLiteral("B_Imprimir"), velta::standardIcon(QStyle::SP_FileDialogDetailedView, this));
    B_Imprimir->setEnabled(false);
    B_IntegrarOSGT = addToolButton(QStringLiteral("B_IntegrarOSGT"), velta::standardIcon(QStyle::SP_BrowserReload, this));
    B_IntegrarOSGT->setEnabled(false);

    auto *layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(4, 4, 4, 4);
    buildHeader();
    buildTabs();

    F_OrdemVendaExportacaoComplemento = new TF_OrdemVendaExportacaoComplemento(m_list->DS_MainTable, this);
    FirstTabField = edtDescricao;
    resize(1000, 700);
    TF_OrdemVendaExportacaoDetalhe::retranslateUi();
}

TF_OrdemVendaExportacaoDetalhe::~TF_OrdemVendaExportacaoDetalhe() = default;

void TF_OrdemVendaExportacaoDetalhe::buildHeader()
{
    data::DataSource *record = m_list->DS_MainTable;
    auto *header = new QFrame(ClientArea);
    header->setObjectName(QStringLiteral("pnlCabecalho"));
    header->setFrameShape(QFrame::StyledPanel);
    auto *rows = new QVBoxLayout(header);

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
    rgCategoria->addItem(QString(), QStringLiteral("C"));
    rgCategoria->addItem(QString(), QStringLiteral("S"));
    rgCategoria->setColumns(2);

    pnlTipo = new QWidget(header);
    pnlTipo->setObjectName(QStringLiteral("pnlTipo"));
    auto *tipoLayout = new QHBoxLayout(pnlTipo);
    tipoLayout->setContentsMargins(0, 0, 0, 0);
    rgTipo = new TDBRadioGroup(record, QStringLiteral("TIPO"), QString(), pnlTipo);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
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

    connectGuarded(rgCategoria, &framework::TRadioGroup::itemClicked, this, [this] { categoryOrTypeChanged(); });
    connectGuarded(rgTipo, &framework::TRadioGroup::itemClicked, this, [this] { categoryOrTypeChanged(); });
    ClientArea->layout()->addWidget(header);
}

void TF_OrdemVendaExportacaoDetalhe::buildTabs()
{
    PageControl = new QTabWidget(ClientArea);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    tsVenda = new VendaPanel(*this, PageControl);
    tsProdutos = new ProdutosPanel(*this, PageControl);
    tsContraMarca = new ContraMarcaPanel(*this, PageControl);
    tsProducao = new ProducaoPanel(*this, PageControl);
    tsOrdemCompra = new OrdemCompraPanel(*this, PageControl);
    tsInvoices = new InvoicesPanel(*this, PageControl);
    tsFinanceiro = new FinanceiroPanel(*this, PageControl);
    tsDocumentos = new DocumentosPanel(*this, PageControl);
    tsDocumentosAnexos = new DocumentosAnexosPanel(*this, PageControl);
    tsOrdensPagamento = new OrdensPagamentoPanel(*this, PageControl);
    for (QWidget *page : std::initializer_list<QWidget *>{tsVenda, tsProdutos, tsContraMarca, tsProducao, tsOrdemCompra,
                                                          tsInvoices, tsFinanceiro, tsDocumentos, tsDocumentosAnexos,
                                                          tsOrdensPagamento})
        PageControl->addTab(page, QString());
    connectGuarded(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });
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
    for (const auto &[page, caption] : tabs)
        PageControl->setTabText(PageControl->indexOf(page), caption);
}

// ---- consultation

void TF_OrdemVendaExportacaoDetalhe::Consulta()
{
    m_consultation = true;
    struct End
    {
        TF_OrdemVendaExportacaoDetalhe *screen;
        ~End()
        {
            screen->releaseConsultationLock();
            screen->m_consultation = false;
        }
    } end{this};
    ConsultaRegistro(m_list->MainTable);
}

void TF_OrdemVendaExportacaoDetalhe::applyConsultationLock()
{
    m_consultationLock.apply(this, B_Sair, Sair1);
    m_complementoLock.apply(F_OrdemVendaExportacaoComplemento, F_OrdemVendaExportacaoComplemento->B_Sair,
                            F_OrdemVendaExportacaoComplemento->Sair1);
}

void TF_OrdemVendaExportacaoDetalhe::releaseConsultationLock()
{
    m_complementoLock.restore();
    m_consultationLock.restore();
}

void TF_OrdemVendaExportacaoDetalhe::hideEvent(QHideEvent *event)
{
    // Before ConsultaRegistro gives the save and new buttons back their states.
    if (m_consultation && !event->spontaneous())
        releaseConsultationLock();
    TF_DetailGrid5::hideEvent(event);
}

void TF_OrdemVendaExportacaoDetalhe::enableControl(QWidget *control, bool on)
{
    control->setEnabled(on && !m_consultation);
}

void TF_OrdemVendaExportacaoDetalhe::enableAction(QAction *action, bool on)
{
    action->setEnabled(on && !m_consultation);
}

void TF_OrdemVendaExportacaoDetalhe::setEditable(QWidget *control, bool on)
{
    const bool editable = on && !m_consultation;
    if (control->property("readOnly").isValid())
        control->setProperty("readOnly", !editable);
    else
        control->setEnabled(editable);
}

bool TF_OrdemVendaExportacaoDetalhe::isRecordWritable() const
{
    return !m_consultation && MainTable && MainTable->isEditing();
}

bool TF_OrdemVendaExportacaoDetalhe::isNewRecord() const
{
    return MainTable && MainTable->state() == data::DatasetState::Insert;
}

// ---- record and parameters

data::Field TF_OrdemVendaExportacaoDetalhe::recordField(const QString &name) const
{
    return MainTable->field(name);
}

QString TF_OrdemVendaExportacaoDetalhe::recordText(const QString &name) const
{
    return recordField(name).asString();
}

bool TF_OrdemVendaExportacaoDetalhe::parameterIs(const QString &name, int value) const
{
    if (!Q_ParametroExportacao.isActive() || Q_ParametroExportacao.isEmpty())
        return false;
    const data::Field field = Q_ParametroExportacao.field(name);
    return !field.isNull() && field.asInt() == value;
}

void TF_OrdemVendaExportacaoDetalhe::AtualizaParametros()
{
    if (!MainTable || !MainTable->isActive())
        return;
    const QVariant company = recordField(QStringLiteral("CODIGO_EMPRESA")).value();
    screens::export_order::openParametroExportacao(Q_ParametroExportacao, company);

    m_proformaRequired = parameterIs(QStringLiteral("UTILIZA_PROFORMA"), 1) && recordText(Categoria) == ComContrato;
    emit proformaEditableChanged(m_proformaRequired && !m_consultation);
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

void TF_OrdemVendaExportacaoDetalhe::openInvoices()
{
    Q_Invoice.close();
    Q_Invoice.setParam(QStringLiteral("id_ordem_venda"), recordField(QStringLiteral("ID_ORDEM_VENDA")).value());
    Q_Invoice.setParam(QStringLiteral("id_invoice"), QVariant());
    Q_Invoice.setParam(QStringLiteral("utiliza_valor_base_fob"),
                       parameterIs(QStringLiteral("UTILIZA_VALOR_BASE_FOB"), 1) ? 1 : 0);
    Q_Invoice.open();
}

// ---- show

void TF_OrdemVendaExportacaoDetalhe::FormShow()
{
    try {
        showSteps();
    } catch (...) {
        if (m_consultation)
            applyConsultationLock();
        throw;
    }
    if (m_consultation)
        applyConsultationLock();
}

void TF_OrdemVendaExportacaoDetalhe::showSteps()
{
    // 1. Base show: the first field takes the focus.
    TF_DetailGrid5::FormShow();
    lbEmpresa->setText(m_list->companyLabel());
    if (!MainTable || !MainTable->isActive())
        return;
    // 2. Proforma at show; head office of the order's company.
    NumeroProformaShow = recordText(QStringLiteral("NUMERO_PROFORMA"));
    m_empresaMatriz = data::EmpresaMatriz(recordField(QStringLiteral("CODIGO_EMPRESA")).asDouble());
    // 3. The close-shipment button follows the closing text.
    tsInvoices->setShipmentClosed(!recordText(QStringLiteral("FECHAMENTO")).isEmpty());
    // 4. Nothing loaded yet; "Venda" in front.
    clearLoadedTabs();
    PageControl->setCurrentWidget(tsVenda);
    // 5.
    AtualizaParametros();
    // 6.
    openIntegrationQueue();
    // 7. Step 16 shows it again for "Com Contrato".
    setTabShown(tsDocumentos, false);
    // 8. - 11.
    showProducingCompaniesGrid();
    enableDocumentPrint();
    setInvoiceValueCaptions();
    setPriceColumns();
    // 12. Working folder.
    // Private to the user: what is written there for opening is nobody else's to read.
    m_workingFolder = report::privateWorkingFolder();
    // 13. The "Venda" tab's show.
    screens::export_order::openParametroExportacao(Q_ParametroExportacao,
                                                   recordField(QStringLiteral("CODIGO_EMPRESA")).value());
    openInvoices();
    tsVenda->applyCommissionLock(!Q_Invoice.isEmpty());
    tsVenda->showFirstSubTab();
    // 14. - 15. (at show the market rule changes no value)
    tsVenda->applyCurrencyLock();
    tsVenda->applyMarketEnabling();
    // 16.
    tsVenda->applyPrepaymentEnabling();
    tsVenda->applyProformaLock();
    enableControl(rgCategoria, isNewRecord());
    enableControl(rgTipo, isNewRecord());
    applyCategoryTabs();
    AtualizaParametros();
    // 17. A new order takes the trade name of the company chosen in the list as its brand.
    if (isNewRecord() && isRecordWritable())
        recordField(QStringLiteral("MARCA")).setValue(m_list->companyTradeName());
    // 18.
    applyIntegration();
    // 19.
    openPurchaseOrders();
    // 20.
    rgCategoriaClick();
    rgTipoClick();
    // 21.
    setTabShown(tsContraMarca, recordField(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA")).asInt() == 1);
    openCounterMarks();
}

void TF_OrdemVendaExportacaoDetalhe::applyIntegration()
{
    const bool uses = parameterIs(QStringLiteral("UTILIZA_INTEGRACAO_OSGT"), 1);
    for (QWidget *w : std::initializer_list<QWidget *>{B_IntegrarOSGT, m_integracaoLabel, lbStatusIntegracao,
                                                       m_operacaoLabel, lbTipoTransacao})
        w->setVisible(uses);
    tsVenda->setIntegrationVisible(uses);
    if (!uses) {
        enableInvoiceEditing(true);
        return;
    }
    enableInvoiceEditing(parameterIs(QStringLiteral("OSGT_PERMITE_EDITAR_INVOICE"), 1));
    tsVenda->openExportTypes();
    const data::Field exportType = recordField(QStringLiteral("TIPO_EXPORTACAO_OSGT"));
    if (exportType.isNull() && isRecordWritable())
        exportType.setValue(QStringLiteral("01"));
    // Queuing the order comes with the integration's own action: until then the button
    // stays off whatever the queue holds.
    enableControl(B_IntegrarOSGT, false);
    if (isNewRecord()) {
        lbStatusIntegracao->clear();
        lbTipoTransacao->clear();
    }
}

void TF_OrdemVendaExportacaoDetalhe::FormActivate()
{
    TF_DetailGrid5::FormActivate();
    openPurchaseOrders();
}

bool TF_OrdemVendaExportacaoDetalhe::FormClose()
{
    if (!m_consultation && !TF_DetailGrid5::FormClose())
        return false;
    Q_Invoice.close();
    closeLineQueries();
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
    PageControl->setTabVisible(PageControl->indexOf(page), shown);
}

bool TF_OrdemVendaExportacaoDetalhe::isTabShown(QWidget *page) const
{
    return PageControl->isTabVisible(PageControl->indexOf(page));
}

void TF_OrdemVendaExportacaoDetalhe::clearLoadedTabs()
{
    std::fill(std::begin(m_loaded), std::end(m_loaded), false);
}

void TF_OrdemVendaExportacaoDetalhe::loadTab(LazyTab tab, const std::function<void()> &load)
{
    if (m_loaded[tab])
        return;
    load();
    m_loaded[tab] = true;
}

void TF_OrdemVendaExportacaoDetalhe::PageControlChange()
{
    if (!MainTable || !MainTable->isActive())
        return;
    QWidget *page = PageControl->currentWidget();
    if (page == tsProdutos) {
        if (isRecordWritable()) {
            MainTable->post();
            MainTable->edit();
        }
        loadTab(LoadProdutos, [this] { loadProdutos(); });
    } else if (page == tsProducao) {
        loadTab(LoadProducao, [this] { loadProducao(); });
    } else if (page == tsInvoices) {
        loadTab(LoadInvoices, [this] {
            openInvoices();
            loadInvoiceLines();
        });
    } else if (page == tsFinanceiro) {
        loadTab(LoadFinanceiro, [this] { loadFinanceiro(); });
    } else if (page == tsDocumentos) {
        loadTab(LoadDocumentos, [this] { loadDocumentos(); });
    } else if (page == tsDocumentosAnexos) {
        loadTab(LoadDocumentosAnexos, [this] { loadDocumentosAnexos(); });
    } else if (page == tsOrdensPagamento) {
        loadOrdensPagamento();
    }
}

// ---- category and type

void TF_OrdemVendaExportacaoDetalhe::categoryOrTypeChanged()
{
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
    F_OrdemVendaExportacaoComplemento->showEndereco(which);
}

// ---- steps completed by the tabs' panels

void TF_OrdemVendaExportacaoDetalhe::openIntegrationQueue()
{
    // The integration queue row (status and operation of the header) is read by the
    // integration's own part of the screen.
}

void TF_OrdemVendaExportacaoDetalhe::showProducingCompaniesGrid()
{
    // The "Produção" panel shows its producing-companies grid by DISTRIBUI_PRODUCAO_ENCOMENDADA.
}

void TF_OrdemVendaExportacaoDetalhe::enableDocumentPrint()
{
    // The "Documentos" panel enables its print button when its query holds rows.
}

void TF_OrdemVendaExportacaoDetalhe::setInvoiceValueCaptions()
{
    // The "Invoices" panel captions its value columns with CIFRA_MOEDA_NACIONAL and CIFRA_MOEDA.
}

void TF_OrdemVendaExportacaoDetalhe::setPriceColumns()
{
    // The "Produtos" and "Invoices" panels show their FOB, freight and value columns by
    // utiliza_valor_base_fob.
}

void TF_OrdemVendaExportacaoDetalhe::enableInvoiceEditing(bool)
{
    // The "Invoices" panel enables its add and delete buttons and menu items through enableControl().
}

void TF_OrdemVendaExportacaoDetalhe::openPurchaseOrders()
{
    // The "Ordem Compra" panel reopens the order's direct purchase orders.
}

void TF_OrdemVendaExportacaoDetalhe::openCounterMarks()
{
    // The "Contra Marca" panel reopens the order's counter-marks and expands their groups.
}

void TF_OrdemVendaExportacaoDetalhe::loadProdutos()
{
    // The "Produtos" panel opens the order's items and attachments.
}

void TF_OrdemVendaExportacaoDetalhe::loadProducao()
{
    // The "Produção" panel opens the producing companies and the produced labels.
}

void TF_OrdemVendaExportacaoDetalhe::loadInvoiceLines()
{
    // The "Invoices" panel applies the invoice selection rules and opens containers and contents.
}

void TF_OrdemVendaExportacaoDetalhe::loadFinanceiro()
{
    // The "Financeiro" panel opens discounts, exchange contracts and the summary, and shows the balance.
}

void TF_OrdemVendaExportacaoDetalhe::loadDocumentos()
{
    // The "Documentos" panel opens the order's document models.
}

void TF_OrdemVendaExportacaoDetalhe::loadDocumentosAnexos()
{
    // The "Documentos Anexos" panel opens the order's attached documents.
}

void TF_OrdemVendaExportacaoDetalhe::loadOrdensPagamento()
{
    // The "Ordens Pagamento" panel reopens the order's payment orders.
}

void TF_OrdemVendaExportacaoDetalhe::closeLineQueries()
{
    // The "Invoices" and "Documentos" panels close their containers, contents and documents.
}
