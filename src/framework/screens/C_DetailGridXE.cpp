/*
 * Supplies the shared record screen frame with this family's menu names and Ctrl-based shortcuts,
 * then keeps pointers to the two menus the frame built.
 */
#include "framework/screens/C_DetailGridXE.h"

namespace velta::framework::screens {
TCF_DetailGridXE::TCF_DetailGridXE(QWidget *parent)
    : RecordScreenFrame(parent, {QStringLiteral("Detail_PopupMenu"), QKeySequence(Qt::CTRL | Qt::Key_F4),
                                 QStringLiteral("Child_PopupMenu"), QKeySequence(Qt::CTRL | Qt::Key_Insert),
                                 QKeySequence(Qt::CTRL | Qt::Key_Return)})
    , Detail_PopupMenu(recordMenu())
    , Child_PopupMenu(childMenu())
{
}
} // namespace velta::framework::screens
