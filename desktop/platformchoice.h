#pragma once

#include <QByteArray>

// What the game reads of its environment to choose a platform.
struct DesktopEnvironment {
    QByteArray qtPlatform;     // QT_QPA_PLATFORM: the player's own choice
    QByteArray display;        // DISPLAY: an X server, perhaps Xwayland
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray currentDesktop; // XDG_CURRENT_DESKTOP, e.g. "ubuntu:GNOME"
    QByteArray sessionType;    // XDG_SESSION_TYPE, e.g. "wayland"
    QByteArray runtimeDir;     // XDG_RUNTIME_DIR, where Wayland sockets live
    QByteArray waylandSocket;  // WAYLAND_SOCKET: a connection handed down

    static DesktopEnvironment ofThisProcess();
};

// The Qt platform plugins to try, in order, for the game's window on this
// desktop, or nothing to leave the choice to Qt, which takes Wayland where
// WAYLAND_DISPLAY is set and X11 otherwise.
//
// Qt draws its own title bar on Wayland unless the compositor offers to
// draw one; KDE Plasma does, so there the game runs on Wayland with Plasma's
// title bar and sharp pictures at any scale. GNOME does not, and Qt's own
// bar looks out of place there; through Xwayland the game gets GNOME's title
// bar, and GNOME's integer scales reach it as X11's Xft.dpi, so its pictures
// stay sharp at 200 %. Wayland stays the fallback when Xwayland is missing.
// A platform the player chose (QT_QPA_PLATFORM) is always kept.
QByteArray preferredPlatform(const DesktopEnvironment &environment);
