/*
 * Edits a text field as plain text and holds what is typed until commit() writes it. Two flags cut
 * the loops between box and field: m_showing makes userChanged() ignore text set by code, and
 * m_committing keeps the field's change signal from setting the text again. The first user change
 * asks the link for edit state.
 */
#include "framework/editors/TDBMemo.h"

#include "framework/core/DialogService.h"

#include <QScopedValueRollback>
#include <QTextCursor>

using namespace velta::framework::core;

namespace velta::framework::editors {

TDBMemo::TDBMemo(data::DataSource *source, const QString &fieldName, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_link(new FieldDataLink(source, fieldName, this))
    , m_pending(new PendingEdit(this, [this] { commit(); }, [this] { reset(); }))
{
    connect(m_link, &FieldDataLink::dataChanged, this, [this] {
        if (!m_committing)
            showValue();
    });
    connect(this, &QPlainTextEdit::textChanged, this, &TDBMemo::userChanged);
    showValue();
}

TDBMemo::~TDBMemo() = default;

void TDBMemo::showValue()
{
    const QScopedValueRollback<bool> showing(m_showing, true);
    const QString text = data::valueToText(m_link->value());
    // Setting a text lays the document out again: skip it when the memo shows it already
    // (most memos of a record are empty, and every open and record move comes here).
    if (m_pending->isPending() || text != toPlainText())
        setPlainText(text);
    m_pending->setPending(false);
}

void TDBMemo::reset()
{
    showValue();
}

void TDBMemo::userChanged()
{
    if (m_showing)
        return;
    if (!m_pending->isPending()) {
        // textChanged comes after the change, so refusing it means showing the field's value
        // again.
        if (isReadOnly() || !m_link->edit()) {
            Dialogs::beep();
            showValue();
            return;
        }
        m_pending->setPending(true);
    }
    const int excess = m_maxLength > 0 ? int(toPlainText().size()) - m_maxLength : 0;
    if (excess > 0) {
        const QScopedValueRollback<bool> showing(m_showing, true);
        QTextCursor cursor = textCursor();
        // The caret stands after what was just inserted, so the cut takes its tail: with a limit
        // of 10, pasting 5 characters into 8 gives an excess of 3, and the last 3 pasted go.
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
        cursor.removeSelectedText();
        Dialogs::beep();
    }
}

void TDBMemo::commit()
{
    if (!m_pending->isPending())
        return;
    {
        // If setValue() throws, the flag is restored and the text stays pending.
        const QScopedValueRollback<bool> committing(m_committing, true);
        m_link->setValue(toPlainText());
    }
    m_pending->setPending(false);
}

} // namespace velta::framework::editors
