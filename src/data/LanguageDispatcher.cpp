#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace velta::data {

LanguageDispatcher::LanguageDispatcher(QObject *parent)
    : QObject(parent)
{
}

LanguageDispatcher::~LanguageDispatcher()
{
    removeTranslators();
}

QStringList LanguageDispatcher::languageNames()
{
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

void LanguageDispatcher::removeTranslators()
{
    for (const auto &translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
    m_installed.clear();
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language != Spanish && language != English)
        language = Portuguese;
    removeTranslators();
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QStringList files;
    switch (language) {
    case Spanish:
        files << QStringLiteral(":/translations/velta_es.qm") << qtFolder + QStringLiteral("/qtbase_es.qm");
        break;
    case English:
        files << QStringLiteral(":/translations/velta_en.qm") << qtFolder + QStringLiteral("/qtbase_en.qm");
        break;
    default:
        files << qtFolder + QStringLiteral("/qtbase_pt_BR.qm");
        break;
    }
    for (const QString &file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file) && QCoreApplication::installTranslator(translator.get()))
            m_installed.push_back(std::move(translator));
    }
    m_active = language;
    emit languageChanged(language);
}

} // namespace velta::data
