#pragma once

#include "game/game.h"
#include "window/boxcursor.h"
#include "window/clock.h"
#include "window/controls.h"
#include "window/windowlayout.h"

#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>

// The game's one window: it holds the game, draws it, and turns the player's
// clicks and keys into the game's moves. Control arrays are zero-based:
// cells[k] is board cell k, counted row by row from the top left.
class GameWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CellCount = Game::CellCount;
    static constexpr int SymbolCount = Game::SymbolCount;
    static constexpr int BlockLineCount = 4;

    GameWindow();
    ~GameWindow() override;

    const Game &game() const { return m_game; }

    // What rings at a mistake and at a solved board: the desktop's bell, or
    // a test's counter.
    void setBeeper(std::function<void()> beeper) { m_beeper = std::move(beeper); }

    // The player's moves, as the controls and keys ask for them.
    void setUpClicked();
    void answerClicked();
    void stepUpClicked();
    void stepDownClicked();
    void cellClicked(int cell);
    void paletteBoxPressed(int index);
    void paletteBoxClicked(int index);
    void clockTicked();

    // The board and what lies in front of it.
    std::array<PictureBox *, CellCount> cells{};
    std::array<PictureBox *, CellCount> answerOverlays{}; // the solution, shown in front of each cell
    std::array<PictureBox *, BlockLineCount> verticalBlockLines{};
    std::array<PictureBox *, BlockLineCount> horizontalBlockLines{};

    // Picking a symbol.
    std::array<PictureBox *, SymbolCount> palette{}; // the nine symbols to pick from
    PictureBox *swatch = nullptr;                    // the symbol picked

    // Small boxes beside the cover showing each puzzle's pictures, and an
    // empty one.
    std::array<PictureBox *, SymbolCount> puzzle1Symbols{};
    std::array<PictureBox *, SymbolCount> puzzle2Symbols{};
    PictureBox *blankBox = nullptr;

    PictureBox *cover = nullptr; // the book cover beside the board

    TextBox *puzzleNumberBox = nullptr; // 第 [ ] 問
    TextBox *mistakesBox = nullptr;     // お手つき回数 [ ] 回
    TextBox *timeBox = nullptr;         // 時間

    QPushButton *setUpButton = nullptr;    // 問題セット
    QPushButton *answerButton = nullptr;   // 解答を見る
    QPushButton *stepUpButton = nullptr;   // ▲
    QPushButton *stepDownButton = nullptr; // ▼

    Label *messageLabel = nullptr; // the one label that changes
    Label *puzzleNumberLabel = nullptr, *mistakesLabel = nullptr, *timeLabel = nullptr;
    Label *paletteLabel = nullptr, *swatchLabel = nullptr;
    Label *rulesLabel = nullptr, *cornerLabel = nullptr, *titleLabel = nullptr;
    Label *bookLabel = nullptr, *contactLabel = nullptr, *feedbackLabel = nullptr, *termsLabel = nullptr;

    Clock *clock = nullptr;

    // The label a row of the layout places.
    Label *label(WindowLayout::LabelName name) const { return const_cast<GameWindow *>(this)->labelSlot(name); }

    // Keyboard play: one cursor over the board, one over the palette.
    BoxCursor *boardCursor = nullptr;
    BoxCursor *paletteCursor = nullptr;

signals:
    // What each move brought about, sent once the window shows it (a screen
    // reader tells it).
    void setUpDone();
    void picked();
    void cellPlayed(int cell, Game::Outcomes outcome);
    void numberStepped(double number);
    void answerToggled();
    // A review key on the board that moved nothing (N and Shift+N move to
    // the next or previous empty cell, and come here only when there is
    // none): a screen reader answers it.
    void reviewKeyPressed(Keys::Command command);

private:
    TextBox *&textBoxSlot(WindowLayout::TextBoxName name);
    QPushButton *&buttonSlot(WindowLayout::ButtonName name);
    Label *&labelSlot(WindowLayout::LabelName name);
    void createLabels();
    void createPictureBoxes();
    void createTextBoxesAndButtons();
    void createKeyboardCursors();
    void connectControls();
    void commandOnBoard(Keys::Command command);
    void showSteppedNumber(const QString &number);

    Picture pictureOf(const Game::Symbol &symbol) const;
    Face faceOf(const std::optional<Game::Symbol> &symbol, const QColor &without) const;
    void redraw();
    void beep();

    Game m_game;
    int pressedPaletteBox = 0; // the palette box last pressed, which its click picks
    // The writes of the game's to the two boxes already drawn.
    int m_mistakesBoxWrites = 0;
    int m_timeBoxWrites = 0;

    std::array<std::array<Picture, SymbolCount>, 2> m_symbolPictures; // by puzzle
    std::function<void()> m_beeper;
};
