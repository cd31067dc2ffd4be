#pragma once
// The product line dialog of the export order ("Detalhes do Produto"): one line of the
// order's products (ProdutosOrdem.h), bound to its DS_Produto, opened from the "Produtos" tab
// for a new line or for a change. Its layout follows the company's parameters: the FOB panel
// with the FOB basis; the packing details with utiliza_especificacao_produto; only the
// planned dates and the technical sheet link when the supplies' product register is on.
//
// A new line receives the export template of its product the first time a code is typed in
// an opening of the dialog; a template with a label file gives that file to the line once it
// is stored. While the order has a proforma only the packing details can be changed.

#include "framework/screens/C_DetailGrid5.h"

#include <QVariant>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QToolButton;

namespace velta::framework::editors {
class TDBCheckBox;
class TDBEdit;
class TDBLookupField;
class TDBNumEdit;
class TDBRadioGroup;
class TDBText;
} // namespace velta::framework::editors
namespace velta::framework::report {
class Report;
} // namespace velta::framework::report

namespace velta::screens::order_lines {

class ProdutosOrdem;

class TF_OrdemVendaExportacaoDetalheProduto : public framework::screens::TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoDetalheProduto(ProdutosOrdem &produtos, QWidget *parent = nullptr);
    ~TF_OrdemVendaExportacaoDetalheProduto() override;

    // ---- state
    double codigoProdutoAntes = 0;   // the code whose template was applied in this opening
    bool gravaArquivoEtiqueta = false; // the applied template's label file goes into the line
    bool vAtivaCadProdutoSuprimento = false;

    // ---- controls
    QFrame *pnlProduto = nullptr;
    velta::framework::editors::TDBLookupField *Produto = nullptr;
    velta::framework::editors::TDBCheckBox *ckResumido = nullptr;
    QComboBox *cbNome = nullptr;
    velta::framework::editors::TDBRadioGroup *rgTipoUnidade = nullptr;
    velta::framework::editors::TDBNumEdit *edtQuantidade = nullptr;
    QFrame *pnlFob = nullptr;
    velta::framework::editors::TDBNumEdit *edtValorFob = nullptr;
    velta::framework::editors::TDBNumEdit *edtFrete = nullptr;
    QFrame *pnlVenda = nullptr;
    velta::framework::editors::TDBNumEdit *edtValorUnitario = nullptr;
    velta::framework::editors::TDBText *txtValorTotal = nullptr;
    QGroupBox *gbEspecificacao = nullptr;
    velta::framework::editors::TDBNumEdit *edtPesoPadrao = nullptr;
    velta::framework::editors::TDBLookupField *FichaTecnica = nullptr;
    velta::framework::editors::TDBLookupField *LayoutTesteira = nullptr;
    velta::framework::editors::TDBLookupField *LayoutInterna = nullptr;
    velta::framework::editors::TDBLookupField *ImagemEtiqueta = nullptr;
    QToolButton *btnVisualizaImagem = nullptr;
    QToolButton *btnCarregarArquivo = nullptr;
    QToolButton *btnVisualizarArquivo = nullptr;
    QToolButton *btnExcluirArquivo = nullptr;
    velta::framework::editors::TDBText *txtArquivo = nullptr;
    QFrame *pnlResumido = nullptr; // the planned dates and the technical sheet link
    QLabel *lblVisualizarFicha = nullptr;

    // Where the technical sheet's preview goes (tests write it to a file); empty: the
    // preview window.
    std::function<void(velta::framework::report::Report &)> previewFicha;

    // ---- handlers
    bool edtProdutoExit();
    void AplicaTemplateProduto(const QVariant &codigo);
    void ckResumidoClick();
    void btnCarregarArquivoClick();
    void btnVisualizarArquivoClick();
    void btnExcluirArquivoClick();
    void btnVisualizaImagemClick();
    void lblVisualizarFichaClick();

    // The line's save; a template's label file goes into the line with it.
    void Grava() override;

protected:
    void FormShow() override;
    void beforeCommit() override;
    void retranslateUi() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QWidget *buildEspecificacao();
    void fillNames();
    void updateFileButtons();
    void applyProformaLock();
    void applyLayout();

    ProdutosOrdem &m_produtos;
    bool m_linkPressed = false;
};

} // namespace velta::screens::order_lines
