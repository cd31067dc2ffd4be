#pragma once
// The language of the module's texts and of Qt's own dialogs. Numbers as the host passes
// them: 1 Portuguese (the source texts), 2 Spanish, 3 English. Translators are installed
// in the application, so every window built or retranslated afterwards speaks the language;
// open windows receive QEvent::LanguageChange.

namespace velta {

// Unknown numbers select Portuguese. False when a translation file could not be loaded
// (the texts then stay Portuguese).
bool selectLanguage(int language);
int currentLanguage();

} // namespace velta
