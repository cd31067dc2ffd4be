// The query screen's production follow-up report: what it prints for the marked orders.
#include "framework/editors/TRadioGroup.h"
#include "Golden.h"
#include "PdfWords.h"
#include "QueryScreenFixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace velta;
using namespace velta::framework::report;
using namespace velta::screens::query;
using namespace velta::test;

namespace {

using ConsultaOrdensVendaPrintTest = QueryScreenFixture;

// Production of both orders besides the fixture's, in every way a plan item belongs to an
// order: order 200 sells product 2 as well; plan 40 names order 200, its item 41 belongs to
// that order and its item 42, naming order 100, to order 100; plan 5 names order 100 and
// makes product 1 (it sorts before plan 10); plan 60 names no order and its item names
// order 200. Lots of each item, one of them not a production lot.
const char *const moreProduction = R"SQL(
SET session_replication_role = replica;
INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade) VALUES
  (2002, 200, 2, 30);
INSERT INTO velta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, data_programacao, situacao, id_ordem_venda) VALUES
  (40, 1, 'OP quarenta', '2026-02-04', 'A', 200), (5, 1, 'OP cinco', '2026-01-05', 'C', 100),
  (60, 1, 'OP sessenta', '2026-02-06', 'A', NULL);
INSERT INTO velta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, id_ordem_venda, sequencial_produto, tipo_unidade_medida, data_etiqueta, situacao) VALUES
  (41, 40, NULL, 2, 'P', '2026-02-04', 'A'),
  (42, 40, 100, 2, 'U', '2026-02-04', 'C'),
  (51, 5, NULL, 1, 'P', '2026-01-05', 'C'),
  (61, 60, 200, 1, 'U', '2026-02-06', 'A');
INSERT INTO velta_pcp.lote_entrada (id_lote_entrada, producao, sequencial_produto, id_linha_producao, id_tabela_pcp, id_item_tabela_pcp,
                                    id_ordem_venda, id_item_pedido_lote, expedido, cancelado, data_producao, data_etiqueta, quantidade, peso) VALUES
  (41, 1, 2, 1, 40, 41, NULL, NULL, 0, 0, '2026-02-04', '2026-02-04', 5, 12.125),
  (42, 1, 2, 1, 40, 42, NULL, NULL, 0, 0, '2026-02-04', '2026-02-04', 6, 13.000),
  (43, 1, 2, 1, 40, 42, NULL, NULL, 0, 0, '2026-02-04', '2026-02-04', 7, 14.000),
  (51, 1, 1, 1, 5, 51, NULL, NULL, 0, 0, '2026-01-05', '2026-01-05', 8, 30.500),
  (61, 1, 1, 1, 60, 61, NULL, NULL, 0, 0, '2026-02-06', '2026-02-06', 9, 40.000),
  (62, 0, 1, 1, 60, 61, NULL, NULL, 0, 0, '2026-02-06', '2026-02-06', 9, 40.000);
SET session_replication_role = origin;
)SQL";

// Each page's words on a line of their own, in reading order.
QString pageWords(const QString &pdf)
{
    int pages = 0;
    const QList<PdfWord> words = pdfWords(pdf, &pages);
    QStringList lines;
    for (int page = 0; page < pages; ++page)
        lines << wordsOfPage(words, page).join(u' ');
    return lines.join(u'\n') + u'\n';
}

} // namespace

// Catches production orders printed under the wrong order or product, left out, repeated
// or reordered when the report reads them: the words of each page are those the report
// printed when it read the production orders of each of its rows separately (recorded in
// golden/report_words.txt).
TEST_F(ConsultaOrdensVendaPrintTest, ProductionOrdersUnderEachOrderAndProduct)
{
    db.execSuperuser(moreProduction);
    auto &s = open();
    s.gpSituacao->setItemIndex(2);
    ASSERT_TRUE(s.B_LocalizaClick());
    s.b_SelecionarTodosClick();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    s.previewReport = [&](Report &r) { EXPECT_TRUE(exportPdf(r, pdf).ok()); };
    s.b_imprimeClick();
    expectGolden(QStringLiteral(VELTA_QUERY_GOLDEN_DIR "/report_words.txt"), pageWords(pdf));
}
