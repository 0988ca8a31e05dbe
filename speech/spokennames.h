#pragma once

#include "game/game.h"

#include <QString>

// The names a screen reader gives the window's controls, in Japanese,
// computed from the game value alone: each cell by its row, column and what
// it shows ("3行5列 暑 あつ", "3行5列 空き"), each palette box by its
// symbol and the digit that picks it, the swatch by the symbol picked, the
// other controls by what they are for.
namespace SpokenNames {

// A cell as the player sees it: while the answer is shown in front of the
// board, the answer it reads ("1行1列 解答 ひらがなの で").
QString cell(const Game &game, int cell);
// Palette box `index` (0 to 8): "1 暑 あつ".
QString paletteBox(const Game &game, int index);
// The swatch: "選択した文字 寒 さむ", "選択した文字 なし".
QString swatch(const Game &game);

// The controls whose name says what they are for rather than what they show.
enum class Control {
    PuzzleNumberBox,
    MistakesBox,
    TimeBox,
    StepUpButton,
    StepDownButton,
    Board,
    Palette,
    Captions, // the window's fixed texts, gathered in one panel
};
QString control(Control control);

} // namespace SpokenNames
