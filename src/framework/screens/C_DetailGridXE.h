#pragma once
// The record screen of the second family: the record actions of the main family's record
// screen (RecordScreen.h) on a query of the second connection. Detail_PopupMenu holds new
// (Ins), save (Ctrl+S) and exit (Ctrl+F4); Child_PopupMenu is the menu of the derived
// screens' child grids (Ctrl+Ins, Ctrl+Enter, Ctrl+Del; bindChildGrid).

#include "framework/screens/C_Global_FormXE.h"
#include "framework/screens/RecordScreenFrame.h"

namespace velta::framework::screens {
class TCF_DetailGridXE : public velta::framework::screens::RecordScreenFrame<TCF_Global_FormXE>
{
    Q_OBJECT
public:
    explicit TCF_DetailGridXE(QWidget *parent = nullptr);

    QMenu *Detail_PopupMenu = nullptr;
    QMenu *Child_PopupMenu = nullptr;
};
} // namespace velta::framework::screens
