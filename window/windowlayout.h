#pragma once

// Where every control of the window goes, what it says and how it looks, as
// tables, one row per control or control array. Places are in pixels at 96
// dots per inch, relative to the window's inner area.

#include <QColor>
#include "window/windowfont.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace WindowLayout {

// The window: its inner area has the whole window's size, so nothing at the
// bottom or right is cut off by the frame.
extern const QString WindowCaption;
QRect windowPlace();

QRect cellPlace(int cell);
QRect palettePlace(int index);
QRect swatchPlace();
QRect verticalLinePlace(int index);
QRect horizontalLinePlace(int index);
QRect puzzle1StorePlace(int index);
QRect puzzle2StorePlace(int index);
QRect blankStorePlace(); // blankBox
QRect coverPlace();

// The window's controls made from the rows below, each row keyed by the
// control it places.
enum class TextBoxName { PuzzleNumber, Mistakes, Time };
enum class ButtonName { SetUp, Answer, StepUp, StepDown };
enum class LabelName { PuzzleNumber, Palette, Message, Mistakes, Swatch, Rules, Time, Corner, Title, Book, Contact, Feedback, Terms };

struct TextBoxRow {
    TextBoxName control;
    QRect place;
    QString text;
    WindowFont::FontSpec font;
};
const std::vector<TextBoxRow> &textBoxRows();

struct ButtonRow {
    ButtonName control;
    QString caption;
    QRect place;
    std::optional<QColor> background;
    WindowFont::FontSpec font;
};
const std::vector<ButtonRow> &buttonRows();

struct LabelRow {
    LabelName control;
    QRect place;
    QString caption;
    std::optional<QColor> background;
    std::optional<QColor> textColour;
    Qt::Alignment align;
    WindowFont::FontSpec font;
};
const std::vector<LabelRow> &labelRows();

// Title and rules, laid out with runs of blanks that place the words.
QString rulesCaption();

} // namespace WindowLayout
