/*
 * Shows the product lines of a container in a grid built from a static table of bands, and routes
 * buttons, menu and double click to one line dialog. The lines and the container's state live in
 * ConteudoContainer; the tab reads them to decide which columns show and which buttons work. Each
 * action checks that state, runs the dialog on the shared dataset and ends in depoisDaAcao, which
 * reads the lines again and restores the focus. The shipping place is the one value edited in the
 * grid itself, and it is posted without the dialog. reabre has to run for each container shown,
 * since columns and buttons are set from what it opens.
 */
#include "screens/order_lines/ContainerProdutosTab.h"

#include "data/DataSource.h"
#include "data/Values.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/TranslatedText.h"
#include "framework/grid/GridColumn.h"
#include "framework/grid/LookupList.h"
#include "framework/grid/TDBGrid.h"
#include "framework/screens/RecordScreen.h"
#include "framework/screens/ScreenSupport.h"
#include "screens/order_lines/ConteudoContainer.h"
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheContainerProduto.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace velta::framework::core;
using velta::framework::grid::GridColumn;

namespace velta::screens::order_lines {

namespace {

// This gives the full class name, which must equal the context written in the QT_TRANSLATE_NOOP
// entries below; otherwise the captions would not be found in the translations.
const char *tabContext()
{
    return ContainerProdutosTab::staticMetaObject.className();
}

// The caption is kept as source text and translated when used, so the table can be built before a
// language is loaded. sum asks for a total in the grid footer.
struct Coluna
{
    const char *field;
    const char *caption;
    int width;
    bool sum;
};
// The bands and their columns, in order.
struct Banda
{
    // An empty caption means a band without a title; retranslateUi tests its first character.
    const char *caption;
    std::vector<Coluna> colunas;
};
// The order here is the order of columns and bands on screen. build and retranslateUi both walk
// this table, and the band's position in it is the index used to set its caption.
const Banda Bandas[] = {
    {"",
     {{"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Empresa"), 60, false},
      {"SEQUENCIA_EMBARQUE", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Seq."), 40, false},
      {"CODIGO_PRODUTO", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Produto"), 70, false},
      {"DESCRICAO_PRODUTO", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Descrição"), 220, false},
      {"DESCRICAO_TIPO_UNIDADE", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Und"), 60, false},
      {"QUANTIDADE", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Quantidade"), 90, true},
      {"LOCAL_EXPEDICAO", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Expedir"), 80, false}}},
    {QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Estufado"),
     {{"QUANTIDADE_EXPEDIDO", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Und"), 80, true},
      {"PESO_EXPEDIDO", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Peso Liq."), 90, true},
      {"PESO_BRUTO_EXPEDIDO", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Peso Bruto"), 90, true}}},
    {QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Venda"),
     {{"VALOR_UNITARIO_FOB", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Vlr Unitário FOB"), 100, false},
      {"VALOR", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Vlr Unitário"), 90, false},
      {"VALOR_TOTAL_FOB", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Vlr Total FOB"), 100, true},
      {"VALOR_FRETE", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Vlr Frete"), 80, false},
      {"VALOR_TOTAL", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Vlr Total Venda"), 100, true}}},
    {QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Venda (Descontos Transferência)"),
     {{"VALOR_DESCONTO_TRANSFERENCIA", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Vlr Desconto"), 90, false},
      {"VALOR_TOTAL_FOB_TRANSFERENCIA", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Vlr  Total Fob"), 100, true},
      {"VALOR_TOTAL_TRANSFERENCIA", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Vlr Total"), 100, true}}},
    {QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Critérios"), {{"CRITERIOS", QT_TRANSLATE_NOOP("velta::screens::order_lines::ContainerProdutosTab", "Critérios"), 70, false}}},
};

// The line's key, by which depoisDaAcao finds the focused line again after the lines are read
// anew.
const QString IdLinha = QStringLiteral("ID_CONTAINER_PRODUTO");

QPushButton *button(QWidget *parent, const char *name, const char *text)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    setTranslatedText(b, tabContext(), text);
    return b;
}

} // namespace

ContainerProdutosTab::ContainerProdutosTab(framework::screens::RecordScreen &owner, ConteudoContainer &conteudo,
                                           QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
    , m_conteudo(conteudo)
{
    setObjectName(QStringLiteral("ContainerProdutosTab"));
    // Must come before retranslateUi, which writes to the grid, the actions and the list created
    // here.
    build();
    // A window of its own, owned by the tab.
    F_DetalheContainerProduto = new TF_OrdemVendaExportacaoDetalheContainerProduto(conteudo);
    retranslateUi();
}

ContainerProdutosTab::~ContainerProdutosTab()
{
    // The dialog gets no parent widget, so nothing else would delete it.
    delete F_DetalheContainerProduto;
    // A child of the tab, deleted ahead of the base destructor; Qt takes it off the parent's child
    // list, so it is not deleted twice.
    delete grdProdutos;
}

void ContainerProdutosTab::build()
{
    auto *layout = new QHBoxLayout(this);
    grdProdutos = new framework::grid::TDBGrid(m_conteudo.DS_ContainerProduto, this);
    grdProdutos->setObjectName(QStringLiteral("grdProdutos"));
    // The data holds the codes 'L' and 'A' and the grid shows the names. Created before the
    // columns because the LOCAL_EXPEDICAO column takes the pointer.
    m_locais = new framework::grid::LookupList(
        {{QStringLiteral("L"), tr("Local")}, {QStringLiteral("A"), tr("Armazem")}}, this);
    std::vector<GridColumn> columns;
    for (const Banda &b : Bandas)
        for (const Coluna &c : b.colunas) {
            GridColumn column(QString::fromLatin1(c.field), tabContext(), c.caption);
            column.setWidth(c.width);
            // Summed fields whose name starts with VALOR get two decimals and the others three:
            // VALOR_TOTAL uses ",0.00", while PESO_EXPEDIDO and QUANTIDADE use ",0.000".
            if (c.sum)
                column.setFooterSum(QLatin1String(c.field).startsWith(QLatin1String("VALOR")) ? QStringLiteral(",0.00")
                                                                                               : QStringLiteral(",0.000"));
            // The only column left editable; all others are changed through the line dialog.
            if (QLatin1String(c.field) == QLatin1String("LOCAL_EXPEDICAO"))
                column.setLookup(m_locais);
            else
                column.setReadOnly();
            columns.push_back(column);
        }
    grdProdutos->gridModel()->setColumns(std::move(columns));
    // Bands refer to columns by field name, so they are added once the columns are set. Their
    // captions stay empty until retranslateUi fills them.
    for (const Banda &b : Bandas) {
        QStringList fields;
        for (const Coluna &c : b.colunas)
            fields << QString::fromLatin1(c.field);
        grdProdutos->gridModel()->addBand(QString(), fields);
    }
    layout->addWidget(grdProdutos, 1);

    auto *buttons = new QVBoxLayout;
    btnIncluiItem = button(this, "btnIncluiItem", QT_TR_NOOP("Inclui Item"));
    btnAlteraItem = button(this, "btnAlteraItem", QT_TR_NOOP("Altera Item"));
    btnExcluiItem = button(this, "btnExcluiItem", QT_TR_NOOP("Exclui Item"));
    for (QPushButton *b : {btnIncluiItem, btnAlteraItem, btnExcluiItem})
        buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    PopupProdutos = new QMenu(this);
    PopupProdutos->setObjectName(QStringLiteral("PopupProdutos"));
    Adiciona = PopupProdutos->addAction(QString());
    Adiciona->setObjectName(QStringLiteral("Adiciona"));
    Adiciona->setShortcut(QKeySequence(Qt::Key_Insert));
    Exclui = PopupProdutos->addAction(QString());
    Exclui->setObjectName(QStringLiteral("Exclui"));
    Exclui->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    framework::screens::bindChildMenu(grdProdutos, PopupProdutos);

    connectGuarded(btnIncluiItem, &QPushButton::clicked, this, [this] { btnIncluiItemClick(); });
    connectGuarded(btnAlteraItem, &QPushButton::clicked, this, [this] { btnAlteraItemClick(); });
    connectGuarded(btnExcluiItem, &QPushButton::clicked, this, [this] { btnExcluiItemClick(); });
    // aplicaBotoes switches the buttons but not the menu actions, so the action and its shortcut
    // ask the button whether they may run.
    connectGuarded(Adiciona, &QAction::triggered, this, [this] {
        if (btnIncluiItem->isEnabled())
            btnIncluiItemClick();
    });
    connectGuarded(Exclui, &QAction::triggered, this, [this] {
        if (btnExcluiItem->isEnabled())
            btnExcluiItemClick();
    });
    // "Expedir" is posted (and written) as soon as it is chosen.
    connect(grdProdutos->gridModel(), &QAbstractItemModel::dataChanged, this, [this] {
        data::Dataset &q = m_conteudo.Q_ContainerProduto;
        // The line dialog edits the same line: it posts by itself.
        if (F_DetalheContainerProduto->isVisible() || !q.isActive() || q.state() != data::DatasetState::Edit)
            return;
        // Choosing the value already stored posts nothing: 'L' over 'L' stops here, 'L' changed to
        // 'A' goes on.
        const data::Field local = q.field(QStringLiteral("LOCAL_EXPEDICAO"));
        if (data::sameValue(local.value(), local.oldValue()))
            return;
        // Posting waits for the next turn of the event loop, so the grid can finish its own
        // handling of the edit first. Since the line may be posted or cancelled meanwhile, the
        // state is tested again; when several signals queue several calls, the first post takes
        // the dataset out of edit and the rest do nothing.
        QTimer::singleShot(0, this, [this] {
            guard(this, [this] {
                data::Dataset &d = m_conteudo.Q_ContainerProduto;
                if (d.isActive() && d.state() == data::DatasetState::Edit)
                    d.post();
            });
        });
    });
    // A double click follows the change button too, so it does nothing once the container has a
    // shipping order.
    connectGuarded(grdProdutos, &QAbstractItemView::doubleClicked, this, [this] {
        if (btnAlteraItem->isEnabled())
            btnAlteraItemClick();
    });
}

void ContainerProdutosTab::retranslateUi()
{
    Adiciona->setText(tr("Adiciona"));
    Exclui->setText(tr("Exclui"));
    int band = 0;
    // band counts along with the table, matching the order in which build added the bands.
    for (const Banda &b : Bandas)
        grdProdutos->gridModel()->setBandCaption(band++, *b.caption ? QCoreApplication::translate(tabContext(), b.caption)
                                                                    : QString());
    // Only the shown names change with the language; the codes stay, so stored values keep their
    // meaning.
    m_locais->setItems({{QStringLiteral("L"), tr("Local")}, {QStringLiteral("A"), tr("Armazem")}});
}

void ContainerProdutosTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        guard(this, [this] { retranslateUi(); });
    QWidget::changeEvent(event);
}

// The contents are opened first because the repair, the columns and the buttons all work on what
// was opened.
void ContainerProdutosTab::reabre()
{
    m_conteudo.open(m_conteudo.containerValue(QStringLiteral("ID_CONTAINER")));
    // A consultation writes nothing: the keys are given by a dialog that may change.
    if (!m_owner.isRecordLocked())
        m_conteudo.reparaChaves();
    aplicaColunas();
    aplicaBotoes();
}

void ContainerProdutosTab::fecha()
{
    m_conteudo.close();
}

// The stuffing type picks the column: 'L' shows QUANTIDADE, 'A' shows LOCAL_EXPEDICAO, and any
// other value hides both. The four FOB columns appear together or not at all.
void ContainerProdutosTab::aplicaColunas()
{
    framework::grid::GridModel *model = grdProdutos->gridModel();
    const bool fob = m_conteudo.fobBasis();
    model->setColumnVisible(QStringLiteral("SEQUENCIA_EMBARQUE"), m_conteudo.sequenciaDigitada());
    for (const char *f : {"VALOR_UNITARIO_FOB", "VALOR_TOTAL_FOB", "VALOR_FRETE", "VALOR_TOTAL_FOB_TRANSFERENCIA"})
        model->setColumnVisible(QString::fromLatin1(f), fob);
    const QString tipo = m_conteudo.tipoEstufagem();
    model->setColumnVisible(QStringLiteral("QUANTIDADE"), tipo == QLatin1String("L"));
    model->setColumnVisible(QStringLiteral("LOCAL_EXPEDICAO"), tipo == QLatin1String("A"));
    // Even for type 'A' the place is fixed once the container has invoices or a shipping order;
    // the column then stays visible but cannot be edited.
    model->setColumnReadOnly(QStringLiteral("LOCAL_EXPEDICAO"),
                             tipo != QLatin1String("A") || m_conteudo.containerComNotas() || m_conteudo.containerComPedido());
}

// A container with invoices but no shipping order allows only a change of its lines; with a
// shipping order all three buttons are off. The change button is set without asking for rights, so
// that in consultation it can still open a line for viewing.
void ContainerProdutosTab::aplicaBotoes()
{
    const bool pedido = m_conteudo.containerComPedido();
    const bool livre = !pedido && !m_conteudo.containerComNotas();
    m_owner.enableControl(btnIncluiItem, livre && !m_owner.NO_Insert);
    m_owner.enableControl(btnExcluiItem, livre && !m_owner.NO_Delete);
    // A change is offered while the container has no shipping order (read only without rights).
    btnAlteraItem->setEnabled(!pedido);
    // The other columns are read only by themselves, so in effect this decides whether
    // LOCAL_EXPEDICAO may be edited at all.
    grdProdutos->setReadOnly(m_owner.isRecordLocked() || m_owner.NO_Update);
}

void ContainerProdutosTab::btnIncluiItemClick()
{
    if (m_owner.isRecordLocked() || !btnIncluiItem->isEnabled())
        return;
    // Runs before the lines are touched, because a line needs the id of a stored container. The
    // callback is optional and is skipped when not set.
    if (storeNewContainer)
        storeNewContainer();
    // Storing may have changed the current container or closed its lines. The new line must go
    // into the lines of the container now shown, so they are reopened when the ids differ.
    if (!m_conteudo.Q_ContainerProduto.isActive()
        || !data::sameValue(m_conteudo.containerAberto(), m_conteudo.containerValue(QStringLiteral("ID_CONTAINER"))))
        reabre();
    // The same dialog object serves every action, so the flags a former change may have left on
    // are cleared here.
    F_DetalheContainerProduto->setOsgtBloqueado(false);
    F_DetalheContainerProduto->setIntegracaoOsgt(false);
    F_DetalheContainerProduto->NovoRegistro(m_conteudo.Q_ContainerProduto);
    // The key is read while the dataset still stands where the dialog left it, before the lines
    // are read again.
    depoisDaAcao(m_conteudo.Q_ContainerProduto.isEmpty() ? QVariant() : m_conteudo.Q_ContainerProduto.field(IdLinha).value());
}

void ContainerProdutosTab::btnAlteraItemClick()
{
    data::Dataset &q = m_conteudo.Q_ContainerProduto;
    if (!q.isActive() || q.isEmpty())
        return;
    // Taken before the dialog opens, so the same line can be focused afterwards wherever the
    // dataset ends up.
    const QVariant linha = q.field(IdLinha).value();
    const bool integracao = m_conteudo.parameterIs(QStringLiteral("UTILIZA_INTEGRACAO_OSGT"), 1);
    // Blocked only when both parameters agree: UTILIZA_INTEGRACAO_OSGT at 1 and
    // OSGT_PERMITE_EDITAR_CONTAINER at 0. Without the integration the second one has no effect.
    F_DetalheContainerProduto->setOsgtBloqueado(integracao
                                                && m_conteudo.parameterIs(QStringLiteral("OSGT_PERMITE_EDITAR_CONTAINER"), 0));
    F_DetalheContainerProduto->setIntegracaoOsgt(integracao);
    if (m_owner.isConsultation())
        F_DetalheContainerProduto->ConsultaRegistro(q);
    else
        F_DetalheContainerProduto->AlteraRegistro(q);
    depoisDaAcao(linha);
}

void ContainerProdutosTab::btnExcluiItemClick()
{
    data::Dataset &q = m_conteudo.Q_ContainerProduto;
    if (!q.isActive() || q.isEmpty() || m_owner.isRecordLocked() || !btnExcluiItem->isEnabled())
        return;
    F_DetalheContainerProduto->ExcluiRegistro(q, true, 0);
    // The deleted key cannot be found again, so none is passed and the line the dataset now stands
    // on is kept in focus.
    depoisDaAcao(QVariant());
}

void ContainerProdutosTab::depoisDaAcao(const QVariant &linha)
{
    data::Dataset &q = m_conteudo.Q_ContainerProduto;
    // Worked out before the reopening, which loses the position. A valid linha wins, then the
    // current line; with neither, the focus is left where open puts it.
    const QVariant atual = linha.isValid() ? linha : (q.isActive() && !q.isEmpty() ? q.field(IdLinha).value() : QVariant());
    // Uses the id of the container whose lines are open, so the same lines are read again with
    // what the dialog stored.
    m_conteudo.open(m_conteudo.containerAberto());
    if (atual.isValid() && !q.isEmpty())
        q.locate(IdLinha, atual);
    // A locked record is only being viewed, so its totals are not announced again.
    if (!m_owner.isRecordLocked())
        m_conteudo.notificaTotais();
}

} // namespace velta::screens::order_lines
