#include "entry/Workplace.h"

#include "entry/ModuleApplication.h"
#include "framework/core/ExceptionGuard.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

using namespace velta::framework::core;
using velta::screens::export_order::F_OrdemVendaExportacao;
using velta::screens::export_order::TF_OrdemVendaExportacao;

namespace velta::entry {

void showWorkplace(bool modal)
{
    moduleLoad();
    if (F_OrdemVendaExportacao && F_OrdemVendaExportacao->isVisible()) {
        F_OrdemVendaExportacao->raise();
        F_OrdemVendaExportacao->activateWindow();
        return;
    }
    QPointer<TF_OrdemVendaExportacao> screen;
    guard(ModuleApplication, [&] {
        screen = new TF_OrdemVendaExportacao;
        screen->setAttribute(Qt::WA_DeleteOnClose, !modal);
        // The list maximises itself when shown; a display without a window manager ignores
        // that, so its normal size is already the screen's working area.
        if (const QScreen *display = QGuiApplication::primaryScreen())
            screen->setGeometry(display->availableGeometry());
        ModuleApplication->adopt(screen);
        if (modal)
            screen->exec();
        else
            screen->show();
    });
    // A modal list, or one whose showing failed, is not left behind.
    if (screen && (modal || !screen->isVisible()))
        delete screen.data();
}

} // namespace velta::entry
