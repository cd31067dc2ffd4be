#pragma once
// Edit masks as screens write them on a field ("999/99", "99.999.999-9;0"), turned into a
// QLineEdit input mask, and the texts between what the edit box shows and what the field
// stores.
//
// A mask has up to three parts separated by ';': the mask, whether its literal characters
// are stored ("0": not stored; anything else or nothing: stored) and the character shown
// for an empty position (default '_'). Mask characters:
//   0 digit            9 digit, optional      # digit or sign, optional
//   L letter           l letter, optional
//   A letter or digit  a letter or digit, optional
//   C any character    c any character, optional
//   > upper case from here, < lower case, <> no case change
//   \ the next character is a literal
//   ! optional positions are blanks at the left of the stored text, not at the right
//   _ a blank literal (a space)
//   anything else is a literal.
// Qt cannot keep a ';' inside an input mask; a mask with a literal ';' is not applied
// (isEmpty(), the edit box then has no mask).

#include <QChar>
#include <QString>

#include <vector>

namespace velta::framework::editors {

class EditMask
{
public:
    EditMask() = default;
    explicit EditMask(const QString &mask);

    // The mask as the screen wrote it.
    const QString &source() const { return m_source; }
    // No mask to apply: none given, no position in it, or not expressible as a Qt mask.
    bool isEmpty() const { return m_qtMask.isEmpty(); }
    // The QLineEdit input mask, with the blank character after ';' ("" for isEmpty()).
    const QString &qtInputMask() const { return m_qtMask; }
    bool saveLiterals() const { return m_saveLiterals; }
    QChar blank() const { return m_blank; }
    // Number of positions (literals and typed characters) of the shown text.
    int length() const { return int(m_slots.size()); }

    // Nothing typed: every position that takes a character shows the blank.
    bool isBlank(const QString &shown) const;
    // Every required position of the shown text is filled, or nothing is typed at all.
    bool isComplete(const QString &shown) const;
    // The value to store for the text shown in the edit box (QLineEdit::displayText()):
    // a null string when nothing is typed; otherwise the typed characters, empty positions as
    // spaces, with the literals in their places when they are stored, trailing spaces removed
    // (leading ones with '!').
    QString storedText(const QString &shown) const;
    // The text to show for a stored value: the mask's literals in their places and the
    // value's characters in the positions between them, blanks where the value has none.
    // A stored value with literals may also lack them.
    QString shownText(const QString &stored) const;

private:
    struct Slot
    {
        QChar ch;              // the literal; unused for a typed position
        bool literal = false;
        bool required = false;
    };

    QString m_source;
    QString m_qtMask;
    std::vector<Slot> m_slots;
    bool m_saveLiterals = true;
    bool m_leadingBlanks = false;
    QChar m_blank = u'_';
};

} // namespace velta::framework::editors
