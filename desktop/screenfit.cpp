#include "desktop/screenfit.h"

#include <algorithm>

namespace {

// One axis: the start of a span of `length` at `start`, brought inside
// [low, high) if it sticks out; the low end wins when it cannot fit.
int fittedStart(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

QPoint fittedTopLeft(const QRect &frame, const QRect &available)
{
    return {fittedStart(frame.x(), frame.width(), available.x(), available.x() + available.width()),
            fittedStart(frame.y(), frame.height(), available.y(), available.y() + available.height())};
}
