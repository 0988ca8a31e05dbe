#pragma once

#include <cstdint>

// A colour as the game stores and compares it: 0x00BBGGRR, red in the lowest
// byte. Every symbol is known by its colour, so values are only ever compared
// for exact equality.
using ColourValue = std::uint32_t;

constexpr ColourValue rgbColour(int red, int green, int blue)
{
    return ColourValue(red) | ColourValue(green) << 8 | ColourValue(blue) << 16;
}

constexpr int redOf(ColourValue c) { return int(c & 0xFF); }
constexpr int greenOf(ColourValue c) { return int(c >> 8 & 0xFF); }
constexpr int blueOf(ColourValue c) { return int(c >> 16 & 0xFF); }

// An empty board cell; no palette colour equals it.
constexpr ColourValue EmptyCellGrey = 0x00C0C0C0;
// The block lines of a laid-out board and the swatch before any pick.
constexpr ColourValue PaleBlue = 0x00FFC0C0;
