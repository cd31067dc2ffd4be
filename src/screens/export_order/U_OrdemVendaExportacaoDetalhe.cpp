#include "U_OrdemVendaExportacaoDetalhe.h"

#include "U_Datamodule_Library.h"
#include "U_OrdemVendaExportacao.h"

using namespace velta;

TF_OrdemVendaExportacaoDetalhe *F_OrdemVendaExportacaoDetalhe = nullptr;

TF_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe(TF_OrdemVendaExportacao *list,
                                                               QWidget *parent)
    : TF_DetailGrid5(parent)
    , Q_ParametroExportacao(&data::DataModule_Library->Database1)
    , Q_ParametroMatriz(&data::DataModule_Library->Database1)
    , Q_Invoice(&data::DataModule_Library->Database1)
    , m_list(list)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalhe"));
}

TF_OrdemVendaExportacaoDetalhe::~TF_OrdemVendaExportacaoDetalhe() = default;

void TF_OrdemVendaExportacaoDetalhe::Consulta()
{
    m_consultation = true;
}
