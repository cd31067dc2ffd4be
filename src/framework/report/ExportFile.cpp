/*
 * Writes an output file through a hidden temporary file in the target's directory and renames it
 * over the target once its bytes are on disk. The constructor reserves and opens the temporary
 * file, the writer fills it, and commit() runs finishWriting() before the rename. The first error
 * recorded blocks the commit, and the destructor deletes what was not committed. writeWholeFile()
 * runs this sequence for bytes already in memory.
 */
#include "framework/report/ExportFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace velta::framework::report {

namespace {
QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}
} // namespace

bool exportTargetExists(const QString &path)
{
    return QFileInfo::exists(path);
}

QString FileReplacement::writeError(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("velta::framework::report::ExportFile", "Não foi possível gravar o arquivo %1:\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

FileReplacement::FileReplacement(QString target)
    : m_target(std::move(target))
{
    const QFileInfo info(m_target);
    // Staying in the target's directory keeps the later rename within one file system, which
    // std::rename needs. For "out/list.pdf" the template ends in "/.list.pdf.XXXXXX", and Qt
    // replaces the X run with unique characters.
    QTemporaryFile reserve(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    // The file must outlive this local object, as its existence is what holds the name for m_file.
    reserve.setAutoRemove(false);
    if (!reserve.open()) {
        m_error = writeError(m_target, reserve.errorString());
        return;
    }
    m_temp = reserve.fileName();
    reserve.close();
    m_file.setFileName(m_temp);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = writeError(m_target, m_file.errorString());
        QFile::remove(m_temp);
        // An empty m_temp makes isValid() false and leaves the destructor nothing to remove.
        m_temp.clear();
    }
}

FileReplacement::~FileReplacement()
{
    m_file.close();
    if (!m_committed && !m_temp.isEmpty())
        QFile::remove(m_temp);
}

void FileReplacement::fail(const QString &reason)
{
    // The first reason stays, since later errors are often only its consequences.
    if (m_error.isEmpty())
        m_error = writeError(m_target, reason);
}

bool FileReplacement::finishWriting()
{
    if (!m_error.isEmpty())
        return false;
    // Bytes still buffered go out now; a writer that closed the device left its error there.
    if (m_file.isOpen())
        m_file.flush();
    if (m_file.error() != QFileDevice::NoError) {
        fail(m_file.errorString());
        return false;
    }
    // The disk holds every byte (also those a library wrote by name) before the rename makes
    // them the target.
    if (!m_file.isOpen() && !m_file.open(QIODevice::ReadWrite)) {
        fail(m_file.errorString());
        return false;
    }
    // fsync needs an open descriptor, hence the reopening of a closed file; ReadWrite keeps the
    // contents that WriteOnly would truncate.
    if (::fsync(m_file.handle()) != 0) {
        fail(systemError(errno));
        return false;
    }
    m_file.close();
    if (m_file.error() != QFileDevice::NoError) {
        fail(m_file.errorString());
        return false;
    }
    return true;
}

bool FileReplacement::commit()
{
    if (m_temp.isEmpty())
        return false;
    if (!finishWriting())
        return false;
    // The reserved file is private to its owner; the result gets the usual permissions.
    QFile::setPermissions(m_temp, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0) {
        fail(systemError(errno));
        return false;
    }
    m_committed = true;
    return true;
}

QString writeWholeFile(const QString &path, const QByteArray &bytes)
{
    FileReplacement target(path);
    if (!target.isValid())
        return target.error();
    // A full count may only mean that the bytes were buffered, so a full disk can first show up in
    // commit().
    if (target.device()->write(bytes) != bytes.size())
        target.fail(target.device()->errorString());
    if (!target.commit())
        return target.error();
    return {};
}

} // namespace velta::framework::report
