#include "data/LanguageDispatcher.h"

#include "translations/Language.h"

#include <QStringList>

namespace velta::data {

LanguageDispatcher::LanguageDispatcher(QObject *parent)
    : QObject(parent)
{
}

LanguageDispatcher::~LanguageDispatcher()
{
    if (m_active != Portuguese)
        selectLanguage(Portuguese);
}

QStringList LanguageDispatcher::languageNames()
{
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language != Spanish && language != English)
        language = Portuguese;
    // A translation that cannot be loaded leaves the texts in Portuguese; the screens
    // still hear of the change.
    selectLanguage(language);
    m_active = language;
    emit languageChanged(language);
}

} // namespace velta::data
