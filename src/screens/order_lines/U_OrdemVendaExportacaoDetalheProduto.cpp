/*
 * Edits one product line of an export order, bound to the current row of ProdutosOrdem. The
 * controls are built once; each show fits the panels to the company's parameters, refills the
 * names and finally applies the proforma lock over the result. Leaving the product field reads its
 * description and, on a new line, takes over the product's template; leaving a quantity, price or
 * weight has ProdutosOrdem calculate again. A label file that comes with a template is only noted
 * in gravaArquivoEtiqueta and codigoProdutoAntes and stored by beforeCommit, whereas a file loaded
 * by hand is stored at once, after a pending edit has been saved.
 */
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheProduto.h"

#include "data/DataSource.h"
#include "data/SharedRoutines.h"
#include "framework/core/ControlAccess.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/LeaveChecks.h"
#include "framework/core/StandardIcon.h"
#include "framework/core/TranslatedText.h"
#include "framework/editors/TDBCheckBox.h"
#include "framework/editors/TDBDateEdit.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupField.h"
#include "framework/editors/TDBNumEdit.h"
#include "framework/editors/TDBText.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "screens/documents/U_RFichaTecnica.h"
#include "screens/order_lines/FieldWidgets.h"
#include "screens/order_lines/ProdutosOrdem.h"
#include "screens/order_lines/ProdutosOrdemSql.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace velta::framework::core;
using namespace velta::framework::editors;
using namespace velta::framework::search;
using namespace velta::screens::order_lines::fields;

