#pragma once

// Qt 6.4's Wayland plugin can hang as the application object is destroyed:
// QWaylandDisplay's destructor waits for its event thread, and that thread
// sometimes waits in wl_display_read_events for a read that never comes.
// The window is gone, but the process lives on for ever (3 closes in 45
// under weston). The game keeps nothing to save, so on Wayland it
// leaves at once when play ends, without that teardown.

// Called with app.exec()'s result while the application object still
// exists: on Wayland, flushes the standard streams and ends the process
// with that status; elsewhere returns, and main returns as usual.
void leaveAtOnceOnWayland(int exitStatus);
