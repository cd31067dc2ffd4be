/*
 * Builds the sales tab of an export order: a header frame of references and look-ups above four
 * tab pages for negotiation, conditions, bank data and requirements. Nearly every editor is bound
 * by field name to the record source of the DetailContext, so data moves between widget and record
 * without copying code here. The constructor fixes the order: the week list is fetched first,
 * build() creates the widgets and then wires them, and retranslateUi() fills in the texts that do
 * not translate themselves. Each look-up is created, captioned and placed by a page builder, and
 * gets its search and leave check only at the end of build(). Small local helpers keep object
 * names, translation context and grid placement uniform.
 */
#include "screens/export_order/VendaPanel.h"

#include "data/SharedRoutines.h"
#include "framework/core/ControlAccess.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/LeaveChecks.h"
#include "framework/core/StandardIcon.h"
#include "framework/core/TranslatedText.h"
#include "framework/editors/TDBCheckBox.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupComboBox.h"
#include "framework/editors/TDBLookupField.h"
#include "framework/editors/TDBMemo.h"
#include "framework/editors/TDBNumEdit.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/editors/VendaYearEdit.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "screens/export_order/DetailContext.h"
#include "screens/export_order/VendaSql.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

using namespace velta::framework::core;
using namespace velta::framework::editors;
using namespace velta::framework::search;

