#include "framework/report/WorkingFolder.h"

#include "framework/report/ExportFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace velta::framework::report {

namespace {

// Makes `path` a private folder: created with mode 0700 when missing, otherwise accepted only
// when it already is one. Nothing found there is changed or followed.
bool claimFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // mkdir applies the umask; a stricter umask than 0077 would leave the owner without access.
    struct stat info{};
    if (::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 07777) != 0700 && (info.st_mode & 0077) == 0)
        ::chmod(name.constData(), 0700);
    return isPrivateFolder(path);
}

QString withSlash(QString path)
{
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

} // namespace

bool isPrivateFolder(const QString &path)
{
    // "link/" would name what the link points to: the folder's own entry is looked at.
    QString entry = path;
    while (entry.size() > 1 && entry.endsWith(u'/'))
        entry.chop(1);
    struct stat info{};
    if (::lstat(QFile::encodeName(entry).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
}

QString privateWorkingFolder()
{
    // The session's runtime folder is the user's own by definition (and checked all the same).
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime)) {
        const QString folder = runtime + QStringLiteral("/velta");
        if (claimFolder(folder))
            return withSlash(folder);
    }
    const QString temp = QDir::tempPath().isEmpty() ? QStringLiteral("/tmp") : QDir::tempPath();
    const QString usual = temp + QStringLiteral("/velta-") + QString::number(::geteuid());
    if (claimFolder(usual))
        return withSlash(usual);
    // Someone else holds the usual name: a fresh folder, kept for the rest of the session.
    static QString fresh;
    if (!fresh.isEmpty() && fresh.startsWith(temp + u'/') && isPrivateFolder(fresh))
        return withSlash(fresh);
    QByteArray templ = QFile::encodeName(usual + QStringLiteral("-XXXXXX"));
    if (!::mkdtemp(templ.data()))
        return {};
    fresh = QFile::decodeName(templ);
    return isPrivateFolder(fresh) ? withSlash(fresh) : QString();
}

QString writeFileForOpening(const QString &fileName, const QByteArray &bytes)
{
    const QString folder = privateWorkingFolder();
    if (folder.isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("velta::framework::report::ExportFile", "Não foi possível criar a pasta de trabalho em %1.")
                .arg(QDir::toNativeSeparators(QDir::tempPath()))
                .toStdString());
    // Only the name's last part (either separator): a path in it would leave the private
    // folder, and a name that stands for a folder is refused.
    const QString name = QFileInfo(QString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        throw std::runtime_error(QCoreApplication::translate("velta::framework::report::ExportFile", "Nome de arquivo inválido: \"%1\".")
                                     .arg(fileName)
                                     .toStdString());
    const QString path = folder + name;
    const QString error = writeWholeFile(path, bytes);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
    return path;
}

} // namespace velta::framework::report
