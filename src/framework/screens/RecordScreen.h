#pragma once
// The record actions shared by the record screens of both families (TF_DetailGrid5 and
// TCF_DetailGridXE): a record screen edits the current row of a list screen's main query,
// which becomes its MainTable (not owned) on every NovoRegistro, AlteraRegistro and
// ConsultaRegistro; it is shown modally and hidden, not freed, when it closes.
//
// Saving runs inside one database transaction: post, apply the cached updates, commit; on
// error everything is rolled back and the row goes back to edit state with the user's
// values. A user without the update right sees the record read-only: every control of the
// screen is read-only or disabled and every menu item off except the exit, and closing
// asks nothing. Every writing action checks the right it needs itself.
//
// Consultation (ConsultaRegistro) is a mode of the screen, not a state of its controls:
// while it lasts the enabling helpers below switch nothing on, and after the show handler
// the whole window, and every window added with addConsultationWindow(), is made read-only
// except its exit; hiding the screen gives every control back the state it had. The
// helpers honour a read-only opening (no update right) the same way, so the rules of a
// screen go through them and never switch a control on by themselves.

#include "data/Dataset.h"
#include "framework/screens/ScreenSupport.h"

#include <QPointer>
#include <QString>

#include <vector>

class QAbstractButton;
class QAction;
class QDialog;
class QWidget;

namespace velta::framework::screens {

class RecordScreen : public AccessRights
{
public:
    virtual ~RecordScreen();

    // The list screen's query this screen works on (the last one that opened it).
    data::Dataset *MainTable = nullptr;
    // The control focused when the screen is shown; when a derived screen sets none, the
    // first control in tab order that can take the focus.
    QPointer<QWidget> FirstTabField;
    // The next activation switches the screen to read-only.
    bool SaveObjectsNow = false;
    // The state the read-only switch recorded, given back by the next NovoRegistro.
    ReadOnlyRecord SavedObjects;
    int SavedObjectsCount() const { return SavedObjects.count(); }

    // Insert a row into MTable and show the screen; a row still being edited afterwards is
    // cancelled. Throws MissingRight without the insert right.
    void NovoRegistro(data::Dataset &MTable);
    // Edit MTable's current row; read-only without the update right.
    void AlteraRegistro(data::Dataset &MTable);
    // Show MTable's current row as a consultation: saving and new switched off, then
    // everything but the exit (see above).
    void ConsultaRegistro(data::Dataset &MTable);
    // Delete MTable's current row, asking first when Pergunta is true; otherwise Retorno
    // is the answer (6 Yes deletes, anything else does nothing).
    void ExcluiRegistro(data::Dataset &MTable, bool Pergunta, int Retorno);

    virtual void Novo();
    virtual void Altera();
    // Posts MainTable, applies its updates, runs beforeCommit() and commits, all in one
    // transaction; afterCommit() runs once the commit succeeded. A failure rolls everything
    // back and leaves the row in edit state with the user's values.
    virtual void Grava();
    virtual void Cancela();
    // Runs the current field's leave check once and lets its value reach the dataset;
    // false when the check refused (the focus stays on the field). A check's exception
    // propagates. Every save runs it first.
    [[nodiscard]] bool ExecutaOnExit();

    void CliqueTitulo(data::Dataset &query, const QString &fieldName);

    // Whether the screen shows its record read-only now (an opening without the update right).
    bool isReadOnlyRecord() const { return m_readOnly; }

    // ---- consultation and the enabling helpers
    // Whether ConsultaRegistro is showing the record.
    bool isConsultation() const { return m_consultation; }
    // Whether nothing of the record may change: a consultation or a read-only opening.
    bool isRecordLocked() const { return m_consultation || m_readOnly; }
    // Enables the control or the item, or disables it; while the record is locked it is
    // never enabled.
    void enableControl(QWidget *control, bool on) const;
    void enableAction(QAction *action, bool on) const;
    // Makes an edit box editable (a control without a readOnly property: enabled) or read
    // only; while the record is locked it never becomes editable.
    void setEditable(QWidget *control, bool on) const;
    // Whether a rule may write into the record now: the record is not locked and is being
    // edited or inserted.
    bool isRecordWritable() const;
    bool isNewRecord() const;
    // A dialog of the screen that a consultation makes read-only with the screen, all but
    // its exit button and item.
    void addConsultationWindow(QWidget *window, QAbstractButton *exitButton, QAction *exitItem);

protected:
    struct Controls
    {
        QAbstractButton *B_Novo = nullptr;
        QAbstractButton *B_Grava = nullptr;
        QAbstractButton *B_Sair = nullptr;
        QAction *Novo1 = nullptr;
        QAction *Grava1 = nullptr;
        QAction *Sair1 = nullptr;
    };

    explicit RecordScreen(QDialog &window);
    void setControls(const Controls &controls) { m_controls = controls; }

    // The save's hooks: writes that belong to the same transaction as the record (after its
    // own updates), and what follows a successful commit.
    virtual void beforeCommit() {}
    virtual void afterCommit() {}

    // The screen's show handler (FormShow).
    virtual void runShowHandler() = 0;

    // The handlers the screen wires to its buttons and window events.
    void recordNovoClick();
    void recordGravaClick();
    void recordShow();
    // After the show handler, whether it ended normally or not: a consultation's final
    // read-only pass.
    void recordShowFinished();
    // The screen is hidden (not by the window system): that pass is released.
    void recordHidden();
    void recordActivate();
    bool recordClose();
    // False while a read-only opening has taken the show handler away.
    bool recordShowHandlerInstalled() const;
    // The texts of the record buttons and items, in the user's language.
    void translateRecordControls(QAction *Adiciona1, QAction *Modifica1, QAction *Exclui1);

private:
    int showModal();
    void cancelPendingRow();
    void reinstallShowHandler();
    void releaseConsultationLock();

    struct ConsultationWindow
    {
        QPointer<QWidget> window;
        QPointer<QAbstractButton> exitButton;
        QPointer<QAction> exitItem;
        ReadOnlyRecord lock;
    };

    QDialog &m_window;
    Controls m_controls;
    bool m_showHandlerRemoved = false;
    bool m_readOnly = false;
    bool m_consultation = false;
    ReadOnlyRecord m_consultationLock;
    std::vector<ConsultationWindow> m_consultationWindows;
};

} // namespace velta::framework::screens
