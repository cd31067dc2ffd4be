// The technical sheet screen: what each layout prints for a product (read back from the PDF
// with pdftotext), the products of a run, the checks before a run, and the memo sizing.
#include "framework/core/NumEdit.h"
#include "framework/report/Report.h"
#include "framework/report/ReportOutput.h"
#include "PdfWords.h"
#include "ScreenFixture.h"
#include "screens/documents/RelatorioFichaTecnica.h"
#include "screens/documents/U_RFichaTecnica.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using namespace velta;
using namespace velta::framework::report;
using namespace velta::screens::documents;
using namespace velta::test;

namespace {

// The PDF's text with every run of blanks made one space.
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

class FichaTecnicaTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        startModule(VELTA_DOCUMENTS_FIXTURE);
        screen = std::make_unique<TF_RFichaTecnica>();
        // Previews and printouts go to PDF files of the run, in order.
        const auto toPdf = [this](Report &report) {
            const QString path = dir.filePath(QStringLiteral("r%1.pdf").arg(pdfs.size()));
            ASSERT_TRUE(exportPdf(report, path).ok());
            pdfs << path;
            tipos += screen->tipoRelatorio;
        };
        screen->previewReport = toPdf;
        screen->printReport = toPdf;
    }
    void TearDown() override
    {
        screen.reset();
        ScreenFixture::TearDown();
    }

    // Types a product code as the user does, then leaves the field.
    bool typeProduct(double codigo)
    {
        screen->edtProduto->setValue(codigo);
        return screen->edtProdutoExit();
    }

    std::unique_ptr<TF_RFichaTecnica> screen;
    QTemporaryDir dir;
    QStringList pdfs;
    QString tipos;
};

struct LayoutCase
{
    int layout;
    QStringList shown;
    QStringList absent;
};

// Catches a section printed in the wrong layout, or a product's data missing from its
// section: each layout of product 101 shows its own sections with the product's values and
// not the sections it leaves out.
TEST_F(FichaTecnicaTest, EachLayoutShowsItsSectionsWithTheProductsData)
{
    const QStringList common = {"FICHA TÉCNICA DE CORTES \"IN NATURA\"", "Código Produto: 101", "SIF-101",
                                "7890000000101", "17890000000101", "2 à 4 pças", "1.250 kg à 1.750 kg", "12.400 kg",
                                "CARACTERÍSTICAS DA QUALIDADE", "Temperatura interna", "Norma Q1", "PADRÃO MICROBIOLÓGICO",
                                "Salmonella", "Gordura uniforme teste", "Foto da peca", "Saco selado teste", "Foto do saco",
                                "Caixa fechada teste", "Elaboração:", "Ana Elaboradora", "Aprovado por:", "Bruno Aprovador",
                                "NÚMERO DA REVISÃO 002", "DATA DA REVISÃO 01/07/2025", "BRUMELOX Software"};
    const QStringList nutrition = {"INFORMAÇÃO NUTRICIONAL", "Quantidade por porção", "Energia", "210 kcal", "Saturadas", "Sodio",
                                   "60 mg", "** Não estabelecidos"};
    const QStringList materials = {"Saco vácuo teste", "Caixa papelão teste"};
    const QStringList revision = {"REVISÃO DESCRIÇÃO", "000 INCLUSÃO", "001 Primeira; alterada;segunda", "002 Terceira"};
    const LayoutCase cases[] = {
        {0, QStringList{"Descrição de Tipo: PICANHA BOVINA CONGELADA", "Descrição Industrial Picanha teste"} + nutrition,
         QStringList{"Descrição Inglês", "7899999999999"} + materials + revision},
        {1, {"Descrição Inglês FROZEN RUMP CAP"}, QStringList{"Descrição de Tipo:", "INFORMAÇÃO NUTRICIONAL"} + materials + revision},
        {2, QStringList{"Descrição de Tipo:"} + nutrition + materials, revision},
        {3, QStringList{"Descrição de Tipo:"} + nutrition + materials + revision, {"Sem numero"}},
    };
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.layout);
        const QString pdf = screen->gerarPDF(1, c.layout, dir.filePath(QStringLiteral("l%1.pdf").arg(c.layout)));
        EXPECT_TRUE(keepScreenshotFile(pdf, QStringLiteral("ficha_tecnica_layout%1.pdf").arg(c.layout)));
        const QString text = pdfText(pdf);
        for (const QString &word : common + c.shown)
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\n" << text.toStdString();
        for (const QString &word : c.absent)
            EXPECT_FALSE(text.contains(word)) << word.toStdString();
    }
}

