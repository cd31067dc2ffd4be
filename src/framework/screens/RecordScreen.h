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

#include "Dataset.h"
#include "ScreenSupport.h"

#include <QPointer>
#include <QString>

class QAbstractButton;
class QAction;
class QDialog;
class QWidget;

namespace velta::screens {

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
    // Show MTable's current row with saving and new switched off.
    void ConsultaRegistro(data::Dataset &MTable);
    // Delete MTable's current row, asking first when Pergunta is true; otherwise Retorno
    // is the answer (6 Yes deletes, anything else does nothing).
    void ExcluiRegistro(data::Dataset &MTable, bool Pergunta, int Retorno);

    virtual void Novo();
    virtual void Altera();
    virtual void Grava();
    virtual void Cancela();
    // Runs the current field's leave check once and lets its value reach the dataset;
    // false when the check refused (the focus stays on the field). A check's exception
    // propagates. Every save runs it first.
    [[nodiscard]] bool ExecutaOnExit();

    void CliqueTitulo(data::Dataset &query, const QString &fieldName);

    // Whether the screen shows its record read-only now.
    bool isReadOnlyRecord() const { return m_readOnly; }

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

    // The screen's show handler (FormShow).
    virtual void runShowHandler() = 0;

    // The handlers the screen wires to its buttons and window events.
    void recordNovoClick();
    void recordGravaClick();
    void recordShow();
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

    QDialog &m_window;
    Controls m_controls;
    bool m_showHandlerRemoved = false;
    bool m_readOnly = false;
};

} // namespace velta::screens
