/*
 * Runs one of three fixed statements for a company and a situation, shows the rows in a read-only
 * grid, and lets the user move to a row by text and confirm it. One index ties the parts together:
 * position n means the same thing in Items, in the origin list and in the list of screens.
 * Changing the origin reloads the dataset through montaPesquisa, while searching only moves the
 * cursor in rows already read. Confirming looks for the key column in the open result and leaves
 * the outcome in m_answer; an accepted close stores the chosen screen, which preselects both lists
 * next time.
 */
#include "screens/order_lines/U_OrdemVendaLocalizaInvoice.h"

#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/StandardIcon.h"
#include "framework/core/TranslatedText.h"
#include "framework/grid/GridColumn.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"
#include "screens/order_lines/OrdemVendaLocalizaInvoiceSql.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <vector>

using namespace velta::framework::core;
using namespace velta::framework::grid;

namespace velta::screens::order_lines {
namespace sql = velta::screens::order_lines::sql;

namespace {

// Must equal the qualified class name: tr() and QT_TR_NOOP texts are collected under that context,
// and the labels built with another one would stay untranslated.
constexpr const char *Context = "velta::screens::order_lines::TF_OrdemVendaLocalizaInvoice";

// Per item (origin and screen to open): the statement, the key the screen needs, the
// preference's text.
struct ItemDef
{
    const char *statement;
    const char *key;
    const char *preference;
};
// The order must match enum Item and the two text lists in retranslateUi, since a combo index is
// used directly as the position here. The escaped quotes belong to the stored preference: INVOICE
// without them would not be recognised by readPreference.
const std::array<ItemDef, 3> Items = {{
    {sql::Q_PesquisaOrdemVenda, "ID_ORDEM_VENDA", "\"ORDEM VENDA\""},
    {sql::Q_PesquisaInvoice, "ID_INVOICE", "\"INVOICE\""},
    {sql::Q_PesquisaContainer, "ID_CONTAINER", "\"CONTAINER\""},
}};

// Tests against the keys of all three items, not just the chosen origin's, so a statement that
// also returns another item's key keeps that one hidden too.
bool isKeyColumn(const QString &field)
{
    for (const ItemDef &item : Items)
        if (field.compare(QLatin1String(item.key), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// Any situation other than exactly "A" or "F", an empty one included, becomes "AB". The steps in
// the body depend on each other: the grid needs DS_Pesquisa, retranslateUi needs the widgets, the
// preferred index needs filled lists, and montaPesquisa needs a selected origin.
TF_OrdemVendaLocalizaInvoice::TF_OrdemVendaLocalizaInvoice(const QVariant &company, const QString &situacao,
                                                           QWidget *parent)
    : TF_Single_Form5(parent)
    , Q_Pesquisa(database())
    , m_company(company)
    , m_situacao(situacao == QLatin1String("A") || situacao == QLatin1String("F") ? situacao : QStringLiteral("AB"))
    , m_answer(DialogResult::Cancel)
{
    setObjectName(QStringLiteral("F_OrdemVendaLocalizaInvoice"));
    DS_Pesquisa = new data::DataSource(&Q_Pesquisa, this);
    buildLayout();
    TF_OrdemVendaLocalizaInvoice::retranslateUi();

    // Origin and action at the preference's position; then the origin's result.
    const int preferred = readPreference();
    cbOrigem->setCurrentIndex(preferred);
    cbAbrirTela->setCurrentIndex(preferred);
    montaPesquisa();
}

TF_OrdemVendaLocalizaInvoice::~TF_OrdemVendaLocalizaInvoice() = default;

void TF_OrdemVendaLocalizaInvoice::buildLayout()
{
    B_Confirma = addToolButton(QStringLiteral("B_Confirma"), standardIcon(QStyle::SP_DialogApplyButton, this));
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"), standardIcon(QStyle::SP_FileDialogContentsView, this));
    addToolDivider();

    auto *layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(4, 4, 4, 4);

    auto *top = new QFrame(ClientArea);
    top->setObjectName(QStringLiteral("pnlPesquisa"));
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    edtConteudo = new QLineEdit(top);
    edtConteudo->setObjectName(QStringLiteral("edtConteudo"));
    cbOrigem = new QComboBox(top);
    cbOrigem->setObjectName(QStringLiteral("cbOrigem"));
    cbCampo = new QComboBox(top);
    cbCampo->setObjectName(QStringLiteral("cbCampo"));
    cbCampo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    topLayout->addWidget(translatedLabel(top, Context, QT_TR_NOOP("Conteúdo"), edtConteudo));
    topLayout->addWidget(edtConteudo, 2);
    topLayout->addWidget(translatedLabel(top, Context, QT_TR_NOOP("Origem"), cbOrigem));
    topLayout->addWidget(cbOrigem, 1);
    topLayout->addWidget(translatedLabel(top, Context, QT_TR_NOOP("Campo"), cbCampo));
    topLayout->addWidget(cbCampo, 1);
    layout->addWidget(top);

    grdPesquisa = new TDBGrid(DS_Pesquisa, ClientArea);
    grdPesquisa->setObjectName(QStringLiteral("grdPesquisa"));
    grdPesquisa->setReadOnly(true);
    grdPesquisa->gridModel()->setReadOnly(true);
    grdPesquisa->setFitHeadings(true);
    layout->addWidget(grdPesquisa, 1);

    auto *bottom = new QFrame(ClientArea);
    bottom->setObjectName(QStringLiteral("pnlAbrirTela"));
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    cbAbrirTela = new QComboBox(bottom);
    cbAbrirTela->setObjectName(QStringLiteral("cbAbrirTela"));
    bottomLayout->addWidget(translatedLabel(bottom, Context, QT_TR_NOOP("Abrir Tela"), cbAbrirTela));
    bottomLayout->addWidget(cbAbrirTela);
    bottomLayout->addStretch(1);
    layout->addWidget(bottom);

    resize(900, 520);

    connectGuarded(B_Confirma, &QToolButton::clicked, this, [this] { B_ConfirmaClick(); });
    connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    // QComboBox::activated fires only on a choice by the user, so the constructor's
    // setCurrentIndex and the refill in retranslateUi run no query.
    connectGuarded(cbOrigem, &QComboBox::activated, this, [this] { cbOrigemExit(); });
    // Searches on each change of the text. Blank text is skipped here because B_LocalizaClick
    // would answer it with a warning, which would pop up whenever the user clears the box.
    connectGuarded(edtConteudo, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.trimmed().isEmpty())
            B_LocalizaClick();
    });
    connectGuarded(grdPesquisa, &QAbstractItemView::doubleClicked, this, [this] { B_ConfirmaClick(); });
}

void TF_OrdemVendaLocalizaInvoice::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Localizar Invoice"));
    setButtonText(B_Confirma, tr("&Confirma"), tr("Fechar a tela"));
    setButtonText(B_Localiza, tr("&Localiza"), tr("Fechar a tela"));
    const QStringList origens{tr("ORDEM VENDA"), tr("INVOICE"), tr("CONTAINER")};
    const QStringList telas{tr("Ordem Venda"), tr("Invoice"), tr("Container")};
    // Clearing a combo loses its selection, and adding to an empty one selects the first entry, so
    // the index is saved and put back. With Container chosen it goes 2, -1, 0 and back to 2. On
    // the constructor's call the saved index is -1, which leaves both lists unselected until the
    // preference is applied.
    for (auto [combo, texts] : {std::pair{cbOrigem, origens}, std::pair{cbAbrirTela, telas}}) {
        const int current = combo->currentIndex();
        combo->clear();
        combo->addItems(texts);
        combo->setCurrentIndex(current);
    }
}

// ---- the result

void TF_OrdemVendaLocalizaInvoice::montaPesquisa()
{
    const int origem = cbOrigem->currentIndex();
    m_origem = origem;
    Q_Pesquisa.close();
    // Without an origin the dataset stays closed, and B_ConfirmaClick then answers No. The test
    // also keeps -1 from being used as an index into Items.
    if (origem < 0)
        return;
    Q_Pesquisa.setSql(QString::fromUtf8(Items[size_t(origem)].statement));
    Q_Pesquisa.setParam(QStringLiteral("Situacao"), m_situacao);
    // An unset company is passed as 0.0, so the parameter always has a numeric value rather than
    // null.
    Q_Pesquisa.setParam(QStringLiteral("codigo_empresa"),
                        m_company.isValid() && !m_company.isNull() ? m_company : QVariant(0.0));
    Q_Pesquisa.open();

    // Columns and "Campo" follow the fields; the keys stay hidden. A failure here leaves
    // the grid and the list as they are.
    try {
        std::vector<GridColumn> columns;
        QStringList campos;
        for (const QString &field : Q_Pesquisa.fieldNames()) {
            if (isKeyColumn(field))
                continue;
            columns.push_back(GridColumn(field, field).setReadOnly());
            campos << field;
        }
        grdPesquisa->gridModel()->setColumns(std::move(columns));
        // Refilling the empty list selects its first field, so an earlier "Campo" choice does not
        // survive a change of origin.
        cbCampo->clear();
        cbCampo->addItems(campos);
    } catch (...) {
    }
}

void TF_OrdemVendaLocalizaInvoice::cbOrigemExit()
{
    // Picking the same origin again also raises activated; comparing with the loaded one avoids a
    // second query and keeps the current row.
    if (cbOrigem->currentIndex() != m_origem)
        montaPesquisa();
}

void TF_OrdemVendaLocalizaInvoice::B_LocalizaClick()
{
    // The list holds the dataset's own field names, put there by montaPesquisa, so its text can go
    // to locate unchanged. Translating these entries would break the search.
    const QString campo = cbCampo->currentText();
    const QString conteudo = edtConteudo->text();
    if (cbOrigem->currentText().trimmed().isEmpty() || campo.trimmed().isEmpty() || conteudo.trimmed().isEmpty()) {
        Dialogs::warning(tr("Informe a Origem, Campo, Operador e conteúdo a ser buscado!"), Dialogs::warningCaption(),
                         this);
        return;
    }
    if (!Q_Pesquisa.isActive() || Q_Pesquisa.isEmpty())
        return;
    // The search moves the cursor; a value the field cannot hold simply finds nothing.
    try {
        Q_Pesquisa.locate(campo, conteudo, data::LocateOptions(data::LocateOption::CaseInsensitive)
                                               | data::LocateOption::PartialKey);
    } catch (const std::exception &) {
    }
}

void TF_OrdemVendaLocalizaInvoice::B_ConfirmaClick()
{
    // An empty or closed result ends the dialog with No before the screen is checked, as there is
    // no row to open.
    if (!Q_Pesquisa.isActive() || Q_Pesquisa.isEmpty()) {
        m_answer = DialogResult::No;
        close();
        return;
    }
    const int tela = abrirTela();
    // The negative index is tested first, so Items is never read at -1. A result without the key
    // of the chosen screen, for example no ID_CONTAINER when Container is picked, gives a warning
    // and leaves the dialog open for another choice.
    if (tela < 0 || !Q_Pesquisa.findField(QLatin1String(Items[size_t(tela)].key)).isValid()) {
        QString text;
        switch (tela) {
        case OrdemVenda:
            text = tr("Não foi encontrado a referência para a Ordem de Venda com a \"Origem\" escolhida.")
                   + QLatin1Char('\n') + tr("Dê preferência a \"Origem\" Ordem de Venda!");
            break;
        case Invoice:
            text = tr("Não foi encontrado a referência para a Invoice com a \"Origem\" escolhida.")
                   + QLatin1Char('\n') + tr("Dê preferência a \"Origem\" Invoice!");
            break;
        default:
            text = tr("Não foi encontrado a referência para o Container com a \"Origem\" escolhida.")
                   + QLatin1Char('\n') + tr("Dê preferência a \"Origem\" Container!");
            break;
        }
        Dialogs::warning(text, Dialogs::warningCaption(), this);
        return;
    }
    m_answer = DialogResult::Yes;
    close();
}

int TF_OrdemVendaLocalizaInvoice::abrirTela() const
{
    return cbAbrirTela->currentIndex();
}

// ---- show and close

void TF_OrdemVendaLocalizaInvoice::FormShow()
{
    TF_Single_Form5::FormShow();
    // Clears the answer of an earlier showing, so that a close without a confirmation reads as
    // Cancel.
    m_answer = DialogResult::Cancel;
    cbCampo->setFocus(Qt::OtherFocusReason);
}

void TF_OrdemVendaLocalizaInvoice::B_SairClick()
{
    m_answer = DialogResult::Cancel;
    TF_Single_Form5::B_SairClick();
}

bool TF_OrdemVendaLocalizaInvoice::FormClose()
{
    // The preference is written only once the base class accepts the close. m_answer is not
    // consulted, so leaving with Cancel also keeps the chosen screen.
    if (!TF_Single_Form5::FormClose())
        return false;
    storePreference();
    return true;
}

// ---- the preference

QString TF_OrdemVendaLocalizaInvoice::preferenceGroup()
{
    return QStringLiteral("OrdemVendaExportacao");
}

QString TF_OrdemVendaLocalizaInvoice::preferenceKey()
{
    return QStringLiteral("localizadorPrincipal");
}

QString TF_OrdemVendaLocalizaInvoice::preferenceText(int item)
{
    // An index outside the list falls back to Invoice: -1, when no screen is chosen, gives the
    // text of item 1. Callers can therefore pass abrirTela() unchecked.
    return QString::fromLatin1(Items[size_t(item >= 0 && item < int(Items.size()) ? item : Invoice)].preference);
}

namespace {

// Where the user's preferences of the export screens live (the group is the screen's).
std::unique_ptr<QSettings> preferences()
{
    auto settings = std::make_unique<QSettings>(QStringLiteral("Brumelox"), QStringLiteral("Preferencias"));
    // The group stays open for the life of the object, so callers use the bare key. Each call
    // makes a new object, and QSettings writes pending changes when it is destroyed.
    settings->beginGroup(TF_OrdemVendaLocalizaInvoice::preferenceGroup());
    return settings;
}

} // namespace

int TF_OrdemVendaLocalizaInvoice::readPreference()
{
    const std::unique_ptr<QSettings> settings = preferences();
    // The first use writes the Invoice text, so the entry exists from then on. The match below is
    // exact, including case and quotes; an unknown text selects Invoice without being overwritten
    // here.
    if (!settings->contains(preferenceKey()))
        settings->setValue(preferenceKey(), preferenceText(Invoice));
    const QString text = settings->value(preferenceKey()).toString();
    for (int item = 0; item < int(Items.size()); ++item)
        if (text == preferenceText(item))
            return item;
    return Invoice;
}

void TF_OrdemVendaLocalizaInvoice::storePreference() const
{
    // An unwritable store loses the choice, nothing else (QSettings reports no exception).
    preferences()->setValue(preferenceKey(), preferenceText(abrirTela()));
}

} // namespace velta::screens::order_lines
