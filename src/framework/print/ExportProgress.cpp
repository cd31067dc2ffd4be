/*
 * Shows how far an export got and carries the user's cancel back to the writer. The writer calls
 * the function from progress(), which ends in advance(): it updates the dialog, lets events run
 * and returns false once cancelled. If the dialog is gone, the work simply continues.
 */
#include "framework/print/ExportProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace velta::framework::print {

ExportProgress::ExportProgress(QWidget *parent, const QString &label)
    : m_dialog(new QProgressDialog(label, QCoreApplication::translate("velta::framework::print::ExportProgress", "Cancelar"), 0, 0,
                                   parent))
{
    m_dialog->setObjectName(QStringLiteral("ExportProgress"));
    m_dialog->setWindowTitle(label);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    // Without these two, reaching the maximum would reset or hide the window while the writer may
    // still be working.
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setMinimumDuration(500);
}

ExportProgress::~ExportProgress()
{
    // The parent may have deleted the dialog already; the QPointer is null then, and the delete
    // does nothing.
    delete m_dialog.data();
}

framework::report::Progress ExportProgress::progress()
{
    return [this](qint64 done, qint64 total) { return advance(done, total); };
}

QProgressDialog *ExportProgress::dialog() const
{
    return m_dialog;
}

bool ExportProgress::wasCanceled() const
{
    return m_dialog && m_dialog->wasCanceled();
}

bool ExportProgress::advance(qint64 done, qint64 total)
{
    if (!m_dialog)
        return true;
    // QProgressDialog counts in int; large totals are scaled to per mille.
    if (total > 0) {
        // For example, 500000 of 2000000 shows as 250 of 1000.
        const bool scaled = total > 1000000;
        m_dialog->setMaximum(scaled ? 1000 : int(total));
        m_dialog->setValue(scaled ? int(done * 1000 / total) : int(std::min(done, total)));
    } else if (m_dialog->maximum() != 0) {
        m_dialog->setRange(0, 0);  // counting: no total yet
    } else {
        m_dialog->setValue(0);
    }
    // The cancel button works once the window shows; until then the user's input waits.
    QCoreApplication::processEvents(m_dialog->isVisible() ? QEventLoop::AllEvents
                                                          : QEventLoop::ExcludeUserInputEvents);
    return !wasCanceled();
}

} // namespace velta::framework::print
