#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Plays a sound on a thread of its own, so that a slow or missing sound
// server never holds up the game. `play` runs there once for every call of
// play(), in order; when it returns false (nothing could be heard),
// `fallback` runs instead, back on the thread that owns this object, from
// its event loop. The thread starts with the first sound, so a game that
// never makes a sound never starts it.
class EventSound
{
public:
    EventSound(std::function<bool()> play, std::function<void()> fallback);
    // Lets every sound asked for finish (their fallbacks are still
    // delivered), then stops the thread.
    ~EventSound();
    EventSound(const EventSound &) = delete;
    EventSound &operator=(const EventSound &) = delete;

    void play();

private:
    void playAsAsked();

    std::function<bool()> m_play;
    std::function<void()> m_fallback;
    std::mutex m_mutex;
    std::condition_variable m_asked;
    int m_waiting = 0;       // sounds asked for and not yet played
    bool m_stopping = false;
    std::thread m_thread;
};
