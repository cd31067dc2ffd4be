#pragma once
// Switching a screen's controls between editable and read-only (HabilitaControles) and
// bringing one control into view (FocaControle).
//
// Every widget has a kind that says what switching does to it:
//   EditBox   edit boxes, plain and data-bound: read-only = !flag
//             (QLineEdit and its subclasses unless registered otherwise; a plain QLineEdit
//             with an input mask counts as a masked edit, i.e. Editor)
//   Editor    the other editing controls derived from the basic edit control: enabled = flag
//             (QTextEdit, QPlainTextEdit, masked edits, TNumEdit and its data-bound twin)
//   Acting    buttons, check boxes, radio buttons and radio groups, date edits, combo and
//             lookup boxes, grids: enabled = flag
//             (QAbstractButton, QAbstractSpinBox, QComboBox, QAbstractItemView)
//   Container everything else (labels, frames, group boxes, tab widgets and pages, splitters,
//             scroll areas, pictures): left as it is, its children are switched
// A widget's kind is, in this order: the kind set on the widget itself (setControlKind),
// the kind registered for its class or the nearest base class (registerControlKind),
// Container. Classes written later (data-aware editors, grids, radio groups) register
// their kind once, next to their definition, e.g.
//   static const bool registered = (registerControlKind<TDBEdit>(ControlKind::EditBox), true);
// A QGroupBox used as a radio group needs nothing: its radio buttons are switched.
// Controls with a kind are switched as a whole: their inner widgets (the line edit of a
// combo or date edit, the header of a grid) are not visited.

#include <QWidget>

namespace velta::framework::core {

enum class ControlKind { Container, EditBox, Editor, Acting };

void registerControlKind(const QMetaObject &cls, ControlKind kind);
template <typename Widget>
void registerControlKind(ControlKind kind)
{
    registerControlKind(Widget::staticMetaObject, kind);
}

void setControlKind(QWidget *widget, ControlKind kind);
ControlKind controlKind(const QWidget *widget);

// Makes every control inside the container editable and enabled (flag true) or read-only
// and disabled (flag false), at any depth of panels, tab pages, splitters and scroll areas.
// The container itself is not switched.
void HabilitaControles(QWidget *container, bool flag);

// Brings the control into view and focuses it: from the outermost ancestor inwards, every
// tab widget and stacked widget shows the page that holds the control. Works on a window
// that is not shown yet: the control then gets the focus when the window is activated.
void FocaControle(QWidget *control);

} // namespace velta::framework::core
