#pragma once
// What the user sees when the database is slow or gone.
//
// A statement that runs longer than about a second shows the busy window: a small modal
// window with the text "Aguardando o banco de dados..." and a "Cancelar" button; the
// application's events go on meanwhile (the window repaints, the other windows are blocked
// by its modality), and "Cancelar" asks the server to cancel the statement, which then
// fails with "Operação cancelada.". A server that does not answer even that is given up,
// and the connection is offered for reconnection like a lost one.
//
// A lost connection is told in the user's language with the offer to connect again
// (offerReconnect); the new session gets the settings of the old one, and the screens keep
// what the user typed, so saving again works.

#include <QDialog>

class QLabel;
class QPushButton;

namespace velta::framework::errors {

class BusyWindow : public QDialog
{
    Q_OBJECT
public:
    explicit BusyWindow(QWidget *parent = nullptr);

    // Shows the window (first call of a statement) and processes the events; false once
    // the user asked to cancel.
    bool waiting();
    // Hides the window after the statement ended.
    void finished();
    bool cancelRequested() const { return m_cancelled; }

    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void changeEvent(QEvent *event) override;
    void reject() override;

private:
    void retranslateUi();

    QLabel *m_text = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_cancelled = false;
};

// Installs the busy window as the wait hooks of every connection; removes it.
void installBusyWindow();
void removeBusyWindow();
BusyWindow *busyWindow();

// When a connection of the module is lost (or was given up), asks whether to connect again
// and does so, asking again while it fails. Returns whether there was a lost connection
// (the caller then shows nothing else).
bool offerReconnect();

} // namespace velta::framework::errors
