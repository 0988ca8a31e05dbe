#include "game/game.h"

#include "game/numbers.h"
#include "puzzles/puzzlebook.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString MistakeLimitMessage = u"お手つきは１０回までです。"_s;
const QString LostMessage = u"お手つきを１０回したのでやり直しです。"_s;
const QString SolvedMessageStart = u"正解です。時間は"_s;
const QString SolvedMessageEnd = u"でした。"_s;

// A box's face is its background and picture; symbols move as faces.
void copyFace(PictureBox *to, const PictureBox *from)
{
    to->setBackColor(from->backColor());
    to->setPicture(from->picture());
}

constexpr int ClockStopped = 0;
constexpr int OneSecond = 1000;
constexpr double LowestPuzzleNumber = 1;
constexpr double HighestPuzzleNumber = 100;
} // namespace

Game::Game(GameWindow &window)
    : window(window)
{
    window.connectTo(*this);
}

void Game::showTimeText()
{
    timeText = formatTime(elapsedSeconds);
    window.timeBox->setText(timeText);
}

// ---- start-up and clock ----

void Game::windowOpened()
{
    window.clock->setInterval(ClockStopped);
    elapsedSeconds = -1;
    showTimeText();
}

void Game::clockTicked()
{
    ++elapsedSeconds;
    showTimeText();
}

// ---- set-up ----

void Game::setUpClicked()
{
    mistakes = 0;
    window.mistakesBox->setText(u"0"_s);
    window.messageLabel->setCaption(MistakeLimitMessage);
    elapsedSeconds = 0;
    window.clock->setInterval(OneSecond);
    showTimeText();

    const PuzzleBook::Puzzle *puzzle = PuzzleBook::puzzleNumbered(readNumber(window.puzzleNumberBox->text()));
    if (!puzzle)
        return;
    // The set-up's own copies of the chosen grids.
    const PuzzleBook::Grid solution = puzzle->solution;
    const PuzzleBook::Grid given = puzzle->givens;

    for (PictureBox *line : window.horizontalBlockLines)
        line->setBackColor(PaleBlue);
    for (PictureBox *line : window.verticalBlockLines)
        line->setBackColor(PaleBlue);

    const auto &store = window.pictureStore(PuzzleBook::symbolSetNumbered(readNumber(window.puzzleNumberBox->text())));
    for (int k = 0; k < GameWindow::SymbolCount; ++k)
        window.palette[k]->setPicture(store[k]->picture());

    for (PictureBox *overlay : window.answerOverlays)
        overlay->setVisible(false);

    for (int k = 0; k < GameWindow::CellCount; ++k)
        copyFace(window.answerOverlays[k], window.palette[solution[k] - 1]);
    for (int k = 0; k < GameWindow::CellCount; ++k) {
        if (given[k] != 0) {
            copyFace(window.cells[k], window.palette[given[k] - 1]);
        } else {
            window.cells[k]->setBackColor(EmptyCellGrey);
            window.cells[k]->setPicture(window.blankBox->picture());
        }
    }
}

// ---- picking and placing ----

void Game::paletteBoxPressed(int index)
{
    pressedPaletteBox = std::int16_t(index);
}

void Game::paletteBoxClicked(int)
{
    copyFace(window.swatch, window.palette[pressedPaletteBox]);
}

bool Game::answerShown() const
{
    return window.answerOverlays[1]->visible();
}

bool Game::isEmpty(int cell) const
{
    return window.cells[cell]->backColor() == EmptyCellGrey;
}

bool Game::puzzleLaidOut() const
{
    // The block lines turn pale blue at the first layout and stay so.
    return window.verticalBlockLines[0]->backColor() == PaleBlue;
}

int Game::paletteIndexOfSwatch() const
{
    const ColourValue picked = window.swatch->backColor();
    for (int k = 0; k < GameWindow::SymbolCount; ++k)
        if (window.palette[k]->backColor() == picked)
            return k;
    return -1;
}

void Game::cellClicked(int index)
{
    // Before the first layout there is no board to play: the cells are not
    // grey, so a click would otherwise count a mistake and, finding no empty
    // cell, announce success.
    if (!puzzleLaidOut())
        return;

    window.mistakesBox->setText(plainForm(mistakes));
    window.timeBox->setText(timeText);

    if (mistakes < MistakeLimit) {
        // The symbol judged is the palette box whose colour the swatch shows;
        // pressedPaletteBox can differ from it when a press on the palette
        // was released elsewhere. A colour no palette box carries is no
        // symbol at all, so it can never be right.
        const int judged = paletteIndexOfSwatch();
        const bool right = judged >= 0
            && window.answerOverlays[index]->backColor() == window.swatch->backColor() && isEmpty(index);
        if (right) {
            copyFace(window.cells[index], window.palette[judged]);
        } else {
            window.beep();
            ++mistakes;
            window.mistakesBox->setText(plainForm(mistakes));
        }
        if (mistakes >= MistakeLimit) {
            window.messageLabel->setCaption(LostMessage);
            window.clock->setInterval(ClockStopped);
            window.timeBox->setText(QString());
        }
    }

    int emptyCells = 0;
    for (int cell = 0; cell < GameWindow::CellCount; ++cell)
        emptyCells += isEmpty(cell);
    if (emptyCells == 0) {
        timeText = formatTime(elapsedSeconds);
        window.messageLabel->setCaption(SolvedMessageStart + timeText + SolvedMessageEnd);
        window.clock->setInterval(ClockStopped);
        window.timeBox->setText(QString());
        window.beep();
    }
}

// ---- answer view and number stepper ----

void Game::answerClicked()
{
    const bool show = !answerShown();
    for (PictureBox *overlay : window.answerOverlays)
        overlay->setVisible(show);
}

// A step ends at the edge of 1 to 100: 150 up is 100, 99.5 up is 100 and
// 1.5 down is 1, where a plain step of one would leave the range. A box
// holding no number starts again from 1.
void Game::stepUpClicked()
{
    const std::optional<double> v = readNumber(window.puzzleNumberBox->text());
    window.puzzleNumberBox->setText(plainForm(v ? std::min(*v + 1, HighestPuzzleNumber) : LowestPuzzleNumber));
}

void Game::stepDownClicked()
{
    const std::optional<double> v = readNumber(window.puzzleNumberBox->text());
    window.puzzleNumberBox->setText(plainForm(v ? std::max(*v - 1, LowestPuzzleNumber) : LowestPuzzleNumber));
}
