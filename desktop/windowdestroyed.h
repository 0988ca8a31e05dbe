#pragma once

// Ends the game when another X11 client destroys its window (`xdotool
// windowclose`, some session tools), as when the window manager closes it.
// Qt 6.4's X11 plugin lets the DestroyNotify of its own top-level window
// pass unheeded, and the game would run on with no window, forever. On
// Wayland no other client can destroy the game's surface.

class QWidget;

// Watches `window` until it is deleted.
void endWhenDestroyedByAnotherClient(QWidget &window);
