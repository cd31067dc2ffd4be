// The product lines of an export order on a small fixture: a new line's defaults and the
// value recalculation, every check before a line is stored with its message, the production
// check, the export template with its label file, files opened from the database, the
// advance total, deletes, and the proforma lock.
#include "data/SharedRoutines.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupField.h"
#include "framework/editors/TDBNumEdit.h"
#include "framework/editors/TDBText.h"
#include "framework/grid/TDBGrid.h"
#include "framework/report/WorkingFolder.h"
#include "../save/OrderScreenFixture.h"
#include "framework/core/NumEdit.h"
#include "framework/report/Report.h"
#include "framework/report/ReportOutput.h"
#include "screens/documents/U_OrdemVendaExportacaoCopia.h"
#include "screens/export_order/ProdutosPanel.h"
#include "screens/order_lines/ProdutosOrdem.h"
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheProduto.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTabWidget>
#include <QTest>

using namespace velta::framework::core;
using namespace velta::screens::export_order;
using namespace velta::screens::order_lines;

using namespace velta;
using namespace velta::test;

namespace {

class ProdutosTest : public OrderScreenFixture
{
public:
    void SetUp() override
    {
        startOrderScreens(VELTA_PRODUTOS_FIXTURE);
        collectErrors();
    }
    void TearDown() override
    {
        if (panel() && lines().isActive() && lines().isEditing())
            lines().cancel();
        OrderScreenFixture::TearDown();
    }

    // The order in edit state in the detail, with the "Produtos" tab shown.
    void openOrder(int company, int order, const char *categoria = "C")
    {
        list->openOrders(company, order, QString::fromLatin1(categoria), QStringLiteral("AB"));
        ASSERT_EQ(record().recordCount(), 1);
        record().edit();
        showRecord();
        showTab(detail->tsProdutos);
    }

    ProdutosPanel *panel() { return detail ? detail->tsProdutos : nullptr; }
    ProdutosOrdem &produtos() { return panel()->produtos; }
    data::Dataset &lines() { return produtos().Q_Produto; }
    TF_OrdemVendaExportacaoDetalheProduto *dialog() { return panel()->F_DetalheProduto; }
    double value(const char *field) { return lines().field(QString::fromLatin1(field)).asDouble(); }
    QString text(const char *field) { return lines().field(QString::fromLatin1(field)).asString(); }
    void set(const char *field, const QVariant &v) { lines().field(QString::fromLatin1(field)).setValue(v); }
    bool locate(int item) { return lines().locate(QStringLiteral("ID_ORDEM_VENDA_ITEM"), item); }
    // A post as the grid or the dialog makes it; false when a check refused it.
    bool post()
    {
        try {
            lines().post();
            return true;
        } catch (const Abort &) {
            return false;
        }
    }

};

// Catches a wrong default, a sale price not derived from FOB and freight on the FOB basis (or
// derived without it), a total not following quantity and price, and rounding where there
// is none.
TEST_F(ProdutosTest, NewLineDefaultsAndValueRecalculation)
{
    struct Case
    {
        int company, order;
        const char *tipo; // unit kind: "P" weight, "U" units
        double fob, frete, unitario, quantidade;
        double expectedUnitario, expectedTotal;
    };
    const Case cases[] = {
        {1, 100, "P", 10.5, 0.25, 0, 1000, 10.75, 10750},
        {1, 100, "U", 0.000005, 0.000005, 99, 3, 0.00001, 0.00003},
        {1, 100, "P", 1.234565, 0, 0, 0.5, 1.234565, 0.6172825},
        {2, 200, "U", 10.5, 0.25, 2.5, 4, 2.5, 10},
        {2, 200, "P", 0, 0, 0.333335, 3, 0.333335, 1.000005},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " fob " << c.fob << " qty " << c.quantidade);
        openOrder(c.company, c.order, "S");
        lines().append();
        EXPECT_EQ(text("TIPO_UNIDADE"), QStringLiteral("P"));
        EXPECT_EQ(text("DESCRICAO_TIPO_UNIDADE"), QStringLiteral("Peso"));
        for (const char *f : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_UNITARIO_FOB", "VALOR_FRETE", "VALOR_TOTAL", "RESUMIDO"})
            EXPECT_EQ(lines().field(QString::fromLatin1(f)).value().toDouble(), 0) << f;
        EXPECT_GT(value("ID_ORDEM_VENDA_ITEM"), 1000);
        EXPECT_EQ(value("ID_ORDEM_VENDA"), c.order);
        set("TIPO_UNIDADE", QString::fromLatin1(c.tipo));
        set("VALOR_UNITARIO", c.unitario);
        set("VALOR_UNITARIO_FOB", c.fob);
        set("VALOR_FRETE", c.frete);
        set("QUANTIDADE", c.quantidade);
        EXPECT_DOUBLE_EQ(value("VALOR_UNITARIO"), c.expectedUnitario);
        EXPECT_DOUBLE_EQ(value("VALOR_TOTAL"), c.expectedTotal);
        set("CODIGO_PRODUTO", 1003);
        ASSERT_TRUE(post()) << dialogs.texts().join(u'|').toStdString();
        EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.ordem_venda_item WHERE id_ordem_venda_item = "
                         + std::to_string(qint64(value("ID_ORDEM_VENDA_ITEM"))) + " AND sequencial_produto = 3 AND tipo_unidade = '"
                         + c.tipo + "'"),
                  "1");
        lines().cancelUpdates();
    }
}

