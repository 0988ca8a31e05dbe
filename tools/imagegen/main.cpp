// torvenka-imagegen: draws every picture the game ships with.
//
//   symbols/p<puzzle>-<n>.png, ...@2x.png   the brush symbols, 40x40 and 80x80
//   cover.png, cover@2x.png                 the puzzle book cover, 143x192
//   icons/torvenka-<size>.png               the application icon
//
// Everything is drawn from vector outlines at the size it is saved at, so the
// @2x pictures carry real detail. The output depends only on the fonts, so a
// second run writes the same files again.
//
// Usage: torvenka-imagegen <output folder> <icon size>...
// with one or more icon sizes in pixels. Normally run through
// `cmake --build build --target images`, which passes the sizes the game
// installs (TORVENKA_ICON_SIZES, images/images.cmake).

#include "puzzles/puzzlebook.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// ---------------------------------------------------------------------------
// Data

// The fonts the pictures are drawn with (Debian packages fonts-aoyagi-kouzan-t,
// fonts-ipafont-gothic and fonts-dejavu-core).
constexpr const char *brushFontFile = "/usr/share/fonts/truetype/aoyagi-kouzan-t/AoyagiKouzanT.ttf";
constexpr const char *gothicFontFile = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";
constexpr const char *titleFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";

// The nine symbols of each puzzle, the characters the puzzle book gives
// them: symbol n of puzzle p is saved as symbols/p<p>-<n>.png.
struct Puzzle
{
    int number;
    PuzzleBook::SymbolSet set;
};
constexpr Puzzle puzzles[] = {
    {1, PuzzleBook::SymbolSet::Puzzle1},
    {2, PuzzleBook::SymbolSet::Puzzle2},
};

QString symbolsOf(const Puzzle &puzzle)
{
    const std::u16string_view symbols = PuzzleBook::symbolCharacters(puzzle.set);
    return QString::fromUtf16(symbols.data(), qsizetype(symbols.size()));
}

// A symbol's ink, measured on its outline, spans this share of the picture on
// its longer side (34 of 40 pixels), leaving a small white margin.
constexpr qreal symbolInkShare = 0.85;
constexpr int symbolSide = 40;

// The cover is laid out in units of its 1x pixels.
constexpr QSize coverSize(143, 192);

// The cover's puzzle motif: a start position in the symbols of puzzle 2, as a
// book would print it (no symbol repeats in a row, column or block). Each
// digit names a symbol (1 = 笑 ... 9 = る); '.' is an empty cell; a '*' before
// a digit prints that symbol in red, as a hint.
constexpr const char *coverGrid[9] = {
    "2..4...3.",
    ".3...5..4",
    "..4.*1.2..",
    "3...5..9.",
    ".7.2.9.4.",
    ".9..3...1",
    "..8.*7.9..",
    "7..5...2.",
    ".1...2..3",
};

// The colours the cover and the icons are drawn in.
namespace inks {
const QColor ink(0x1c, 0x19, 0x17);     // sumi black
const QColor paper(0xf5, 0xec, 0xd6);   // warm book paper
const QColor paperShade(0xe6, 0xd8, 0xb8);
const QColor indigo(0x22, 0x3a, 0x6b);  // ai-zome blue
const QColor indigoDeep(0x13, 0x22, 0x45);
const QColor gold(0xcf, 0xae, 0x66);
const QColor vermilion(0xc4, 0x36, 0x2a); // seal red
const QColor cream(0xf6, 0xee, 0xda);
} // namespace inks

// ---------------------------------------------------------------------------
// Helpers

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "torvenka-imagegen: %s\n", qPrintable(message));
    std::exit(1);
}

// Registers a font file with the application and returns a font of it that
// never borrows glyphs from other fonts, so a missing glyph cannot slip in.
QFont loadFont(const char *file, QFont::Weight weight = QFont::Normal)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file));
    if (id < 0)
        fail(QStringLiteral("cannot load font %1").arg(QString::fromUtf8(file)));
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setWeight(weight);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    font.setHintingPreference(QFont::PreferNoHinting);
    // Outlines are taken at a large size and scaled down while drawing.
    font.setPixelSize(200);
    return font;
}

