#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// Plays a sound on a thread of its own, so that a slow or missing sound
// server never holds up the game. `play` runs there for a call of play();
// when it returns false (nothing could be heard) within `answerDeadline` of
// that call, `fallback` runs instead, back on the thread that owns this
// object, from its event loop. A later answer is dropped: a bell that rings
// long after the mistake it is for is worse than none. Sounds asked for
// while one plays follow it in turn; but while one has been playing longer
// than the deadline (a stalled sound server can hold it for half a
// minute), play() runs `fallback` at once instead of asking for another.
// The thread
// starts with the first sound, so a game that never makes a sound never
// starts it.
class EventSound
{
public:
    EventSound(std::function<bool()> play, std::function<void()> fallback,
               std::chrono::milliseconds answerDeadline);
    // Returns at once, even while a sound is still playing: the game must
    // be able to end whatever the sound server does. No fallback runs after
    // this.
    ~EventSound();
    EventSound(const EventSound &) = delete;
    EventSound &operator=(const EventSound &) = delete;

    void play();
    // A sound was asked for and its answer has not come back yet.
    bool isPlaying() const;

private:
    struct Player;
    // Shared with the thread: a sound stalled in the sound server may
    // outlive this object, and the thread then keeps what it plays with
    // (the play and fallback functions, and whatever they hold) until the
    // sound returns, and drops it itself. It is never joined while a sound
    // plays; it touches nothing of the program's but this when the sound
    // returns late, so the program may end under it.
    std::shared_ptr<Player> m_player;
    std::thread m_thread;
};
