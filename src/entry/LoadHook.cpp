// Runs the module's load sequence when the shared library is loaded into a process that
// already has its QApplication (the host creates it before loading the module).
#include "entry/ModuleApplication.h"

namespace velta::entry {
namespace {
__attribute__((constructor)) void onLibraryLoad()
{
    velta::entry::moduleLoad();
}
} // namespace
} // namespace velta::entry
