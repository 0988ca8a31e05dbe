// The floor of the game's start-up: the game's 222 widgets as the toolkit's
// own classes, with the same places, captions, colours and fonts, and nothing
// else (bench/README.md). Places are pixels, colours 0xRRGGBB.

#include "bench/floor.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Builds a static window for measuring, from two tables of text rows and a few loops of framed
// boxes. buildFloor drives it: addTexts turns the label rows into widgets, newBox makes the grid,
// its lines and the palette, and addTexts then runs again for the edit boxes and buttons. Every
// widget is made with its parent, which owns it, and siblings stack in creation order, so the
// order of the calls decides what covers what. None marks a colour to leave alone; its top byte is
// set, so no 0xRRGGBB value, black included, equals it.
constexpr QRgb None = 0xFF000000; // no colour of its own: the toolkit's default
constexpr QRgb BoxGrey = 0xF0F0F0, PaleBlue = 0xC0C0FF;

// Pixel size 0: the toolkit's default font. Spacing: the game's, in percent.
struct Font {
    int pixels = 0;
    bool bold = false, italic = false;
    qreal spacing = 100;
};

// One table row. Trailing fields may be left out, so a row ending in {15} gets 15-pixel plain
// type, normal spacing and top-left alignment.
struct Text {
    enum Kind { Label, WrappedLabel, Box, Button } kind;
    QRect place;
    QString text;
    QRgb background = None, foreground = None;
    Font font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
};

constexpr auto Centre = Qt::AlignHCenter | Qt::AlignTop;
// Must stay above Labels: objects at this level are initialised in order of definition, and a row
// there copies this string.
const QString Rules = u"　Torvenka　（ＨＰ公開版　全２問）              　　　　　　　　　　　　ルール　　"
                      "９Ｘ９のワクに９個の漢字が縦９列・横９列のおよび太線で囲まれた３Ｘ３の各ブロックに"
                      "重複しないように１文字ずつ入ります。"_s;

// Labels first, beneath everything; boxes and buttons after the picture boxes.
const Text Labels[] = {
    {Text::Label, {416, 50, 113, 33}, u"第　　　　問"_s, None, None, {21, false, false, 80.9375}},
    {Text::Label, {120, 416, 153, 17}, u"使用することわざ"_s, None, None, {15}, Centre},
    {Text::WrappedLabel, {416, 144, 233, 49}, {}, PaleBlue, 0xC00000, {15, true}, Centre},
    {Text::Label, {416, 112, 153, 33}, u"お手つき回数　　　　回"_s, None, None, {15, false, false, 88.75}},
    {Text::Label, {376, 416, 97, 25}, u"　選択した文字"_s, None, None, {15, false, false, 96.03125}},
    {Text::WrappedLabel, {8, 544, 649, 65}, Rules, 0xC0FFC0, 0x8080FF, {19, true}},
    {Text::Label, {416, 216, 57, 33}, u"時間"_s, None, None, {21}, Centre},
    {Text::Label, {80, 512, 457, 25}, u"Plessimギャラリー　パズルコーナー"_s, 0xC0C000, 0x00C000, {24}, Centre},
    {Text::Label, {416, 8, 233, 25}, u"Torvenka"_s, 0xC0C000, 0xFF0000, {19, false, true}, Centre},
    {Text::Label, {24, 488, 641, 25}, u"Plessim出版の単行本「ことわざ漢字パズル　Torvenka」全国の書店で好評発売中！"_s, None, 0x00C000, {15}},
    {Text::Label, {192, 608, 473, 25}, u"https://www.example.com/torvenka/　　puzzle@example.org"_s, None, 0x008000, {15}},
    {Text::Label, {8, 608, 177, 25}, u"ご意見ご感想はこちらまで"_s, None, 0xFF8000, {15}, Centre},
    {Text::Label, {0, 632, 657, 33}, u"このパズルはどなたでも自由に遊び、配ることができます（MITライセンス）。2026年12月13日作成"_s, None, 0x808000, {15}},
};
// The time box reads -1:-1:-1 until the first set-up.
const Text Controls[] = {
    {Text::Box, {440, 48, 49, 28}, u"1"_s, None, None, {19}, Qt::AlignCenter},
    {Text::Box, {504, 104, 25, 25}, {}, None, None, {15}, Qt::AlignCenter},
    {Text::Box, {472, 208, 153, 33}, u"-1:-1:-1"_s, None, None, {24, true}, Qt::AlignCenter},
    {Text::Button, {560, 40, 89, 49}, u"問題セット"_s, 0x808000, None, {15}},
    {Text::Button, {560, 96, 89, 41}, u"解答を見る"_s, None, None, {15}},
    {Text::Button, {520, 40, 25, 25}, u"▲"_s, None, None, {}},
    {Text::Button, {520, 64, 25, 25}, u"▼"_s, None, None, {}},
};

