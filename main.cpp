#include "game/game.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TORVENKA_APP_ID));
    Form1 form;
    Game game(form);
    form.show();
    return app.exec();
}
