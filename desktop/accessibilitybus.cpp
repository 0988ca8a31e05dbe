#include "desktop/accessibilitybus.h"

#include <QByteArray>

// Qt 6.4 asks the desktop's accessibility bus once, as it starts, whether a
// screen reader is on (org.a11y.Status IsEnabled, ScreenReaderEnabled), and
// never again: its D-Bus module cannot follow a property change, and the
// one switch it could be reached through is private. So the game joins the
// accessibility bus whenever the desktop runs one, as GTK programs do; a
// player without a screen reader pays a few messages on that bus.
void letLaterScreenReadersFindTheGame()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

// GTK's bridge to the bus (atk-bridge) registers an application of its own
// as GTK starts, and answers a reader's calls there itself; the game draws
// nothing with GTK, so the one application a reader finds is Qt's. The
// game starts no other program that the setting could reach.
void keepGtkOffTheAccessibilityBus()
{
    qputenv("NO_AT_BRIDGE", "1");
}
