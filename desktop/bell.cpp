#include "desktop/bell.h"

#include "desktop/eventsound.h"
#include "desktop/themesound.h"

#include <QGuiApplication>

Bell::Bell(std::function<void()> displayBell)
    : m_displayBell(std::move(displayBell))
{
}

Bell::~Bell() = default;

void Bell::ring()
{
    if (!m_sound) {
        auto bell = std::make_shared<ThemeSound>("bell", "Torvenka",
                                                 QGuiApplication::desktopFileName().toStdString());
        m_sound = std::make_unique<EventSound>([bell] { return bell->play(); }, m_displayBell);
    }
    m_sound->play();
}
