#pragma once
// The container dialog of the export order ("Detalhes Container"): one container of the
// order's containers (ContainersOrdem.h), bound to its DS_Container, opened from the
// "Invoices" tab for a new container or for a change. A header panel (number, stuffing,
// warehouse, carrier, seals, exchange, freight, insurance, the load list of its shipping
// order) and the tabs "Produtos" (tsProdutos: an empty page with a vertical layout for the
// contents), "Observação Expedição", "Certificados", "Exportação Indireta" and "Shipping
// Marks"; the side records are written at once (ContainerAnexos.h).
//
// With the logistics integration on (setIntegracao), the new and save buttons, the header
// panel and the side tabs are enabled only when the company lets the integrated container
// change. "Sair" first applies the exchange rule; closing refuses an indirect export without
// an entry note.

#include "framework/screens/C_DetailGrid5.h"

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace velta::framework::editors {
class TDBCheckBox;
class TDBDateEdit;
class TDBEdit;
class TDBLookupField;
class TDBMemo;
class TDBNumEdit;
class TDBRadioGroup;
class TDBText;
} // namespace velta::framework::editors

namespace velta::framework::grid {
class TDBGrid;
}

namespace velta::screens::order_lines {

class ContainerAnexos;
class ContainersOrdem;

class TF_OrdemVendaExportacaoDetalheContainer : public framework::screens::TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoDetalheContainer(ContainersOrdem &containers, QWidget *parent = nullptr);
    ~TF_OrdemVendaExportacaoDetalheContainer() override;

    // The logistics integration as the tab found it when it opened the dialog (1: on), and
    // whether the company lets the integrated container change (OSGT_PERMITE_EDITAR_CONTAINER).
    void setIntegracao(int integracao, bool permiteEditarContainer);
    ContainerAnexos &anexos() { return *m_anexos; }

    // ---- controls
    QWidget *pnCabecalho = nullptr;
    QTabWidget *PageControl = nullptr;
    QWidget *tsProdutos = nullptr; // the contents go here (its layout is a QVBoxLayout)
    QWidget *tsObservacao = nullptr;
    QWidget *tsCertificados = nullptr;
    QWidget *tsExportacaoIndireta = nullptr;
    QWidget *tsShipping = nullptr;

    framework::editors::TDBEdit *edtNumeroContainer = nullptr;
    framework::editors::TDBDateEdit *edtDataCarregamento = nullptr;
    framework::editors::TDBRadioGroup *rgTipoEstufagem = nullptr;
    framework::editors::TDBLookupField *Armazem = nullptr;
    framework::editors::TDBLookupField *Transportadora = nullptr;
    framework::editors::TDBEdit *edtPlacaVeiculo = nullptr;
    framework::editors::TDBEdit *edtLacre = nullptr;
    framework::editors::TDBEdit *edtLacreSif = nullptr;
    framework::editors::TDBRadioGroup *rgCambio = nullptr;
    framework::editors::TDBDateEdit *edtDataTaxaCambio = nullptr;
    framework::editors::TDBNumEdit *edtValorTaxaCambio = nullptr;
    framework::editors::TDBEdit *edtNumeroRiex = nullptr;
    QLabel *lbFrete = nullptr;
    framework::editors::TDBNumEdit *edtValorFrete = nullptr;
    framework::editors::TDBNumEdit *edtValorSeguro = nullptr;
    QLabel *lbFreteCompanhia = nullptr;
    framework::editors::TDBNumEdit *edtFreteCompanhia = nullptr;
    QLabel *lbTituloPagar = nullptr;
    framework::editors::TDBText *txtNumeroTitulo = nullptr;
    QLabel *lbVencimento = nullptr;
    framework::editors::TDBText *txtDataVencimento = nullptr;
    framework::editors::TDBEdit *edtMarca = nullptr;
    QWidget *pnDatas = nullptr; // slaughter, production and expiry ranges (always disabled)
    framework::editors::TDBCheckBox *ckFaturamentoAntecipado = nullptr;
    framework::editors::TDBCheckBox *ckDestacaFreteSeguro = nullptr;
    QGroupBox *gbFaturamento = nullptr;

    framework::editors::TDBMemo *mmObservacaoExpedicao = nullptr;
    framework::grid::TDBGrid *grdCertificados = nullptr;
    QPushButton *btnIncluiCertificado = nullptr;
    QPushButton *btnExcluiCertificado = nullptr;
    framework::editors::TDBCheckBox *ckExportacaoIndireta = nullptr;
    framework::editors::TDBLookupField *Fornecedor = nullptr;
    QGroupBox *gbNotas = nullptr;
    framework::grid::TDBGrid *grdNotas = nullptr;
    QPushButton *btnIncluiNota = nullptr;
    QPushButton *btnExcluiNota = nullptr;
    framework::grid::TDBGrid *grdShipping = nullptr;
    QPushButton *btnIncluiShipping = nullptr;
    QPushButton *btnExcluiShipping = nullptr;

    // ---- handlers
    // The exchange fields ("Câmbio Faturamento") for the container's exchange kind and
    // release; on show also the freight, insurance and "Destaca" fields of a released one.
    void aplicaCambio(bool mostrando = false);
    // The warehouse, carrier and plate enabled for a type other than "L".
    void aplicaTipo();
    // The indirect export's controls for its tick.
    void aplicaExportacaoIndireta();
    void ckExportacaoIndiretaClick();
    void incluiCertificado();
    void excluiCertificado();
    void incluiShipping();
    void excluiShipping();
    void incluiNota();
    void excluiNota();
    // The container stored and put back into edit state, the dialog staying open; false
    // when a leave check or the save refused.
    bool gravaEEdita();

    void Grava() override;

    // The caption of "Frete Companhia" for a transport mode (empty: kept).
    static QString legendaFreteCompanhia(const QString &modo);

protected:
    void FormShow() override;
    bool FormClose() override;
    void B_SairClick() override;
    void retranslateUi() override;

private:
    void build();
    QWidget *buildCabecalho();
    QWidget *buildCertificados();
    QWidget *buildExportacaoIndireta();
    QWidget *buildShipping();
    void aplicaIntegracao();
    bool mayChange() const;

    ContainersOrdem &m_containers;
    std::unique_ptr<ContainerAnexos> m_anexos;
    int m_integracao = 0;
    bool m_permiteEditar = true;
};

} // namespace velta::screens::order_lines
