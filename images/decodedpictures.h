#pragma once

// The pictures the window shows at their one size, compiled in already
// decoded: torvenka-decodepictures reads the PNGs kept in images/ at build
// time, so the game starts without reading or decoding them. The PNGs stay
// the pictures' source (and the double-size ones are read only on a screen
// that needs them).

#include <cstdint>
#include <span>

struct DecodedPicture {
    // The resource path of the PNG the pixels were decoded from.
    const char16_t *path;
    int width;
    int height;
    // Opaque pixels are 0xffRRGGBB words (QImage::Format_RGB32); a picture
    // with transparent pixels has premultiplied 0xAARRGGBB words
    // (QImage::Format_ARGB32_Premultiplied). Rows follow each other unpadded.
    bool opaque;
    const std::uint32_t *pixels;
};

extern const std::span<const DecodedPicture> decodedPictures;
