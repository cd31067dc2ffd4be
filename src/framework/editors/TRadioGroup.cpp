/*
 * Runs a group of radio buttons whose selection is an index into the item list. The index doubles
 * as the button id, which holds because items are only appended or cleared as a whole. A click
 * passes through buttonClicked() to the virtual choose(), which may refuse it, while code goes
 * straight to setItemIndex(). The bound group overrides choose() to write the item's value and
 * then reads its selection back, so the field decides what is shown.
 */
#include "framework/editors/TRadioGroup.h"

#include "framework/core/ControlAccess.h"
#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

using namespace velta::framework::core;

namespace velta::framework::editors {

namespace {

// The comma expression runs the registration during static initialisation and leaves a value for
// the variable.
const bool registered = (registerControlKind<TRadioGroup>(ControlKind::Acting), true);

} // namespace

TRadioGroup::TRadioGroup(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
    , m_group(new QButtonGroup(this))
    , m_layout(new QGridLayout(this))
{
    (void)registered;
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &TRadioGroup::buttonClicked);
}

TRadioGroup::~TRadioGroup() = default;

void TRadioGroup::addItem(const QString &caption, const QString &value)
{
    auto *button = new QRadioButton(caption, this);
    m_group->addButton(button, int(m_items.size()));
    // Only a null value falls back to the caption; an empty string that is not null is kept as the
    // value.
    m_items.append({caption, value.isNull() ? caption : value, button});
    relayout();
    itemsChanged();
}

void TRadioGroup::clearItems()
{
    // Deleting a button also takes it out of the button group and the layout.
    for (const Item &item : std::as_const(m_items))
        delete item.button;
    m_items.clear();
    m_index = -1;
    relayout();
    itemsChanged();
}

QString TRadioGroup::itemCaption(int index) const
{
    return index >= 0 && index < count() ? m_items.at(index).caption : QString();
}

QString TRadioGroup::itemValue(int index) const
{
    return index >= 0 && index < count() ? m_items.at(index).value : QString();
}

QRadioButton *TRadioGroup::button(int index) const
{
    return index >= 0 && index < count() ? m_items.at(index).button : nullptr;
}

void TRadioGroup::setColumns(int columns)
{
    // relayout() divides by this number, so it is kept at 1 or more.
    m_columns = std::max(1, columns);
    relayout();
}

void TRadioGroup::relayout()
{
    for (const Item &item : std::as_const(m_items))
        m_layout->removeWidget(item.button);
    // Rounds up: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 per column, so items 0 to 2 fill
    // the first column and items 3 and 4 the second.
    const int perColumn = std::max(1, (count() + m_columns - 1) / m_columns);
    for (int i = 0; i < count(); ++i)
        m_layout->addWidget(m_items.at(i).button, i % perColumn, i / perColumn);
}

void TRadioGroup::setBorderless(bool borderless)
{
    m_borderless = borderless;
    setFlat(borderless);
    fitBorderlessMargins();
    update();
}

void TRadioGroup::fitBorderlessMargins()
{
    // Without frame and caption the buttons take the whole group; the group box sets its
    // margins from the style again when the style or font changes.
    if (m_borderless && title().isEmpty())
        setContentsMargins(0, 0, 0, 0);
}

void TRadioGroup::changeEvent(QEvent *event)
{
    // The base class sets its own margins here, so the borderless ones have to be applied after
    // it.
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitBorderlessMargins();
}

void TRadioGroup::paintEvent(QPaintEvent *event)
{
    if (!m_borderless) {
        QGroupBox::paintEvent(event);
        return;
    }
    // Styles draw the frame even around a flat group: the caption only. (A style sheet
    // would do it too, but puts the group and its buttons under the slower style sheet
    // style, in building, polishing and painting.)
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

void TRadioGroup::showIndex(int index)
{
    // An exclusive group cannot uncheck its last button.
    m_group->setExclusive(false);
    for (int i = 0; i < count(); ++i)
        m_items.at(i).button->setChecked(i == index);
    m_group->setExclusive(true);
}

void TRadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= count())
        index = -1;
    // Done even when the index stays the same, because the buttons may have been clicked away from
    // m_index.
    showIndex(index);
    if (index == m_index)
        return;
    // Stored before the signal, so that a slot reading itemIndex() or value() sees the new choice.
    m_index = index;
    emit itemIndexChanged(index);
}

QString TRadioGroup::value() const
{
    return itemValue(m_index);
}

int TRadioGroup::indexOfValue(const QString &value) const
{
    for (int i = 0; i < count(); ++i)
        if (m_items.at(i).value == value)
            return i;
    return -1;
}

void TRadioGroup::setValue(const QString &value)
{
    setItemIndex(indexOfValue(value));
}

bool TRadioGroup::choose(int index)
{
    setItemIndex(index);
    return true;
}

void TRadioGroup::buttonClicked(int index)
{
    if (!choose(index)) {
        // Qt has already checked the clicked button, so a refusal must put the former one back.
        showIndex(m_index);
        return;
    }
    emit itemClicked(index);
}

// ---------------------------------------------------------------------------------------

TDBRadioGroup::TDBRadioGroup(data::DataSource *source, const QString &fieldName, const QString &caption,
                             QWidget *parent)
    : TRadioGroup(caption, parent)
    , m_link(new FieldDataLink(source, fieldName, this))
{
    connect(m_link, &FieldDataLink::dataChanged, this, &TDBRadioGroup::showValue);
    showValue();
}

TDBRadioGroup::~TDBRadioGroup() = default;

void TDBRadioGroup::showValue()
{
    setValue(data::valueToText(m_link->value()));
}

bool TDBRadioGroup::choose(int index)
{
    if (m_readOnly || !(m_link->isEditing() || m_link->canModify())) {
        Dialogs::beep();
        return false;
    }
    // The selection is read back after the write whether or not it worked; the result tells
    // buttonClicked() whether to emit itemClicked().
    const bool written = guard(this, [&] { m_link->setValue(itemValue(index)); });
    showValue();
    return written;
}

} // namespace velta::framework::editors
