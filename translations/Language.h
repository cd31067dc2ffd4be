#pragma once
// The language of the module's texts and of Qt's own dialogs. Numbers as the host passes
// them: 1 Portuguese (the source texts), 2 Spanish, 3 English. Translators are installed
// in the application, so every window built or retranslated afterwards speaks the language;
// open windows receive QEvent::LanguageChange.
//
// Numbers and dates follow the language too, never the machine's locale: languageLocale()
// is the locale whose separators and names every formatter of the module uses by default.

#include <QLocale>

namespace velta {

// Unknown numbers select Portuguese. False when a translation file could not be loaded
// (the texts then stay Portuguese).
bool selectLanguage(int language);
int currentLanguage();

// The locale of the current language: pt_BR ("1.234,56"), es_ES ("1.234,56") or en_US
// ("1,234.56").
QLocale languageLocale();

} // namespace velta
