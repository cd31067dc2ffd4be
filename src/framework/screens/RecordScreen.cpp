/*
 * Runs a dialog that edits, shows or deletes one row of another screen's query. An opening method
 * points MainTable at the query, prepares the row and blocks in showModal, during which the button
 * and window handlers do the saving and closing. The flags m_consultation and m_readOnly together
 * decide whether the enabling helpers may switch anything on. MainTable must be set before Novo,
 * Altera, Grava or Cancela runs, as they use it unchecked.
 */
#include "framework/screens/RecordScreen.h"

#include "data/Connection.h"
#include "data/SharedRoutines.h"
#include "framework/core/DialogService.h"
#include "framework/core/LeaveChecks.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QScopeGuard>

using namespace velta::framework::core;

namespace velta::framework::screens {

namespace {

// The first control of the window, in tab order, that can take the focus.
QWidget *firstFocusable(QWidget *window)
{
    // The focus chain is a ring, so the walk ends when it comes back to the window. isVisibleTo
    // also accepts a control whose window is not on screen yet.
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled())
            return w;
    }
    return nullptr;
}

} // namespace

RecordScreen::RecordScreen(QDialog &window)
    : m_window(window)
{
}

RecordScreen::~RecordScreen() = default;

void RecordScreen::reinstallShowHandler()
{
    m_showHandlerRemoved = false;
}

int RecordScreen::showModal()
{
    return m_window.exec();
}

void RecordScreen::cancelPendingRow()
{
    if (MainTable && MainTable->isEditing())
        MainTable->cancel();
}

void RecordScreen::NovoRegistro(data::Dataset &MTable)
{
    MainTable = &MTable;
    readAccessFlags(*MTable.connection());
    // Checked before anything is restored or inserted, so a refusal leaves the row and the
    // screen's controls as they were.
    requireInsertRight();
    // A previous read-only opening may have left controls switched off; they are given back before
    // the new row is shown.
    if (!SavedObjects.isEmpty() || m_showHandlerRemoved) {
        reinstallShowHandler();
        SavedObjects.restore();
        SaveObjectsNow = false;
    }
    m_readOnly = false;
    // The row is inserted before the window opens, so the show handler already sees a new record.
    Novo();
    showModal();
    cancelPendingRow();
}

void RecordScreen::AlteraRegistro(data::Dataset &MTable)
{
    MainTable = &MTable;
    readAccessFlags(*MTable.connection());
    if (m_showHandlerRemoved)
        reinstallShowHandler();
    // A user who may edit gets back what an earlier read-only opening switched off.
    if (!NO_Update)
        SavedObjects.restore();
    // Read-only from the start, so that the show's rules switch nothing on.
    m_readOnly = NO_Update;
    // The actual switch waits for recordActivate, which records the state of the controls and
    // locks them.
    SaveObjectsNow = NO_Update;
    // The row enters edit state even without the update right; cancelPendingRow ends that after
    // the window closes.
    Altera();
    showModal();
    cancelPendingRow();
}

void RecordScreen::ConsultaRegistro(data::Dataset &MTable)
{
    MainTable = &MTable;
    // An earlier read-only opening took the show handler away: the consultation shows this
    // record, so its show runs (the consultation's own pass locks what it switches on).
    if (m_showHandlerRemoved)
        reinstallShowHandler();
    // The state before the consultation is kept for the guard below; a missing item counts as
    // enabled. If Grava1 was disabled beforehand, B_Grava and Grava1 both end up disabled again.
    const bool gravaEnabled = !m_controls.Grava1 || m_controls.Grava1->isEnabled();
    const bool novoEnabled = !m_controls.Novo1 || m_controls.Novo1->isEnabled();
    auto setEnabled = [this](bool grava, bool novo) {
        if (m_controls.B_Grava)
            m_controls.B_Grava->setEnabled(grava);
        if (m_controls.B_Novo)
            m_controls.B_Novo->setEnabled(novo);
        if (m_controls.Grava1)
            m_controls.Grava1->setEnabled(grava);
        if (m_controls.Novo1)
            m_controls.Novo1->setEnabled(novo);
    };
    setEnabled(false, false);
    m_consultation = true;
    // A scope guard, so the mode also ends when showModal throws.
    const auto end = qScopeGuard([&] {
        // The read-only pass first: it recorded saving and new switched off.
        releaseConsultationLock();
        m_consultation = false;
        setEnabled(gravaEnabled, novoEnabled);
    });
    showModal();
}

