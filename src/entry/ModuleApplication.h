#pragma once
// The module's own application object: it owns the screens and shared dialogs the module
// creates (the host owns the QApplication), and runs the load and exit sequences that the
// exported entries rely on.

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace velta::entry {

class TModuleApplication : public QObject
{
    Q_OBJECT
public:
    explicit TModuleApplication(QObject *parent = nullptr);
    ~TModuleApplication() override;

    // Takes a top-level screen into the module's ownership: it is deleted at LibExit at the
    // latest (a screen closed and deleted earlier is simply forgotten).
    void adopt(QWidget *screen);
    int screenCount() const;

private:
    std::vector<QPointer<QWidget>> m_screens;
};

// The module-wide instance; nullptr before moduleLoad() and after moduleUnload().
extern TModuleApplication *ModuleApplication;

// The load sequence: creates the application object, the shared dialogs, the data module,
// installs the read-only look of the boxes (ReadOnlyLook.h). Runs once; needs a QApplication. The shared library runs
// it when it is loaded into a process that has one; tests call it directly.
void moduleLoad();
// The exit sequence of LibExit: frees the shared dialogs, the data module and the screens.
void moduleUnload();
bool moduleLoaded();

// More than three hours between the server's clock and the workstation's, either way. The
// server's clock has whole seconds, so the workstation's is compared without its fraction:
// exactly three hours is accepted whichever clock is ahead.
bool clocksTooFarApart(const QDateTime &server, const QDateTime &local);

// The short date format of every date conversion of the module.
inline constexpr const char *ShortDateFormat = "dd/MM/yyyy";

} // namespace velta::entry
