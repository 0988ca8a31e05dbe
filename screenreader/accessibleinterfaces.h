#pragma once

// What a screen reader finds in the window: the window lists its controls
// but leaves out decorations (block lines, picture stores, the cover); the
// board and the palette hold their boxes, each named by what it shows; the
// fixed captions lie in one panel; the answer button is a toggle; news is a
// notification in a status bar. Made on demand, when a reader asks, for the
// game's own widgets; Qt's own interfaces serve the rest.
void installAccessibleInterfaces();
