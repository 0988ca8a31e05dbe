#pragma once

#include "puzzles/puzzlebook.h"

#include <QFlags>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// One sitting at the game as a plain value: the board and its hidden
// solution, the symbol picked, the mistakes, the clock and the message, with
// the moves a player makes and what each move brought about. The window draws
// it and turns clicks and keys into its moves; nothing here knows of the
// window.
class Game
{
public:
    static constexpr int CellCount = PuzzleBook::CellCount;
    static constexpr int SymbolCount = PuzzleBook::SymbolCount;
    static constexpr int MistakeLimit = 10;

    // A symbol as it is drawn: its number, 1 to 9 (palette box index + 1,
    // the digit that picks it), and the puzzle whose picture shows it.
    struct Symbol {
        int number = 0;
        PuzzleBook::SymbolSet set = PuzzleBook::SymbolSet::Puzzle1;
        // The proverb's character the picture shows.
        char16_t character() const { return PuzzleBook::symbolCharacters(set)[number - 1]; }
        friend bool operator==(const Symbol &, const Symbol &) = default;
    };

    // What the game last wrote into a box the player can also type into.
    // The window rewrites the box at every write, so `writes` counts them:
    // a write of the same text still rubs out what was typed.
    struct BoxText {
        QString text;
        int writes = 0;
        void write(const QString &newText);
    };

    // Which message the message label shows.
    enum class Message {
        None,         // before the first set-up
        MistakeLimit, // after a set-up: "ten mistakes at most"
        Lost,         // the tenth mistake was made
        Solved,       // no empty cell is left: the time it took
    };

    // What a cell click brought about; an ignored click brings none.
    enum class Outcome {
        Placed = 0x1,  // the picked symbol went into the cell
        Mistake = 0x2, // not placed: counted and beeped
        Lost = 0x4,    // ten mistakes made: this one or an earlier one
        Solved = 0x8,  // no empty cell is left: announced and beeped
    };
    Q_DECLARE_FLAGS(Outcomes, Outcome)

    // As the window opens: the clock stopped at -1 seconds, the answer view
    // shown over a board no puzzle has been laid out on yet, and the first
    // puzzle's symbols on the palette.
    Game();

    // ---- moves ----

    // Starts a game from the number box's text: the mistakes, the message
    // and the clock start afresh whatever the number, and puzzle 1 or 2 is
    // laid out on the board. Returns whether a puzzle was laid out.
    bool setUp(const QString &numberBoxText);

    // Takes palette box `index` (0 to 8) as the symbol to place.
    void pick(int index);

    // Places the picked symbol on `cell`: right only on an empty cell whose
    // solution it is. Ignored (no outcome) before any puzzle is laid out and
    // while the answer is shown, when the click never reaches the board.
    Outcomes place(int cell);

    // Shows the solution over the board, or hides it.
    void toggleAnswer();

    // One second of the clock; ignored while it is stopped.
    void tick();

    // The number box's text after ▲ or ▼: one up or down, kept within 1 to
    // 100; a box holding no number starts again from 1.
    static QString steppedUp(const QString &numberBoxText);
    static QString steppedDown(const QString &numberBoxText);

    // ---- what there is to draw ----

    // Whether a puzzle was ever laid out: until then the cells and the
    // answer overlays are blank (not empty), and the block lines are
    // uncoloured; from then on they stay pale blue.
    bool puzzleLaidOut() const { return m_laidOut; }
    // Empty: a laid-out cell still to be filled.
    bool isEmpty(int cell) const { return m_laidOut && m_board[cell] == 0; }
    std::optional<Symbol> symbolAt(int cell) const;
    // The solution of a cell, shown in front of it while the answer is shown.
    std::optional<Symbol> answerAt(int cell) const;
    bool answerShown() const { return m_answerShown; }
    // What a cell shows a player: the answer while it is shown in front of
    // the board, otherwise the cell's own symbol.
    std::optional<Symbol> shownAt(int cell) const { return m_answerShown ? answerAt(cell) : symbolAt(cell); }

    // How many cells are still to be filled (none before any layout).
    int emptyCount() const;
    // The first empty cell after `from` in reading order going forward
    // (`step` 1) or backward (-1), wrapping round the board's ends; `from`
    // itself comes last. None when no cell is empty.
    std::optional<int> nextEmpty(int from, int step) const;

    // The palette shows the symbols of the puzzle laid out last.
    Symbol paletteSymbol(int index) const { return {index + 1, m_symbolSet}; }
    // The symbol picked, drawn as it was when it was picked: a later set-up
    // of the other puzzle leaves its old picture, while its number still
    // names the same palette box.
    std::optional<Symbol> picked() const { return m_picked; }

    int mistakes() const { return m_mistakes; }
    const BoxText &mistakesBox() const { return m_mistakesBox; }
    const BoxText &timeBox() const { return m_timeBox; }
    Message messageShown() const { return m_message; }
    // The message label's text.
    QString message() const;
    bool clockRunning() const { return m_clockRunning; }
    // Seconds since the last set-up, -1 before any; once a game has ended,
    // the seconds it ended with.
    qint64 elapsedSeconds() const { return m_elapsedSeconds; }
    // The number the last set-up read from the number box: none before the
    // first set-up, or when the box held no number.
    std::optional<double> setUpNumber() const { return m_setUpNumber; }

private:
    void showTime();
    void stopClock();

    PuzzleBook::Grid m_solution{};
    std::array<std::int8_t, CellCount> m_board{}; // symbol numbers, 0 for empty
    PuzzleBook::SymbolSet m_symbolSet = PuzzleBook::SymbolSet::Puzzle1;
    bool m_laidOut = false;
    bool m_answerShown = true;
    std::optional<Symbol> m_picked;

    std::int16_t m_mistakes = 0;
    BoxText m_mistakesBox;
    Message m_message = Message::None;
    std::optional<double> m_setUpNumber;

    // Wide enough that the clock never runs over, however long the window
    // stays open.
    qint64 m_elapsedSeconds = -1;
    bool m_clockRunning = false;
    QString m_timeText; // the time last computed, shown again by a cell click
    BoxText m_timeBox;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Game::Outcomes)
