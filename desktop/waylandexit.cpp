#include "desktop/waylandexit.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

void leaveAtOnceOnWayland(int exitStatus)
{
    // "wayland", or "wayland-egl" and the like when chosen by name.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    std::fflush(nullptr);
    std::_Exit(exitStatus);
}