void RecordScreen::ExcluiRegistro(data::Dataset &MTable, bool Pergunta, int Retorno)
{
    if (Pergunta)
        Retorno = Dialogs::question(QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "Deseja excluir registro?"), {},
                                    MessageButtons::YesNo, &m_window);
    if (Retorno != DialogResult::Yes)
        return;
    MainTable = &MTable;
    readAccessFlags(*MTable.connection());
    requireDeleteRight();
    try {
        // commitUpdates comes only after the database commit. If an earlier step throws, the
        // transaction object is destroyed before the handler runs, and Cancela then cancels the
        // cached updates.
        data::Transaction transaction(*MTable.connection());
        MTable.deleteRecord();
        MTable.applyUpdates();
        transaction.commit();
        MTable.commitUpdates();
    } catch (...) {
        Cancela();
        throw;
    }
}

void RecordScreen::Novo()
{
    MainTable->insert();
}

void RecordScreen::Altera()
{
    MainTable->edit();
}

void RecordScreen::Grava()
{
    data::Dataset &table = *MainTable;
    // The state is read before post, which ends the insert state. The check stands outside the try
    // block, so a missing right does not reach the recovery code.
    if (table.state() == data::DatasetState::Insert)
        requireInsertRight();
    else
        requireUpdateRight();
    try {
        data::Transaction transaction(*table.connection());
        if (table.isEditing())
            table.post();
        table.applyUpdates();
        // Runs after the record's own updates, so its writes can refer to a row just inserted; an
        // exception here undoes those updates too.
        beforeCommit();
        transaction.commit();
        table.commitUpdates();
    } catch (...) {
        // The transaction has been rolled back; the user's values stay in the row.
        if (table.isActive() && !table.isEditing() && !table.isEmpty())
            table.edit();
        // Passing the error on stops the callers: recordNovoClick does not start another row and
        // recordGravaClick does not close the window.
        throw;
    }
    // Outside the try block: an exception from this hook cannot undo the commit or put the row
    // back into edit state.
    afterCommit();
}

void RecordScreen::Cancela()
{
    MainTable->cancelUpdates();
}

bool RecordScreen::ExecutaOnExit()
{
    return runPendingLeaveCheck(&m_window);
}

void RecordScreen::CliqueTitulo(data::Dataset &query, const QString &fieldName)
{
    framework::screens::CliqueTitulo(query, fieldName, TitleClickVariant::AfterOrder);
}

void RecordScreen::recordNovoClick()
{
    requireInsertRight();
    // The leave check comes first so that the focused field's value reaches the dataset before
    // Grava posts it.
    if (!ExecutaOnExit())
        return;
    Grava();
    Novo();
    // The window is already open, so the show handler is called directly to set the screen up for
    // the new row.
    runShowHandler();
}

void RecordScreen::recordGravaClick()
{
    if (!ExecutaOnExit())
        return;
    Grava();
    m_window.close();
}

