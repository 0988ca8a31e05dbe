#pragma once

class QWidget;

// What the desktop does to the game's window when it first comes on screen:
// the window manager has framed it by then, so only then is the whole
// window's size known, and only from then on can the player ask for it to
// be maximized.
//  - A window that does not fit the screen's free area where it opens is
//    moved just enough, once, so the rules and credits at the bottom stay on
//    screen; after that the player puts it wherever they like.
//  - On Wayland, a maximize guard keeps the fixed-size window alive.
// Call before the window is first shown.
void placeWhenFirstOnScreen(QWidget &window);
