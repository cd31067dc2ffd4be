#include "ExportFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velta::report {

bool exportTargetExists(const QString &path)
{
    return QFileInfo::exists(path);
}

FileReplacement::FileReplacement(QString target)
    : m_target(std::move(target))
{
    const QFileInfo info(m_target);
    QTemporaryFile reserve(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    reserve.setAutoRemove(false);
    if (reserve.open())
        m_temp = reserve.fileName();
    else
        m_error = reserve.errorString();
}

FileReplacement::~FileReplacement()
{
    if (!m_committed && !m_temp.isEmpty())
        QFile::remove(m_temp);
}

bool FileReplacement::commit()
{
    if (m_temp.isEmpty())
        return false;
    // The reserved file is private to its owner; the result gets the usual permissions.
    QFile::setPermissions(m_temp, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_committed = true;
    return true;
}

} // namespace velta::report
