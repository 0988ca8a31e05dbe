#pragma once

class GameWindow;
class PictureBox;
class QString;

// What a screen reader finds in the window, in Japanese: each cell by its
// row, column and what it shows ("3行5列 暑", "3行5列 空き"), each palette
// box by its character, the swatch by the character picked, the three boxes
// by the words around them. Decorations (block lines, picture stores, the
// cover) are left out. Changes are told as they happen: a cell's or the
// swatch's new name, and the new mistake count or message, told to whatever
// holds the keyboard focus.
void makeReadableByScreenReaders(GameWindow &window);

// The name a screen reader gives a picture box.
QString spokenName(const PictureBox &box);
