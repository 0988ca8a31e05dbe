/*
 * Picks an ordered platform list from the environment, nonempty only for a GNOME session with both
 * displays.
 */
#include "window/platformchoice.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// XDG_CURRENT_DESKTOP is a colon-separated list, such as "ubuntu:GNOME".
bool onGnome(const QProcessEnvironment &environment)
{
    const QStringList desktops = environment.value(u"XDG_CURRENT_DESKTOP"_s).split(u':');
    // Entries are compared whole, so "GNOME-Classic" alone would not match.
    return desktops.contains(u"GNOME"_s, Qt::CaseInsensitive);
}

} // namespace

QByteArray preferredPlatform(const QProcessEnvironment &environment)
{
    // An empty variable counts as unset.
    const auto isSet = [&environment](const QString &name) { return !environment.value(name).isEmpty(); };
    if (isSet(u"QT_QPA_PLATFORM"_s))
        return {};
    if (onGnome(environment) && isSet(u"DISPLAY"_s) && isSet(u"WAYLAND_DISPLAY"_s))
        return "xcb;wayland";
    return {};
}
