#pragma once
// The walk over a window that tells what a user could still change in it: what a
// consultation or a read-only record must leave empty. Any screen test can call it.

#include <QStringList>

class QWidget;

namespace velta::test {

// What a user could still change in the window: editable line edits and memos, enabled
// buttons, check boxes, radio buttons, spin and date boxes, combos, grids and actions, each
// as "class name (in parent)". The exit (button B_Sair, action Sair1) and the tab bars' own
// scroll buttons, which only browse the pages, count as nothing. Empty in a consultation.
QStringList consultationWalk(QWidget *screen);

} // namespace velta::test
