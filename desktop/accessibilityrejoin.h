#pragma once

// Keeps the game on the desktop's accessibility bus when the bus or its
// registry is started again: the game joins the new bus, or registers with
// the new registry, as it did on starting, so that a screen reader started
// afterwards finds it. Call once the application object exists.
void rejoinTheAccessibilityBusWhenItRestarts();
