#pragma once
// One service for every message box, question, file dialog, print dialog, "open this file
// with the desktop" and beep of the module. Screens call the small helpers of namespace
// Dialogs; the real service shows standard Qt dialogs, the scripted one (tests) answers
// from a queue and records what would have been shown.

#include <QString>
#include <QUrl>

class QPrinter;
class QWidget;

namespace velta::framework::core {

// The numbers the screens compare answers with (the values of the original component
// library, kept because screens pass them around, e.g. ExcluiRegistro's Retorno).
namespace DialogResult {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace DialogResult

enum class MessageKind { Error, Warning, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

struct MessageRequest
{
    MessageKind kind = MessageKind::Information;
    QString text;       // shown exactly, blanks at either end included
    QString caption;    // empty: the application's caption
    MessageButtons buttons = MessageButtons::Ok;
    QWidget *parent = nullptr;  // null: the active window
};

struct FileRequest
{
    QString caption;
    QString directory;  // start folder, or a file path to preselect
    QString filter;     // Qt filter syntax: "PDF (*.pdf);;Todos (*)"
    QWidget *parent = nullptr;
};

class DialogService
{
public:
    virtual ~DialogService();

    // Shows a message box and returns one of DialogResult. Closing the box without a
    // button counts as its escape answer (Cancel, or No when there is no Cancel).
    virtual int message(const MessageRequest &request) = 0;

    // File dialogs: the chosen path, empty when cancelled.
    virtual QString openFileName(const FileRequest &request) = 0;
    virtual QString saveFileName(const FileRequest &request) = 0;
    virtual QString existingDirectory(const FileRequest &request) = 0;

    // The print dialog over the printer; true when the user confirms.
    virtual bool printDialog(QPrinter &printer, QWidget *parent) = 0;

    // Asks the desktop to open a file or address with its usual program.
    virtual bool openUrl(const QUrl &url) = 0;

    // The short warning sound for refused keys and values.
    virtual void beep() = 0;
};

// Standard Qt dialogs.
class QtDialogService : public DialogService
{
public:
    int message(const MessageRequest &request) override;
    QString openFileName(const FileRequest &request) override;
    QString saveFileName(const FileRequest &request) override;
    QString existingDirectory(const FileRequest &request) override;
    bool printDialog(QPrinter &printer, QWidget *parent) override;
    bool openUrl(const QUrl &url) override;
    void beep() override;
};

// The service in use (by default a QtDialogService). Not owned; the caller keeps the
// service alive while it is installed. Passing null restores the default. Returns the
// previous one.
DialogService &dialogService();
DialogService *setDialogService(DialogService *service);

// Installs a service for the lifetime of the object (tests).
class ScopedDialogService
{
public:
    explicit ScopedDialogService(DialogService &service);
    ~ScopedDialogService();
    ScopedDialogService(const ScopedDialogService &) = delete;
    ScopedDialogService &operator=(const ScopedDialogService &) = delete;

private:
    DialogService *m_previous;
};

// Named helpers over the current service.
namespace Dialogs {

// The captions of the export screens' questions and warnings.
QString confirmationCaption();  // ".:: Confirmação ::."
QString warningCaption();       // ".:: Advertência ::."

// The application's caption, used when a caption is empty.
QString applicationCaption();

int message(MessageKind kind, const QString &text, const QString &caption = {},
            MessageButtons buttons = MessageButtons::Ok, QWidget *parent = nullptr);
void error(const QString &text, const QString &caption = {}, QWidget *parent = nullptr);
void warning(const QString &text, const QString &caption = {}, QWidget *parent = nullptr);
void information(const QString &text, const QString &caption = {}, QWidget *parent = nullptr);
// Returns DialogResult::Yes, No or Cancel.
int question(const QString &text, const QString &caption = {},
             MessageButtons buttons = MessageButtons::YesNo, QWidget *parent = nullptr);

QString openFileName(const QString &caption, const QString &directory, const QString &filter,
                     QWidget *parent = nullptr);
QString saveFileName(const QString &caption, const QString &directory, const QString &filter,
                     QWidget *parent = nullptr);
QString existingDirectory(const QString &caption, const QString &directory,
                          QWidget *parent = nullptr);
bool print(QPrinter &printer, QWidget *parent = nullptr);
// Opens a local file with the program the desktop associates with it.
bool openWithDesktop(const QString &filePath);
void beep();

} // namespace Dialogs

} // namespace velta::framework::core
