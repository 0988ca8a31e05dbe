/*
 * Chooses what to say for one character by its script: kana get the script's name in front, listed
 * kanji get their reading behind, and the rest pass through alone. The readings are a fixed table,
 * searched in order.
 */
#include "speech/symbolnames.h"

#include "speech/vocabulary.h"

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

bool isHiragana(char16_t c) { return c >= u'\u3041' && c <= u'\u309F'; }
bool isKatakana(char16_t c) { return c >= u'\u30A1' && c <= u'\u30FF'; }

std::u16string_view viewOf(QStringView word)
{
    // Borrows the word's characters without copying, so the view must not outlive them.
    return {word.utf16(), size_t(word.size())};
}

// Two words said one after another.
std::u16string inARow(std::u16string_view first, std::u16string_view second)
{
    return std::u16string(first) + std::u16string(viewOf(Vocabulary::Gap)) + std::u16string(second);
}

} // namespace

std::u16string_view kanjiReading(char16_t kanji)
{
    for (const auto &[character, reading] : KanjiReadings)
        if (character == kanji)
            return reading;
    // The empty view is how spokenSymbolName learns that a character has no reading; views from
    // the table point at literals and stay valid.
    return {};
}

std::u16string spokenSymbolName(char16_t symbol)
{
    const std::u16string character(1, symbol);
    if (isHiragana(symbol))
        return inARow(viewOf(Vocabulary::Hiragana), character);
    if (isKatakana(symbol))
        return inARow(viewOf(Vocabulary::Katakana), character);
    const std::u16string_view reading = kanjiReading(symbol);
    return reading.empty() ? character : inARow(character, reading);
}
