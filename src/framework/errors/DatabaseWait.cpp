/*
 * Keeps the user informed while a statement runs and offers to restore lost connections.
 * installBusyWindow() gives the connections two hooks: one calls waiting(), which shows the
 * window, handles events and answers whether to go on, and the other hides the window at the end.
 * The window's own handlers only set m_cancelled; the request reaches the connection as the false
 * that waiting() returns.
 */
#include "framework/errors/DatabaseWait.h"

#include "data/Connection.h"
#include "data/DbError.h"
#include "framework/core/DialogService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

using namespace velta::framework::core;

namespace velta::framework::errors {
using velta::data::Connection;
} // namespace velta::framework::errors

namespace velta::framework::errors {

namespace {

// Created by installBusyWindow() without a parent, so removeBusyWindow() has to delete it.
BusyWindow *theBusyWindow = nullptr;

} // namespace

BusyWindow::BusyWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("BusyWindow"));
    setWindowModality(Qt::ApplicationModal);
    m_text = new QLabel(this);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("B_Cancelar"));
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    retranslateUi();
}

void BusyWindow::retranslateUi()
{
    setWindowTitle(Dialogs::applicationCaption());
    m_text->setText(tr("Aguardando o banco de dados..."));
    m_cancel->setText(tr("Cancelar"));
}

void BusyWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// The base class is not called, because it would close the window while the statement is still
// running.
void BusyWindow::reject()
{
    // Esc and the window's close ask to cancel, as the button does.
    m_cancelled = true;
}

bool BusyWindow::waiting()
{
    // A hidden window marks the start of a new wait, so the previous cancel request is dropped
    // here and not in finished().
    if (!isVisible()) {
        m_cancelled = false;
        m_cancel->setEnabled(true);
        show();
        raise();
    }
    // Handles events for about 50 ms at most; a click on the button sets m_cancelled during this
    // call.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (m_cancelled)
        m_cancel->setEnabled(false);
    return !m_cancelled;
}

void BusyWindow::finished()
{
    hide();
}

void installBusyWindow()
{
    if (!theBusyWindow)
        theBusyWindow = new BusyWindow;
    data::WaitHooks hooks;
    // With no window to ask, the answer is to go on waiting.
    hooks.waiting = [](std::chrono::milliseconds) { return !theBusyWindow || theBusyWindow->waiting(); };
    hooks.finished = [] {
        if (theBusyWindow)
            theBusyWindow->finished();
    };
    Connection::setWaitHooks(std::move(hooks));
}

void removeBusyWindow()
{
    // The hooks go first, so that none is left to call a window that is being deleted.
    Connection::setWaitHooks({});
    delete std::exchange(theBusyWindow, nullptr);
}

BusyWindow *busyWindow()
{
    return theBusyWindow;
}

bool offerReconnect()
{
    const std::vector<Connection *> lost = Connection::lostConnections();
    if (lost.empty())
        return false;
    QString text = QCoreApplication::translate(
        "velta::framework::errors::BusyWindow", "A conexão com o banco de dados foi perdida. Deseja conectar novamente?\n"
                             "Os valores digitados continuam na tela.");
    for (;;) {
        // Declining also returns true, since the user has been told about the loss.
        if (Dialogs::question(text, Dialogs::warningCaption()) != DialogResult::Yes)
            return true;
        try {
            for (Connection *connection : lost) {
                // If the first of two connections came back and the second failed, the next round
                // tries only the second.
                if (!connection->isConnected())
                    connection->reconnect();
            }
            return true;
        } catch (const data::DbError &e) {
            // The next question states why this attempt failed. Exceptions other than DbError
            // leave the function.
            text = QCoreApplication::translate("velta::framework::errors::BusyWindow",
                                               "Não foi possível conectar ao banco de dados:\n%1\nDeseja tentar novamente?")
                       .arg(e.message());
        }
    }
}

} // namespace velta::framework::errors
