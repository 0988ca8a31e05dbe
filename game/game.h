#pragma once

#include "window/form1.h"
#include "window/form1events.h"

#include <QString>

#include <cstdint>

// The rules of the game, as handlers of the window's events. The board lives
// in the window's controls; only these five values live here.
//
// Where each thing the game reads is kept:
//   the board           - each cell's background and picture (Picture1);
//                         an empty cell is the empty-cell grey
//   the solution        - each overlay's background and picture (Picture3)
//   the selected symbol - the swatch's background (Picture2[9]); its colour
//                         names the palette box, which judging compares and
//                         placing copies
//   answer shown        - whether overlay 1 is visible
//   a puzzle laid out   - the block lines turn pale blue at the first layout
//   puzzle number       - the text of Text1, read anew when needed
class Game : public Form1Events
{
public:
    static constexpr int MistakeLimit = 10;

    explicit Game(Form1 &form);

    void Form1_Load() override;
    void Timer1_Timer() override;
    void Command1_Click() override;
    void Command2_Click() override;
    void Command3_Click() override;
    void Command4_Click() override;
    void Picture1_Click(int index) override;
    void Picture2_MouseDown(int index) override;
    void Picture2_Click(int index) override;

    std::int16_t SelectedIndex = 0; // palette box last pressed, 0 to 9
    std::int16_t MistakeCount = 0;  // mistakes in this game, 0 to 10
    std::int16_t EmptyCount = 0;    // grey cells at the last completion scan
    // Seconds since the last set-up, -1 before any. Wide enough that the
    // clock never runs over, however long the window stays open.
    std::int64_t ElapsedSeconds = 0;
    QString TimeText;               // the time text last computed

private:
    void showTimeText();
    bool puzzleLaidOut() const;
    int paletteIndexOfSwatch() const;

    Form1 &form;
};
