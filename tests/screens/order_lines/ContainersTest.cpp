// The containers of an export order on a small fixture (containers_fixture.sql): a new
// container's defaults, each check before a container is stored with its message, the
// company's masks, the leave checks, the release buttons' states, the release for shipping
// and for invoicing with their undoing, moving and copying within the order (a number of
// another order or of two invoices refused), deleting (cascaded, a released one refused),
// and the user who may not change the containers writing nothing.
#include "data/Connection.h"
#include "data/Dataset.h"
#include "data/DbError.h"
#include "data/U_Datamodule_Library.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "ContainersFixture.h"
#include "screens/order_lines/ContainerAcoes.h"
#include "screens/order_lines/ContainersOrdem.h"

#include <gtest/gtest.h>

#include <QHash>

#include <functional>
#include <memory>

using namespace velta;
using namespace velta::framework::core;
using namespace velta::screens::order_lines;
using namespace velta::test;

namespace {

class ContainersTest : public ContainersFixture
{
protected:
    void SetUp() override
    {
        parametros = {{QStringLiteral("MASCARA_NUMERO_CONTAINER"), QStringLiteral("LLLL 999999-9")},
                      {QStringLiteral("MASCARA_NUMERO_SD"), QStringLiteral(" 99/9999999 ")},
                      {QStringLiteral("MASCARA_NUMERO_RE"), QStringLiteral("99/9999999-999")}};
        ContainersOrdem::Ordem o;
        o.parameter = [this](const QString &name) { return parametros.value(name); };
        o.invoiceAtual = [] { return QVariant(50); };
        o.recalculaTotais = [this](const QVariant &invoice) { totais << invoice.toInt(); };
        o.reabreConteudo = [this] { ++conteudosReabertos; };
        o.temConteudo = [](const QVariant &) { return false; };
        o.tipoEscolhidoNaGrade = [this] { return tipoNaGrade; };
        startOrder(o);
        ContainerAcoes::Tela tela;
        tela.podeAlterar = [this] { return podeAlterar; };
        tela.reabreInvoices = [this](const QVariant &invoice) { invoicesReabertas << invoice.toInt(); };
        tela.aplicaMoeda = [this] { ++moedas; };
        acoes = std::make_unique<ContainerAcoes>(*containers, tela);
    }
    void TearDown() override
    {
        acoes.reset();
        ContainersFixture::TearDown();
    }

    void at(int idContainer) { ASSERT_TRUE(q().locate(QStringLiteral("ID_CONTAINER"), idContainer)); }
    std::string pedidoDe(int idContainer)
    {
        return stored("SELECT coalesce(sequencial_pedido::text, '') FROM velta_ven.container WHERE id_container = "
                      + std::to_string(idContainer));
    }
    std::string containersDa(int idInvoice)
    {
        return stored("SELECT coalesce(string_agg(numero_container, ',' ORDER BY id_container), '') "
                      "FROM velta_ven.container WHERE id_invoice = " + std::to_string(idInvoice));
    }
    // Everything stored of the containers, to show that nothing changed.
    std::string snapshot()
    {
        return stored("SELECT md5(string_agg(c::text, '|' ORDER BY id_container)) FROM velta_ven.container c")
               + stored("SELECT count(*) FROM velta_ven.container_produto") + stored("SELECT count(*) FROM velta_ven.pedido");
    }
    void set(const char *field, const QVariant &value) { q().field(QString::fromLatin1(field)).setValue(value); }

