#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class EventSound;

// The game's beep: the desktop sound theme's bell, played through the sound
// server off the game's thread; where that cannot be heard, `displayBell`
// (the X server's own bell; Wayland has none). Nothing of this is loaded
// before the first ring.
class Bell
{
public:
    // How long after a ring the sound theme's "cannot be heard" may still
    // bring the display bell: later, the bell would no longer belong to
    // the mistake, and the ring stays silent.
    static constexpr std::chrono::milliseconds displayBellDeadline{250};

    // What sounds one of the sound theme's events, named as the sound
    // naming names it: a play that says whether it could be heard.
    using ThemeEvent = std::function<std::function<bool()>(const std::string &eventId)>;
    // The desktop's sound theme, through libcanberra.
    static std::function<bool()> desktopThemeEvent(const std::string &eventId);

    explicit Bell(std::function<void()> displayBell,
                  std::chrono::milliseconds answerDeadline = displayBellDeadline,
                  ThemeEvent themeEvent = desktopThemeEvent);
    ~Bell();
    Bell(const Bell &) = delete;
    Bell &operator=(const Bell &) = delete;

    void ring();

private:
    std::function<void()> m_displayBell;
    std::chrono::milliseconds m_answerDeadline;
    ThemeEvent m_themeEvent;
    std::unique_ptr<EventSound> m_sound; // made on the first ring
};
