#pragma once

// Every word the game says to a screen reader, in one place: the framing
// words around the symbols, the names of the controls and captions, the
// joiners, and the sentence patterns the news and the review answers are
// made from (%1, %2 stand for what the pattern's comment names). A
// translator, or a new voice, changes this file alone.
//
// All are kana with ASCII digits: Debian's Japanese voice says each kanji
// as "Chinese letter" (行 and 列, 左端 and 右端 would sound the same) and
// drops full-width digits; and kana is what a Japanese braille display
// shows. The symbols themselves are said by their own names (symbolnames.h).

#include <QString>
#include <QStringList>

namespace Vocabulary {

using namespace Qt::StringLiterals;

// ---- joiners ----
inline const QString Gap = u" "_s;            // between the words of a name
inline const QString Pause = u"　"_s;          // between pieces of news; after a heading
inline const QString ListSeparator = u"、"_s; // between the items of a list
inline const QString SentenceEnd = u"。"_s;

// ---- where things are ----
inline const QString Place = u"%1ぎょう %2れつ"_s; // a cell: its row, its column
inline const QString RowUnit = u"%1ぎょうめ"_s;    // a whole row
inline const QString ColumnUnit = u"%1れつめ"_s;   // a whole column
// The 3x3 blocks by where they lie, which a listener pictures more easily
// than a number, in reading order.
inline const QString BlockNames[] = {
    u"ひだりうえの ブロック"_s, u"うえの ブロック"_s,   u"みぎうえの ブロック"_s,
    u"ひだりの ブロック"_s,     u"まんなかの ブロック"_s, u"みぎの ブロック"_s,
    u"ひだりしたの ブロック"_s, u"したの ブロック"_s,   u"みぎしたの ブロック"_s,
};
inline const QString LeftEdge = u"ひだりはしです。"_s;
inline const QString RightEdge = u"みぎはしです。"_s;
inline const QString TopEdge = u"うえはしです。"_s;
inline const QString BottomEdge = u"したはしです。"_s;

// ---- what a box shows ----
// An empty cell: it sounds like no symbol's reading (あき would end as
// 来 き does).
inline const QString Empty = u"くうらん"_s;
inline const QString Hiragana = u"ひらがなの"_s; // before a hiragana symbol
inline const QString Katakana = u"カタカナの"_s; // before a katakana symbol
inline const QString Answer = u"かいとう"_s;     // before what the shown answer reads
inline const QString Nothing = u"なし"_s;        // the swatch with nothing picked
inline const QString Pieces = u"%1つ"_s;         // a run of empty cells
inline const QString Squares = u"%1マス"_s;      // how many cells are empty

// ---- the controls ----
inline const QString PuzzleNumberBox = u"もんだいばんごう"_s;
inline const QString MistakesBox = u"おてつき かいすう"_s;
inline const QString TimeBox = u"じかん"_s;
inline const QString StepUpButton = u"もんだいばんごうを ふやす"_s;
inline const QString StepDownButton = u"もんだいばんごうを へらす"_s;
inline const QString SetUpButton = u"もんだいセット"_s;
inline const QString AnswerButton = u"かいとうを みる"_s;
inline const QString Board = u"ばんめん"_s;
inline const QString Palette = u"しようする ことわざ"_s;
inline const QString Swatch = u"せんたくした もじ"_s;
inline const QString Captions = u"あんない"_s; // the panel of the window's fixed texts

// ---- the window's fixed captions, where they are not read as shown ----
inline const QString PuzzleNumberCaption = u"だい　もん"_s; // the number box stands between
inline const QString MistakesCaption = u"%1　かい"_s;       // %1: the mistakes box's name
inline const QString RulesCaption =
    u"Torvenka　ホームページ こうかいばん　ぜん 2もん。ルール。"
    u"9かける9の ワクに 9この かんじが、たて 9れつ、よこ 9れつ および ふとせんで かこまれた "
    u"3かける3の かく ブロックに、ちょうふく しないように 1もじずつ はいります。"_s;
// Said without the brackets and the exclamation mark, which a voice does not
// say and a braille display need not show.
inline const QString BookCaption =
    u"Plessim しゅっぱんの たんこうぼん、ことわざ かんじ パズル　Torvenka、"
    u"ぜんこくの しょてんで こうひょう はつばいちゅう。"_s;
inline const QString FeedbackCaption = u"ごいけん ごかんそうは こちらまで"_s;
inline const QString TermsCaption =
    u"この パズルは どなたでも じゆうに あそび、くばる ことが できます。MIT ライセンス。"
    u"2026ねん 12がつ 13にち さくせい"_s;

// ---- news ----
inline const QString MistakeCount = u"おてつき %1かい"_s;
inline const QString AlreadyFilled = u"%1は もう うまっています。"_s; // %1: the cell's place
inline const QString NothingPicked = u"もじを えらんでいません。"_s;
// %1: the answer button's name.
inline const QString NotWhileAnswerShown = u"かいとうの ひょうじちゅうは おけません。もういちど %1で かくせます。"_s;
inline const QString NotANumber = u"%1が かずでは ありません。"_s; // %1: the number box's name
inline const QString PuzzleLaidOut = u"だい%1もんを ならべました。"_s;
inline const QString NoSuchPuzzle = u"だい%1もんは ありません。"_s;
inline const QString AnswerShown = u"かいとうを ひょうじしました。"_s;
inline const QString AnswerHidden = u"かいとうを かくしました。"_s;
// %1: the set-up button's name.
inline const QString NoPuzzleYet = u"まだ もんだいが ならんでいません。%1で はじめます。"_s;
inline const QString MinutesAndSeconds = u"%1ふん %2びょう"_s;
inline const QString Hours = u"%1じかん %2"_s; // %2: the minutes and seconds
inline const QString ClockStopped = u"とまっています"_s;

// ---- the message label's messages (%1: the mistake limit) ----
inline const QString MistakeLimitMessage = u"おてつきは %1かいまでです。"_s;
inline const QString LostMessage = u"おてつきを %1かい したので やりなおしです。"_s;
inline const QString SolvedMessage = u"せいかいです。じかんは %1 でした。"_s; // %1: the time

// ---- the review keys' answers ----
inline const QString OnOwnBoard = u"じぶんの %1では "_s; // %1: the board's name
inline const QString AllFilled = u"%1は ぜんぶ うまっています。"_s;
inline const QString Lacking = u"%1に たりない もじ"_s;
inline const QString NoneLeft = u"%1は ありません。"_s;      // %1: the empty word
inline const QString NoEmptyCell = u"%1の マスは ありません。"_s; // %1: the empty word

// ---- the board's spoken help ----
inline const QString HelpStart = u"%1の キー。"_s; // %1: the board's name
inline const QString KeysAnd = u"と "_s;           // between keys that share a command
inline const QString KeysOr = u"か "_s;
inline const QString KeysDo = u"%1で %2"_s;         // %1: the keys, %2: what they do
inline const QString PickKeys = u"%1から%2で もじを えらぶ"_s; // the first and last digit
inline const QString ShiftKeys = u"シフトを おしながら %1で たりない もじ。"_s;
inline const QString Moves = u"いどう、"_s;
inline const QString ToRowEnds = u"ぎょうの はしへ。"_s;
inline const QString Places = u"おく。"_s;
inline const QString ReadsRow = u"ぎょう"_s;
inline const QString ReadsColumn = u"れつ"_s;
inline const QString ReadsBlock = u"ブロックを よむ。"_s;
inline const QString CountsEmpty = u"%1の かず"_s; // %1: the empty word
inline const QString SaysWhere = u"いまの いち"_s;
inline const QString GoesToNextEmpty = u"つぎの %1"_s;     // %1: the empty word
inline const QString GoesToPreviousEmpty = u"まえの %1"_s; // %1: the empty word
inline const QString ThisHelp = u"この せつめい。"_s;

// ---- keys, as the help says them ----
inline const QString ArrowKey = u"やじるし"_s;
inline const QString HomeKey = u"ホーム"_s;
inline const QString EndKey = u"エンド"_s;
inline const QString SpaceKey = u"スペース"_s;
inline const QString ReturnKey = u"リターン"_s;
inline const QString EnterKey = u"エンター"_s;
inline const QString ShiftKey = u"シフト"_s;

// Words said one after another, a gap between each.
inline QString inARow(const QStringList &words)
{
    return words.join(Gap);
}

// A pattern with its blanks filled in, in order.
template <typename... Args>
QString said(const QString &pattern, const Args &...args)
{
    QString text = pattern;
    ((text = text.arg(args)), ...);
    return text;
}

} // namespace Vocabulary
