/*
 * Each dialog call is recorded first and then answered from its queue, or with a refusal when the
 * queue is empty. Tests therefore queue answers before running the code that asks, in the order of
 * the questions.
 */
#include "framework/core/ScriptedDialogService.h"

namespace velta::framework::core {

QStringList ScriptedDialogService::texts() const
{
    QStringList result;
    for (const Shown &s : m_shown)
        result << s.text;
    return result;
}

// Drops queued answers as well as the records and counters.
void ScriptedDialogService::clear()
{
    *this = ScriptedDialogService();
}

int ScriptedDialogService::message(const MessageRequest &request)
{
    m_shown.append({request.kind, request.text, request.caption, request.buttons});
    // A box with one button needs no answer and leaves the queue to the next question.
    if (request.buttons == MessageButtons::Ok)
        return framework::core::DialogResult::Ok;
    // The queued value is returned as it is, without checking that the box offers such a button.
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    ++m_unanswered;
    return request.buttons == MessageButtons::YesNo ? framework::core::DialogResult::No : framework::core::DialogResult::Cancel;
}

// Open, save and directory dialogs share this one queue, so paths must be queued in the order of
// the calls, whatever their kind.
QString ScriptedDialogService::nextFile(const FileRequest &request)
{
    m_fileRequests.append(request);
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString ScriptedDialogService::openFileName(const FileRequest &request)
{
    return nextFile(request);
}

QString ScriptedDialogService::saveFileName(const FileRequest &request)
{
    return nextFile(request);
}

QString ScriptedDialogService::existingDirectory(const FileRequest &request)
{
    return nextFile(request);
}

bool ScriptedDialogService::printDialog(QPrinter &, QWidget *)
{
    ++m_printDialogs;
    return m_prints.isEmpty() ? false : m_prints.dequeue();
}

bool ScriptedDialogService::openUrl(const QUrl &url)
{
    m_openedUrls.append(url);
    return true;
}

} // namespace velta::framework::core
