/*
 * Keeps two flags, running and wall-clock driven, and lets one QTimer tick only while both hold.
 */
#include "window/clock.h"

#include <QTimer>

Clock::Clock(QObject *parent)
    : QObject(parent)
    , m_wallClock(new QTimer(this))
{
    m_wallClock->setInterval(1000);
    connect(m_wallClock, &QTimer::timeout, this, &Clock::ticked);
}

void Clock::start()
{
    m_running = true;
    follow();
}

void Clock::stop()
{
    m_running = false;
    follow();
}

void Clock::setDrivenByWallClock(bool on)
{
    m_drivenByWallClock = on;
    follow();
}

void Clock::follow()
{
    // QTimer::start() on an active timer begins its interval again, so even a repeated
    // setDrivenByWallClock(true) puts off the next tick.
    if (m_running && m_drivenByWallClock)
        m_wallClock->start(); // from the start of a second
    else
        m_wallClock->stop();
}