// Catches a check skipped, run out of order, with another message or kind, or one that lets
// the line be stored anyway; and the sheet's key not derived from its code.
TEST_F(ProdutosTest, ChecksBeforeALineIsStored)
{
    struct Case
    {
        const char *name;
        QVariant codigo, imagem, ficha;
        MessageKind kind;
        const char *message;
    };
    const Case cases[] = {
        {"unknown product", 9999, {}, {}, MessageKind::Warning, "Produto inválido ou não cadastrado."},
        {"no product", {}, {}, {}, MessageKind::Warning, "Produto inválido ou não cadastrado."},
        {"logo image", 1001, 6, {}, MessageKind::Information, "Imagem não cadastrada ou não é do tipo produtos!"},
        {"missing image", 1001, 77, QStringLiteral("FT-Z"), MessageKind::Information,
         "Imagem não cadastrada ou não é do tipo produtos!"},
        {"missing sheet", 1001, 5, QStringLiteral("FT-Z"), MessageKind::Error, "Ficha técnica inexistente !"},
        {"raw material sheet", 1001, {}, QStringLiteral("FT-M"), MessageKind::Error,
         "A ficha técnica deve ser do tipo 'Produto Acabado' !"},
    };
    openOrder(1, 100, "S");
    const std::string before = rows("id_ordem_venda_item", "velta_ven.ordem_venda_item", 100);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        lines().append();
        set("CODIGO_PRODUTO", c.codigo);
        set("ID_IMAGEM_ETIQUETA", c.imagem);
        set("CODIGO_FICHA_TECNICA", c.ficha);
        set("QUANTIDADE", 5);
        EXPECT_FALSE(post());
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.last().kind, c.kind);
        EXPECT_EQ(dialogs.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(lines().state(), data::DatasetState::Insert);
        EXPECT_EQ(value("QUANTIDADE"), 5);
        lines().cancel();
    }
    EXPECT_EQ(rows("id_ordem_venda_item", "velta_ven.ordem_venda_item", 100), before);

    // All set: the product's key and the sheet's key come from their codes.
    lines().append();
    set("CODIGO_PRODUTO", 1001);
    set("ID_IMAGEM_ETIQUETA", 5);
    set("CODIGO_FICHA_TECNICA", QStringLiteral("FT-1"));
    ASSERT_TRUE(post());
    EXPECT_EQ(text("DESC_PRODUTO"), QStringLiteral("Picanha"));
    const std::string id = std::to_string(qint64(value("ID_ORDEM_VENDA_ITEM")));
    EXPECT_EQ(stored("SELECT concat_ws('|', sequencial_produto, id_ficha_tecnica, id_imagem_etiqueta) "
                     "FROM velta_ven.ordem_venda_item WHERE id_ordem_venda_item = " + id),
              "1|11|5");
    // An emptied sheet code empties the key.
    lines().edit();
    set("CODIGO_FICHA_TECNICA", QVariant());
    ASSERT_TRUE(post());
    EXPECT_EQ(stored("SELECT COALESCE(id_ficha_tecnica::text, 'null') FROM velta_ven.ordem_venda_item "
                     "WHERE id_ordem_venda_item = " + id),
              "null");
}

