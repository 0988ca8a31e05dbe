#!/usr/bin/python3
"""Reads six-dot Japanese braille back as a braille reader does, with a
chart of its own built from the kana chart (not from the game's table): the
vowels in dots 1, 2, 4, each row's consonant dots added, the signs put
before a kana (voiced 5, half-voiced 6, yōon 4, 45, 46), the number sign
3456 and the foreign-letter sign 56 with the letters after them, the
capital sign 6, the connector 36, 、 and 。 with their blanks.

read(cells) gives the reading in katakana (ー for the long vowel sign, a
blank as a space, digits and Latin letters as they are); a cell it cannot
read raises Unreadable. vowel_of(kana) says a kana's column.

usage: braille_reader.py CELLS   (prints the reading)
"""
import sys

VOWELS = {"ア": (1,), "イ": (1, 2), "ウ": (1, 4), "エ": (1, 2, 4), "オ": (2, 4)}
ROWS = {  # each row's consonant dots, added to the vowel's
    "": (), "カキクケコ": (6,), "サシスセソ": (5, 6), "タチツテト": (3, 5), "ナニヌネノ": (3,),
    "ハヒフヘホ": (3, 6), "マミムメモ": (3, 5, 6), "ラリルレロ": (5,),
}
ODD = {"ヤ": (3, 4), "ユ": (3, 4, 6), "ヨ": (3, 4, 5), "ワ": (3,), "ヲ": (3, 5), "ン": (3, 5, 6),
       "ッ": (2,), "ー": (2, 5)}
VOICED = {"カ": "ガ", "キ": "ギ", "ク": "グ", "ケ": "ゲ", "コ": "ゴ", "サ": "ザ", "シ": "ジ", "ス": "ズ",
          "セ": "ゼ", "ソ": "ゾ", "タ": "ダ", "チ": "ヂ", "ツ": "ヅ", "テ": "デ", "ト": "ド", "ハ": "バ",
          "ヒ": "ビ", "フ": "ブ", "ヘ": "ベ", "ホ": "ボ", "ウ": "ヴ"}
HALF_VOICED = {"ハ": "パ", "ヒ": "ピ", "フ": "プ", "ヘ": "ペ", "ホ": "ポ"}
# yōon: the sign 4 before the row's a, u, o kana (キャ is 4 and カ); before
# セ and テ, シェ and チェ
YOON = {"カ": "キャ", "ク": "キュ", "コ": "キョ", "サ": "シャ", "ス": "シュ", "ソ": "ショ", "セ": "シェ",
        "タ": "チャ", "ツ": "チュ", "ト": "チョ", "テ": "チェ", "ナ": "ニャ", "ヌ": "ニュ", "ノ": "ニョ",
        "ハ": "ヒャ", "フ": "ヒュ", "ホ": "ヒョ", "マ": "ミャ", "ム": "ミュ", "モ": "ミョ", "ラ": "リャ",
        "ル": "リュ", "ロ": "リョ"}
LETTERS = "abcdefghij"  # a to j; k to t add dot 3; u v x y z add 3 and 6; w alone
NUMBER, FOREIGN, CAPITAL, CONNECTOR, VOICING, HALF, YOON4 = (3, 4, 5, 6), (5, 6), (6,), (3, 6), (5,), (6,), (4,)
COMMA, PERIOD = (5, 6), (2, 5, 6)


class Unreadable(ValueError):
    pass


def cell(dots):
    return chr(0x2800 + sum(1 << (d - 1) for d in dots))


def _chart():
    kana = {}
    for row, consonant in ROWS.items():
        for i, vowel in enumerate(VOWELS):
            kana[cell(VOWELS[vowel] + consonant)] = row[i] if row else vowel
    kana.update({cell(dots): k for k, dots in ODD.items()})
    return kana


