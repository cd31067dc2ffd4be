#pragma once
// TNumEdit: an edit box for a floating-point value.
//
// While focused the text is the value with exactly Decimals decimals and no thousands
// separators; without focus the box paints the value with thousands separators (when
// ShowSeparator is set), aligned as Alignment says, grey when disabled. Typing accepts
// digits, one decimal separator ("," and "." both mean the locale's; refused when Decimals
// is 0; when a separator is already there the caret jumps behind it), at most Decimals
// digits after it, and "-", which toggles the sign wherever the caret is; any other
// character beeps and is dropped. Pasted text keeps only what typing would accept.
// Separators are those of the module's language (Language.h), not the machine's, unless a
// locale is set on the box itself (setLocale).
//
// Leaving the field with a value outside MinValue..MaxValue (both 0: no range) emits
// OnOutOfRange, or beeps when nothing is connected, selects the text and keeps the focus:
// the check is the field's leave check (LeaveChecks.h), so it also stops a button, menu
// item or shortcut that the user reaches for meanwhile.
//
// For a data-bound twin: valueEdited() runs after every change the user makes and
// leaveCheck() when the user leaves (override it to write the value into the field before
// the range check, and to refuse values the field rejects).

#include <QLineEdit>

namespace velta::framework::core {

class TNumEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(double Value READ value WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(int Decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool ShowSeparator READ showSeparator WRITE setShowSeparator)
    Q_PROPERTY(double MaxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(double MinValue READ minValue WRITE setMinValue)

public:
    explicit TNumEdit(QWidget *parent = nullptr);
    ~TNumEdit() override;

    // The value read from the text: its digits and first decimal separator, negative when
    // the text starts with "-"; 0 for a text without digits.
    double value() const;
    void setValue(double value);

    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);  // 0 to 15
    bool showSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool show);
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double value) { m_maxValue = value; }
    double minValue() const { return m_minValue; }
    void setMinValue(double value) { m_minValue = value; }

    bool hasRange() const { return m_minValue != 0.0 || m_maxValue != 0.0; }
    bool inRange() const;

    // The texts of the two forms: while focused, and painted without focus.
    QString editText() const;
    QString unfocusedText() const;

    // Reads a value from a text the way value() does, with the locale's decimal separator.
    static double valueOf(const QString &text, const QLocale &locale);

Q_SIGNALS:
    void valueChanged(double value);
    void OnOutOfRange();

protected:
    // The user changed the text (typing, sign toggle, paste, cut, undo).
    virtual void valueEdited();
    // The user leaves the field: false (or an exception) keeps the focus here. The base
    // refuses a value out of range.
    virtual bool leaveCheck();

    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class Validator;

    void typeAccepted(const QString &typed);  // a digit or the separator
    void typeDecimalSeparator();
    void toggleSign();
    // The text after replacing the selection (or inserting at the caret) with the text;
    // the insertion never goes in front of the sign.
    QString afterInsertion(const QString &inserted, int *position) const;
    int digitsAfterSeparator(const QString &text) const;
    void textChangedInternally();
    QChar decimalSeparator() const;
    // The module's language's locale, or the one set on the box itself.
    QLocale numberLocale() const;

    int m_decimals = 2;
    bool m_showSeparator = true;
    double m_maxValue = 0.0;
    double m_minValue = 0.0;
    double m_lastValue = 0.0;
};

} // namespace velta::framework::core
