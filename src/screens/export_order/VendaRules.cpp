// The sales tab's behaviour: the look-up mechanics, the enabling rules and locks, and the
// leave checks of its fields (the layout is in VendaPanel.cpp).
#include "screens/export_order/VendaPanel.h"

#include "data/SharedRoutines.h"
#include "framework/core/ControlAccess.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/LeaveChecks.h"
#include "framework/core/StandardIcon.h"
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

// Fills names from codes, decides which fields can be edited and keeps dependent values of the
// order record in step. The leave handlers read codes through value() and hasCode(), run a look-up
// and write back through setField(), which uses this comparison to leave an unchanged record
// alone. The country decides the market, and the market the ContraMarca tab; payment term and
// proforma id together decide the prepayment. The two currency locks are members shared by
// applyCurrencyLock() and applyProformaLock(). Two values are the same when both are invalid or
// both are valid with equal text, so 5 and "5" match.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isValid() != b.isValid())
        return false;
    return !a.isValid() || a.toString() == b.toString();
}

} // namespace

// ---------------------------------------------------------------- look-up mechanics

void VendaPanel::wireLookup(Lookup &lookup, std::function<QVariant()> search, std::function<bool()> leave)
{
    // The consultation test is handed over as a function, so the field can ask for the current
    // mode instead of keeping the one in force when the tab was built.
    lookup.field->setInactive([this] { return consultation(); });
    lookup.field->setLeaveCheck(std::move(leave));
    lookup.field->setSearch(std::move(search));
}

QVariant VendaPanel::openSearch(const char *statement, const data::Params &params)
{
    return framework::editors::TDBLookupField::searchWords(QString::fromUtf8(statement), params);
}

// ---------------------------------------------------------------- record helpers

data::QueryResult VendaPanel::run(const char *statement, const data::Params &params) const
{
    return m_context.connection()->exec(QString::fromUtf8(statement), params);
}

data::Dataset &VendaPanel::record() const
{
    return m_context.record();
}

// An unknown field or a record without a current row gives an invalid value instead of an error,
// so the rules can ask before an order is loaded.
QVariant VendaPanel::value(const QString &field) const
{
    const data::Field f = record().findField(field);
    return f.isValid() && record().recNo() >= 0 ? f.value() : QVariant();
}

// Text counts as a code unless it is blank, a number unless it is 0: "01" is entered, "  " and 0
// are not.
bool VendaPanel::hasCode(const QString &field) const
{
    const QVariant v = value(field);
    if (!v.isValid())
        return false;
    if (v.typeId() == QMetaType::QString)
        return !v.toString().trimmed().isEmpty();
    return v.toDouble() != 0;
}

// The handlers write record fields through here, so they can run in a consultation without
// changing anything; there they still look up and may still show messages.
void VendaPanel::setField(const QString &field, const QVariant &newValue)
{
    if (consultation())
        return;
    data::Dataset &ds = record();
    const data::Field f = ds.field(field);
    // An equal value returns before edit(), so merely passing through a field does not put the
    // record into edit mode.
    if (sameValue(f.value(), newValue))
        return;
    if (!ds.isEditing())
        ds.edit();
    f.setValue(newValue);
}

bool VendaPanel::consultation() const
{
    return m_context.isConsultation();
}

// The parameters already open in the context are preferred; the query runs only when they are
// closed, have no row or lack the column. No row from the query means no buyer is required.
bool VendaPanel::buyerRequired() const
{
    const QString column = QStringLiteral("OBRIGA_COMPRADOR_ORDEM_VENDA");
    const data::Dataset &p = m_context.parametroExportacao();
    if (p.isActive() && p.recNo() >= 0 && p.findField(column).isValid())
        return p.findField(column).asInt() == 1;
    // Before the detail has opened its parameters they are read here.
    const auto r = run(sql::ObrigaComprador, {{QStringLiteral("codigo_empresa"), value(QStringLiteral("CODIGO_EMPRESA"))}});
    return r.rowCount() > 0 && r.value(0, 0).toInt() == 1;
}

// ---------------------------------------------------------------- enabling

