#pragma once

#include <functional>
#include <memory>

class EventSound;

// The game's beep: the desktop sound theme's bell, played through the sound
// server off the game's thread; where that cannot be heard, `displayBell`
// (the X server's own bell; Wayland has none). Nothing of this is loaded
// before the first ring.
class Bell
{
public:
    explicit Bell(std::function<void()> displayBell);
    ~Bell();
    Bell(const Bell &) = delete;
    Bell &operator=(const Bell &) = delete;

    void ring();

private:
    std::function<void()> m_displayBell;
    std::unique_ptr<EventSound> m_sound; // made on the first ring
};
