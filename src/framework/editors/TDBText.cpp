/*
 * Keeps a label equal to its field by rewriting the text at construction, on each dataChanged and
 * whenever a format is set.
 */
#include "framework/editors/TDBText.h"

#include "framework/grid/FieldText.h"

using namespace velta::framework::grid;

namespace velta::framework::editors {

TDBText::TDBText(data::DataSource *source, const QString &fieldName, QWidget *parent)
    : QLabel(parent)
    , m_link(new FieldDataLink(source, fieldName, this))
{
    // Without this QLabel guesses the format and would render field text that looks like HTML.
    setTextFormat(Qt::PlainText);
    connect(m_link, &FieldDataLink::dataChanged, this, &TDBText::showValue);
    showValue();
}

TDBText::~TDBText() = default;

void TDBText::setDisplayFormat(const QString &format)
{
    m_format = format;
    showValue();
}

void TDBText::showValue()
{
    setText(displayText(m_link->value(), m_format.isEmpty() ? m_link->displayFormat() : m_format));
}

} // namespace velta::framework::editors