namespace velta::screens::export_order {
using namespace velta;
using framework::editors::TDBEdit;
using framework::editors::TDBMemo;
namespace sql = velta::screens::export_order::venda_sql;

namespace {

// The panel's texts are in its translation context and follow the language by themselves.
const char *context()
{
    // The class name taken from the meta-object is also the context that tr() uses in this class,
    // so texts set through the helpers and texts set through tr() are found under the same
    // translation context.
    return VendaPanel::staticMetaObject.className();
}

// The text is the untranslated source string, marked with QT_TR_NOOP at the call so that the
// translation tools collect it. The buddy has to exist already, which is why the builders create
// the editor before its label.
QLabel *label(QWidget *parent, const char *text, QWidget *buddy)
{
    return translatedLabel(parent, context(), text, buddy);
}

// makeLookup() takes no caption, so each look-up needs one call of this after it is made.
void caption(const VendaPanel::Lookup &lookup, const char *text)
{
    setTranslatedText(lookup.label, context(), text);
}

// A template so that one helper serves both QToolButton and TDBCheckBox.
template <typename Button>
void text(Button *button, const char *text)
{
    setTranslatedText(button, context(), text);
}

// Group boxes carry a title instead of a button text, hence a helper of their own. The bound radio
// groups are passed here too, as they are group boxes themselves.
void title(QGroupBox *box, const char *text)
{
    setTranslatedTitle(box, context(), text);
}

// The object name is derived from the field, so SHIPPER_BL gives mmSHIPPER_BL. Tab is set to move
// on to the next editor, since a plain text editor would otherwise insert a tab character and hold
// the keyboard user in the memo.
TDBMemo *memo(data::DataSource *source, const char *field, QWidget *parent, int maxLength = 0)
{
    auto *m = new TDBMemo(source, QString::fromLatin1(field), parent);
    m->setObjectName(QStringLiteral("mm") + QString::fromLatin1(field));
    m->setMaxLength(maxLength);
    m->setTabChangesFocus(true);
    return m;
}

// The object name follows the field here as well: MARCA gives edtMARCA. A caller that needs
// another name sets it afterwards, as is done for edtBrand.
TDBEdit *edit(data::DataSource *source, const char *field, QWidget *parent)
{
    auto *e = new TDBEdit(source, QString::fromLatin1(field), parent);
    e->setObjectName(QStringLiteral("edt") + QString::fromLatin1(field));
    return e;
}

// Without a focus policy the button is skipped by Tab, and a click on it leaves the keyboard focus
// in the editor that had it.
QToolButton *toolButton(const QString &name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// DS_TipoExportacao keeps the address of Q_TipoExportacao, so the query has to live at least as
// long as the data source. The order inside the body matters as well: buildCondicoes() hands
// m_semanas to the week combos, and retranslateUi() dereferences widgets that build() creates.
VendaPanel::VendaPanel(DetailContext &context, QWidget *parent)
    : DetailTabPanel(context, QStringLiteral("VendaPanel"), parent)
    , Q_TipoExportacao(context.connection())
    , DS_TipoExportacao(&Q_TipoExportacao)
{
    Q_TipoExportacao.setSql(QString::fromUtf8(sql::Q_TipoExportacao));
    m_semanas = m_context.shipmentWeeks();
    build();
    retranslateUi();
    // focusChanged reports every focus move in the application, so the handler filters for the
    // moment the commission group is entered. Going from edtMarca to the agent code counts; going
    // on from the agent code to the percentage does not, because the old widget is inside too. A
    // null new widget is ignored, while a null old one, as when the window becomes active again,
    // counts as coming from outside. With this as context object the connection ends with the
    // panel.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now && gbComissao->isAncestorOf(now) && !(old && gbComissao->isAncestorOf(old)))
            guard(this, [this] { commissionGroupEntered(); });
    });
}

VendaPanel::~VendaPanel() = default;

// ---------------------------------------------------------------- layout

VendaPanel::Lookup VendaPanel::makeLookup(QWidget *parent, const QString &name, const QString &codeField,
                                          const QString &nameField)
{
    // The field is tied to two columns of the record, one for the code and one for the name beside
    // it. The returned Lookup only gathers pointers to the field and its parts, so the rest of the
    // panel can reach the code editor or label directly. Captioning, placing and wiring are left
    // to the caller.
    auto *field = new framework::editors::TDBLookupField(m_context.recordSource(), name, codeField, nameField, parent);
    return Lookup{field, field->label(), field->code(), field->button(), field->name()};
}

namespace {

// label | code and button | name, on one row of a grid from the column given.
void place(QGridLayout *grid, int row, const VendaPanel::Lookup &l, int nameSpan = 1, int column = 0)
{
    // The column shifts the whole group: Moeda, placed with row 1 and column 3, stands to the
    // right of Pais, which starts at column 0 of the same row. The name span widens only the last
    // part.
    l.field->place(grid, row, nameSpan, column);
}

} // namespace

// The frame and the pages are created first, because the page builders use them as parents. All
// wiring follows after the last builder, since it needs the look-ups and buttons of every page to
// exist.
void VendaPanel::build()
{
    auto *layout = new QVBoxLayout(this);
    auto *upper = new QFrame(this);
    upper->setObjectName(QStringLiteral("pnSuperior"));
    buildUpperPanel(upper);
    layout->addWidget(upper);

    pcVenda = new QTabWidget(this);
    pcVenda->setObjectName(QStringLiteral("pcVenda"));
    tsNegociacao = new QWidget;
    tsNegociacao->setObjectName(QStringLiteral("tsNegociacao"));
    tsCondicoes = new QWidget;
    tsCondicoes->setObjectName(QStringLiteral("tsCondicoes"));
    tsDadosBancarios = new QWidget;
    tsDadosBancarios->setObjectName(QStringLiteral("tsDadosBancarios"));
    tsExigencias = new QWidget;
    tsExigencias->setObjectName(QStringLiteral("tsExigencias"));
    // The tabs are added with empty titles, which retranslateUi() sets. addTab() also makes the
    // tab widget the parent of the page, which was created without one.
    pcVenda->addTab(tsNegociacao, QString());
    pcVenda->addTab(tsCondicoes, QString());
    pcVenda->addTab(tsDadosBancarios, QString());
    pcVenda->addTab(tsExigencias, QString());
    buildNegociacao();
    buildCondicoes();
    buildDadosBancarios();
    buildExigencias();
    layout->addWidget(pcVenda, 1);

    // The look-ups: search list, leave check.
    const auto country = [this] { return data::Params{{QStringLiteral("codigo_pais"), value(QStringLiteral("CODIGO_PAIS"))}}; };
    // The callbacks run later, when the user searches or leaves the field, so they capture this
    // and read the record at that time. This also holds for country, which is copied into two of
    // them and reads CODIGO_PAIS afresh on each call.
    wireLookup(Pais, [this] { return openSearch(sql::PesquisaPais); }, [this] { return edtPaisExit(); });
    wireLookup(Moeda, [this] { return openSearch(sql::PesquisaMoeda); }, [this] { return edtMoedaExit(); });
    wireLookup(
        DestinoAbate,
        [this, country] {
            // The destination list is filtered by country, so without a country code the user gets
            // a message and no search is opened. The empty QVariant stands for no choice made.
            if (!hasCode(QStringLiteral("CODIGO_PAIS"))) {
                Dialogs::warning(tr("Informe um País"));
                return QVariant();
            }
            return openSearch(sql::PesquisaDestinoAbate, country());
        },
        [this] { return edtDestinoAbateExit(); });
    wireLookup(Idioma, [this] { return openSearch(sql::PesquisaIdioma); }, [this] { return edtIdiomaExit(); });
    // Importer, consignee and notified party are all picked from the same customer search. They
    // differ in the record fields they are bound to and in their leave checks.
    wireLookup(Importador, [this] { return openSearch(sql::PesquisaCliente); }, [this] { return edtImportadorExit(); });
    wireLookup(Consignatario, [this] { return openSearch(sql::PesquisaCliente); },
               [this] { return edtConsignatarioExit(); });
    wireLookup(Notificado, [this] { return openSearch(sql::PesquisaCliente); }, [this] { return edtNotificadoExit(); });
    wireLookup(Despachante, [this] { return openSearch(sql::PesquisaDespachante); },
               [this] { return edtDespachanteExit(); });
    wireLookup(Comprador, [this] { return openSearch(sql::PesquisaComprador); }, [this] { return edtCompradorExit(); });
    wireLookup(Agente, [this] { return openSearch(sql::PesquisaAgente); }, [this] { return edtAgenteExit(); });
    wireLookup(FormaPagamento, [this] { return openSearch(sql::PesquisaFormaPagamento); },
               [this] { return edtFormaPagamentoExit(); });
    wireLookup(
        Porto,
        [this, country] {
            // Ports depend on the country in the same way as the slaughter destination, so this
            // search also stops before the query when CODIGO_PAIS has no code.
            if (!hasCode(QStringLiteral("CODIGO_PAIS"))) {
                Dialogs::error(tr("Informe o País de Origem!"));
                return QVariant();
            }
            return openSearch(sql::PesquisaPorto, country());
        },
        [this] { return edtPortoExit(); });
    wireLookup(Incoterms, [this] { return openSearch(sql::PesquisaIncoterms); }, [this] { return edtIncotermsExit(); });
    wireLookup(Banco, [this] { return openSearch(sql::PesquisaBanco); }, [this] { return edtBancoExit(); });
    // F3 in the proforma field reaches its search button whatever its state.
    wireLookup(Proforma, [this] { return pesquisaProforma(); }, [this] { return edtProformaExit(); });
    Proforma.field->enableF3();

    // Each address button opens the complement dialog on its address.
    using Endereco = TF_OrdemVendaExportacaoComplemento::Endereco;
    // The lambda copies which, because the pair it comes from is gone after its pass of the loop
    // while the connection lives on.
    for (auto [button, which] : {std::pair{B_EnderecoImportador, Endereco::Importador},
                                 std::pair{B_EnderecoNotificado, Endereco::Notificado},
                                 std::pair{B_EnderecoConsignatario, Endereco::Consignatario}})
        connectGuarded(button, &QToolButton::clicked, this, [this, which] { m_context.showComplemento(which); });

    // Each bank button has its own handler, matching the one memo it stands beside on the bank
    // data page.
    connectGuarded(B_BancoBrasil, &QToolButton::clicked, this, &VendaPanel::B_BancoBrasilClick);
    connectGuarded(B_BancoExterior, &QToolButton::clicked, this, &VendaPanel::B_BancoExteriorClick);
    connectGuarded(B_BancoCoResponsavel, &QToolButton::clicked, this, &VendaPanel::B_BancoCoResponsavelClick);
}

// The grid has six columns in two halves: 0 to 2 on the left and 3 to 5 on the right. An editor
// without a code and name pair spans the last two columns of its half, so it lines up with the
// look-ups below.
void VendaPanel::buildUpperPanel(QWidget *panel)
{
    data::DataSource *source = m_context.recordSource();
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);

