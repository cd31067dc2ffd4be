/*
 * Reuses TF_PesquisaGlobal5 unchanged except for the connection: the override of connection() is
 * the single point that sends the inherited query to the second database.
 */
#include "framework/search/C_PesquisaGlobalXE.h"

#include "framework/screens/ScreenSupport.h"

using namespace velta::framework::screens;

namespace velta::framework::search {
SharedDialog<TF_PesquisaGlobalXE> F_PesquisaGlobalXE;

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(QWidget *parent)
    : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobalXE"));
}

velta::data::Connection *TF_PesquisaGlobalXE::connection() const
{
    return velta::framework::screens::secondConnectionOrNull();
}
} // namespace velta::framework::search