// Catches the production check run when it should not (unchanged quantity, new line), not
// run when it should (any change below what was produced, also upwards), compared with the
// wrong measure (weight against units), or leaving the refused edit in the line.
TEST_F(ProdutosTest, ProductionCheckComparesAChangedQuantityWithWhatWasProduced)
{
    // Line 1 sells 100 kg though 500 kg were produced: an edit that keeps the quantity passes.
    db.execSuperuser("UPDATE velta_ven.ordem_venda_item SET quantidade = 100 WHERE id_ordem_venda_item = 1");
    openOrder(1, 100, "S");
    ASSERT_TRUE(locate(1));
    lines().edit();
    set("NOME", QStringLiteral("Resumo"));
    EXPECT_TRUE(post());
    EXPECT_TRUE(dialogs.shown().isEmpty());

    struct Case
    {
        int item;
        double quantidade;
        const char *refused; // the produced figure, or null when accepted
    };
    const Case cases[] = {
        {1, 400, "500"}, // higher than before, still below the produced weight
        {1, 500, nullptr},
        {2, 1, "2"},     // units: compared with the two lots
        {2, 2, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " qty " << c.quantidade);
        dialogs.clear();
        ASSERT_TRUE(locate(c.item));
        const double before = value("QUANTIDADE");
        lines().edit();
        set("QUANTIDADE", c.quantidade);
        set("NOME", QStringLiteral("Alterado"));
        if (!c.refused) {
            EXPECT_TRUE(post());
            EXPECT_TRUE(dialogs.shown().isEmpty());
            continue;
        }
        EXPECT_FALSE(post());
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.last().kind, MessageKind::Warning);
        EXPECT_EQ(dialogs.last().text,
                  QStringLiteral("Operação não Permitida! A Quantidade da Ordem de Venda não pode ser menor que a produzida(")
                      + QString::fromLatin1(c.refused) + QLatin1Char(')'));
        // The line's edits are gone.
        EXPECT_FALSE(lines().isEditing());
        EXPECT_EQ(value("QUANTIDADE"), before);
        EXPECT_NE(text("NOME"), QStringLiteral("Alterado"));
    }
    // A new line of the produced product is exempt.
    dialogs.clear();
    lines().append();
    set("CODIGO_PRODUTO", 1001);
    set("QUANTIDADE", 1);
    EXPECT_TRUE(post());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Catches a template applied twice in one opening, not applied again in the next one, applied