    edtReferenciaFrigorifico = edit(source, "NUMERO_REFERENCIA_FRIGORIFICO", panel);
    edtReferenciaCliente = edit(source, "NUMERO_REFERENCIA_CLIENTE", panel);
    m_lbReferenciaFrigorifico = label(panel, QT_TR_NOOP("No. Referência Frigorífico"), edtReferenciaFrigorifico);
    m_lbReferenciaCliente = label(panel, QT_TR_NOOP("No. Referência Cliente"), edtReferenciaCliente);
    grid->addWidget(m_lbReferenciaFrigorifico, 0, 0);
    grid->addWidget(edtReferenciaFrigorifico, 0, 1, 1, 2);
    grid->addWidget(m_lbReferenciaCliente, 0, 3);
    grid->addWidget(edtReferenciaCliente, 0, 4, 1, 2);

    Pais = makeLookup(panel, QStringLiteral("Pais"), QStringLiteral("CODIGO_PAIS"), QStringLiteral("DESCRICAO_PAIS"));
    Moeda = makeLookup(panel, QStringLiteral("Moeda"), QStringLiteral("CODIGO_MOEDA"), QStringLiteral("DESCRICAO_MOEDA"));
    DestinoAbate = makeLookup(panel, QStringLiteral("DestinoAbate"), QStringLiteral("ID_DESTINO_ABATE"),
                              QStringLiteral("DESCRICAO_DESTINO_ABATE"));
    Proforma = makeLookup(panel, QStringLiteral("Proforma"), QStringLiteral("NUMERO_PROFORMA"),
                          QStringLiteral("IMPORTADOR_PROFORMA"));
    // Capping the code editor leaves the remaining width to the importer name shown beside the
    // proforma number.
    Proforma.code->setMaximumWidth(140);
    Idioma = makeLookup(panel, QStringLiteral("Idioma"), QStringLiteral("ID_IDIOMA"), QStringLiteral("DESCRICAO_IDIOMA"));
    caption(Pais, QT_TR_NOOP("País"));
    caption(Moeda, QT_TR_NOOP("Moeda"));
    caption(DestinoAbate, QT_TR_NOOP("Mercado Destino"));
    caption(Proforma, QT_TR_NOOP("Proforma"));
    caption(Idioma, QT_TR_NOOP("Idioma"));