void VendaPanel::setFieldEditable(QWidget *field, bool editable)
{
    m_context.setEditable(field, editable);
}

void VendaPanel::setControlEnabled(QWidget *control, bool enabled)
{
    m_context.enableControl(control, enabled);
}

// Only the code box and the button are switched; the name box is left alone.
void VendaPanel::setLookupEditable(Lookup &lookup, bool editable)
{
    setFieldEditable(lookup.code, editable);
    setControlEnabled(lookup.button, editable);
}

// ---------------------------------------------------------------- locks

void VendaPanel::applyCommissionLock(bool hasInvoice)
{
    setLookupEditable(Agente, !hasInvoice);
    setFieldEditable(edtPercentualComissao, !hasInvoice);
    setFieldEditable(mmDadosBanco, !hasInvoice);
    setControlEnabled(rgTipoComissao, !hasInvoice);
}

void VendaPanel::commissionGroupEntered()
{
    // The disabled radio group stands for the commission lock. A consultation disables it as well,
    // so that case is sorted out first and shows no message.
    if (consultation() || rgTipoComissao->isEnabled())
        return;
    Dialogs::information(tr("Não é possivel aterar a comissão de uma ordem de venda que ja gerou invoices!")
                         + QLatin1Char('\n') + tr("Altere a comissão dentro do detalhe invoice!"));
}

void VendaPanel::applyCurrencyLock()
{
    const auto r = run(sql::ContainerLiberado,
                       {{QStringLiteral("id_ordem_venda"), value(QStringLiteral("ID_ORDEM_VENDA"))}});
    // One row is enough to lock. The result is kept in a member because applyProformaLock() must
    // combine it with its own lock later without running the query again.
    m_currencyLocked = r.rowCount() > 0;
    updateCurrencyControls();
}

// The currency answers to two locks: the released container disables it, the proforma makes
// it read only; its search button is enabled only when neither holds.
void VendaPanel::updateCurrencyControls()
{
    setControlEnabled(Moeda.code, !m_currencyLocked);
    // With a released container the read-only state is not touched. With a proforma alone the box
    // stays enabled but read only; with neither lock it is editable and its button enabled.
    if (!m_currencyLocked)
        setFieldEditable(Moeda.code, !m_proformaLocked);
    setControlEnabled(Moeda.button, !m_currencyLocked && !m_proformaLocked);
}

// Needs a payment term, no linked proforma, and a value above 0 in the second column of the term's
// row. A term with 0 or null there, or one that is not found, leaves the choice disabled.
void VendaPanel::applyPrepaymentEnabling()
{
    bool enabled = hasCode(QStringLiteral("CODIGO_FORMA_PAGAMENTO")) && !hasCode(QStringLiteral("ID_PROFORMA"));
    // The term is queried only when the record's own values have not already ruled the prepayment
    // out.
    if (enabled) {
        const auto r = lookupCode(QStringLiteral("CODIGO_FORMA_PAGAMENTO"), sql::FormaPagamento);
        enabled = r.rowCount() > 0 && r.value(0, 1).toDouble() > 0;
    }
    setControlEnabled(rgPrePagamento, enabled);
}

void VendaPanel::applyProformaLock()
{
    // The lock follows the stored id, not the typed number, so it must run after ID_PROFORMA has
    // been written or cleared.
    m_proformaLocked = hasCode(QStringLiteral("ID_PROFORMA"));
    for (Lookup *l : {&Pais, &Porto, &FormaPagamento, &Incoterms})
        setLookupEditable(*l, !m_proformaLocked);
    updateCurrencyControls();
    // The importer is locked only when it has a code; a linked order with an empty CODIGO_CLIENTE
    // can still be given one.
    const bool importerLocked = m_proformaLocked && hasCode(QStringLiteral("CODIGO_CLIENTE"));
    setLookupEditable(Importador, !importerLocked);
    setControlEnabled(B_EnderecoImportador, !importerLocked);
    emit proformaLockApplied();
}