// to a stored line, a group copied without its key or left over from another product, and a
// label file that does not reach the line (or reaches another line).
TEST_F(ProdutosTest, TemplateIsCopiedIntoANewLineAndItsLabelFileStoredWithTheLine)
{
    openOrder(1, 100, "S");
    TF_OrdemVendaExportacaoDetalheProduto &d = *dialog();
    d.MainTable = &lines();
    d.codigoProdutoAntes = 0;
    lines().append();
    set("CODIGO_PRODUTO", 1001);
    ASSERT_TRUE(d.edtProdutoExit());
    EXPECT_EQ(text("DESC_PRODUTO"), QStringLiteral("Picanha"));
    EXPECT_EQ(text("DESCRICAO_PRODUTO"), QStringLiteral("FROZEN RUMP CAP"));
    EXPECT_EQ(text("CODIGO_FICHA_TECNICA"), QStringLiteral("FT-1"));
    EXPECT_EQ(text("DESC_FICHA_TECNICA"), QStringLiteral("Picanha exportação"));
    EXPECT_EQ(text("DESCRICAO_LAYOUT_TESTEIRA"), QStringLiteral("Testeira padrão"));
    EXPECT_EQ(text("DESC_IMAGEM_ETIQUETA"), QStringLiteral("Logo picanha"));
    EXPECT_EQ(text("ARQUIVO"), QStringLiteral("picanha.bmp"));
    EXPECT_TRUE(d.gravaArquivoEtiqueta);
    // The same code again in this opening: the user's change stays.
    set("EMBALAGEM_PRIMARIA", QStringLiteral("BOX"));
    ASSERT_TRUE(d.edtProdutoExit());
    EXPECT_EQ(text("EMBALAGEM_PRIMARIA"), QStringLiteral("BOX"));
    // A product without a template clears what the first one brought.
    set("CODIGO_PRODUTO", 1002);
    ASSERT_TRUE(d.edtProdutoExit());
    for (const char *f : {"DESCRICAO_PRODUTO", "EMBALAGEM_PRIMARIA", "CODIGO_FICHA_TECNICA", "LAYOUT_TESTEIRA",
                          "ID_IMAGEM_ETIQUETA", "NOME_ARQUIVO_ETIQUETA", "ARQUIVO"})
        EXPECT_TRUE(lines().field(QString::fromLatin1(f)).isNull()) << f;
    EXPECT_FALSE(d.gravaArquivoEtiqueta);
    // Back to 1001 and saved from the dialog: the line gets the template's file.
    set("CODIGO_PRODUTO", 1001);
    ASSERT_TRUE(d.edtProdutoExit());
    ASSERT_TRUE(d.gravaArquivoEtiqueta);
    d.Grava();
    const std::string id = std::to_string(qint64(value("ID_ORDEM_VENDA_ITEM")));
    EXPECT_EQ(stored("SELECT concat_ws('|', nome_arquivo_etiqueta, encode(arquivo_etiqueta, 'hex'), embalagem_primaria) "
                     "FROM velta_ven.ordem_venda_item WHERE id_ordem_venda_item = " + id),
              "picanha.bmp|424d0102|VACUUM BAG");
    EXPECT_EQ(stored("SELECT count(arquivo_etiqueta) FROM velta_ven.ordem_venda_item"), "1");
    // A stored line whose code changes keeps its packing details.
    ASSERT_TRUE(locate(2));
    lines().edit();
    set("CODIGO_PRODUTO", 1001);
    d.codigoProdutoAntes = 0;
    ASSERT_TRUE(d.edtProdutoExit());
    EXPECT_TRUE(lines().field(QStringLiteral("DESCRICAO_PRODUTO")).isNull());
    lines().cancel();
    // A code that does not exist keeps the focus in the dialog.
    dialogs.clear();
    lines().append();
    set("CODIGO_PRODUTO", 4242);
    EXPECT_FALSE(d.edtProdutoExit());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Produto inválido ou não cadastrado.")});
    EXPECT_TRUE(lines().field(QStringLiteral("DESC_PRODUTO")).isNull());
}

