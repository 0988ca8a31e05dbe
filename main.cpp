#include "desktop/accessibilitybus.h"
#include "desktop/accessibilitycallguard.h"
#include "desktop/accessibilityrejoin.h"
#include "desktop/bell.h"
#include "desktop/caretblink.h"
#include "desktop/commandline.h"
#include "desktop/displaycheck.h"
#include "desktop/ownlook.h"
#include "desktop/platformchoice.h"
#include "desktop/screenreadercommands.h"
#include "desktop/waylandexit.h"
#include "desktop/windowondesktop.h"
#include "screenreader/accessibleinterfaces.h"
#include "screenreader/readablewindow.h"
#include "window/gamewindow.h"
#include "window/windowfont.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Decided before Qt starts, so --help and --version need no display and
    // Qt's own options never reach the window: Qt sees the program's name only.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineVerdict verdict = readCommandLine(arguments);
    if (verdict.action != CommandLineVerdict::Action::Play) {
        std::FILE *stream = verdict.action == CommandLineVerdict::Action::Print ? stdout : stderr;
        std::fputs(verdict.text.toLocal8Bit().constData(), stream);
        return verdict.exitStatus;
    }

    DesktopEnvironment desktop = DesktopEnvironment::ofThisProcess();
    const QByteArray platform = preferredPlatform(desktop);
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform);
        desktop.qtPlatform = platform;
    }
    const QString noDisplay = missingDisplay(desktop, DisplayProbe::ofThisMachine());
    if (!noDisplay.isEmpty()) {
        std::fputs(noDisplay.toLocal8Bit().constData(), stderr);
        return 1;
    }
    letLaterScreenReadersFindTheGame();
    keepGtkOffTheAccessibilityBus();
    int qtArgc = 1;
    ScreenReaderAwareApplication app(qtArgc, argv);
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TORVENKA_APP_ID));
    keepOwnLook(WindowFont::toolkitFont());
    guardCallsOnTheAccessibilityBus();
    rejoinTheAccessibilityBusWhenItRestarts();
    followTheDesktopsCaretBlinking();

    Bell bell([] { QApplication::beep(); });
    // Before the window is built, so that whatever a reader is told of while
    // it is built is already the game's own.
    installAccessibleInterfaces();
    GameWindow window;
    window.setBeeper([&bell] { bell.ring(); });
    makeReadableByScreenReaders(window);
    putOnDesktop(window);
    window.show();
    const int exitStatus = app.exec();
    leaveAtOnceOnWayland(exitStatus);
    return exitStatus;
}