namespace velta::screens::order_lines {

namespace {

// Gives the helpers the same translation context that tr() uses in this class.
const char *context()
{
    return TF_OrdemVendaExportacaoDetalheProduto::staticMetaObject.className();
}

// Window heights in pixels; applyLayout takes the full one while the specification group is shown
// and the short one otherwise.
constexpr int HeightShort = 300;
constexpr int HeightFull = 700;

const QString CodigoProduto = QStringLiteral("CODIGO_PRODUTO");
const QString NomeArquivo = QStringLiteral("NOME_ARQUIVO_ETIQUETA");

// Creates a tool button whose hint is kept untranslated in a property for retranslateUi. The
// button takes no focus, so a click does not leave the current field and does not run its leave
// check; a handler that needs the check must call ExecutaOnExit itself.
QToolButton *button(const char *name, QStyle::StandardPixmap icon, const char *hint, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(standardIcon(icon, parent));
    b->setProperty("hintSource", QByteArray(hint));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel *label(QWidget *parent, const char *text, QWidget *buddy = nullptr)
{
    return translatedLabel(parent, context(), text, buddy);
}

// Blank text counts as not set, so "  " gives false, while the number 0 gives true because its
// text is "0".
bool isSet(const QVariant &v)
{
    return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty();
}

} // namespace

TF_OrdemVendaExportacaoDetalheProduto::TF_OrdemVendaExportacaoDetalheProduto(ProdutosOrdem &produtos, QWidget *parent)
    : TF_DetailGrid5(parent)
    , m_produtos(produtos)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheProduto"));
    build();
    TF_OrdemVendaExportacaoDetalheProduto::retranslateUi();
}

TF_OrdemVendaExportacaoDetalheProduto::~TF_OrdemVendaExportacaoDetalheProduto() = default;

void TF_OrdemVendaExportacaoDetalheProduto::build()
{
    data::DataSource *ds = m_produtos.DS_Produto;
    auto *layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(6, 6, 6, 6);

    // Product, summary, unit kind and quantity.
    pnlProduto = new QFrame(ClientArea);
    pnlProduto->setObjectName(QStringLiteral("pnlProduto"));
    auto *top = new QGridLayout(pnlProduto);
    top->setContentsMargins(0, 0, 0, 0);
    Produto = new TDBLookupField(ds, QStringLiteral("Produto"), CodigoProduto, QStringLiteral("DESC_PRODUTO"), pnlProduto);
    setTranslatedText(Produto->label(), context(), QT_TR_NOOP("Produto"));
    // The lock is asked at each search and not once in build, since the dialog is built a single
    // time. An invalid value means nothing was chosen, so a locked product keeps its code.
    Produto->setSearch([this]() -> QVariant {
        if (m_produtos.proformaLocked())
            return {};
        return TDBLookupField::searchWords(QString::fromUtf8(sql::PesquisaProduto));
    });
    Produto->setLeaveCheck([this] { return edtProdutoExit(); });
    Produto->place(top, 0, 3);
    ckResumido = new TDBCheckBox(ds, QStringLiteral("RESUMIDO"), QString(), pnlProduto);
    ckResumido->setObjectName(QStringLiteral("ckResumido"));
    setTranslatedText(ckResumido, context(), QT_TR_NOOP("Resumido"));
    // This combo box is not bound to the row: the currentTextChanged handler below writes NOME,
    // and fillNames reads it back.
    cbNome = new QComboBox(pnlProduto);
    cbNome->setObjectName(QStringLiteral("cbNome"));
    cbNome->setEditable(true);
    top->addWidget(ckResumido, 1, 0);
    top->addWidget(cbNome, 1, 1, 1, 4);
    rgTipoUnidade = new TDBRadioGroup(ds, QStringLiteral("TIPO_UNIDADE"), QString(), pnlProduto);
    rgTipoUnidade->setObjectName(QStringLiteral("rgTipoUnidade"));
    rgTipoUnidade->setColumns(2);
    // The row stores P or U. The order of the two items matters, as retranslateUi addresses them
    // by position 0 and 1.
    rgTipoUnidade->addItem(tr("Peso"), QStringLiteral("P"));
    rgTipoUnidade->addItem(tr("Unidade"), QStringLiteral("U"));
    top->addWidget(label(pnlProduto, QT_TR_NOOP("Tipo Unidade"), rgTipoUnidade), 2, 0);
    top->addWidget(rgTipoUnidade, 2, 1, 1, 2);
    edtQuantidade = number(ds, "QUANTIDADE", 3, pnlProduto);
    top->addWidget(label(pnlProduto, QT_TR_NOOP("Quantidade"), edtQuantidade), 2, 3);
    top->addWidget(edtQuantidade, 2, 4);
    top->setColumnStretch(2, 1);
    layout->addWidget(pnlProduto);

    // FOB basis and sale price.
    auto *prices = new QHBoxLayout;
    pnlFob = new QFrame(ClientArea);
    pnlFob->setObjectName(QStringLiteral("pnlFob"));
    auto *fob = new QHBoxLayout(pnlFob);
    fob->setContentsMargins(0, 0, 0, 0);
    edtValorFob = number(ds, "VALOR_UNITARIO_FOB", 5, pnlFob);
    edtFrete = number(ds, "VALOR_FRETE", 3, pnlFob);
    fob->addWidget(label(pnlFob, QT_TR_NOOP("Unitário FOB"), edtValorFob));
    fob->addWidget(edtValorFob);
    fob->addWidget(label(pnlFob, QT_TR_NOOP("Frete"), edtFrete));
    fob->addWidget(edtFrete);
    pnlVenda = new QFrame(ClientArea);
    pnlVenda->setObjectName(QStringLiteral("pnlVenda"));
    auto *venda = new QHBoxLayout(pnlVenda);
    venda->setContentsMargins(0, 0, 0, 0);
    edtValorUnitario = number(ds, "VALOR_UNITARIO", 5, pnlVenda);
    txtValorTotal = new TDBText(ds, QStringLiteral("VALOR_TOTAL"), pnlVenda);
    txtValorTotal->setObjectName(QStringLiteral("txtValorTotal"));
    venda->addWidget(label(pnlVenda, QT_TR_NOOP("Unitário Venda"), edtValorUnitario));
    venda->addWidget(edtValorUnitario);
    venda->addWidget(label(pnlVenda, QT_TR_NOOP("Valor Total")));
    venda->addWidget(txtValorTotal, 1);
    prices->addWidget(pnlFob);
    prices->addWidget(pnlVenda, 1);
    layout->addLayout(prices);

    // The values are calculated again when any of their fields is left.
    for (QWidget *w : std::initializer_list<QWidget *>{edtQuantidade, edtValorFob, edtFrete, edtValorUnitario})
        LeaveChecks::setCheck(w, [this] {
            m_produtos.CalculaTotalProdutoOrdem();
            return true;
        });

    // The cast holds because buildEspecificacao creates a QGroupBox. The call must come before the
    // connections at the end of build, which use the file and image buttons it creates.
    gbEspecificacao = static_cast<QGroupBox *>(buildEspecificacao());
    layout->addWidget(gbEspecificacao, 1);

    // The short panel: the planned dates and the technical sheet.
    pnlResumido = new QFrame(ClientArea);
    pnlResumido->setObjectName(QStringLiteral("pnlResumido"));
    auto *curto = new QHBoxLayout(pnlResumido);
    curto->setContentsMargins(0, 0, 0, 0);
    // Both dates are bound to the same columns as the ones in the specification group. They get
    // object names of their own to be told apart; applyLayout shows at most one of the two places.
    auto *inicio = date(ds, "PREVISAO_INICIO_PRODUCAO", pnlResumido);
    inicio->setObjectName(QStringLiteral("edtPrevisaoInicioCurto"));
    auto *embarque = date(ds, "PREVISAO_EMBARQUE", pnlResumido);
    embarque->setObjectName(QStringLiteral("edtPrevisaoEmbarqueCurto"));
    curto->addWidget(label(pnlResumido, QT_TR_NOOP("Previsão Início Produção"), inicio));
    curto->addWidget(inicio);
    curto->addWidget(label(pnlResumido, QT_TR_NOOP("Previsão Embarque"), embarque));
    curto->addWidget(embarque);
    lblVisualizarFicha = label(pnlResumido, QT_TR_NOOP("Visualizar Ficha Técnica"));
    lblVisualizarFicha->setObjectName(QStringLiteral("lblVisualizarFicha"));
    lblVisualizarFicha->setCursor(Qt::PointingHandCursor);
    // A plain label has no click signal, so eventFilter turns its mouse events into one.
    lblVisualizarFicha->installEventFilter(this);
    lblVisualizarFicha->setStyleSheet(QStringLiteral("color: navy; text-decoration: underline;"));
    curto->addWidget(lblVisualizarFicha);
    curto->addStretch(1);
    layout->addWidget(pnlResumido);
    layout->addStretch(0);

    connectGuarded(ckResumido, &QCheckBox::clicked, this, [this] { ckResumidoClick(); });
    connect(cbNome, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        guard(this, [&] {
            data::Dataset &q = m_produtos.Q_Produto;
            // Text equal to the stored name is ignored, so merely showing a name does not put the
            // row into edit state. A switched-off combo box writes nothing either.
            if (!q.isActive() || !cbNome->isEnabled() || q.field(QStringLiteral("NOME")).asString() == text)
                return;
            // The row must be in edit state before the field can be written.
            if (!q.isEditing())
                q.edit();
            q.field(QStringLiteral("NOME")).setValue(text);
        });
    });
    connectGuarded(btnCarregarArquivo, &QToolButton::clicked, this, [this] { btnCarregarArquivoClick(); });
    connectGuarded(btnVisualizarArquivo, &QToolButton::clicked, this, [this] { btnVisualizarArquivoClick(); });
    connectGuarded(btnExcluirArquivo, &QToolButton::clicked, this, [this] { btnExcluirArquivoClick(); });
    connectGuarded(btnVisualizaImagem, &QToolButton::clicked, this, [this] { btnVisualizaImagemClick(); });
    resize(760, HeightFull);
}

