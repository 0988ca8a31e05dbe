#pragma once

#include <QString>

// What a screen reader says of each thing that happens in a game, in
// Japanese. Each symbol is said by its spoken name (see spokenSymbolName),
// so that さ and サ, or a kanji a voice cannot read, never sound alike.
namespace SpokenNews {

// A symbol ("ひらがなの で"); nothing for no symbol.
QString symbol(const QString &character);
// A cell and what it shows: "1行1列 ひらがなの で", "1行1列 空き".
QString cell(int index, const QString &character);
// A cell while the answer is shown in front of it: "1行1列 解答 ひらがなの で".
QString cellUnderAnswer(int index, const QString &answer);

QString pick(const QString &character);          // the symbol picked
QString placement(int cell, const QString &character);
QString mistakes(int count);                     // "お手つき 3回"
// A set-up of the puzzle the number box names, and whether it was laid out.
QString setUp(const QString &number, bool laidOut);
QString puzzleNumber(const QString &number);     // "問題番号 2"
QString answerShown(bool shown);
// Space on a cell while the answer is shown, which places nothing.
QString placingUnderAnswer();
// The time box's text (" 0: 1: 5") said as words ("時間 1分5秒"); a
// stopped clock shows nothing.
QString time(const QString &timeText);
// The message label's caption, any time in it said as words.
QString message(const QString &caption);

} // namespace SpokenNews
