/*
 * Shows a field as a check mark and writes one of two values into it on a click. The mark is
 * derived from the field: showValue() compares the field's value with the checked value, after a
 * signal of the link as well as after a click.
 */
#include "framework/editors/TDBCheckBox.h"

#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/grid/FieldText.h"

using namespace velta::framework::core;
using namespace velta::framework::grid;

namespace velta::framework::editors {

TDBCheckBox::TDBCheckBox(data::DataSource *source, const QString &fieldName, const QString &caption,
                         QWidget *parent)
    : QCheckBox(caption, parent)
    , m_link(new FieldDataLink(source, fieldName, this))
{
    connect(m_link, &FieldDataLink::dataChanged, this, &TDBCheckBox::showValue);
    showValue();
}

TDBCheckBox::~TDBCheckBox() = default;

void TDBCheckBox::setValueChecked(const QString &value)
{
    m_checked = value;
    showValue();
}

void TDBCheckBox::setValueUnchecked(const QString &value)
{
    m_unchecked = value;
    showValue();
}

void TDBCheckBox::showValue()
{
    setChecked(isCheckedValue(m_link->value(), m_checked));
}

// Qt calls this on a click. The base version, which would flip the mark, is not called.
void TDBCheckBox::nextCheckState()
{
    if (m_readOnly || !(m_link->isEditing() || m_link->canModify())) {
        Dialogs::beep();
        return;
    }
    const QString next = isChecked() ? m_unchecked : m_checked;
    guard(this, [&] { m_link->setValue(next); });
    // If the write failed, this brings the mark back to what the field holds.
    showValue();
}

} // namespace velta::framework::editors
