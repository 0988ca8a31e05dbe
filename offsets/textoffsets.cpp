/*
 * Checks and resolves text offsets by plain integer comparison, keeping no state; an offset that
 * names nothing comes back as false or nullopt.
 */
#include "offsets/textoffsets.h"

#include <algorithm>

namespace TextOffsets {

bool isPlace(int offset, int length)
{
    return 0 <= offset && offset <= length;
}

bool namesPlace(int offset, int length)
{
    return offset == End || offset == Caret || isPlace(offset, length);
}

std::optional<int> placeNamed(int offset, int length, int caret)
{
    switch (offset) {
    case End: return length;
    case Caret: return caret;
    default: return isPlace(offset, length) ? std::optional<int>(offset) : std::nullopt;
    }
}

bool isStretch(int start, int end, int length)
{
    return isPlace(start, length) && start <= end && end <= length;
}

std::optional<Stretch> stretchRead(int start, int end, int length)
{
    // Resolved first, since -1 would otherwise fail as an end before start. With length 5, 5..6
    // gives the empty stretch 5..5.
    if (end == End)
        end = length;
    if (!isPlace(start, length) || end < start)
        return std::nullopt;
    return Stretch{start, std::min(end, length)};
}

} // namespace TextOffsets