// Catches fiscal data, flags or pending changes printed wrongly: the fiscal sheet shows the
// product's fiscal values and only its change awaiting approval.
TEST_F(FichaTecnicaTest, FiscalSheetShowsTheFiscalDataAndThePendingChange)
{
    const QString pdf = screen->gerarPDF(1, 4, dir.filePath(QStringLiteral("fiscal.pdf")));
    EXPECT_TRUE(keepScreenshotFile(pdf, QStringLiteral("ficha_tecnica_fiscal.pdf")));
    const QString text = pdfText(pdf);
    for (const char *word : {"Produtos - Fiscal", "Produto: 101 - Picanha teste", "0202 - Carnes bovinas", "10 - Origem animal",
                             "PICANHA FATURADA", "1.234,50", "12,00 %", "00 - Revenda", "ALTERAÇÕES", "Mudanca pendente"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("aprovada")));
}

// Catches a failure on a product with nothing but its code: every layout and the fiscal
// sheet of product 102 print; without a file name the sheet goes to the temporary folder.
TEST_F(FichaTecnicaTest, BareProductPrintsInEveryLayout)
{
    const QString temporary = QDir::temp().filePath(QStringLiteral("Produto2.pdf"));
    QFile::remove(temporary);
    EXPECT_EQ(screen->gerarPDF(2, 1), temporary);
    EXPECT_TRUE(QFile::remove(temporary));
    for (int layout = 0; layout <= 4; ++layout) {
        SCOPED_TRACE(layout);
        const QString text = pdfText(screen->gerarPDF(2, layout, dir.filePath(QStringLiteral("b%1.pdf").arg(layout))));
        EXPECT_TRUE(text.contains(QStringLiteral("102"))) << text.toStdString();
    }
}

// Catches products of the run missing, repeated or out of order: key list 1 holds three
// products (one of them also in the code field), the field a fourth; four sheets, each on
// its own page, by product code.
TEST_F(FichaTecnicaTest, KeyListProductsAndTheFieldsProductEachOnItsPage)
{
    ASSERT_TRUE(typeProduct(103));
    execOk(conn.get(), "INSERT INTO velta.clausula_in (chave, numero) VALUES (1, 4), (1, 2), (1, 1), (1, 3)");
    screen->ckbLayoutComercial->setChecked(true);
    screen->B_Visualiza->click();
    ASSERT_EQ(pdfs.size(), 1);
    // The product codes of each page, in order: one product per page, products in order.
    int pages = 0;
    const QList<PdfWord> words = pdfWords(pdfs[0], &pages);
    QStringList sheets;
    for (int page = 0; page < pages; ++page) {
        const QString text = wordsOfPage(words, page).join(u' ');
        QStringList codes;
        for (int codigo = 101; codigo <= 104; ++codigo)
            if (text.contains(QStringLiteral("Código Produto: %1").arg(codigo)))
                codes << QString::number(codigo);
        EXPECT_LE(codes.size(), 1) << page;
        if (!codes.isEmpty())
            sheets << codes;
    }
    EXPECT_EQ(sheets, QStringList({"101", "102", "103", "104"}));
}

// Catches stale products in a single product's sheet (the mended fault): products another
// screen left in key list 1 on this connection are not printed with the order product's
// sheet, whether key list 1 was filled before or after the screen was created.
TEST_F(FichaTecnicaTest, SingleProductSheetPrintsOnlyItsProduct)
{
    screen.reset();
    execOk(conn.get(), "INSERT INTO velta.clausula_in (chave, numero) VALUES (1, 3)");
    screen = std::make_unique<TF_RFichaTecnica>();
    screen->previewReport = [this](Report &report) {
        pdfs << dir.filePath(QStringLiteral("s%1.pdf").arg(pdfs.size()));
        ASSERT_TRUE(exportPdf(report, pdfs.last()).ok());
    };
    screen->fichaExportacaoProduto(101, false);
    execOk(conn.get(), "INSERT INTO velta.clausula_in (chave, numero) VALUES (1, 4)");
    screen->fichaExportacaoProduto(101, false);
    ASSERT_EQ(pdfs.size(), 2);
    for (const QString &pdf : pdfs) {
        SCOPED_TRACE(pdf.toStdString());
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Código Produto: 101")));
        EXPECT_FALSE(text.contains(QStringLiteral("Código Produto: 103")) || text.contains(QStringLiteral("Código Produto: 104")));
        EXPECT_TRUE(text.contains(QStringLiteral("FROZEN RUMP CAP"))); // the export layout
    }
    // The order printout: its products and nothing else.
    screen->fichaExportacaoProdutos(104, {4, 2}, false);
    ASSERT_EQ(pdfs.size(), 3);
    const QString text = pdfText(pdfs[2]);
    EXPECT_TRUE(text.contains(QStringLiteral("Código Produto: 102")) && text.contains(QStringLiteral("Código Produto: 104")));
    EXPECT_FALSE(text.contains(QStringLiteral("Código Produto: 101")) || text.contains(QStringLiteral("Código Produto: 103")));
}

