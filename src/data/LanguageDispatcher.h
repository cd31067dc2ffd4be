#pragma once
// The module's translation dispatcher: one active language for every screen (1 Portuguese,
// the base language; 2 Spanish; 3 English). Selecting a language installs the module's
// translations (":/translations/velta_es.qm", ":/translations/velta_en.qm") and Qt's own
// (qtbase_<lang>.qm from Qt's translations folder; Portuguese uses qtbase_pt_BR so that
// Qt's standard dialogs match the base language), removing the previous ones. A missing
// file is skipped. Screens retranslate on languageChanged().

#include <QObject>

#include <memory>
#include <vector>

class QTranslator;

namespace velta::data {

class LanguageDispatcher : public QObject
{
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LanguageDispatcher(QObject *parent = nullptr);
    ~LanguageDispatcher() override;

    int activeLanguage() const { return m_active; }
    // Any value but 2 and 3 selects Portuguese.
    void setActiveLanguage(int language);
    // The language names in their order: "Portuguese", "Spanish", "English".
    static QStringList languageNames();

signals:
    void languageChanged(int language);

private:
    void removeTranslators();

    int m_active = Portuguese;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};

} // namespace velta::data
