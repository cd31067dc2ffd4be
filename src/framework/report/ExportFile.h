#pragma once

#include <QString>

#include <functional>

// What the file writers of the library share: progress with cancel, the overwrite decision
// and writing through a temporary file that replaces the target only on success.
namespace velta::report {

// Called as work advances; `total` is -1 when unknown. Returning false cancels.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// The caller asks the user before writing onto an existing file (exportTargetExists) and
// passes the answer; Refuse never touches an existing file.
enum class Overwrite { Refuse, Replace };

struct ExportResult
{
    enum class Status { Written, Cancelled, TargetExists, Failed };
    Status status = Status::Failed;
    QString error;
    qint64 count = 0; // pages or rows written

    bool ok() const { return status == Status::Written; }
    static ExportResult failed(QString error) { return {Status::Failed, std::move(error), 0}; }
};

bool exportTargetExists(const QString &path);

// A temporary file beside the target; commit() moves it over the target, otherwise it is
// removed when this object goes away (a cancelled or failed export leaves no file).
class FileReplacement
{
public:
    explicit FileReplacement(QString target);
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    bool isValid() const { return !m_temp.isEmpty(); }
    QString tempPath() const { return m_temp; }
    QString error() const { return m_error; }
    bool commit();

private:
    QString m_target;
    QString m_temp;
    QString m_error;
    bool m_committed = false;
};

} // namespace velta::report
