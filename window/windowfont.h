#pragma once

// The window's faces. The game was drawn in MS P Gothic; on Linux its free
// counterpart IPA P Gothic stands in for it, or where that is missing another
// Japanese Gothic. A family is found by what it is, through fontconfig, which
// knows every name of a family in every language: Qt lists a family by the
// name in the locale's language only (IPA Pゴシック under ja_JP), so a look
// for IPAPGothic in Qt's list misses it on a Japanese desktop.

#include <QFont>

namespace WindowFont {

// Point size 0 is the toolkit's own default font.
struct FontSpec {
    double points = 0;
    bool bold = false;
    bool italic = false;
};

// Qt's own default font, Sans Serif at 9 points, as Qt sets a window where
// no desktop theme hands it a font: the ▲ and ▼ were drawn in it, and a
// desktop's larger font would run them past their buttons.
QFont toolkitFont();

// The window's Japanese proportional Gothic at the given size; at point size
// 0, the toolkit's default font, in its face as in an English locale.
QFont windowFont(const FontSpec &style);

} // namespace WindowFont
