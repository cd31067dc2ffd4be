// Stand-in for the suite's host program: connects to the database as an application login,
// runs the suite's session set-up, leaves its connection parameters for the module in
// velta.velta_session, loads the module and calls its entries in order.
#include "HostSession.h"

#include "ModuleEntries.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>

#include <dlfcn.h>

#include <cstdio>

namespace {

int fail(const QString &text)
{
    std::fprintf(stderr, "velta_host: %s\n", qPrintable(text));
    if (qEnvironmentVariableIsEmpty("VELTA_HOST_NO_DIALOG"))
        QMessageBox::critical(nullptr, QStringLiteral("velta_host"), text);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velta_host"));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Loads the export sales order module and opens its query screen."));
    cli.addHelpOption();
    QCommandLineOption conninfoOpt(QStringLiteral("conninfo"),
        QStringLiteral("libpq connection string (default: PG* environment, user velta_app)."), QStringLiteral("conninfo"));
    QCommandLineOption languageOpt(QStringLiteral("language"),
        QStringLiteral("1 Portuguese, 2 Spanish, 3 English."), QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption companyOpt(QStringLiteral("company"),
        QStringLiteral("Default company of the session."), QStringLiteral("code"), QStringLiteral("1"));
    QCommandLineOption programOpt(QStringLiteral("program"),
        QStringLiteral("Program number whose access rights apply."), QStringLiteral("n"), QStringLiteral("7313"));
    QCommandLineOption nonModalOpt(QStringLiteral("non-modal"), QStringLiteral("Show the query screen non-modally."));
    QCommandLineOption moduleOpt(QStringLiteral("module"), QStringLiteral("Path of the module's shared library."),
        QStringLiteral("path"), QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libordens_venda.so")));
    QCommandLineOption quitOpt(QStringLiteral("quit-after"),
        QStringLiteral("Close the screen after this many milliseconds (for scripted runs)."), QStringLiteral("ms"));
    QCommandLineOption screenshotOpt(QStringLiteral("screenshot"),
        QStringLiteral("With --quit-after: save a picture of the active window to this file first."), QStringLiteral("png"));
    QCommandLineOption firstPaintOpt(QStringLiteral("quit-after-first-paint"),
        QStringLiteral("Close the screen once its first window is painted, printing first_paint_ns=<realtime ns> (for start-up measurements)."));
    cli.addOptions({conninfoOpt, languageOpt, companyOpt, programOpt, nonModalOpt, moduleOpt, quitOpt, screenshotOpt,
                    firstPaintOpt});
    cli.process(app);

    velta::host::HostSettings settings;
    settings.conninfo = cli.value(conninfoOpt);
    settings.language = cli.value(languageOpt);
    settings.defaultCompany = cli.value(companyOpt).toInt();
    settings.program = cli.value(programOpt).toInt();

    velta::host::HostSession session;
    QString error;
    if (!session.connect(settings, &error))
        return fail(error);

    void *module = dlopen(qPrintable(cli.value(moduleOpt)), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return fail(QStringLiteral("cannot load the module: %1").arg(QString::fromLocal8Bit(dlerror())));
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(module, "DBSync"));
    auto showQuery = reinterpret_cast<ExConsultaOrdensVendaFn>(dlsym(module, "Ex_F_ConsultaOrdensVenda"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(module, "LibExit"));
    if (!dbSync || !showQuery || !libExit)
        return fail(QStringLiteral("the module does not export DBSync, Ex_F_ConsultaOrdensVenda and LibExit"));

    if (cli.isSet(quitOpt))
        session.closeWindowsAfter(cli.value(quitOpt).toInt(), cli.value(screenshotOpt));
    if (cli.isSet(firstPaintOpt))
        velta::host::HostSession::closeWindowsAfterFirstPaint();

    dbSync(nullptr, session.handle(), nullptr);
    const bool modal = !cli.isSet(nonModalOpt);
    showQuery(nullptr, modal);
    int rc = 0;
    if (!modal && !QApplication::topLevelWidgets().isEmpty())
        rc = app.exec();
    libExit();
    // The module stays mapped until the process ends: Qt keeps references to the meta-objects
    // of a library that registered types, so unloading it before exit is unsafe.
    return rc;
}
