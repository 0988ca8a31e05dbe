#pragma once

#include "puzzles/puzzlebook.h"
#include "window/controls.h"
#include "window/form1events.h"

#include <QWidget>

#include <array>
#include <functional>

// The game's one window and every control in it, named as on the design
// sheet. Control arrays are zero-based: Picture1[k] is board cell k.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CellCount = PuzzleBook::CellCount;
    static constexpr int SymbolCount = PuzzleBook::SymbolCount;
    static constexpr int SwatchIndex = SymbolCount; // Picture2[9]
    static constexpr int BlockLineCount = 4;

    Form1();

    // Sends every event of the window to `events`. Load is sent the first
    // time the window is shown, before it appears.
    void connectTo(Form1Events &events);

    // Sounds the system beep, or whatever a test put in its place.
    void beep();
    void setBeeper(std::function<void()> beeper) { m_beeper = std::move(beeper); }

    // The picture store holding a puzzle's nine symbols.
    const std::array<PictureBox *, SymbolCount> &pictureStore(PuzzleBook::SymbolSet set) const;

    std::array<PictureBox *, CellCount> Picture1{};               // board cells
    std::array<PictureBox *, CellCount> Picture3{};               // solution overlays, one in each cell
    std::array<PictureBox *, SymbolCount + 1> Picture2{};         // palette, then the swatch
    std::array<PictureBox *, BlockLineCount> Picture5{};          // vertical block lines
    std::array<PictureBox *, BlockLineCount> Picture6{};          // horizontal block lines
    std::array<PictureBox *, SymbolCount> Picture7{};             // puzzle 1's symbols
    std::array<PictureBox *, SymbolCount> Picture8{};             // puzzle 2's symbols
    PictureBox *Picture9 = nullptr;                                // holds no picture: blanks a cell
    PictureBox *Picture4 = nullptr;                                // the cover

    TextBox *Text1 = nullptr; // puzzle number
    TextBox *Text2 = nullptr; // mistakes
    TextBox *Text3 = nullptr; // time

    CommandButton *Command1 = nullptr; // 問題セット
    CommandButton *Command2 = nullptr; // 解答を見る
    CommandButton *Command3 = nullptr; // ▲
    CommandButton *Command4 = nullptr; // ▼

    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
          *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
          *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
          *Label13 = nullptr;

    Timer *Timer1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createLabels();
    void createPictureBoxes();
    void createTextBoxesAndButtons();

    Form1Events *m_events = nullptr;
    bool m_loaded = false;
    std::function<void()> m_beeper;
};
