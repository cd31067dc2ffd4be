#include "U_OrdemVendaExportacao.h"

#include "U_OrdemVendaExportacaoDetalhe.h"
#include "U_Datamodule_Library.h"

using namespace velta;

TF_OrdemVendaExportacao *F_OrdemVendaExportacao = nullptr;

TF_OrdemVendaExportacao::TF_OrdemVendaExportacao(QWidget *parent)
    : TF_EntryGrid5(parent)
    , Q_Empresa(&data::DataModule_Library->Database1)
    , cdsSemanas(&data::DataModule_Library->Database1)
    , Q_AtualizaDistribuicao(&data::DataModule_Library->Database1)
    , Q_VerificaDistribuicao(&data::DataModule_Library->Database1)
    , Q_InseriProdutosProforma(&data::DataModule_Library->Database1)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacao"));
    F_OrdemVendaExportacao = this;
    F_OrdemVendaExportacaoDetalhe = new TF_OrdemVendaExportacaoDetalhe(this);
    TF_OrdemVendaExportacao::retranslateUi();
}

TF_OrdemVendaExportacao::~TF_OrdemVendaExportacao()
{
    delete F_OrdemVendaExportacaoDetalhe;
    F_OrdemVendaExportacaoDetalhe = nullptr;
    if (F_OrdemVendaExportacao == this)
        F_OrdemVendaExportacao = nullptr;
}

void TF_OrdemVendaExportacao::fillWeeks() {}
QString TF_OrdemVendaExportacao::companyLabel() const { return {}; }
QString TF_OrdemVendaExportacao::companyTradeName() const { return {}; }
void TF_OrdemVendaExportacao::B_LocalizaClick() {}
void TF_OrdemVendaExportacao::B_NovoClick() {}
void TF_OrdemVendaExportacao::B_AlteraClick() {}
void TF_OrdemVendaExportacao::B_ExcluiClick() {}
void TF_OrdemVendaExportacao::B_LocalizaInvoiceClick() {}
void TF_OrdemVendaExportacao::FormShow() { TF_EntryGrid5::FormShow(); }
void TF_OrdemVendaExportacao::MainTableAfterOpen() { TF_EntryGrid5::MainTableAfterOpen(); }
void TF_OrdemVendaExportacao::retranslateUi() { TF_EntryGrid5::retranslateUi(); }