QWidget *TF_OrdemVendaExportacaoDetalheProduto::buildEspecificacao()
{
    data::DataSource *ds = m_produtos.DS_Produto;
    auto *group = new QGroupBox(ClientArea);
    group->setObjectName(QStringLiteral("gbEspecificacao"));
    setTranslatedTitle(group, context(), QT_TR_NOOP("Especificação do Produto"));
    auto *g = new QGridLayout(group);
    // Both helpers below share this counter and advance it, so the order of the calls is the order
    // of the rows on the screen.
    int row = 0;
    auto line = [&](const char *caption, QWidget *w, int span = 3) {
        g->addWidget(label(group, caption, w), row, 0);
        g->addWidget(w, row, 1, 1, span);
        ++row;
    };
    line(QT_TR_NOOP("Descrição Produto"), edit(ds, "DESCRICAO_PRODUTO", group));
    line(QT_TR_NOOP("Embalagem Primária"), edit(ds, "EMBALAGEM_PRIMARIA", group, true));
    line(QT_TR_NOOP("Embalagem Secundária"), edit(ds, "EMBALAGEM_SECUNDARIA", group, true));
    line(QT_TR_NOOP("Etiqueta Interna"), edit(ds, "ETIQUETA_INTERNA", group, true));
    line(QT_TR_NOOP("Etiqueta Externa"), edit(ds, "ETIQUETA_EXTERNA", group, true));
    line(QT_TR_NOOP("Testeira"), edit(ds, "TESTEIRA", group, true));
    line(QT_TR_NOOP("SIF/DIPOA"), edit(ds, "SIF_DIPOA", group, true));
    line(QT_TR_NOOP("Quantidade Peças"), number(ds, "QUANTIDADE_PECAS", 0, group), 1);
    line(QT_TR_NOOP("Tara"), number(ds, "TARA", 3, group), 1);
    line(QT_TR_NOOP("Validade"), edit(ds, "VALIDADE", group));
    line(QT_TR_NOOP("Padrão Limpeza"), edit(ds, "PADRAO_LIMPEZA", group, true));
    line(QT_TR_NOOP("Previsão Início Produção"), date(ds, "PREVISAO_INICIO_PRODUCAO", group), 1);

    // The look-ups of the packing details: a chosen key is stored and its description read.
    auto lookup = [&](const char *name, const char *caption, const char *codeField, const char *nameField,
                      std::function<QVariant()> search, std::function<QVariant(const QVariant &)> describe) {
        auto *f = new TDBLookupField(ds, QString::fromLatin1(name), QString::fromLatin1(codeField),
                                     QString::fromLatin1(nameField), group);
        setTranslatedText(f->label(), context(), caption);
        f->setSearch(std::move(search));
        // The names are copied into strings and captured by value because the leave check runs
        // long after this function and its local variables are gone.
        const QString code = QString::fromLatin1(codeField);
        const QString description = QString::fromLatin1(nameField);
        f->setLeaveCheck([this, code, description, describe] {
            data::Dataset &q = m_produtos.Q_Produto;
            if (q.isEditing() && !isRecordLocked()) {
                const QVariant key = q.field(code).value();
                // An empty key empties the description. A key that finds nothing is not refused,
                // as the check returns true either way, unlike the product's own check in
                // edtProdutoExit.
                q.field(description).setValue(isSet(key) ? describe(key) : QVariant());
            }
            return true;
        });
        f->place(g, row, 2);
        ++row;
        return f;
    };
    // Builds the function that reads one column of a table by its key. The inner function keeps
    // the bare character pointers, so the names passed must be string literals, which live as long
    // as the program.
    auto buscaValor = [this](const char *table, const char *column, const char *key) {
        return [this, table, column, key](const QVariant &value) {
            return data::BuscaValor(*m_produtos.Q_Produto.connection(), QString::fromLatin1(table),
                                    QString::fromLatin1(column), QString::fromLatin1(key), value);
        };
    };
    FichaTecnica = lookup("FichaTecnica", QT_TR_NOOP("Ficha Técnica"), "CODIGO_FICHA_TECNICA", "DESC_FICHA_TECNICA",
                          [] { return F_PesquisaGlobal5->Open(QString::fromUtf8(sql::PesquisaFichaTecnica), 2, 2, 3,
                                                              pgWordSearch, QString()); },
                          buscaValor("velta_pcp.ficha_tecnica", "descricao", "codigo_ficha_tecnica"));
    LayoutTesteira = lookup("LayoutTesteira", QT_TR_NOOP("Etiqueta Testeira"), "LAYOUT_TESTEIRA",
                            "DESCRICAO_LAYOUT_TESTEIRA",
                            [] { return TDBLookupField::searchWords(QString::fromUtf8(sql::PesquisaLayout)); },
                            buscaValor("velta_ven.layout_exp", "descricao", "id_layout_exp"));
    LayoutInterna = lookup("LayoutInterna", QT_TR_NOOP("Etiqueta Interna"), "LAYOUT_INTERNA",
                           "DESCRICAO_LAYOUT_INTERNA",
                           [] { return TDBLookupField::searchWords(QString::fromUtf8(sql::PesquisaLayout)); },
                           buscaValor("velta_ven.layout_exp", "descricao", "id_layout_exp"));
    edtPesoPadrao = number(ds, "PESO_PADRAO", 3, group);
    // The standard weight enters the calculation like the quantity and the prices, but it is
    // created here and so gets its leave check here.
    LeaveChecks::setCheck(edtPesoPadrao, [this] {
        m_produtos.CalculaTotalProdutoOrdem();
        return true;
    });
    line(QT_TR_NOOP("Peso Padrão"), edtPesoPadrao, 1);
    line(QT_TR_NOOP("Previsão Embarque"), date(ds, "PREVISAO_EMBARQUE", group), 1);
    ImagemEtiqueta = lookup("ImagemEtiqueta", QT_TR_NOOP("Arquivo Imagem (Impressão)"), "ID_IMAGEM_ETIQUETA",
                            "DESC_IMAGEM_ETIQUETA",
                            [] { return TDBLookupField::searchWords(QString::fromUtf8(sql::PesquisaImagem)); },
                            buscaValor("velta_ven.imagem_etiqueta", "descricao", "id_imagem_etiqueta"));
    btnVisualizaImagem = button("btnVisualizaImagem", QStyle::SP_FileDialogContentsView, QT_TR_NOOP("Visualizar Imagem"), group);
    // The look-up has already advanced the counter, hence row - 1. Twelve lines, three look-ups,
    // two lines and the image look-up leave it at 18, so the button goes to row 17, beside the
    // image, and the label file takes row 18.
    g->addWidget(btnVisualizaImagem, row - 1, 4);

    auto *arquivo = new QHBoxLayout;
    btnCarregarArquivo = button("btnCarregarArquivo", QStyle::SP_DialogOpenButton, QT_TR_NOOP("Carregar Arquivo"), group);
    btnVisualizarArquivo = button("btnVisualizarArquivo", QStyle::SP_FileDialogContentsView, QT_TR_NOOP("Visualizar Arquivo"), group);
    btnExcluirArquivo = button("btnExcluirArquivo", QStyle::SP_TrashIcon, QT_TR_NOOP("Excluir Arquivo"), group);
    txtArquivo = new TDBText(ds, QStringLiteral("ARQUIVO"), group);
    txtArquivo->setObjectName(QStringLiteral("txtArquivo"));
    for (QWidget *w : std::initializer_list<QWidget *>{btnCarregarArquivo, btnVisualizarArquivo, btnExcluirArquivo})
        arquivo->addWidget(w);
    arquivo->addWidget(txtArquivo, 1);
    g->addWidget(label(group, QT_TR_NOOP("Arquivo Etiqueta")), row, 0);
    g->addLayout(arquivo, row, 1, 1, 3);
    g->setColumnStretch(2, 1);
    // The empty row after the last one takes the spare height and keeps the fields together at the
    // top.
    g->setRowStretch(row + 1, 1);
    return group;
}

