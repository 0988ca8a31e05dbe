#pragma once

// Where every control of the window goes, what it says and how it looks, as
// tables that follow the design sheet row by row. Places are in twips, as on
// the sheet; toPixels() is the one place they become pixels.

#include "window/form1.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace Form1Layout {

constexpr int TwipsPerPixel = 15;

struct Twips {
    int left, top, width, height;
};
QRect toPixels(const Twips &place);

// The window: its inner area is the sheet's outer size, so nothing at the
// bottom or right is cut off by the frame.
extern const QString WindowCaption;
extern const Twips WindowPlace;

// Point size 0 keeps the toolkit's default font.
struct FontSpec {
    double points = 0;
    bool bold = false;
    bool italic = false;
};
// The window's Japanese proportional Gothic at the given size.
QFont windowFont(const FontSpec &style);

Twips cellPlace(int cell);
Twips palettePlace(int index); // 0 to 8 are symbols, 9 the swatch
Twips verticalLinePlace(int index);
Twips horizontalLinePlace(int index);
Twips puzzle1StorePlace(int index);
Twips puzzle2StorePlace(int index);
extern const Twips BlankStorePlace; // Picture9
extern const Twips CoverPlace;      // Picture4

struct TextBoxRow {
    TextBox *Form1::*control;
    Twips place;
    QString text;
    FontSpec font;
};
const std::vector<TextBoxRow> &textBoxRows();

struct ButtonRow {
    CommandButton *Form1::*control;
    QString caption;
    Twips place;
    std::optional<ColourValue> background;
    FontSpec font;
};
const std::vector<ButtonRow> &buttonRows();

struct LabelRow {
    Label *Form1::*control;
    Twips place;
    QString caption;
    std::optional<ColourValue> background;
    std::optional<ColourValue> textColour;
    Qt::Alignment align;
    FontSpec font;
};
const std::vector<LabelRow> &labelRows();

// Title and rules, laid out with runs of blanks as printed on the sheet.
QString label6Caption();

} // namespace Form1Layout
