#pragma once
// The record screen of the main family: edits one row of a list screen's main query (see
// RecordScreen.h for the record actions, the transaction, the read-only mode and the close
// prompt). Tool bar: new (saves and inserts another), save (saves and closes), exit.
// PopupMenu1 holds their items (Ins, Ctrl+S, Esc); PopupMenu2 is the menu of the derived
// screens' child grids (Ins, Enter, Ctrl+Del; bindChildGrid). Enter moves to the next
// field or grid column; a memo keeps it.

#include "framework/screens/BaseScreen.h"
#include "framework/screens/RecordScreenFrame.h"

namespace velta::framework::screens {
class TF_DetailGrid5 : public velta::framework::screens::RecordScreenFrame<velta::framework::screens::BaseScreen>
{
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *parent = nullptr);

    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
};
} // namespace velta::framework::screens
