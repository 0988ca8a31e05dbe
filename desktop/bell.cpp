#include "desktop/bell.h"

#include "desktop/eventsound.h"
#include "desktop/themesound.h"

#include <QGuiApplication>

Bell::Bell(std::function<void()> displayBell, std::chrono::milliseconds answerDeadline)
    : m_displayBell(std::move(displayBell)), m_answerDeadline(answerDeadline)
{
}

Bell::~Bell() = default;

void Bell::ring()
{
    if (!m_sound) {
        auto bell = std::make_shared<ThemeSound>("bell", "Torvenka",
                                                 QGuiApplication::desktopFileName().toStdString());
        // The sound's thread holds the theme sound too, for as long as a
        // stalled sound server keeps it.
        m_sound = std::make_unique<EventSound>([bell] { return bell->play(); }, m_displayBell,
                                               m_answerDeadline);
    }
    m_sound->play();
}
