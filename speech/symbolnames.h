#pragma once

#include <string>
#include <string_view>

// What a screen reader should say for a symbol, so that each of a puzzle's
// nine sounds different even in a voice that cannot read kanji: a kana says
// which script it is in (さ "ひらがなの さ", サ "カタカナの サ"), a kanji
// gives its reading in its proverb (暑 "暑 あつ", as in あつささむさも...).
// Any other character is said as it is.
std::u16string spokenSymbolName(char16_t symbol);

// How a kanji of the proverbs is read in its proverb (暑 "あつ"); nothing
// for any other character.
std::u16string_view kanjiReading(char16_t kanji);
