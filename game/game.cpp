#include "game/game.h"

#include "game/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString MistakeLimitMessage = u"お手つきは%1回までです。"_s.arg(fullWidthForm(Game::MistakeLimit));
const QString LostMessage = u"お手つきを%1回したのでやり直しです。"_s.arg(fullWidthForm(Game::MistakeLimit));
const QString SolvedMessageStart = u"正解です。時間は"_s;
const QString SolvedMessageEnd = u"でした。"_s;

constexpr double LowestPuzzleNumber = 1;
constexpr double HighestPuzzleNumber = 100;
} // namespace

void Game::BoxText::write(const QString &newText)
{
    text = newText;
    ++writes;
}

Game::Game()
{
    showTime();
}

void Game::showTime()
{
    m_timeText = formatTime(m_elapsedSeconds);
    m_timeBox.write(m_timeText);
}

void Game::stopClock()
{
    m_clockRunning = false;
    m_timeBox.write(QString());
}

// ---- set-up ----

bool Game::setUp(const QString &numberBoxText)
{
    m_mistakes = 0;
    m_mistakesBox.write(u"0"_s);
    m_message = Message::MistakeLimit;
    m_elapsedSeconds = 0;
    m_clockRunning = true;
    showTime();

    m_setUpNumber = readNumber(numberBoxText);
    const PuzzleBook::Puzzle *puzzle = PuzzleBook::puzzleNumbered(m_setUpNumber);
    if (!puzzle)
        return false;
    m_laidOut = true;
    m_symbolSet = PuzzleBook::symbolSetNumbered(m_setUpNumber);
    m_answerShown = false;
    m_solution = puzzle->solution;
    std::copy(puzzle->givens.begin(), puzzle->givens.end(), m_board.begin());
    return true;
}

QString Game::message() const
{
    switch (m_message) {
    case Message::None: break;
    case Message::MistakeLimit: return MistakeLimitMessage;
    case Message::Lost: return LostMessage;
    case Message::Solved: return SolvedMessageStart + m_timeText + SolvedMessageEnd;
    }
    return QString();
}

// ---- picking and placing ----

void Game::pick(int index)
{
    m_picked = paletteSymbol(index);
}

std::optional<Game::Symbol> Game::symbolAt(int cell) const
{
    if (!m_laidOut || m_board[cell] == 0)
        return std::nullopt;
    return Symbol{m_board[cell], m_symbolSet};
}

std::optional<Game::Symbol> Game::answerAt(int cell) const
{
    if (!m_laidOut)
        return std::nullopt;
    return Symbol{m_solution[cell], m_symbolSet};
}

Game::Outcomes Game::place(int cell)
{
    // While the answer is shown it lies in front of the board and takes the
    // click. Before the first layout there is no board to play: no cell is
    // empty, so a click would otherwise count a mistake and, finding no
    // empty cell, announce success.
    if (m_answerShown || !m_laidOut)
        return {};

    Outcomes outcome;
    m_mistakesBox.write(QString::number(m_mistakes));
    m_timeBox.write(m_timeText);

    if (m_mistakes < MistakeLimit) {
        // The palette box named by the pick is the one placed, so a symbol
        // picked under the other puzzle goes in with this puzzle's picture.
        if (m_picked && m_picked->number == m_solution[cell] && isEmpty(cell)) {
            m_board[cell] = std::int8_t(m_picked->number);
            outcome |= Outcome::Placed;
        } else {
            ++m_mistakes;
            m_mistakesBox.write(QString::number(m_mistakes));
            outcome |= Outcome::Mistake;
        }
        if (m_mistakes >= MistakeLimit) {
            m_message = Message::Lost;
            stopClock();
        }
    }
    if (m_mistakes >= MistakeLimit)
        outcome |= Outcome::Lost;

    if (emptyCount() == 0) {
        m_timeText = formatTime(m_elapsedSeconds);
        m_message = Message::Solved;
        stopClock();
        outcome |= Outcome::Solved;
    }
    return outcome;
}

int Game::emptyCount() const
{
    return m_laidOut ? int(std::count(m_board.begin(), m_board.end(), 0)) : 0;
}

std::optional<int> Game::nextEmpty(int from, int step) const
{
    for (int i = 1; i <= CellCount; ++i) {
        const int cell = ((from + step * i) % CellCount + CellCount) % CellCount;
        if (isEmpty(cell))
            return cell;
    }
    return std::nullopt;
}

// ---- the answer view, the clock and the number stepper ----

void Game::toggleAnswer()
{
    m_answerShown = !m_answerShown;
}

void Game::tick()
{
    if (!m_clockRunning)
        return;
    ++m_elapsedSeconds;
    showTime();
}

// A step ends at the edge of 1 to 100: 150 up is 100, 99.5 up is 100 and
// 1.5 down is 1, where a plain step of one would leave the range.
QString Game::steppedUp(const QString &numberBoxText)
{
    const std::optional<double> v = readNumber(numberBoxText);
    return plainForm(v ? std::min(*v + 1, HighestPuzzleNumber) : LowestPuzzleNumber);
}

QString Game::steppedDown(const QString &numberBoxText)
{
    const std::optional<double> v = readNumber(numberBoxText);
    return plainForm(v ? std::max(*v - 1, LowestPuzzleNumber) : LowestPuzzleNumber);
}
