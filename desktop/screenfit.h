#pragma once

#include <QPoint>
#include <QRect>

// Where a window's frame goes so that all of it lies in `available`, the
// screen less its panels: where it was asked to go (`frame`) if it fits
// there, else moved just as far as it must, and against the area's top or
// left edge where the frame is taller or wider than the area.
QPoint fittedTopLeft(const QRect &frame, const QRect &available);
