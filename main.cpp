#include "game/game.h"
#include "window/gamewindow.h"
#include "window/platformchoice.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const QByteArray platform = preferredPlatform(DesktopEnvironment::ofThisProcess());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TORVENKA_APP_ID));
    GameWindow window;
    Game game(window);
    window.show();
    return app.exec();
}
