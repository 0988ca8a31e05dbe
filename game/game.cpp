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

Game::Game(Form1 &form)
    : form(form)
{
    form.connectTo(*this);
}

void Game::showTimeText()
{
    TimeText = timeText(ElapsedSeconds);
    form.Text3->setText(TimeText);
}

// ---- start-up and clock ----

void Game::Form1_Load()
{
    form.Timer1->setInterval(ClockStopped);
    ElapsedSeconds = -1;
    showTimeText();
}

void Game::Timer1_Timer()
{
    ++ElapsedSeconds;
    showTimeText();
}

// ---- set-up ----

void Game::Command1_Click()
{
    MistakeCount = 0;
    form.Text2->setText(u"0"_s);
    form.Label3->setCaption(MistakeLimitMessage);
    ElapsedSeconds = 0;
    form.Timer1->setInterval(OneSecond);
    showTimeText();

    const PuzzleBook::Puzzle *puzzle = PuzzleBook::puzzleNumbered(readNumber(form.Text1->text()));
    if (!puzzle)
        return;
    // The set-up's own copies of the chosen grids.
    const PuzzleBook::Grid solution = puzzle->SolutionGrid;
    const PuzzleBook::Grid given = puzzle->GivenGrid;

    for (PictureBox *line : form.Picture6)
        line->setBackColor(PaleBlue);
    for (PictureBox *line : form.Picture5)
        line->setBackColor(PaleBlue);

    const auto &store = form.pictureStore(PuzzleBook::symbolSetNumbered(readNumber(form.Text1->text())));
    for (int k = 0; k < Form1::SymbolCount; ++k)
        form.Picture2[k]->setPicture(store[k]->picture());

    for (PictureBox *overlay : form.Picture3)
        overlay->setVisible(false);

    for (int k = 0; k < Form1::CellCount; ++k)
        copyFace(form.Picture3[k], form.Picture2[solution[k] - 1]);
    for (int k = 0; k < Form1::CellCount; ++k) {
        if (given[k] != 0) {
            copyFace(form.Picture1[k], form.Picture2[given[k] - 1]);
        } else {
            form.Picture1[k]->setBackColor(EmptyCellGrey);
            form.Picture1[k]->setPicture(form.Picture9->picture());
        }
    }
}

// ---- picking and placing ----

void Game::Picture2_MouseDown(int index)
{
    SelectedIndex = std::int16_t(index);
}

void Game::Picture2_Click(int)
{
    copyFace(form.Picture2[Form1::SwatchIndex], form.Picture2[SelectedIndex]);
}

bool Game::puzzleLaidOut() const
{
    // The block lines turn pale blue at the first layout and stay so.
    return form.Picture5[0]->backColor() == PaleBlue;
}

int Game::paletteIndexOfSwatch() const
{
    const ColourValue picked = form.Picture2[Form1::SwatchIndex]->backColor();
    for (int k = 0; k < Form1::SymbolCount; ++k)
        if (form.Picture2[k]->backColor() == picked)
            return k;
    return -1;
}

void Game::Picture1_Click(int index)
{
    // Before the first layout there is no board to play: the cells are not
    // grey, so a click would otherwise count a mistake and, finding no empty
    // cell, announce success.
    if (!puzzleLaidOut())
        return;

    form.Text2->setText(plainForm(MistakeCount));
    form.Text3->setText(TimeText);

    if (MistakeCount < MistakeLimit) {
        PictureBox *cell = form.Picture1[index];
        const bool right = form.Picture3[index]->backColor() == form.Picture2[Form1::SwatchIndex]->backColor()
            && cell->backColor() == EmptyCellGrey;
        if (right) {
            // Place the symbol that was judged: the palette box whose colour
            // the swatch shows. SelectedIndex can differ from it when a press
            // on the palette was released elsewhere.
            const int judged = paletteIndexOfSwatch();
            Q_ASSERT(judged >= 0); // the overlays only carry palette colours
            copyFace(cell, form.Picture2[judged]);
        } else {
            form.beep();
            ++MistakeCount;
            form.Text2->setText(plainForm(MistakeCount));
        }
        if (MistakeCount >= MistakeLimit) {
            form.Label3->setCaption(LostMessage);
            form.Timer1->setInterval(ClockStopped);
            form.Text3->setText(QString());
        }
    }

    EmptyCount = 0;
    for (const PictureBox *cell : form.Picture1)
        if (cell->backColor() == EmptyCellGrey)
            ++EmptyCount;

    if (EmptyCount == 0) {
        TimeText = timeText(ElapsedSeconds);
        form.Label3->setCaption(SolvedMessageStart + TimeText + SolvedMessageEnd);
        form.Timer1->setInterval(ClockStopped);
        form.Text3->setText(QString());
        form.beep();
    }
}

// ---- answer view and number stepper ----

void Game::Command2_Click()
{
    const bool show = !form.Picture3[1]->visible();
    for (PictureBox *overlay : form.Picture3)
        overlay->setVisible(show);
}

// A step ends at the edge of 1 to 100: 150 up is 100, 99.5 up is 100 and
// 1.5 down is 1, where a plain step of one would leave the range. A box
// holding no number starts again from 1.
void Game::Command3_Click()
{
    const std::optional<double> v = readNumber(form.Text1->text());
    form.Text1->setText(plainForm(v ? std::min(*v + 1, HighestPuzzleNumber) : LowestPuzzleNumber));
}

void Game::Command4_Click()
{
    const std::optional<double> v = readNumber(form.Text1->text());
    form.Text1->setText(plainForm(v ? std::max(*v - 1, LowestPuzzleNumber) : LowestPuzzleNumber));
}