    QHash<QString, QVariant> parametros;
    std::unique_ptr<ContainerAcoes> acoes;
    QList<int> totais;
    QList<int> invoicesReabertas;
    int conteudosReabertos = 0;
    int moedas = 0;
    bool tipoNaGrade = false;
    bool podeAlterar = true;
};

// Catches a new container that is not local with the index exchange, an amount left empty,
// a key not taken from the sequence, the wrong invoice, or a post not written at once.
TEST_F(ContainersTest, NewContainerDefaultsAndWritesAtOnce)
{
    q().append();
    EXPECT_EQ(q().field(QStringLiteral("ID_CONTAINER")).asInt(), 101);
    EXPECT_EQ(q().field(QStringLiteral("ID_INVOICE")).asInt(), 50);
    EXPECT_EQ(q().field(QStringLiteral("TIPO_ESTUFAGEM")).asString(), QStringLiteral("L"));
    EXPECT_EQ(q().field(QStringLiteral("DESC_TIPO_ESTUFAGEM")).asString(), QStringLiteral("Local"));
    EXPECT_EQ(q().field(QStringLiteral("CAMBIO")).asString(), QStringLiteral("M"));
    for (const char *f : {"VALOR_TAXA_CAMBIO", "VALOR_PREVISTO", "VALOR_ADIANTAMENTO", "INICIOU_EXPEDICAO",
                          "SD_RE_DIFERENTE_INVOICE", "VALOR_FRETE", "VALOR_SEGURO", "DESTACA_FRETE_SEGURO_NOTA",
                          "FATURAMENTO_ANTECIPADO", "EXPORTACAO_INDIRETA"}) {
        EXPECT_FALSE(q().field(QString::fromLatin1(f)).isNull()) << f;
        EXPECT_EQ(q().field(QString::fromLatin1(f)).asDouble(), 0) << f;
    }
    set("NUMERO_CONTAINER", QStringLiteral("NOVO"));
    q().post();
    EXPECT_EQ(stored("SELECT concat_ws(':', id_invoice, numero_container, tipo_estufagem, cambio, valor_frete) "
                     "FROM velta_ven.container WHERE id_container = 101"),
              "50:NOVO:L:M:0.000");
    EXPECT_EQ(totais, QList<int>{50});
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Each check before a container is stored, in a table: the message with its kind, or the
// post accepted. Catches a check missing, run in the wrong place, with a different text or
// kind, or a container written although refused.
TEST_F(ContainersTest, ChecksBeforePost)
{
    struct Case
    {
        const char *name;
        int container;
        std::function<void()> change;
        bool grade;
        QString message; // empty: accepted
        MessageKind kind;
    };
    const std::vector<Case> cases = {
        {"warehouse without seal", 81, [this] {
             set("ID_ARMAZEM_EXPORTACAO", 4); set("SEQUENCIAL_TRANSPORTADORA", 5); set("PLACA_VEICULO", "XYZ9999"); },
         false, ContainersOrdem::msgCamposArmazem(), MessageKind::Error},
        {"warehouse type posted at once by the grid", 81, [this] {
             set("DESC_TIPO_ESTUFAGEM", QStringLiteral("Armazem")); set("LACRE_SIF", "S-1"); },
         true, {}, MessageKind::Error},
        {"indirect export without supplier", 80, [this] { set("EXPORTACAO_INDIRETA", 1); }, false,
         ContainersOrdem::msgFornecedorIndireta(), MessageKind::Error},
        {"inactive carrier", 82, [this] { set("SEQUENCIAL_TRANSPORTADORA", 6); }, false,
         ContainersOrdem::msgTransportadoraInativa(), MessageKind::Error},
        {"inactive supplier", 80, [this] { set("EXPORTACAO_INDIRETA", 1); set("CODIGO_FORNECEDOR_IND", 8); }, false,
         ContainersOrdem::msgFornecedorInativo(), MessageKind::Error},
        {"negotiated with rate 0", 80, [this] { set("CAMBIO", "N"); set("DATA_TAXA_CAMBIO", QDateTime(QDate(2026, 5, 2), {})); },
         false, ContainersOrdem::msgCambioNegociado(), MessageKind::Warning},
        {"negotiated without date", 80, [this] { set("CAMBIO", "N"); set("VALOR_TAXA_CAMBIO", 5.1234); }, false,
         ContainersOrdem::msgCambioNegociado(), MessageKind::Warning},
        {"negotiated complete", 80, [this] {
             set("CAMBIO", "N"); set("VALOR_TAXA_CAMBIO", 5.1234); set("DATA_TAXA_CAMBIO", QDateTime(QDate(2026, 5, 2), {})); },
         false, {}, MessageKind::Error},
        {"active carrier and supplier", 80, [this] {
             set("EXPORTACAO_INDIRETA", 1); set("CODIGO_FORNECEDOR_IND", 7); set("SEQUENCIAL_TRANSPORTADORA", 5); },
         false, {}, MessageKind::Error},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        containers->open();
        at(c.container);
        const std::string before = snapshot();
        dialogs.clear();
        tipoNaGrade = c.grade;
        q().edit();
        c.change();
        if (c.message.isEmpty()) {
            EXPECT_NO_THROW(q().post());
            EXPECT_TRUE(dialogs.shown().isEmpty());
            EXPECT_NE(snapshot(), before);
        } else {
            EXPECT_THROW(q().post(), Abort);
            ASSERT_EQ(dialogs.shown().size(), 1);
            EXPECT_EQ(dialogs.last().text, c.message);
            EXPECT_EQ(dialogs.last().kind, c.kind);
            EXPECT_TRUE(q().isEditing());
            EXPECT_EQ(snapshot(), before);
            q().cancel();
        }
    }
}

// Catches a local container keeping its warehouse, dispatch note, carrier or plate.
TEST_F(ContainersTest, LocalClearsWarehouseAndCarrier)
{
    at(83);
    q().edit();
    set("DESC_TIPO_ESTUFAGEM", QStringLiteral("Local"));
    q().post();
    EXPECT_EQ(stored("SELECT concat_ws(':', tipo_estufagem, id_armazem_exportacao, sequencial_transportadora, "
                     "placa_veiculo, sequencial_nota_remessa) FROM velta_ven.container WHERE id_container = 83"),
              "L");
    EXPECT_TRUE(q().field(QStringLiteral("DESCRICAO_ARMAZEM")).isNull());
    EXPECT_TRUE(q().field(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")).isNull());
}

// Catches masks not taken from the company's parameters, SD/RE masks not trimmed, or the
// display formats missing.
TEST_F(ContainersTest, MasksAndFormatsAfterOpen)
{
    EXPECT_EQ(q().fieldDef(QStringLiteral("NUMERO_CONTAINER")).editMask, QStringLiteral("LLLL 999999-9"));
    EXPECT_EQ(q().fieldDef(QStringLiteral("NUMERO_SD")).editMask, QStringLiteral("99/9999999"));
    EXPECT_EQ(q().fieldDef(QStringLiteral("NUMERO_RE")).editMask, QStringLiteral("99/9999999-999"));
    EXPECT_EQ(q().fieldDef(QStringLiteral("VALOR_TAXA_CAMBIO")).displayFormat, QStringLiteral(",0.0000"));
    EXPECT_EQ(q().fieldDef(QStringLiteral("VALOR_PREVISTO")).displayFormat, QStringLiteral(",0.00"));
    parametros.clear();
    containers->open();
    EXPECT_TRUE(q().fieldDef(QStringLiteral("NUMERO_CONTAINER")).editMask.isEmpty());
}

// The grid's editing rules, in a table. Catches a billed container's stuffing date left
// editable, a local or mixed container with its warehouse fields editable, a mixed one not
// behaving as a warehouse one when its type is changed in the grid, and the dispatch note
// and shipped columns not following the contents.
TEST_F(ContainersTest, GridEditingRules)
{
    struct Case
    {
        const char *tipo;
        bool faturado, conteudo, remessa, mudado;
        bool data, armazem, nota, expedido;
    };
    const std::vector<Case> cases = {
        {"L", false, false, false, false, true, false, false, false},
        {"L", true, true, false, false, false, false, false, false},
        {"A", false, false, false, false, true, false, false, false},
        {"A", false, false, false, true, true, true, true, false},
        {"T", false, false, false, false, true, true, true, false},
        {"T", false, true, false, false, true, true, false, true},
        {"T", true, true, true, false, false, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tipo) + (c.faturado ? " billed" : "") + (c.conteudo ? " contents" : "")
                     + (c.remessa ? " note" : "") + (c.mudado ? " changed" : ""));
        const auto r = ContainersOrdem::regrasGrade(QString::fromLatin1(c.tipo), c.faturado, c.conteudo, c.remessa, c.mudado);
        EXPECT_EQ(r.dataEstufagem, c.data);
        EXPECT_EQ(r.armazem, c.armazem);
        EXPECT_EQ(r.transportadora, c.armazem);
        EXPECT_EQ(r.placa, c.armazem);
        EXPECT_EQ(r.notaRemessa, c.nota);
        EXPECT_EQ(r.expedidoConteudo, c.expedido);
    }
}

// Catches a name not filled or not cleared, and an inactive carrier or supplier accepted.
TEST_F(ContainersTest, LeaveChecksFillNamesAndRefuseInactive)
{
    at(80);
    q().edit();
    set("SEQUENCIAL_TRANSPORTADORA", 5);
    EXPECT_TRUE(containers->validaTransportadora());
    EXPECT_EQ(q().field(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")).asString(), QStringLiteral("Transportes Cinco"));
    set("SEQUENCIAL_TRANSPORTADORA", 6);
    EXPECT_FALSE(containers->validaTransportadora());
    EXPECT_EQ(dialogs.last().text, ContainersOrdem::msgTransportadoraInativa());
    set("CODIGO_FORNECEDOR_IND", 8);
    EXPECT_FALSE(containers->validaFornecedor());
    EXPECT_EQ(dialogs.last().text, ContainersOrdem::msgFornecedorInativo());
    set("ID_ARMAZEM_EXPORTACAO", 4);
    EXPECT_TRUE(containers->validaArmazem());
    EXPECT_EQ(q().field(QStringLiteral("DESCRICAO_ARMAZEM")).asString(), QStringLiteral("Armazém do Porto"));
    set("ID_ARMAZEM_EXPORTACAO", QVariant());
    EXPECT_TRUE(containers->validaArmazem());
    EXPECT_TRUE(q().field(QStringLiteral("DESCRICAO_ARMAZEM")).isNull());
    set("NOTA_SAIDA", 123);
    EXPECT_TRUE(containers->validaNotaRemessa());
    EXPECT_TRUE(q().field(QStringLiteral("NOTA_SAIDA")).isNull());
    q().cancel();
}

// The release buttons from a container's values, in a table. Catches a type judged by more
// than its first letter or case, a started shipping not disabling the shipping release, a
// billed container keeping the invoicing release, and the hints not following the order.
TEST_F(ContainersTest, ReleaseButtonStates)
{
    struct Case
    {
        const char *tipo;
        int iniciou;
        QVariant pedido;
        QVariant nota;
        bool aberta;
        bool expedicao;
        bool faturamento;
    };
    const std::vector<Case> cases = {
        {"L", 0, {}, {}, true, true, false},       {"l", 0, {}, {}, true, true, false},
        {"A", 0, {}, {}, true, true, true},        {"T", 0, {}, {}, true, false, true},
        {"L", 2, 901, {}, true, false, false},     {"A", 0, 901, QStringLiteral("1501"), true, true, false},
        {"T", 0, 901, QStringLiteral(" "), true, false, true}, {"L", 0, {}, {}, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.iniciou));
        const auto b = ContainerAcoes::botoes(QString::fromLatin1(c.tipo), c.iniciou, c.pedido, c.nota, c.aberta);
        EXPECT_EQ(b.liberarExpedicao, c.expedicao);
        EXPECT_EQ(b.liberarFaturamento, c.faturamento);
        const bool desfazer = c.pedido.isValid();
        EXPECT_EQ(b.hintExpedicao, desfazer ? QStringLiteral("Desfazer liberação para expedição")
                                            : QStringLiteral("Liberar para expedição"));
        EXPECT_EQ(b.hintFaturamento, desfazer ? QStringLiteral("Desfazer liberação para o Faturamento")
                                              : QStringLiteral("Liberar para o Faturamento"));
    }
    const auto unread = ContainerAcoes::botoes(QStringLiteral("L"), 0, {}, {}, true, false);
    EXPECT_FALSE(unread.liberarExpedicao || unread.liberarFaturamento);
    at(82); // both, shipping started
    EXPECT_FALSE(acoes->botoesAtuais().liberarExpedicao);
    EXPECT_TRUE(acoes->botoesAtuais().desfazer);
}

// Catches a release not asked, not reaching the database, not shown in the grid, an undo
// leaving the shipping order, a container whose shipping started released or undone, and
// the currency lock not applied.
TEST_F(ContainersTest, ReleaseForShippingAndItsUndo)
{
    at(80);
    dialogs.answer(DialogResult::Yes);
    EXPECT_TRUE(acoes->liberaExpedicao());
    EXPECT_EQ(dialogs.shown().at(0).text, QStringLiteral("Deseja liberar para expedição o container CONT-L ?"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Liberado para expedição com sucesso !")) << dialogs.last().text.toStdString();
    const std::string pedido = pedidoDe(80);
    EXPECT_FALSE(pedido.empty());
    EXPECT_EQ(q().field(QStringLiteral("SEQUENCIAL_PEDIDO")).asString().toStdString(), pedido);
    EXPECT_EQ(stored("SELECT usuario_liberacao_expedicao IS NOT NULL FROM velta_ven.container WHERE id_container = 80"), "t");
    EXPECT_EQ(moedas, 1);

    dialogs.clear();
    dialogs.answer(DialogResult::Yes);
    EXPECT_TRUE(acoes->liberaExpedicao());
    EXPECT_EQ(dialogs.shown().at(0).text, QStringLiteral("Deseja cancelar a liberação da expedição do container CONT-L ?"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Cancelado a liberação da expedição com sucesso !"));
    EXPECT_EQ(pedidoDe(80), "");
    EXPECT_TRUE(q().field(QStringLiteral("SEQUENCIAL_PEDIDO")).isNull());
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.pedido WHERE sequencial_pedido = " + pedido), "0");

    // Shipping started (a lot loaded): nothing is asked.
    dialogs.clear();
    at(82);
    EXPECT_FALSE(acoes->liberaExpedicao());
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(pedidoDe(82), "901");
    // Answered No: nothing happens.
    at(80);
    dialogs.answer(DialogResult::No);
    EXPECT_FALSE(acoes->liberaExpedicao());
    EXPECT_EQ(pedidoDe(80), "");
}

// Catches the port check missing or with the wrong mode's text, a release for invoicing
// that stamps the shipping release, and its undo leaving the shipping order.
TEST_F(ContainersTest, ReleaseForInvoicingChecksThePortAndUndoes)
{
    at(83); // invoice 51: air, no port of origin
    dialogs.answer(DialogResult::Yes);
    EXPECT_FALSE(acoes->liberaFaturamento());
    EXPECT_EQ(dialogs.last().text, ContainerAcoes::msgPortoOrigem(QStringLiteral("A")));
    EXPECT_EQ(dialogs.last().kind, MessageKind::Warning);
    EXPECT_EQ(pedidoDe(83), "");
    EXPECT_EQ(ContainerAcoes::msgPortoOrigem(QStringLiteral("M")),
              QStringLiteral("Antes de liberar o container para o faturamento, é necessário informar o Porto Origem da invoice!"));
    EXPECT_EQ(ContainerAcoes::msgPortoOrigem(QStringLiteral("R")),
              QStringLiteral("Antes de liberar o container para o faturamento, é necessário informar o Local de Embarque da invoice!"));

    execOk(super.get(), "UPDATE velta_ven.invoice SET porto_origem = 1 WHERE id_invoice = 51");
    dialogs.clear();
    dialogs.answer(DialogResult::Yes);
    EXPECT_TRUE(acoes->liberaFaturamento());
    EXPECT_EQ(dialogs.shown().at(0).text, QStringLiteral("Deseja liberar para o faturamento o container CONT-W ?"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Liberado para o faturamento com sucesso !"));
    EXPECT_FALSE(pedidoDe(83).empty());
    EXPECT_EQ(stored("SELECT data_liberacao_expedicao IS NULL FROM velta_ven.container WHERE id_container = 83"), "t");

    dialogs.clear();
    dialogs.answer(DialogResult::Yes);
    EXPECT_TRUE(acoes->liberaFaturamento());
    EXPECT_EQ(dialogs.shown().at(0).text, QStringLiteral("Deseja cancelar a liberação do faturamento do container CONT-W ?"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Cancelado a liberação do faturamento com sucesso !"));
    EXPECT_EQ(pedidoDe(83), "");
}

// Catches a move to an invoice of another order, to the first of two invoices of one
// number, to the container's own invoice, and a move that does not reach the database or
// leaves the totals of either invoice.
TEST_F(ContainersTest, MoveWithinTheOrderOnly)
{
    at(80);
    const std::string before = snapshot();
    struct Refused
    {
        const char *numero;
        QString message;
    };
    for (const Refused &r : {Refused{"INV-OUTRA", ContainerAcoes::msgInvoiceInvalida()},
                             Refused{"NAO-EXISTE", ContainerAcoes::msgInvoiceInvalida()},
                             Refused{"INV-DUP", ContainerAcoes::msgInvoiceAmbigua()},
                             Refused{"INV-50", ContainerAcoes::msgMesmaInvoice()}}) {
        SCOPED_TRACE(r.numero);
        dialogs.clear();
        EXPECT_FALSE(acoes->moveContainer(QString::fromLatin1(r.numero)));
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.last().text, r.message);
        EXPECT_EQ(dialogs.last().kind, MessageKind::Error);
        EXPECT_EQ(snapshot(), before);
    }
    dialogs.clear();
    EXPECT_TRUE(acoes->moveContainer(QStringLiteral("INV-51")));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Container movido de invoice com sucesso !"));
    EXPECT_EQ(containersDa(51), "CONT-L,CONT-W");
    EXPECT_TRUE(totais.contains(50) && totais.contains(51));
    EXPECT_EQ(invoicesReabertas, QList<int>{51});
    EXPECT_EQ(q().field(QStringLiteral("ID_CONTAINER")).asInt(), 80);
}

// Catches a copy that is not three containers with their contents, criteria, certificates
// and shipping marks under new keys, a copy that keeps the release, and a copy into another
// order's invoice.
TEST_F(ContainersTest, CopyThreeTimesWithinTheOrder)
{
    at(80);
    const std::string before = snapshot();
    EXPECT_FALSE(acoes->copiaContainer(QStringLiteral("INV-OUTRA"), 3));
    EXPECT_EQ(dialogs.last().text, ContainerAcoes::msgInvoiceInvalida());
    EXPECT_EQ(snapshot(), before);

    dialogs.clear();
    EXPECT_TRUE(acoes->copiaContainer(QStringLiteral("INV-51"), 3));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Cópia efetuada com sucesso !"));
    EXPECT_EQ(containersDa(51), "CONT-W,CONT-L,CONT-L,CONT-L");
    const std::string copias = "(SELECT id_container FROM velta_ven.container WHERE id_invoice = 51 AND id_container > 100)";
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.container_produto WHERE id_container IN " + copias), "6");
    EXPECT_EQ(stored("SELECT count(DISTINCT id_container_produto) FROM velta_ven.container_produto WHERE id_container IN " + copias), "6");
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.criterio_expedicao_container ce JOIN velta_ven.container_produto cp "
                     "ON cp.id_container_produto = ce.id_container_produto AND cp.id_container = ce.id_container "
                     "WHERE ce.id_container IN " + copias), "3");
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.container_certificado WHERE id_container IN " + copias), "3");
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.container_shiping WHERE id_container IN " + copias), "3");
    EXPECT_EQ(totais.last(), 51);
    // The copy of a released container starts unreleased.
    at(82);
    EXPECT_TRUE(acoes->copiaContainer(QStringLiteral("INV-51"), 1));
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.container WHERE numero_container = 'CONT-A' AND sequencial_pedido IS NULL"), "1");
    // A quantity out of range is refused by the database and copies nothing.
    EXPECT_THROW(acoes->copiaContainer(QStringLiteral("INV-51"), 0), data::DbError);
}

// Catches a delete that leaves side rows, contents or criteria behind, a released container
// deleted, and a refusal without its text.
TEST_F(ContainersTest, DeleteCascadesAndRefusesAReleasedContainer)
{
    at(80);
    containers->excluiContainer();
    for (const char *table : {"container", "container_produto", "criterio_expedicao_container", "container_certificado",
                              "container_shiping"})
        EXPECT_EQ(stored(std::string("SELECT count(*) FROM velta_ven.") + table + " WHERE id_container = 80"), "0") << table;
    EXPECT_EQ(totais, QList<int>{50});

    at(82);
    try {
        containers->excluiContainer();
        FAIL() << "a released container was deleted";
    } catch (const data::DbError &e) {
        const QVariant text = data::DataModule_Library->Database1.scalar(
            QStringLiteral("SELECT pkg_erro.mensagem_erro(:m)"), {{QStringLiteral("m"), e.technicalMessage()}});
        EXPECT_EQ(text.toString(), QStringLiteral("Não é possível excluir o Container: ele está liberado para a expedição "
                                                  "ou para o faturamento. Desfaça a liberação antes de excluí-lo."));
    }
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.container WHERE id_container = 82"), "1");
    EXPECT_EQ(q().field(QStringLiteral("ID_CONTAINER")).asInt(), 82);
}

// A user who may not change the containers (a consultation, or no right to change): the
// buttons are disabled and no action writes anything or asks anything.
TEST_F(ContainersTest, NoRightsWriteNothing)
{
    podeAlterar = false;
    at(80);
    const std::string before = snapshot();
    const auto b = acoes->botoesAtuais();
    EXPECT_FALSE(b.liberarExpedicao || b.liberarFaturamento);
    dialogs.answer(DialogResult::Yes);
    EXPECT_FALSE(acoes->liberaExpedicao());
    EXPECT_FALSE(acoes->liberaFaturamento());
    EXPECT_FALSE(acoes->moveContainer(QStringLiteral("INV-51")));
    EXPECT_FALSE(acoes->copiaContainer(QStringLiteral("INV-51"), 2));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(snapshot(), before);
}

} // namespace
