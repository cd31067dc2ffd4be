/*
 * Configures the shared record screen frame with this family's menu names and shortcuts, then sets
 * the window buttons and Enter handling.
 */
#include "framework/screens/C_DetailGrid5.h"

#include "framework/core/EnterAsTab.h"

using namespace velta::framework::core;

namespace velta::framework::screens {
TF_DetailGrid5::TF_DetailGrid5(QWidget *parent)
    : RecordScreenFrame(parent, {QStringLiteral("PopupMenu1"), QKeySequence(Qt::Key_Escape), QStringLiteral("PopupMenu2"),
                                 QKeySequence(Qt::Key_Insert), QKeySequence(Qt::Key_Return)})
    , PopupMenu1(recordMenu())
    , PopupMenu2(childMenu())
{
    // Replaces the flags instead of adding to them, so the window has no minimise or maximise
    // button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    velta::framework::core::EnterAsTab::install(this, {.memoKeepsEnter = true});
}
} // namespace velta::framework::screens
