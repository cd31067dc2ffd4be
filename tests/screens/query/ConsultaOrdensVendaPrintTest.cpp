// The query screen's production follow-up report: what it prints for the marked orders.
#include "data/Connection.h"
#include "data/U_Datamodule_Library.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/grid/TDBGrid.h"
#include "framework/report/ReportViewer.h"
#include "framework/report/U_Preview.h"
#include "Golden.h"
#include "PdfWords.h"
#include "QueryScreenFixture.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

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

// Forty more open orders with contract of company 1 (ids 1001 to 1040, "OV-1001" ...),
// each selling product 1.
const char *const moreOrders = R"SQL(
SET session_replication_role = replica;
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, numero_referencia_frigorifico, numero_referencia_cliente,
                                   descricao, categoria, pais_destino, codigo_cliente)
  SELECT g, 1, 'OV-' || g, 'PO-' || g, 'Ordem ' || g, 'C', 1, 10 FROM generate_series(1001, 1040) g;
INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade)
  SELECT 10 * g, g, 1, g FROM generate_series(1001, 1040) g;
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

// Catches a key list that misses marked orders, takes unmarked ones, keeps an earlier
// print's orders or is filled one statement per order: of 41 listed orders, the marked ones
// (every third, and the first) are exactly the key list, written by one insert.
TEST_F(ConsultaOrdensVendaPrintTest, KeyListHoldsExactlyTheMarkedOrdersInOneInsert)
{
    db.execSuperuser(moreOrders);
    execOk(conn.get(), "INSERT INTO velta.clausula_in (chave, numero) VALUES (60, 200), (60, 1002)");
    auto &s = open();
    ASSERT_EQ(s.Q_OrdensVenda.recordCount(), 41);
    QStringList marked;
    for (int row = 0; row < s.Q_OrdensVenda.recordCount(); ++row) {
        if (row % 3 != 0)
            continue;
        s.Q_OrdensVenda.moveTo(row);
        s.Q_OrdensVenda.edit();
        s.Q_OrdensVenda.field(QStringLiteral("IMPRIMIR")).setValue(1);
        s.Q_OrdensVenda.post();
        marked << s.Q_OrdensVenda.field(QStringLiteral("ID_ORDEM_VENDA")).asString();
    }
    int inserts = 0;
    data::Connection &module = data::DataModule_Library->Database1;
    module.statementTrace = [&inserts](const QByteArray &text, const std::vector<data::EncodedValue> &) {
        inserts += text.contains("INSERT INTO velta.clausula_in");
    };
    int reportRows = 0;
    s.previewReport = [&](Report &r) { reportRows = int(r.cursor(QStringLiteral("Q_Relatorio"))->rowCount()); };
    s.b_imprimeClick();
    module.statementTrace = nullptr;
    EXPECT_EQ(inserts, 1);
    marked.sort();
    EXPECT_EQ(QString::fromStdString(scalar(conn.get(), "SELECT string_agg(numero::text, ',' ORDER BY numero::text) FROM velta.clausula_in WHERE chave = 60")),
              marked.join(u','));
    EXPECT_EQ(reportRows, 3 + 13); // OV-100's three products, one of each marked new order
}

// Catches a cancelled preview that changes the query screen: "Cancelar" while the report of
// 41 marked orders is laid out closes the preview before its last page, and the screen keeps
// its marks, its current order with that order's products, and the focus in the order grid.
TEST_F(ConsultaOrdensVendaPrintTest, CancelWhileLayingOutLeavesTheScreenAsItWas)
{
    db.execSuperuser(moreOrders);
    auto &s = open();
    s.b_SelecionarTodosClick();
    s.Q_OrdensVenda.moveTo(7);
    s.Q_OrdensVenda.edit();
    s.Q_OrdensVenda.field(QStringLiteral("IMPRIMIR")).setValue(0);
    s.Q_OrdensVenda.post();
    s.activateWindow();
    s.cxGrid1->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), s.cxGrid1);
    const QStringList marks = column(s.Q_OrdensVenda, "IMPRIMIR");
    const QString order = s.Q_OrdensVenda.field(QStringLiteral("ID_ORDEM_VENDA")).asString();
    ASSERT_EQ(s.Q_Produtos.field(QStringLiteral("ID_ORDEM_VENDA")).asString(), order);

    bool cancelled = false, completeWhenCancelled = true;
    int pagesWhenCancelled = 0;
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<TF_Preview *>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        QObject::connect(preview->ppViewer1, &ReportViewer::generationProgress, preview, [&, preview] {
            if (cancelled)
                return;
            cancelled = true;
            pagesWhenCancelled = preview->ppViewer1->pageCount();
            completeWhenCancelled = preview->ppViewer1->isComplete();
            preview->B_Cancelar->click();
        });
    });
    s.b_imprime->click();

    EXPECT_TRUE(cancelled);
    EXPECT_GE(pagesWhenCancelled, 1);
    EXPECT_LT(pagesWhenCancelled, 40);
    EXPECT_FALSE(completeWhenCancelled);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(column(s.Q_OrdensVenda, "IMPRIMIR"), marks);
    EXPECT_EQ(s.Q_OrdensVenda.field(QStringLiteral("ID_ORDEM_VENDA")).asString(), order);
    EXPECT_EQ(s.Q_Produtos.field(QStringLiteral("ID_ORDEM_VENDA")).asString(), order);
    // The window's focus stays in the grid; it has it again once the window is active.
    EXPECT_EQ(s.focusWidget(), s.cxGrid1);
    s.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), s.cxGrid1);
    EXPECT_TRUE(s.b_imprime->isEnabled());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
}
