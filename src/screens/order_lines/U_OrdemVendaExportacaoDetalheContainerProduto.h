#pragma once
// The content line dialog of a container ("Item do Container"): one line of the container's
// contents (ConteudoContainer.h), bound to its DS_ContainerProduto, opened from the container
// dialog's "Produtos" tab for a new line or a change. Company and product with their
// searches, unit kind (never typed), quantity, prices with the order's price searches, the
// sequence (typed only with tipo_transferencia "F"), the stuffed units and weight (a
// warehouse container's), the customer description, the shipping place (a container of
// both kinds), FOB and discount, the totals; "Critérios Expedição" opens the line's criteria
// (TF_OrdemVendaExportacaoCriterioExpedicaoContainer) after the line is saved.
//
// A container with invoice numbers or a dispatch invoice fixes its lines: their fields are
// off. With the logistics integration forbidding container edits (setOsgtBloqueado) the
// customer description, the save and the pop-up menus are off too.

#include "framework/screens/C_DetailGrid5.h"

class QFrame;
class QGroupBox;
class QToolButton;

namespace velta::framework::editors {
class TDBEdit;
class TDBLookupField;
class TDBNumEdit;
class TDBRadioGroup;
class TDBText;
} // namespace velta::framework::editors

namespace velta::screens::order_lines {

class ConteudoContainer;
class CriteriosContainer;
class TF_OrdemVendaExportacaoCriterioExpedicaoContainer;

class TF_OrdemVendaExportacaoDetalheContainerProduto : public framework::screens::TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoDetalheContainerProduto(ConteudoContainer &conteudo, QWidget *parent = nullptr);
    ~TF_OrdemVendaExportacaoDetalheContainerProduto() override;

    CriteriosContainer &criterios() { return *m_criterios; }

    velta::framework::editors::TDBLookupField *Empresa = nullptr;
    velta::framework::editors::TDBLookupField *Produto = nullptr;
    velta::framework::editors::TDBRadioGroup *rgUnidade = nullptr;
    velta::framework::editors::TDBNumEdit *edtQuantidade = nullptr;
    velta::framework::editors::TDBNumEdit *edtValor = nullptr;
    QToolButton *btnPesquisaValor = nullptr;
    QFrame *pnlSequencia = nullptr;
    velta::framework::editors::TDBNumEdit *edtSequencia = nullptr;
    QGroupBox *gbEstufado = nullptr;
    velta::framework::editors::TDBNumEdit *edtQuantidadeExpedido = nullptr;
    velta::framework::editors::TDBNumEdit *edtPesoExpedido = nullptr;
    velta::framework::editors::TDBEdit *edtDescricaoCliente = nullptr;
    velta::framework::editors::TDBRadioGroup *rgLocalExpedicao = nullptr;
    QFrame *pnlFob = nullptr;
    velta::framework::editors::TDBNumEdit *edtValorFob = nullptr;
    QToolButton *btnPesquisaValorFob = nullptr;
    velta::framework::editors::TDBNumEdit *edtFrete = nullptr;
    velta::framework::editors::TDBNumEdit *edtDesconto = nullptr;
    velta::framework::editors::TDBText *txtValorTotal = nullptr;
    velta::framework::editors::TDBText *txtValorTotalFob = nullptr;
    velta::framework::editors::TDBText *txtValorTotalTransf = nullptr;
    velta::framework::editors::TDBText *txtValorTotalFobTransf = nullptr;
    QToolButton *btnCriterios = nullptr;
    TF_OrdemVendaExportacaoCriterioExpedicaoContainer *F_Criterios = nullptr;

    // The logistics integration forbids editing containers (set by "Altera Item" for the
    // next show; off for "Inclui Item").
    void setOsgtBloqueado(bool bloqueado) { m_osgtBloqueado = bloqueado; }
    // The integration parameter handed over by "Altera Item": criteria reachable in any case.
    void setIntegracaoOsgt(bool integracao) { m_integracaoOsgt = integracao; }

    bool edtEmpresaExit();
    // The price searches: the chosen value into VALOR / VALOR_UNITARIO_FOB.
    void pesquisaValor(const QString &field);
    void btnCriteriosClick();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void build();
    void aplicaEstados();

    ConteudoContainer &m_conteudo;
    CriteriosContainer *m_criterios = nullptr;
    bool m_osgtBloqueado = false;
    bool m_integracaoOsgt = false;
};

} // namespace velta::screens::order_lines
