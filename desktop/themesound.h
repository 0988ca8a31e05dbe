#pragma once

#include <string>

struct ca_context;

// One event sound of the desktop's sound theme (the freedesktop sound
// naming, e.g. "bell"), played through libcanberra as desktop programs
// sound their events. libcanberra is loaded with dlopen on the first play:
// a game that never makes a sound never loads it, and a machine without it
// still runs the game.
class ThemeSound
{
public:
    // `applicationName` and `applicationId` tell the sound server whose
    // sound it is (its volume control lists it under that name).
    ThemeSound(std::string eventId, std::string applicationName, std::string applicationId);
    ~ThemeSound();
    ThemeSound(const ThemeSound &) = delete;
    ThemeSound &operator=(const ThemeSound &) = delete;

    // Starts the sound and returns once the sound server has it, without
    // waiting for the end (a few milliseconds; a sound server that has
    // stopped answering holds it until its client library gives up, half a
    // minute later). False when it cannot be heard: no libcanberra, no
    // sound server or device, or no such sound in the theme.
    bool play();

private:
    bool open();

    std::string m_eventId, m_applicationName, m_applicationId;
    ca_context *m_context = nullptr;
};
