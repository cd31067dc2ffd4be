#pragma once
// The module-wide search dialogs and the list screens' filter dialog.
//
// initSearchDialogs() (the module's load, after its application object exists) opens
// F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobal5Report and
// F_PesquisaGlobalXE: from then on each reference yields its dialog, built the first time it
// is used (SharedDialog.h), and always the same one. It also registers TF_FiltroGlobal2 as
// the list screens' filter dialog. It opens nothing without a QApplication.
// freeSearchDialogs() (LibExit) frees them in the same order, clearing each global reference
// before its object goes, and removes the filter dialog.

namespace velta::framework::search {
void initSearchDialogs();
void freeSearchDialogs();
} // namespace velta::framework::search
