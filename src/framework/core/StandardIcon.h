#pragma once
// The style's standard icons, read once per process and only when first drawn.
// QStyle::standardIcon builds a new icon on every call and decodes all its image files at
// once: every tool bar, and the search dialogs the module creates hidden when it loads, paid
// for the same pictures again.

#include <QIcon>
#include <QStyle>

namespace velta::framework::core {

// The icon that widget's style gives for which (the application's style without a widget).
// Its pictures are read when the icon is first drawn or measured, then shared.
QIcon standardIcon(QStyle::StandardPixmap which, const QWidget *widget = nullptr);

} // namespace velta::framework::core
