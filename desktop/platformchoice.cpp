/*
 * Copies the desktop's environment variables into a plain value, then picks the platform plugins
 * from that value alone, without reading the environment again.
 */
#include "desktop/platformchoice.h"

#include <QList>

DesktopEnvironment DesktopEnvironment::ofThisProcess()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),         qgetenv("WAYLAND_DISPLAY"),
            qgetenv("XDG_CURRENT_DESKTOP"), qgetenv("XDG_SESSION_TYPE"), qgetenv("XDG_RUNTIME_DIR"),
            qgetenv("WAYLAND_SOCKET")};
}

QByteArray preferredPlatform(const DesktopEnvironment &environment)
{
    if (!environment.qtPlatform.isEmpty())
        return {};
    // A colon-separated list, such as "ubuntu:GNOME".
    const bool onGnome = environment.currentDesktop.toLower().split(':').contains("gnome");
    // With no WAYLAND_DISPLAY, GNOME falls through to the empty answer below.
    if (onGnome && !environment.display.isEmpty() && !environment.waylandDisplay.isEmpty())
        return "xcb;wayland";
    return {};
}
