/*
 * Builds and runs the dialog that edits one invoice of an export order. The editors on its general
 * and commission tabs bind through DS_Invoice to the record of FaturasOrdem::Q_Invoice, while the
 * order's data and the totals sit in plain labels that are filled by hand. The widgets are built
 * once in the constructor; each FormShow then reloads the declaration types, rewrites the
 * captions, fills the labels and applies the edit rules, in that order. The transport mode of the
 * record steers the captions, the searches and the name lookups. The bank sending, history and
 * generated orders tabs load their data when they come to the front, and the first two store the
 * invoice through callbacks into this dialog.
 */
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheInvoice.h"

#include "data/DataSource.h"
#include "data/SharedRoutines.h"
#include "framework/core/ControlAccess.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/Formats.h"
#include "framework/core/TranslatedText.h"
#include "framework/editors/TDBDateEdit.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupComboBox.h"
#include "framework/editors/TDBLookupField.h"
#include "framework/editors/TDBMemo.h"
#include "framework/editors/TDBNumEdit.h"
#include "framework/editors/TDBText.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/grid/TDBGrid.h"
#include "screens/order_lines/FaturasOrdem.h"
#include "screens/order_lines/FieldWidgets.h"
#include "screens/order_lines/InvoiceEnvioBancoTab.h"
#include "screens/order_lines/InvoiceHistoricoTab.h"
#include "screens/order_lines/InvoicePedidosGeradosTab.h"
#include "screens/order_lines/OrdemVendaExportacaoDetalheInvoiceSql.h"
#include "screens/order_lines/Valores.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace velta::framework::core;
using namespace velta::framework::editors;
using namespace velta::screens::order_lines::fields;

namespace velta::screens::order_lines {

namespace {

// The class name from the meta-object is the context tr() uses as well, so texts marked with
// QT_TR_NOOP in this class are found under the same context as the tr() calls.
const char *context()
{
    return TF_OrdemVendaExportacaoDetalheInvoice::staticMetaObject.className();
}

// Field that holds the mode's code ("A", "R", otherwise sea). The radio group is bound to
// DESC_MODO_TRANSPORTE instead, so the two must not be mixed up.
const QString Modo = QStringLiteral("MODO_TRANSPORTE");

QLabel *label(QWidget *parent, const char *text, QWidget *buddy = nullptr)
{
    return translatedLabel(parent, context(), text, buddy);
}

// Bound to a field, so it needs no filling by hand, unlike value(). The object name comes from the
// field: VALOR_FRETE gives txtVALOR_FRETE.
TDBText *text(data::DataSource *source, const char *field, QWidget *parent)
{
    auto *t = new TDBText(source, QString::fromLatin1(field), parent);
    t->setObjectName(QStringLiteral("txt") + QString::fromLatin1(field));
    return t;
}

// A framed label without any data binding: it keeps its last text until showOrdem() or
// calculaTotais() writes a new one.
QLabel *value(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(90);
    return l;
}

// Text of blanks counts as not set, while a numeric 0 counts as set because its text is "0".
bool isSet(const QVariant &v)
{
    return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty();
}

QString money(double v)
{
    return Formats::formatFloat(QStringLiteral(",0.00"), v);
}

} // namespace

// The declaration type query shares the invoice's connection. Its data source must exist before
// build(), because the type combo box receives it there; the query itself is opened in FormShow.
TF_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice(FaturasOrdem &faturas, data::DataSource *ordem,
                                                                             QWidget *parent)
    : TF_DetailGrid5(parent)
    , m_faturas(faturas)
    , m_ordem(ordem)
    , Q_TipoDeclaracao(faturas.Q_Invoice.connection())
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoice"));
    Q_TipoDeclaracao.setSql(QString::fromUtf8(sql::Q_TipoDeclaracao));
    DS_TipoDeclaracao = new data::DataSource(&Q_TipoDeclaracao);
    build();
    // Named with its class because virtual dispatch does not reach further derived classes during
    // construction. It has to follow build(), which creates the labels it writes to.
    TF_OrdemVendaExportacaoDetalheInvoice::retranslateUi();
}

// The pages go first because the declaration type combo box on them is bound to DS_TipoDeclaracao.
// Left to the QWidget destructor, they would be destroyed only after the data source and the query
// member were already gone.
TF_OrdemVendaExportacaoDetalheInvoice::~TF_OrdemVendaExportacaoDetalheInvoice()
{
    delete PageControl;
    delete DS_TipoDeclaracao;
}

