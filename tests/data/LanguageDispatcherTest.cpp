// The translation dispatcher's language rule.
#include "data/LanguageDispatcher.h"
#include "translations/Language.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using velta::data::LanguageDispatcher;

namespace {

// Catches an unknown language number kept as active (the screens would find no
// translation) and a change not announced to the screens.
TEST(LanguageDispatcherTest, UnknownLanguagesFallBackToPortuguese)
{
    LanguageDispatcher dispatcher;
    QList<int> announced;
    QObject::connect(&dispatcher, &LanguageDispatcher::languageChanged, [&announced](int l) { announced << l; });
    EXPECT_EQ(dispatcher.activeLanguage(), 1);
    dispatcher.setActiveLanguage(2);
    dispatcher.setActiveLanguage(3);
    dispatcher.setActiveLanguage(7);
    dispatcher.setActiveLanguage(0);
    EXPECT_EQ(announced, (QList<int>{2, 3, 1, 1}));
    EXPECT_EQ(dispatcher.activeLanguage(), 1);
    EXPECT_EQ(LanguageDispatcher::languageNames(), (QStringList{"Portuguese", "Spanish", "English"}));
}

// Catches a language switch of the dispatcher's own beside the module's: its choice is the
// module's language (texts and currentLanguage()), and freeing it leaves the base language.
TEST(LanguageDispatcherTest, SwitchesTheModulesLanguage)
{
    const auto text = [] { return QCoreApplication::translate("velta::screens::query::TF_ConsultaOrdensVenda", "Produção"); };
    {
        LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(3);
        EXPECT_EQ(velta::currentLanguage(), 3);
        EXPECT_EQ(text(), QStringLiteral("Production"));
        dispatcher.setActiveLanguage(2);
        EXPECT_EQ(velta::currentLanguage(), 2);
        EXPECT_EQ(text(), QStringLiteral("Producción"));
    }
    EXPECT_EQ(velta::currentLanguage(), 1);
    EXPECT_EQ(text(), QStringLiteral("Produção"));
}

} // namespace
