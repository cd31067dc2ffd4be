#pragma once
// The export order workplace: the list of a company's export orders with its filter and
// record actions, as the suite's menu opens it. Not one of the shared library's entries: a
// program that links the module's static libraries (the stand-in host) calls it, after the
// DBSync of that same linked copy, so that the list runs on the handed-over connection with
// the session's language and rights.

namespace velta::entry {

// Shows the export order list maximised on the session's company. Modal: returns when the
// user closes it, and the list is freed. Non-modal: returns at once; the list is freed when
// closed (or at LibExit), and while it is open another call brings it to the front instead
// of creating a second one (the list and its detail are one instance each in the module).
void showWorkplace(bool modal);

} // namespace velta::entry
