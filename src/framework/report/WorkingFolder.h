#pragma once

#include <QByteArray>
#include <QString>

// The folder where the module writes files to be opened with the desktop (documents kept in
// the database, generated files): private to the user, so that no other local user can read
// them or plant a link that redirects what is written.
namespace velta::framework::report {

// The per-user private working folder, with a trailing '/': "velta" in the session's runtime
// folder ($XDG_RUNTIME_DIR) when there is one, else "velta-<uid>" in the temporary folder.
// A folder there is used only when it is a real directory (not a link) owned by the user with
// mode 0700; one created is made so. When the usual place is taken by something else, a fresh
// folder of its own (mkdtemp) is used instead. Empty when no folder could be made.
QString privateWorkingFolder();

// Whether `path` is a directory (not a link) owned by the current user with mode 0700.
bool isPrivateFolder(const QString &path);

// Writes `bytes` as `fileName` in the private working folder (through a temporary file renamed
// over any earlier copy only when the whole write succeeded) and returns its full path. Only
// the name's last part is used ('/' and '\\' both separate folders); an empty name, "." or
// ".." is refused. Throws std::runtime_error with a message in the user's language when it
// fails.
QString writeFileForOpening(const QString &fileName, const QByteArray &bytes);

} // namespace velta::framework::report
