/*
 * The displayed text is the number's store: value() parses it on each call, and setValue() only
 * writes new text. Typed characters pass from keyPressEvent() to a digit, separator or sign
 * routine, which edits through QLineEdit so that the validator, textChanged and textEdited follow.
 * m_lastValue remembers the last parsed number, to tell real changes from mere respelling and to
 * survive a change of separators. Leaving first runs leaveCheck(), then focusOutEvent() normalises
 * the text; without focus, paintEvent() draws a grouped form that never enters text().
 */
#include "framework/core/NumEdit.h"

#include "framework/core/DialogService.h"
#include "framework/core/Formats.h"
#include "framework/core/LeaveChecks.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

namespace velta::framework::core {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// QLineEdit's own horizontal text margin.
constexpr int HorizontalMargin = 2;

} // namespace

// Keeps pasted and dropped text to what typing accepts: digits, one decimal separator with
// at most Decimals digits after it, "-" in front. Typed keys are filtered before they get
// here; setText() is not validated.
class TNumEdit::Validator : public QValidator
{
public:
    explicit Validator(TNumEdit *edit)
        : QValidator(edit)
        , m_edit(edit)
    {
    }

    // Cleans the text instead of refusing it for a stray character, and moves the caret back by
    // one for each character dropped before it. With "," as separator and two decimals, "1.234,56"
    // with the caret at 8 becomes "1234,56" with the caret at 7.
    State validate(QString &input, int &pos) const override
    {
        const QChar separator = m_edit->decimalSeparator();
        QString kept;
        int keptPos = pos;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (isAsciiDigit(c) || c == separator || (c == u'-' && kept.isEmpty()))
                kept += c;
            else if (i < pos)
                --keptPos;
        }
        // Cutting the surplus could silently change the number, so QLineEdit takes back the whole
        // edit: "1,2,3" is not pasted at all.
        if (kept.count(separator) > 1 || m_edit->digitsAfterSeparator(kept) > m_edit->decimals()
            || (m_edit->decimals() == 0 && kept.contains(separator)))
            return Invalid;
        input = kept;
        pos = std::max(0, keptPos);
        return Acceptable;
    }

private:
    TNumEdit *m_edit;
};

TNumEdit::TNumEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new Validator(this));
    // Set before textChanged is connected, so the initial zero announces nothing.
    setText(editText());
    connect(this, &QLineEdit::textChanged, this, &TNumEdit::textChangedInternally);
    connect(this, &QLineEdit::textEdited, this, [this] { valueEdited(); });
    // The lambda makes the virtual call when the check runs, so a subclass's override is used
    // although the base constructor registers it.
    framework::core::LeaveChecks::setCheck(this, [this] { return leaveCheck(); });
}

TNumEdit::~TNumEdit() = default;

QLocale TNumEdit::numberLocale() const
{
    // A locale merely inherited from the parent does not set this attribute, so it does not
    // displace the module's language.
    return testAttribute(Qt::WA_SetLocale) ? locale() : languageLocale();
}

QChar TNumEdit::decimalSeparator() const
{
    const QString point = numberLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.at(0);
}

double TNumEdit::valueOf(const QString &text, const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    const QChar separator = point.isEmpty() ? QChar(u'.') : point.at(0);
    QString digits;
    bool separatorSeen = false;
    for (const QChar c : text) {
        if (isAsciiDigit(c)) {
            digits += c;
        } else if (c == separator && !separatorSeen) {
            digits += u'.';
            separatorSeen = true;
        }
    }
    const double magnitude = digits.toDouble();  // 0 when there is no digit
    return text.startsWith(u'-') ? -magnitude : magnitude;
}

double TNumEdit::value() const
{
    return valueOf(text(), numberLocale());
}

// Decimals beyond m_decimals are lost here, since value() reads the text back. The range is not
// checked until the user leaves.
void TNumEdit::setValue(double value)
{
    setText(framework::core::Formats::formatNumber(value, m_decimals, false, numberLocale()));
}

void TNumEdit::setDecimals(int decimals)
{
    decimals = std::clamp(decimals, 0, 15);
    if (decimals == m_decimals)
        return;
    const double current = value();
    m_decimals = decimals;
    setValue(current);
}

void TNumEdit::setShowSeparator(bool show)
{
    m_showSeparator = show;
    update();
}

// Both bounds are included. One nonzero bound switches the range on, so set both: 0 to 100 accepts
// 0 and 100.
bool TNumEdit::inRange() const
{
    const double v = value();
    return !hasRange() || (v >= m_minValue && v <= m_maxValue);
}

QString TNumEdit::editText() const
{
    return framework::core::Formats::formatNumber(value(), m_decimals, false, numberLocale());
}

QString TNumEdit::unfocusedText() const
{
    return framework::core::Formats::formatNumber(value(), m_decimals, m_showSeparator, numberLocale());
}

void TNumEdit::valueEdited()
{
}

