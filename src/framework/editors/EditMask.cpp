/*
 * Parses a mask once, in the constructor, into two parallel results: the Qt input mask and a list
 * of slots, one for each position of the shown text. The checks and the two conversions then walk
 * the slots by index and never look at the mask string again. This needs slot i to describe
 * character i of the shown text, so the case marks and '!', which take up no position, add no
 * slot.
 */
#include "framework/editors/EditMask.h"

#include <QStringList>

#include <algorithm>

namespace velta::framework::editors {

namespace {

// Characters with a meaning in a Qt input mask; as literals they need a '\'.
bool isQtMaskCharacter(QChar c)
{
    static const QString special = QStringLiteral("AaNnXx90DdHhBb#<>![]{}\\");
    return special.contains(c);
}

// The Qt mask character of a typed position, and whether it must be filled.
struct Position
{
    char qt;
    bool required;
};

bool typedPosition(QChar c, Position &position)
{
    switch (c.unicode()) {
    // The two digit marks change places: here '0' is the required digit and '9' the optional one,
    // while in a Qt mask '9' is required and '0' optional.
    case '0': position = {'9', true}; return true;
    case '9': position = {'0', false}; return true;
    case '#': position = {'#', false}; return true;
    case 'L': position = {'A', true}; return true;
    case 'l': position = {'a', false}; return true;
    case 'A': position = {'N', true}; return true;
    case 'a': position = {'n', false}; return true;
    case 'C': position = {'X', true}; return true;
    case 'c': position = {'x', false}; return true;
    default: return false;
    }
}

} // namespace

EditMask::EditMask(const QString &mask)
    : m_source(mask)
{
    // The mask part ends at the first ';' that is not escaped.
    qsizetype end = 0;
    // An escaped character is stepped over together with its '\'. A mask that ends in a single '\'
    // takes the index one past the size, hence the limit that follows.
    while (end < mask.size() && mask.at(end) != u';')
        end += mask.at(end) == u'\\' ? 2 : 1;
    end = qMin(end, mask.size());
    if (end < mask.size()) {
        const QStringList options = mask.mid(end + 1).split(u';');
        // For "99/99;0;*" the options are "0" and "*": literals are not stored and the blank is
        // '*'. Without options value(0) is an empty string, so literals are stored.
        m_saveLiterals = !options.value(0).startsWith(u'0');
        if (options.size() > 1 && !options.at(1).isEmpty())
            m_blank = options.at(1).at(0);
    }

    QString qt;
    bool expressible = true;
    const auto addLiteral = [&](QChar c) {
        // Qt would take the ';' as the end of the mask. The slots are still filled, but m_qtMask
        // stays empty.
        if (c == u';')
            expressible = false;
        if (isQtMaskCharacter(c))
            qt += u'\\';
        qt += c;
        m_slots.push_back({c, true, false});
    };
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = mask.at(i);
        Position position{};
        if (c == u'\\') {
            if (i + 1 < end)
                addLiteral(mask.at(++i));
        } else if (c == u'<' && i + 1 < end && mask.at(i + 1) == u'>') {
            // In a Qt mask '!' switches case conversion off; in the source mask the same character
            // asks for leading blanks, handled below.
            qt += u'!';
            ++i;
        } else if (c == u'<' || c == u'>') {
            qt += c;
        } else if (c == u'!') {
            m_leadingBlanks = true;
        } else if (c == u'_') {
            addLiteral(u' ');
        } else if (typedPosition(c, position)) {
            qt += QLatin1Char(position.qt);
            m_slots.push_back({QChar(), false, position.required});
        } else {
            addLiteral(c);
        }
    }
    const bool anyTyped = std::any_of(m_slots.begin(), m_slots.end(), [](const Slot &s) { return !s.literal; });
    // "99/99;0" gives "00/00;_". A mask of literals alone gets no Qt mask, as there is nothing to
    // type.
    if (expressible && anyTyped)
        m_qtMask = qt + u';' + m_blank;
}

bool EditMask::isBlank(const QString &shown) const
{
    for (int i = 0; i < length(); ++i) {
        // A shown text shorter than the mask counts as blank in the positions it lacks.
        if (m_slots[i].literal || i >= shown.size())
            continue;
        if (shown.at(i) != m_blank && shown.at(i) != u' ')
            return false;
    }
    return true;
}

bool EditMask::isComplete(const QString &shown) const
{
    if (isBlank(shown))
        return true;
    for (int i = 0; i < length(); ++i) {
        if (!m_slots[i].required)
            continue;
        if (i >= shown.size() || shown.at(i) == m_blank || shown.at(i) == u' ')
            return false;
    }
    return true;
}

QString EditMask::storedText(const QString &shown) const
{
    if (isBlank(shown))
        return {};
    // With the mask "99/99;0" the shown "12/3_" is collected as "123 " and stored as "123"; with
    // stored literals it becomes "12/3".
    QString stored;
    for (int i = 0; i < length(); ++i) {
        const Slot &slot = m_slots[i];
        if (slot.literal) {
            if (m_saveLiterals)
                stored += slot.ch;
            continue;
        }
        const QChar c = i < shown.size() ? shown.at(i) : m_blank;
        stored += c == m_blank ? QChar(u' ') : c;
    }
    // Just one side is trimmed: with '!' the blanks at the right stay in the value. The mask
    // "!999" stores "__7" as "7".
    if (m_leadingBlanks) {
        qsizetype first = 0;
        while (first < stored.size() && stored.at(first) == u' ')
            ++first;
        return stored.mid(first);
    }
    qsizetype last = stored.size();
    while (last > 0 && stored.at(last - 1) == u' ')
        --last;
    return stored.left(last);
}

QString EditMask::shownText(const QString &stored) const
{
    QString value = stored;
    // Puts back the blanks that storedText() cut off at the left, so the value lines up with the
    // right end: for "!999;0" the stored "7" becomes "  7" and is shown as "__7".
    if (!m_saveLiterals && m_leadingBlanks) {
        const auto typed = std::count_if(m_slots.begin(), m_slots.end(), [](const Slot &s) { return !s.literal; });
        if (value.size() < typed)
            value = QString(typed - value.size(), u' ') + value;
    }
    QString shown;
    qsizetype next = 0;
    for (const Slot &slot : m_slots) {
        if (slot.literal) {
            // For the mask "99/99" both "12/34" and "1234" are shown as "12/34": the '/' is
            // skipped in the first and not found in the second.
            shown += slot.ch;
            // A value stored with its literals has them in their places; skip them.
            if (m_saveLiterals && next < value.size() && value.at(next) == slot.ch)
                ++next;
            continue;
        }
        // A value that runs out leaves blanks; characters beyond the last slot are not shown.
        const QChar c = next < value.size() ? value.at(next++) : QChar(u' ');
        shown += c == u' ' ? m_blank : c;
    }
    return shown;
}

} // namespace velta::framework::editors
