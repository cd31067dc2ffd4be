// The export order's save: the checks and derivations before the record is posted, the
// question about a new proforma's products after it, and the writes that belong to the
// same transaction as the header (producing companies and products of a new proforma, the
// production distribution). Also the new-order action and the shipment's close and reopen.
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"

#include "data/Connection.h"
#include "data/Values.h"
#include "framework/core/ControlAccess.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupField.h"
#include "screens/export_order/GravacaoSql.h"
#include "screens/export_order/ProducaoSql.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"

#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

using namespace velta::framework::core;

namespace velta::screens::export_order {
using namespace velta;
namespace sql = velta::screens::export_order::sql;

namespace {

const QString IdOrdemVenda = QStringLiteral("ID_ORDEM_VENDA");
const QString NumeroProforma = QStringLiteral("NUMERO_PROFORMA");

// A code is entered: not null, not blank, not 0.
bool entered(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString)
        return !v.toString().trimmed().isEmpty() && v.toString().trimmed() != QLatin1String("0");
    return v.toDouble() != 0;
}

// Writes a value the checks derive. A record modified already is left alone when the field
// holds that value: the write would change nothing but make every control bound to the
// record show its value again.
void derive(const data::Field &f, const QVariant &value)
{
    // The value is normalised to the field's type before comparing, because a query result may
    // arrive in another variant type. A record not yet modified is written even when the value is
    // equal.
    if (f.dataset()->isModified() && data::normalizeValue(f.type(), value, f.name()) == f.value())
        return;
    f.setValue(value);
}

} // namespace

// Ends the save from within a check: the message is shown, then the exception leaves every caller,
// so no line after a refuse() call runs. A null focus leaves the current tab and focus alone.
void TF_OrdemVendaExportacaoDetalhe::refuse(int kind, const QString &text, const QString &caption, QWidget *focus)
{
    Dialogs::message(MessageKind(kind), text, caption);
    // The field's tab comes to the front; a disabled field does not take the focus.
    if (focus)
        FocaControle(focus);
    throw Abort();
}

