// The exported entries and the load hook of the shared library.
#include "entry/ModuleEntries.h"

#include "data/SharedRoutines.h"
#include "data/U_Datamodule_Library.h"
#include "entry/ModuleApplication.h"

#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/errors/U_Erro.h"
#include "screens/query/U_ConsultaOrdensVenda.h"

#include <QPointer>
#include <QScopeGuard>

using namespace velta::framework::core;
using namespace velta::framework::errors;
using namespace velta::screens::query;

using namespace velta;

namespace {

int languageFrom(const QString &text)
{
    bool ok = false;
    const int language = text.trimmed().toInt(&ok);
    return ok ? language : 1;
}

} // namespace

namespace velta::entry {

bool clocksTooFarApart(const QDateTime &server, const QDateTime &local)
{
    constexpr qint64 threeHours = 3 * 60 * 60;
    const QDateTime localSeconds = local.addMSecs(-local.time().msec());
    return server.addSecs(-threeHours) > localSeconds || server.addSecs(threeHours) < localSeconds;
}

} // namespace velta::entry

extern "C" {

void DBSync(void *, PGconn *hostConnection, void *)
{
    entry::moduleLoad();
    installErrorDialog();
    // No exception may cross the C boundary into the host: a failure here goes to the error
    // dialog. The component then keeps the host's handle, and its parameter list and the
    // language stay as they were.
    guard(entry::ModuleApplication, [hostConnection] {
        auto &db = data::DataModule_Library->Database1;
        db.closeAllDatasets();
        db.close();
        db.attach(hostConnection);
        const QString parameters = data::LeParametrosSessao(db);
        db.detach();
        db.params().setText(parameters);
        db.attach(hostConnection);
        db.rememberSession();
        data::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(
            languageFrom(db.params().param(QStringLiteral("LANGUAGE"))));
    });
}

void Ex_F_ConsultaOrdensVenda(void *, bool modal)
{
    entry::moduleLoad();
    QPointer<TF_ConsultaOrdensVenda> screen;
    guard(entry::ModuleApplication, [&] {
        screen = new TF_ConsultaOrdensVenda;
        screen->setAttribute(Qt::WA_DeleteOnClose, !modal);
        entry::ModuleApplication->adopt(screen);
        if (!modal) {
            screen->show();
            return;
        }
        const auto freeScreen = qScopeGuard([&] { delete screen.data(); });
        const QDateTime server = data::DataHoraServidor();
        if (entry::clocksTooFarApart(server, QDateTime::currentDateTime())) {
            Dialogs::warning(QObject::tr("Data/hora do servidor é muito diferente do computador local."));
            return;
        }
        screen->exec();
    });
    // A screen whose creation failed is not left behind.
    if (modal && screen)
        delete screen.data();
}

void LibExit()
{
    entry::moduleUnload();
}

} // extern "C"
