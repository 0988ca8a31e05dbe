#pragma once

#include <QWidget>

// Fills a bare window with what the game's window holds at start, pictures
// and game aside, built in the order the game builds its own (the order the
// widgets lie in, bottom to top).
void buildFloor(QWidget &window);
