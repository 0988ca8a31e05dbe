#pragma once

#include "puzzles/puzzlebook.h"
#include "window/boxcursor.h"
#include "window/controls.h"
#include "window/windowevents.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

// The game's one window and every control in it. Control arrays are
// zero-based: cells[k] is board cell k, counted row by row from the top left.
class GameWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CellCount = PuzzleBook::CellCount;
    static constexpr int SymbolCount = PuzzleBook::SymbolCount;
    static constexpr int BlockLineCount = 4;

    GameWindow();
    ~GameWindow() override;

    // Sends every event of the window to `events`. windowOpened() is sent
    // the first time the window is shown, before it appears.
    void connectTo(WindowEvents &events);

    // Sounds the bell the window was given, if any.
    void beep();
    void setBeeper(std::function<void()> beeper) { m_beeper = std::move(beeper); }

    // The picture store holding a puzzle's nine symbols.
    const std::array<PictureBox *, SymbolCount> &pictureStore(PuzzleBook::SymbolSet set) const;

    // The board and what lies in front of it.
    std::array<PictureBox *, CellCount> cells{};
    std::array<PictureBox *, CellCount> answerOverlays{}; // the solution, hidden in front of each cell
    std::array<PictureBox *, BlockLineCount> verticalBlockLines{};
    std::array<PictureBox *, BlockLineCount> horizontalBlockLines{};

    // Picking a symbol.
    std::array<PictureBox *, SymbolCount> palette{}; // the nine symbols to pick from
    PictureBox *swatch = nullptr;                    // the symbol picked

    // Small boxes that only keep pictures for the set-up to copy.
    std::array<PictureBox *, SymbolCount> puzzle1Symbols{};
    std::array<PictureBox *, SymbolCount> puzzle2Symbols{};
    PictureBox *blankBox = nullptr; // holds no picture: blanks a cell

    PictureBox *cover = nullptr; // the book cover beside the board

    TextBox *puzzleNumberBox = nullptr; // 第 [ ] 問
    TextBox *mistakesBox = nullptr;     // お手つき回数 [ ] 回
    TextBox *timeBox = nullptr;         // 時間

    CommandButton *setUpButton = nullptr;    // 問題セット
    CommandButton *answerButton = nullptr;   // 解答を見る
    CommandButton *stepUpButton = nullptr;   // ▲
    CommandButton *stepDownButton = nullptr; // ▼

    Label *messageLabel = nullptr; // the one label the game rewrites
    Label *puzzleNumberLabel = nullptr, *mistakesLabel = nullptr, *timeLabel = nullptr;
    Label *paletteLabel = nullptr, *swatchLabel = nullptr;
    Label *rulesLabel = nullptr, *cornerLabel = nullptr, *titleLabel = nullptr;
    Label *bookLabel = nullptr, *contactLabel = nullptr, *feedbackLabel = nullptr, *termsLabel = nullptr;

    Timer *clock = nullptr;

    // Keyboard play: one cursor over the board, one over the palette.
    BoxCursor *boardCursor = nullptr;
    BoxCursor *paletteCursor = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createLabels();
    void createPictureBoxes();
    void createTextBoxesAndButtons();
    void createKeyboardCursors();
    void connectKeys();
    void clickMiddleOf(const QWidget *box);

    QPointer<WindowEvents> m_events;
    bool m_loaded = false;
    std::function<void()> m_beeper;
};
