#include "TDBEdit.h"

#include "DialogService.h"
#include "FieldText.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

namespace velta::framework {

TDBEdit::TDBEdit(data::DataSource *source, const QString &fieldName, QWidget *parent)
    : QLineEdit(parent)
    , m_link(new FieldDataLink(source, fieldName, this))
    , m_pending(new PendingEdit(this, [this] { commit(); }, [this] { reset(); selectAll(); }))
{
    connect(m_link, &FieldDataLink::dataChanged, this, [this] {
        if (!m_committing)
            showValue();
    });
    connect(this, &QLineEdit::textEdited, this, &TDBEdit::userEdited);
    showValue();
}

TDBEdit::~TDBEdit() = default;

QString TDBEdit::textForValue(const QVariant &value, bool editing) const
{
    return editing ? framework::editText(value) : framework::displayText(value, m_link->displayFormat());
}

QVariant TDBEdit::valueForText(const QString &text) const
{
    const data::Field f = m_link->field();
    return f.isValid() ? parseText(text, f.type(), f.name()) : QVariant(text);
}

void TDBEdit::showValue()
{
    setText(textForValue(m_link->value(), hasFocus()));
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
    if (m_upperCase && text != text.toUpper()) {
        const int caret = cursorPosition();
        setText(text.toUpper());
        setCursorPosition(caret);
    }
}

void TDBEdit::commit()
{
    if (!m_pending->isPending())
        return;
    const QVariant value = valueForText(text());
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

void TDBEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!hasPendingText() && event->reason() != Qt::ActiveWindowFocusReason
        && event->reason() != Qt::PopupFocusReason)
        showValue(); // the display form
}

} // namespace velta::framework