void TF_OrdemVendaExportacaoDetalheProduto::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhes do Produto"));
    // The radio captions were set with plain tr() when created, so a change of language has to
    // write them again. The tests allow a call before the group has its two items.
    if (rgTipoUnidade && rgTipoUnidade->count() == 2) {
        rgTipoUnidade->button(0)->setText(tr("Peso"));
        rgTipoUnidade->button(1)->setText(tr("Unidade"));
    }
    for (QToolButton *b : {btnVisualizaImagem, btnCarregarArquivo, btnVisualizarArquivo, btnExcluirArquivo})
        if (b)
            b->setToolTip(QCoreApplication::translate(context(), b->property("hintSource").toByteArray().constData()));
}

// The order counts: the layout and the names set up controls that the proforma lock then closes or
// opens, so the lock comes last.
void TF_OrdemVendaExportacaoDetalheProduto::FormShow()
{
    // 1.
    TF_DetailGrid5::FormShow();
    // 2. to 6.
    applyLayout();
    fillNames();
    updateFileButtons();
    // A note left by an opening that was closed without saving must not store a template file with
    // another line.
    gravaArquivoEtiqueta = false;
    codigoProdutoAntes = 0;
    applyProformaLock();
}

// Chooses the panels from two settings. With the specification and the supply register both on,
// the short panel shows at height 300; with the specification alone, the full group shows at 700;
// without the specification neither shows and the height is 300.
void TF_OrdemVendaExportacaoDetalheProduto::applyLayout()
{
    auto parameterIs = [this](const char *name) {
        return m_produtos.parameterIs(QString::fromLatin1(name), 1);
    };
    if (m_produtos.hasParameters()) {
        const bool fob = parameterIs("UTILIZA_VALOR_BASE_FOB");
        pnlFob->setVisible(fob);
        // On the FOB basis the sale price is not typed in; a locked proforma closes it on either
        // basis.
        setEditable(edtValorUnitario, !fob && !m_produtos.proformaLocked());
    }
    vAtivaCadProdutoSuprimento =
        data::ValorConfiguracao(*m_produtos.Q_Produto.connection(), QStringLiteral("ATIVA_CAD_PRODUTO_SUPRIMENTO")).toInt() == 1;
    const bool especificacao = parameterIs("UTILIZA_ESPECIFICACAO_PRODUTO");
    const bool curto = vAtivaCadProdutoSuprimento && especificacao;
    pnlResumido->setVisible(curto);
    gbEspecificacao->setVisible(!curto && especificacao);
    // The layouts take the shown panels' sizes first, so that the window may shrink.
    ClientArea->layout()->activate();
    if (layout())
        layout()->activate();
    // isVisibleTo asks whether the group would show along with the dialog, which gives the right
    // answer even when the dialog itself is not on the screen yet. The width the user chose is
    // kept.
    resize(width(), gbEspecificacao->isVisibleTo(this) ? HeightFull : HeightShort);
}

