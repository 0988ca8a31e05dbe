/*
 * Builds the Japanese names of the window's controls as fresh strings on each call, storing
 * nothing. Cells, palette boxes and the swatch are worded by SpokenNews from the game's current
 * state, so names and news use the same words, while the other controls have fixed texts.
 */
#include "speech/spokennames.h"

#include "speech/spokennews.h"

using namespace Qt::StringLiterals;

namespace SpokenNames {

QString cell(const Game &game, int index)
{
    // If the answer is shown but has no symbol for this cell, the cell is named as usual below.
    if (game.answerShown())
        if (const std::optional<Game::Symbol> answer = game.answerAt(index))
            return SpokenNews::place(index) + u" かいとう "_s + SpokenNews::symbol(answer);
    return SpokenNews::cell(index, game.symbolAt(index));
}

QString paletteBox(const Game &game, int index)
{
    return SpokenNews::numberedSymbol(game.paletteSymbol(index));
}

QString swatch(const Game &game)
{
    return u"せんたくした もじ "_s + (game.picked() ? SpokenNews::pick(game) : u"なし"_s);
}

QString control(Control control)
{
    switch (control) {
    case Control::PuzzleNumberBox: return u"もんだいばんごう"_s;
    case Control::MistakesBox: return u"おてつき かいすう"_s;
    case Control::TimeBox: return u"じかん"_s;
    case Control::StepUpButton: return u"もんだいばんごうを ふやす"_s;
    case Control::StepDownButton: return u"もんだいばんごうを へらす"_s;
    case Control::SetUpButton: return u"もんだいセット"_s;
    case Control::AnswerButton: return u"かいとうを みる"_s;
    case Control::Board: return u"ばんめん"_s;
    case Control::Palette: return u"しようする ことわざ"_s;
    case Control::Captions: break;
    }
    return u"あんない"_s;
}

} // namespace SpokenNames
