#include "bench/floor.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    buildFloor(window);
    window.show();
    return app.exec();
}
