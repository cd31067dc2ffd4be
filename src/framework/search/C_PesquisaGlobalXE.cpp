#include "framework/search/C_PesquisaGlobalXE.h"

#include "framework/screens/ScreenSupport.h"

TF_PesquisaGlobalXE *F_PesquisaGlobalXE = nullptr;

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(QWidget *parent)
    : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobalXE"));
}

velta::data::Connection *TF_PesquisaGlobalXE::connection() const
{
    return velta::screens::secondConnectionOrNull();
}
