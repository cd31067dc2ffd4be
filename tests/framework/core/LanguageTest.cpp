#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

using namespace velta::framework::core;

using namespace velta;

namespace {

class LanguageTest : public ::testing::Test
{
protected:
    void TearDown() override { selectLanguage(1); }
};

// Catches the translation resources dropped by the linker from the static library.
TEST_F(LanguageTest, CompiledTranslationsAreInTheBinary)
{
    EXPECT_TRUE(QFile(":/translations/velta_es.qm").exists());
    EXPECT_TRUE(QFile(":/translations/velta_en.qm").exists());
}

struct LanguageCase
{
    int language;
    const char *confirmation;
    const char *warning;
    const char *unknownError;
    const char *qtYes;  // Qt's own button text, from the system's translations
};

// Catches texts (ours and Qt's dialog buttons) that do not switch with the language, and
// an unknown number that leaves the previous language in place.
TEST_F(LanguageTest, SwitchesTheTextsOfTheModule)
{
    const LanguageCase cases[] = {
        {3, ".:: Confirmation ::.", ".:: Warning ::.", "Unknown error.", "&Yes"},
        {2, ".:: Confirmación ::.", ".:: Advertencia ::.", "Error desconocido.", "&Sí"},
        {1, ".:: Confirmação ::.", ".:: Advertência ::.", "Erro desconhecido.", "&Sim"},
        {9, ".:: Confirmação ::.", ".:: Advertência ::.", "Erro desconhecido.", "&Sim"},
    };
    for (const LanguageCase &c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_TRUE(selectLanguage(c.language));
        EXPECT_EQ(Dialogs::confirmationCaption(), QString::fromUtf8(c.confirmation));
        EXPECT_EQ(Dialogs::warningCaption(), QString::fromUtf8(c.warning));
        EXPECT_EQ(exceptionMessage(std::make_exception_ptr(42)), QString::fromUtf8(c.unknownError));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(c.qtYes));
    }
    EXPECT_EQ(currentLanguage(), 1);
}

} // namespace
