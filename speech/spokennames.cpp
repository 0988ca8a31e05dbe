/*
 * Turns the state of a game into the names the window's controls go by. Names that follow the game
 * are put together from SpokenNews phrases, so a control's name and the news about it use the same
 * words. Fixed names come straight from Vocabulary through a switch. Nothing is stored, so a name
 * is only as fresh as the call that asked for it.
 */
#include "speech/spokennames.h"

#include "speech/spokennews.h"
#include "speech/vocabulary.h"

using namespace Vocabulary;

namespace SpokenNames {

QString cell(const Game &game, int index)
{
    // Falls through to the player's own symbol if the answer has none for this cell.
    if (game.answerShown())
        if (const std::optional<Game::Symbol> answer = game.answerAt(index))
            return inARow({SpokenNews::place(index), Answer, SpokenNews::symbol(answer)});
    return SpokenNews::cell(index, game.symbolAt(index));
}

QString paletteBox(const Game &game, int index)
{
    return SpokenNews::numberedSymbol(game.paletteSymbol(index));
}

QString swatch(const Game &game)
{
    // pick() is an empty string when nothing is picked, so that case needs a word of its own.
    return inARow({Swatch, game.picked() ? SpokenNews::pick(game) : Nothing});
}

QString control(Control control)
{
    switch (control) {
    case Control::PuzzleNumberBox: return PuzzleNumberBox;
    case Control::MistakesBox: return MistakesBox;
    case Control::TimeBox: return TimeBox;
    case Control::StepUpButton: return StepUpButton;
    case Control::StepDownButton: return StepDownButton;
    case Control::SetUpButton: return SetUpButton;
    case Control::AnswerButton: return AnswerButton;
    case Control::Board: return Board;
    case Control::Palette: return Palette;
    case Control::Captions: break;
    }
    return Captions;
}

std::optional<QString> caption(Caption caption)
{
    switch (caption) {
    case Caption::PuzzleNumber: return PuzzleNumberCaption;
    case Caption::Palette: return Palette;
    case Caption::Mistakes: return said(MistakesCaption, MistakesBox);
    case Caption::Swatch: return Swatch;
    case Caption::Rules: return RulesCaption;
    case Caption::Time: return TimeBox;
    case Caption::Book: return BookCaption;
    case Caption::Feedback: return FeedbackCaption;
    case Caption::Terms: return TermsCaption;
    case Caption::Corner:
    case Caption::Title:
    case Caption::Contact: break;
    }
    return std::nullopt;
}

} // namespace SpokenNames
