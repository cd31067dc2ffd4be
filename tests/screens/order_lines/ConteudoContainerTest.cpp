// The rules of the container contents on a small fixture: the totals of a line, the shipping
// sequence suggestion, each check before a line is stored with its message (the line kept
// with the user's values, nothing written), a good line written at once by its key, the
// order item's data for a product, the price rule, the lines of a released container, the
// key repair (never inside a transaction), the filling from the dispatch invoice, and the
// criteria: their checks, their sums and the "Alterar" copies stored under the target line.
#include "ConteudoFixture.h"
#include "data/Connection.h"
#include "screens/order_lines/CriteriosContainer.h"

#include <gtest/gtest.h>

using namespace velta;
using namespace velta::framework::core;
using namespace velta::screens::order_lines;
using namespace velta::test;

namespace {

using ConteudoContainerTest = ConteudoFixture;

// Catches a wrong base (ordered vs stuffed, units vs weight), a FOB total kept without the FOB
// basis, a discount not taken off the transfer totals, and the query's rounding.
TEST_F(ConteudoContainerTest, TotalsFollowTheBaseQuantity)
{
    struct Case
    {
        const char *name;
        const char *tipo;
        QVariant unidades, peso;
        double valor, fob, desconto;
        int fobBasis;
        double total, totalFob, totalTransf, totalFobTransf;
    };
    const Case cases[] = {
        {"weight stuffed", "P", 40, 1000.5, 2.3, 2.0, 0, 1, 2301.15, 2001.0, 2301.15, 2001.0},
        {"nothing stuffed: ordered", "P", QVariant(), QVariant(), 2.3, 2.0, 0.1, 1, 230.0, 200.0, 220.0, 190.0},
        {"units stuffed", "U", 18, 360, 10, 9, 0.5, 1, 180, 162, 171, 153},
        {"units line with only weight", "U", QVariant(), 50, 10, 9, 0, 1, 0, 0, 0, 0},
        {"no FOB basis", "U", 18, 360, 10, 9, 0.5, 0, 180, 0, 171, 0},
    };
    abre(60);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        parametros[QStringLiteral("UTILIZA_VALOR_BASE_FOB")] = c.fobBasis;
        lines().append();
        set("QUANTIDADE", 100);
        set("TIPO_UNIDADE", QString::fromLatin1(c.tipo));
        set("QUANTIDADE_EXPEDIDO", c.unidades);
        set("PESO_EXPEDIDO", c.peso);
        set("VALOR", c.valor);
        set("VALOR_UNITARIO_FOB", c.fob);
        set("VALOR_DESCONTO_TRANSFERENCIA", c.desconto);
        conteudo->CalculaTotalProduto();
        EXPECT_NEAR(row("VALOR_TOTAL").toDouble(), c.total, 1e-9);
        EXPECT_NEAR(row("VALOR_TOTAL_FOB").toDouble(), c.totalFob, 1e-9);
        EXPECT_NEAR(row("VALOR_TOTAL_TRANSFERENCIA").toDouble(), c.totalTransf, 1e-9);
        EXPECT_NEAR(row("VALOR_TOTAL_FOB_TRANSFERENCIA").toDouble(), c.totalFobTransf, 1e-9);
        lines().cancel();
    }
    // The stored unit line of container 62 as the query rounds it.
    abre(62);
    ASSERT_TRUE(lines().locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 2));
    EXPECT_DOUBLE_EQ(row("VALOR_TOTAL").toDouble(), 180);
    EXPECT_DOUBLE_EQ(row("VALOR_TOTAL_TRANSFERENCIA").toDouble(), 171);
    EXPECT_DOUBLE_EQ(row("VALOR_TOTAL_FOB_TRANSFERENCIA").toDouble(), 153);
    EXPECT_EQ(row("DESCRICAO_TIPO_UNIDADE").toString(), QStringLiteral("Unidade"));
    ASSERT_TRUE(lines().locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 1));
    EXPECT_EQ(row("CRITERIOS").toString(), QStringLiteral("Sim"));
    EXPECT_EQ(row("RAZAO_SOCIAL_EMPRESA").toString(), QStringLiteral("Frigorífico Teste S.A."));
}

