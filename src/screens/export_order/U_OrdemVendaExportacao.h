#pragma once
// The export order list ("Ordem Venda de Exportação"): a company's export orders by
// situation and category. Its MainTable is the one holder of the export order record: the
// detail screen and its dialogs read and write the order header through MainTable and
// DS_MainTable. Creating the list creates the one detail screen; destroying it frees it.

#include "data/Dataset.h"
#include "data/DataSource.h"
#include "framework/screens/C_EntryGrid5.h"
#include "framework/screens/ScreenSupport.h"

#include <QString>
#include <QVariant>

class QModelIndex;
class QToolButton;
namespace velta::screens::export_order {
class TF_OrdemVendaExportacaoDetalhe;
} // namespace velta::screens::export_order

namespace velta::framework::grid {
class TDBGrid;
} // namespace velta::framework::grid
namespace velta::framework::editors {
class TDBLookupComboBox;
class TRadioGroup;
} // namespace velta::framework::editors

namespace velta::screens::export_order {
class TF_OrdemVendaExportacao : public framework::screens::TF_EntryGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacao(QWidget *parent = nullptr);
    ~TF_OrdemVendaExportacao() override;

    // MainTable (inherited): the record statement with the parameters codigo_empresa,
    // CHAVE (0 = every order), CATEGORIA ("C"/"S") and Situacao ("A"/"F"/"AB"); cached
    // updates through UPD_MainTable.
    velta::data::Dataset Q_Empresa;
    velta::data::DataSource *DS_Empresa = nullptr;
    // The 52 shipment weeks (NUMERO_SEMANA 1..52, SEMANA "Week 01".."Week 52").
    velta::data::Dataset cdsSemanas;
    velta::data::DataSource *DS_Semanas = nullptr;
    // The statements the header's save runs inside its transaction (Q_AtualizaDistribuicao,
    // Q_VerificaDistribuicao, Q_InseriProdutosProforma) are in GravacaoSql.h; the detail
    // runs them (beforeCommit). The proforma number the order had before the current edit:
    QString vNumeroProformaOld;

    QToolButton *B_LocalizaInvoice = nullptr;
    velta::framework::editors::TDBLookupComboBox *cbEmpresa = nullptr;
    velta::framework::editors::TRadioGroup *rgSituacao = nullptr;
    velta::framework::editors::TRadioGroup *rgCategoria = nullptr;
    velta::framework::grid::TDBGrid *grdOV = nullptr;

    // Empties cdsSemanas and fills it with the 52 weeks.
    void fillWeeks();
    // The company chosen in the combo: its label "(NN) name" and its trade name.
    QString companyLabel() const;
    QString companyTradeName() const;

    // Opens MainTable on the company's orders of the category and situation; a key other
    // than 0 narrows it to that order. The query screen opens one order this way without
    // showing the list.
    void openOrders(const QVariant &company, double chave, const QString &categoria, const QString &situacao);

    void B_LocalizaClick() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    // "Pes&quisa Avançada": the invoice search over the list's company and situation; on
    // Yes the found order opens in the detail (on its "Invoices" tab for an invoice or a
    // container).
    void B_LocalizaInvoiceClick();

protected:
    void FormShow() override;
    void MainTableAfterOpen() override;
    // A new order's defaults; the detail's loaded tabs are forgotten.
    void MainTableAfterInsert();
    // The checks and derivations before the record is posted (the detail's, which knows
    // the fields to focus); a refused check throws core::Abort.
    void MainTableBeforePost();
    // After a post, the question about the proforma's products (the detail's).
    void MainTableAfterPost() override;
    void MainTableAfterDelete() override;
    void retranslateUi() override;

private:
    void buildLayout();
    void setOrderParams(const QVariant &company, double chave, const QString &categoria, const QString &situacao);
    // Ativa_Desativa_Botoes (the advanced search is always available).
    void updateButtons();
    void grdOVDblClick();
    // Localiza, then the first of the orders that is still listed as the current row.
    void relocate(const QVariantList &orders);
    QVariant currentOrder() const;
    // Makes the order the current row: the list as it is, after Localiza, else the list
    // narrowed to that order; false (the list as Localiza leaves it) when it is not found.
    bool showFoundOrder(const QVariant &order, const QVariant &company);
    // The advanced search's invoice (in the invoice dialog) or container.
    void openFoundInvoiceOrContainer(const velta::data::Dataset &found, bool invoice);
    // The order's product names in a read-only memo that drops down under the clicked
    // "Produtos" cell.
    void showProdutos(const QModelIndex &cell);
    // The presentation of the record after every opening: formats, the company's masks,
    // the "Integração" column.
    void presentRecord();
    // The company the labels are about: the combo's, else the listed order's.
    QVariant currentCompany() const;

    QVariant m_newOrder; // the key the last new order took
    velta::data::UpdateSql m_semanasWriter; // comment-only: the weeks stay on the client
    velta::framework::screens::ModuleInstance<TF_OrdemVendaExportacao> m_instance;
};

// The module-wide instances while the list exists.
extern TF_OrdemVendaExportacao *F_OrdemVendaExportacao;
} // namespace velta::screens::export_order
