/*
 * Runs the module's load and exit sequences and owns its screens. moduleLoad() does nothing when
 * the module is already loaded or there is no QApplication, and moduleUnload() does nothing when
 * it is not loaded. The exit frees the shared dialogs and the data module first and the screens
 * last, so a screen still open then is destroyed with DataModule_Library already nullptr.
 */
#include "entry/ModuleApplication.h"

#include "data/U_Datamodule_Library.h"
#include "framework/core/ReadOnlyLook.h"
#include "framework/errors/DatabaseWait.h"
#include "framework/errors/U_Erro.h"
#include "framework/print/TF_Listagem5.h"
#include "framework/search/SearchDialogs.h"

#include <QApplication>

using namespace velta::framework::core;
using namespace velta::framework::errors;
using namespace velta::framework::print;
using namespace velta::framework::search;

namespace velta::entry {

TModuleApplication *ModuleApplication = nullptr;

TModuleApplication::TModuleApplication(QObject *parent)
    : QObject(parent)
{
}

TModuleApplication::~TModuleApplication()
{
    // A screen deleted earlier has left a null QPointer, and deleting null does nothing.
    for (auto &screen : m_screens)
        delete screen.data();
}

void TModuleApplication::adopt(QWidget *screen)
{
    std::erase_if(m_screens, [](const QPointer<QWidget> &p) { return p.isNull(); });
    m_screens.emplace_back(screen);
}

int TModuleApplication::screenCount() const
{
    return int(std::count_if(m_screens.begin(), m_screens.end(), [](const auto &p) { return !p.isNull(); }));
}

bool moduleLoaded() { return ModuleApplication != nullptr; }

void moduleLoad()
{
    if (ModuleApplication || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    ModuleApplication = new TModuleApplication;
    installReadOnlyLook(ModuleApplication);  // removed with the application object
    initSearchDialogs();
    initErrorDialog();
    installBusyWindow();
    installListingPrinter();
    data::initDataModuleLibrary();
    // Dates are written "dd/mm/yyyy" everywhere by the formats of the framework; Qt has no
    // process-wide short date format to set.
}

void moduleUnload()
{
    if (!ModuleApplication)
        return;
    freeSearchDialogs();
    freeErrorDialog();
    removeBusyWindow();
    removeListingPrinter();
    data::freeDataModuleLibrary();
    auto *app = ModuleApplication;
    // Cleared before the delete, so moduleLoaded() is already false while the screens are
    // destroyed.
    ModuleApplication = nullptr;
    delete app;
}

} // namespace velta::entry