// Catches a file name from the database that leads the written file out of the private
// working folder, and a name that stands for a folder written or opened at all.
TEST_F(ProdutosTest, FileNamesFromTheDatabaseNeverLeaveTheWorkingFolder)
{
    const QString folder = QDir(framework::report::privateWorkingFolder()).absolutePath();
    struct Case
    {
        const char *name;
        const char *written; // null: refused
    };
    const Case cases[] = {
        {"../x.bmp", "x.bmp"}, {"/etc/x", "x"}, {"..\\..\\y.jpg", "y.jpg"}, {"etiqueta.jpg", "etiqueta.jpg"},
        {"", nullptr},         {".", nullptr},  {"..", nullptr},           {"a/..", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        const int opened = dialogs.openedUrls().size();
        const bool ok = ProdutosOrdem::abreArquivo(QString::fromUtf8(c.name), QByteArray("conteudo"));
        if (!c.written) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(dialogs.openedUrls().size(), opened);
            ASSERT_EQ(dialogs.shown().size(), 1);
            EXPECT_EQ(dialogs.last().kind, MessageKind::Error);
            continue;
        }
        ASSERT_EQ(dialogs.openedUrls().size(), opened + 1);
        const QFileInfo file(dialogs.openedUrls().last().toLocalFile());
        EXPECT_EQ(file.absolutePath(), folder);
        EXPECT_EQ(file.fileName(), QString::fromLatin1(c.written));
    }
    // The print image of the fixture is named "../../picanha.jpg".
    dialogs.clear();
    openOrder(1, 100, "S");
    ASSERT_TRUE(produtos().visualizaImagem(5));
    EXPECT_EQ(QFileInfo(dialogs.openedUrls().last().toLocalFile()).absoluteFilePath(), folder + QStringLiteral("/picanha.jpg"));
}

// Catches a wrong advance (not from all lines, not rounded, shown without a payment form), a
// delete that is not written, and a refused delete that still takes the line off the grid.
TEST_F(ProdutosTest, AdvanceTotalAndDeletes)
{
    openOrder(1, 100, "S");
    EXPECT_EQ(lines().recordCount(), 2);
    EXPECT_DOUBLE_EQ(value("TOTAL_ADIANTAMENTO"), 370.37);
    EXPECT_EQ(panel()->txtAdiantamento->text(), QStringLiteral("370,37"));
    // A line added: the advance follows at once.
    lines().append();
    set("CODIGO_PRODUTO", 1003);
    set("VALOR_UNITARIO_FOB", 1);
    set("QUANTIDADE", 100);
    ASSERT_TRUE(post());
    EXPECT_EQ(panel()->txtAdiantamento->text(), QStringLiteral("400,37"));
    lines().locate(QStringLiteral("CODIGO_PRODUTO"), 1003);
    dialogs.answer(DialogResult::Yes);
    guard(detail, [&] { panel()->b_ExcluiProdutoClick(); });
    EXPECT_EQ(panel()->txtAdiantamento->text(), QStringLiteral("370,37"));
    ASSERT_TRUE(locate(1));
    dialogs.answer(DialogResult::Yes);
    guard(detail, [&] { panel()->b_ExcluiProdutoClick(); });
    EXPECT_EQ(lines().recordCount(), 1);
    EXPECT_EQ(rows("id_ordem_venda_item", "velta_ven.ordem_venda_item", 100), "2");
    // Ctrl+Del in the grid is the tab's "Exclui", not a key of the detail: answered No.
    panel()->DTVProduto->setFocus();
    dialogs.clear();
    dialogs.answer(DialogResult::No);
    QTest::keyClick(panel()->DTVProduto, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
    EXPECT_EQ(lines().recordCount(), 1);
    // Ins in the grid opens the line dialog for a new line (Ins is also the detail's "Novo").
    bool lineDialog = false;
    QTimer::singleShot(0, [&] {
        lineDialog = dialog()->isVisible() && lines().state() == data::DatasetState::Insert;
        dialogs.answer(DialogResult::No); // in case closing asks about the new line
        dialog()->B_Sair->click();
        if (dialog()->isVisible())
            dialog()->reject();
    });
    QTest::keyClick(panel()->DTVProduto, Qt::Key_Insert);
    EXPECT_TRUE(lineDialog);
    EXPECT_EQ(record().state(), data::DatasetState::Edit);
    EXPECT_EQ(lines().recordCount(), 1);
    // Line 2 is under a counter-mark: refused with the database's text, and still there.
    ASSERT_TRUE(locate(2));
    dialogs.answer(DialogResult::Yes);
    guard(detail, [&] { panel()->b_ExcluiProdutoClick(); });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("fk_ordem_venda_contra_marca_item_id_ordem_venda_item")));
    // The error dialog's text for it.
    EXPECT_EQ(stored("SELECT pkg_erro.mensagem_erro('" + errors[0].replace(u'\'', QStringLiteral("''")).toStdString() + "')"),
              "Não é possível excluir o Produto: ele está distribuído nas contra-marcas da Ordem de Venda.");
    EXPECT_EQ(lines().recordCount(), 1);
    EXPECT_EQ(rows("id_ordem_venda_item", "velta_ven.ordem_venda_item", 100), "2");

    // No payment form: no advance.
    dialogs.clear();
    errors.clear();
    openOrder(2, 200, "S");
    lines().append();
    set("CODIGO_PRODUTO", 1001);
    set("VALOR_UNITARIO", 2);
    set("QUANTIDADE", 3);
    ASSERT_TRUE(post());
    produtos().open();
    EXPECT_TRUE(lines().field(QStringLiteral("TOTAL_ADIANTAMENTO")).isNull());
    EXPECT_TRUE(produtos().totalAdiantamento().isNull());
    EXPECT_EQ(panel()->txtAdiantamento->text(), QString());
}