    // Two columns of look-ups.
    place(grid, 1, Pais);
    place(grid, 1, Moeda, 1, 3);
    place(grid, 2, DestinoAbate);
    place(grid, 2, Proforma, 1, 3);
    place(grid, 3, Idioma);

    // Two sources meet in this combo: the order record holds the chosen value in
    // TIPO_EXPORTACAO_OSGT, and the rows to choose from come from Q_TipoExportacao through
    // DS_TipoExportacao. The query was given its SQL in the constructor before this runs.
    cbTipoExportacao = new framework::editors::TDBLookupComboBox(source, QStringLiteral("TIPO_EXPORTACAO_OSGT"),
                                                        &DS_TipoExportacao, QStringLiteral("COD_TP_EXPORTACAO"),
                                                        QStringLiteral("DESC_TP_EXPORTACAO"), panel);
    cbTipoExportacao->setObjectName(QStringLiteral("cbTipoExportacao"));
    lbTipoExportacao = label(panel, QT_TR_NOOP("Tipo Exportação"), cbTipoExportacao);
    grid->addWidget(lbTipoExportacao, 3, 3);
    grid->addWidget(cbTipoExportacao, 3, 4, 1, 2);
    // Columns 2 and 5 hold the names, so both halves share the spare width equally and the code
    // editors keep their size.
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
}