// Catches a suggestion that ignores the company's own line, counts an empty sequence, or
// does not follow the lines just stored; and an edited line renumbered without a change of
// its company.
TEST_F(ConteudoContainerTest, SequenceSuggestion)
{
    abre(60);
    auto novaLinha = [&](int empresa, int produto, double valor, double fob) {
        lines().append();
        set("CODIGO_EMPRESA", empresa);
        conteudo->setaSequenciaEmbarque();
        const int sequencia = row("SEQUENCIA_EMBARQUE").toInt();
        set("CODIGO_PRODUTO", produto);
        EXPECT_TRUE(conteudo->BuscaDadosProduto());
        set("VALOR", valor);
        set("VALOR_UNITARIO_FOB", fob);
        set("QUANTIDADE", 10);
        EXPECT_TRUE(post()) << dialogs.texts().join(u'|').toStdString();
        return sequencia;
    };
    EXPECT_EQ(novaLinha(1, 501, 2.3, 2.0), 1);
    EXPECT_EQ(novaLinha(2, 501, 2.3, 2.0), 2);
    EXPECT_EQ(novaLinha(1, 502, 10, 9), 1);
    EXPECT_EQ(conteudo->sugereSequenciaEmpresa(60, 3), 3);
    EXPECT_EQ(conteudo->sugereSequenciaEmpresa(62, 2), 2);
    // The default of a new line: the invoice's billing company with its sequence.
    lines().append();
    EXPECT_EQ(row("CODIGO_EMPRESA").toInt(), 1);
    EXPECT_EQ(row("SEQUENCIA_EMBARQUE").toInt(), 1);
    EXPECT_EQ(row("LOCAL_EXPEDICAO").toString(), QStringLiteral("L"));
    EXPECT_EQ(row("PERMITE_CARREGAR_PRODUCAO_DIA").toInt(), 1); // METODO_J
    EXPECT_EQ(row("ID_INVOICE").toInt(), 50);
    lines().cancel();
    // Editing without changing the company keeps the sequence.
    ASSERT_TRUE(lines().locate(QStringLiteral("CODIGO_EMPRESA"), 2));
    lines().edit();
    set("SEQUENCIA_EMBARQUE", 7);
    conteudo->setaSequenciaEmbarque();
    EXPECT_EQ(row("SEQUENCIA_EMBARQUE").toInt(), 7);
    lines().cancel();
    EXPECT_EQ(stored("SELECT string_agg(codigo_empresa || ':' || sequencia_embarque, ',' ORDER BY id_container_produto)"
                     " FROM velta_ven.container_produto WHERE id_container = 60"),
              "1:1,2:2,1:1");
    EXPECT_EQ(totais, 3);
}

