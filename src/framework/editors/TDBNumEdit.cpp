/*
 * A pending flag ties the box to its field: valueEdited() raises it on the first change, commit()
 * writes only while it is up, and showValue(), used by reset() and for changes from outside,
 * lowers it.
 */
#include "framework/editors/TDBNumEdit.h"

#include "framework/core/DialogService.h"

#include <QScopedValueRollback>

using namespace velta::framework::core;

namespace velta::framework::editors {

TDBNumEdit::TDBNumEdit(data::DataSource *source, const QString &fieldName, QWidget *parent)
    : TNumEdit(parent)
    , m_link(new FieldDataLink(source, fieldName, this))
    , m_pending(new PendingEdit(this, [this] { commit(); }, [this] { reset(); }))
{
    connect(m_link, &FieldDataLink::dataChanged, this, [this] {
        // The write in commit() must not make the box reload itself.
        if (!m_committing)
            showValue();
    });
    showValue();
}

TDBNumEdit::~TDBNumEdit() = default;

void TDBNumEdit::showValue()
{
    const QVariant v = m_link->value();
    if (v.isValid())
        setValue(v.toDouble());
    else
        clear();
    m_pending->setPending(false);
}

void TDBNumEdit::reset()
{
    showValue();
}

void TDBNumEdit::valueEdited()
{
    if (m_pending->isPending())
        return;
    if (!m_link->edit()) {
        Dialogs::beep();
        showValue();
        return;
    }
    m_pending->setPending(true);
}

void TDBNumEdit::commit()
{
    if (!m_pending->isPending())
        return;
    // A number cannot stand for an empty box, so the text decides whether null is written.
    const QVariant v = text().trimmed().isEmpty() ? QVariant() : QVariant(value());
    {
        // Reset even if the field throws; the edit then stays pending.
        const QScopedValueRollback<bool> committing(m_committing, true);
        m_link->setValue(v);
    }
    m_pending->setPending(false);
}

} // namespace velta::framework::editors