// Fills the name list for a summarised line with the names the query returns for its order. For
// other lines the list is empty and switched off.
void TF_OrdemVendaExportacaoDetalheProduto::fillNames()
{
    data::Dataset &q = m_produtos.Q_Produto;
    const bool resumido = q.isActive() && q.field(QStringLiteral("RESUMIDO")).asInt() == 1;
    // Clearing and filling the list change its current text. Without the blocker the handler in
    // build would take those changes for typing and overwrite NOME.
    const QSignalBlocker block(cbNome);
    cbNome->clear();
    if (resumido) {
        const data::QueryResult names = q.connection()->exec(QString::fromUtf8(sql::Q_Nome),
                                                             {{QStringLiteral("id_ordem_venda"), q.field(QStringLiteral("ID_ORDEM_VENDA")).value()}});
        for (int i = 0; i < names.rowCount(); ++i)
            cbNome->addItem(names.value(i, 0).toString());
        // Comes after the items, since adding the first one may change the text. The combo box is
        // editable, so a stored name that is not in the list is shown too.
        cbNome->setCurrentText(q.field(QStringLiteral("NOME")).asString());
    }
    enableControl(cbNome, resumido && !m_produtos.proformaLocked());
}

void TF_OrdemVendaExportacaoDetalheProduto::ckResumidoClick()
{
    data::Dataset &q = m_produtos.Q_Produto;
    // The field is asked and not the box, so the bound check box must have written its new value
    // before this runs.
    if (q.isEditing() && q.field(QStringLiteral("RESUMIDO")).asInt() != 1) {
        // Clearing the box empties the name.
        q.field(QStringLiteral("NOME")).clear();
    }
    fillNames();
}

