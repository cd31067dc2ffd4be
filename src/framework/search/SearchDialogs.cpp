#include "framework/search/SearchDialogs.h"

#include "framework/search/C_FiltroGlobal2.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "framework/search/C_PesquisaGlobalXE.h"
#include "framework/search/TF_PesquisaGlobal.h"
#include "framework/search/TF_PesquisaGlobal2.h"
#include "framework/search/TF_PesquisaGlobal5Report.h"

#include <QApplication>

namespace velta::framework::search {
namespace {

template <typename Dialog>
void create(Dialog *&instance)
{
    if (!instance)
        instance = new Dialog;
}

template <typename Dialog>
void release(Dialog *&instance)
{
    Dialog *dialog = instance;
    instance = nullptr;
    delete dialog;
}

} // namespace

void initSearchDialogs()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    create(F_PesquisaGlobal);
    create(F_PesquisaGlobal2);
    create(F_PesquisaGlobal5);
    create(F_PesquisaGlobal5Report);
    create(F_PesquisaGlobalXE);
    installFilterDialog();
}

void freeSearchDialogs()
{
    release(F_PesquisaGlobal);
    release(F_PesquisaGlobal2);
    release(F_PesquisaGlobal5);
    release(F_PesquisaGlobal5Report);
    release(F_PesquisaGlobalXE);
    removeFilterDialog();
}
} // namespace velta::framework::search