// The left side of the page uses columns 0 to 2 with one group per row, and the commission box
// fills column 3 beside it.
void VendaPanel::buildNegociacao()
{
    data::DataSource *source = m_context.recordSource();
    QWidget *page = tsNegociacao;
    auto *grid = new QGridLayout(page);

    Importador = makeLookup(page, QStringLiteral("Importador"), QStringLiteral("CODIGO_CLIENTE"),
                            QStringLiteral("RAZAO_SOCIAL_CLIENTE"));
    Consignatario = makeLookup(page, QStringLiteral("Consignatario"), QStringLiteral("CODIGO_CONSIGNATARIO"),
                               QStringLiteral("RAZAO_SOCIAL_CONSIGNATARIO"));
    Notificado = makeLookup(page, QStringLiteral("Notificado"), QStringLiteral("CODIGO_NOTIFICADO"),
                            QStringLiteral("RAZAO_SOCIAL_NOTIFICADO"));
    Despachante = makeLookup(page, QStringLiteral("Despachante"), QStringLiteral("CODIGO_DESPACHANTE"),
                             QStringLiteral("RAZAO_SOCIAL_DESPACHANTE"));
    Comprador = makeLookup(page, QStringLiteral("Comprador"), QStringLiteral("CODIGO_COMPRADOR"),
                           QStringLiteral("NOME_COMPRADOR"));
    caption(Importador, QT_TR_NOOP("Importador"));
    caption(Consignatario, QT_TR_NOOP("Consignatário"));
    caption(Notificado, QT_TR_NOOP("Notificado"));
    caption(Despachante, QT_TR_NOOP("Despachante Padrão"));
    caption(Comprador, QT_TR_NOOP("Comprador"));
    place(grid, 0, Importador);
    place(grid, 1, Consignatario);
    rgTipoConsignatario = new framework::editors::TDBRadioGroup(source, QStringLiteral("TIPO_CONSIGNATARIO"), QString(), page);
    rgTipoConsignatario->setObjectName(QStringLiteral("rgTipoConsignatario"));
    // Only the stored values are given here; the visible texts stay empty until retranslateUi()
    // sets them by position. The order N, P, O therefore has to match its list of consignee texts,
    // and a new value needs a text at the same index.
    for (const char *v : {"N", "P", "O"})
        rgTipoConsignatario->addItem(QString(), QString::fromLatin1(v));
    rgTipoConsignatario->setColumns(3);
    // The choice belongs to the consignee in the row above, so it is shown without a frame or
    // title, starting under the code column.
    rgTipoConsignatario->setBorderless(true);
    grid->addWidget(rgTipoConsignatario, 2, 1, 1, 2);
    place(grid, 3, Notificado);
    place(grid, 4, Despachante);
    place(grid, 5, Comprador);

    mmShipper = memo(source, "SHIPPER_BL", page);
    mmShipper->setMaximumHeight(60);
    m_lbShipper = label(page, QT_TR_NOOP("Shipper"), mmShipper);
    grid->addWidget(m_lbShipper, 6, 0, Qt::AlignTop);
    grid->addWidget(mmShipper, 6, 1, 1, 2);
    edtMarca = edit(source, "MARCA", page);
    m_lbMarca = label(page, QT_TR_NOOP("Marca"), edtMarca);
    grid->addWidget(m_lbMarca, 7, 0);
    grid->addWidget(edtMarca, 7, 1, 1, 2);

    // These are plain tool buttons and not made with toolButton(), so they keep Qt's default focus
    // policy and can be reached with Tab.
    auto *addresses = new QHBoxLayout;
    B_EnderecoImportador = new QToolButton(page);
    B_EnderecoImportador->setObjectName(QStringLiteral("B_EnderecoImportador"));
    B_EnderecoNotificado = new QToolButton(page);
    B_EnderecoNotificado->setObjectName(QStringLiteral("B_EnderecoNotificado"));
    B_EnderecoConsignatario = new QToolButton(page);
    B_EnderecoConsignatario->setObjectName(QStringLiteral("B_EnderecoConsignatario"));
    for (QToolButton *b : {B_EnderecoImportador, B_EnderecoNotificado, B_EnderecoConsignatario}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        addresses->addWidget(b);
    }
    text(B_EnderecoImportador, QT_TR_NOOP("Endereço Importador"));
    text(B_EnderecoNotificado, QT_TR_NOOP("Endereço Notificado"));
    text(B_EnderecoConsignatario, QT_TR_NOOP("Endereço Consignatário"));
    // The stretch takes up the rest of the row and keeps the three buttons together on the left.
    addresses->addStretch(1);
    grid->addLayout(addresses, 8, 0, 1, 3);

    // The commission editors must be children of this box. The focus handler in the constructor
    // recognises them by their ancestor, so an editor parented to the page would not trigger
    // commissionGroupEntered() even if it were drawn in the same place.
    gbComissao = new QGroupBox(page);
    gbComissao->setObjectName(QStringLiteral("gbComissao"));
    title(gbComissao, QT_TR_NOOP("Comissão"));
    auto *commission = new QGridLayout(gbComissao);
    Agente = makeLookup(gbComissao, QStringLiteral("Agente"), QStringLiteral("CODIGO_AGENTE"),
                        QStringLiteral("RAZAO_SOCIAL_AGENTE"));
    caption(Agente, QT_TR_NOOP("Agente"));
    place(commission, 0, Agente, 3);
    edtPercentualComissao = new framework::editors::TDBNumEdit(source, QStringLiteral("PERCENTUAL_COMISSAO"), gbComissao);
    edtPercentualComissao->setObjectName(QStringLiteral("edtPercentualComissao"));
    edtPercentualComissao->setDecimals(2);
    edtPercentualComissao->setMaximumWidth(90);
    m_lbPercentual = label(gbComissao, QT_TR_NOOP("Percentual"), edtPercentualComissao);
    commission->addWidget(m_lbPercentual, 1, 0);
    commission->addWidget(edtPercentualComissao, 1, 1);
    rgTipoComissao = new framework::editors::TDBRadioGroup(source, QStringLiteral("TIPO_COMISSAO"), QString(), gbComissao);
    rgTipoComissao->setObjectName(QStringLiteral("rgTipoComissao"));
    title(rgTipoComissao, QT_TR_NOOP("Tipo"));
    // As with the consignee type, the position links value and text: G is index 0 and takes the
    // first commission text, D is index 4 and takes the fifth. With three columns the five choices
    // need two rows.
    for (const char *v : {"G", "R", "S", "P", "D"})
        rgTipoComissao->addItem(QString(), QString::fromLatin1(v));
    rgTipoComissao->setColumns(3);
    commission->addWidget(rgTipoComissao, 2, 0, 1, 4);
    mmDadosBanco = memo(source, "DADOS_BANCO", gbComissao);
    mmDadosBanco->setMaximumHeight(60);
    m_lbDadosBanco = label(gbComissao, QT_TR_NOOP("Dados Bancários"), mmDadosBanco);
    commission->addWidget(m_lbDadosBanco, 3, 0, Qt::AlignTop);
    commission->addWidget(mmDadosBanco, 3, 1, 1, 3);
    commission->setColumnStretch(2, 1);
    // The box spans nine rows, 0 to 8, which ends it level with the address buttons in row 8. Row
    // 9 stays empty and receives the stretch below, so extra height does not pull the rows apart.
    grid->addWidget(gbComissao, 0, 3, 9, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(9, 1);
}

// The left column is filled with a running row counter, and the right column is a grid of its own,
// so that its row heights do not depend on the memos at the left.
void VendaPanel::buildCondicoes()
{
    data::DataSource *source = m_context.recordSource();
    QWidget *page = tsCondicoes;
    auto *grid = new QGridLayout(page);

    mmShippingMarks = memo(source, "SHIPPING_MARKS", page);
    m_lbShippingMarks = label(page, QT_TR_NOOP("Shiping Marks"), mmShippingMarks);
    FormaPagamento = makeLookup(page, QStringLiteral("FormaPagamento"), QStringLiteral("CODIGO_FORMA_PAGAMENTO"),
                                QStringLiteral("DESCRICAO_FORMA_PAGAMENTO"));
    caption(FormaPagamento, QT_TR_NOOP("Forma Pagamento"));
    edtBrand = edit(source, "NOME_FANTASIA", page);
    // Replaces the name edtNOME_FANTASIA that edit() derived from the field. The brand is display
    // only: it cannot be typed in, and with no focus policy Tab passes over it.
    edtBrand->setObjectName(QStringLiteral("edtBrand"));
    edtBrand->setReadOnly(true);
    edtBrand->setFocusPolicy(Qt::NoFocus);
    m_lbBrand = label(page, QT_TR_NOOP("Brand"), edtBrand);
    mmValidity = memo(source, "VALIDITY", page);
    m_lbValidity = label(page, QT_TR_NOOP("Validity"), mmValidity);
    mmTemperature = memo(source, "TEMPERATURE", page);
    m_lbTemperature = label(page, QT_TR_NOOP("Temperature"), mmTemperature);
    mmPacking = memo(source, "PACKING", page);
    m_lbPacking = label(page, QT_TR_NOOP("Packing"), mmPacking);
    mmInsurance = memo(source, "INSURANCE", page);
    m_lbInsurance = label(page, QT_TR_NOOP("Insurance"), mmInsurance);
    mmObservacaoCondicao = memo(source, "OBSERVACAO_CONDICAO", page);
    m_lbObservacaoCondicao = label(page, QT_TR_NOOP("Observação"), mmObservacaoCondicao);
    Porto = makeLookup(page, QStringLiteral("Porto"), QStringLiteral("PORTO_DESTINO"), QStringLiteral("DESCRICAO_PORTO"));
    caption(Porto, QT_TR_NOOP("Porto Destino"));

    // Left column: marks, payment, brand, the texts of the conditions.
    int row = 0;
    grid->addWidget(m_lbShippingMarks, row, 0, Qt::AlignTop);
    // The last widget of each row advances the counter, so the label has to be added before its
    // editor. Swapping the two calls would put the label one row too low.
    grid->addWidget(mmShippingMarks, row++, 1, 1, 2);
    place(grid, row++, FormaPagamento);
    grid->addWidget(m_lbBrand, row, 0);
    grid->addWidget(edtBrand, row++, 1, 1, 2);
    // The loop covers the five condition memos, which take rows 3 to 7 after marks, payment and
    // brand in rows 0 to 2.
    for (auto [l, m] : {std::pair{m_lbValidity, mmValidity}, std::pair{m_lbTemperature, mmTemperature},
                        std::pair{m_lbPacking, mmPacking}, std::pair{m_lbInsurance, mmInsurance},
                        std::pair{m_lbObservacaoCondicao, mmObservacaoCondicao}}) {
        m->setMaximumHeight(48);
        grid->addWidget(l, row, 0, Qt::AlignTop);
        grid->addWidget(m, row++, 1, 1, 2);
    }
    mmShippingMarks->setMaximumHeight(60);

    // Right column: port, shipment dates, prepayment, Incoterms.
    auto *right = new QGridLayout;
    place(right, 0, Porto, 2);
    // Creates one year and week pair and stores the widgets in the members passed by reference.
    // Both pairs use the same week list, m_semanas. The label's buddy is the year editor, so a
    // shortcut in the caption would lead there and not to the week.
    const auto shipment = [&](VendaYearEdit *&year, framework::editors::TDBLookupComboBox *&week, QLabel *&caption,
                              const char *text, const char *yearField, const char *weekField, int at) {
        year = new VendaYearEdit(source, QString::fromLatin1(yearField), page);
        year->setObjectName(QStringLiteral("edt") + QString::fromLatin1(yearField));
        week = new framework::editors::TDBLookupComboBox(source, QString::fromLatin1(weekField), m_semanas,
                                                QStringLiteral("NUMERO_SEMANA"), QStringLiteral("SEMANA"), page);
        week->setObjectName(QStringLiteral("cb") + QString::fromLatin1(weekField));
        week->setMinimumWidth(110);
        caption = label(page, text, year);
        right->addWidget(caption, at, 0);
        right->addWidget(year, at, 1);
        right->addWidget(week, at, 2);
    };
    shipment(edtShipAnoInicio, cbShipSemanaInicio, m_lbShipInicio, QT_TR_NOOP("Shipments Date"), "SHIP_ANO_INICIO", "SHIP_SEMANA_INICIO", 1);
    shipment(edtShipAnoFinal, cbShipSemanaFinal, m_lbShipFinal, QT_TR_NOOP("Shipments Date Finish"), "SHIP_ANO_FINAL", "SHIP_SEMANA_FINAL", 2);
    // P and F are matched by position with the prepayment texts in retranslateUi().
    rgPrePagamento = new framework::editors::TDBRadioGroup(source, QStringLiteral("PRE_PAGAMENTO"), QString(), page);
    rgPrePagamento->setObjectName(QStringLiteral("rgPrePagamento"));
    title(rgPrePagamento, QT_TR_NOOP("Pré-Pagamento"));
    rgPrePagamento->addItem(QString(), QStringLiteral("P"));
    rgPrePagamento->addItem(QString(), QStringLiteral("F"));
    rgPrePagamento->setColumns(2);
    right->addWidget(rgPrePagamento, 3, 0, 1, 4);

    // The code, its description and the remarks on the Incoterms are grouped here, with a grid of
    // their own so that the columns fit this box alone.
    gbIncoterms = new QGroupBox(page);
    gbIncoterms->setObjectName(QStringLiteral("gbIncoterms"));
    title(gbIncoterms, QT_TR_NOOP("Incoterms"));
    auto *incoterms = new QGridLayout(gbIncoterms);
    Incoterms = makeLookup(gbIncoterms, QStringLiteral("Incoterms"), QStringLiteral("CODIGO_INCOTERMS"),
                           QStringLiteral("DESCRICAO_INCOTERMS"));
    caption(Incoterms, QT_TR_NOOP("Código"));
    place(incoterms, 0, Incoterms);
    mmObservacaoIncoterms = memo(source, "OBSERVACAO_INCOTERMS", gbIncoterms);
    m_lbObservacaoIncoterms = label(gbIncoterms, QT_TR_NOOP("Observações"), mmObservacaoIncoterms);
    incoterms->addWidget(m_lbObservacaoIncoterms, 1, 0, Qt::AlignTop);
    incoterms->addWidget(mmObservacaoIncoterms, 1, 1, 1, 2);
    incoterms->setColumnStretch(2, 1);
    right->addWidget(gbIncoterms, 4, 0, 1, 4);
    // Column 3 lies to the right of the year and week editors, so they stay compact while the port
    // name, the prepayment group and the Incoterms box extend into it.
    right->setColumnStretch(3, 1);
    right->setRowStretch(5, 1);
    // By now row has reached 8, so the right grid runs beside all eight rows of the left column.
    // It follows by itself when a row is added there.
    grid->addLayout(right, 0, 3, row, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
}

// Row 0 holds the beneficiary bank and rows 1 to 3 the three bank texts, each with its button in
// column 3.
void VendaPanel::buildDadosBancarios()
{
    data::DataSource *source = m_context.recordSource();
    QWidget *page = tsDadosBancarios;
    auto *grid = new QGridLayout(page);

    Banco = makeLookup(page, QStringLiteral("Banco"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("NOME_BANCO"));
    caption(Banco, QT_TR_NOOP("Banco Beneficiário"));
    place(grid, 0, Banco);
    // The object name of the button is passed separately because it does not follow from the
    // field: BANCO_BRASIL goes with B_BancoBrasil. Each text is limited to BankTextLength when the
    // memo is created.
    const auto bankText = [&](TDBMemo *&text, QToolButton *&button, const char *field, const QString &name, int at) {
        text = memo(source, field, page, BankTextLength);
        text->setMaximumHeight(90);
        button = toolButton(name, page);
        button->setIcon(velta::framework::core::standardIcon(QStyle::SP_FileDialogContentsView, this));
        grid->addWidget(text, at, 1, 1, 2);
        grid->addWidget(button, at, 3, Qt::AlignTop);
    };
    bankText(mmBancoBrasil, B_BancoBrasil, "BANCO_BRASIL", QStringLiteral("B_BancoBrasil"), 1);
    bankText(mmBancoExterior, B_BancoExterior, "BANCO_EXTERIOR", QStringLiteral("B_BancoExterior"), 2);
    bankText(mmBancoCoResponsavel, B_BancoCoResponsavel, "BANCO_CO_RESPONSAVEL", QStringLiteral("B_BancoCoResponsavel"), 3);
    grid->setRowStretch(4, 1);
    // These labels come after the memos because each one takes its memo as buddy. The text in row
    // 1 has no label of its own and follows directly on the beneficiary bank.
    m_lbBancoExterior = label(page, QT_TR_NOOP("Banco do Cliente"), mmBancoExterior);
    m_lbBancoCoResponsavel = label(page, QT_TR_NOOP("Banco Co-responsável"), mmBancoCoResponsavel);
    grid->addWidget(m_lbBancoExterior, 2, 0, Qt::AlignTop);
    grid->addWidget(m_lbBancoCoResponsavel, 3, 0, Qt::AlignTop);
    grid->setColumnStretch(2, 1);
}

void VendaPanel::buildExigencias()
{
    data::DataSource *source = m_context.recordSource();
    QWidget *page = tsExigencias;
    auto *grid = new QGridLayout(page);

    ckExigencia = new framework::editors::TDBCheckBox(source, QStringLiteral("EXIGENCIA"), QString(), page);
    ckExigencia->setObjectName(QStringLiteral("ckExigencia"));
    text(ckExigencia, QT_TR_NOOP("Possui Exigências"));
    grid->addWidget(ckExigencia, 0, 1);
    int row = 1;
    // Each entry holds the addresses of the two members to fill, the field and the caption. The
    // four tuples must deduce to the same type to form one list, so an editor of another class
    // cannot simply be added. The editor is stored before the label, which needs it as buddy.
    for (auto [e, l, field, caption] :
         {std::tuple{&edtRequerInspecao, &m_lbRequerInspecao, "REQUER_INSPECAO", QT_TR_NOOP("Requer Inspeção")},
          std::tuple{&edtInspetor, &m_lbInspetor, "INSPETOR", QT_TR_NOOP("Inspetor")},
          std::tuple{&edtLicencaImportacao, &m_lbLicencaImportacao, "LICENCA_IMPORTACAO", QT_TR_NOOP("Licença Importação")},
          std::tuple{&edtOutrasInstrucoes, &m_lbOutrasInstrucoes, "OUTRAS_INSTRUCOES", QT_TR_NOOP("Outras Instruções")}}) {
        *e = edit(source, field, page);
        *l = label(page, caption, *e);
        grid->addWidget(*l, row, 0);
        grid->addWidget(*e, row++, 1, 1, 2);
    }
    // After four rows starting at 1 the counter stands at 5. It is not advanced any more, because
    // the memo, the note buttons at its right and the row stretch all refer to this same row.
    mmObservacaoExigencia = memo(source, "OBSERVACAO_EXIGENCIA", page, BankTextLength);
    m_lbObservacaoExigencia = label(page, QT_TR_NOOP("Observação"), mmObservacaoExigencia);
    grid->addWidget(m_lbObservacaoExigencia, row, 0, Qt::AlignTop);
    grid->addWidget(mmObservacaoExigencia, row, 1, 1, 2);
    // The requirement notes (text and attachments) come with their own dialog.
    auto *notes = new QVBoxLayout;
    B_TextoExigencia = new QToolButton(page);
    B_TextoExigencia->setObjectName(QStringLiteral("B_TextoExigencia"));
    B_AnexoExigencia = new QToolButton(page);
    B_AnexoExigencia->setObjectName(QStringLiteral("B_AnexoExigencia"));
    text(B_TextoExigencia, QT_TR_NOOP("Texto Exigência"));
    text(B_AnexoExigencia, QT_TR_NOOP("Anexos Exigência"));
    for (QToolButton *b : {B_TextoExigencia, B_AnexoExigencia}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setEnabled(false);
        notes->addWidget(b);
    }
    notes->addStretch(1);
    grid->addLayout(notes, row, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
}

// Needs the widgets from build(). It only overwrites texts and leaves the stored values of the
// radio groups alone, so it can be run again when the language changes.
void VendaPanel::retranslateUi()
{
    // Labels, titles and button texts follow the language by themselves (TranslatedText.h);
    // here the tab titles and the items of the radio groups.
    pcVenda->setTabText(pcVenda->indexOf(tsNegociacao), tr("Negociação"));
    // Looking up the index by page keeps each title with its page even if the tabs are added in
    // another order.
    pcVenda->setTabText(pcVenda->indexOf(tsCondicoes), tr("Condições"));
    pcVenda->setTabText(pcVenda->indexOf(tsDadosBancarios), tr("Dados Bancários"));
    pcVenda->setTabText(pcVenda->indexOf(tsExigencias), tr("Exigências"));

    // The entries follow the values N, P, O from buildNegociacao(). The loop runs over the buttons
    // and at() has no fallback, so the list must be at least as long as the group.
    const QStringList consignees{tr("Normal"), tr("Ao Portador"), tr("A Ordem de")};
    for (int i = 0; i < rgTipoConsignatario->count(); ++i)
        rgTipoConsignatario->button(i)->setText(consignees.at(i));
    // Same order as G, R, S, P, D, so a record with S shows the third text, Sem Comissão.
    const QStringList commissionTypes{tr("Conta Gráfica"), tr("Remeter"), tr("Sem Comissão"),
                                      tr("Pago em Território Nacional"), tr("Deduzido da Fatura")};
    for (int i = 0; i < rgTipoComissao->count(); ++i)
        rgTipoComissao->button(i)->setText(commissionTypes.at(i));
    // Same order as P and F in buildCondicoes(); exchanging the entries would show the wrong
    // meaning for values already stored.
    const QStringList prepayments{tr("Produção"), tr("Faturamento")};
    for (int i = 0; i < rgPrePagamento->count(); ++i)
        rgPrePagamento->button(i)->setText(prepayments.at(i));
}
} // namespace velta::screens::export_order