// Catches a check skipped, another message, kind or caption, a refusal that loses the
// user's values or leaves the insert state, and anything written for a refused line.
TEST_F(ConteudoContainerTest, EachCheckRefusesWithItsMessage)
{
    struct Case
    {
        const char *name;
        int container;
        QVariant empresa;
        int produto;
        double valor, fob;
        const char *tipoTransferencia;
        QVariant sequencia;
        MessageKind kind;
        QString message;
        bool warningCaption;
    };
    const Case cases[] = {
        {"unknown company", 60, 99, 501, 2.3, 2.0, "I", QVariant(), MessageKind::Warning,
         ConteudoContainer::msgEmpresaInvalida(), true},
        {"no company", 60, QVariant(), 501, 2.3, 2.0, "I", QVariant(), MessageKind::Warning,
         ConteudoContainer::msgEmpresaInvalida(), true},
        {"no sequence typed", 60, 1, 501, 2.3, 2.0, "F", QVariant(), MessageKind::Warning,
         QStringLiteral("Informe uma sequência de produção válida !"), true},
        {"product of another order", 60, 1, 503, 7, 6, "I", QVariant(), MessageKind::Error,
         QStringLiteral("Produto inexistente nesta ordem de venda !"), false},
        {"sale price no item has", 60, 1, 501, 2.4, 2.0, "I", QVariant(), MessageKind::Warning,
         QStringLiteral("Valor Unitário de Venda digitado não pertence ao produto desta Ordem de Venda."), true},
        {"FOB price no item has", 60, 1, 502, 10.5, 9.25, "I", QVariant(), MessageKind::Warning,
         QStringLiteral("Valor FOB Unitário de Venda digitado não pertence ao produto desta Ordem de Venda."), true},
        {"sequence of another company", 62, 3, 501, 2.3, 2.0, "F", 2, MessageKind::Warning,
         QStringLiteral("A sequência 2 já foi informada para a empresa 2 - Armazém Dois Ltda.\r"
                        "Informe uma seqência posterior ainda não usada!"),
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        abre(c.container);
        const std::string before = storedLines(c.container);
        parametros[QStringLiteral("TIPO_TRANSFERENCIA")] = QString::fromLatin1(c.tipoTransferencia);
        lines().append();
        set("CODIGO_EMPRESA", c.empresa);
        set("SEQUENCIA_EMBARQUE", c.sequencia);
        set("CODIGO_PRODUTO", c.produto);
        set("VALOR", c.valor);
        set("VALOR_UNITARIO_FOB", c.fob);
        set("QUANTIDADE", 12);
        dialogs.clear();
        EXPECT_FALSE(post());
        ASSERT_EQ(dialogs.shown().size(), 1) << dialogs.texts().join(u'|').toStdString();
        EXPECT_EQ(dialogs.last().kind, c.kind);
        EXPECT_EQ(dialogs.last().text, c.message);
        if (c.warningCaption) {
            EXPECT_EQ(dialogs.last().caption, QStringLiteral(".:: Advertência ::."));
        }
        EXPECT_EQ(lines().state(), data::DatasetState::Insert);
        EXPECT_DOUBLE_EQ(row("VALOR").toDouble(), c.valor);
        EXPECT_EQ(row("CODIGO_PRODUTO").toInt(), c.produto);
        lines().cancel();
        EXPECT_EQ(storedLines(c.container), before);
    }
    EXPECT_EQ(totais, 0);
    // Free prices: the same sale price is taken.
    parametros[QStringLiteral("PERMITE_ALTERAR_VLR_CONTAINER")] = 1;
    parametros[QStringLiteral("TIPO_TRANSFERENCIA")] = QStringLiteral("I");
    abre(60);
    lines().append();
    set("CODIGO_PRODUTO", 501);
    set("VALOR", 2.4);
    set("VALOR_UNITARIO_FOB", 2.0);
    EXPECT_TRUE(post()) << dialogs.texts().join(u'|').toStdString();
}

// Catches a line written late, under another key, over other lines, with the configuration's
// switch instead of the product's, or the shipping order columns written.
TEST_F(ConteudoContainerTest, ALineIsWrittenAtOnceByItsKey)
{
    abre(62);
    lines().append();
    const int key = row("ID_CONTAINER_PRODUTO").toInt();
    EXPECT_GT(key, 100);
    set("CODIGO_EMPRESA", 3);
    set("CODIGO_PRODUTO", 502);
    ASSERT_TRUE(conteudo->BuscaDadosProduto());
    EXPECT_EQ(row("SEQUENCIAL_PRODUTO").toInt(), 12);
    EXPECT_EQ(row("TIPO_UNIDADE").toString(), QStringLiteral("U"));
    EXPECT_EQ(row("DESCRICAO_TIPO_UNIDADE").toString(), QStringLiteral("Unidade"));
    EXPECT_DOUBLE_EQ(row("VALOR").toDouble(), 10);
    EXPECT_DOUBLE_EQ(row("VALOR_UNITARIO_FOB").toDouble(), 9);
    EXPECT_DOUBLE_EQ(row("VALOR_FRETE").toDouble(), 1);
    EXPECT_EQ(row("DESCRICAO_CLIENTE").toString(), QStringLiteral("Top sirloin"));
    set("QUANTIDADE", 7);
    ASSERT_TRUE(post()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(row("SEQUENCIA_EMBARQUE").toInt(), 3);
    EXPECT_EQ(stored("SELECT concat_ws('|', id_container, codigo_empresa, sequencia_embarque, sequencial_produto,"
                     " tipo_unidade, quantidade::float8, valor::float8, permite_carregar_producao_dia,"
                     " COALESCE(sequencial_pedido::text, '-')) FROM velta_ven.container_produto WHERE id_container_produto = "
                     + std::to_string(key)),
              "62|3|3|12|U|7|10|1|-");
    EXPECT_EQ(totais, 1);
    // A change of another line touches that line alone.
    ASSERT_TRUE(lines().locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 2));
    lines().edit();
    set("QUANTIDADE", 21);
    ASSERT_TRUE(post()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(storedLines(62), "1|1|1|11|100|2.3;2|2|2|12|21|10;" + std::to_string(key) + "|3|3|12|7|10");
}

// Catches the product's data taken from another order's item, a product with criteria
// changed or a line with criteria deleted, and a price off the order's items accepted on
// leaving its field.
TEST_F(ConteudoContainerTest, ProductPricesAndCriteriaGuards)
{
    abre(62);
    ASSERT_TRUE(lines().locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 1));
    lines().edit();
    set("CODIGO_PRODUTO", 502);
    EXPECT_FALSE(conteudo->BuscaDadosProduto());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Existe \"critério de expedição\" lançado para esse Item!\r"
                                                  "Remova os critérios para poder alterar o produto ou a empresa."));
    EXPECT_EQ(dialogs.last().caption, QStringLiteral(".:: advertência ::."));
    lines().cancel();

    dialogs.clear();
    ASSERT_TRUE(lines().locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 2));
    lines().edit();
    set("CODIGO_PRODUTO", 999);
    EXPECT_FALSE(conteudo->BuscaDadosProduto());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Produto não localizado.")});
    set("CODIGO_PRODUTO", 503); // a product, but not of this order: nothing taken
    EXPECT_TRUE(conteudo->BuscaDadosProduto());
    EXPECT_EQ(row("SEQUENCIAL_PRODUTO").toInt(), 12);
    EXPECT_EQ(row("DESCRICAO_PRODUTO").toString(), QStringLiteral("Maminha"));
    set("CODIGO_PRODUTO", 502);
    EXPECT_TRUE(conteudo->BuscaDadosProduto());

    struct Price
    {
        const char *field;
        double value;
        bool accepted;
    };
    const Price prices[] = {{"VALOR", 10.5, true}, {"VALOR", 11, false}, {"VALOR_UNITARIO_FOB", 9.5, true},
                            {"VALOR_UNITARIO_FOB", 2.0, false}};
    for (const Price &p : prices) {
        SCOPED_TRACE(std::string(p.field) + " " + std::to_string(p.value));
        dialogs.clear();
        set(p.field, p.value);
        EXPECT_EQ(conteudo->confereValor(QString::fromLatin1(p.field)), p.accepted);
        EXPECT_DOUBLE_EQ(row(p.field).toDouble(), p.accepted ? p.value : 0);
        EXPECT_EQ(dialogs.texts(), p.accepted ? QStringList{} : QStringList{ConteudoContainer::msgValorDigitado()});
    }
    lines().cancel();

    // The line with criteria is not deleted.
    dialogs.clear();
    ASSERT_TRUE(lines().locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 1));
    guard(nullptr, [&] { conteudo->excluiItem(); });
    EXPECT_EQ(dialogs.texts(), QStringList{ConteudoContainer::msgCriterioExclusao()});
    EXPECT_EQ(storedLines(62), "1|1|1|11|100|2.3;2|2|2|12|20|10");
    // Without criteria it is, at once.
    ASSERT_TRUE(lines().locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 2));
    ASSERT_TRUE(guard(nullptr, [&] { conteudo->excluiItem(); }));
    EXPECT_EQ(storedLines(62), "1|1|1|11|100|2.3");
    EXPECT_EQ(totais, 1);
}