// Repeats the lock decision of countryRule() without its writes. Exactly one active market locks
// the field; none, or two and more, leave it editable, as does a missing or unknown country.
void VendaPanel::applyMarketEnabling()
{
    bool locked = false;
    if (hasCode(QStringLiteral("CODIGO_PAIS"))) {
        const auto country = run(sql::Pais, {{QStringLiteral("codigo_pais"), value(QStringLiteral("CODIGO_PAIS"))}});
        locked = country.rowCount() > 0 && activeMarketCount(nullptr) == 1;
    }
    setLookupEditable(DestinoAbate, !locked);
}

void VendaPanel::showFirstSubTab()
{
    pcVenda->setCurrentWidget(tsNegociacao);
}

void VendaPanel::setIntegrationVisible(bool visible)
{
    lbTipoExportacao->setVisible(visible);
    cbTipoExportacao->setVisible(visible);
}

void VendaPanel::openExportTypes()
{
    // Closed first so that opening runs the query again and the list is fresh.
    Q_TipoExportacao.close();
    Q_TipoExportacao.open();
}

void VendaPanel::setProformaEditable(bool editable)
{
    setLookupEditable(Proforma, editable);
}

// ---------------------------------------------------------------- the detail's show

void VendaPanel::showOrder()
{
    applyCommissionLock(m_context.hasInvoices());
    showFirstSubTab();
    // At show the market rule changes no value.
    applyCurrencyLock();
    applyMarketEnabling();
    applyPrepaymentEnabling();
    applyProformaLock();
}

void VendaPanel::applyEnabling()
{
    // Without the integration the look-up is hidden and neither its list is opened nor a default
    // written.
    const bool uses = m_context.parameterIs(QStringLiteral("UTILIZA_INTEGRACAO_OSGT"), 1);
    setIntegrationVisible(uses);
    if (!uses)
        return;
    openExportTypes();
    const data::Field exportType = record().field(QStringLiteral("TIPO_EXPORTACAO_OSGT"));
    // The default fills a null only, so an export type already chosen is kept.
    if (exportType.isNull() && m_context.isRecordWritable())
        exportType.setValue(QStringLiteral("01"));
}

// ---------------------------------------------------------------- the parties

bool VendaPanel::partyExit(const QString &codeField, const QString &nameField, const char *statement,
                           const QString &inactiveMessage, QVariant *entity, QVariant *commissionType)
{
    QVariant name;
    QVariant entityId;
    const auto r = lookupCode(codeField, statement);
    if (r.rowCount() > 0) {
        name = r.value(0, 0);
        entityId = r.value(0, 1);
        if (commissionType)
            *commissionType = r.value(0, 2);
    }
    // Written even when nothing was found, so the name of the previous code does not stay beside a
    // new or emptied one.
    setField(nameField, name);
    // Handed back before the inactive check; callers should use it only when the method returns
    // true, as edtImportadorExit() does.
    if (entity)
        *entity = entityId;
    // Without a name there is no entity to check, and the leave is accepted with an empty name.
    if (!name.isValid())
        return true;
    if (commissionType && value(QStringLiteral("TIPO_COMISSAO")).toString() != QLatin1String("S")
        && !commissionType->isValid()) {
        Dialogs::warning(tr("Agente não possui \"Tipo de Comissão\" informada no seu cadastro.") + QLatin1Char('\n')
                             + tr("Somente agentes com Tipo de Comissão serão aceitos!"),
                         Dialogs::warningCaption());
    }
    return framework::editors::TDBLookupField::acceptEntity(entityId, inactiveMessage);
}