// Follows NOME_ARQUIVO_ETIQUETA alone; code that changes this field must call it afterwards.
void TF_OrdemVendaExportacaoDetalheProduto::updateFileButtons()
{
    const bool file = m_produtos.Q_Produto.isActive() && isSet(m_produtos.Q_Produto.field(NomeArquivo).value());
    btnVisualizarArquivo->setEnabled(file);
    enableControl(btnExcluirArquivo, file);
}

void TF_OrdemVendaExportacaoDetalheProduto::applyProformaLock()
{
    // The product, quantity and price are the proforma's; the packing details stay editable.
    const bool locked = m_produtos.proformaLocked();
    // On a locked record the panels keep the state they have, so this step cannot reopen them.
    if (!isRecordLocked()) {
        HabilitaControles(pnlProduto, !locked);
        HabilitaControles(pnlVenda, !locked);
        HabilitaControles(pnlFob, !locked);
        // HabilitaControles has just opened the whole sale panel, so the price is closed again for
        // the FOB basis.
        if (!locked && m_produtos.fobBasis())
            setEditable(edtValorUnitario, false);
    }
    enableControl(cbNome, !locked && ckResumido->isChecked());
}

// Checks the product code when its field is left. An empty code is accepted and empties the
// description, an unknown one is refused with a warning, and a valid one brings the template only
// on a line being inserted. Changing the product of a stored line therefore keeps its packing
// details.
bool TF_OrdemVendaExportacaoDetalheProduto::edtProdutoExit()
{
    data::Dataset &q = m_produtos.Q_Produto;
    if (!q.isEditing() || isRecordLocked())
        return true;
    const QVariant codigo = q.field(CodigoProduto).value();
    // 1.
    if (!isSet(codigo)) {
        q.field(QStringLiteral("DESC_PRODUTO")).clear();
        return true;
    }
    // 2.
    const QVariant descricao = data::BuscaValor(*q.connection(), QStringLiteral("velta_ven.produto"), QStringLiteral("descricao"),
                                                QStringLiteral("codigo_produto"), codigo);
    // Written before the test, so an unknown code also removes the description of the former
    // product.
    q.field(QStringLiteral("DESC_PRODUTO")).setValue(descricao);
    if (descricao.isNull()) {
        Dialogs::warning(ProdutosOrdem::msgProdutoInvalido());
        return false;
    }
    // 3.
    if (q.state() == data::DatasetState::Insert)
        AplicaTemplateProduto(codigo);
    return true;
}

