#include "framework/editors/TDBEdit.h"

#include "data/DbError.h"
#include "framework/core/DialogService.h"
#include "framework/grid/FieldText.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

using namespace velta::framework::core;
using namespace velta::framework::grid;

namespace velta::framework::editors {

TDBEdit::TDBEdit(data::DataSource *source, const QString &fieldName, QWidget *parent)
    : QLineEdit(parent)
    , m_link(new FieldDataLink(source, fieldName, this))
    , m_pending(new PendingEdit(this, [this] { commit(); }, [this] { reset(); selectAll(); }))
{
    connect(m_link, &FieldDataLink::dataChanged, this, [this] {
        if (!m_committing)
            showValue();
    });
    // Masks are set by the dataset's after-open event, which the link reports as a change
    // of the fields.
    connect(m_link, &FieldDataLink::fieldsChanged, this, [this] {
        if (!hasPendingText() && applyFieldMask())
            showValue();
    });
    connect(this, &QLineEdit::textEdited, this, &TDBEdit::userEdited);
    showValue();
}

TDBEdit::~TDBEdit() = default;

QString TDBEdit::textForValue(const QVariant &value, bool editing) const
{
    return editing ? framework::grid::editText(value) : framework::grid::displayText(value, m_link->displayFormat());
}

QVariant TDBEdit::valueForText(const QString &text) const
{
    const data::Field f = m_link->field();
    return f.isValid() ? parseText(text, f.type(), f.name()) : QVariant(text);
}

void TDBEdit::setFollowsFieldMask(bool follows)
{
    m_followsFieldMask = follows;
    if (!follows)
        m_mask = EditMask();
    else if (applyFieldMask())
        showValue();
}

bool TDBEdit::applyFieldMask()
{
    if (!m_followsFieldMask)
        return false;
    const data::Field f = m_link->field();
    const QString wanted = f.isValid() ? f.def().editMask : QString();
    if (wanted == m_mask.source())
        return false;
    m_mask = EditMask(wanted);
    setInputMask(m_mask.qtInputMask());
    return true;
}

void TDBEdit::showValue()
{
    applyFieldMask();
    const QVariant value = m_link->value();
    // Setting a text lays the box out again: an unmasked box that shows the text already is
    // left alone (a post or a field write makes every box of the record show its value).
    const QString shown =
        m_mask.isEmpty() ? textForValue(value, hasFocus()) : m_mask.shownText(framework::grid::editText(value));
    if (!m_mask.isEmpty() || m_pending->isPending() || shown != text())
        setText(shown);
    // A box that is not being edited shows the start of a text longer than itself; a masked
    // box takes what is typed from its start (its caret at the end would take nothing).
    if (!hasFocus() || !m_mask.isEmpty())
        setCursorPosition(0);
    m_pending->setPending(false);
}

void TDBEdit::reset()
{
    showValue();
}

void TDBEdit::userEdited(const QString &text)
{
    if (!m_pending->isPending()) {
        if (!m_link->edit()) {
            Dialogs::beep();
            showValue();
            return;
        }
        m_pending->setPending(true);
    }
    // A masked box is re-set with its whole shown text: its text() lacks the blanks.
    const QString typed = m_mask.isEmpty() ? text : displayText();
    if (m_upperCase && typed != typed.toUpper()) {
        const int caret = cursorPosition();
        setText(typed.toUpper());
        setCursorPosition(caret);
    }
}

void TDBEdit::commit()
{
    if (!m_pending->isPending())
        return;
    QVariant value;
    if (m_mask.isEmpty()) {
        value = valueForText(text());
    } else {
        const QString shown = displayText();
        if (!m_mask.isComplete(shown))
            throw data::DatasetError(
                tr("Valor inválido: '%1'. Complete o campo ou tecle Esc para desfazer a alteração.").arg(shown));
        value = valueForText(m_mask.storedText(shown));
    }
    {
        const QScopedValueRollback<bool> committing(m_committing, true);
        m_link->setValue(value);
    }
    showValue();
}

void TDBEdit::focusInEvent(QFocusEvent *event)
{
    if (!hasPendingText())
        showValue(); // the editing form of the value
    QLineEdit::focusInEvent(event);
}

void TDBEdit::showEvent(QShowEvent *event)
{
    if (!hasPendingText() && applyFieldMask())
        showValue();
    QLineEdit::showEvent(event);
}

void TDBEdit::changeEvent(QEvent *event)
{
    // Numbers and dates are shown with the separators of the new language.
    if (event->type() == QEvent::LanguageChange && !hasPendingText())
        showValue();
    QLineEdit::changeEvent(event);
}

void TDBEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!hasPendingText() && event->reason() != Qt::ActiveWindowFocusReason
        && event->reason() != Qt::PopupFocusReason)
        showValue(); // the display form
}

} // namespace velta::framework::editors
