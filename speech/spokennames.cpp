#include "speech/spokennames.h"

#include "speech/spokennews.h"

using namespace Qt::StringLiterals;

namespace SpokenNames {

QString cell(const Game &game, int index)
{
    if (game.answerShown())
        if (const std::optional<Game::Symbol> answer = game.answerAt(index))
            return SpokenNews::place(index) + u" 解答 "_s + SpokenNews::symbol(answer);
    return SpokenNews::cell(index, game.symbolAt(index));
}

QString paletteBox(const Game &game, int index)
{
    return SpokenNews::numberedSymbol(game.paletteSymbol(index));
}

QString swatch(const Game &game)
{
    return u"選択した文字 "_s + (game.picked() ? SpokenNews::symbol(game.picked()) : u"なし"_s);
}

QString control(Control control)
{
    switch (control) {
    case Control::PuzzleNumberBox: return u"問題番号"_s;
    case Control::MistakesBox: return u"お手つき回数"_s;
    case Control::TimeBox: return u"時間"_s;
    case Control::StepUpButton: return u"問題番号を増やす"_s;
    case Control::StepDownButton: return u"問題番号を減らす"_s;
    case Control::Board: return u"盤面"_s;
    case Control::Palette: return u"使用することわざ"_s;
    case Control::Captions: break;
    }
    return u"案内"_s;
}

} // namespace SpokenNames
