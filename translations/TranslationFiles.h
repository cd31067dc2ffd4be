#pragma once
// The translation files of a language: the module's own (compiled into the binary) and
// Qt's (the system's qtbase files, for the texts of Qt's dialogs).

#include <QString>

namespace velta {

struct TranslationFiles
{
    QString module;  // resource path; empty for Portuguese, the source language
    QString qt;      // base name in Qt's translations folder; empty for English
};

// For a language number (1 Portuguese, 2 Spanish, 3 English); others get Portuguese's.
TranslationFiles translationFiles(int language);

} // namespace velta
