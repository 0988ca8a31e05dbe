#pragma once

class GameWindow;

// Makes the window readable by screen readers, in Japanese (see
// SpokenNames): the controls' names, each box's name following what it
// shows, and the news of what comes of each key or click (a pick, a
// placement, a mistake, the end of a game, a set-up, the number stepped,
// the answer shown or hidden, the time on T, the board's review keys),
// said through an Announcer wherever the focus is. Call once the window is
// built, before it is shown.
void makeReadableByScreenReaders(GameWindow &window);
