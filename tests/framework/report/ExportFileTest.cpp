// Files the module writes: a write that fails half-way (here: the process's file-size limit)
// leaves the file already there untouched, reports the error and leaves no temporary file; the
// private working folder refuses a folder someone else prepared.
#include "ReportTestTools.h"

#include "framework/report/ExportFile.h"
#include "framework/report/ReportOutput.h"
#include "framework/report/SpreadsheetWriter.h"
#include "framework/report/WorkingFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velta::framework::report;

namespace {

// While it lives, no file of this process may grow past `bytes`: a write beyond fails with
// EFBIG, as on a full disk (SIGXFSZ ignored, so the process is not killed).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeGood(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("the user's good file");
}

TableCursor manyRows()
{
    TableCursor rows({QStringLiteral("CODIGO"), QStringLiteral("TEXTO"), QStringLiteral("PESO")});
    for (int i = 0; i < 6000; ++i)
        rows.append({QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                     QStringLiteral("Linha %1 de um relatório que não cabe no limite").arg(i), i * 1.5});
    return rows;
}

// Each writer of the library, replacing an existing file.
struct Writer
{
    const char *name;
    std::function<ExportResult(const QString &)> write;
};

std::vector<Writer> writers(TableCursor &rows, reporttest::SalesOrderReport &sample)
{
    return {
        {"pdf",
         [&sample](const QString &path) { return exportPdf(*sample.report, path, OutputOptions{{}, Overwrite::Replace}); }},
        {"table xlsx",
         [&rows](const QString &path) { return writeTableXlsx(rows, {}, path, SheetOptions{{}, Overwrite::Replace, {}, {}}); }},
        {"typed text xlsx",
         [&rows](const QString &path) {
             return writeTypedTextXlsx(rows, {}, path, SheetOptions{{}, Overwrite::Replace, {}, {}});
         }},
        {"whole file",
         [](const QString &path) {
             const QString error = writeWholeFile(path, QByteArray(200000, 'x'));
             return error.isEmpty() ? ExportResult{ExportResult::Status::Written, {}, 1} : ExportResult::failed(error);
         }},
    };
}

} // namespace

// A writer that ignored a failed write reported success and renamed a truncated file over the
// user's good one: under a file-size limit every writer fails with a message naming the file,
// the good file keeps its bytes and no temporary file is left beside it. Without the limit the
// same writers replace the file (the limit is what made them fail).
TEST(ExportFile, FailedWriteKeepsTheExistingFile)
{
    TableCursor rows = manyRows();
    reporttest::SalesOrderReport sample;
    sample.fill(400);
    QTemporaryDir dir;
    for (const Writer &w : writers(rows, sample)) {
        SCOPED_TRACE(w.name);
        const QString target = dir.filePath(QStringLiteral("saida.out"));
        writeGood(target);
        ExportResult result;
        {
            FileSizeLimit limit(16 * 1024);
            ASSERT_TRUE(limit.active());
            result = w.write(target);
        }
        EXPECT_EQ(result.status, ExportResult::Status::Failed) << "written: " << QFileInfo(target).size() << " bytes";
        EXPECT_TRUE(result.error.contains(QStringLiteral("saida.out"))) << result.error.toStdString();
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("Não foi possível gravar o arquivo"))) << result.error.toStdString();
        EXPECT_EQ(contents(target), QByteArray("the user's good file"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("saida.out")});

        const ExportResult unlimited = w.write(target);
        EXPECT_TRUE(unlimited.ok()) << unlimited.error.toStdString();
        EXPECT_GT(QFileInfo(target).size(), 16 * 1024);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("saida.out")});
    }
}

namespace {

// The working folder with the temporary folder pointed at a folder of the test and no
// runtime folder, so that the usual place is known.
class WorkingFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTmp = qgetenv("TMPDIR");
        m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override
    {
        restore("TMPDIR", m_savedTmp);
        restore("XDG_RUNTIME_DIR", m_savedRuntime);
    }
    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QString usual() const { return m_dir.filePath(QStringLiteral("velta-%1").arg(::geteuid())); }
    static mode_t modeOf(const QString &path)
    {
        struct stat info{};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_elsewhere; // where a planted link points
    QByteArray m_savedTmp;
    QByteArray m_savedRuntime;
};

} // namespace

// A folder prepared at the usual place by someone else (a link to a folder they read, a
// folder of another owner, one their group may write to) is neither used nor changed; the
// folder used is a real one of ours with mode 0700, and a file written for opening lands in
// it and nowhere else.
TEST_F(WorkingFolder, PlantedFoldersAreNotUsed)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &)> plant; // empty: nothing there
        bool usualUsed;
    };
    const std::vector<Case> cases = {
        {"nothing there", {}, true},
        {"own private folder", [](const QString &p) { ASSERT_EQ(::mkdir(QFile::encodeName(p).constData(), 0700), 0); }, true},
        {"link", [this](const QString &p) { ASSERT_TRUE(QFile::link(m_elsewhere.path(), p)); }, false},
        {"foreign owner",
         [](const QString &p) {
             ASSERT_EQ(::mkdir(QFile::encodeName(p).constData(), 0700), 0);
             ASSERT_EQ(::chown(QFile::encodeName(p).constData(), 65534, 65534), 0);
         },
         false},
        {"group writable",
         [](const QString &p) {
             ASSERT_EQ(::mkdir(QFile::encodeName(p).constData(), 0700), 0);
             ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0770), 0);
         },
         false},
        {"a file", [](const QString &p) { writeGood(p); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(usual()).removeRecursively();
        QFile::remove(usual());
        const mode_t plantedMode = c.plant ? (c.plant(usual()), modeOf(usual())) : 0;
        const QString folder = privateWorkingFolder();
        ASSERT_FALSE(folder.isEmpty());
        EXPECT_TRUE(folder.endsWith(u'/'));
        EXPECT_TRUE(isPrivateFolder(folder));
        EXPECT_EQ(modeOf(folder), 0700u);
        EXPECT_TRUE(folder.startsWith(m_dir.path() + u'/')) << folder.toStdString();
        EXPECT_EQ(folder == usual() + u'/', c.usualUsed) << folder.toStdString();
        if (c.plant) {
            EXPECT_EQ(modeOf(usual()), plantedMode); // left as it was found
        }
        const QString written = writeFileForOpening(QStringLiteral("../documento.pdf"), "conteúdo");
        EXPECT_EQ(written, folder + QStringLiteral("documento.pdf"));
        EXPECT_EQ(contents(written), QByteArray("conteúdo"));
        EXPECT_TRUE(QDir(m_elsewhere.path()).isEmpty());
        EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("documento.pdf"))));
        // asked again, the same folder
        EXPECT_EQ(privateWorkingFolder(), folder);
    }
}

// The session's runtime folder is preferred when it is the user's own, and refused when it
// is not private.
TEST_F(WorkingFolder, RuntimeFolderWhenPrivate)
{
    QTemporaryDir runtime;
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(privateWorkingFolder(), runtime.path() + QStringLiteral("/velta/"));
    EXPECT_EQ(modeOf(runtime.path() + QStringLiteral("/velta")), 0700u);

    ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0777), 0);
    EXPECT_EQ(privateWorkingFolder(), usual() + u'/');
}
