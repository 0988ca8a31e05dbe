#pragma once

#include <QAccessible>
#include <QString>

// The characters, words, sentences and lines of a one-line box's text, as a
// screen reader steps through them (Orca's Ctrl+Left and Right, its flat
// review by word). Qt 6.4's own stepping spins for ever at the end of a
// text, and at its start when it begins with a space, a sign or kana.
namespace TextUnits {

// A stretch of the text, from start up to (not including) end. Both are -1
// where there is none: before the first unit, after the last, or at an
// offset outside the text.
struct Unit {
    int start = -1;
    int end = -1;
    friend bool operator==(const Unit &, const Unit &) = default;
};

// The unit holding the character at offset. A word runs from its first
// letter to the next word's first letter, taking the spaces and signs after
// it, as AT-SPI's word start boundary has it; whatever comes before the
// first word is a unit of its own. So at the end of the text (offset equal
// to its length) the last word and the last sentence still run on, and the
// word just typed is found there; but a character ends where the next
// begins, and the end is past the last one: no character stands there.
Unit unitAt(const QString &text, int offset, QAccessible::TextBoundaryType type);
// The unit just before, and just after, the one holding offset: at the end
// of the text, the word before the last, but the last character.
Unit unitBefore(const QString &text, int offset, QAccessible::TextBoundaryType type);
Unit unitAfter(const QString &text, int offset, QAccessible::TextBoundaryType type);

} // namespace TextUnits
