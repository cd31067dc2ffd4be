/*
 * Pairs the opening of the shared dialogs with their release, so a dialog added to one function
 * needs its counterpart in the other.
 */
#include "framework/search/SearchDialogs.h"

#include "framework/search/C_FiltroGlobal2.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "framework/search/C_PesquisaGlobalXE.h"
#include "framework/search/TF_PesquisaGlobal.h"
#include "framework/search/TF_PesquisaGlobal2.h"
#include "framework/search/TF_PesquisaGlobal5Report.h"

#include <QApplication>

namespace velta::framework::search {
void initSearchDialogs()
{
    // The cast also fails for a plain QCoreApplication, as in a console run, where no widget may
    // be created.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    F_PesquisaGlobal.open();
    F_PesquisaGlobal2.open();
    F_PesquisaGlobal5.open();
    F_PesquisaGlobal5Report.open();
    F_PesquisaGlobalXE.open();
    installFilterDialog();
}

void freeSearchDialogs()
{
    F_PesquisaGlobal.release();
    F_PesquisaGlobal2.release();
    F_PesquisaGlobal5.release();
    F_PesquisaGlobal5Report.release();
    F_PesquisaGlobalXE.release();
    removeFilterDialog();
}
} // namespace velta::framework::search