void RecordScreen::recordShow()
{
    // The control found is kept for later showings. FirstTabField is a QPointer, so it turns null
    // if the control is destroyed, and the search runs again.
    if (!FirstTabField)
        FirstTabField = firstFocusable(&m_window);
    // Checked again because a control chosen earlier may have been hidden or disabled since.
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisibleTo(&m_window)
        && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void RecordScreen::recordShowFinished()
{
    if (!m_consultation)
        return;
    m_consultationLock.apply(&m_window, m_controls.B_Sair, m_controls.Sair1);
    // An added window may have been destroyed meanwhile; its QPointer is then null and the entry
    // is skipped.
    for (ConsultationWindow &w : m_consultationWindows)
        if (w.window)
            w.lock.apply(w.window, w.exitButton, w.exitItem);
}

void RecordScreen::recordHidden()
{
    if (m_consultation)
        releaseConsultationLock();
}

void RecordScreen::releaseConsultationLock()
{
    // Released in the reverse order of locking. If two passes covered the same button, the first
    // recorded it enabled and the second disabled; undoing the second first leaves it enabled, as
    // it was.
    for (auto w = m_consultationWindows.rbegin(); w != m_consultationWindows.rend(); ++w)
        w->lock.restore();
    m_consultationLock.restore();
}

void RecordScreen::addConsultationWindow(QWidget *window, QAbstractButton *exitButton, QAction *exitItem)
{
    m_consultationWindows.push_back({window, exitButton, exitItem, {}});
}

void RecordScreen::enableControl(QWidget *control, bool on) const
{
    // Switching off works in any mode; only switching on depends on the lock.
    control->setEnabled(on && !isRecordLocked());
}

void RecordScreen::enableAction(QAction *action, bool on) const
{
    action->setEnabled(on && !isRecordLocked());
}

void RecordScreen::setEditable(QWidget *control, bool on) const
{
    const bool editable = on && !isRecordLocked();
    // The property has the opposite sense: on with an unlocked record gives readOnly false, and on
    // during a consultation gives readOnly true. A control without the property returns an invalid
    // value and is enabled or disabled instead.
    if (control->property("readOnly").isValid())
        control->setProperty("readOnly", !editable);
    else
        control->setEnabled(editable);
}

bool RecordScreen::isRecordWritable() const
{
    return !isRecordLocked() && MainTable && MainTable->isEditing();
}

bool RecordScreen::isNewRecord() const
{
    return MainTable && MainTable->state() == data::DatasetState::Insert;
}

void RecordScreen::recordActivate()
{
    // The switch happens once per request. Without clearing SaveObjectsNow, every later activation
    // of the window would run the read-only pass again over controls already locked.
    if (!SaveObjectsNow)
        return;
    m_showHandlerRemoved = true;
    SavedObjects.apply(&m_window, m_controls.B_Sair, m_controls.Sair1);
    SaveObjectsNow = false;
    m_readOnly = true;
}

bool RecordScreen::recordClose()
{
    // Without the update right nothing can be saved, so the window closes without a leave check or
    // a question.
    if (!MainTable || NO_Update)
        return true;
    // Runs before the test for changes, so that a value still in the focused field is counted.
    if (MainTable->isEditing() && !ExecutaOnExit())
        return false;
    // Either sign of a change is enough to ask: updates waiting in the cache, or a current row
    // that RegistroAlterado reports as changed.
    if (!MainTable->cachedUpdates() || !(MainTable->updatesPending() || data::RegistroAlterado(MainTable)))
        return true;
    const int answer = Dialogs::question(
        QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "Dados alterados. Deseja gravar o registro?"), {},
        MessageButtons::YesNoCancel, &m_window);
    // If Grava throws, the exception leaves this method before it returns true. Any answer other
    // than yes or no refuses the close and leaves the data as it is.
    if (answer == DialogResult::Yes)
        Grava();
    else if (answer == DialogResult::No)
        Cancela();
    else
        return false;
    return true;
}

void RecordScreen::translateRecordControls(QAction *Adiciona1, QAction *Modifica1, QAction *Exclui1)
{
    auto button = [](QAbstractButton *b, const QString &caption, const QString &hint) {
        b->setText(caption);
        b->setToolTip(hint);
        b->setStatusTip(hint);
    };
    // The translation context is a fixed string, so the screens of both families share one set of
    // translations. All six controls must have been passed to setControls first, as they are used
    // here without a null check.
    button(m_controls.B_Novo, QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "&Novo"),
           QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "Gravar e inserir um registro"));
    button(m_controls.B_Grava, QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "&Grava"),
           QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "Gravar e fechar a tela"));
    button(m_controls.B_Sair, QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "&Sair"),
           QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "Fechar a janela"));
    // The items copy the button texts, so a changed caption needs translating in one place only.
    m_controls.Novo1->setText(m_controls.B_Novo->text());
    m_controls.Grava1->setText(m_controls.B_Grava->text());
    m_controls.Sair1->setText(m_controls.B_Sair->text());
    Adiciona1->setText(QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "&Adiciona"));
    Modifica1->setText(QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "&Modifica"));
    Exclui1->setText(QCoreApplication::translate("velta::framework::screens::TF_DetailGrid5", "&Exclui"));
}

bool RecordScreen::recordShowHandlerInstalled() const
{
    return !m_showHandlerRemoved;
}

} // namespace velta::framework::screens
