#include "window/captionfit.h"

#include "window/controls.h"

#include <QFontMetrics>

#include <algorithm>
#include <climits>

namespace {

// No caption is set smaller than this to make it fit.
constexpr int SmallestPixelSize = 8;

// Room for a one-line caption: the label's width, less what a control lying
// over the label's right end hides (the ▼ and 解答を見る buttons cover the
// ends of 第　　　　問 and お手つき回数　　　　回).
int unhiddenWidth(const Label *label)
{
    const QRect place = label->geometry();
    const QPoint rightEnd(place.right(), place.center().y());
    int width = place.width();
    for (const QWidget *other : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<const Label *>(other) && other->geometry().contains(rightEnd))
            width = std::min(width, other->x() - place.x() - 2);
    return width;
}

// A box two and a half lines of its font high or more wraps its caption; a
// lower one keeps it on one line: the number boxes sit over blank runs inside
// such captions, reading 第 [1] 問. A line is counted as the font's size, not
// as the line height of whatever face the desktop has (Noto Sans CJK's is
// half as high again), so every desktop gets the same layout.
bool wraps(const Label *label, const QFont &font)
{
    return 2 * label->contentsRect().height() >= 5 * font.pixelSize();
}

// Whether the caption's ink, set in `font`, lies inside a box `height` high
// and `room` wide, as the label lays it out: lines a line spacing apart from
// the top, each baseline an ascent below its line's top. One-line captions
// are only checked for height here; they are set closer to fit the room.
bool fitsIn(const QString &caption, const QFont &font, bool wrap, int room, int height)
{
    const QFontMetrics metrics(font);
    int lines = 1;
    if (wrap) {
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, room, SHRT_MAX), Qt::TextWordWrap, caption);
        if (wrapped.width() > room)
            return false; // a word longer than the line
        lines = std::max(1, wrapped.height() / metrics.lineSpacing());
    }
    const int inkBottom = (lines - 1) * metrics.lineSpacing() + metrics.ascent()
        + metrics.tightBoundingRect(caption).bottom() + 1;
    return inkBottom <= height;
}

// Sets the label's caption in `base`, or as near it as fits.
void fitCaption(Label *label, const QFont &base)
{
    const QString caption = label->text();
    const bool wrap = wraps(label, base);
    label->setWordWrap(wrap);
    const int height = label->contentsRect().height();
    const int room = wrap ? label->contentsRect().width() : unhiddenWidth(label);

    // Smaller, a pixel at a time, where a tall face's lines do not fit the
    // box's height (or a wrapped caption needs more lines than it holds).
    QFont font = base;
    while (font.pixelSize() > SmallestPixelSize && !fitsIn(caption, font, wrap, room, height))
        font.setPixelSize(font.pixelSize() - 1);

    // A one-line caption wider than its room has its letters set closer:
    // tighter spacing rather than a stretched face, so no further font to
    // load.
    if (!wrap) {
        const int natural = QFontMetrics(font).horizontalAdvance(caption);
        if (natural > room)
            font.setLetterSpacing(QFont::PercentageSpacing, 100.0 * room / natural);
    }
    if (font != label->font())
        label->setFont(font);
}

} // namespace

void keepCaptionInside(Label *label)
{
    const QFont base = label->font();
    fitCaption(label, base);
    QObject::connect(label, &Label::captionChanged, label, [label, base] { fitCaption(label, base); });
}
