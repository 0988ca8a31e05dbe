#!/usr/bin/python3
"""Checks every sentence the game says (as SENTENCES, the game's own
printer of them, writes them) against how Japanese braille spells it, read
back from the cells the game's braille table gives by a chart of the test's
own (tests/e2e/support/braille_reader.py):

- the reading is the sentence's kana, save what the rules write otherwise:
  the long sound of an う or お column kana as ー, the particles は and へ (a
  word's last kana) as ワ and エ, blanks added between words (none lost),
  a kanji symbol left out before its reading;
- no long sound is left as ウ, no word of two kana or more ends in ハ or ヘ:
  a new word whose braille form the table does not know fails here.

usage: braille_spells_the_sentences.py SENTENCES SOURCE_ROOT
"""
import os
import subprocess
import sys

import louis

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e", "support"))
sys.path.insert(0, HERE)
import braille_reader  # noqa: E402
from braille_table_knows_the_words import chosen_table  # noqa: E402

LONG_BEFORE = ("ウ", "オ")  # the columns whose long sound is written ー
BREAKS = (" ", "、", "。")


def katakana(text):
    return "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in text)


def spoken_syllables(sentence):
    """The sentence as a reader should find it, syllable by syllable: kana
    in katakana, a kanji symbol and its blank left out, 、 and 。 as one."""
    text = katakana(sentence).replace("\u3000", " ")
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if "\u4e00" <= c <= "\u9fff":
            i += 2 if text[i + 1:i + 2] == " " else 1
            continue
        if c in "ャュョェ" and out:
            out[-1] += c
        else:
            out.append(c)
        i += 1
    return out


def departures(sentence, reading):
    """How the reading strays from the sentence, in words; none if it spells
    it as the rules do."""
    said = spoken_syllables(sentence)
    read = list(reading)
    wrong, a, b = [], 0, 0
    while a < len(said) or b < len(read):
        s = said[a] if a < len(said) else None
        r = read[b] if b < len(read) else None
        if s == r:
            a, b = a + 1, b + 1
            continue
        if r == " " and (s is None or s != " "):  # a blank added
            b += 1
            continue
        before = said[a - 1] if a else ""
        after = said[a + 1] if a + 1 < len(said) else " "
        if s == "ウ" and r == "ー" and braille_reader.vowel_of(before) in LONG_BEFORE:
            a, b = a + 1, b + 1
            continue
        if (s, r) in (("ハ", "ワ"), ("ヘ", "エ")) and before and before not in BREAKS and after in BREAKS:
            a, b = a + 1, b + 1
            continue
        wrong.append(f"{a + 1}音目: 「{s or 'なし'}」のはずが「{r or 'なし'}」")
        break
    for k, r in enumerate(read):
        if r == "ウ" and k and braille_reader.vowel_of(read[k - 1]) in LONG_BEFORE:
            wrong.append(f"「{read[k - 1]}ウ」の長音が長音符でなく ウ のまま")
    word = []
    for r in read + [" "]:
        if r in BREAKS:
            if len(word) > 1 and word[-1] in ("ハ", "ヘ"):
                wrong.append(f"「{''.join(word)}」の助詞が {word[-1]} のまま")
            word = []
        else:
            word.append(r)
    return wrong


def check_the_check():
    """The check itself tells a right spelling from each wrong one."""
    right = "1ギョー 1レツ クーラン"
    for wrong in ("1ギョウ 1レツ クーラン", "1ギョー 1レツ クウラン", "1ギョー1レツ クーラン"):
        if not departures("1ぎょう 1れつ くうらん", spoken_syllables(wrong)):
            sys.exit(f"判定が誤りを見逃します: {wrong}")
    if departures("1ぎょう 1れつ くうらん", spoken_syllables(right)) or \
            not departures("おてつきは 3かい", spoken_syllables("オテツキハ 3カイ")):
        sys.exit("判定が正しい綴りと助詞の ハ を見分けられません")


def main(printer, root):
    check_the_check()
    tables = [chosen_table(root)]
    sentences = subprocess.run([printer], check=True, capture_output=True, text=True).stdout.splitlines()
    if len(sentences) < 100:
        sys.exit(f"{printer} printed only {len(sentences)} sentences")
    failures = 0
    for sentence in sentences:
        cells = louis.translateString(tables, sentence).replace(" ", "\u2800")
        try:
            reading = braille_reader.read(cells)
        except braille_reader.Unreadable as error:
            print(f"「{sentence}」: {error}")
            failures += 1
            continue
        wrong = departures(sentence, reading)
        if wrong:
            print(f"「{sentence}」の点字 {cells} は「{''.join(reading)}」と読めます: " + "; ".join(wrong))
            failures += 1
    if failures:
        sys.exit(f"{failures} / {len(sentences)} の文が点字の表記に従っていません")
    print(f"ok: {len(sentences)} sentences read back as Japanese braille spells them")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
