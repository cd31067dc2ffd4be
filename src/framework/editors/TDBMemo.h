#pragma once
// TDBMemo: a multi-line text bound to a field.
//
//   auto *mmObservacao = new TDBMemo(DS_MainTable, QStringLiteral("OBSERVACAO"), this);
//
// Like TDBEdit: the first change puts the dataset in edit state (or is undone with a beep
// when it cannot be), the text is written into the field when the user leaves the memo or
// acts elsewhere in the window, Esc drops the typing, record moves show the new value. An
// optional maximum length cuts what is typed beyond it. Enter is a line break or moves on
// as the screen's Enter-as-Tab says.

#include "framework/editors/FieldDataLink.h"
#include "framework/editors/PendingEdit.h"

#include <QPlainTextEdit>

namespace velta::framework::editors {

class TDBMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    TDBMemo(data::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);
    ~TDBMemo() override;

    FieldDataLink *dataLink() const { return m_link; }
    bool hasPendingText() const { return m_pending->isPending(); }
    void commit();
    void reset();

    // 0: no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }

private:
    void showValue();
    void userChanged();

    FieldDataLink *m_link;
    PendingEdit *m_pending;
    int m_maxLength = 0;
    bool m_showing = false;
    bool m_committing = false;
};

} // namespace velta::framework::editors