void TF_OrdemVendaExportacaoDetalheInvoice::build()
{
    auto *layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(6, 6, 6, 6);
    PageControl = new QTabWidget(ClientArea);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    tsGeral = buildGeral();
    tsComissao = buildComissao();
    data::Connection &connection = *m_faturas.Q_Invoice.connection();
    tsEnvioDocumentos = new InvoiceEnvioBancoTab(*this, connection, PageControl);
    tsEnvioDocumentos->setObjectName(QStringLiteral("tsEnvioDocumentos"));
    tsEnvioDocumentos->gravaInvoice = [this] { return gravaEEdita(); };
    tsHistorico = new InvoiceHistoricoTab(*this, m_faturas.DS_Invoice, connection, PageControl);
    tsHistorico->setObjectName(QStringLiteral("tsHistorico"));
    tsHistorico->storeNewInvoice = [this] { gravaEEdita(); };
    tsPedidosGerados = new InvoicePedidosGeradosTab(connection, PageControl);
    tsPedidosGerados->setObjectName(QStringLiteral("tsPedidosGerados"));
    // The tabs are added without captions. retranslateUi() sets them by position, so this order
    // and its list of titles have to be changed together.
    for (QWidget *w : std::initializer_list<QWidget *>{tsGeral, tsComissao, tsEnvioDocumentos, tsHistorico, tsPedidosGerados})
        PageControl->addTab(w, QString());
    layout->addWidget(PageControl);
    resize(900, 640);
    // Connected only once the tabs are in: adding the first page to an empty QTabWidget makes it
    // current and emits currentChanged, which would run the handler during construction.
    connectGuarded(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });

    // The record's child menu serves the bank sendings; it changes nothing there.
    bindChildGrid(tsEnvioDocumentos->grdEnvioBanco);
    Modifica1->setVisible(false);
    // The action belongs to the whole dialog and not to one tab, so it checks that the bank
    // sendings are in front; on the other tabs it does nothing.
    connectGuarded(Adiciona1, &QAction::triggered, this, [this] {
        if (PageControl->currentWidget() == tsEnvioDocumentos)
            tsEnvioDocumentos->adiciona();
    });
    connectGuarded(Exclui1, &QAction::triggered, this, [this] {
        if (PageControl->currentWidget() == tsEnvioDocumentos)
            tsEnvioDocumentos->exclui();
    });

    // The labels follow the mode as it changes.
    connect(m_faturas.DS_Invoice, &data::DataSource::fieldChanged, this, [this](int field) {
        // The signal reports each changed field by its index, so the index is resolved to a name
        // and the other fields are ignored. The query must be active for that lookup.
        if (m_faturas.Q_Invoice.isActive() && m_faturas.Q_Invoice.field(field).name() == Modo)
            aplicaModo();
    });
}

