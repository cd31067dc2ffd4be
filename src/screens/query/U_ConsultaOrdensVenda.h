#pragma once
// The sales order query screen ("Consulta de Ordens de Venda"): a company's sales orders by
// situation and category, the focused order's products with what was produced and shipped,
// the focused product's production orders; marks for the production follow-up report.

#include "data/Dataset.h"
#include "data/DataSource.h"
#include "framework/screens/C_Consult_Form5.h"
#include "framework/screens/ScreenSupport.h"

#include <QVariant>

#include <functional>

class QGroupBox;
class QToolButton;

namespace velta::framework::grid {
class TDBGrid;
} // namespace velta::framework::grid
namespace velta::framework::editors {
class TDBLookupComboBox;
class TRadioGroup;
} // namespace velta::framework::editors

namespace velta::framework::report {
class Report;
} // namespace velta::framework::report

namespace velta::screens::query {
class TF_ConsultaOrdensVenda : public framework::screens::TF_Consult_Form5
{
    Q_OBJECT
public:
    explicit TF_ConsultaOrdensVenda(QWidget *parent = nullptr);
    ~TF_ConsultaOrdensVenda() override;

    velta::data::Dataset Q_Empresa;
    velta::data::Dataset Q_OrdensVenda;
    velta::data::UpdateSql UPD_OrdensVenda; // no statements: the marks stay in the screen
    velta::data::Dataset Q_Produtos;
    velta::data::Dataset Q_OrdensProducao;
    velta::data::Dataset Q_Relatorio;
    velta::data::Dataset Q_RelOrdemProducao;
    velta::data::DataSource DS_Empresa;
    velta::data::DataSource DS_OrdensVenda;
    velta::data::DataSource DS_Produtos;
    velta::data::DataSource DS_OrdensProducao;

    velta::framework::editors::TDBLookupComboBox *DBLookupComboBox1 = nullptr;
    velta::framework::editors::TRadioGroup *gpSituacao = nullptr;
    velta::framework::editors::TRadioGroup *rgContratos = nullptr;
    velta::framework::grid::TDBGrid *cxGrid1 = nullptr;
    velta::framework::grid::TDBGrid *cxGrid2 = nullptr;
    velta::framework::grid::TDBGrid *cxGrid3 = nullptr;
    QToolButton *b_SelecionarTodos = nullptr;
    QToolButton *b_DesmarcarTodos = nullptr;
    QToolButton *b_InverterSelecao = nullptr;

    // Shows the report; by default in the preview window. Tests replace it.
    std::function<void(velta::framework::report::Report &)> previewReport;

    bool B_LocalizaClick() override;
    void b_imprimeClick() override;
    // Opens the focused order read-only in the export order detail screen.
    void b_detalheClick() override;
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void buildLayout();
    void Q_OrdensVendaAfterOpen();
    void cxGrid1DBTableView1FocusedRecordChanged();
    void cxGrid2DBTableView1FocusedRecordChanged();
    void Q_ProdutosAfterOpen();
    void Q_OrdensProducaoAfterOpen();

    // The filter values the order list was last opened with: printing and the details use
    // them, not the controls, which the user may have changed since.
    QVariant m_listedCompany;
    QString m_listedCategoria;
    QString m_listedSituacao;
    QGroupBox *m_ordensBox = nullptr;
    QGroupBox *m_produtosBox = nullptr;
    QGroupBox *m_producaoBox = nullptr;
    int m_bandaProducao = -1;
    int m_bandaExpedicao = -1;
    velta::framework::screens::ModuleInstance<TF_ConsultaOrdensVenda> m_instance;
};

// The module-wide instance while the screen exists.
extern TF_ConsultaOrdensVenda *F_ConsultaOrdensVenda;
} // namespace velta::screens::query
