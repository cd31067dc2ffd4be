/*
 * Maps a language number to its two translation files; an empty name tells selectLanguage there is
 * nothing to load.
 */
#include "translations/TranslationFiles.h"

namespace velta {

TranslationFiles translationFiles(int language)
{
    switch (language) {
    case 2:
        return {QStringLiteral(":/translations/velta_es.qm"), QStringLiteral("qtbase_es")};
    case 3:
        return {QStringLiteral(":/translations/velta_en.qm"), {}};
    default:
        return {{}, QStringLiteral("qtbase_pt_BR")};
    }
}

} // namespace velta
