// The host program as a user starts it: help and a start without a display, a password
// given where every local user can read it, and the export order workplace.
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

using namespace velta::test;

namespace {

struct HostRun
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
};

// Runs the host with the test's environment, without any window system unless one is added.
HostRun runHost(const QStringList &arguments, const QList<QPair<QString, QString>> &extraEnvironment = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "VELTA_CONNINFO"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("VELTA_HOST_NO_DIALOG"), QStringLiteral("1"));
    for (const auto &[name, value] : extraEnvironment)
        environment.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELTA_HOST_BIN), arguments);
    HostRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus();
    run.code = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

// Catches the help that aborts in the GUI set-up when there is no display.
TEST(HostProgram, HelpNeedsNoDisplay)
{
    for (const QString &help : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const HostRun run = runHost({help});
        EXPECT_EQ(run.status, QProcess::NormalExit) << run.err.toStdString();
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QLatin1String("--conninfo"))) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QLatin1String("PGPASSWORD"))) << run.out.toStdString();
    }
}

// Catches a start without a display that aborts with Qt's message instead of saying in one
// line what is missing and how to run under the X virtual frame buffer.
TEST(HostProgram, StartWithoutDisplaySaysHowToGetOne)
{
    for (const QString &platform : {QString(), QStringLiteral("xcb")}) {
        const HostRun run = runHost({}, platform.isEmpty() ? QList<QPair<QString, QString>>{}
                                                       : QList<QPair<QString, QString>>{{"QT_QPA_PLATFORM", platform}});
        EXPECT_EQ(run.status, QProcess::NormalExit) << run.err.toStdString();
        EXPECT_NE(run.code, 0);
        EXPECT_EQ(run.err.trimmed().count(QLatin1Char('\n')), 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("needs a display"))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("xvfb-run -a bash scripts/run.sh"))) << run.err.toStdString();
    }
}

// Catches a password taken from the command line or from VELTA_CONNINFO (which the run script
// hands over) instead of being refused with where to put it.
TEST(HostProgram, RefusesPasswordInConnectionString)
{
    TestDatabase db;
    const QString conninfo = QString::fromStdString(db.conninfo("velta_app")) + QStringLiteral(" password=s3cret");
    const QList<QPair<QString, QString>> offscreen = {{"QT_QPA_PLATFORM", "offscreen"}};
    const QStringList quickly = {QStringLiteral("--quit-after"), QStringLiteral("1")};
    struct Case {
        QStringList arguments;
        QList<QPair<QString, QString>> environment;
    };
    const std::vector<Case> cases = {
        {QStringList{QStringLiteral("--conninfo"), conninfo} + quickly, offscreen},
        {quickly, offscreen + QList<QPair<QString, QString>>{{"VELTA_CONNINFO", conninfo}}},
    };
    for (const auto &c : cases) {
        const HostRun run = runHost(c.arguments, c.environment);
        EXPECT_EQ(run.status, QProcess::NormalExit) << run.err.toStdString();
        EXPECT_EQ(run.code, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("PGPASSWORD"))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QLatin1String("s3cret"))) << run.err.toStdString();
    }
}

// Catches a workplace (--workplace, or the host's own window of --menu) that fails to start on
// the linked copy of the module, ends abnormally at LibExit, or leaves no picture for the
// scripted run.
TEST(HostProgram, WorkplaceAndMenuRunScripted)
{
    TestDatabase db;
    db.execSuperuser(R"SQL(
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES (2, 'Filial Ltda.', 'Filial');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 2);
INSERT INTO velta_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional) VALUES (1, 1);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa) VALUES (2);
)SQL");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QList<QPair<QString, QString>> offscreen = {{"QT_QPA_PLATFORM", "offscreen"}};
    for (const QString &mode : {QStringLiteral("--workplace"), QStringLiteral("--menu")}) {
        const QString picture = dir.filePath(mode.mid(2) + QStringLiteral(".png"));
        const HostRun run = runHost({QStringLiteral("--conninfo"), QString::fromStdString(db.conninfo("velta_app")),
                                     QStringLiteral("--company"), QStringLiteral("2"), mode,
                                     QStringLiteral("--quit-after"), QStringLiteral("1500"),
                                     QStringLiteral("--screenshot"), picture},
                                    offscreen);
        EXPECT_EQ(run.status, QProcess::NormalExit) << mode.toStdString() << run.err.toStdString();
        EXPECT_EQ(run.code, 0) << mode.toStdString() << run.err.toStdString();
        EXPECT_FALSE(QImage(picture).isNull()) << mode.toStdString();
    }
}
