#pragma once

// The game keeps the toolkit's own light look on every desktop. Every colour
// of the window, and every picture on its white ground, was chosen against
// Qt's Fusion style with its light palette, as Qt draws a window where no
// desktop theme speaks; a desktop's theme (GTK's through Qt's GTK platform
// theme, qt6ct's, KDE's) would hand Qt its own palette, style and font: on a
// dark one the captions lose their contrast and the pale boxes glare.

class QFont;

// Sets the application's style to Fusion with its light palette, and its
// font (which popups such as the number box's context menu take) to `font`.
// Call it once the application exists, before the window is built.
void keepOwnLook(const QFont &font);