// Lays the page out on a grid of six columns, normally three pairs of caption and editor per row.
// The row counter runs through the whole method, so a block can be inserted without renumbering
// those below it.
QWidget *TF_OrdemVendaExportacaoDetalheInvoice::buildGeral()
{
    data::DataSource *ds = m_faturas.DS_Invoice;
    auto *page = new QWidget(PageControl);
    page->setObjectName(QStringLiteral("tsGeral"));
    auto *grid = new QGridLayout(page);
    int row = 0;

    edtNumeroInvoice = edit(ds, "NUMERO_INVOICE", page);
    edtNumeroReserva = edit(ds, "NUMERO_RESERVA", page);
    txtSituacao = text(ds, "DESCRICAO_SITUACAO", page);
    grid->addWidget(label(page, QT_TR_NOOP("Invoice"), edtNumeroInvoice), row, 0);
    grid->addWidget(edtNumeroInvoice, row, 1);
    grid->addWidget(label(page, QT_TR_NOOP("No. Reserva"), edtNumeroReserva), row, 2);
    grid->addWidget(edtNumeroReserva, row, 3);
    grid->addWidget(label(page, QT_TR_NOOP("Situação Invoice")), row, 4);
    grid->addWidget(txtSituacao, row, 5);
    ++row;

    // Bound to the description of the mode, not to its code. The captions and searches read the
    // code through modo().
    rgModoTransporte = new TDBRadioGroup(ds, QStringLiteral("DESC_MODO_TRANSPORTE"), QString(), page);
    rgModoTransporte->setObjectName(QStringLiteral("rgModoTransporte"));
    // The first argument is the caption, left empty until retranslateUi() fills it by position;
    // the second is the value kept in the record. That value stays the same in every interface
    // language, and its accents are the reason for reading it as UTF-8.
    for (const char *m : {"Marítimo", "Aéreo", "Rodoviário"})
        rgModoTransporte->addItem(QString(), QString::fromUtf8(m));
    rgModoTransporte->setColumns(3);
    setTranslatedTitle(rgModoTransporte, context(), QT_TR_NOOP("Modo de Transporte"));
    grid->addWidget(rgModoTransporte, row, 0, 1, 6);
    ++row;

    Companhia = new TDBLookupField(ds, QStringLiteral("Companhia"), QStringLiteral("ID_COMPANHIA_TRANSPORTE"),
                                   QStringLiteral("COMPANHIA_TRANSPORTE"), page);
    // The mode is read when the search runs, not when the dialog is built, so the list fits the
    // mode chosen at that moment.
    Companhia->setSearch([this] {
        return TDBLookupField::searchWords(QString::fromUtf8(sql::PesquisaCompanhia), {{QStringLiteral("modo_transporte"), modo()}});
    });
    Companhia->setLeaveCheck([this] { return edtCompanhiaExit(); });
    Companhia->place(grid, row++, 4);
    PortoOrigem = new TDBLookupField(ds, QStringLiteral("PortoOrigem"), QStringLiteral("PORTO_ORIGEM"),
                                     QStringLiteral("DESC_PORTO_ORIGEM"), page);
    PortoDestino = new TDBLookupField(ds, QStringLiteral("PortoDestino"), QStringLiteral("PORTO_DESTINO"),
                                      QStringLiteral("DESC_PORTO_DESTINO"), page);
    // Both ports share one search and one leave check; they differ in the field that receives the
    // name.
    for (auto [porto, name] : {std::pair{PortoOrigem, QStringLiteral("DESC_PORTO_ORIGEM")},
                               std::pair{PortoDestino, QStringLiteral("DESC_PORTO_DESTINO")}}) {
        // Copied into an ordinary variable because a lambda cannot capture a structured binding
        // before C++20. The copy of the name field below has the same reason.
        TDBLookupField *field = porto;
        field->setSearch([this, field]() -> QVariant {
            // The search acts only while its button is enabled (ports of a proforma).
            if (!field->button()->isEnabled())
                return {};
            return TDBLookupField::searchWords(QString::fromUtf8(sql::PesquisaPortoModo),
                                               {{QStringLiteral("modo_transporte"), modo()}});
        });
        const QString nameField = name;
        field->setLeaveCheck([this, field, nameField] { return edtPortoExit(field, nameField); });
        field->place(grid, row++, 4);
    }
    Despachante = new TDBLookupField(ds, QStringLiteral("Despachante"), QStringLiteral("CODIGO_DESPACHANTE"),
                                     QStringLiteral("RAZAO_SOCIAL_DESPACHANTE"), page);
    setTranslatedText(Despachante->label(), context(), QT_TR_NOOP("Despachante"));
    Despachante->setSearch([] { return TDBLookupField::searchWords(QString::fromUtf8(sql::PesquisaDespachante)); });
    // The name of the forwarding agent does not depend on the transport mode, so a fixed statement
    // is enough here, where the carrier and the ports need a leave check that passes the mode
    // along.
    Despachante->setNameLookup(QString::fromUtf8(sql::Despachante), FaturasOrdem::msgDespachanteInativo());
    Despachante->place(grid, row++, 4);
    EmpresaFaturamento = new TDBLookupField(ds, QStringLiteral("EmpresaFaturamento"), QStringLiteral("CODIGO_EMPRESA_FATURAMENTO"),
                                            QStringLiteral("DESC_EMPRESA_FATURAMENTO"), page);
    setTranslatedText(EmpresaFaturamento->label(), context(), QT_TR_NOOP("Empresa Faturamento"));
    EmpresaFaturamento->setSearch([] { return TDBLookupField::searchWords(QString::fromUtf8(sql::PesquisaEmpresa)); });
    EmpresaFaturamento->setNameLookup(QString::fromUtf8(sql::Empresa), QString());
    EmpresaFaturamento->place(grid, row++, 4);

    // Vessel, dead lines, transport document and dates.
    edtNavio = edit(ds, "NOME_NAVIO", page);
    // Created without text because its wording depends on the mode: aplicaModo() writes "Navio",
    // "No. Vôo" or "No. Veículo". The captions of the transport document's number and date are
    // handled the same way.
    lbNavio = new QLabel(page);
    lbNavio->setBuddy(edtNavio);
    edtDeadLineCarga = date(ds, "DEAD_LINE_CARGA", page);
    lbDeadLineCarga = label(page, QT_TR_NOOP("Dead Line Carga"), edtDeadLineCarga);
    auto *deadLineDraft = date(ds, "DEAD_LINE_DRAFT", page);
    grid->addWidget(lbNavio, row, 0);
    grid->addWidget(edtNavio, row, 1);
    grid->addWidget(lbDeadLineCarga, row, 2);
    grid->addWidget(edtDeadLineCarga, row, 3);
    grid->addWidget(label(page, QT_TR_NOOP("Dead Line Draft"), deadLineDraft), row, 4);
    grid->addWidget(deadLineDraft, row++, 5);
    edtNumeroBL = edit(ds, "NUMERO_BL", page);
    lbNumeroBL = new QLabel(page);
    lbNumeroBL->setBuddy(edtNumeroBL);
    edtDataBL = date(ds, "DATA_BL", page);
    lbDataBL = new QLabel(page);
    lbDataBL->setBuddy(edtDataBL);
    auto *entrega = date(ds, "DATA_ENTREGA_DOCUMENTO", page);
    grid->addWidget(lbNumeroBL, row, 0);
    grid->addWidget(edtNumeroBL, row, 1);
    grid->addWidget(lbDataBL, row, 2);
    grid->addWidget(edtDataBL, row, 3);
    grid->addWidget(label(page, QT_TR_NOOP("Entrega Documentos"), entrega), row, 4);
    grid->addWidget(entrega, row++, 5);
    auto *saida = date(ds, "DATA_EXPECTATIVA_SAIDA", page);
    auto *chegada = date(ds, "DATA_EXPECTATIVA_CHEGADA", page);
    edtValorPrevisto = number(ds, "VALOR_PREVISTO", 2, page);
    grid->addWidget(label(page, QT_TR_NOOP("Expectativa Saída"), saida), row, 0);
    grid->addWidget(saida, row, 1);
    grid->addWidget(label(page, QT_TR_NOOP("Expectativa Chegada"), chegada), row, 2);
    grid->addWidget(chegada, row, 3);
    grid->addWidget(label(page, QT_TR_NOOP("Valor Previsto"), edtValorPrevisto), row, 4);
    grid->addWidget(edtValorPrevisto, row++, 5);

    // The export declaration.
    auto *declaracao = new QGroupBox(page);
    declaracao->setObjectName(QStringLiteral("gbDeclaracao"));
    setTranslatedTitle(declaracao, context(), QT_TR_NOOP("Declaração Exportação"));
    auto *dg = new QGridLayout(declaracao);
    auto *numeroDe = edit(ds, "NUMERO_DECLARACAO_EXP", declaracao);
    auto *dataDe = date(ds, "DATA_DECLARACAO_EXP", declaracao);
    // The record keeps the CODIGO of the chosen type while the list shows its DESCRICAO. The rows
    // come from Q_TipoDeclaracao, which is reopened at each show.
    cbTipoDeclaracao = new TDBLookupComboBox(ds, QStringLiteral("TIPO_DECLARACAO_EXP"), DS_TipoDeclaracao,
                                             QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), declaracao);
    cbTipoDeclaracao->setObjectName(QStringLiteral("cbTipoDeclaracao"));
    cbTipoDeclaracao->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbTipoDeclaracao->setMinimumWidth(280);
    auto *averbacao = date(ds, "DATA_AVERBACAO_SD", declaracao);
    auto *ruc = edit(ds, "NUMERO_RUC", declaracao);
    dg->addWidget(label(declaracao, QT_TR_NOOP("Número DE"), numeroDe), 0, 0);
    dg->addWidget(numeroDe, 0, 1);
    dg->addWidget(label(declaracao, QT_TR_NOOP("Data DE"), dataDe), 0, 2);
    dg->addWidget(dataDe, 0, 3);
    dg->addWidget(label(declaracao, QT_TR_NOOP("Tipo Exportação"), cbTipoDeclaracao), 0, 4);
    dg->addWidget(cbTipoDeclaracao, 0, 5);
    dg->addWidget(label(declaracao, QT_TR_NOOP("Data Averbação"), averbacao), 1, 0);
    dg->addWidget(averbacao, 1, 1);
    dg->addWidget(label(declaracao, QT_TR_NOOP("Número RUC"), ruc), 1, 2);
    dg->addWidget(ruc, 1, 3);
    grid->addWidget(declaracao, row++, 0, 1, 6);

    // Freight and value of the invoice.
    txtFrete = text(ds, "VALOR_FRETE", page);
    txtValor = text(ds, "VALOR_MOEDA_VENDA", page);
    // The caption carries the currency sign of the order, so retranslateUi() writes it and not the
    // label() helper.
    lbValor = new QLabel(page);
    lbValor->setObjectName(QStringLiteral("lbValor"));
    grid->addWidget(label(page, QT_TR_NOOP("Frete")), row, 0);
    grid->addWidget(txtFrete, row, 1);
    grid->addWidget(lbValor, row, 2);
    grid->addWidget(txtValor, row++, 3);

    // The order's data and the totals side by side.
    auto *bottom = new QHBoxLayout;
    gbOrdem = new QGroupBox(page);
    gbOrdem->setObjectName(QStringLiteral("gbOrdem"));
    setTranslatedTitle(gbOrdem, context(), QT_TR_NOOP("Dados da Ordem de Venda"));
    auto *og = new QGridLayout(gbOrdem);
    // Each entry pairs the member to fill with its object name and its caption. The loop creates
    // the label through the member's address, so a further order field needs an entry here and a
    // line in showOrdem().
    const std::pair<QLabel **, std::pair<const char *, const char *>> ordem[] = {
        {&txtOrdemNumero, {"txtOrdemNumero", QT_TR_NOOP("N°")}},
        {&txtOrdemDescricao, {"txtOrdemDescricao", QT_TR_NOOP("Descrição")}},
        {&txtOrdemEmpresa, {"txtOrdemEmpresa", QT_TR_NOOP("Empresa")}},
        {&txtOrdemRefFrigorifico, {"txtOrdemRefFrigorifico", QT_TR_NOOP("N° Ref. Frigorífico")}},
        {&txtOrdemRefCliente, {"txtOrdemRefCliente", QT_TR_NOOP("N° Ref. Cliente")}},
        {&txtOrdemShippingMarks, {"txtOrdemShippingMarks", QT_TR_NOOP("Shipping Marks")}},
    };
    int r = 0;
    for (const auto &[target, names] : ordem) {
        *target = value(names.first, gbOrdem);
        og->addWidget(label(gbOrdem, names.second), r, 0);
        og->addWidget(*target, r++, 1);
    }
    og->setColumnStretch(1, 1);
    bottom->addWidget(gbOrdem, 2);
    auto *totais = new QGroupBox(page);
    totais->setObjectName(QStringLiteral("gbTotais"));
    auto *tg = new QGridLayout(totais);
    // The same scheme for the totals, whose texts come from calculaTotais(). The figures are
    // aligned to the right so that their decimals line up.
    const std::pair<QLabel **, std::pair<const char *, const char *>> totals[] = {
        {&txtAdiantamento, {"txtAdiantamento", QT_TR_NOOP("Adiantamento")}},
        {&txtValorLiquido, {"txtValorLiquido", QT_TR_NOOP("Valor Líquido")}},
        {&txtComissao, {"txtComissao", QT_TR_NOOP("Comissão")}},
        {&txtValorTotal, {"txtValorTotal", QT_TR_NOOP("Valor Total")}},
        {&txtSaldoAplicar, {"txtSaldoAplicar", QT_TR_NOOP("Saldo a Aplicar")}},
    };
    // The totals have a grid of their own, so their rows start again from 0.
    r = 0;
    for (const auto &[target, names] : totals) {
        *target = value(names.first, totais);
        (*target)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tg->addWidget(label(totais, names.second), r, 0);
        tg->addWidget(*target, r++, 1);
    }
    bottom->addWidget(totais, 1);
    grid->addLayout(bottom, row++, 0, 1, 6);

    mmObservacao = new TDBMemo(ds, QStringLiteral("OBSERVACAO"), page);
    mmObservacao->setObjectName(QStringLiteral("mmObservacao"));
    // Lets the Tab key move on to the next control instead of writing a tab character into the
    // notes.
    mmObservacao->setTabChangesFocus(true);
    grid->addWidget(label(page, QT_TR_NOOP("Observações"), mmObservacao), row, 0, Qt::AlignTop);
    grid->addWidget(mmObservacao, row++, 1, 1, 5);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);
    return page;
}

