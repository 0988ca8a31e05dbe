#pragma once

#include <optional>

// What the desktop says of a text caret's blinking: GNOME's settings
// (org.gnome.desktop.interface), which every GTK program follows. A value
// the desktop leaves unsaid is empty.
struct CaretSettings {
    std::optional<bool> blinks;
    std::optional<int> blinkTimeMs;    // one whole blink, shown and hidden
    std::optional<int> timeoutSeconds; // how long it blinks after a key or a click
};

// Reads them from GSettings. Whether it blinks and for how long are taken as
// the desktop has them; the blink's length only where the player set it,
// since elsewhere the toolkit's own length (which KDE's or GTK's theme for
// Qt hands over) is the desktop's. Nothing at all where GNOME's settings are
// not installed.
CaretSettings caretSettingsOfTheDesktop();
