#include "window/captionfit.h"

#include "window/controls.h"

#include <QFontMetrics>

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

// Where the caption's ink reaches, from the face's metrics, as the label
// lays it out: its letters' bounds on lines a line spacing apart, each
// baseline an ascent below its line's top. The bounds are rounded outwards
// to whole pixels; their outermost pixels hold no more than the faint edge
// that smoothing and a made-up bold leave round the letters, which may be
// cut while the letters read whole, so they are left out.
QRect inkReach(const QString &caption, const Setting &setting)
{
    const QFontMetrics metrics(setting.font);
    const QRect lines = metrics.boundingRect(QRect(0, 0, setting.width, SHRT_MAX), setting.flags, caption);
    const QRect letters = metrics.tightBoundingRect(caption);
    const int lineCount = std::max(1, lines.height() / metrics.lineSpacing());
    const QRect reach = lineCount == 1
        ? letters.translated(lines.left(), metrics.ascent())
        : QRect(lines.left(), metrics.ascent() + letters.top(), lines.width(),
                (lineCount - 1) * metrics.lineSpacing() + letters.height());
    return reach.adjusted(1, 1, -1, -1);
}

// How far to lower the caption so that the tops of its letters show, if it
// then fits inside `box` (the label, less what a control hides of a one-line
// caption).
std::optional<int> loweringToFit(const QString &caption, const Setting &setting, const QRect &box)
{
    const QRect ink = inkReach(caption, setting);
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
    if (caption.isEmpty()) { // nothing to fit (the message label at start)
        if (label->font() != base)
            label->setFont(base);
        label->setContentsMargins(0, 0, 0, 0);
        return;
    }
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
