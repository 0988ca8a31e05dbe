#pragma once

#include "window/gamewindow.h"
#include "window/windowevents.h"

#include <QString>

#include <cstdint>

// The rules of the game, as handlers of the window's events. The board lives
// in the window's controls; only these few values live here.
//
// Where each thing the game reads is kept:
//   the board           - each cell's background and picture (cells);
//                         an empty cell is the empty-cell grey
//   the solution        - each overlay's background and picture (answerOverlays)
//   the selected symbol - the swatch's background; its colour
//                         names the palette box, which judging compares and
//                         placing copies
//   answer shown        - whether overlay 1 is visible (answerShown)
//   a puzzle laid out   - the block lines turn pale blue at the first layout
//   puzzle number       - the text of puzzleNumberBox, read anew when needed
class Game : public WindowEvents
{
public:
    static constexpr int MistakeLimit = 10;

    explicit Game(GameWindow &window);

    void windowOpened() override;
    void clockTicked() override;
    void setUpClicked() override;
    void answerClicked() override;
    void stepUpClicked() override;
    void stepDownClicked() override;
    void cellClicked(int index) override;
    void paletteBoxPressed(int index) override;
    void paletteBoxClicked(int index) override;

    // What the game reads off the board.
    bool answerShown() const;
    bool isEmpty(int cell) const;
    bool puzzleLaidOut() const;
    // Mistakes made in this game, 0 to 10: the mistakes box shows the count
    // only when a cell is clicked, so it can lag behind a new game.
    int mistakesMade() const { return mistakes; }

private:
    void showTimeText();
    int paletteIndexOfSwatch() const;

    GameWindow &window;

    std::int16_t pressedPaletteBox = 0; // palette box last pressed, 0 to 8
    std::int16_t mistakes = 0;          // mistakes in this game, 0 to 10
    // Seconds since the last set-up, -1 before any. Wide enough that the
    // clock never runs over, however long the window stays open.
    std::int64_t elapsedSeconds = 0;
    QString timeText; // the time text last computed
};
