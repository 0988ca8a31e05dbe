#pragma once

#include <QString>

// What a screen reader says of each thing that happens in a game, in
// Japanese. Each symbol is said by its spoken name (see spokenSymbolName),
// so that さ and サ, or a kanji a voice cannot read, never sound alike.
// Numbers are said in ASCII digits, even where the window writes them
// full-width: Debian's Japanese voice drops full-width digits.
namespace SpokenNews {

// Where a cell is: "1行2列" for the top row's second cell.
QString place(int cell);

// A symbol ("ひらがなの で"); nothing for no symbol.
QString symbol(const QString &character);
// A cell and what it shows: "1行1列 ひらがなの で", "1行1列 空き".
QString cell(int index, const QString &character);
// A cell while the answer is shown in front of it: "1行1列 解答 ひらがなの で".
QString cellUnderAnswer(int index, const QString &answer);

// A palette symbol with the digit that picks it: "1 暑 あつ".
QString numberedSymbol(int number, const QString &character);

QString pick(int number, const QString &character); // the symbol picked, with its digit
QString placement(int cell, const QString &character);
QString mistakes(int count);                     // "お手つき 3回"
// Why a click on a cell counted a mistake, where it is not plain that the
// symbol was wrong: the cell was filled already, or nothing was picked.
QString alreadyFilled(int cell);
QString nothingPicked();
// A set-up of the puzzle the number box names, and whether it was laid out.
QString setUp(const QString &number, bool laidOut);
QString puzzleNumber(const QString &number);     // "問題番号 2"
QString answerShown(bool shown);
// Space on a cell while the answer is shown, which places nothing.
QString placingUnderAnswer();
// The clock's time (" 0: 1: 5") said as words ("時間 1分5秒"); once a game
// has ended, the time it ended with and that the clock has stopped.
QString time(const QString &timeText, bool running);
// An arrow, Home or End that found the cursor at the edge already.
QString edge(Qt::Edge edge);
// The message label's caption, any time in it said as words.
QString message(const QString &caption);

} // namespace SpokenNews