QPainterPath textOutline(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    for (const QChar ch : text) {
        if (!ch.isSpace() && !metrics.inFont(ch))
            fail(QStringLiteral("font %1 has no glyph for %2").arg(font.family(), QString(ch)));
    }
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// How drawInk sizes an outline: by the longer side of its ink, or by the
// height of its ink alone (for a line of lettering).
enum class Fit { LongerSide, Height };

// Draws an outline so that its ink (not its font box) is centred on `centre`
// and measures `length` as `fit` says. `embolden` widens every stroke by that
// much, in the painter's units, for writing that must hold up at small sizes.
void drawInk(QPainter &painter, const QPainterPath &outline, QPointF centre, qreal length,
             Fit fit, const QColor &colour, qreal embolden = 0)
{
    const QRectF ink = outline.boundingRect();
    const qreal scale = length / (fit == Fit::Height ? ink.height() : std::max(ink.width(), ink.height()));
    painter.save();
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-ink.center());
    painter.fillPath(outline, colour);
    if (embolden > 0)
        painter.strokePath(outline, QPen(colour, embolden / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
}

void save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "png");
    if (!writer.write(image))
        fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
}

// The share of pixels that are dark (below half grey), i.e. how much ink a
// symbol puts on its square.
double inkFraction(const QImage &image)
{
    qsizetype dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return double(dark) / (qsizetype(image.width()) * image.height());
}

// ---------------------------------------------------------------------------
// Symbols