// Catches lines editable while the order comes from a proforma (grid, buttons, the product
// search, the dialog's product and price), and the packing details locked with them.
TEST_F(ProdutosTest, ProformaLocksTheLinesButNotTheirPackingDetails)
{
    openOrder(1, 300);
    ProdutosPanel &p = *panel();
    EXPECT_TRUE(p.DTVProduto->isReadOnly());
    EXPECT_FALSE(p.b_AdicionaProduto->isEnabled());
    EXPECT_FALSE(p.b_ExcluiProduto->isEnabled());
    EXPECT_FALSE(p.btnCopiar->isEnabled());
    EXPECT_TRUE(p.b_AlteraProduto->isEnabled());
    EXPECT_FALSE(produtos().pesquisaProduto());
    // The dialog opened for a change.
    TF_OrdemVendaExportacaoDetalheProduto &d = *dialog();
    d.MainTable = &lines();
    lines().edit();
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.edtQuantidade->isReadOnly() || !d.edtQuantidade->isEnabled());
    EXPECT_TRUE(d.Produto->code()->isReadOnly() || !d.Produto->code()->isEnabled());
    EXPECT_TRUE(d.gbEspecificacao->isVisible());
    auto *embalagem = d.findChild<framework::editors::TDBEdit *>(QStringLiteral("edtEMBALAGEM_PRIMARIA"));
    ASSERT_TRUE(embalagem);
    EXPECT_FALSE(embalagem->isReadOnly());
    EXPECT_TRUE(embalagem->isEnabled());
    d.hide();
    lines().cancel();

    // Without the proforma everything is back.
    openOrder(1, 100, "S");
    EXPECT_FALSE(p.DTVProduto->isReadOnly());
    EXPECT_TRUE(p.b_AdicionaProduto->isEnabled());
    EXPECT_TRUE(p.btnCopiar->isEnabled());
}