// Catches a released container showing lines of no shipping order, and the whole order's
// view leaving out containers.
TEST_F(ConteudoContainerTest, ReleasedContainerShowsItsShippingOrdersLines)
{
    abre(64);
    EXPECT_EQ(column(lines(), QStringLiteral("ID_CONTAINER_PRODUTO")), QStringList{QStringLiteral("5")});
    conteudo->open();
    EXPECT_EQ(column(lines(), QStringLiteral("ID_CONTAINER")).join(u','), QStringLiteral("62,62,63,63,64"));
}

// Catches the repair run inside an open transaction (its commit would end the caller's
// save), criteria left without the new key or given another line's, and keys not unique.
TEST_F(ConteudoContainerTest, KeyRepairNeverInsideATransaction)
{
    abre(63);
    EXPECT_EQ(row("TOTAL_SEM_ID").toInt(), 2);
    {
        data::Transaction transaction(data::moduleConnection());
        EXPECT_FALSE(conteudo->reparaChaves());
        EXPECT_TRUE(data::moduleConnection().inTransaction());
    }
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.container_produto WHERE id_container_produto IS NULL"), "2");
    EXPECT_TRUE(conteudo->reparaChaves());
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.container_produto WHERE id_container_produto IS NULL"), "0");
    EXPECT_EQ(stored("SELECT count(DISTINCT id_container_produto) FROM velta_ven.container_produto WHERE id_container = 63"), "2");
    EXPECT_EQ(stored("SELECT c.id_container_produto = p.id_container_produto FROM velta_ven.criterio_expedicao_container c"
                     " JOIN velta_ven.container_produto p ON p.id_container = 63 AND p.sequencial_produto = 11"
                     " WHERE c.id_criterio_exp_container = 2"),
              "t");
    EXPECT_EQ(row("TOTAL_SEM_ID").toInt(), 0);
    EXPECT_FALSE(conteudo->reparaChaves());
}

