#pragma once
// Texts of widgets that follow the language. The widget keeps the source text with its
// translation context (as QT_TR_NOOP or QT_TRANSLATE_NOOP mark it), shows the translation
// now and again on every change of the language. A big screen built in code thus sets each
// text once, where it creates the widget, and its retranslateUi() keeps only what is not
// one widget's text (tab titles, the items of a list):
//
//   m_lbShipper = translatedLabel(page, "velta::screens::export_order::VendaPanel", QT_TR_NOOP("Shipper"), mmShipper);
//   setTranslatedTitle(gbComissao, "velta::screens::export_order::VendaPanel", QT_TR_NOOP("Comissão"));
//
// The context and the source text are kept, not copied: string literals. Setting a text of
// the same kind again replaces the earlier one.

#include <functional>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QString;
class QWidget;

namespace velta::framework::core {

// A label with the translated text, the buddy's shortcut label when a buddy is given.
QLabel *translatedLabel(QWidget *parent, const char *context, const char *sourceText, QWidget *buddy = nullptr);
void setTranslatedText(QLabel *label, const char *context, const char *sourceText);
void setTranslatedText(QAbstractButton *button, const char *context, const char *sourceText);
void setTranslatedTitle(QGroupBox *box, const char *context, const char *sourceText);

// The general form: apply() gets the translation now and on every change of the language
// while `widget` exists; `kind` names the text of the widget it sets (another call of the
// same kind replaces this one).
void followLanguage(QWidget *widget, const char *kind, const char *context, const char *sourceText,
                    std::function<void(const QString &)> apply);

} // namespace velta::framework::core
