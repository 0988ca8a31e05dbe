#pragma once

class QWidget;

// Ties the game's window to the desktop it opens on, as the program and the
// window tests both do before showing it: placed when it first comes on
// screen (placeWhenFirstOnScreen), and the game ended when another X11
// client destroys it (endWhenDestroyedByAnotherClient).
void putOnDesktop(QWidget &window);