void TF_OrdemVendaExportacaoDetalheProduto::AplicaTemplateProduto(const QVariant &codigo)
{
    // 1. Once per code and opening of the dialog.
    if (codigo.toDouble() == codigoProdutoAntes)
        return;
    codigoProdutoAntes = codigo.toDouble();
    // 2. to 4.
    gravaArquivoEtiqueta = m_produtos.aplicaTemplateProduto(codigo);
    updateFileButtons();
}

// The note is cleared only after the base's save has returned. If that throws, the note stays and
// the next attempt still stores the template's file.
void TF_OrdemVendaExportacaoDetalheProduto::Grava()
{
    const bool arquivo = gravaArquivoEtiqueta;
    TF_DetailGrid5::Grava();
    if (arquivo)
        gravaArquivoEtiqueta = false;
}

void TF_OrdemVendaExportacaoDetalheProduto::beforeCommit()
{
    // Only the line that received the template gets its file, with the line's own save.
    if (gravaArquivoEtiqueta)
        m_produtos.gravaArquivoTemplate(m_produtos.Q_Produto.field(QStringLiteral("ID_ORDEM_VENDA_ITEM")).value(),
                                        codigoProdutoAntes);
}

// Loads a label file for the line: the right is checked, the file chosen and read in full, a
// pending edit saved, and only then are the file and its name stored. Everything that can fail on
// the file comes first, so an unreadable one leaves the line as it was.
void TF_OrdemVendaExportacaoDetalheProduto::btnCarregarArquivoClick()
{
    requireUpdateRight();
    const QString file = Dialogs::openFileName(tr("Carregar Arquivo"), QString(),
                                               QStringLiteral("*.bmp (*.bmp);;*.jpg (*.jpg)"), this);
    if (file.isEmpty())
        return;
    const QString suffix = file.mid(file.lastIndexOf(QLatin1Char('.')));
    // The comparison is exact: photo.JPG passes, photo.Jpg does not. The text after the last dot
    // of the whole path is taken, so a file without a suffix in a folder a.b gives ".b/photo" and
    // is refused.
    if (file.lastIndexOf(QLatin1Char('.')) < 0
        || !QStringList{QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".BMP"), QStringLiteral(".JPG")}.contains(suffix)) {
        Dialogs::error(tr(" Tipo de Arquivo inválido! "));
        return;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        Dialogs::error(tr("Não foi possível ler o arquivo %1: %2").arg(file, in.errorString()));
        return;
    }
    const QByteArray conteudo = in.readAll();
    data::Dataset &q = m_produtos.Q_Produto;
    if (q.isEditing()) {
        // The file chosen by hand takes the place of the template's, which must not be written
        // over it by the save below.
        gravaArquivoEtiqueta = false;
        // The button took no focus, so the check of the field being edited has not run yet; if it
        // refuses, nothing is loaded.
        if (!ExecutaOnExit())
            return;
        // Saves the line before the file is stored under the line's ID_ORDEM_VENDA_ITEM; the edit
        // then resumes.
        Grava();
        q.edit();
    }
    m_produtos.gravaArquivoEtiqueta(q.field(QStringLiteral("ID_ORDEM_VENDA_ITEM")).value(), conteudo);
    if (!q.isEditing())
        q.edit();
    // The name without its folder goes into both columns: NOME_ARQUIVO_ETIQUETA governs the
    // buttons and ARQUIVO is the one shown.
    const QString nome = QFileInfo(file).fileName();
    q.field(NomeArquivo).setValue(nome);
    q.field(QStringLiteral("ARQUIVO")).setValue(nome);
    // Posted at once because the contents have already been handed over for storing; the name
    // should not wait for the user's next save. The row then returns to edit state.
    q.post();
    q.edit();
    updateFileButtons();
}

