#pragma once

class GameWindow;
class QAccessibleEvent;

// Makes the window readable by screen readers, in Japanese (see
// SpokenNames): the controls' names, each box's name following what it
// shows, and the news of what comes of each key or click (a pick, a
// placement, a mistake, the end of a game, a set-up, the number stepped,
// the answer shown or hidden, the time on T, the board's review keys),
// said through an Announcer wherever the focus is. Call once the window is
// built, before it is shown.
void makeReadableByScreenReaders(GameWindow &window);

// Whether a screen reader is told of an event: all but the clock's
// rewrites of the time box while the player is not in the box, which no
// reader says and Orca would make a key wait behind (the box's text is
// still read whenever a reader asks for it).
bool reachesScreenReaders(const QAccessibleEvent *event);