// The commission editors work on the same invoice record as the general tab, so there is a single
// edit state and a single save for both pages.
QWidget *TF_OrdemVendaExportacaoDetalheInvoice::buildComissao()
{
    data::DataSource *ds = m_faturas.DS_Invoice;
    auto *page = new QWidget(PageControl);
    page->setObjectName(QStringLiteral("tsComissao"));
    auto *grid = new QGridLayout(page);
    Agente = new TDBLookupField(ds, QStringLiteral("Agente"), QStringLiteral("CODIGO_AGENTE"), QStringLiteral("RAZAO_SOCIAL"), page);
    setTranslatedText(Agente->label(), context(), QT_TR_NOOP("Comag"));
    Agente->setSearch([] { return TDBLookupField::searchWords(QString::fromUtf8(sql::PesquisaAgente)); });
    Agente->setLeaveCheck([this] { return edtAgenteExit(); });
    Agente->place(grid, 0, 2);
    edtPercentual = new TDBNumEdit(ds, QStringLiteral("PERCENTUAL_COMISSAO"), page);
    edtPercentual->setObjectName(QStringLiteral("edtPercentual"));
    edtPercentual->setDecimals(2);
    edtPercentual->setMaximumWidth(90);
    grid->addWidget(label(page, QT_TR_NOOP("Percentual"), edtPercentual), 1, 0);
    grid->addWidget(edtPercentual, 1, 1, Qt::AlignLeft);
    rgTipoComissao = new TDBRadioGroup(ds, QStringLiteral("TIPO_COMISSAO"), QString(), page);
    rgTipoComissao->setObjectName(QStringLiteral("rgTipoComissao"));
    setTranslatedTitle(rgTipoComissao, context(), QT_TR_NOOP("Tipo"));
    // Codes kept in TIPO_COMISSAO; retranslateUi() captions them by position. "S" is the third one
    // and so gets the third caption, "Sem Comissão"; a code inserted in between shifts the
    // captions after it.
    for (const char *v : {"G", "R", "S", "P", "D"})
        rgTipoComissao->addItem(QString(), QString::fromLatin1(v));
    rgTipoComissao->setColumns(3);
    grid->addWidget(rgTipoComissao, 2, 0, 1, 4);
    connectGuarded(rgTipoComissao, &TDBRadioGroup::itemClicked, this, [this] { rgTipoComissaoClick(); });
    mmDadosBancoComissao = new TDBMemo(ds, QStringLiteral("DADOS_BANCO_COMISSAO"), page);
    mmDadosBancoComissao->setObjectName(QStringLiteral("mmDadosBancoComissao"));
    mmDadosBancoComissao->setTabChangesFocus(true);
    grid->addWidget(label(page, QT_TR_NOOP("Dados Bancários"), mmDadosBancoComissao), 3, 0, Qt::AlignTop);
    grid->addWidget(mmDadosBancoComissao, 3, 1, 1, 3);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

// Also called from FormShow, because some captions depend on data and not just on the language:
// those of the transport mode and the currency sign next to the value.
void TF_OrdemVendaExportacaoDetalheInvoice::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhes Invoice"));
    // Without the tabs there is nothing to caption yet; the code below uses editors that build()
    // creates.
    if (!PageControl)
        return;
    const QStringList tabs{tr("Geral"), tr("Comissão"), tr("Envio de Documentos"), tr("Histórico"), tr("Pedidos Gerados")};
    for (int i = 0; i < tabs.size() && i < PageControl->count(); ++i)
        PageControl->setTabText(i, tabs.at(i));
    // Same order as the values added in buildGeral(); at() needs a caption for every button of the
    // group.
    const QStringList modes{tr("Marítimo"), tr("Aéreo"), tr("Rodoviário")};
    for (int i = 0; i < rgModoTransporte->count(); ++i)
        rgModoTransporte->button(i)->setText(modes.at(i));
    const QStringList commissionTypes{tr("Conta Gráfica"), tr("Remeter"), tr("Sem Comissão"),
                                      tr("Pago em Território Nacional"), tr("Deduzido da Fatura")};
    for (int i = 0; i < rgTipoComissao->count(); ++i)
        rgTipoComissao->button(i)->setText(commissionTypes.at(i));
    aplicaModo();
    // The currency sign comes from the order, not from the invoice. With "US$" the caption becomes
    // "Valor (US$)"; without an open order the parentheses stay empty.
    const QVariant cifra = m_ordem && m_ordem->dataset() && m_ordem->dataset()->isActive()
                               ? m_ordem->dataset()->findField(QStringLiteral("CIFRA_MOEDA")).value()
                               : QVariant();
    lbValor->setText(tr("Valor (") + cifra.toString() + QLatin1Char(')'));
}

