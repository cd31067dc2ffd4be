#pragma once

#include <QFile>
#include <QString>

#include <functional>

// What the file writers of the library share: progress with cancel, the overwrite decision
// and writing through a temporary file that replaces the target only on success.
namespace velta::framework::report {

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
//
// A writer either writes into device() or, when a library writes by file name, into
// tempPath() itself. commit() makes sure every byte reached the disk (flush, fsync, close,
// each checked) before the rename, so a write that failed half-way (disk full, file-size
// limit) never replaces a good file: commit() then returns false and error() says why in
// the user's language.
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

    // The temporary file, open for writing.
    QIODevice *device() { return &m_file; }
    // Records a failure the writer found itself (a library's end result); commit() refuses then.
    void fail(const QString &reason);
    bool commit();

    // The message for a file that could not be written, in the user's language.
    static QString writeError(const QString &path, const QString &reason);

private:
    bool finishWriting();

    QString m_target;
    QString m_temp;
    QString m_error;
    QFile m_file;
    bool m_committed = false;
};

// Writes `bytes` to `path` through a FileReplacement (an existing file is replaced only when
// the whole write succeeded). Returns the error in the user's language, empty on success.
QString writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace velta::framework::report