bool TNumEdit::leaveCheck()
{
    if (inRange())
        return true;
    if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::OnOutOfRange)))
        emit OnOutOfRange();
    else
        framework::core::Dialogs::beep();
    // Comes after the signal so that the selection covers whatever text a handler has set.
    selectAll();
    return false;
}

void TNumEdit::textChangedInternally()
{
    const double v = value();
    if (v != m_lastValue) {
        // Stored before the signal, so a slot that calls setValue() is compared with the current
        // number. Going from "1,5" to "1,50" emits nothing.
        m_lastValue = v;
        emit valueChanged(v);
    }
    if (!hasFocus())
        update();
}

int TNumEdit::digitsAfterSeparator(const QString &text) const
{
    const qsizetype at = text.indexOf(decimalSeparator());
    if (at < 0)
        return 0;
    return int(std::count_if(text.begin() + at + 1, text.end(), isAsciiDigit));
}

// Only previews the edit; the box is unchanged. In "-12" with the caret at 0, a typed 5 goes to
// position 1 and gives "-512"; if the selection includes the sign, the insertion starts at 0.
QString TNumEdit::afterInsertion(const QString &inserted, int *position) const
{
    const QString current = text();
    int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = hasSelectedText() ? int(selectedText().size()) : 0;
    const QString remaining = current.left(start) + current.mid(start + length);
    if (start == 0 && remaining.startsWith(u'-'))
        start = 1;
    *position = start;
    return remaining.left(start) + inserted + remaining.mid(start);
}

void TNumEdit::typeAccepted(const QString &typed)
{
    // Refused when it leaves more digits behind the separator than Decimals allows and
    // more than there were (a digit typed in front of the separator is always welcome).
    int at = 0;
    const int after = digitsAfterSeparator(afterInsertion(typed, &at));
    if (after > m_decimals && after > digitsAfterSeparator(text())) {
        framework::core::Dialogs::beep();
        return;
    }
    // Moves the caret past a leading sign. With a selection this must not run: it would deselect,
    // and insert() would no longer replace the selected text.
    if (!hasSelectedText())
        setCursorPosition(at);
    insert(typed);
}

void TNumEdit::typeDecimalSeparator()
{
    if (m_decimals == 0) {
        framework::core::Dialogs::beep();
        return;
    }
    const QChar separator = decimalSeparator();
    const qsizetype existing = text().indexOf(separator);
    // A separator inside the selection is about to be replaced, so it does not count as present.
    // Otherwise, in "12,50" the caret just moves to 3.
    const bool selectionHoldsIt = hasSelectedText() && existing >= selectionStart()
                                  && existing < selectionStart() + selectedText().size();
    if (existing >= 0 && !selectionHoldsIt)
        setCursorPosition(int(existing) + 1);
    else
        typeAccepted(QString(separator));
}

// Flips the sign even when everything is selected, rather than replacing the selection, and keeps
// the caret beside the same digit: "12" with the caret at 2 becomes "-12" with the caret at 3.
void TNumEdit::toggleSign()
{
    // Edited through the undo-aware calls so that the change counts as the user's.
    const int caret = cursorPosition();
    if (text().startsWith(u'-')) {
        setSelection(0, 1);
        del();
        setCursorPosition(std::max(0, caret - 1));
    } else {
        deselect();
        setCursorPosition(0);
        insert(QStringLiteral("-"));
        setCursorPosition(caret + 1);
    }
}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Arrows, Backspace and shortcuts such as paste stay with QLineEdit; pasted text then meets
    // the validator.
    if (isReadOnly() || command || typed.isEmpty() || !typed.at(0).isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = typed.at(0);
    if (isAsciiDigit(c))
        typeAccepted(QString(c));
    else if (c == u',' || c == u'.')
        typeDecimalSeparator();
    else if (c == u'-')
        toggleSign();
    else
        framework::core::Dialogs::beep();
    event->accept();
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    // A message box or pop-up gives the focus back: the typing stays as it is meanwhile.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        // Done before the base handler, so slots of editingFinished(), which it can emit, read the
        // normal form.
        const QString normal = editText();
        if (text() != normal)
            setText(normal);
    }
    QLineEdit::focusOutEvent(event);
    update();
}

void TNumEdit::paintEvent(QPaintEvent *event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    // Uses the same margins as QLineEdit, so the text does not shift sideways when the focus
    // changes.
    area = area.marginsRemoved(textMargins()).adjusted(HorizontalMargin, 0, -HorizontalMargin, 0);
    painter.setClipRect(area);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::Text));
    painter.drawText(area, Qt::AlignVCenter | (alignment() & Qt::AlignHorizontal_Mask),
                     unfocusedText());
}

// Uses m_lastValue because value() would already parse with the new separator: "1234,50" read with
// "." would become 123450.
void TNumEdit::changeEvent(QEvent *event)
{
    // The text is still in the old locale's separators.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::LanguageChange)
        setValue(m_lastValue);
    QLineEdit::changeEvent(event);
}

} // namespace velta::framework::core
