#pragma once

// Where every control of the window goes, what it says and how it looks, as
// tables, one row per control or control array. Places are in twips (1/1440
// inch, 15 to a pixel at 96 dots per inch); toPixels() is the one place they
// become pixels.

#include "window/gamewindow.h"
#include "window/windowfont.h"

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace WindowLayout {

constexpr int TwipsPerPixel = 15;

struct Twips {
    int left, top, width, height;
};
QRect toPixels(const Twips &place);

// The window: its inner area has the whole window's size, so nothing at the
// bottom or right is cut off by the frame.
extern const QString WindowCaption;
extern const Twips WindowPlace;

Twips cellPlace(int cell);
Twips palettePlace(int index);
extern const Twips SwatchPlace;
Twips verticalLinePlace(int index);
Twips horizontalLinePlace(int index);
Twips puzzle1StorePlace(int index);
Twips puzzle2StorePlace(int index);
extern const Twips BlankStorePlace; // blankBox
extern const Twips CoverPlace;      // cover

struct TextBoxRow {
    TextBox *GameWindow::*control;
    Twips place;
    QString text;
    FontSpec font;
};
const std::vector<TextBoxRow> &textBoxRows();

struct ButtonRow {
    CommandButton *GameWindow::*control;
    QString caption;
    Twips place;
    std::optional<ColourValue> background;
    FontSpec font;
};
const std::vector<ButtonRow> &buttonRows();

struct LabelRow {
    Label *GameWindow::*control;
    Twips place;
    QString caption;
    std::optional<ColourValue> background;
    std::optional<ColourValue> textColour;
    Qt::Alignment align;
    FontSpec font;
};
const std::vector<LabelRow> &labelRows();

// Title and rules, laid out with runs of blanks that place the words.
QString rulesCaption();

} // namespace WindowLayout
