/*
 * Lets a spin box hold a year that may be null by using the value just below the first year as
 * empty. showValue() carries the field into the box and userChanged() carries the box into the
 * field; m_showing keeps the first from setting off the second.
 */
#include "framework/editors/VendaYearEdit.h"

#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/LeaveChecks.h"
#include "framework/editors/FieldDataLink.h"

using namespace velta::framework::core;

namespace velta::framework::editors {
namespace {
// The step below the first year stands for "no year".
constexpr int EmptyYear = VendaYearEdit::FirstYear - 1;
} // namespace

VendaYearEdit::VendaYearEdit(velta::data::DataSource *source, const QString &fieldName, QWidget *parent)
    : QSpinBox(parent)
    , m_link(new velta::framework::editors::FieldDataLink(source, fieldName, this))
{
    setRange(EmptyYear, LastYear);
    // Qt shows this text in place of the minimum, which is 2002 here.
    setSpecialValueText(QStringLiteral(" "));
    // Without this each typed digit would raise valueChanged and be written before the year is
    // complete.
    setKeyboardTracking(false);
    setAlignment(Qt::AlignRight);
    connect(m_link, &velta::framework::editors::FieldDataLink::dataChanged, this, &VendaYearEdit::showValue);
    connect(this, &QSpinBox::valueChanged, this, &VendaYearEdit::userChanged);
    // A typed year reaches the field before any action of the window (a save, say).
    velta::framework::core::LeaveChecks::setCommit(this, [this] { interpretText(); });
    showValue();
}

VendaYearEdit::~VendaYearEdit() = default;

QVariant VendaYearEdit::year() const
{
    return value() == EmptyYear ? QVariant() : QVariant(value());
}

void VendaYearEdit::showValue()
{
    const QVariant v = m_link->value();
    m_showing = true;
    // Years outside the range are fitted for display only: 1999 shows as empty and 2150 as 2100,
    // while the field keeps its value.
    setValue(v.isValid() ? qBound(EmptyYear, int(v.toDouble()), LastYear) : EmptyYear);
    m_showing = false;
}

void VendaYearEdit::userChanged(int value)
{
    if (m_showing)
        return;
    if (!m_link->canModify()) {
        velta::framework::core::Dialogs::beep();
        showValue();
        return;
    }
    const bool written = velta::framework::core::guard(this, [&] {
        m_link->setValue(value == EmptyYear ? QVariant() : QVariant(double(value)));
    });
    if (!written)
        showValue();
}
} // namespace velta::framework::editors