// Catches copied items not shown in the tab afterwards, a copy that bypasses the new-item
// row's grid, and the line's technical sheet printing the products the copy left in key
// list 1 on the same connection (the copied item 3 would print product 1003).
TEST_F(ProdutosTest, CopiedItemsAreShownAndTheSheetPrintsOnlyTheLinesProduct)
{
    openOrder(1, 100, "S");
    ProdutosPanel &p = *panel();
    EXPECT_TRUE(p.DTVProduto->hasNewItemRow());
    EXPECT_EQ(p.DTVProduto->gridModel()->rowCount(), 3); // two lines and the new-item row
    screens::documents::TF_OrdemVendaExportacaoCopia &copia = *p.F_OrdemVendaExportacaoCopia;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        copia.edtOrdemVenda->setValue(300);
        ASSERT_TRUE(copia.edtOrdemVendaExit());
        ASSERT_EQ(copia.qryOrdemVendas.recordCount(), 1);
        copia.btnMarcarTodosClick();
        copia.B_Novo->click();
        copia.B_Sair->click();
    });
    p.btnCopiarClick();
    ASSERT_TRUE(ran);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Produto(s) copiado(s) com sucesso!")});
    EXPECT_EQ(lines().recordCount(), 3);
    EXPECT_EQ(stored("SELECT count(*) FROM velta.clausula_in WHERE chave = 1"), "0"); // another session's view
    EXPECT_EQ(data::moduleConnection().scalar(QStringLiteral("SELECT count(*) FROM velta.clausula_in WHERE chave = 1")).toInt(), 1);

    // The sheet of line 2 (product 1002) from the line dialog.
    QTemporaryDir dir;
    QStringList pdfs;
    dialog()->previewFicha = [&](framework::report::Report &report) {
        pdfs << dir.filePath(QStringLiteral("f%1.pdf").arg(pdfs.size()));
        ASSERT_TRUE(framework::report::exportPdf(report, pdfs.last()).ok());
    };
    ASSERT_TRUE(locate(2));
    dialog()->lblVisualizarFichaClick();
    ASSERT_EQ(pdfs.size(), 1);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdfs[0], QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished());
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("1002"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("1003"))) << text.toStdString();
}

// Catches a line written for an order that is not in the database yet (the foreign key
// would refuse it, or the line would be lost with a cancelled order): the order's own save
// runs first, and a refusal of it adds no line.
TEST_F(ProdutosTest, ALineOfANewOrderSavesTheOrderFirst)
{
    db.execSuperuser("UPDATE velta_ven.parametro_exportacao SET utiliza_proforma = 0");
    openOrder(2, 200, "S");
    detail->B_Novo->click();
    ASSERT_EQ(record().state(), data::DatasetState::Insert);
    const std::string order = std::to_string(record().field(QStringLiteral("ID_ORDEM_VENDA")).asInt());
    record().field(QStringLiteral("CODIGO_PAIS")).setValue(156.0);
    // Indirect export: no producing companies to release.
    record().field(QStringLiteral("TIPO")).setValue(QStringLiteral("IE"));
    detail->rgTipoClick();
    record().field(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Nova com produtos"));
    detail->PageControl->setCurrentWidget(detail->tsVenda);
    detail->PageControl->setCurrentWidget(detail->tsProdutos);
    QApplication::processEvents();
    ASSERT_TRUE(lines().isActive()) << dialogs.texts().join(u'|').toStdString() << errors.join(u'|').toStdString();
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.ordem_venda WHERE id_ordem_venda = " + order), "0");
    // Refused by the order's checks: no line.
    record().field(QStringLiteral("DESCRICAO")).setValue(QString());
    dialogs.clear();
    EXPECT_FALSE(OrderScreenFixture::completes([&] { lines().append(); }));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda.")});
    EXPECT_FALSE(lines().isEditing());
    record().field(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Nova com produtos"));
    lines().append();
    EXPECT_EQ(stored("SELECT descricao FROM velta_ven.ordem_venda WHERE id_ordem_venda = " + order), "Nova com produtos");
    EXPECT_EQ(record().state(), data::DatasetState::Edit);
    set("CODIGO_PRODUTO", 1002);
    set("VALOR_UNITARIO_FOB", 4);
    set("VALOR_UNITARIO", 4);
    set("QUANTIDADE", 2);
    ASSERT_TRUE(post());
    EXPECT_EQ(stored("SELECT count(*) || '|' || sum(quantidade * valor_unitario) FROM velta_ven.ordem_venda_item WHERE id_ordem_venda = " + order),
              "1|8.00000000");
}

} // namespace
