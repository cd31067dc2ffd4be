#pragma once
// TDBNumEdit: the numeric edit (TNumEdit) bound to a number field.
//
//   auto *edtQuantidade = new TDBNumEdit(DS_Produto, QStringLiteral("QUANTIDADE"), this);
//   edtQuantidade->setDecimals(3);
//
// Shows the field of the current record (null as an empty box). The first change the user
// makes puts the dataset in edit state, or is undone with a beep when that is impossible.
// The value is written into the field when the user leaves the box or acts elsewhere in the
// window (before the range check of TNumEdit), and by commit().

#include "framework/core/NumEdit.h"
#include "framework/editors/FieldDataLink.h"
#include "framework/editors/PendingEdit.h"

namespace velta::framework::editors {

class TDBNumEdit : public framework::core::TNumEdit
{
    Q_OBJECT
public:
    TDBNumEdit(data::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);
    ~TDBNumEdit() override;

    FieldDataLink *dataLink() const { return m_link; }
    bool hasPendingText() const { return m_pending->isPending(); }
    // Writes the value into the field now; exceptions of the field propagate.
    void commit();
    void reset();

protected:
    void valueEdited() override;

private:
    void showValue();

    FieldDataLink *m_link;
    PendingEdit *m_pending;
    bool m_committing = false;
};

} // namespace velta::framework::editors