// Catches a run without a product or layout, or with an unknown code, that prints or keeps
// the product; and layouts produced out of the panel's order.
TEST_F(FichaTecnicaTest, ChecksBeforeARunAndTheLayoutsOrder)
{
    screen->show();
    QApplication::processEvents();
    EXPECT_TRUE(saveScreenshot(screen.get(), QStringLiteral("ficha_tecnica.png")));
    screen->ckbLayoutFiscal->setChecked(true);
    screen->B_Imprime->click();
    EXPECT_FALSE(typeProduct(999));
    EXPECT_EQ(screen->edtProduto->value(), 0);
    EXPECT_TRUE(screen->txtProduto->text().isEmpty());
    ASSERT_TRUE(typeProduct(101));
    EXPECT_EQ(screen->txtProduto->text(), QStringLiteral("Picanha teste"));
    screen->ckbLayoutFiscal->setChecked(false);
    screen->B_Visualiza->click();
    EXPECT_EQ(dialogs.texts(), QStringList({"Atenção! É necessário informar um produto. Por favor verifique!",
                                            "ATENÇÃO! Produto não localizado.",
                                            "Atenção! É necessário selecionar ao menos uma opção de Relatório. Por favor verifique!"}));
    EXPECT_TRUE(pdfs.isEmpty());
    for (QCheckBox *box : {screen->ckbLayoutFiscal, screen->ckbLayoutPD, screen->ckbLayoutFabrica, screen->ckbLayoutExportacao,
                           screen->ckbLayoutComercial})
        box->setChecked(true);
    screen->B_Imprime->click();
    EXPECT_EQ(tipos, QStringLiteral("CEFPI"));
}

// Catches nutrition rows put in the wrong column or line: seven rows print on four lines,
// rows 1 to 4 on the left and 5 to 7 on the right.
TEST_F(FichaTecnicaTest, SevenNutritionRowsOnFourLines)
{
    screen->setSequencialProduto(1);
    QStringList lines;
    screen->produzRelatorio(u'C', [&](Report &) {
        data::Dataset &n = screen->Q_InformacaoNutricional;
        for (n.first(); !n.eof(); n.next())
            lines << n.field(QStringLiteral("DESCRICAO_1")).asString() + u'|' + n.field(QStringLiteral("DESCRICAO_2")).asString();
    });
    EXPECT_EQ(lines, QStringList({"Energia|Saturadas", "Carboidratos|Trans", "Proteinas|Sodio", "Gorduras|"}));
}

// Catches memo heights that count characters or lines wrongly, and picture types that
// depend on the letter case of the extension.
TEST(FichaTecnicaSizing, MemoHeightAndPictureType)
{
    const struct
    {
        QString text;
        double inches;
    } memos[] = {{QString(300, u'x') + u'\n' + QString(10, u'y'), 0.5001},
                 {QString(150, u'x'), 0.1667},
                 {QString(151, u'x') + QStringLiteral("\r\n\r\nz"), 0.5001},
                 {QString(), 0}};
    for (const auto &m : memos)
        EXPECT_NEAR(alturaMemo(m.text), m.inches, 1e-9) << m.text.size();
    const char *pictures[][2] = {{"foto.jpeg", "JPEG"}, {"FOTO.JPG", "JPEG"}, {"a.Png", "PNG"}, {"b.bmp", "BMP"},
                                 {"c.gif", "GIF"}, {"d.ico", "ICO"}, {"e.wmf", ""}, {"semextensao", ""}};
    for (const auto &p : pictures)
        EXPECT_EQ(formatoImagem(QString::fromLatin1(p[0])), QString::fromLatin1(p[1])) << p[0];
}

} // namespace