// An inactive query or an empty field yields "M", so the searches, lookups and captions have a
// mode to work with even on a record where none has been chosen.
QString TF_OrdemVendaExportacaoDetalheInvoice::modo() const
{
    const data::Dataset &q = m_faturas.Q_Invoice;
    const QString m = q.isActive() ? q.field(Modo).asString() : QString();
    return m.isEmpty() ? QStringLiteral("M") : m;
}

// Six captions in a fixed order: carrier, origin, destination, vessel or its counterpart, document
// number, document date. aplicaModo() picks them by index, so each branch must return all six in
// this order. Any mode other than "A" and "R" gets the sea wording.
QStringList TF_OrdemVendaExportacaoDetalheInvoice::legendasDoModo(const QString &modo)
{
    if (modo == QLatin1String("A"))
        return {tr("Companhia Aérea"), tr("Aeroporto Origem"), tr("Aeroporto Destino"), tr("No. Vôo"), tr("Número AWB"),
                tr("Data AWB")};
    if (modo == QLatin1String("R"))
        return {tr("Transportadora"),     tr("Local Embarque"),         tr("Local Desembarque"),
                tr("No. Veículo"), tr("Número Doc. Transporte"), tr("Data Doc. Transporte")};
    return {tr("Companhia Marítima"), tr("Porto Origem"), tr("Porto Destino"), tr("Navio"), tr("Número BL"), tr("Data BL")};
}

