#pragma once
// One look for the boxes the user cannot type in, whichever way a screen locked them.
//
// A read-only box (QLineEdit and its subclasses, QTextEdit, QPlainTextEdit, QAbstractSpinBox)
// shows the background of a disabled box (the application's disabled Base), so that read-only
// and disabled boxes look alike; made editable again it gets its own background back. The
// rule follows every change of the read-only state (QEvent::ReadOnlyChange) once the
// watcher is installed on the application: the module installs it when it loads, so
// screens only switch read-only and enabled, never colours.
//
// Buttons need nothing of their own: their icons are QIcons, which the style greys when the
// button is disabled.

#include <QColor>

class QObject;
class QWidget;

namespace velta::framework::core {

// The background of a box the user cannot type in.
QColor readOnlyShade(const QWidget *box);

// Gives the box the look of its present state; widgets that are no boxes are left alone.
void applyReadOnlyLook(QWidget *box);

// Watches the read-only state of every box of the application until the returned object,
// a child of owner, is deleted.
QObject *installReadOnlyLook(QObject *owner);

} // namespace velta::framework::core