// Checks and derives in a fixed order on the list's MainTable. Derived fields are written along
// the way, so a refusal leaves the earlier derivations in the record. Checks 1 to 4 need only the
// record and the parameters; the later ones also use the single row of facts queried after them.
void TF_OrdemVendaExportacaoDetalhe::ChecaAntesGravar()
{
    data::Dataset &r = m_list->MainTable;
    auto field = [&r](const char *name) { return r.field(QString::fromLatin1(name)); };
    auto text = [&](const char *name) { return field(name).asString(); };
    const int Warning = int(MessageKind::Warning);
    const int Error = int(MessageKind::Error);

    // 1.
    if (text("DESCRICAO").trimmed().isEmpty())
        refuse(Warning, tr("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda."), {}, edtDescricao);
    // 2. A new order does not carry the company's flag yet: the parameters answer for it.
    const QVariant integracao = field("UTILIZA_INTEGRACAO_OSGT").value();
    // A 0 stored on the order wins over the parameter; only a missing or null flag falls back to
    // it.
    const bool usesIntegration = integracao.isValid() && !integracao.isNull()
                                     ? integracao.toInt() == 1
                                     : parameterIs(QStringLiteral("UTILIZA_INTEGRACAO_OSGT"), 1);
    if (usesIntegration && text("CODIGO_INCOTERMS").trimmed().isEmpty())
        refuse(Warning, tr("ATENÇÃO: É necessário informar o código Incoterms."), {}, tsVenda->Incoterms.code);
    // 3.
    const QString tipoConsignatario = text("TIPO_CONSIGNATARIO");
    // Any type other than "N", an empty one included, is described as "Ao Portador".
    derive(field("DESCRICAO_TIPO_CONSIGNATARIO"),
           tipoConsignatario == QLatin1String("N") ? QStringLiteral("Nominal") : QStringLiteral("Ao Portador"));
    static const std::pair<const char *, const char *> CommissionTypes[] = {
        {"D", "Deduzido da Fatura"}, {"G", "Conta Gráfica"}, {"P", "Pago em Território Nacional"},
        {"R", "Remeter"},           {"S", "Sem Comissão"}};
    // Stays null when the type matches none of the five codes, so an empty or unknown type clears
    // the description.
    QVariant commissionText;
    for (const auto &[code, description] : CommissionTypes)
        if (text("TIPO_COMISSAO") == QLatin1String(code))
            commissionText = QString::fromUtf8(description);
    derive(field("DESCRICAO_TIPO_COMISSAO"), commissionText);
    // 4.
    if (text("CODIGO_PAIS").trimmed().isEmpty())
        refuse(Warning, tr("ATENÇÃO: É necessário informar o País."), {}, tsVenda->Pais.code);

    // Everything the remaining checks read, in one statement.
    const QVariant order = field("ID_ORDEM_VENDA").value();
    // A new record has no earlier number, so any number entered there counts as a change. On a
    // stored order edited from "10" to "12", previous is "10".
    const QString previous = isNewRecord() ? QString() : field("NUMERO_PROFORMA").oldValue().toString();
    const bool changedProforma = text("NUMERO_PROFORMA") != previous;
    // A new order's producing companies are still in the "Produção" grid.
    const std::optional<QVariantList> gridCompanies = tsProducao->releasedCompanies();
    // The taken proforma's key and the grid's company count go in as parameters because
    // beforeCommit() writes those companies only later. The count is null when releasedCompanies()
    // returns no list, which is different from a list of 0 companies.
    const data::QueryResult facts = database()->exec(
        sql::Q_ChecaGravacao(),
        {{QStringLiteral("id_ordem_venda"), order},
         {QStringLiteral("codigo_empresa"), field("CODIGO_EMPRESA").value()},
         {QStringLiteral("codigo_pais"), field("CODIGO_PAIS").value()},
         {QStringLiteral("codigo_forma_pagamento"), field("CODIGO_FORMA_PAGAMENTO").value()},
         {QStringLiteral("codigo_incoterms"), field("CODIGO_INCOTERMS").value()},
         {QStringLiteral("numero_contrato"), text("NUMERO_CONTRATO_PREFERENCIA").trimmed()},
         {QStringLiteral("codigo_banco_preferencia"), field("CODIGO_BANCO_PREFERENCIA").value()},
         {QStringLiteral("codigo_agente"), field("CODIGO_AGENTE").value()},
         {QStringLiteral("codigo_cliente"), field("CODIGO_CLIENTE").value()},
         {QStringLiteral("codigo_notificado"), field("CODIGO_NOTIFICADO").value()},
         {QStringLiteral("codigo_consignatario"), field("CODIGO_CONSIGNATARIO").value()},
         {QStringLiteral("codigo_despachante"), field("CODIGO_DESPACHANTE").value()},
         {QStringLiteral("numero_proforma"), field("NUMERO_PROFORMA").value()},
         {QStringLiteral("id_proforma_empresas"), m_pending.producingCompaniesOf},
         {QStringLiteral("qtd_empresas_grade"), gridCompanies ? QVariant(qlonglong(gridCompanies->size())) : QVariant()}});
    auto fact = [&facts](const char *name) { return facts.value(0, QString::fromLatin1(name)); };

    // 5.
    derive(field("PAIS_DESTINO"), fact("pais_destino"));
    // This id and the next one are derived again at every save, so they do not stay behind when
    // the user changes the code beside them.
    derive(field("ID_FORMA_PAGAMENTO_EXPORTACAO"), fact("id_forma_pagamento_exportacao"));
    derive(field("ID_INCOTERMS"), fact("id_incoterms"));
    // 6.
    if (!text("NUMERO_CONTRATO_PREFERENCIA").trimmed().isEmpty()) {
        // A contract number that is typed must resolve to an id. The bank only selects the wording
        // of the refusal here; it is already among the query's parameters.
        if (!entered(fact("id_contrato_cambio"))) {
            refuse(Error,
                   text("CODIGO_BANCO_PREFERENCIA").isEmpty()
                       ? tr("Contrato câmbio preferêncial inexistente nesta empresa!")
                       : tr("Contrato câmbio preferêncial inexistente nesta empresa para o banco preferêncial informado !"),
                   {}, nullptr);
        }
        derive(field("ID_CONTRATO_CAMBIO_PREFERENCIA"), fact("id_contrato_cambio"));
    } else {
        // Without a contract number the id is cleared too, so the order does not stay linked to a
        // contract the user removed.
        derive(field("ID_CONTRATO_CAMBIO_PREFERENCIA"), QVariant());
    }
    // 7.
    if (text("CODIGO_CLIENTE").isEmpty() && fact("qtd_invoice").toDouble() > 0) {
        refuse(int(MessageKind::Information), tr("O importador não pode ser nulo se existir invoice cadastrada!"), {},
               tsVenda->Importador.code);
    }
    // 8. The distribution itself is refreshed inside the save's transaction, after the header
    // and the producing companies are written (beforeCommit).
    m_pending.refreshDistribution = isTabShown(tsProducao);
    // While the "Produção" tab is hidden, no company is required and beforeCommit() leaves the
    // distribution alone.
    if (m_pending.refreshDistribution && fact("qtd_empresa_producao").toDouble() <= 0) {
        Dialogs::warning(tr("É necessário selecionar pelo menos uma empresa para liberar a produção!"));
        // refuse() brings a tab forward only through a field to focus; here the whole tab is the
        // target, so it is shown directly and the save aborted.
        PageControl->setCurrentWidget(tsProducao);
        throw Abort();
    }
    // 9.
    if (entered(field("CODIGO_AGENTE").value()) && text("TIPO_COMISSAO") != QLatin1String("S")
        && !entered(fact("agente_tipo_comissao"))) {
        // Reached only with an agent entered, an order commission type other than "S" (Sem
        // Comissão) and no commission type found for the agent.
        refuse(Warning,
               tr("Agente não possui \"Tipo de Comissão\" informada no seu cadastro.") + QLatin1Char('\n')
                   + tr("Somente agentes com Tipo de Comissão serão aceitos!"),
               Dialogs::warningCaption(), nullptr);
    }
    // 10.
    if (!isNewRecord()
        && (!data::sameValue(field("ID_DESTINO_ABATE").value(), field("ID_DESTINO_ABATE").oldValue())
            || !data::sameValue(field("PAIS_DESTINO").value(), field("PAIS_DESTINO").oldValue()))) {
        // The comparison above relies on step 5 having derived PAIS_DESTINO already, so a changed
        // country is noticed here as well. With 3 labels the change is refused; with 0 it goes
        // through.
        const qint64 labels = qint64(fact("qtd_etiquetas").toDouble());
        if (labels > 0)
            refuse(Warning,
                   tr("Alteração do \"Mercado Destino\" não é permitida pois já existem %1 etiquetas produzidas!").arg(labels),
                   Dialogs::warningCaption(), nullptr);
    }
    // 11.
    if (fact("habilitado_ue").toInt() == 1 && !entered(field("ID_DESTINO_ABATE").value()))
        refuse(Warning, tr("É Necessário Informar o Destino do Abate !"), {}, tsVenda->DestinoAbate.code);
    // 12.
    const double anoInicio = field("SHIP_ANO_INICIO").asDouble();
    const double anoFinal = field("SHIP_ANO_FINAL").asDouble();
    // Two years of 0 mean that no shipment period was given, and nothing is compared. With only
    // the start filled, 0 < 2025 holds and the order is refused.
    if (anoInicio != 0 || anoFinal != 0) {
        const QString caption = tr("Ordem Venda de Exportação");
        if (anoFinal < anoInicio)
            refuse(Error, tr("O ano do Shipments Date não pode ser maior que o ano do Shipments Date Finish"), caption, nullptr);
        // Weeks count only within one year: week 50 of 2024 to week 2 of 2025 passes, while week
        // 20 to week 18 of 2025 is refused.
        if (anoFinal == anoInicio && field("SHIP_SEMANA_FINAL").asDouble() < field("SHIP_SEMANA_INICIO").asDouble())
            refuse(Error, tr("A semana do Shipments Date não pode ser maior que a semana do Shipments Date Finish"), caption,
                   nullptr);
    }
    // 13.
    const std::pair<const char *, QString> parties[] = {
        {"importador",
         tr("Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
        {"notificado",
         tr("Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
        {"consignatario",
         tr("Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
        {"despachante",
         tr("Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
        {"agente", tr("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
    };
    // The party's name completes the name of the fact, so "agente" reads inativo_agente; a new
    // entry needs a matching column in the query. The first inactive party in this order is the
    // one reported.
    for (const auto &[party, message] : parties) {
        if (fact((QByteArray("inativo_") + party).constData()).toBool())
            refuse(Error, message, {}, nullptr);
        // Only the importer can be refused as blocked. One that is both inactive and blocked gets
        // the inactive message, since that test comes first.
        if (qstrcmp(party, "importador") == 0 && fact("importador_bloqueado").toBool())
            refuse(Error, tr("Não é possível realizar esta operação com um Cliente Bloqueado!"), {}, nullptr);
    }
    // 14.
    m_list->vNumeroProformaOld = previous;
    if (changedProforma && fact("qtd_ordem_producao").toDouble() > 0) {
        // The field gets its earlier number back before the refusal, so the record does not keep
        // the number that was turned down.
        field("NUMERO_PROFORMA").setValue(previous);
        refuse(Warning,
               tr("Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de Venda já está relacionada "
                  "a uma Ordem de Produção."),
               {}, tsVenda->Proforma.code);
    }
    // 15.
    if (m_proformaRequired && text("NUMERO_PROFORMA").trimmed().isEmpty())
        refuse(Error, tr("Atenção! É Obrigatório informar a Proforma. Por favor verifique! "), {}, tsVenda->Proforma.code);
    // 16. Proforma numbers are per company: the proforma is the one the link accepts. A
    // linked proforma whose situation changed since keeps its link while its number stays.
    if (entered(fact("id_proforma")) || changedProforma || text("NUMERO_PROFORMA").isEmpty())
        derive(field("ID_PROFORMA"), fact("id_proforma"));
    // 17.
    if (parameterIs(QStringLiteral("OBRIGA_COMPRADOR_ORDEM_VENDA"), 1) && !entered(field("CODIGO_COMPRADOR").value()))
        refuse(Warning, tr("É necessário informar o campo Comprador!"), {}, tsVenda->Comprador.code);
}

// Compares the number with the one ChecaAntesGravar() left in vNumeroProformaOld and asks the user
// when it changed. The answer is only noted in m_pending: beforeCommit() replaces the products,
// and Grava() undoes a refused change.
void TF_OrdemVendaExportacaoDetalhe::DepoisGravar()
{
    // Posts outside the save (the "Produtos" tab posts the order) ask at the save.
    if (!m_saving)
        return;
    const QString numero = MainTable->field(NumeroProforma).asString();
    const QString previous = m_list->vNumeroProformaOld;
    // Removing the proforma asks nothing. A new order with number "12" does ask, because its
    // previous number is empty.
    if (numero.isEmpty() || numero == previous)
        return;
    const int answer = Dialogs::question(tr("O número do proforma foi alterado, essa alteração irá alterar os produtos "
                                            "conforme a nova Proforma, deseja continuar? "),
                                         Dialogs::confirmationCaption());
    if (answer != DialogResult::Yes) {
        // Tells the catch block in Grava() that this abort came from the user's answer. Being
        // optional, it also restores an empty previous number.
        m_pending.restoreProforma = previous;
        throw Abort();
    }
    // Both numbers are kept because the replacement statement receives the new proforma and the
    // previous one.
    m_pending.replaceProducts = true;
    m_pending.proformaNumber = numero;
    m_pending.previousProformaNumber = previous;
}

// Every failure leaves by exception, and the callers depend on that: they call edit() right after
// Grava() and must not get there when the order was refused.
void TF_OrdemVendaExportacaoDetalhe::Grava()
{
    // The leave check of the field being left runs first; then the description has the focus.
    if (!ExecutaOnExit())
        throw Abort();
    if (edtDescricao->isEnabled() && edtDescricao->isVisible())
        edtDescricao->setFocus(Qt::OtherFocusReason);
    // The line tabs post their pending rows here once they edit.
    tsProducao->postPending();
    // Set just before the base save, so that DepoisGravar() can tell this save's post from a post
    // made elsewhere.
    m_saving = true;
    // Only a stored order being edited may queue a logistics update notice.
    m_osgt.editedOrder = MainTable->state() == data::DatasetState::Edit;
    // Answers left by an earlier failed attempt are dropped. producingCompaniesOf is deliberately
    // not reset, because a proforma taken before that attempt still has to be applied.
    m_pending.replaceProducts = false;
    m_pending.restoreProforma.reset();
    // Without this reset, a save that does not refresh the distribution would repeat the notice of
    // an earlier one in afterCommit().
    m_quantityToDistribute = 0;
    // The guard clears the flag on the exception path too; otherwise a later post outside a save
    // would ask the proforma question.
    const auto done = qScopeGuard([this] { m_saving = false; });
    try {
        TF_DetailGrid5::Grava();
    } catch (...) {
        // Any other failure leaves the user's entries untouched. The fields can be written back
        // only while the record is still in edit state.
        if (m_pending.restoreProforma && MainTable->isEditing()) {
            // The user keeps the order's products: the proforma goes back to what it was.
            const QString previous = *m_pending.restoreProforma;
            MainTable->field(NumeroProforma).setValue(previous);
            // These two fields go with the proforma number, so they return to their values from
            // before the edit together with it.
            for (const char *name : {"ID_PROFORMA", "IMPORTADOR_PROFORMA"}) {
                const data::Field f = MainTable->field(QString::fromLatin1(name));
                f.setValue(f.oldValue());
            }
            NumeroProformaShow = previous;
            // The refused proforma's companies must be forgotten, or the next successful save
            // would still write them to the order.
            m_pending.producingCompaniesOf.clear();
            tsProducao->forgetProformaCompanies();
            tsVenda->applyProformaLock();
        }
        // Thrown again so that the callers learn that nothing was saved, even after the proforma
        // was put back.
        throw;
    }
}

// Writes the rows that hang on the header, in order of dependence: companies, pending product
// lines, the proforma's products, the distribution and last the integration notice. Moving the
// distribution earlier would compute it from rows about to change.
void TF_OrdemVendaExportacaoDetalhe::beforeCommit()
{
    data::Connection &connection = *database();
    const QVariant order = MainTable->field(IdOrdemVenda).value();
    const data::Params orderKey{{QStringLiteral("id_ordem_venda"), order}};
    // A new order: the companies released in the grid (a taken proforma's among them).
    if (const std::optional<QVariantList> companies = tsProducao->releasedCompanies()) {
        // This branch depends on a list being present, not on its size, and it takes precedence
        // over the proforma's key.
        connection.exec(QString::fromUtf8(sql::Q_InsereEmpresasProducao),
                        {{QStringLiteral("id_ordem_venda"), order}, {QStringLiteral("empresas"), *companies}});
    } else if (m_pending.producingCompaniesOf.isValid() && !m_pending.producingCompaniesOf.isNull()) {
        // The old companies go first, so that the order ends with the proforma's set alone. A null
        // key skips both statements and keeps the stored companies.
        connection.exec(QString::fromUtf8(sql::Q_ApagaEmpresaProducao), orderKey);
        connection.exec(QString::fromUtf8(sql::Q_AtualizaEmpresaProducaoProforma),
                        {{QStringLiteral("id_ordem_venda"), order},
                         {QStringLiteral("id_proforma"), m_pending.producingCompaniesOf}});
    }
    // Product lines whose own write failed are written with the order.
    tsProdutos->produtos.applyPending();
    // Set only by a Yes in DepoisGravar(). It comes after applyPending(), so lines still waiting
    // are already written when the proforma's products take over.
    if (m_pending.replaceProducts) {
        connection.exec(QString::fromUtf8(sql::Q_InseriProdutosProforma),
                        {{QStringLiteral("id_ordem_venda"), order},
                         {QStringLiteral("codigo_empresa"), MainTable->field(QStringLiteral("CODIGO_EMPRESA")).value()},
                         {QStringLiteral("numero_proforma"), m_pending.proformaNumber},
                         {QStringLiteral("numero_proforma_anterior"), m_pending.previousProformaNumber}});
    }
    if (m_pending.refreshDistribution) {
        connection.exec(QString::fromUtf8(sql::Q_AtualizaDistribuicao), orderKey);
        // Only the quantity is read here. Its message waits for afterCommit(), so that no dialog
        // holds the transaction open.
        m_quantityToDistribute = connection.scalar(QString::fromUtf8(sql::Q_VerificaDistribuicao), orderKey).toDouble();
    }
    // After the order's own writes: the logistics queue's inclusion or update notice.
    queueIntegration();
}

// Brings the screen into line with what was stored. The replacement flag is copied first because
// the reset of m_pending on the next line clears it.
void TF_OrdemVendaExportacaoDetalhe::afterCommit()
{
    const bool productsReplaced = m_pending.replaceProducts;
    // Cleared only after the commit: a save that fails earlier keeps the taken proforma for the
    // next attempt.
    m_pending = {};
    NumeroProformaShow = MainTable->field(NumeroProforma).asString();
    tsProdutos->produtos.committed();
    if (productsReplaced) {
        // The tab loads again at its next showing. If its product dataset is open already, it is
        // reopened at once, since it would otherwise still hold the replaced lines.
        tsProdutos->forgetLoad();
        if (tsProdutos->produtos.Q_Produto.isActive())
            tsProdutos->produtos.open();
    }
    tsProducao->orderSaved();
    integrationSaved();
    // A difference of either sign is reported, so -5 gives the message just as 5 does.
    if (m_quantityToDistribute != 0)
        Dialogs::information(tr("ATENÇÃO: É necessário ajustar a distribuição de volume a produzir."));
}

void TF_OrdemVendaExportacaoDetalhe::storeNewOrder()
{
    // A refusal throws here, so edit() runs only on an order that was really stored.
    Grava();
    MainTable->edit();
}

void TF_OrdemVendaExportacaoDetalhe::saveOrderIfEditing()
{
    // Returns quietly when there is nothing to save, so a caller cannot take a normal return as
    // proof that a save took place.
    if (isConsultation() || !MainTable || !MainTable->isEditing())
        return;
    Grava();
    MainTable->edit();
}

void TF_OrdemVendaExportacaoDetalhe::showImporter()
{
    PageControl->setCurrentWidget(tsVenda);
    FocaControle(tsVenda->Importador.field->code());
}

void TF_OrdemVendaExportacaoDetalhe::takeProducingCompaniesFrom(const QVariant &idProforma)
{
    // Only notes the key and shows the companies; the stored rows change in beforeCommit(). A
    // second call before the save replaces the first.
    m_pending.producingCompaniesOf = idProforma;
    tsProducao->showCompaniesOf(idProforma);
}

void TF_OrdemVendaExportacaoDetalhe::forgetLoadedTabs()
{
    for (DetailTabPanel *panel : m_panels)
        if (panel)
            panel->forgetLoad();
    // Work queued for one order must not be written with the next one shown.
    m_pending = {};
}

void TF_OrdemVendaExportacaoDetalhe::reloadTab(DetailTab tab)
{
    // The tab's enum value is the index, so m_panels must follow the order of DetailTab, and Count
    // is not a valid argument. A tab without a panel is ignored.
    if (DetailTabPanel *panel = m_panels[std::size_t(tab)])
        panel->forgetLoad();
}

void TF_OrdemVendaExportacaoDetalhe::B_NovoClick()
{
    // The description first, so that the leave check of the field being left runs. The base
    // Novo runs the show again, which enables the category and type for the new order and
    // runs their click handlers.
    if (edtDescricao->isEnabled())
        edtDescricao->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid5::B_NovoClick();
}

// Switches the shipment in a transaction of its own, between two saves of the order: the first
// stores edits in progress, the second stores the new FECHAMENTO. The record is left in edit
// state.
void TF_OrdemVendaExportacaoDetalhe::B_EncerrarExpedicaoClick()
{
    if (isConsultation() || !MainTable || !MainTable->isActive())
        return;
    // Throws for a user without the right, before anything is saved or switched.
    requireUpdateRight();
    if (MainTable->isEditing()) {
        Grava();
        MainTable->edit();
    }
    // Decided once, before the write, and used for the statement, the tab's state and the closing
    // value alike. Reading it again after setShipmentClosed() would give the opposite answer.
    const bool closing = !tsInvoices->isShipmentClosed();
    const data::Params orderKey{{QStringLiteral("id_ordem_venda"), MainTable->field(IdOrdemVenda).value()}};
    QVariant fechamento;
    {
        // The block ends this transaction before Grava() below starts the order's own save.
        data::Transaction transaction(*database());
        if (closing)
            fechamento = database()->exec(QString::fromUtf8(sql::Q_EncerraExpedicao), orderKey).value(0, 0);
        else
            database()->exec(QString::fromUtf8(sql::Q_ReabreExpedicao), orderKey);
        transaction.commit();
    }
    tsInvoices->setShipmentClosed(closing);
    // Needed when the record was not being edited at the click, since the first save and its
    // edit() were then skipped.
    if (!MainTable->isEditing())
        MainTable->edit();
    // When closing, this is the value the closing statement returned. When reopening, the variant
    // was never filled, so the field is cleared.
    MainTable->field(QStringLiteral("FECHAMENTO")).setValue(fechamento);
    Grava();
    MainTable->edit();
}
} // namespace velta::screens::export_order
