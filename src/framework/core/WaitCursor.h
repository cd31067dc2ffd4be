#pragma once
// The hourglass for the length of a scope (restored also when the scope ends by an error).

#include <QApplication>

namespace velta::framework::core {

class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace velta::framework::core
