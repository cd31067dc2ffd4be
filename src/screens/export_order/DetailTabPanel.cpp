/*
 * Gives the detail's tab panels their shared loading rule: each showing calls tabEntered(), while
 * the load runs once until forgetLoad(), or every time after setLoadedEveryShow(true).
 */
#include "screens/export_order/DetailTabPanel.h"

#include "framework/core/ExceptionGuard.h"

#include <QEvent>

using namespace velta::framework::core;

namespace velta::screens::export_order {
DetailTabPanel::DetailTabPanel(DetailContext &context, const QString &objectName, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(objectName);
}

DetailTabPanel::~DetailTabPanel() = default;

void DetailTabPanel::tabShown()
{
    tabEntered();
    if (m_loaded && !m_loadEveryShow)
        return;
    loadOnFirstShow();
    // Set after the load returns, so a load that throws is tried again at the next showing.
    m_loaded = true;
}

void DetailTabPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        velta::framework::core::guard(this, [this] { retranslateUi(); });
    QWidget::changeEvent(event);
}
} // namespace velta::screens::export_order
