#pragma once
// The shipping criteria dialog of a content line ("Critérios Expedição Container"), shown
// modally by the line dialog for its line (CriteriosContainer.h): the line's three shipping
// switches, its criteria (production date windows with quantities) and the "Produtos do
// Container" list, where "Alterar" copies the focused criterion to another line of the
// container or removes that copy. Closing posts what is pending and leaves the line in edit
// state with its CRITERIOS mark.

#include "framework/screens/C_Global_Form5.h"

class QGroupBox;
class QPushButton;

namespace velta::framework::editors {
class TDBCheckBox;
} // namespace velta::framework::editors
namespace velta::framework::grid {
class TDBGrid;
} // namespace velta::framework::grid

namespace velta::screens::order_lines {

class ConteudoContainer;
class CriteriosContainer;

class TF_OrdemVendaExportacaoCriterioExpedicaoContainer : public framework::screens::TF_Single_Form5
{
    Q_OBJECT
public:
    TF_OrdemVendaExportacaoCriterioExpedicaoContainer(CriteriosContainer &criterios, ConteudoContainer &conteudo,
                                                      QWidget *parent = nullptr);
    ~TF_OrdemVendaExportacaoCriterioExpedicaoContainer() override;

    velta::framework::editors::TDBCheckBox *ckPermiteCarregarProducaoDia = nullptr;
    velta::framework::editors::TDBCheckBox *ckDesativarContrato = nullptr;
    velta::framework::editors::TDBCheckBox *ckDesativarTolerancia = nullptr;
    velta::framework::grid::TDBGrid *grdCriterio = nullptr;
    QPushButton *btnIncluiItem = nullptr;
    QPushButton *btnExcluiItem = nullptr;
    QGroupBox *gbProdutos = nullptr;
    velta::framework::grid::TDBGrid *grdProdutos = nullptr;

    // Nothing can change (the line dialog is a consultation or has no update right): the
    // switches, the grids and both buttons are off; closing posts nothing.
    void setSomenteLeitura(bool somenteLeitura);
    bool somenteLeitura() const { return m_somenteLeitura; }

    void btnIncluiItemClick();
    void btnExcluiItemClick();

protected:
    bool FormClose() override;
    void retranslateUi() override;

private:
    void build();

    CriteriosContainer &m_criterios;
    ConteudoContainer &m_conteudo;
    bool m_somenteLeitura = false;
};

} // namespace velta::screens::order_lines