KANA = _chart()
FIRST_TEN = [(1,), (1, 2), (1, 4), (1, 4, 5), (1, 5), (1, 2, 4), (1, 2, 4, 5), (1, 2, 5), (2, 4), (2, 4, 5)]
DIGITS = {cell(dots): str((i + 1) % 10) for i, dots in enumerate(FIRST_TEN)}


def _latin():
    letters = {}
    for i, dots in enumerate(FIRST_TEN):
        letters[cell(dots)] = LETTERS[i]
        letters[cell(dots + (3,))] = chr(ord("k") + i)
    for i, letter in enumerate("uvxyz"):
        letters[cell(FIRST_TEN[i] + (3, 6))] = letter
    letters[cell((2, 4, 5, 6))] = "w"
    return letters


LATIN = _latin()
VOWEL_OF = {}
for _row in ROWS:
    for _i, _vowel in enumerate(VOWELS):
        VOWEL_OF[_row[_i] if _row else _vowel] = _vowel
for _plain, _voiced in list(VOICED.items()) + list(HALF_VOICED.items()):
    VOWEL_OF[_voiced] = VOWEL_OF[_plain]
for _plain, _yoon in YOON.items():
    for _first in (_yoon[0], VOICED.get(_yoon[0]), HALF_VOICED.get(_yoon[0])):
        if _first:
            VOWEL_OF[_first + _yoon[1:]] = VOWEL_OF[_plain]
VOWEL_OF.update({"ヤ": "ア", "ユ": "ウ", "ヨ": "オ", "ワ": "ア", "ヲ": "オ"})


def vowel_of(syllable):
    """The column (ア to オ) of a katakana syllable, as キョ is of オ; none
    for ン, ッ, ー and what is no kana."""
    return VOWEL_OF.get(syllable)


def read(cells):
    """The reading of a line of Unicode braille, as a list of syllables (キョ
    is one); blanks as " "."""
    out, i, mode = [], 0, None
    blank = cell(())

    def at(k):
        return cells[k] if k < len(cells) else blank

    while i < len(cells):
        c = cells[i]
        if c in (blank, " "):
            out.append(" ")
            mode = None
        elif c == cell(NUMBER):
            mode = "number"
        elif c == cell(CONNECTOR) and mode:
            mode = None
        elif mode == "number" and c in DIGITS:
            out.append(DIGITS[c])
        elif c == cell(FOREIGN) and (at(i + 1) in LATIN or at(i + 1) == cell(CAPITAL)):
            mode = "latin"
        elif mode == "latin" and c == cell(CAPITAL) and at(i + 1) in LATIN:
            out.append(LATIN[at(i + 1)].upper())
            i += 1
        elif mode == "latin" and c in LATIN:
            out.append(LATIN[c])
        elif c == cell(COMMA):
            out.append("、")
            mode = None
        elif c == cell(PERIOD):
            out.append("。")
            mode = None
        elif c in (cell(VOICING), cell(HALF), cell(YOON4), cell(YOON4 + VOICING), cell(YOON4 + HALF)):
            kana = KANA.get(at(i + 1))
            signs = {cell(VOICING): VOICED, cell(HALF): HALF_VOICED}.get(c)
            if signs is not None:
                word = signs.get(kana)
            else:
                word = YOON.get(kana)
                if word and c != cell(YOON4):
                    word = (VOICED if c == cell(YOON4 + VOICING) else HALF_VOICED).get(word[0], "") + word[1:]
                    word = word if len(word) == 2 else None
            if not word:
                raise Unreadable(f"{i + 1}マス目の {c}{at(i + 1)} は読めません: {cells}")
            out.append(word)
            mode = None
            i += 1
        elif c in KANA:
            out.append(KANA[c])
            mode = None
        else:
            raise Unreadable(f"{i + 1}マス目の {c} は読めません: {cells}")
        i += 1
    return out


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        print("".join(read(sys.argv[1])))
    except Unreadable as error:
        sys.exit(str(error))
