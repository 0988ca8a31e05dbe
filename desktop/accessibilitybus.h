#pragma once

// Lets a screen reader started after the game find it. Call before the
// application object is made.
void letLaterScreenReadersFindTheGame();

// Keeps GTK, which Qt's GTK platform theme starts on GNOME, from putting a
// second, empty application of the game's name on the accessibility bus.
// Call before the application object is made.
void keepGtkOffTheAccessibilityBus();
