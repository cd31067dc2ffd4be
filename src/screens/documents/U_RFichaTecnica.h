#pragma once
// The technical sheet screen ("Ficha Técnica"): a product and the layouts to produce
// (commercial, export, factory, R&D technical sheets and the fiscal sheet), previewed or
// printed one report per ticked layout. Other screens use it without showing it: they set
// the product, tick layouts and press preview or print through the functions below, or
// produce a PDF with gerarPDF.
//
// A run prints the chosen product and the products of key list 1 (one sheet each, by
// product code). The screen clears key list 1 when it is created and whenever it prints a
// single product for a caller, so products left there by another run are never printed.

#include "data/Dataset.h"
#include "framework/print/C_Print_Form5.h"
#include "framework/screens/ScreenSupport.h"

#include <QVariant>

#include <functional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QToolButton;

namespace velta::framework::core {
class TNumEdit;
}

namespace velta::screens::documents {

class TF_RFichaTecnica : public framework::print::TF_Print_Form5
{
    Q_OBJECT
public:
    explicit TF_RFichaTecnica(QWidget *parent = nullptr);
    ~TF_RFichaTecnica() override;

    QFrame *pnlProduto = nullptr;
    QLabel *lblProduto = nullptr;
    velta::framework::core::TNumEdit *edtProduto = nullptr;
    QToolButton *btnProduto = nullptr;
    QLabel *txtProduto = nullptr;
    QGroupBox *pnlTipoRelatorio = nullptr;
    QCheckBox *ckbLayoutComercial = nullptr;
    QCheckBox *ckbLayoutExportacao = nullptr;
    QCheckBox *ckbLayoutFabrica = nullptr;
    QCheckBox *ckbLayoutPD = nullptr;
    QCheckBox *ckbLayoutFiscal = nullptr;

    // The chosen product's SEQUENCIAL_PRODUTO (0 or Null: none) and the layout being produced.
    QVariant vSequencialProduto;
    QString tipoRelatorio;

    velta::data::Dataset Q_ProdutoPrincipal;
    velta::data::Dataset Q_DescricaoIdiomas;
    velta::data::Dataset Q_PadraoQualidade;
    velta::data::Dataset Q_PadraoMicrobiologico;
    velta::data::Dataset Q_InformacaoNutricional;
    velta::data::Dataset Q_ImagensProduto;
    velta::data::Dataset Q_ImagensEmbalagemPrimaria;
    velta::data::Dataset Q_ImagensEmbalagemSecundaria;
    velta::data::Dataset Q_EmbalagemPrimaria;
    velta::data::Dataset Q_EmbalagemSecundaria;
    velta::data::Dataset Q_Revisao;
    velta::data::Dataset Q_ProdutoFiscal;
    velta::data::Dataset Q_ProdutoFiscalLog;

    // Where previews and printouts go: by default the preview window and the printer set
    // up in PrintDialog1. Tests replace them.
    std::function<void(velta::framework::report::Report &)> previewReport;
    std::function<void(velta::framework::report::Report &)> printReport;

    // Looks up the product code typed in edtProduto; false (with its warning) when there is
    // no such product.
    bool edtProdutoExit();
    // The product search (also F3 in edtProduto).
    void btnProdutoClick();
    void setSequencialProduto(const QVariant &pSequencialProduto);
    // Shows (and clears) or hides the product panel.
    void habilitaPesquisaProduto(bool ativar);

    // One report per ticked layout; Sender B_Visualiza previews, B_Imprime prints.
    void B_VisualizaClick(QObject *Sender) override;

    // The sheet of one product as a PDF file, nothing shown: layout 0 to 3 the technical
    // sheet "C", "E", "F", "P", 4 the fiscal sheet. The file is the temporary folder's
    // "Produto<sequence>.pdf" unless `caminho` is given. Returns the file written.
    QString gerarPDF(const QVariant &pSequencialProduto, int layout, const QString &caminho = {});

    // The export layout of one product by its code (the order product's "Visualizar Ficha
    // Técnica"): previewed, or printed when `imprimir`.
    void fichaExportacaoProduto(const QVariant &codigoProduto, bool imprimir);
    // The export layout of an order's products (the order printout): its first product in
    // the code field, every product in key list 1.
    void fichaExportacaoProdutos(const QVariant &codigoPrimeiro, const QVariantList &sequenciais, bool imprimir);

    // Produces the current run (the product and key list 1) in layout `tipo` ('C', 'E',
    // 'F', 'P' or 'I' fiscal) into `saida`.
    void produzRelatorio(QChar tipo, const std::function<void(velta::framework::report::Report &)> &saida);

protected:
    void B_ImprimeClick(QObject *Sender) override { B_VisualizaClick(Sender); }
    void retranslateUi() override;

private:
    void buildLayout();
    void abreListas(QChar tipo);
    velta::framework::screens::ModuleInstance<TF_RFichaTecnica> m_instance;
};

// The module-wide instance while the screen exists.
extern TF_RFichaTecnica *F_RFichaTecnica;

} // namespace velta::screens::documents
