#include "window/captionfit.h"

#include "window/controls.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace {

// No caption is set smaller than this to make it fit, nor its letters
// closer (in per cent of their advances), beyond which a Japanese Gothic's
// run into each other.
constexpr int SmallestPixelSize = 8;
constexpr qreal ClosestSpacing = 80;

// A one-line caption's letters keep this clear of a control over its end.
constexpr int ClearOfControl = 2;

// Room for a one-line caption: the label's width, less what a control lying
// over the label's right end hides (the ▼ and 解答を見る buttons cover the
// ends of 第　　　　問 and お手つき回数　　　　回) and a little more.
int unhiddenWidth(const Label *label)
{
    const QRect place = label->geometry();
    const QPoint rightEnd(place.right(), place.center().y());
    int width = place.width();
    for (const QWidget *other : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<const Label *>(other) && other->geometry().contains(rightEnd))
            width = std::min(width, other->x() - place.x() - ClearOfControl);
    return width;
}

// A box two and a half lines of its font high or more wraps its caption; a
// lower one keeps it on one line: the number boxes sit over blank runs inside
// such captions, reading 第 [1] 問. A line is counted as the font's size, not
// as the line height of whatever face the desktop has (Noto Sans CJK's is
// half as high again), so every desktop gets the same layout.
bool wraps(const Label *label, const QFont &font)
{
    return 2 * label->height() >= 5 * font.pixelSize();
}

// How a label sets its caption: in a font, with alignment and wrapping
// flags, from the top left of a box `width` wide.
struct Setting {
    QFont font;
    int flags;
    int width;
};

// Where the caption's ink lies, drawn as the label draws it but unclipped:
// the pixels its letters cover at least half of. The faint edge that
// smoothing and a made-up bold leave round the letters does not count: it
// may be cut while they read whole.
QRect drawnInk(const QString &caption, const Setting &setting)
{
    const QFontMetrics metrics(setting.font);
    const int height = metrics.boundingRect(QRect(0, 0, setting.width, SHRT_MAX), setting.flags, caption).height();
    const int margin = metrics.height();
    QImage canvas(setting.width + 2 * margin, height + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(setting.font);
    painter.drawText(QRect(margin, margin, setting.width, height), setting.flags, caption);
    painter.end();
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) >= 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom)).translated(-margin, -margin);
}

// Where the caption's ink may reach, from the face's metrics: its letters'
// bounds, rounded outwards, on lines a line spacing apart, each baseline an
// ascent below its line's top. Cheap, but no more than an upper bound.
QRect inkBound(const QString &caption, const Setting &setting)
{
    const QFontMetrics metrics(setting.font);
    const QRect lines = metrics.boundingRect(QRect(0, 0, setting.width, SHRT_MAX), setting.flags, caption);
    const QRect letters = metrics.tightBoundingRect(caption);
    const int lineCount = std::max(1, lines.height() / metrics.lineSpacing());
    if (lineCount == 1)
        return letters.translated(lines.left(), metrics.ascent());
    return QRect(lines.left(), metrics.ascent() + letters.top(), lines.width(),
                 (lineCount - 1) * metrics.lineSpacing() + letters.height());
}

// How far to lower the caption so that the tops of its letters show, if it
// then fits inside `box` (the label, less what a control hides of a one-line
// caption). The face's metrics settle most captions; those they leave in
// doubt are drawn.
std::optional<int> loweringToFit(const QString &caption, const Setting &setting, const QRect &box)
{
    QRect ink = inkBound(caption, setting);
    if (!ink.isEmpty() && !box.contains(ink))
        ink = drawnInk(caption, setting);
    if (ink.isEmpty())
        return 0;
    const int lowering = std::max(0, -ink.top());
    if (box.contains(ink.translated(0, lowering)))
        return lowering;
    return std::nullopt;
}

// For a one-line caption wider than its room: its letters set closer,
// tighter spacing rather than a stretched face, so no further font to load.
// Spaced for their advances to fit the room, then a per cent closer at a
// time while the last letter's ink still reaches past the box (up to the
// control over the label's end, if any: a face whose 問 is wider than its
// advance once ran it under the ▲ button), down to ClosestSpacing.
std::optional<int> setCloserToFit(const QString &caption, Setting &setting, int room, const QRect &box)
{
    setting.font.setLetterSpacing(QFont::PercentageSpacing, 0); // as the face sets them
    const int natural = QFontMetrics(setting.font).horizontalAdvance(caption);
    qreal spacing = natural > room ? 100.0 * room / natural : 100;
    for (; spacing >= ClosestSpacing; --spacing) {
        if (spacing < 100)
            setting.font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        const std::optional<int> lowering = loweringToFit(caption, setting, box);
        if (lowering || spacing == 100)
            return lowering; // or too high, which no spacing mends
    }
    return std::nullopt;
}

// Sets the label's caption in `base`, or as near it as fits: set closer
// (one line), or smaller a pixel at a time (where a tall face's lines do not
// fit the box's height, a wrapped caption needs more lines than the box
// holds, or a one-line caption would have its letters set too close).
void fitCaption(Label *label, const QFont &base)
{
    const QString caption = label->text();
    const bool wrap = wraps(label, base);
    label->setWordWrap(wrap);
    const int room = wrap ? label->width() : unhiddenWidth(label);
    const QRect box(0, 0, std::min(label->width(), room + ClearOfControl), label->height());
    Setting setting{base, int(label->alignment()) | (wrap ? Qt::TextWordWrap : 0), label->width()};
    std::optional<int> lowering;
    while (true) {
        lowering = wrap ? loweringToFit(caption, setting, box) : setCloserToFit(caption, setting, room, box);
        if (lowering || setting.font.pixelSize() <= SmallestPixelSize)
            break;
        setting.font.setPixelSize(setting.font.pixelSize() - 1);
    }
    if (setting.font != label->font())
        label->setFont(setting.font);
    label->setContentsMargins(0, lowering.value_or(0), 0, 0);
}

} // namespace

void keepCaptionInside(Label *label)
{
    const QFont base = label->font();
    fitCaption(label, base);
    QObject::connect(label, &Label::captionChanged, label, [label, base] { fitCaption(label, base); });
}
