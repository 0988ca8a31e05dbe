#pragma once

class GameWindow;
class PictureBox;
class QString;

// What a screen reader finds in the window, in Japanese: each cell by its
// row, column and what it shows ("3行5列 暑 あつ", "3行5列 空き"), each
// palette box by its symbol, the swatch by the symbol picked, the three
// boxes by the words around them; symbols by names that tell さ from サ and
// give each kanji its reading (see SpokenNews). Decorations (block lines,
// picture stores, the cover) are left out. What comes of each key or click
// (a pick, a placement, a mistake, the end of a game, a set-up, the number
// stepped, the answer shown or hidden, the time on T) is said through an
// Announcer, which a screen reader speaks wherever the focus is.
void makeReadableByScreenReaders(GameWindow &window);

// The name a screen reader gives a picture box.
QString spokenName(const PictureBox &box);

// Lets a screen reader started after the game find it. Call before the
// application object is made.
void letLaterScreenReadersFindTheGame();
