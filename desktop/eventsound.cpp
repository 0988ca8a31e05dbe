#include "desktop/eventsound.h"

#include <QCoreApplication>
#include <QMetaObject>

EventSound::EventSound(std::function<bool()> play, std::function<void()> fallback)
    : m_play(std::move(play)), m_fallback(std::move(fallback))
{
}

EventSound::~EventSound()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_asked.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void EventSound::play()
{
    {
        std::lock_guard lock(m_mutex);
        ++m_waiting;
    }
    if (!m_thread.joinable())
        m_thread = std::thread(&EventSound::playAsAsked, this);
    m_asked.notify_one();
}

void EventSound::playAsAsked()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_asked.wait(lock, [this] { return m_waiting > 0 || m_stopping; });
        if (m_waiting == 0)
            return; // stopping, and nothing left to play
        --m_waiting;
        lock.unlock();
        const bool heard = m_play();
        // Queued to the application object, so the fallback (which may talk
        // to the display) runs on the main thread even after this object
        // is gone.
        if (!heard)
            QMetaObject::invokeMethod(QCoreApplication::instance(), m_fallback, Qt::QueuedConnection);
        lock.lock();
    }
}
