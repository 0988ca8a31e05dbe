/*
 * Holds the window's measurements and turns them into pixel rectangles. Single controls and arrays
 * get theirs from small functions that compute a place from an index, while text boxes, buttons
 * and labels come as whole rows with caption, colours and font. Each place passes through
 * toPixels(), so the numbers here stay in one unit. The row tables are built on first use and then
 * shared by reference.
 */
#include "window/windowlayout.h"

#include "puzzles/puzzlebook.h"
#include "window/colours.h"

#include <array>

using namespace Qt::StringLiterals;

namespace WindowLayout {

namespace {
// The places below are written in twips, 1/1440 inch, as the window was first
// drawn up; 15 make a pixel at 96 dots per inch. toPixels() is the one place
// they become pixels.
constexpr int TwipsPerPixel = 15;

struct Twips {
    int left, top, width, height;
};

QRect toPixels(const Twips &place)
{
    // Adding 7 before dividing rounds a non-negative value to the nearest pixel: 615 gives 622 /
    // 15 = 41. Positions and sizes are rounded separately, so multiples of 15 keep edges exact.
    const auto px = [](int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; };
    return {px(place.left), px(place.top), px(place.width), px(place.height)};
}
} // namespace

const QString WindowCaption = u"Plessimギャラリー　Torvenka"_s;
QRect windowPlace() { return toPixels({765, 2550, 10215, 10035}); }

namespace {
// Cells are 600 apart inside a block and 720 across a block boundary.
constexpr std::array<int, PuzzleBook::GridSide> CellOffsets{360, 960, 1560, 2280, 2880,
                                                           3480, 4200, 4800, 5400};
// Not in left-to-right order: index 0 is the inner line after the third column and index 1 the
// left border. The horizontal lines do run from top to bottom.
constexpr std::array<int, 4> VerticalLineLefts{2160, 240, 4080, 6000};
constexpr std::array<int, 4> HorizontalLineTops{240, 2160, 4080, 6000};
// One pixel more than the 600 step, so neighbours in a block share a border: 41 pixels wide, 40
// apart. Across a block boundary 48 - 41 leaves a 7-pixel gap, which the 9-pixel line covers with
// one pixel over on each side.
constexpr int CellSize = 615;
constexpr int StoreSize = 135;
} // namespace

QRect cellPlace(int cell)
{
    // One offset table serves both axes, as the grid is square. The lookup is unchecked, so the
    // cell must be on the grid. Row 0, column 3 lands at left 152, top 24.
    return toPixels({CellOffsets[PuzzleBook::colOf(cell)], CellOffsets[PuzzleBook::rowOf(cell)],
                     CellSize, CellSize});
}

// Evenly spaced with no block gaps, so from index 3 on the palette no longer lines up with the
// columns above: 144 pixels against 152.
QRect palettePlace(int index) { return toPixels({360 + 600 * index, 6600, CellSize, CellSize}); }
QRect verticalLinePlace(int index) { return toPixels({VerticalLineLefts[index], 240, 135, 5895}); }
QRect horizontalLinePlace(int index) { return toPixels({360, HorizontalLineTops[index], 5655, 135}); }
QRect puzzle1StorePlace(int index) { return toPixels({7320 + 120 * index, 6840, StoreSize, StoreSize}); }
QRect puzzle2StorePlace(int index) { return toPixels({8400 + 120 * index, 6840, StoreSize, StoreSize}); }
QRect swatchPlace() { return toPixels({6240, 6600, CellSize, CellSize}); }
QRect blankStorePlace() { return toPixels({7200, 6840, StoreSize, StoreSize}); }
QRect coverPlace() { return toPixels({7320, 3960, 2175, 2895}); }

const std::vector<TextBoxRow> &textBoxRows()
{
    // The sizes come out as whole pixels in windowFont(): 14.25 points * 96 / 72 = 19.
    static const std::vector<TextBoxRow> rows{
        {TextBoxName::PuzzleNumber, toPixels({6600, 720, 735, 420}), u"1"_s, {14.25}},
        {TextBoxName::Mistakes, toPixels({7560, 1560, 375, 375}), {}, {11.25}},
        {TextBoxName::Time, toPixels({7080, 3120, 2295, 495}), {}, {18, true}},
    };
    return rows;
}

const std::vector<ButtonRow> &buttonRows()
{
    // The arrows' empty font spec has point size 0, which selects the toolkit's font. An empty
    // background means the row names no colour.
    static const std::vector<ButtonRow> rows{
        {ButtonName::SetUp, u"問題セット"_s, toPixels({8400, 600, 1335, 735}), QColor(128, 128, 0), {11.25}},
        {ButtonName::Answer, u"解答を見る"_s, toPixels({8400, 1440, 1335, 615}), {}, {11.25}},
        {ButtonName::StepUp, u"▲"_s, toPixels({7800, 600, 375, 375}), {}, {}},
        {ButtonName::StepDown, u"▼"_s, toPixels({7800, 960, 375, 375}), {}, {}},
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
    // Background comes before text colour and both have the same type, so swapped values would
    // still compile. The wide blanks in the puzzle number and mistakes captions leave room for the
    // text boxes placed within those labels: the number box spans 440 to 489 pixels inside a label
    // from 416 to 529.
    static const std::vector<LabelRow> rows{
        {LabelName::PuzzleNumber, toPixels({6240, 750, 1695, 495}), u"第　　　　問"_s, {}, {}, Left, {15.75}},
        {LabelName::Palette, toPixels({1800, 6240, 2295, 255}), u"使用することわざ"_s, {}, {}, Centre, {11.25}},
        {LabelName::Message, toPixels({6240, 2160, 3495, 735}), {}, Colours::PaleBlue, QColor(192, 0, 0), Centre, {11.25, true}},
        {LabelName::Mistakes, toPixels({6240, 1680, 2295, 495}), u"お手つき回数　　　　回"_s, {}, {}, Left, {11.25}},
        {LabelName::Swatch, toPixels({5640, 6240, 1455, 375}), u"　選択した文字"_s, {}, {}, Left, {11.25}},
        {LabelName::Rules, toPixels({120, 8160, 9735, 975}), rulesCaption(), QColor(192, 255, 192), QColor(128, 128, 255), Left, {14.25, true}},
        {LabelName::Time, toPixels({6240, 3240, 855, 495}), u"時間"_s, {}, {}, Centre, {15.75}},
        {LabelName::Corner, toPixels({1200, 7680, 6855, 375}), u"Plessimギャラリー　パズルコーナー"_s, QColor(192, 192, 0), QColor(0, 192, 0), Centre, {18}},
        {LabelName::Title, toPixels({6240, 120, 3495, 375}), u"Torvenka"_s, QColor(192, 192, 0), QColor(255, 0, 0), Centre, {14.25, false, true}},
        {LabelName::Book, toPixels({360, 7320, 9615, 375}), u"Plessim出版の単行本「ことわざ漢字パズル　Torvenka」全国の書店で好評発売中！"_s, {}, QColor(0, 192, 0), Left, {11.25}},
        {LabelName::Contact, toPixels({2880, 9120, 7095, 375}), u"https://www.example.com/torvenka/　　puzzle@example.org"_s, {}, QColor(0, 128, 0), Left, {11.25}},
        {LabelName::Feedback, toPixels({120, 9120, 2655, 375}), u"ご意見ご感想はこちらまで"_s, {}, QColor(255, 128, 0), Centre, {11.25}},
        {LabelName::Terms, toPixels({0, 9480, 9855, 495}), u"このパズルはどなたでも自由に遊び、配ることができます（MITライセンス）。2026年12月13日作成"_s, {}, QColor(128, 128, 0), Left, {11.25}},
    };
    return rows;
}

} // namespace WindowLayout
