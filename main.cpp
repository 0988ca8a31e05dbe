#include "game/game.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Form1 form;
    Game game(form);
    form.show();
    return app.exec();
}
