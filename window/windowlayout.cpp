#include "window/windowlayout.h"

#include <array>

using namespace Qt::StringLiterals;

namespace WindowLayout {

QRect toPixels(const Twips &place)
{
    const auto px = [](int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; };
    return {px(place.left), px(place.top), px(place.width), px(place.height)};
}

const QString WindowCaption = u"Plessimギャラリー　Torvenka"_s;
const Twips WindowPlace{765, 2550, 10215, 10035};

namespace {
// Cells are 600 apart inside a block and 720 across a block boundary.
constexpr std::array<int, PuzzleBook::GridSide> CellOffsets{360, 960, 1560, 2280, 2880,
                                                           3480, 4200, 4800, 5400};
constexpr std::array<int, GameWindow::BlockLineCount> VerticalLineLefts{2160, 240, 4080, 6000};
constexpr std::array<int, GameWindow::BlockLineCount> HorizontalLineTops{240, 2160, 4080, 6000};
constexpr int CellSize = 615;
constexpr int StoreSize = 135;
} // namespace

Twips cellPlace(int cell)
{
    return {CellOffsets[PuzzleBook::colOf(cell)], CellOffsets[PuzzleBook::rowOf(cell)],
            CellSize, CellSize};
}

Twips palettePlace(int index)
{
    return {360 + 600 * index, 6600, CellSize, CellSize};
}

Twips verticalLinePlace(int index) { return {VerticalLineLefts[index], 240, 135, 5895}; }
Twips horizontalLinePlace(int index) { return {360, HorizontalLineTops[index], 5655, 135}; }
Twips puzzle1StorePlace(int index) { return {7320 + 120 * index, 6840, StoreSize, StoreSize}; }
Twips puzzle2StorePlace(int index) { return {8400 + 120 * index, 6840, StoreSize, StoreSize}; }
const Twips SwatchPlace{6240, 6600, CellSize, CellSize};
const Twips BlankStorePlace{7200, 6840, StoreSize, StoreSize};
const Twips CoverPlace{7320, 3960, 2175, 2895};

const std::vector<TextBoxRow> &textBoxRows()
{
    static const std::vector<TextBoxRow> rows{
        {&GameWindow::puzzleNumberBox, {6600, 720, 735, 420}, u"1"_s, {14.25}},
        {&GameWindow::mistakesBox, {7560, 1560, 375, 375}, {}, {11.25}},
        {&GameWindow::timeBox, {7080, 3120, 2295, 495}, {}, {18, true}},
    };
    return rows;
}

const std::vector<ButtonRow> &buttonRows()
{
    static const std::vector<ButtonRow> rows{
        {&GameWindow::setUpButton, u"問題セット"_s, {8400, 600, 1335, 735}, 0x00008080, {11.25}},
        {&GameWindow::answerButton, u"解答を見る"_s, {8400, 1440, 1335, 615}, {}, {11.25}},
        {&GameWindow::stepUpButton, u"▲"_s, {7800, 600, 375, 375}, {}, {}},
        {&GameWindow::stepDownButton, u"▼"_s, {7800, 960, 375, 375}, {}, {}},
    };
    return rows;
}

QString rulesCaption()
{
    const QChar ideographicSpace(0x3000);
    return ideographicSpace + u"Torvenka"_s + ideographicSpace + u"（ＨＰ公開版　全２問）"_s
        + QString(14, u' ') + QString(12, ideographicSpace) + u"ルール"_s
        + QString(2, ideographicSpace)
        + u"９Ｘ９のワクに９個の漢字が縦９列・横９列のおよび太線で囲まれた３Ｘ３の各ブロックに"
          "重複しないように１文字ずつ入ります。"_s;
}

const std::vector<LabelRow> &labelRows()
{
    constexpr auto Left = Qt::AlignLeft | Qt::AlignTop;
    constexpr auto Centre = Qt::AlignHCenter | Qt::AlignTop;
    static const std::vector<LabelRow> rows{
        {&GameWindow::puzzleNumberLabel, {6240, 750, 1695, 495}, u"第　　　　問"_s, {}, {}, Left, {15.75}},
        {&GameWindow::paletteLabel, {1800, 6240, 2295, 255}, u"使用することわざ"_s, {}, {}, Centre, {11.25}},
        {&GameWindow::messageLabel, {6240, 2160, 3495, 735}, {}, PaleBlue, 0x000000C0, Centre, {11.25, true}},
        {&GameWindow::mistakesLabel, {6240, 1680, 2295, 495}, u"お手つき回数　　　　回"_s, {}, {}, Left, {11.25}},
        {&GameWindow::swatchLabel, {5640, 6240, 1455, 375}, u"　選択した文字"_s, {}, {}, Left, {11.25}},
        {&GameWindow::rulesLabel, {120, 8160, 9735, 975}, rulesCaption(), 0x00C0FFC0, 0x00FF8080, Left, {14.25, true}},
        {&GameWindow::timeLabel, {6240, 3240, 855, 495}, u"時間"_s, {}, {}, Centre, {15.75}},
        {&GameWindow::cornerLabel, {1200, 7680, 6855, 375}, u"Plessimギャラリー　パズルコーナー"_s, 0x0000C0C0, 0x0000C000, Centre, {18}},
        {&GameWindow::titleLabel, {6240, 120, 3495, 375}, u"Torvenka"_s, 0x0000C0C0, 0x000000FF, Centre, {14.25, false, true}},
        {&GameWindow::bookLabel, {360, 7320, 9615, 375}, u"Plessim出版の単行本「ことわざ漢字パズル　Torvenka」全国の書店で好評発売中！"_s, {}, 0x0000C000, Left, {11.25}},
        {&GameWindow::contactLabel, {2880, 9120, 7095, 375}, u"https://www.example.com/torvenka/　　puzzle@example.org"_s, {}, 0x00008000, Left, {11.25}},
        {&GameWindow::feedbackLabel, {120, 9120, 2655, 375}, u"ご意見ご感想はこちらまで"_s, {}, 0x000080FF, Centre, {11.25}},
        {&GameWindow::termsLabel, {0, 9480, 9855, 495}, u"このパズルはどなたでも自由に遊び、配ることができます（MITライセンス）。2026年12月13日作成"_s, {}, 0x00008080, Left, {11.25}},
    };
    return rows;
}

} // namespace WindowLayout
