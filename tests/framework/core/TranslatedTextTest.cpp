// Texts of widgets that follow the language by themselves.
#include "framework/core/TranslatedText.h"
#include "translations/Language.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace velta::framework::core;

using namespace velta;

namespace {

class TranslatedTextTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        selectLanguage(1);
        QApplication::processEvents();
    }
};

// Catches a text that stays in the language it was made in when the user switches (a label
// deep inside a group, a check box, a group's title), and a text set again whose first
// source still comes back on the next change of the language.
TEST_F(TranslatedTextTest, TextsFollowTheLanguage)
{
    QWidget window;
    auto *box = new QGroupBox(&window);
    auto *layout = new QVBoxLayout(box);
    auto *check = new QCheckBox(box);
    QLabel *label = translatedLabel(box, "velta::framework::core::Dialogs", QT_TRANSLATE_NOOP("velta::framework::core::Dialogs", ".:: Confirmação ::."), check);
    layout->addWidget(label);
    layout->addWidget(check);
    setTranslatedTitle(box, "velta::framework::core::Dialogs", QT_TRANSLATE_NOOP("velta::framework::core::Dialogs", ".:: Advertência ::."));
    setTranslatedText(check, "velta::framework::core::Dialogs", QT_TRANSLATE_NOOP("velta::framework::core::Dialogs", ".:: Confirmação ::."));
    setTranslatedText(check, "velta::framework::core::Dialogs", QT_TRANSLATE_NOOP("velta::framework::core::Dialogs", ".:: Advertência ::."));
    EXPECT_EQ(label->buddy(), check);

    struct Case
    {
        int language;
        const char *confirmation;
        const char *warning;
    };
    const Case cases[] = {
        {1, ".:: Confirmação ::.", ".:: Advertência ::."},
        {3, ".:: Confirmation ::.", ".:: Warning ::."},
        {2, ".:: Confirmación ::.", ".:: Advertencia ::."},
        {1, ".:: Confirmação ::.", ".:: Advertência ::."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(selectLanguage(c.language));
        QApplication::processEvents(); // the windows hear of the change through posted events
        EXPECT_EQ(label->text(), QString::fromUtf8(c.confirmation));
        EXPECT_EQ(box->title(), QString::fromUtf8(c.warning));
        EXPECT_EQ(check->text(), QString::fromUtf8(c.warning));
    }
}

} // namespace
