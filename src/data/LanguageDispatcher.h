#pragma once
// The module's translation dispatcher: one active language for every screen (1 Portuguese,
// the base language; 2 Spanish; 3 English). Selecting a language goes through the module's
// one language switch (velta::selectLanguage: the module's translations and Qt's own,
// replacing the previous ones). Screens retranslate on languageChanged().

#include <QObject>

namespace velta::data {

class LanguageDispatcher : public QObject
{
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LanguageDispatcher(QObject *parent = nullptr);
    // Leaves the texts in the base language when it had chosen another.
    ~LanguageDispatcher() override;

    int activeLanguage() const { return m_active; }
    // Any value but 2 and 3 selects Portuguese.
    void setActiveLanguage(int language);
    // The language names in their order: "Portuguese", "Spanish", "English".
    static QStringList languageNames();

signals:
    void languageChanged(int language);

private:
    int m_active = Portuguese;
};

} // namespace velta::data
