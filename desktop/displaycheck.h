#pragma once

#include "desktop/platformchoice.h"

#include <QString>

#include <functional>

// Whether a display answers: an X display (a DISPLAY value), or a Wayland
// compositor (the path of its socket).
struct DisplayProbe {
    std::function<bool(const QByteArray &display)> xAnswers;
    std::function<bool(const QByteArray &socketPath)> waylandAnswers;

    // Connects to the real ones, and lets go at once.
    static DisplayProbe ofThisMachine();
};

// Qt aborts, with advice to reinstall the program and a core dump, when the
// platform it is asked for (QT_QPA_PLATFORM, or its own choice where that is
// empty) finds no display, so the game asks first. Returns one line for the
// player when none of the displays Qt would try answers; nothing when one
// does, or when a platform that needs no display (offscreen, say) is among
// those asked for.
QString missingDisplay(const DesktopEnvironment &environment, const DisplayProbe &probe);
