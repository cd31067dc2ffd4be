#pragma once
// TDBEdit: an edit box bound to a field.
//
//   auto *edtDescricao = new TDBEdit(DS_MainTable, QStringLiteral("DESCRICAO"), this);
//
// Shows the field of the current record: with the field's display format while it has no
// focus, as plain text (numbers without thousands separators) while focused. The first
// change the user makes puts the dataset in edit state; when that is impossible (dataset
// closed or read-only, field read-only) the change is undone with a beep. The typed text is
// written into the field when the user leaves the box, before any button, menu or shortcut
// action of the window (the leave-check commit, LeaveChecks.h), and by commit(). Esc drops
// the typed text. A record move or a change of the field by code shows the new value, from
// its start when the box has no focus (a long name shows its beginning, not its end).
//
// The field's edit mask (FieldDef::editMask, see EditMask.h) becomes the box's input mask
// whenever it may have changed: at every change of the shown value, once more after the
// dataset's after-open handler (where screens set masks), when shown and when focused. An
// empty field mask removes it again; an input mask set by code is left alone while the
// field has none. With a mask the box shows the stored value in the mask's form; what is
// typed is stored with or without the literals as the mask says, nothing typed as null,
// and a text with required positions empty is refused.
//
// For HabilitaControles it is an edit box (read-only when switched off), or a masked edit
// (disabled) when it has an input mask: the kinds of QLineEdit.

#include "framework/editors/EditMask.h"
#include "framework/editors/FieldDataLink.h"
#include "framework/editors/PendingEdit.h"

#include <QLineEdit>

namespace velta::framework::editors {

class TDBEdit : public QLineEdit
{
    Q_OBJECT
public:
    TDBEdit(data::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);
    ~TDBEdit() override;

    FieldDataLink *dataLink() const { return m_link; }

    // Text typed and not yet written into the field.
    bool hasPendingText() const { return m_pending->isPending(); }
    // Writes the typed text into the field now. A text the field refuses throws and stays.
    void commit();
    // Shows the field's value again, dropping typed text.
    void reset();

    // Typed letters become capitals.
    bool upperCase() const { return m_upperCase; }
    void setUpperCase(bool upperCase) { m_upperCase = upperCase; }

    // The field's edit mask in use (empty when none).
    const EditMask &fieldMask() const { return m_mask; }

protected:
    // The text shown for a value, while focused (editing) or not.
    virtual QString textForValue(const QVariant &value, bool editing) const;
    // The value of a typed text; throws when the text is no value of the field.
    virtual QVariant valueForText(const QString &text) const;

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Editors with an input mask of their own (dates) do not take the field's.
    void setFollowsFieldMask(bool follows);

private:
    void showValue();
    void userEdited(const QString &text);
    // Takes the field's edit mask when it differs from the one in use; true when it did.
    bool applyFieldMask();

    FieldDataLink *m_link;
    PendingEdit *m_pending;
    bool m_committing = false;
    bool m_upperCase = false;
    bool m_followsFieldMask = true;
    EditMask m_mask;
};

} // namespace velta::framework::editors
