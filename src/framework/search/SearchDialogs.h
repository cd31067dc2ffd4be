#pragma once
// The module-wide search dialogs and the list screens' filter dialog.
//
// initSearchDialogs() (the module's load, after its application object exists) creates, in
// this order, F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
// F_PesquisaGlobal5Report and F_PesquisaGlobalXE, and registers TF_FiltroGlobal2 as the
// list screens' filter dialog. It creates nothing without a QApplication, and nothing
// twice. freeSearchDialogs() (LibExit) frees them in the same order, clearing each global
// reference before its object goes, and removes the filter dialog.

namespace velta::framework::search {
void initSearchDialogs();
void freeSearchDialogs();
} // namespace velta::framework::search