void TF_OrdemVendaExportacaoDetalheInvoice::aplicaModo()
{
    const QString m = modo();
    const QStringList legendas = legendasDoModo(m);
    Companhia->label()->setText(legendas.at(0));
    PortoOrigem->label()->setText(legendas.at(1));
    PortoDestino->label()->setText(legendas.at(2));
    lbNavio->setText(legendas.at(3));
    lbNumeroBL->setText(legendas.at(4));
    lbDataBL->setText(legendas.at(5));
    // Road transport shows no cargo dead line. Only the widgets are hidden: the value in the
    // record is left as it is, and the draft dead line stays visible in every mode.
    const bool deadLine = m != QLatin1String("R");
    lbDeadLineCarga->setVisible(deadLine);
    edtDeadLineCarga->setVisible(deadLine);
}

// Without integration (0) editing is allowed whatever the flag says: (0, false) permits it, (1,
// false) forbids it, (1, true) permits it. FormShow turns the result into enabled or disabled
// controls, so this must be called before the dialog is shown.
void TF_OrdemVendaExportacaoDetalheInvoice::setIntegracao(int integracao, bool permiteEditarInvoice)
{
    m_integracao = integracao;
    m_permiteEditar = integracao == 0 || permiteEditarInvoice;
}

void TF_OrdemVendaExportacaoDetalheInvoice::FormShow()
{
    TF_DetailGrid5::FormShow();
    // Closed and opened again so that each show reads the current declaration types instead of the
    // rows of the previous one.
    Q_TipoDeclaracao.close();
    Q_TipoDeclaracao.open();
    tsPedidosGerados->limpa();
    {
        // Returning to the first tab is not a tab change by the user, so the signal is held back,
        // but only within this block.
        const QSignalBlocker block(PageControl);
        PageControl->setCurrentWidget(tsGeral);
    }
    // The invoice and the order may differ from those of the last show, so the captions that
    // depend on them are written again.
    retranslateUi();
    showOrdem();
    calculaTotais();
    // Comes after the base class's FormShow, so that the invoice's own restrictions are applied on
    // top of what the base class has set up.
    applyRules();
    tsEnvioDocumentos->aplicaDireitos(m_permiteEditar);
    tsHistorico->aplicaDireitos(m_permiteEditar);
    // The default agent, checked as if it had been typed.
    if (m_faturas.agentePadrao() && !isRecordLocked() && m_faturas.Q_Invoice.isEditing())
        edtAgenteExit();
}

