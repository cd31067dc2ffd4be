// Stand-in for the suite's host program: connects to the database as an application login,
// runs the suite's session set-up, leaves its connection parameters for the module in
// velta.velta_session, loads the module and calls its entries in order.
//
// The export order workplace is no entry of the shared library: for it (--workplace, and the
// host's own window of --menu) the host runs the module's static libraries linked into it,
// the load sequence and DBSync of that linked copy included, and does not load the shared
// library at all, so that one copy of the module's state serves the whole session.
#include "HostSession.h"
#include "HostWindow.h"

#include "entry/ModuleEntries.h"
#include "entry/Workplace.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QInputDialog>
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

void describeOptions(QCommandLineParser &cli)
{
    cli.setApplicationDescription(QStringLiteral(
        "Loads the export sales order module and opens its query screen.\n"
        "The password never goes in the connection string: libpq reads it from PGPASSWORD,\n"
        "~/.pgpass or a service file, or the host asks for it."));
    cli.addHelpOption();
    cli.addOptions({
        {QStringLiteral("conninfo"),
         QStringLiteral("libpq connection string without password (default: VELTA_CONNINFO, else the PG* "
                        "environment, user velta_app)."),
         QStringLiteral("conninfo"), qEnvironmentVariable("VELTA_CONNINFO")},
        {QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."), QStringLiteral("n"),
         QStringLiteral("1")},
        {QStringLiteral("company"), QStringLiteral("Default company of the session."), QStringLiteral("code"),
         QStringLiteral("1")},
        {QStringLiteral("program"), QStringLiteral("Program number whose access rights apply."),
         QStringLiteral("n"), QStringLiteral("7313")},
        {QStringLiteral("non-modal"), QStringLiteral("Show the query screen (or the workplace) non-modally.")},
        {QStringLiteral("workplace"),
         QStringLiteral("Open the export order workplace (the list of export orders, maximised) instead of the "
                        "query screen.")},
        {QStringLiteral("menu"),
         QStringLiteral("Open the host's own window, whose menu and tool bar open the query screen and the export "
                        "order workplace (\"Ordens de Venda de Exportação\").")},
        {QStringLiteral("module"), QStringLiteral("Path of the module's shared library."), QStringLiteral("path"),
         QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libordens_venda.so"))},
        {QStringLiteral("quit-after"),
         QStringLiteral("Close the screen after this many milliseconds (for scripted runs)."), QStringLiteral("ms")},
        {QStringLiteral("screenshot"),
         QStringLiteral("With --quit-after: save a picture of the active window to this file first."),
         QStringLiteral("png")},
        {QStringLiteral("quit-after-first-paint"),
         QStringLiteral("Close the screen once its first window is painted, printing first_paint_ns=<realtime ns> "
                        "(for start-up measurements).")},
    });
}

// Help is printed without a display, so it is looked for before the GUI application exists.
bool helpRequested(int argc, char **argv)
{
    for (int i = 1; i < argc && qstrcmp(argv[i], "--") != 0; ++i)
        for (const char *help : {"-h", "-?", "--help", "--help-all"})
            if (qstrcmp(argv[i], help) == 0)
                return true;
    return false;
}

// Whether the window system the GUI application will use can be reached: the X or Wayland
// server of the environment, or a platform that needs none (offscreen, vnc, eglfs...).
bool hasDisplay(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return true;
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platforms.trimmed().isEmpty())
        return x11 || wayland;
    for (const QString &entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb") ? x11 : name.startsWith(QLatin1String("wayland")) ? wayland : true)
            return true;
    }
    return false;
}

bool askPassword(const QString &login, QString *password)
{
    bool ok = false;
    *password = QInputDialog::getText(nullptr, QStringLiteral("velta_host"),
                                      QStringLiteral("Password of %1:").arg(login), QLineEdit::Password, {}, &ok);
    return ok;
}

// The workplace and the host's window, on the module's copy linked into the host: its DBSync,
// its screens, its LibExit. The window opens each screen modally (see HostWindow.h).
int runLinkedModule(QApplication &app, velta::host::HostSession &session, bool menu, bool modal)
{
    DBSync(nullptr, session.handle(), nullptr);
    int rc = 0;
    if (menu) {
        velta::host::HostWindow window([] { Ex_F_ConsultaOrdensVenda(nullptr, true); },
                                       [] { velta::entry::showWorkplace(true); });
        window.show();
        rc = app.exec();
    } else {
        velta::entry::showWorkplace(modal);
        if (!modal && !QApplication::topLevelWidgets().isEmpty())
            rc = app.exec();
    }
    LibExit();
    return rc;
}

} // namespace

int main(int argc, char **argv)
{
    if (helpRequested(argc, argv)) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("velta_host"));
        QCommandLineParser cli;
        describeOptions(cli);
        cli.process(core); // prints the help and ends the program
        return 0;
    }
    if (!hasDisplay(argc, argv)) {
        std::fprintf(stderr, "velta_host: needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set: start it"
                             " in a desktop session or under the X virtual frame buffer (xvfb-run -a bash"
                             " scripts/run.sh)\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velta_host"));

    QCommandLineParser cli;
    describeOptions(cli);
    cli.process(app);
    const auto option = [&cli](const char *name) { return cli.value(QLatin1String(name)); };

    velta::host::HostSettings settings;
    settings.conninfo = option("conninfo");
    settings.language = option("language");
    settings.defaultCompany = option("company").toInt();
    settings.program = option("program").toInt();

    velta::host::HostSession session;
    if (qEnvironmentVariableIsEmpty("VELTA_HOST_NO_DIALOG"))
        session.setPasswordPrompt(askPassword);
    QString error;
    if (!session.connect(settings, &error))
        return fail(error);

    if (cli.isSet(QStringLiteral("quit-after")))
        session.closeWindowsAfter(option("quit-after").toInt(), option("screenshot"));
    if (cli.isSet(QStringLiteral("quit-after-first-paint")))
        velta::host::HostSession::closeWindowsAfterFirstPaint();

    const bool modal = !cli.isSet(QStringLiteral("non-modal"));
    if (cli.isSet(QStringLiteral("workplace")) || cli.isSet(QStringLiteral("menu")))
        return runLinkedModule(app, session, cli.isSet(QStringLiteral("menu")), modal);

    void *module = dlopen(qPrintable(option("module")), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return fail(QStringLiteral("cannot load the module: %1").arg(QString::fromLocal8Bit(dlerror())));
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(module, "DBSync"));
    auto showQuery = reinterpret_cast<ExConsultaOrdensVendaFn>(dlsym(module, "Ex_F_ConsultaOrdensVenda"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(module, "LibExit"));
    if (!dbSync || !showQuery || !libExit)
        return fail(QStringLiteral("the module does not export DBSync, Ex_F_ConsultaOrdensVenda and LibExit"));

    dbSync(nullptr, session.handle(), nullptr);
    showQuery(nullptr, modal);
    int rc = 0;
    if (!modal && !QApplication::topLevelWidgets().isEmpty())
        rc = app.exec();
    libExit();
    // The module stays mapped until the process ends: Qt keeps references to the meta-objects
    // of a library that registered types, so unloading it before exit is unsafe.
    return rc;
}
