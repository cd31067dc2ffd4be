/*
 * Keeps a widget's text in the current language through a small child object that holds the source
 * text and a callback. followLanguage() is the common path: it removes the follower kept under the
 * same kind, then creates a new one, whose constructor applies the translation at once. A later
 * LanguageChange event reaching the follower runs the same callback again. The label, button and
 * group box functions supply just the kind and the setter.
 */
#include "framework/core/TranslatedText.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>

namespace velta::framework::core {

namespace {

// A child of the widget: a widget hands the change of the language on to its children,
// objects as well as widgets, after its own changeEvent().
class TextFollower : public QObject
{
public:
    TextFollower(QWidget *widget, const char *context, const char *sourceText,
                 std::function<void(const QString &)> apply)
        : QObject(widget)
        , m_context(context)
        , m_sourceText(sourceText)
        , m_apply(std::move(apply))
    {
        // The callback runs before followLanguage() returns, so whatever it captures must be ready
        // by then.
        retranslate();
    }

    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            retranslate();
        return QObject::event(event);
    }

private:
    void retranslate() { m_apply(QCoreApplication::translate(m_context, m_sourceText)); }

    const char *m_context;
    const char *m_sourceText;
    std::function<void(const QString &)> m_apply;
};

} // namespace

void followLanguage(QWidget *widget, const char *kind, const char *context, const char *sourceText,
                    std::function<void(const QString &)> apply)
{
    const QString name = QStringLiteral("velta_text_") + QLatin1String(kind);
    // Null on the first call, which delete accepts. The search stops at direct children, so a
    // follower of the same kind inside a nested widget is left alone.
    delete widget->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    auto *follower = new TextFollower(widget, context, sourceText, std::move(apply));
    follower->setObjectName(name);
}

QLabel *translatedLabel(QWidget *parent, const char *context, const char *sourceText, QWidget *buddy)
{
    auto *label = new QLabel(parent);
    if (buddy)
        label->setBuddy(buddy);
    setTranslatedText(label, context, sourceText);
    return label;
}

void setTranslatedText(QLabel *label, const char *context, const char *sourceText)
{
    // The captured pointer needs no guard: the follower is a child of the label and goes with it.
    followLanguage(label, "text", context, sourceText, [label](const QString &text) { label->setText(text); });
}

void setTranslatedText(QAbstractButton *button, const char *context, const char *sourceText)
{
    followLanguage(button, "text", context, sourceText, [button](const QString &text) { button->setText(text); });
}

void setTranslatedTitle(QGroupBox *box, const char *context, const char *sourceText)
{
    followLanguage(box, "title", context, sourceText, [box](const QString &text) { box->setTitle(text); });
}

} // namespace velta::framework::core
