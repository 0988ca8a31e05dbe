// torvenka-decodepictures: decodes PNG pictures at build time into a C++
// source that holds their pixels, so that the game shows them without
// decoding anything at start.
//
//   torvenka-decodepictures OUTPUT.cpp SOURCE_FOLDER RELATIVE_PATH...
//
// Each RELATIVE_PATH (images/cover.png) is read from SOURCE_FOLDER with the
// same Qt the game is built with, and becomes one DecodedPicture named by its
// resource path (:/images/cover.png). The pixels are written in the form a
// pixmap keeps them on a 24- or 32-bit screen, so wrapping them needs no
// conversion: 0xffRRGGBB words (QImage::Format_RGB32) for a picture without
// a transparent pixel, premultiplied 0xAARRGGBB words
// (QImage::Format_ARGB32_Premultiplied) for one with.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Whether a pixmap made from the image keeps an alpha channel: only if some
// pixel is not fully opaque, as QPixmap::fromImage decides.
bool hasTransparentPixel(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

void writePixels(QTextStream &out, const QString &name, const QImage &image)
{
    out << "alignas(16) const std::uint32_t " << name << "[] = {";
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, ++column) {
            out << (column % 8 == 0 ? "\n    " : " ") << "0x";
            out << QString::number(line[x], 16).rightJustified(8, u'0') << "u,";
        }
    }
    out << "\n};\n\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: torvenka-decodepictures OUTPUT.cpp SOURCE_FOLDER RELATIVE_PATH...\n");
        return 2;
    }
    const QString folder = QFile::decodeName(argv[2]);
    QSaveFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "torvenka-decodepictures: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Written by torvenka-decodepictures from the PNGs in images/; do not edit.\n\n"
           "#include \"images/decodedpictures.h\"\n\n"
           "namespace {\n\n";

    QStringList entries;
    for (int i = 3; i < argc; ++i) {
        const QString path = QFile::decodeName(argv[i]);
        // The PNG format named, as the game reads its pictures.
        QImageReader reader(folder + u'/' + path, "PNG");
        reader.setAutoDetectImageFormat(false);
        const QImage png = reader.read();
        if (png.isNull()) {
            std::fprintf(stderr, "torvenka-decodepictures: cannot read %s: %s\n", argv[i],
                         qPrintable(reader.errorString()));
            return 1;
        }
        const bool opaque = !hasTransparentPixel(png);
        const QImage pixels =
            png.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        const QString name = u"picture"_s + QString::number(i - 3);
        writePixels(out, name, pixels);
        entries << u"    {u\":/%1\", %2, %3, %4, %5},\n"_s.arg(path)
                       .arg(pixels.width())
                       .arg(pixels.height())
                       .arg(opaque ? u"true"_s : u"false"_s)
                       .arg(name);
    }

    out << "constexpr DecodedPicture pictures[] = {\n" << entries.join(QString()) << "};\n\n"
        << "} // namespace\n\n"
           "const std::span<const DecodedPicture> decodedPictures(pictures);\n";
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        std::fprintf(stderr, "torvenka-decodepictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
