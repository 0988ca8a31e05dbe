#include "bench/floor.h"
#include "desktop/ownlook.h"
#include "desktop/windowdestroyed.h"
#include "window/windowfont.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // What any window of fixed colours does on this desktop, as the game's.
    keepOwnLook(WindowFont::toolkitFont());
    QWidget window;
    buildFloor(window);
    endWhenDestroyedByAnotherClient(window);
    window.show();
    return app.exec();
}
