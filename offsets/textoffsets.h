#pragma once

#include <optional>

// How a screen reader names places in a box's text, on the bus and through
// Qt's text interface alike: offsets from 0 (before the first character) to
// the text's length (after the last), -1 for the end of the text and -2 for
// the caret. The guard in front of Qt's bridge judges a reader's calls by
// these rules and the boxes answer by them, so a call the guard lets
// through is one a box can answer.
namespace TextOffsets {

constexpr int End = -1;
constexpr int Caret = -2;

// The longest text a box holds (QLineEdit's own limit), and so the longest
// a reader may write or ask about.
constexpr int LongestText = 32767;

// A stretch of the text, from start up to (not including) end.
struct Stretch {
    int start = 0;
    int end = 0;
    friend bool operator==(const Stretch &, const Stretch &) = default;
};

// Whether offset is a place in a text of `length` characters.
bool isPlace(int offset, int length);
// Whether a reader's offset names a place where it asks for a unit of text
// around it: a place, the end or the caret.
bool namesPlace(int offset, int length);
// The place such an offset names, the caret standing at `caret`.
std::optional<int> placeNamed(int offset, int length, int caret);
// Whether start..end is a stretch of the text: both places, start first.
bool isStretch(int start, int end, int length);
// What a reader reads by start..end: from a place up to end, -1 for the end
// of the text. An end past the text reads up to its end, as a reader reads
// the character at the caret with the caret at the end. Nothing where end
// comes before start.
std::optional<Stretch> stretchRead(int start, int end, int length);

} // namespace TextOffsets
