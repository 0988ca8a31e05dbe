#include "game/game.h"
#include "window/accessibility.h"
#include "window/commandline.h"
#include "window/gamewindow.h"
#include "window/platformchoice.h"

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

    const QByteArray platform = preferredPlatform(DesktopEnvironment::ofThisProcess());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    letLaterScreenReadersFindTheGame();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TORVENKA_APP_ID));
    GameWindow window;
    Game game(window);
    window.show();
    return app.exec();
}
