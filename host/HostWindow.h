#pragma once
// The host's own main window (--menu): a menu and a tool bar that open the module's screens,
// as the suite's menu does. Each screen opens modally, so that the query screen and the
// export order workplace, which share the module's one export order list, are never open
// together.

#include <QMainWindow>

#include <functional>

class QAction;

namespace velta::host {

class HostWindow : public QMainWindow
{
public:
    // Opening a screen calls the function given for it.
    HostWindow(std::function<void()> openQuery, std::function<void()> openWorkplace, QWidget *parent = nullptr);

    QAction *queryAction() const { return m_query; }
    QAction *workplaceAction() const { return m_workplace; }

private:
    QAction *m_query = nullptr;
    QAction *m_workplace = nullptr;
};

} // namespace velta::host