// Loads a tab's data as it comes to the front. The general and commission tabs need nothing here,
// being bound to the invoice. The history gets no id because it was given DS_Invoice when it was
// built; the other two receive the id, which is a null value while the query is inactive.
void TF_OrdemVendaExportacaoDetalheInvoice::PageControlChange()
{
    const QVariant id = m_faturas.Q_Invoice.isActive() ? m_faturas.Q_Invoice.field(QStringLiteral("ID_INVOICE")).value() : QVariant();
    QWidget *page = PageControl->currentWidget();
    if (page == tsEnvioDocumentos)
        tsEnvioDocumentos->reabre(id);
    else if (page == tsHistorico)
        tsHistorico->reabre();
    else if (page == tsPedidosGerados)
        tsPedidosGerados->carregaSeNecessario(id);
}

// The callback the bank sending and history tabs use to store the invoice from within their own
// work. The bank tab receives the result; for the history tab it is dropped.
bool TF_OrdemVendaExportacaoDetalheInvoice::gravaEEdita()
{
    return gravaEEditaRegistro(*this);
}

// Copies the order's data into the unbound labels. Every label is written on each call, so nothing
// of a previously shown order remains.
void TF_OrdemVendaExportacaoDetalheInvoice::showOrdem()
{
    const data::Dataset *o = m_ordem ? m_ordem->dataset() : nullptr;
    // Gives an empty text when there is no order dataset, when it is closed or when it lacks the
    // field, so the lines below need no checks of their own.
    auto v = [o](const char *field) {
        if (!o || !o->isActive())
            return QString();
        const data::Field f = o->findField(QString::fromLatin1(field));
        return f.isValid() ? f.asString() : QString();
    };
    txtOrdemNumero->setText(v("ID_ORDEM_VENDA"));
    txtOrdemDescricao->setText(v("DESCRICAO"));
    const QString empresa = v("CODIGO_EMPRESA");
    // The name is looked up only when there is a company code. Code 10 with the name "ABC" shows
    // "10 - ABC"; without a name the code stands alone.
    const QString nome = empresa.isEmpty() ? QString()
                                           : data::BuscaValor(*m_faturas.Q_Invoice.connection(), QStringLiteral("velta_fis.empresa"),
                                                              QStringLiteral("razao_social"), QStringLiteral("codigo_empresa"),
                                                              empresa)
                                                 .toString();
    txtOrdemEmpresa->setText(nome.isEmpty() ? empresa : empresa + QStringLiteral(" - ") + nome);
    txtOrdemRefFrigorifico->setText(v("NUMERO_REFERENCIA_FRIGORIFICO"));
    txtOrdemRefCliente->setText(v("NUMERO_REFERENCIA_CLIENTE"));
    txtOrdemShippingMarks->setText(v("SHIPPING_MARKS"));
}

// Goes from the general to the particular: first both tabs are switched as a whole, then single
// fields are restricted. The order matters, since switching a whole tab afterwards could undo the
// restrictions on its fields.
void TF_OrdemVendaExportacaoDetalheInvoice::applyRules()
{
    // The integrated invoice changes only where the company allows it.
    HabilitaControles(tsGeral, m_permiteEditar && !isRecordLocked());
    HabilitaControles(tsComissao, m_permiteEditar && !isRecordLocked());
    if (!m_permiteEditar) {
        // New and save can be reached from the buttons and from the menu, so both ways are
        // switched off together.
        enableControl(B_Novo, false);
        enableControl(B_Grava, false);
        enableAction(Novo1, false);
        enableAction(Grava1, false);
    }
    // Automatic numbering: the number is the counter's.
    const bool automatica = m_faturas.numeracaoAutomatica();
    setEditable(edtNumeroInvoice, !automatica);
    if (automatica) {
        // Takes the editor's own palette and changes just the background to the button colour, so
        // the field looks locked as well.
        QPalette p = edtNumeroInvoice->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Button));
        edtNumeroInvoice->setPalette(p);
    } else {
        // An empty palette returns the field to its inherited colours; without it the grey of an
        // earlier show with automatic numbering would remain.
        edtNumeroInvoice->setPalette(QPalette());
    }
    // The ports of a proforma user are taken over; they may be entered only while empty.
    if (m_faturas.parameterIs(QStringLiteral("UTILIZA_PROFORMA"), 1)) {
        // Each port is judged alone: with the origin filled and the destination empty, only the
        // destination can be entered. The button's state matters beyond its looks, because the
        // port search in buildGeral() tests it before it runs.
        for (TDBLookupField *porto : {PortoOrigem, PortoDestino}) {
            const bool vazio = !isSet(porto->code()->dataLink()->value());
            setEditable(porto->code(), vazio);
            enableControl(porto->button(), vazio);
        }
    }
    // An invoice with a billed sales order keeps its invoicing company.
    const bool faturada = m_faturas.Q_Invoice.state() != data::DatasetState::Insert && m_faturas.faturada();
    // A record still being inserted skips the faturada() query and keeps the company open. Code
    // and button are locked together, as either one could change the company.
    setEditable(EmpresaFaturamento->code(), !faturada);
    enableControl(EmpresaFaturamento->button(), !faturada);
}

