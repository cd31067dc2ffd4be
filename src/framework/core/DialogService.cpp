/*
 * Sends the module's message boxes, file and print dialogs, desktop requests and beeps through one
 * replaceable service. The Dialogs helpers pack their arguments into a request and pass it to
 * whatever dialogService() returns at that moment. This is the service in g_current, or a built-in
 * Qt one while that pointer is null. The Qt service fills in a missing parent, shows the dialog
 * and translates Qt's button codes into DialogResult numbers.
 */
#include "framework/core/DialogService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace velta::framework::core {

namespace {

QtDialogService &defaultService()
{
    static QtDialogService service;
    return service;
}

// Null stands for the default service. The pointer does not own its target, so a service must be
// uninstalled before it is destroyed.
DialogService *g_current = nullptr;

QWidget *parentOrActive(QWidget *parent)
{
    // activeWindow() is null while no window of the application is active; the dialog then has no
    // parent.
    return parent ? parent : QApplication::activeWindow();
}

QString captionOrDefault(const QString &caption)
{
    // Used by Dialogs::message and again by QtDialogService::message, which covers requests sent
    // straight to the service. A caption already filled in passes through unchanged.
    return caption.isEmpty() ? framework::core::Dialogs::applicationCaption() : caption;
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Question:
        return QMessageBox::Question;
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// Qt's codes differ from the numbers the screens compare with: QMessageBox::Yes is 0x4000 and
// becomes 6, QMessageBox::Ok is 0x400 and becomes 1.
int resultOf(int standardButton, MessageButtons buttons)
{
    switch (standardButton) {
    case QMessageBox::Ok:
        return framework::core::DialogResult::Ok;
    case QMessageBox::Yes:
        return framework::core::DialogResult::Yes;
    case QMessageBox::No:
        return framework::core::DialogResult::No;
    case QMessageBox::Cancel:
        return framework::core::DialogResult::Cancel;
    default:
        // Closed by the window manager: the escape answer.
        if (buttons == MessageButtons::Ok)
            return framework::core::DialogResult::Ok;
        // OkCancel and YesNoCancel both have a Cancel button, so the fallback is an answer the box
        // really offered.
        return buttons == MessageButtons::YesNo ? framework::core::DialogResult::No : framework::core::DialogResult::Cancel;
    }
}

} // namespace

DialogService::~DialogService() = default;

int QtDialogService::message(const MessageRequest &request)
{
    QMessageBox box(iconOf(request.kind), captionOrDefault(request.caption), request.text,
                    buttonsOf(request.buttons), parentOrActive(request.parent));
    // By default Qt guesses the format, and a text that looks like HTML would be rendered as
    // markup instead of appearing as written.
    box.setTextFormat(Qt::PlainText);
    // Enter therefore answers Yes in both kinds of question; for the other button sets Qt picks
    // the default button.
    if (request.buttons == MessageButtons::YesNo || request.buttons == MessageButtons::YesNoCancel)
        box.setDefaultButton(QMessageBox::Yes);
    return resultOf(box.exec(), request.buttons);
}

QString QtDialogService::openFileName(const FileRequest &request)
{
    return QFileDialog::getOpenFileName(parentOrActive(request.parent), request.caption,
                                        request.directory, request.filter);
}

QString QtDialogService::saveFileName(const FileRequest &request)
{
    return QFileDialog::getSaveFileName(parentOrActive(request.parent), request.caption,
                                        request.directory, request.filter);
}

QString QtDialogService::existingDirectory(const FileRequest &request)
{
    // The request's filter has no use here, since the dialog picks folders.
    return QFileDialog::getExistingDirectory(parentOrActive(request.parent), request.caption,
                                             request.directory);
}

bool QtDialogService::printDialog(QPrinter &printer, QWidget *parent)
{
    // The dialog works on the caller's printer object, so the confirmed settings are in it when
    // this returns true.
    QPrintDialog dialog(&printer, parentOrActive(parent));
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogService::openUrl(const QUrl &url)
{
    // True means the request was handed to the desktop, not that the other program managed to open
    // the file.
    return QDesktopServices::openUrl(url);
}

void QtDialogService::beep()
{
    QApplication::beep();
}

DialogService &dialogService()
{
    // Looked up on each call, so a newly installed service takes effect with the next dialog. Do
    // not keep the reference across a change of service.
    return g_current ? *g_current : defaultService();
}

DialogService *setDialogService(DialogService *service)
{
    // The result is null when the default was in use, and passing that null back later restores
    // the default.
    DialogService *previous = g_current;
    g_current = service;
    return previous;
}

// Nested scopes must end in reverse order. With A installed and then B, ending B brings back A and
// ending A brings back the default; ending A first would let B reinstall A after its scope has
// ended.
ScopedDialogService::ScopedDialogService(DialogService &service)
    : m_previous(setDialogService(&service))
{
}

ScopedDialogService::~ScopedDialogService()
{
    setDialogService(m_previous);
}

namespace Dialogs {

QString confirmationCaption()
{
    // A free function has no tr(), so the translation context is spelled out; it must match the
    // context in the translation files.
    return QCoreApplication::translate("velta::framework::core::Dialogs", ".:: Confirmação ::.");
}

QString warningCaption()
{
    return QCoreApplication::translate("velta::framework::core::Dialogs", ".:: Advertência ::.");
}

QString applicationCaption()
{
    // Qt falls back to the application name when no display name has been set.
    return QGuiApplication::applicationDisplayName();
}

int message(MessageKind kind, const QString &text, const QString &caption,
            MessageButtons buttons, QWidget *parent)
{
    // The caption is settled before the call, so a replacement service also receives the final
    // text. A null parent is passed on as it is.
    return dialogService().message({kind, text, captionOrDefault(caption), buttons, parent});
}

void error(const QString &text, const QString &caption, QWidget *parent)
{
    message(MessageKind::Error, text, caption, MessageButtons::Ok, parent);
}

void warning(const QString &text, const QString &caption, QWidget *parent)
{
    message(MessageKind::Warning, text, caption, MessageButtons::Ok, parent);
}

void information(const QString &text, const QString &caption, QWidget *parent)
{
    message(MessageKind::Information, text, caption, MessageButtons::Ok, parent);
}

int question(const QString &text, const QString &caption, MessageButtons buttons,
             QWidget *parent)
{
    return message(MessageKind::Question, text, caption, buttons, parent);
}

QString openFileName(const QString &caption, const QString &directory, const QString &filter,
                     QWidget *parent)
{
    return dialogService().openFileName({caption, directory, filter, parent});
}

QString saveFileName(const QString &caption, const QString &directory, const QString &filter,
                     QWidget *parent)
{
    return dialogService().saveFileName({caption, directory, filter, parent});
}

QString existingDirectory(const QString &caption, const QString &directory, QWidget *parent)
{
    return dialogService().existingDirectory({caption, directory, {}, parent});
}

bool print(QPrinter &printer, QWidget *parent)
{
    return dialogService().printDialog(printer, parent);
}

bool openWithDesktop(const QString &filePath)
{
    // fromLocalFile keeps special characters as part of the path; parsed as a URL, "/tmp/a#1.pdf"
    // would lose "#1.pdf" to the fragment.
    return dialogService().openUrl(QUrl::fromLocalFile(filePath));
}

void beep()
{
    dialogService().beep();
}

} // namespace Dialogs

} // namespace velta::framework::core
