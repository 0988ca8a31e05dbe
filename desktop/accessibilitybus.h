#pragma once

// Lets a screen reader started after the game find it. Call before the
// application object is made.
void letLaterScreenReadersFindTheGame();
