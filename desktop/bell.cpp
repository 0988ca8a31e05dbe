#include "desktop/bell.h"

#include "desktop/eventsound.h"
#include "desktop/themesound.h"

#include <QGuiApplication>

Bell::Bell(std::function<void()> displayBell, std::chrono::milliseconds answerDeadline, ThemeEvent themeEvent)
    : m_displayBell(std::move(displayBell)), m_answerDeadline(answerDeadline), m_themeEvent(std::move(themeEvent))
{
}

Bell::~Bell() = default;

std::function<bool()> Bell::desktopThemeEvent(const std::string &eventId)
{
    // The sound's thread holds the theme sound too, for as long as a
    // stalled sound server keeps it.
    auto sound = std::make_shared<ThemeSound>(eventId, "Torvenka", QGuiApplication::desktopFileName().toStdString());
    return [sound] { return sound->play(); };
}

void Bell::ring()
{
    if (!m_sound)
        m_sound = std::make_unique<EventSound>(m_themeEvent("bell"), m_displayBell, m_answerDeadline);
    m_sound->play();
}