void TF_OrdemVendaExportacaoDetalheProduto::btnVisualizarArquivoClick()
{
    m_produtos.visualizaArquivoEtiqueta(m_produtos.Q_Produto.field(QStringLiteral("ID_ORDEM_VENDA_ITEM")).value());
    updateFileButtons();
}

void TF_OrdemVendaExportacaoDetalheProduto::btnExcluirArquivoClick()
{
    data::Dataset &q = m_produtos.Q_Produto;
    if (isRecordLocked())
        return;
    // Removing the file only empties its two name fields and leaves the row in edit state, so it
    // takes effect when the line is saved.
    if (!q.isEditing())
        q.edit();
    q.field(NomeArquivo).clear();
    q.field(QStringLiteral("ARQUIVO")).clear();
    updateFileButtons();
}

void TF_OrdemVendaExportacaoDetalheProduto::btnVisualizaImagemClick()
{
    const QVariant imagem = m_produtos.Q_Produto.field(QStringLiteral("ID_IMAGEM_ETIQUETA")).value();
    if (isSet(imagem))
        m_produtos.visualizaImagem(imagem);
}

void TF_OrdemVendaExportacaoDetalheProduto::lblVisualizarFichaClick()
{
    auto *ficha = new documents::TF_RFichaTecnica(this);
    // The sheet is deleted on every way out, also when the report throws; being a child of the
    // dialog, it would otherwise stay until the dialog is destroyed.
    const auto release = qScopeGuard([ficha] { delete ficha; });
    // When set, previewFicha takes the place of the sheet's own preview.
    if (previewFicha)
        ficha->previewReport = previewFicha;
    ficha->fichaExportacaoProduto(m_produtos.Q_Produto.field(CodigoProduto).value(), false);
}

// Makes the label behave like a link: bold under the mouse, red while pressed, opened on release.
// Press and release are consumed here; the other events go on to the base class.
bool TF_OrdemVendaExportacaoDetalheProduto::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblVisualizarFicha) {
        const QString normal = QStringLiteral("color: navy; text-decoration: underline;");
        switch (event->type()) {
        case QEvent::Enter:
            lblVisualizarFicha->setStyleSheet(QStringLiteral("color: navy; font-weight: bold; text-decoration: underline;"));
            break;
        case QEvent::Leave:
            lblVisualizarFicha->setStyleSheet(normal);
            break;
        case QEvent::MouseButtonPress:
            m_linkPressed = true;
            lblVisualizarFicha->setStyleSheet(QStringLiteral("color: red; font-weight: bold; text-decoration: underline;"));
            return true;
        case QEvent::MouseButtonRelease:
            // A release counts only after a press on the label. Its position is not tested, and Qt
            // sends the release to the widget that took the press, so letting go outside the label
            // opens the sheet too.
            if (m_linkPressed) {
                m_linkPressed = false;
                // Flag and colour are reset before the sheet opens, so the label does not stay red
                // while the report is shown.
                lblVisualizarFicha->setStyleSheet(normal);
                guard(this, [this] { lblVisualizarFichaClick(); });
            }
            return true;
        default:
            break;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

} // namespace velta::screens::order_lines
