// The proforma link of the sales tab: leaving the "Proforma" field checks a changed number
// against the proforma it names and takes over the proforma's data; the search lists the
// proformas the order may take. The producing companies of a taken proforma replace the
// order's when the order is saved, in the save's transaction.
#include "screens/export_order/VendaPanel.h"

#include "data/Connection.h"
#include "framework/core/DialogService.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupField.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "screens/export_order/DetailContext.h"
#include "screens/export_order/GravacaoSql.h"

using namespace velta::framework::core;
using namespace velta::framework::search;

namespace velta::screens::export_order {
using namespace velta;

namespace {

// Links an order to a proforma by its number and copies the proforma's terms into the order
// record. edtProformaExit() drives it: it compares the typed number with the accepted one kept in
// the context, asks productionPlanned(), then reads the proforma and lets proformaRefusal() judge
// it. A proforma that passes has its id and importer written before takeOverProforma() runs, which
// reuses the leave handlers of the other fields and finishes with the locks. The accepted number
// is stored last, once those steps have run.
const QString NumeroProforma = QStringLiteral("NUMERO_PROFORMA");
const QString IdProforma = QStringLiteral("ID_PROFORMA");
const QString ImportadorProforma = QStringLiteral("IMPORTADOR_PROFORMA");

} // namespace

// The order's own id goes in next to the company and the number. An empty result is the "not found
// or already linked" case that proformaRefusal() reports first.
data::QueryResult VendaPanel::openProforma(const QString &numero) const
{
    return m_context.connection()->exec(
        sql::Q_Proforma(),
        {{QStringLiteral("CODIGO_EMPRESA"), value(QStringLiteral("CODIGO_EMPRESA"))},
         {QStringLiteral("NUMERO_PROFORMA"), numero},
         {QStringLiteral("ID_ORDEM_VENDA"), value(QStringLiteral("ID_ORDEM_VENDA"))}});
}

// A null result converts to 0 and so counts as nothing planned.
bool VendaPanel::productionPlanned() const
{
    return m_context.connection()
               ->scalar(QString::fromUtf8(sql::Q_VerificaOrdemProducao),
                        {{QStringLiteral("id_ordem_venda"), value(QStringLiteral("ID_ORDEM_VENDA"))}})
               .toDouble()
           > 0;
}

// The first failing check decides the message, so the order of the checks is what the user sees. A
// null count converts to 0, which refuses a proforma without an item count just like one without
// items.
QString VendaPanel::proformaRefusal(const data::QueryResult &proforma) const
{
    // This has to stay first: the checks below read row 0.
    if (proforma.rowCount() == 0)
        return tr("Atenção! Proforma não localizada no Sistema ou relacionada a uma Ordem de Venda! Por favor, verifique!");
    auto column = [&proforma](const char *name) { return proforma.value(0, QString::fromLatin1(name)); };
    if (!hasValue(column("codigo_importador")))
        return tr("Atenção! Código do Importador não informado na Proforma! Regularize o Cadastro da Proforma antes de "
                  "prosseguir.");
    if (column("qtde_itens").toDouble() <= 0)
        return tr("Atenção! Não existem Itens Cadastrados na Proforma! Regularize o Cadastro da Proforma antes de "
                  "prosseguir.");
    if (column("qtde_itens_sem_produto").toDouble() > 0)
        return tr("Atenção! Existem Itens Cadastrados na Proforma com Código do Produto vazio ! Regularize o Cadastro da "
                  "Proforma antes de prosseguir.");
    // Producing companies are demanded only when the company's parameter
    // DISTRIBUI_PRODUCAO_ENCOMENDADA is 1; otherwise a count of 0 passes.
    if (column("qtde_empresas_producao").toDouble() <= 0
        && m_context.parameterIs(QStringLiteral("DISTRIBUI_PRODUCAO_ENCOMENDADA"), 1))
        return tr("Atenção! Deve ser informado a(s) empresa(s) produção na aba Produção! Regularize o Cadastro da "
                  "Proforma antes de prosseguir.");
    const QString aprovacao = column("situacao_aprovacao").toString();
    if (m_context.parameterIs(QStringLiteral("UTILIZA_WORKFLOW_PROFORMA"), 1)
        && (aprovacao == QLatin1String("P") || aprovacao == QLatin1String("R")))
        return tr("A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada! "
                  "Por favor, verifique!");
    // With the web process in use, "O" and "V" are the two states that pass; a null state reads as
    // empty text and is refused.
    const QString situacao = column("situacao").toString();
    if (m_context.parameterIs(QStringLiteral("UTILIZA_PROCESSO_WEB_PROFORMA"), 1) && situacao != QLatin1String("O")
        && situacao != QLatin1String("V"))
        return tr("A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada "
                  "pelo Cliente (Proforma Aceita)! Por favor, verifique!");
    // This check depends on no parameter, and a null counts as not "S".
    if (column("regularizado").toString() != QLatin1String("S"))
        return tr("A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra "
                  "Regularizada! Por favor, verifique!");
    return {};
}

// Unlike hasCode(), a numeric 0 is a value here, because its text "0" is not blank; a text of
// spaces is not.
bool VendaPanel::hasValue(const QVariant &v)
{
    return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty();
}

// The typed number is compared with the accepted one, not with ID_PROFORMA, so leaving the field
// without a change runs no query and overwrites nothing the user edited since.
bool VendaPanel::edtProformaExit()
{
    if (consultation() || !m_context.isRecordWritable())
        return true;
    const QString numero = value(NumeroProforma).toString().trimmed();
    const QString accepted = m_context.proformaAccepted();
    // 1. Unchanged.
    if (numero == accepted) {
        // No number now and none accepted before: an id or importer still standing in the record
        // is cleared with it.
        if (numero.isEmpty()) {
            setField(IdProforma, QVariant());
            setField(ImportadorProforma, QVariant());
            m_context.setProformaAccepted(QString());
        }
        return true;
    }
    // 2. Production planned for the order keeps its proforma.
    if (productionPlanned()) {
        Dialogs::warning(tr("Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de Venda já está "
                            "relacionada a uma Ordem de Produção."));
        // The refused number is replaced by the accepted one, so the next leave takes the
        // unchanged branch. No accepted number is written as null, not as empty text.
        setField(NumeroProforma, accepted.isEmpty() ? QVariant() : QVariant(accepted));
        return false;
    }
    if (!numero.isEmpty()) {
        // 3. A number: the proforma must exist for the company, be free and in order.
        const data::QueryResult proforma = openProforma(numero);
        const QString refusal = proformaRefusal(proforma);
        if (!refusal.isEmpty()) {
            Dialogs::warning(refusal);
            // The accepted number is left as it was. If it was not empty, the next leave finds the
            // blank field changed and goes through the emptied branch, which also releases the
            // locks.
            for (const QString &name : {IdProforma, NumeroProforma, ImportadorProforma})
                setField(name, QVariant());
            return false;
        }
        // The id must be in the record before takeOverProforma(), because the prepayment rule and
        // the proforma lock both read ID_PROFORMA.
        setField(IdProforma, proforma.value(0, QStringLiteral("id_proforma")));
        setField(ImportadorProforma, proforma.value(0, QStringLiteral("importador_proforma")));
        m_context.reloadTab(DetailTab::Produtos);
    } else {
        // 4. Emptied.
        setField(IdProforma, QVariant());
        setField(ImportadorProforma, QVariant());
    }
    // 5.
    takeOverProforma(numero);
    // Stored after the take-over, so that leaving the same number again ends at the first
    // comparison.
    m_context.setProformaAccepted(numero);
    return true;
}

// An empty number gives an empty result: nothing is copied, but the locks are still applied again
// and so released.
void VendaPanel::takeOverProforma(const QString &numero)
{
    const data::QueryResult proforma = numero.isEmpty() ? data::QueryResult() : openProforma(numero);
    if (proforma.rowCount() > 0) {
        if (m_context.isRecordWritable()) {
            // Writes one column and then runs that field's leave handler, so names and dependent
            // fields follow as if the user had typed the code. The handler's answer is ignored; a
            // refusal does not stop the remaining fields.
            auto take = [&](const char *field, const char *column, bool (VendaPanel::*leave)()) {
                setField(QString::fromLatin1(field), proforma.value(0, QString::fromLatin1(column)));
                if (leave)
                    (this->*leave)();
            };
            take("PRE_PAGAMENTO", "pre_pagamento", nullptr);
            take("CODIGO_MOEDA", "codigo_moeda", &VendaPanel::edtMoedaExit);
            take("CODIGO_CLIENTE", "codigo_importador", &VendaPanel::edtImportadorExit);
            // The country must come before the port: edtPortoExit() looks the port up within
            // CODIGO_PAIS and refuses when that is empty.
            take("CODIGO_PAIS", "codigo_pais", &VendaPanel::edtPaisExit);
            take("PORTO_DESTINO", "porto_destino", &VendaPanel::edtPortoExit);
            take("CODIGO_FORMA_PAGAMENTO", "codigo_forma_pagamento", &VendaPanel::edtFormaPagamentoExit);
            take("CODIGO_INCOTERMS", "codigo_incoterms", &VendaPanel::edtIncotermsExit);
        }
        m_context.takeProducingCompaniesFrom(proforma.value(0, QStringLiteral("id_proforma")));
    }
    // Runs last because the importer's lock depends on the CODIGO_CLIENTE just taken over.
    applyProformaLock();
}

// Returns a number and links nothing; the checks and the take-over belong to edtProformaExit().
QVariant VendaPanel::pesquisaProforma()
{
    // The chosen row's "Proforma" (the second column) is the number written into the field.
    return F_PesquisaGlobal5->Open(sql::PesquisaProforma(), 2, 2, 3, pgWordSearch, QString(),
                                   {{QStringLiteral("codigo_empresa"), value(QStringLiteral("CODIGO_EMPRESA"))},
                                    {QStringLiteral("id_ordem_venda"), value(QStringLiteral("ID_ORDEM_VENDA"))},
                                    {QStringLiteral("id_proforma"), value(IdProforma)}});
}
} // namespace velta::screens::export_order
