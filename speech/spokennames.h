#pragma once

#include "game/game.h"

#include <QString>

#include <optional>

// The names a screen reader gives the window's controls, in Japanese,
// computed from the game value alone: each cell by its row, column and what
// it shows ("3ぎょう 5れつ 暑 あつ", "3ぎょう 5れつ くうらん"), each palette box by its
// symbol and the digit that picks it, the swatch by the symbol picked, the
// other controls by what they are for.
namespace SpokenNames {

// A cell as the player sees it: while the answer is shown in front of the
// board, the answer it reads ("1ぎょう 1れつ かいとう ひらがなの で").
QString cell(const Game &game, int cell);
// Palette box `index` (0 to 8): "1 暑 あつ".
QString paletteBox(const Game &game, int index);
// The swatch, with the digit that picks its symbol: "せんたくした もじ 3 寒 さむ",
// "せんたくした もじ なし".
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
    SetUpButton,
    AnswerButton,
    Captions, // the window's fixed texts, gathered in one panel
};
QString control(Control control);

// The window's fixed captions, which a reader finds in the captions' panel.
enum class Caption {
    PuzzleNumber, // 第 [ ] 問, around the number box
    Palette,
    Mistakes,     // お手つき回数 [ ] 回, around the mistakes box
    Swatch,
    Rules,
    Time,
    Corner,
    Title,
    Book,
    Contact,
    Feedback,
    Terms,
};
// A caption as a reader says it, in kana with ASCII digits; none for a
// caption a reader reads as it is shown (no kanji, no full-width digits).
std::optional<QString> caption(Caption caption);

} // namespace SpokenNames
