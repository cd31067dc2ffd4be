/*
 * Edits one product line of a container in a dialog whose editors are bound to
 * DS_ContainerProduto, so typed values go straight into the dataset record. Leaving an editor
 * hands control to ConteudoContainer, which looks up product data, checks prices and recalculates
 * the totals shown at the bottom. On show, the enabled state of the controls is derived from the
 * container's invoices, its stuffing type and the integration lock, and only then are the shipping
 * place preset and the focus chosen. The expedition criteria are edited in a second window that
 * works on the same line, which is stored first if it is being edited.
 */
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheContainerProduto.h"

#include "data/DataSource.h"
#include "data/SharedRoutines.h"
#include "framework/core/ControlAccess.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/LeaveChecks.h"
#include "framework/core/StandardIcon.h"
#include "framework/core/TranslatedText.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupField.h"
#include "framework/editors/TDBNumEdit.h"
#include "framework/editors/TDBText.h"
#include "framework/editors/TRadioGroup.h"
#include "screens/order_lines/ConteudoContainer.h"
#include "screens/order_lines/ConteudoContainerSql.h"
#include "screens/order_lines/CriteriosContainer.h"
#include "screens/order_lines/FieldWidgets.h"
#include "screens/order_lines/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace velta::framework::core;
using namespace velta::framework::editors;
using namespace velta::screens::order_lines::fields;