// An inactive importer is refused before the buyer is touched, so it cannot become the default
// buyer.
bool VendaPanel::edtImportadorExit()
{
    QVariant entity;
    if (!partyExit(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("RAZAO_SOCIAL_CLIENTE"), sql::Cliente,
                   tr("Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   &entity))
        return false;
    // The buyer defaults to the importer's entity where the company requires a buyer.
    if (entity.isValid() && !hasCode(QStringLiteral("CODIGO_COMPRADOR"))
        && buyerRequired()) {
        setField(QStringLiteral("CODIGO_COMPRADOR"), entity);
        // RAZAO_SOCIAL_CLIENTE was filled by partyExit() just above, so the buyer's name needs no
        // look-up of its own.
        setField(QStringLiteral("NOME_COMPRADOR"), value(QStringLiteral("RAZAO_SOCIAL_CLIENTE")));
    }
    return true;
}

// Uses the importer's statement, but needs neither the entity nor a commission type back, so the
// field's own lookUpName() does the work instead of partyExit().
bool VendaPanel::edtConsignatarioExit()
{
    return Consignatario.field->lookUpName(
        QString::fromUtf8(sql::Cliente),
        tr("Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

bool VendaPanel::edtNotificadoExit()
{
    return Notificado.field->lookUpName(
        QString::fromUtf8(sql::Cliente),
        tr("Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

bool VendaPanel::edtDespachanteExit()
{
    return Despachante.field->lookUpName(
        QString::fromUtf8(sql::Despachante),
        tr("Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

// Passing commissionType makes partyExit() read the third column of the agent's row; the entity is
// not needed here, hence the null pointer.
bool VendaPanel::edtAgenteExit()
{
    QVariant commissionType;
    return partyExit(QStringLiteral("CODIGO_AGENTE"), QStringLiteral("RAZAO_SOCIAL_AGENTE"), sql::Agente,
                     tr("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                     nullptr, &commissionType);
}

bool VendaPanel::edtCompradorExit()
{
    return Comprador.field->lookUpName(
        QString::fromUtf8(sql::Comprador),
        tr("Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

// ---------------------------------------------------------------- country and market

int VendaPanel::activeMarketCount(std::vector<std::pair<QVariant, QVariant>> *markets) const
{
    const auto r = run(sql::MercadosDoPais, {{QStringLiteral("codigo_pais"), value(QStringLiteral("CODIGO_PAIS"))}});
    if (markets) {
        for (int i = 0; i < r.rowCount(); ++i)
            markets->emplace_back(r.value(i, 0), r.value(i, 1));
    }
    return r.rowCount();
}

// The country's leave is accepted in every case; countryRule() clears an unknown code itself
// instead of holding the user in the field.
bool VendaPanel::edtPaisExit()
{
    countryRule();
    return true;
}

void VendaPanel::countryRule()
{
    const QString market = QStringLiteral("ID_DESTINO_ABATE");
    const QString marketName = QStringLiteral("DESCRICAO_DESTINO_ABATE");
    bool marketLocked = false;
    if (!hasCode(QStringLiteral("CODIGO_PAIS"))) {
        setField(market, {});
        setField(marketName, {});
    } else {
        const auto country = run(sql::Pais, {{QStringLiteral("codigo_pais"), value(QStringLiteral("CODIGO_PAIS"))}});
        if (country.rowCount() == 0) {
            Dialogs::warning(tr("País não cadastrado no Sistema"));
            setField(QStringLiteral("DESCRICAO_PAIS"), {});
            // The market goes together with the unknown country, since a market is looked up
            // within a country.
            setField(QStringLiteral("CODIGO_PAIS"), {});
            setField(market, {});
            setField(marketName, {});
        } else {
            setField(QStringLiteral("DESCRICAO_PAIS"), country.value(0, 0));
            std::vector<std::pair<QVariant, QVariant>> markets;
            activeMarketCount(&markets);
            if (markets.empty()) {
                setField(market, {});
                setField(marketName, {});
            } else {
                // The first market is proposed and replaces the one in the record. With two
                // markets the field stays editable so the user can pick the other; with one it is
                // locked.
                setField(market, markets.front().first);
                setField(marketName, markets.front().second);
                marketLocked = markets.size() == 1;
            }
        }
    }
    setLookupEditable(DestinoAbate, !marketLocked);
    // Runs after the market has been set or cleared, so that the flag, the limits and the tab
    // follow the new market. Its answer is dropped, as the country's leave is not refused.
    marketRule();
}

bool VendaPanel::edtDestinoAbateExit()
{
    return marketRule();
}

// Shared by the market's leave and the country rule. It starts from the market in the record and
// derives the name, the flag and the tab from it.
bool VendaPanel::marketRule()
{
    const QString market = QStringLiteral("ID_DESTINO_ABATE");
    const QString marketName = QStringLiteral("DESCRICAO_DESTINO_ABATE");
    const QString flag = QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA");
    const QString volume = QStringLiteral("QUANTIDADE_MAXIMA_VOLUME");
    const QString weight = QStringLiteral("QUANTIDADE_MAXIMA_PESO");
    if (!hasCode(market)) {
        for (const QString &f : {marketName, flag, volume, weight})
            setField(f, {});
        // An invalid flag converts to 0 and hides the ContraMarca tab.
        setCounterMarkFlag({});
        return true;
    }
    // The market is looked up by market and country together, so it cannot be checked without a
    // country.
    if (!hasCode(QStringLiteral("CODIGO_PAIS"))) {
        Dialogs::warning(tr("Informe o País"));
        return false;
    }
    const auto r = run(sql::MercadoDoPais, {{QStringLiteral("id_destino_abate"), value(market)},
                                            {QStringLiteral("codigo_pais"), value(QStringLiteral("CODIGO_PAIS"))}});
    if (r.rowCount() == 0) {
        Dialogs::error(tr("Destino não cadastrado ou inativo!"));
        // The refused code is cleared as well, so the next leave finds an empty market and is
        // accepted.
        for (const QString &f : {market, marketName, flag})
            setField(f, {});
        setCounterMarkFlag({});
        FocaControle(DestinoAbate.code);
        return false;
    }
    setField(marketName, r.value(0, 0));
    setField(flag, r.value(0, 1));
    if (r.value(0, 1).toInt() == 1) {
        setField(volume, r.value(0, 2));
        setField(weight, r.value(0, 3));
    }
    setCounterMarkFlag(r.value(0, 1));
    return true;
}

// Exactly 1 shows the tab; null, 0 and other numbers hide it.
void VendaPanel::setCounterMarkFlag(const QVariant &flag)
{
    m_context.setTabShown(DetailTab::ContraMarca, flag.toInt() == 1);
}

// ---------------------------------------------------------------- the other look-ups

data::QueryResult VendaPanel::lookupCode(const QString &codeField, const char *statement) const
{
    if (!hasCode(codeField))
        return {};
    return run(statement, {{QStringLiteral("codigo"), value(codeField)}});
}

bool VendaPanel::edtMoedaExit()
{
    const auto r = lookupCode(QStringLiteral("CODIGO_MOEDA"), sql::Moeda);
    const QVariant symbol = r.rowCount() ? r.value(0, 1) : QVariant();
    setField(QStringLiteral("DESCRICAO_MOEDA"), r.rowCount() ? r.value(0, 0) : QVariant());
    setField(QStringLiteral("CIFRA_MOEDA"), symbol);
    // Emitted on each leave, even with the same currency; without a currency the symbol is an
    // empty text, so a listener can clear its caption.
    emit currencySymbolChanged(symbol.toString());
    return true;
}

bool VendaPanel::edtFormaPagamentoExit()
{
    const auto r = lookupCode(QStringLiteral("CODIGO_FORMA_PAGAMENTO"), sql::FormaPagamento);
    setField(QStringLiteral("DESCRICAO_FORMA_PAGAMENTO"), r.rowCount() ? r.value(0, 0) : QVariant());
    // The new term can change whether a prepayment is possible, so the rule is applied again at
    // once.
    applyPrepaymentEnabling();
    return true;
}

bool VendaPanel::edtIncotermsExit()
{
    const auto r = lookupCode(QStringLiteral("CODIGO_INCOTERMS"), sql::Incoterms);
    setField(QStringLiteral("DESCRICAO_INCOTERMS"), r.rowCount() ? r.value(0, 0) : QVariant());
    return true;
}

bool VendaPanel::edtBancoExit()
{
    const auto r = lookupCode(QStringLiteral("CODIGO_BANCO"), sql::Banco);
    setField(QStringLiteral("NOME_BANCO"), r.rowCount() ? r.value(0, 0) : QVariant());
    return true;
}

// A port is valid only within the order's country. An empty port is accepted before the country is
// asked for, so an order with neither can be left freely.
bool VendaPanel::edtPortoExit()
{
    if (!hasCode(QStringLiteral("PORTO_DESTINO"))) {
        setField(QStringLiteral("DESCRICAO_PORTO"), {});
        return true;
    }
    if (!hasCode(QStringLiteral("CODIGO_PAIS"))) {
        Dialogs::error(tr("Informe o País de Origem!"));
        return false;
    }
    const auto r = run(sql::PortoDoPais, {{QStringLiteral("porto"), value(QStringLiteral("PORTO_DESTINO"))},
                                          {QStringLiteral("codigo_pais"), value(QStringLiteral("CODIGO_PAIS"))}});
    if (r.rowCount() == 0) {
        Dialogs::error(tr("Porto não cadastrado no Sistema ou não corresponte ao país informado!"));
        // The code stays in the field for correction, unlike the language check, which clears it.
        return false;
    }
    setField(QStringLiteral("DESCRICAO_PORTO"), r.value(0, 0));
    return true;
}

bool VendaPanel::edtIdiomaExit()
{
    if (!hasCode(QStringLiteral("ID_IDIOMA"))) {
        setField(QStringLiteral("DESCRICAO_IDIOMA"), {});
        return true;
    }
    const auto r = lookupCode(QStringLiteral("ID_IDIOMA"), sql::Idioma);
    if (r.rowCount() == 0) {
        Dialogs::error(tr("Idioma não cadastrado no Sistema!"));
        // Clearing the code lets the next leave pass through the empty branch, so the user is
        // stopped once and not held in the field.
        setField(QStringLiteral("ID_IDIOMA"), {});
        setField(QStringLiteral("DESCRICAO_IDIOMA"), {});
        return false;
    }
    setField(QStringLiteral("DESCRICAO_IDIOMA"), r.value(0, 0));
    return true;
}

// ---------------------------------------------------------------- bank texts

void VendaPanel::B_BancoBrasilClick()
{
    // The search lists only the texts of the order's bank, so a bank must be entered first.
    if (!hasCode(QStringLiteral("CODIGO_BANCO"))) {
        Dialogs::warning(tr("Informe o Banco."), Dialogs::warningCaption());
        return;
    }
    const QVariant chosen = F_PesquisaGlobal5->Open(
        QString::fromUtf8(sql::PesquisaObsBancoDoBanco), 1, 3, 3, pgWordSearch, QString(),
        {{QStringLiteral("codigo_banco"), value(QStringLiteral("CODIGO_BANCO"))}});
    if (!chosen.isValid())
        return;
    // The search returns an id, not the text, which is why a second query reads the text itself.
    const auto r = run(sql::ObsBanco, {{QStringLiteral("id"), chosen}});
    if (r.rowCount() > 0)
        setField(QStringLiteral("BANCO_BRASIL"), r.value(0, 0).toString().left(BankTextLength));
}

// Works like B_BancoBrasilClick() but needs no bank, as its search takes no parameter. A text of
// 620 characters is cut to its first 500 to fit the column.
void VendaPanel::B_BancoExteriorClick()
{
    const QVariant chosen =
        F_PesquisaGlobal5->Open(QString::fromUtf8(sql::PesquisaObsBancos), 1, 3, 3, pgWordSearch, QString());
    if (!chosen.isValid())
        return;
    const auto r = run(sql::ObsBanco, {{QStringLiteral("id"), chosen}});
    if (r.rowCount() > 0)
        setField(QStringLiteral("BANCO_EXTERIOR"), r.value(0, 0).toString().left(BankTextLength));
}

// The search's result is itself the value to store, so no second query follows; a cancelled search
// leaves the field as it was.
void VendaPanel::B_BancoCoResponsavelClick()
{
    const QVariant chosen =
        F_PesquisaGlobal5->Open(QString::fromUtf8(sql::PesquisaBancoExterior), 1, 1, 3, pgWordSearch, QString());
    if (chosen.isValid())
        setField(QStringLiteral("BANCO_CO_RESPONSAVEL"), chosen);
}
} // namespace velta::screens::export_order