// Takes the value from the invoice and the commission percentage from the order, not the
// percentage on the commission tab. Whatever is closed or absent counts as 0. The labels are
// unbound, so the figures stay as computed until the next call.
void TF_OrdemVendaExportacaoDetalheInvoice::calculaTotais()
{
    const data::Dataset &q = m_faturas.Q_Invoice;
    const double valor = q.isActive() ? q.field(QStringLiteral("VALOR_MOEDA_VENDA")).asDouble() : 0;
    const data::Dataset *o = m_ordem ? m_ordem->dataset() : nullptr;
    const double percentual =
        o && o->isActive() ? o->findField(QStringLiteral("PERCENTUAL_COMISSAO")).asDouble() : 0;
    const FaturasOrdem::Totais t = FaturasOrdem::calculaTotais(valor, 0, 0, percentual);
    txtAdiantamento->setText(money(t.adiantamento));
    txtValorLiquido->setText(money(t.liquido));
    txtComissao->setText(money(t.comissao));
    txtValorTotal->setText(money(t.total));
    txtSaldoAplicar->setText(money(t.saldo));
}

bool TF_OrdemVendaExportacaoDetalheInvoice::edtCompanhiaExit()
{
    return nomeDoModo(sql::Companhia, QStringLiteral("ID_COMPANHIA_TRANSPORTE"), QStringLiteral("COMPANHIA_TRANSPORTE"));
}

// Reads the code field's name from the port's own data link, which lets one method serve both
// origin and destination.
bool TF_OrdemVendaExportacaoDetalheInvoice::edtPortoExit(TDBLookupField *porto, const QString &nameField)
{
    return nomeDoModo(sql::PortoModo, porto->code()->dataLink()->field().name(), nameField);
}

// Fills the name that belongs to a typed code, looked up with the current mode. It returns true on
// every path, so an unknown code does not hold the user in the field.
bool TF_OrdemVendaExportacaoDetalheInvoice::nomeDoModo(const char *statement, const QString &codeField,
                                                       const QString &nameField)
{
    data::Dataset &q = m_faturas.Q_Invoice;
    // Outside insert or edit the record must not be written to, so leaving the field has no
    // effect.
    if (!q.isEditing())
        return true;
    const QVariant codigo = q.field(codeField).value();
    // Stays an empty value when the code is blank. It is written all the same, so that removing a
    // code also removes the old name.
    QVariant nome;
    if (isSet(codigo))
        nome = q.connection()->scalar(QString::fromUtf8(statement),
                                      {{QStringLiteral("codigo"), codigo}, {QStringLiteral("modo_transporte"), modo()}});
    q.field(nameField).setValue(nome);
    return true;
}

// Unlike nomeDoModo(), the outcome of the lookup is passed on as the result of the leave check.
// FormShow also calls this for the default agent, where the result is not used.
bool TF_OrdemVendaExportacaoDetalheInvoice::edtAgenteExit()
{
    return Agente->lookUpName(QString::fromUtf8(sql::Agente), FaturasOrdem::msgAgenteInativo());
}

// With "S" (no commission) the percentage becomes 0 and the bank data is emptied; the other types
// change nothing. The code is read from the record, not from the button, so the group must have
// written its choice before the click is reported. Going back to another type does not bring the
// old values back.
void TF_OrdemVendaExportacaoDetalheInvoice::rgTipoComissaoClick()
{
    data::Dataset &q = m_faturas.Q_Invoice;
    if (!q.isEditing() || q.field(QStringLiteral("TIPO_COMISSAO")).asString() != QLatin1String("S"))
        return;
    q.field(QStringLiteral("PERCENTUAL_COMISSAO")).setValue(0);
    q.field(QStringLiteral("DADOS_BANCO_COMISSAO")).clear();
}

// When the store fails, m_faturas is told through naoNumerada() before the error goes on. The bare
// throw passes on the original exception with its type, so callers such as FormClose still see the
// failure.
void TF_OrdemVendaExportacaoDetalheInvoice::Grava()
{
    try {
        TF_DetailGrid5::Grava();
    } catch (...) {
        m_faturas.naoNumerada();
        throw;
    }
}

bool TF_OrdemVendaExportacaoDetalheInvoice::FormClose()
{
    // Without the integration the invoice being edited is stored as the dialog closes.
    if (m_integracao == 0 && !isRecordLocked() && MainTable && MainTable->isEditing() && !NO_Update) {
        // The leave check of the current field runs before the store, and a refusal keeps the
        // dialog open. If Grava() throws, the method is left here and the tabs below are not
        // closed.
        if (!ExecutaOnExit())
            return false;
        Grava();
    }
    if (!TF_DetailGrid5::FormClose())
        return false;
    // The tabs are closed last, once nothing can refuse any more; closed earlier, they would stand
    // without data in a dialog that stays open.
    tsEnvioDocumentos->fecha();
    tsHistorico->fecha();
    return true;
}

} // namespace velta::screens::order_lines
