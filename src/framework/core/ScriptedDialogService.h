#pragma once
// The dialog service of tests: answers come from queues, every request is recorded, nothing
// is shown, launched or opened.

#include "framework/core/DialogService.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace velta::framework::core {

class ScriptedDialogService : public DialogService
{
public:
    struct Shown
    {
        MessageKind kind;
        QString text;
        QString caption;
        MessageButtons buttons;
    };

    // Queues the answer of the next question, i.e. box with more than one button (a
    // DialogResult value).
    void answer(int result) { m_answers.enqueue(result); }
    // Queues the path the next file dialog returns (empty: cancelled).
    void chooseFile(const QString &path) { m_files.enqueue(path); }
    // Queues the outcome of the next print dialog.
    void confirmPrint(bool confirmed) { m_prints.enqueue(confirmed); }

    const QList<Shown> &shown() const { return m_shown; }
    QStringList texts() const;
    const Shown &last() const { return m_shown.last(); }
    const QList<FileRequest> &fileRequests() const { return m_fileRequests; }
    const QList<QUrl> &openedUrls() const { return m_openedUrls; }
    int printDialogs() const { return m_printDialogs; }
    int beeps() const { return m_beeps; }
    // Questions asked while no answer was queued; they got the escape answer.
    int unanswered() const { return m_unanswered; }
    int pendingAnswers() const { return int(m_answers.size()); }
    void clear();

    int message(const MessageRequest &request) override;
    QString openFileName(const FileRequest &request) override;
    QString saveFileName(const FileRequest &request) override;
    QString existingDirectory(const FileRequest &request) override;
    bool printDialog(QPrinter &printer, QWidget *parent) override;
    bool openUrl(const QUrl &url) override;
    void beep() override { ++m_beeps; }

private:
    QString nextFile(const FileRequest &request);

    QQueue<int> m_answers;
    QQueue<QString> m_files;
    QQueue<bool> m_prints;
    QList<Shown> m_shown;
    QList<FileRequest> m_fileRequests;
    QList<QUrl> m_openedUrls;
    int m_printDialogs = 0;
    int m_beeps = 0;
    int m_unanswered = 0;
};

} // namespace velta::framework::core