// Catches lines filled from another order's dispatch, the storage company or the dispatch's
// quantity not taken, the invoice's stuffed values lost, and a second filling.
TEST_F(ConteudoContainerTest, WarehouseContainerFilledFromItsDispatchInvoice)
{
    abre(61);
    ASSERT_EQ(conteudo->preencheDaNotaRemessa(), 2) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(stored("SELECT string_agg(concat_ws('|', codigo_empresa, sequencial_produto, tipo_unidade, quantidade::float8,"
                     " quantidade_expedido::float8, peso_expedido::float8, valor_unitario_fob::float8, valor_frete::float8,"
                     " sequencia_embarque, permite_carregar_producao_dia),"
                     " ';' ORDER BY sequencial_produto) FROM velta_ven.container_produto WHERE id_container = 61"),
              "2|11|P|1000|40|1000.5|2|0.3|1|0;2|12|U|30|30|600|9|1|1|1");
    conteudo->open(61);
    ASSERT_TRUE(lines().locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 11));
    EXPECT_DOUBLE_EQ(row("VALOR_TOTAL").toDouble(), 2301.15);
    EXPECT_EQ(conteudo->preencheDaNotaRemessa(), 0);
    EXPECT_EQ(totais, 2);
}

// Catches criteria stored without dates or with a sum over the line's quantity (the message
// naming the sum), the dates' order unchecked, and "Alterar" storing the edited line's key
// or removing another line's criteria.
TEST_F(ConteudoContainerTest, CriteriaSumsAndTheAlterarCopies)
{
    abre(62);
    ASSERT_TRUE(lines().locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 1));
    CriteriosContainer criterios(&data::moduleConnection(), *conteudo);
    criterios.open();
    data::Dataset &c = criterios.Q_Criterio;
    EXPECT_EQ(c.recordCount(), 1);
    auto novo = [&](const char *inicio, const char *fim, QVariant quantidade) {
        dialogs.clear();
        c.append();
        c.field(QStringLiteral("DATA_INICIAL")).setValue(QDateTime(QDate::fromString(QString::fromLatin1(inicio), Qt::ISODate), QTime()));
        c.field(QStringLiteral("DATA_FINAL")).setValue(QDateTime(QDate::fromString(QString::fromLatin1(fim), Qt::ISODate), QTime()));
        c.field(QStringLiteral("QUANTIDADE")).setValue(quantidade);
        const bool ok = guard(nullptr, [&] { c.post(); });
        if (c.isEditing())
            c.cancel();
        return ok;
    };
    struct Case
    {
        const char *name;
        const char *inicio, *fim;
        QVariant quantidade;
        bool accepted;
        QString message;
    };
    const Case cases[] = {
        {"no quantity", "2026-03-01", "2026-03-02", 0, false, CriteriosContainer::msgDadosIncompletos()},
        {"dates reversed", "2026-03-05", "2026-03-02", 10, false, QStringLiteral("A Data Final deverá ser maior que a Data Inicial! ")},
        {"sum over the line", "2026-03-01", "2026-03-02", 70, false,
         QStringLiteral("A Soma das Quantidades informada nos critérios(110) ultrapassou a quantidade do item do container(100)!")},
        {"sum up to the line", "2026-03-01", "2026-03-02", 60, true, QString()},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(novo(k.inicio, k.fim, k.quantidade), k.accepted);
        EXPECT_EQ(dialogs.texts(), k.message.isEmpty() ? QStringList{} : QStringList{k.message});
    }
    EXPECT_EQ(stored("SELECT string_agg(quantidade::float8::text || '@' || id_container_produto || '/' || usuario_criacao,"
                     " ',' ORDER BY quantidade) FROM velta_ven.criterio_expedicao_container WHERE id_container = 62"),
              "40@1/ana,60@1/" + data::moduleConnection().scalar(QStringLiteral("SELECT session_user")).toString().toStdString());

    // The list for criterion 1 (40 from 1 to 10 February): the line itself ticked and fixed.
    ASSERT_TRUE(c.locate(QStringLiteral("ID_CRITERIO_EXP_CONTAINER"), 1));
    criterios.abreProdutos();
    data::Dataset &p = criterios.Q_ProdutosCriterio;
    EXPECT_EQ(column(p, QStringLiteral("ALTERAR")).join(u','), QStringLiteral("1,0"));
    ASSERT_TRUE(p.locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 1));
    EXPECT_TRUE(criterios.alterarSomenteLeitura());
    ASSERT_TRUE(p.locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 2));
    EXPECT_FALSE(criterios.alterarSomenteLeitura());
    p.edit();
    p.field(QStringLiteral("ALTERAR")).setValue(1);
    p.post();
    const std::string copia = "SELECT COALESCE(string_agg(concat_ws('|', id_container_produto, codigo_empresa, sequencial_produto,"
                              " quantidade::float8, to_char(data_final, 'MM-DD')), ','), '-')"
                              " FROM velta_ven.criterio_expedicao_container WHERE id_container = 62 AND id_container_produto = 2";
    EXPECT_EQ(stored(copia), "2|2|12|40|02-10");
    criterios.abreProdutos();
    EXPECT_EQ(column(p, QStringLiteral("ALTERAR")).join(u','), QStringLiteral("1,1"));
    ASSERT_TRUE(p.locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 2));
    p.edit();
    p.field(QStringLiteral("ALTERAR")).setValue(0);
    p.post();
    EXPECT_EQ(stored(copia), "-");
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.criterio_expedicao_container WHERE id_container_produto = 1"), "2");

    // Closing leaves the line in edit state with its mark.
    criterios.fecha();
    EXPECT_EQ(lines().state(), data::DatasetState::Edit);
    EXPECT_EQ(row("CRITERIOS").toString(), QStringLiteral("Sim"));
    lines().cancel();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

} // namespace
