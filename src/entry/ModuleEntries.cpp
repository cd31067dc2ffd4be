// The exported entries and the load hook of the shared library.
#include "ModuleEntries.h"

#include "ModuleApplication.h"
#include "SharedRoutines.h"
#include "U_Datamodule_Library.h"

#include <QMessageBox>

using namespace velta;

namespace {

int languageFrom(const QString &text)
{
    bool ok = false;
    const int language = text.trimmed().toInt(&ok);
    return ok ? language : 1;
}

} // namespace

extern "C" {

void DBSync(void *, PGconn *hostConnection, void *)
{
    entry::moduleLoad();
    auto &db = data::DataModule_Library->Database1;
    db.closeAllDatasets();
    db.close();
    db.attach(hostConnection);
    // An error here reaches the host; the component keeps the handle, and its parameter
    // list and the language stay as they were.
    const QString parameters = data::LeParametrosSessao(db);
    db.detach();
    db.params().setText(parameters);
    db.attach(hostConnection);
    data::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(languageFrom(db.params().param(QStringLiteral("LANGUAGE"))));
}

void Ex_F_ConsultaOrdensVenda(void *, bool modal)
{
    entry::moduleLoad();
    // The sales order query screen is not part of this build yet.
    auto *box = new QMessageBox(QMessageBox::Information, QObject::tr("Consulta de Ordens de Venda"),
                                QObject::tr("A tela Consulta de Ordens de Venda ainda não está disponível."));
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (modal) {
        box->exec();
    } else {
        entry::ModuleApplication->adopt(box);
        box->show();
    }
}

void LibExit()
{
    entry::moduleUnload();
}

} // extern "C"
