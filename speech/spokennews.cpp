/*
 * Builds the sentences told after each event, from Vocabulary's words and the game as it stands
 * once the event has been handled. Small phrases (a place, a symbol, a time) are nested into
 * larger ones, and an empty string stands for "nothing to say". joinedNews drops those empty
 * pieces, so callers can add a part without first checking that it has text.
 */
#include "speech/spokennews.h"

#include "game/numbers.h"
#include "speech/symbolnames.h"
#include "speech/vocabulary.h"

#include <QStringList>

using namespace Vocabulary;

namespace SpokenNews {
namespace {

// Seconds as a listener says them: "1ふん 5びょう", "1じかん 2ふん 3びょう".
QString timeInWords(qint64 seconds)
{
    // Hours are not wrapped at a day, and are left out at zero: 3725 gives 1 hour, 62 % 60 = 2
    // minutes and 5 seconds.
    const qint64 hours = seconds / 3600;
    const QString minutesAndSeconds = said(MinutesAndSeconds, seconds / 60 % 60, seconds % 60);
    return hours > 0 ? said(Hours, hours, minutesAndSeconds) : minutesAndSeconds;
}

// Why a mistake was made, where it is not plain that the symbol was wrong:
// the cell was filled already, or nothing was picked.
QString whyAMistake(const Game &game, int cell)
{
    // Asked first, so a filled cell is the reason given even when nothing is picked either.
    if (game.symbolAt(cell))
        return said(AlreadyFilled, place(cell));
    if (!game.picked())
        return NothingPicked;
    return QString();
}

} // namespace

QString joinedNews(const QStringList &parts)
{
    QStringList told = parts;
    // An empty QString equals a null one, so both kinds go; left in, they would be heard as
    // doubled pauses.
    told.removeAll(QString());
    return told.join(Pause);
}

QString emptyWord()
{
    return Empty;
}

QString place(int index)
{
    // Rows and columns count from 0 in the book and from 1 in speech: index 10 on the nine-wide
    // grid is row 2, column 2.
    return said(Place, PuzzleBook::rowOf(index) + 1, PuzzleBook::colOf(index) + 1);
}

QString symbol(const std::optional<Game::Symbol> &symbol)
{
    return symbol ? QString::fromStdU16String(spokenSymbolName(symbol->character())) : QString();
}

QString cell(int index, const std::optional<Game::Symbol> &shown)
{
    return inARow({place(index), shown ? symbol(shown) : emptyWord()});
}

QString numberedSymbol(const Game::Symbol &shown)
{
    return inARow({QString::number(shown.number), symbol(shown)});
}

QString pick(const Game &game)
{
    return game.picked() ? numberedSymbol(*game.picked()) : QString();
}

QString cellPlayed(const Game &game, int index, Game::Outcomes outcome)
{
    // A click the game did not take: say why nothing happened.
    if (!outcome)
        return !game.puzzleLaidOut() ? noPuzzleYet()
             : game.answerShown()    ? said(NotWhileAnswerShown, AnswerButton)
                                     : QString();
    QStringList told;
    if (outcome & Game::Outcome::Placed)
        told << cell(index, game.symbolAt(index));
    // The reason is read from the board after the click, so it relies on a mistake leaving the
    // cell as it was.
    if (outcome & Game::Outcome::Mistake)
        told << whyAMistake(game, index) << said(MistakeCount, game.mistakes());
    if (outcome & (Game::Outcome::Lost | Game::Outcome::Solved))
        told << message(game);
    return joinedNews(told);
}

QString setUp(const Game &game)
{
    const std::optional<double> number = game.setUpNumber();
    // Stands only if the set-up had no number; otherwise one of the two texts naming the number
    // replaces it.
    QString what = said(NotANumber, PuzzleNumberBox);
    if (number)
        what = said(PuzzleBook::puzzleNumbered(number) ? PuzzleLaidOut : NoSuchPuzzle, plainForm(*number));
    return joinedNews({what, message(game)});
}

QString puzzleNumber(double number)
{
    return inARow({PuzzleNumberBox, plainForm(number)});
}

QString answerShown(const Game &game)
{
    return game.answerShown() ? AnswerShown : AnswerHidden;
}

QString time(const Game &game)
{
    const qint64 seconds = game.elapsedSeconds();
    // A negative count means there is no time to tell, so it must be caught before timeInWords
    // divides it.
    if (seconds < 0)
        return inARow({TimeBox, ClockStopped});
    const QString time = inARow({TimeBox, timeInWords(seconds)});
    return game.clockRunning() ? time : inARow({time, ClockStopped});
}

QString edge(Qt::Edge edge)
{
    switch (edge) {
    case Qt::LeftEdge: return LeftEdge;
    case Qt::RightEdge: return RightEdge;
    case Qt::TopEdge: return TopEdge;
    case Qt::BottomEdge: break;
    }
    return BottomEdge;
}

QString message(const Game &game)
{
    switch (game.messageShown()) {
    case Game::Message::None: break;
    case Game::Message::MistakeLimit: return said(MistakeLimitMessage, Game::MistakeLimit);
    case Game::Message::Lost: return said(LostMessage, Game::MistakeLimit);
    case Game::Message::Solved: return said(SolvedMessage, timeInWords(game.elapsedSeconds()));
    }
    return QString();
}

QString noPuzzleYet()
{
    return said(NoPuzzleYet, SetUpButton);
}

} // namespace SpokenNews