// Left or top edges of the nine columns or rows: steps of 40 within a block and 48 across a thick
// line. Cells are 41 wide, so neighbours share one pixel: the first covers 24 to 64, the second
// starts at 64.
constexpr std::array<int, 9> CellOffsets{24, 64, 104, 152, 192, 232, 280, 320, 360};
constexpr std::array<QRgb, 9> PaletteColours{0xFF0000, 0x0000FF, 0xFFFF00, 0x008000, 0x00FFFF,
                                             0x800000, 0x00FF00, 0xFF80FF, 0xFF8000};

void colour(QWidget *widget, QPalette::ColorRole role, QRgb rgb)
{
    if (rgb == None)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, rgb);
    widget->setPalette(palette);
}

// A picture box without its picture: a sunken frame round a colour.
QWidget *newBox(QWidget *parent, const QRect &where, QRgb rgb = BoxGrey)
{
    auto *box = new QFrame(parent);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setAutoFillBackground(true);
    box->setGeometry(where);
    colour(box, QPalette::Window, rgb);
    return box;
}

// Takes the table by reference to its array type, so the loop knows the length of either table.
void addTexts(QWidget *window, const auto &rows)
{
    for (const Text &row : rows) {
        QWidget *widget = nullptr;
        if (row.kind == Text::Box) {
            auto *box = new QLineEdit(row.text, window);
            box->setAlignment(row.align);
            widget = box;
        } else if (row.kind == Text::Button) {
            widget = new QPushButton(row.text, window);
        } else {
            auto *label = new QLabel(row.text, window);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(row.align);
            label->setWordWrap(row.kind == Text::WrappedLabel);
            // Without a colour of its own the label stays unfilled, and what lies beneath shows
            // through.
            label->setAutoFillBackground(row.background != None);
            widget = label;
        }
        widget->setGeometry(row.place);
        // A button's face is painted from another palette role than a label's background.
        colour(widget, row.kind == Text::Button ? QPalette::Button : QPalette::Window, row.background);
        colour(widget, QPalette::WindowText, row.foreground);
        // Size 0 skips the whole font, so bold, italic and spacing count only in rows that give a
        // size.
        if (row.font.pixels) {
            QFont font(u"IPAPGothic"_s);
            font.setPixelSize(row.font.pixels);
            font.setBold(row.font.bold);
            font.setItalic(row.font.italic);
            if (row.font.spacing != 100)
                font.setLetterSpacing(QFont::PercentageSpacing, row.font.spacing);
            widget->setFont(font);
        }
    }
}

} // namespace

// Call before the window is shown: children added to a visible parent stay hidden until shown
// themselves.
void buildFloor(QWidget &window)
{
    window.setWindowTitle(u"Plessimギャラリー　Torvenka"_s);
    window.move(51, 170);
    window.setFixedSize(681, 669);
    addTexts(&window, Labels);
    // Each cell is two boxes, the inner one a child of the outer. Shifted by one pixel at the same
    // size, it leaves the outer's top and left edges visible and is clipped at the right and
    // bottom.
    for (int row : CellOffsets)
        for (int col : CellOffsets)
            newBox(newBox(&window, {col, row, 41, 41}), {1, 1, 41, 41});
    for (int left : {144, 16, 272, 400})
        newBox(&window, {left, 16, 9, 393});
    for (int top : {16, 144, 272, 400})
        newBox(&window, {24, top, 377, 9});
    for (int i = 0; i < 9; ++i)
        newBox(&window, {24 + 40 * i, 440, 41, 41}, PaletteColours[i]);
    newBox(&window, {416, 440, 41, 41}, PaleBlue);
    // Two runs of nine that join: the first ends with a box at 552, the second starts at 560.
    for (int left : {488, 560})
        for (int i = 0; i < 9; ++i)
            newBox(&window, {left + 8 * i, 456, 9, 9});
    newBox(&window, {480, 456, 9, 9});
    newBox(&window, {488, 264, 145, 193});
    addTexts(&window, Controls);
    // The keyboard cursors, which draw nothing until a key is used.
    (new QWidget(&window))->setGeometry(24, 24, 377, 377);
    (new QWidget(&window))->setGeometry(24, 440, 361, 41);
    // Picks the box holding "1", the first Box row in Controls; the table needs at least one such
    // row.
    window.findChildren<QLineEdit *>().first()->setFocus();
}
