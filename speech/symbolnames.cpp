/*
 * Gives a character a name that can be told apart by ear. The kana tests come first and name the
 * script; anything else is looked up in the table of kanji readings, and a character not found
 * there is returned unchanged.
 */
#include "speech/symbolnames.h"

#include <array>
#include <utility>

namespace {

// Each kanji as it is read in its proverb: 暑さ寒さも彼岸まで is
// あつささむさもひがんまで, 笑う門には福来たる is わらうかどにはふくきたる.
constexpr std::array<std::pair<char16_t, std::u16string_view>, 8> KanjiReadings{{
    {u'暑', u"あつ"},
    {u'寒', u"さむ"},
    {u'彼', u"ひ"},
    {u'岸', u"がん"},
    {u'笑', u"わら"},
    {u'門', u"かど"},
    {u'福', u"ふく"},
    {u'来', u"き"},
}};

// さ (U+3055) falls in this range and サ (U+30B5) in the next; the two do not overlap.
bool isHiragana(char16_t c) { return c >= u'\u3041' && c <= u'\u309F'; }
bool isKatakana(char16_t c) { return c >= u'\u30A1' && c <= u'\u30FF'; }

} // namespace

std::u16string_view kanjiReading(char16_t kanji)
{
    for (const auto &[character, reading] : KanjiReadings)
        if (character == kanji)
            return reading;
    // An empty view means no reading. The views point at string literals, so they stay valid after
    // the call.
    return {};
}

std::u16string spokenSymbolName(char16_t symbol)
{
    const std::u16string character(1, symbol);
    if (isHiragana(symbol))
        return u"ひらがなの " + character;
    if (isKatakana(symbol))
        return u"カタカナの " + character;
    const std::u16string_view reading = kanjiReading(symbol);
    return reading.empty() ? character : character + u" " + std::u16string(reading);
}
