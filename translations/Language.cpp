#include "translations/Language.h"

#include "translations/TranslationFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace velta {

namespace {

struct Installed
{
    std::unique_ptr<QTranslator> module;
    std::unique_ptr<QTranslator> qt;
    int language = 1;
};

Installed &installed()
{
    static Installed state;
    return state;
}

// Null when there is no file or it cannot be loaded.
std::unique_ptr<QTranslator> install(const QString &file, const QString &directory)
{
    if (file.isEmpty())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, directory))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

bool selectLanguage(int language)
{
    if (language < 1 || language > 3)
        language = 1;
    Installed &state = installed();
    // Before the translators change: windows that handle the change at once already read
    // the new language's locale.
    state.language = language;
    if (state.module)
        QCoreApplication::removeTranslator(state.module.get());
    if (state.qt)
        QCoreApplication::removeTranslator(state.qt.get());
    const TranslationFiles files = translationFiles(language);
    state.module = install(files.module, {});
    // A missing system file only leaves Qt's buttons in English.
    state.qt = install(files.qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return files.module.isEmpty() || state.module;
}

int currentLanguage()
{
    return installed().language;
}

QLocale languageLocale()
{
    static const QLocale locales[] = {
        QLocale(QLocale::Portuguese, QLocale::Brazil),
        QLocale(QLocale::Spanish, QLocale::Spain),
        QLocale(QLocale::English, QLocale::UnitedStates),
    };
    return locales[installed().language - 1];
}

} // namespace velta