QImage drawSymbol(const QPainterPath &glyph, int side)
{
    QImage image(side, side, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawInk(painter, glyph, QPointF(side / 2.0, side / 2.0), side * symbolInkShare, Fit::LongerSide, Qt::black);
    return image;
}

void drawSymbols(const QFont &brush, const QString &folder)
{
    for (const Puzzle &puzzle : puzzles) {
        const QString symbols = symbolsOf(puzzle);
        for (int n = 1; n <= symbols.size(); ++n) {
            const QPainterPath glyph = textOutline(brush, symbols.mid(n - 1, 1));
            const QString base = QStringLiteral("%1/symbols/p%2-%3").arg(folder).arg(puzzle.number).arg(n);
            const QImage normal = drawSymbol(glyph, symbolSide);
            save(normal, base + QStringLiteral(".png"));
            save(drawSymbol(glyph, 2 * symbolSide), base + QStringLiteral("@2x.png"));
            std::printf("symbols/p%d-%d.png  %s  ink %.1f%%\n", puzzle.number, n,
                        qPrintable(symbols.mid(n - 1, 1)), 100.0 * inkFraction(normal));
        }
    }
}

// ---------------------------------------------------------------------------
// Cover

// Seigaiha, the overlapping wave arcs of Japanese textiles, filling `area`.
void drawWaves(QPainter &painter, const QRectF &area, qreal radius, const QColor &line,
               const QColor &fill)
{
    painter.save();
    painter.setClipRect(area);
    // Each row of waves sits half a radius below the last and half a wave
    // to the side, covering the lower half of the row behind it.
    int row = 0;
    for (qreal y = area.top(); y <= area.bottom() + 2 * radius; y += radius / 2, ++row) {
        const qreal shift = (row % 2) ? radius : 0;
        for (qreal x = area.left() - 2 * radius + shift; x <= area.right() + 2 * radius; x += 2 * radius) {
            for (int ring = 0; ring < 3; ++ring) {
                const qreal r = radius * (1.0 - ring * 0.3);
                painter.setPen(QPen(line, radius * 0.1));
                painter.setBrush(ring == 0 ? fill : Qt::NoBrush);
                painter.drawEllipse(QPointF(x, y), r, r);
            }
        }
    }
    painter.restore();
}

void drawCoverScene(QPainter &painter, const QFont &brush, const QFont &gothic, const QFont &title)
{
    const qreal w = coverSize.width();
    const qreal h = coverSize.height();

    // Cloth-bound indigo board, a little lighter near the top.
    QLinearGradient board(0, 0, 0, h);
    board.setColorAt(0, inks::indigo);
    board.setColorAt(1, inks::indigoDeep);
    painter.fillRect(QRectF(0, 0, w, h), board);

    // Waves along the foot of the cover.
    drawWaves(painter, QRectF(0, 164, w, h - 164), 9, QColor(0x2f, 0x4a, 0x7c),
              QColor(0x17, 0x28, 0x4e));

    // A thin gold frame.
    painter.setPen(QPen(inks::gold, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(4.5, 4.5, w - 9, h - 9));

    // Title and subtitle.
    drawInk(painter, textOutline(title, QStringLiteral("Torvenka")), QPointF(w / 2, 24), 18, Fit::Height,
            inks::cream);
    const QPainterPath subtitle = textOutline(gothic, QStringLiteral("ことわざ漢字パズル"));
    drawInk(painter, subtitle, QPointF(w / 2, 45), 8.8, Fit::Height, inks::gold);
    painter.setPen(QPen(inks::gold, 0.6));
    painter.drawLine(QPointF(11, 45), QPointF(21, 45));
    painter.drawLine(QPointF(w - 21, 45), QPointF(w - 11, 45));

    // The puzzle page: a second page lying askew behind it, then the page itself.
    const qreal cell = 11;
    const QRectF page(22, 58, 9 * cell, 9 * cell);
    painter.setPen(Qt::NoPen);
    painter.save();
    painter.translate(page.center());
    painter.rotate(-4);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRect(QRectF(-page.width() / 2 - 3, -page.height() / 2 - 1, page.width() + 4, page.height() + 6));
    painter.setBrush(inks::paperShade);
    painter.drawRect(QRectF(-page.width() / 2 - 4, -page.height() / 2 - 3, page.width() + 4, page.height() + 6));
    painter.restore();
    painter.setBrush(QColor(0, 0, 0, 80));
    painter.drawRect(page.adjusted(3, 3, 3, 3));
    painter.setBrush(inks::paper);
    painter.drawRect(page.adjusted(-3, -3, 3, 3));

    // Its grid: hairlines between cells, firmer lines around the blocks.
    painter.setPen(QPen(QColor(0xd8, 0xca, 0xaa), 0)); // one device pixel at any size
    for (int i = 1; i < 9; ++i) {
        if (i % 3 == 0)
            continue;
        painter.drawLine(QPointF(page.left() + i * cell, page.top()), QPointF(page.left() + i * cell, page.bottom()));
        painter.drawLine(QPointF(page.left(), page.top() + i * cell), QPointF(page.right(), page.top() + i * cell));
    }
    painter.setPen(QPen(QColor(0x4a, 0x3c, 0x2c), 1));
    for (int i = 0; i <= 9; i += 3) {
        painter.drawLine(QPointF(page.left() + i * cell, page.top()), QPointF(page.left() + i * cell, page.bottom()));
        painter.drawLine(QPointF(page.left(), page.top() + i * cell), QPointF(page.right(), page.top() + i * cell));
    }

    // The printed symbols.
    const QString symbols = symbolsOf(puzzles[1]);
    for (int row = 0; row < 9; ++row) {
        int col = 0;
        bool hint = false;
        for (const char *c = coverGrid[row]; *c; ++c) {
            if (*c == '*') {
                hint = true;
                continue;
            }
            if (*c != '.') {
                const QPainterPath glyph = textOutline(brush, symbols.mid(*c - '1', 1));
                const QPointF centre(page.left() + (col + 0.5) * cell, page.top() + (row + 0.5) * cell);
                drawInk(painter, glyph, centre, cell * 0.78, Fit::LongerSide,
                        hint ? inks::vermilion : inks::ink, 0.3);
            }
            hint = false;
            ++col;
        }
        if (col != 9)
            fail(QStringLiteral("cover grid row %1 has %2 cells").arg(row + 1).arg(col));
    }

    // A seal stamped over the corner of the page: 福 cut in white on red.
    painter.save();
    painter.translate(113, 156);
    painter.rotate(-7);
    const QRectF seal(-15, -15, 30, 30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(seal.translated(1.2, 1.2), 3, 3);
    painter.setBrush(inks::vermilion);
    painter.drawRoundedRect(seal, 3, 3);
    painter.setPen(QPen(inks::cream, 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(seal.adjusted(2.2, 2.2, -2.2, -2.2), 1.6, 1.6);
    drawInk(painter, textOutline(brush, QStringLiteral("福")), QPointF(0, 0), 21, Fit::LongerSide,
            inks::cream, 0.3);
    painter.restore();
}

QImage drawCover(const QFont &brush, const QFont &gothic, const QFont &title, int scale)
{
    QImage image(coverSize * scale, QImage::Format_RGB888);
    image.fill(inks::indigo);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    drawCoverScene(painter, brush, gothic, title);
    return image;
}

// ---------------------------------------------------------------------------
// Icon

// 福 in cream on a rounded indigo tile, with the faint lines of a 3x3 block
// behind it. The tile and the lines sit on whole pixels so that they stay
// crisp at 16 px. Drawn with an alpha channel for the rounded corners.
QImage drawIcon(const QFont &brush, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The smallest icon uses every pixel; the others keep a sixteenth free.
    const int margin = size < 22 ? 0 : std::max(1, size / 16);
    const bool small = size <= 24;
    const QRectF tile(margin, margin, size - 2 * margin, size - 2 * margin);
    const qreal radius = tile.width() * 0.18;

    QLinearGradient cloth(tile.topLeft(), tile.bottomLeft());
    cloth.setColorAt(0, inks::indigo.lighter(115));
    cloth.setColorAt(1, inks::indigoDeep);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cloth);
    painter.drawRoundedRect(tile, radius, radius);

    // Grid lines of one block, a shade lighter than the tile.
    const qreal line = std::max(1.0, size / 64.0);
    painter.setPen(QPen(small ? QColor(0x3a, 0x55, 0x8a) : QColor(0x4a, 0x66, 0x9c), line, Qt::SolidLine,
                        Qt::FlatCap));
    painter.setClipPath([&] {
        QPainterPath p;
        p.addRoundedRect(tile, radius, radius);
        return p;
    }());
    for (int i = 1; i < 3; ++i) {
        const qreal at = std::round(tile.left() + i * tile.width() / 3) + (int(line) % 2 ? 0.5 : 0);
        painter.drawLine(QPointF(at, tile.top()), QPointF(at, tile.bottom()));
        const qreal atY = std::round(tile.top() + i * tile.height() / 3) + (int(line) % 2 ? 0.5 : 0);
        painter.drawLine(QPointF(tile.left(), atY), QPointF(tile.right(), atY));
    }
    painter.setClipping(false);

    // Small icons get a slightly larger, bolder character so that it still
    // reads as 福 rather than as a grey smudge.
    drawInk(painter, textOutline(brush, QStringLiteral("福")), tile.center(), tile.width() * (small ? 0.86 : 0.78),
            Fit::LongerSide, inks::cream, size < 22 ? 0.55 : std::max(0.8, size / 80.0));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // No window is ever shown; draw without needing a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // The icon sizes come from the build, which also installs them.
    const QStringList args = app.arguments();
    QList<int> iconSizes;
    bool sizesOk = args.size() > 2;
    for (const QString &arg : args.mid(2)) {
        bool ok = false;
        const int size = arg.toInt(&ok);
        sizesOk = sizesOk && ok && size > 0;
        iconSizes << size;
    }
    if (!sizesOk) {
        std::fprintf(stderr, "usage: torvenka-imagegen <output folder> <icon size>...\n");
        return 2;
    }
    const QString folder = args.at(1);

    const QFont brush = loadFont(brushFontFile);
    const QFont gothic = loadFont(gothicFontFile);
    const QFont title = loadFont(titleFontFile, QFont::Bold);

    drawSymbols(brush, folder);

    save(drawCover(brush, gothic, title, 1), folder + QStringLiteral("/cover.png"));
    save(drawCover(brush, gothic, title, 2), folder + QStringLiteral("/cover@2x.png"));
    std::printf("cover.png, cover@2x.png\n");

    for (const int size : iconSizes) {
        save(drawIcon(brush, size), QStringLiteral("%1/icons/torvenka-%2.png").arg(folder).arg(size));
        std::printf("icons/torvenka-%d.png\n", size);
    }
    return 0;
}