namespace velta::screens::order_lines {

namespace {

// The free helpers below cannot use the class's tr(), so they pass this name as the translation
// context. Taking it from the meta object keeps it equal to the context tr() uses, even if the
// class is renamed.
const char *context()
{
    return TF_OrdemVendaExportacaoDetalheContainerProduto::staticMetaObject.className();
}

QLabel *label(QWidget *parent, const char *text, QWidget *buddy = nullptr)
{
    return translatedLabel(parent, context(), text, buddy);
}

// Without a focus policy the button is skipped by Tab, and a click on it leaves the focus in the
// editor where the user was.
QToolButton *searchButton(const char *name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(standardIcon(QStyle::SP_FileDialogContentsView, parent));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// The order matters: the criteria object must exist before the criteria window, which receives a
// reference to it, and the widgets must exist before the captions are set. The qualified call
// makes plain that this class's own retranslateUi runs, since a constructor does not dispatch to a
// further subclass.
TF_OrdemVendaExportacaoDetalheContainerProduto::TF_OrdemVendaExportacaoDetalheContainerProduto(ConteudoContainer &conteudo,
                                                                                               QWidget *parent)
    : TF_DetailGrid5(parent)
    , m_conteudo(conteudo)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheContainerProduto"));
    m_criterios = new CriteriosContainer(conteudo.Q_ContainerProduto.connection(), conteudo);
    build();
    // A window of its own, owned by the dialog; opened read-only while the line is locked.
    F_Criterios = new TF_OrdemVendaExportacaoCriterioExpedicaoContainer(*m_criterios, conteudo);
    TF_OrdemVendaExportacaoDetalheContainerProduto::retranslateUi();
}

TF_OrdemVendaExportacaoDetalheContainerProduto::~TF_OrdemVendaExportacaoDetalheContainerProduto()
{
    // The window goes first because it was built on m_criterios. It was given no parent, so Qt
    // would not delete it along with this dialog.
    delete F_Criterios;
    delete m_criterios;
}

// Lays the dialog out in a grid of four columns. The call that places the last widget of a row
// also advances the counter, so anything added to a row must come before that call. Company takes
// row 0, product row 1, unit and quantity row 2, sale price and sequence row 3, and so on down to
// the totals in row 8.
void TF_OrdemVendaExportacaoDetalheContainerProduto::build()
{
    data::DataSource *ds = m_conteudo.DS_ContainerProduto;
    auto *grid = new QGridLayout(ClientArea);
    grid->setContentsMargins(8, 8, 8, 8);
    int row = 0;

    Empresa = new TDBLookupField(ds, QStringLiteral("Empresa"), QStringLiteral("CODIGO_EMPRESA"),
                                 QStringLiteral("RAZAO_SOCIAL_EMPRESA"), ClientArea);
    setTranslatedText(Empresa->label(), context(), QT_TR_NOOP("Empresa"));
    Empresa->setSearch([] { return TDBLookupField::searchWords(QString::fromUtf8(sql::PesquisaEmpresa)); });
    Empresa->setLeaveCheck([this] { return edtEmpresaExit(); });
    Empresa->place(grid, row++, 3);

    Produto = new TDBLookupField(ds, QStringLiteral("Produto"), QStringLiteral("CODIGO_PRODUTO"),
                                 QStringLiteral("DESCRICAO_PRODUTO"), ClientArea);
    setTranslatedText(Produto->label(), context(), QT_TR_NOOP("Produto"));
    // The order's id is read when the search runs, not when the dialog is built, so the product
    // list follows the record that is current at that moment.
    Produto->setSearch([this] {
        return TDBLookupField::searchWords(QString::fromUtf8(sql::PesquisaProdutoOrdem),
                                           {{QStringLiteral("id_ordem_venda"),
                                             m_conteudo.Q_ContainerProduto.field(QStringLiteral("ID_ORDEM_VENDA")).value()}});
    });
    // The product data is fetched before the totals are calculated, so that they can use what was
    // just filled in. The totals are refreshed even when the lookup fails, and only then is the
    // failure returned to refuse the leave. A record that cannot be written passes untouched.
    Produto->setLeaveCheck([this] {
        if (!isRecordWritable())
            return true;
        const bool ok = m_conteudo.BuscaDadosProduto();
        m_conteudo.CalculaTotalProduto();
        return ok;
    });
    Produto->place(grid, row++, 3);

    rgUnidade = new TDBRadioGroup(ds, QStringLiteral("TIPO_UNIDADE"), QString(), ClientArea);
    rgUnidade->setObjectName(QStringLiteral("rgUnidade"));
    rgUnidade->setColumns(2);
    rgUnidade->addItem(tr("Peso"), QStringLiteral("P"));
    rgUnidade->addItem(tr("Unidade"), QStringLiteral("U"));
    // The unit is only displayed: nothing in this dialog enables the group later, aplicaEstados
    // included.
    rgUnidade->setEnabled(false);
    grid->addWidget(label(ClientArea, QT_TR_NOOP("Unidade"), rgUnidade), row, 0);
    grid->addWidget(rgUnidade, row, 1);
    edtQuantidade = number(ds, "QUANTIDADE", 3, ClientArea);
    grid->addWidget(label(ClientArea, QT_TR_NOOP("Quantidade"), edtQuantidade), row, 2);
    grid->addWidget(edtQuantidade, row++, 3);

    auto *venda = new QHBoxLayout;
    edtValor = number(ds, "VALOR", 5, ClientArea);
    btnPesquisaValor = searchButton("btnPesquisaValor", ClientArea);
    venda->addWidget(edtValor, 1);
    venda->addWidget(btnPesquisaValor);
    grid->addWidget(label(ClientArea, QT_TR_NOOP("Vlr Venda Unitário"), edtValor), row, 0);
    grid->addLayout(venda, row, 1);
    pnlSequencia = new QFrame(ClientArea);
    pnlSequencia->setObjectName(QStringLiteral("pnlSequencia"));
    auto *seq = new QHBoxLayout(pnlSequencia);
    seq->setContentsMargins(0, 0, 0, 0);
    edtSequencia = number(ds, "SEQUENCIA_EMBARQUE", 0, pnlSequencia);
    seq->addWidget(label(pnlSequencia, QT_TR_NOOP("Sequência"), edtSequencia));
    seq->addWidget(edtSequencia);
    grid->addWidget(pnlSequencia, row++, 2, 1, 2);

    gbEstufado = new QGroupBox(ClientArea);
    gbEstufado->setObjectName(QStringLiteral("gbEstufado"));
    setTranslatedTitle(gbEstufado, context(), QT_TR_NOOP("Estufado"));
    auto *estufado = new QHBoxLayout(gbEstufado);
    edtQuantidadeExpedido = number(ds, "QUANTIDADE_EXPEDIDO", 3, gbEstufado);
    edtPesoExpedido = number(ds, "PESO_EXPEDIDO", 3, gbEstufado);
    estufado->addWidget(label(gbEstufado, QT_TR_NOOP("Und"), edtQuantidadeExpedido));
    estufado->addWidget(edtQuantidadeExpedido);
    estufado->addWidget(label(gbEstufado, QT_TR_NOOP("Peso"), edtPesoExpedido));
    estufado->addWidget(edtPesoExpedido);
    grid->addWidget(gbEstufado, row, 0, 1, 2);
    rgLocalExpedicao = new TDBRadioGroup(ds, QStringLiteral("LOCAL_EXPEDICAO"), tr("Local Expedição"), ClientArea);
    rgLocalExpedicao->setObjectName(QStringLiteral("rgLocalExpedicao"));
    rgLocalExpedicao->setColumns(2);
    rgLocalExpedicao->addItem(tr("Local"), QStringLiteral("L"));
    rgLocalExpedicao->addItem(tr("Armazem"), QStringLiteral("A"));
    grid->addWidget(rgLocalExpedicao, row++, 2, 1, 2);

    edtDescricaoCliente = edit(ds, "DESCRICAO_CLIENTE", ClientArea);
    grid->addWidget(label(ClientArea, QT_TR_NOOP("Descrição do Produto no Cliente"), edtDescricaoCliente), row, 0);
    grid->addWidget(edtDescricaoCliente, row++, 1, 1, 3);

    pnlFob = new QFrame(ClientArea);
    pnlFob->setObjectName(QStringLiteral("pnlFob"));
    auto *fob = new QHBoxLayout(pnlFob);
    fob->setContentsMargins(0, 0, 0, 0);
    edtValorFob = number(ds, "VALOR_UNITARIO_FOB", 5, pnlFob);
    btnPesquisaValorFob = searchButton("btnPesquisaValorFob", pnlFob);
    edtFrete = number(ds, "VALOR_FRETE", 3, pnlFob);
    fob->addWidget(label(pnlFob, QT_TR_NOOP("Vlr FOB Unitário"), edtValorFob));
    fob->addWidget(edtValorFob, 1);
    fob->addWidget(btnPesquisaValorFob);
    fob->addWidget(label(pnlFob, QT_TR_NOOP("Vlr Frete"), edtFrete));
    fob->addWidget(edtFrete, 1);
    grid->addWidget(pnlFob, row++, 0, 1, 4);

    edtDesconto = number(ds, "VALOR_DESCONTO_TRANSFERENCIA", 5, ClientArea);
    grid->addWidget(label(ClientArea, QT_TR_NOOP("Vlr Desconto Unitário"), edtDesconto), row, 0);
    grid->addWidget(edtDesconto, row++, 1);

    // The totals: sale, and sale less the transfer discount.
    auto *totais = new QGridLayout;
    // Capturing by reference is fine here because the lambda is used only inside build. The object
    // name joins "txt" and the field name, so VALOR_TOTAL gives txtVALOR_TOTAL.
    auto total = [&](const char *field, int r, int c) {
        auto *t = new TDBText(ds, QString::fromLatin1(field), ClientArea);
        t->setObjectName(QStringLiteral("txt") + QString::fromLatin1(field));
        totais->addWidget(t, r, c);
        return t;
    };
    totais->addWidget(label(ClientArea, QT_TR_NOOP("Venda")), 0, 1);
    totais->addWidget(label(ClientArea, QT_TR_NOOP("Venda (Descontos Transferência)")), 0, 2);
    totais->addWidget(label(ClientArea, QT_TR_NOOP("Valor Total")), 1, 0);
    totais->addWidget(label(ClientArea, QT_TR_NOOP("Valor Total(FOB)")), 2, 0);
    txtValorTotal = total("VALOR_TOTAL", 1, 1);
    txtValorTotalTransf = total("VALOR_TOTAL_TRANSFERENCIA", 1, 2);
    txtValorTotalFob = total("VALOR_TOTAL_FOB", 2, 1);
    txtValorTotalFobTransf = total("VALOR_TOTAL_FOB_TRANSFERENCIA", 2, 2);
    grid->addLayout(totais, row++, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The counter now points at the empty row 9 below the totals, which takes up the spare height
    // and keeps the rows above packed together.
    grid->setRowStretch(row, 1);

    btnCriterios = addToolButton(QStringLiteral("btnCriterios"), standardIcon(QStyle::SP_FileDialogDetailedView, this));
    btnCriterios->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // These four feed the totals but have no rule of their own, so leaving them recalculates and
    // is never refused.
    for (QWidget *w : std::initializer_list<QWidget *>{edtQuantidade, edtDesconto, edtQuantidadeExpedido, edtPesoExpedido})
        LeaveChecks::setCheck(w, [this] {
            m_conteudo.CalculaTotalProduto();
            return true;
        });
    // The price check is skipped by the short circuit when the record cannot be written, which
    // counts as passed. The result is kept in a variable so that the totals are recalculated even
    // for a refused price.
    LeaveChecks::setCheck(edtValor, [this] {
        const bool ok = !isRecordWritable() || m_conteudo.confereValor(QStringLiteral("VALOR"));
        m_conteudo.CalculaTotalProduto();
        return ok;
    });
    LeaveChecks::setCheck(edtValorFob, [this] {
        const bool ok = !isRecordWritable() || m_conteudo.confereValor(QStringLiteral("VALOR_UNITARIO_FOB"));
        m_conteudo.CalculaTotalProduto();
        return ok;
    });
    connectGuarded(btnPesquisaValor, &QToolButton::clicked, this, [this] { pesquisaValor(QStringLiteral("VALOR")); });
    connectGuarded(btnPesquisaValorFob, &QToolButton::clicked, this,
                   [this] { pesquisaValor(QStringLiteral("VALOR_UNITARIO_FOB")); });
    connectGuarded(btnCriterios, &QToolButton::clicked, this, [this] { btnCriteriosClick(); });
    FirstTabField = Empresa->code();
    resize(720, 470);
}

// The radio captions come from plain tr() calls in build, so they must be set again after a
// language change. Button 0 and button 1 follow the order of the addItem calls there: swapping
// those without changing this method would put captions on the wrong stored values. The count
// checks keep the indexes valid.
void TF_OrdemVendaExportacaoDetalheContainerProduto::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Item do Container"));
    if (btnCriterios)
        btnCriterios->setText(tr("&Critérios Expedição"));
    if (rgUnidade && rgUnidade->count() == 2) {
        rgUnidade->button(0)->setText(tr("Peso"));
        rgUnidade->button(1)->setText(tr("Unidade"));
    }
    if (rgLocalExpedicao && rgLocalExpedicao->count() == 2) {
        rgLocalExpedicao->setTitle(tr("Local Expedição"));
        rgLocalExpedicao->button(0)->setText(tr("Local"));
        rgLocalExpedicao->button(1)->setText(tr("Armazem"));
    }
}

// Leave check of the company code. An unknown code is recognised by a null name and refuses the
// leave, without touching the shipping sequence. An empty code is accepted: it skips the lookup,
// clears the name and still sets the sequence.
bool TF_OrdemVendaExportacaoDetalheContainerProduto::edtEmpresaExit()
{
    data::Dataset &q = m_conteudo.Q_ContainerProduto;
    if (!isRecordWritable())
        return true;
    const QVariant empresa = q.field(QStringLiteral("CODIGO_EMPRESA")).value();
    const QVariant nome = empresa.isNull() ? QVariant()
                                           : data::BuscaValor(*q.connection(), QStringLiteral("velta_fis.empresa"),
                                                              QStringLiteral("razao_social"), QStringLiteral("codigo_empresa"), empresa);
    // Written before the test, so the name of a previously chosen company does not stay beside an
    // empty or unknown code.
    q.field(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).setValue(nome);
    if (!empresa.isNull() && nome.isNull()) {
        Dialogs::warning(ConteudoContainer::msgEmpresaInvalida(), Dialogs::warningCaption());
        return false;
    }
    m_conteudo.setaSequenciaEmbarque();
    return true;
}

// Lets the user pick a unit price for the line's order and product, then writes it to the given
// field and refreshes the totals. Any field other than VALOR searches the FOB column.
void TF_OrdemVendaExportacaoDetalheContainerProduto::pesquisaValor(const QString &field)
{
    data::Dataset &q = m_conteudo.Q_ContainerProduto;
    const QString coluna = field == QLatin1String("VALOR") ? QStringLiteral("valor_unitario") : QStringLiteral("valor_unitario_fob");
    // A column name cannot be a bound parameter, so it is inserted into the SQL text, and only
    // ever as one of the two literals above. The order and product go in as parameters.
    const QVariant valor = TDBLookupField::searchWords(
        QString::fromUtf8(sql::PesquisaValor).arg(coluna),
        {{QStringLiteral("id_ordem_venda"), q.field(QStringLiteral("ID_ORDEM_VENDA")).value()},
         {QStringLiteral("codigo_produto"), q.field(QStringLiteral("CODIGO_PRODUTO")).value()}});
    // A search that returns no value leaves the price as it was. On a record that cannot be
    // written the search still opens, but its result is dropped here.
    if (!valor.isValid() || valor.isNull() || !isRecordWritable())
        return;
    q.field(field).setValue(valor);
    m_conteudo.CalculaTotalProduto();
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::btnCriteriosClick()
{
    data::Dataset &q = m_conteudo.Q_ContainerProduto;
    if (!q.isActive() || q.isEmpty())
        return;
    // The criteria belong to a stored line.
    if (q.isEditing() && !isRecordLocked()) {
        // Pending leave checks run before the save, and a refusal keeps the user in the dialog
        // with the criteria window unopened. After Grava the record is put back into edit state so
        // that typing can go on once the criteria window closes.
        if (!ExecutaOnExit())
            return;
        Grava();
        q.edit();
    }
    m_criterios->open();
    // The same window object serves every opening, so the read-only state has to be set each time.
    // The criteria stay open exactly as long as the modal exec runs.
    F_Criterios->setSomenteLeitura(isRecordLocked());
    F_Criterios->exec();
    m_criterios->close();
}

// aplicaEstados has to run before the focus is chosen, because the choice depends on which
// controls it left enabled.
void TF_OrdemVendaExportacaoDetalheContainerProduto::FormShow()
{
    TF_DetailGrid5::FormShow();
    aplicaEstados();
    data::Dataset &q = m_conteudo.Q_ContainerProduto;
    const QString tipo = m_conteudo.tipoEstufagem();
    // Stuffing types "L" and "T" fix the shipping place: "L" gives "L" and "T" gives "A", so a
    // line of type "T" stored with "L" is changed to "A" on show. Type "A" is left alone, as there
    // the user chooses. The comparison avoids writing a value that is already there.
    if (isRecordWritable() && (tipo == QLatin1String("L") || tipo == QLatin1String("T"))) {
        const QString local = tipo == QLatin1String("L") ? QStringLiteral("L") : QStringLiteral("A");
        if (q.field(QStringLiteral("LOCAL_EXPEDICAO")).asString() != local)
            q.field(QStringLiteral("LOCAL_EXPEDICAO")).setValue(local);
    }
    // Once the container has invoices the company code is disabled, and the focus falls to the
    // client's product description, which stays open unless the integration lock is on.
    if (Empresa->code()->isEnabled())
        FocaControle(Empresa->code());
    else if (!m_osgtBloqueado && edtDescricaoCliente->isEnabled())
        FocaControle(edtDescricaoCliente);
}

// Derives every control state anew from the container and the integration flags. Invoices close
// the line's main fields, while the client's description depends on the integration lock alone.
void TF_OrdemVendaExportacaoDetalheContainerProduto::aplicaEstados()
{
    const bool livre = !m_conteudo.containerComNotas();
    for (QWidget *w : std::initializer_list<QWidget *>{B_Novo, Empresa->code(), Empresa->button(), Produto->code(),
                                                        Produto->button(), edtSequencia, edtQuantidade, btnPesquisaValor,
                                                        btnPesquisaValorFob, edtFrete, edtDesconto})
        enableControl(w, livre);
    enableAction(Novo1, livre);
    // With the integration on, the criteria can be opened even for a container that has invoices.
    enableControl(btnCriterios, livre || m_integracaoOsgt);
    enableControl(rgLocalExpedicao, livre && m_conteudo.tipoEstufagem() == QLatin1String("A"));
    pnlSequencia->setVisible(m_conteudo.sequenciaDigitada());
    // The prices are typed only when the container may take other values than the order's.
    const bool precos = livre && m_conteudo.valoresLivres();
    // Only typing is restricted here. The price search buttons follow the invoices alone, so a
    // price can still be picked from the search when it cannot be typed.
    setEditable(edtValor, precos);
    setEditable(edtValorFob, precos);
    const bool fob = m_conteudo.fobBasis();
    pnlFob->setVisible(fob);
    txtValorTotalFob->setVisible(fob);
    txtValorTotalFobTransf->setVisible(fob);
    // The stuffed quantity and weight are entered by hand only for type "T" and before any
    // invoice; otherwise they are just shown.
    const bool estufado = livre && m_conteudo.tipoEstufagem() == QLatin1String("T");
    setEditable(edtQuantidadeExpedido, estufado);
    setEditable(edtPesoExpedido, estufado);
    enableControl(edtDescricaoCliente, !m_osgtBloqueado);
    // This must stay after the invoice rules, because it has to override the state that Novo1 was
    // given above.
    if (m_osgtBloqueado) {
        enableControl(B_Grava, false);
        for (QAction *a : {Novo1, Grava1, Adiciona1, Modifica1, Exclui1})
            enableAction(a, false);
    } else {
        enableControl(B_Grava, true);
        enableAction(Grava1, true);
    }
}

} // namespace velta::screens::order_lines
