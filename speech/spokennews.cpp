/*
 * Turns the game's current state into Japanese sentences, keeping no state of its own. Small
 * pieces (place, symbol, cell) are built up into whole announcements, and an empty string stands
 * for nothing to say, which joined() drops. Functions that report an event read the game after it,
 * so they must be called once the move or set-up has been made and before the next one.
 */
#include "speech/spokennews.h"

#include "game/numbers.h"
#include "speech/symbolnames.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace SpokenNews {
namespace {

// Seconds as a listener says them: "1ふん 5びょう", "1じかん 2ふん 3びょう".
QString timeInWords(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    // For 3723 seconds, hours is 1, the minutes are 62 % 60 = 2 and the seconds 3. Minutes are
    // said even when 0.
    const QString minutesAndSeconds = u"%1ふん %2びょう"_s.arg(seconds / 60 % 60).arg(seconds % 60);
    return hours > 0 ? u"%1じかん "_s.arg(hours) + minutesAndSeconds : minutesAndSeconds;
}

// Why a mistake was made, where it is not plain that the symbol was wrong:
// the cell was filled already, or nothing was picked.
QString whyAMistake(const Game &game, int cell)
{
    // The filled cell is tested first, so it is the reason given even when nothing is picked
    // either.
    if (game.symbolAt(cell))
        return place(cell) + u"は もう うまっています。"_s;
    if (!game.picked())
        return u"もじを えらんでいません。"_s;
    return QString();
}

QString joined(const QStringList &parts)
{
    // Works on a copy because removeAll() changes the list. Empty parts go first, or they would
    // leave stray separators.
    QStringList said = parts;
    said.removeAll(QString());
    return said.join(u"　"_s);
}

} // namespace

QString emptyWord()
{
    return u"くうらん"_s;
}

QString place(int index)
{
    return u"%1ぎょう %2れつ"_s.arg(PuzzleBook::rowOf(index) + 1).arg(PuzzleBook::colOf(index) + 1);
}

QString symbol(const std::optional<Game::Symbol> &symbol)
{
    return symbol ? QString::fromStdU16String(spokenSymbolName(symbol->character())) : QString();
}

QString cell(int index, const std::optional<Game::Symbol> &shown)
{
    return place(index) + u' ' + (shown ? symbol(shown) : emptyWord());
}

QString numberedSymbol(const Game::Symbol &shown)
{
    // The parameter is not called symbol, since that would hide the function called here.
    return u"%1 "_s.arg(shown.number) + symbol(shown);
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
             : game.answerShown()    ? u"かいとうの ひょうじちゅうは おけません。もういちど かいとうを みるで かくせます。"_s
                                     : QString();
    // Outcomes are flags and may come together: a placement that solves the puzzle says the cell,
    // then the closing message.
    QStringList said;
    if (outcome & Game::Outcome::Placed)
        said << cell(index, game.symbolAt(index));
    if (outcome & Game::Outcome::Mistake)
        said << whyAMistake(game, index) << u"おてつき %1かい"_s.arg(game.mistakes());
    if (outcome & (Game::Outcome::Lost | Game::Outcome::Solved))
        said << message(game);
    return joined(said);
}

QString setUp(const Game &game)
{
    // Three cases: no number at all, a number without a puzzle, and a number whose puzzle was
    // found.
    const std::optional<double> number = game.setUpNumber();
    QString what = u"もんだいばんごうが かずでは ありません。"_s;
    if (number) {
        const bool laidOut = PuzzleBook::puzzleNumbered(number) != nullptr;
        what = u"だい%1もん"_s.arg(plainForm(*number)) + (laidOut ? u"を ならべました。"_s : u"は ありません。"_s);
    }
    return joined({what, message(game)});
}

QString puzzleNumber(double number)
{
    return u"もんだいばんごう "_s + plainForm(number);
}

QString answerShown(const Game &game)
{
    return game.answerShown() ? u"かいとうを ひょうじしました。"_s : u"かいとうを かくしました。"_s;
}

QString time(const Game &game)
{
    const qint64 seconds = game.elapsedSeconds();
    // Negative seconds mean there is no time to say; this must come before timeInWords(), which
    // would word them as negative parts.
    if (seconds < 0)
        return u"じかん とまっています"_s;
    return u"じかん "_s + timeInWords(seconds) + (game.clockRunning() ? QString() : u" とまっています"_s);
}

QString edge(Qt::Edge edge)
{
    switch (edge) {
    case Qt::LeftEdge: return u"ひだりはしです。"_s;
    case Qt::RightEdge: return u"みぎはしです。"_s;
    case Qt::TopEdge: return u"うえはしです。"_s;
    case Qt::BottomEdge: break;
    }
    return u"したはしです。"_s;
}

QString message(const Game &game)
{
    switch (game.messageShown()) {
    case Game::Message::None: break;
    case Game::Message::MistakeLimit: return u"おてつきは %1かいまでです。"_s.arg(Game::MistakeLimit);
    case Game::Message::Lost: return u"おてつきを %1かい したので やりなおしです。"_s.arg(Game::MistakeLimit);
    case Game::Message::Solved:
        return u"せいかいです。じかんは "_s + timeInWords(game.elapsedSeconds()) + u" でした。"_s;
    }
    return QString();
}

QString noPuzzleYet()
{
    return u"まだ もんだいが ならんでいません。もんだいセットで はじめます。"_s;
}

} // namespace SpokenNews
