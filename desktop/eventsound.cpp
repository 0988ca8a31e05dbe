#include "desktop/eventsound.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <condition_variable>
#include <mutex>

using Clock = std::chrono::steady_clock;

struct EventSound::Player {
    std::function<bool()> play;
    std::function<void()> fallback;
    std::chrono::milliseconds answerDeadline;

    std::mutex mutex; // guards everything below
    std::condition_variable asked;
    bool playing = false;    // asked for, and not answered yet
    Clock::time_point askedAt;
    bool ownerGone = false;  // the EventSound is destroyed: play nothing more

    // The thread: plays each sound asked for, until the owner goes.
    static void playWhenAsked(const std::shared_ptr<Player> &player);
    // Called on the thread, with the mutex held, when a play returns.
    static void answer(const std::shared_ptr<Player> &player, bool heard);
};

EventSound::EventSound(std::function<bool()> play, std::function<void()> fallback,
                       std::chrono::milliseconds answerDeadline)
    : m_player(std::make_shared<Player>(std::move(play), std::move(fallback), answerDeadline))
{
}

EventSound::~EventSound()
{
    bool playing;
    {
        std::lock_guard lock(m_player->mutex);
        m_player->ownerGone = true;
        playing = m_player->playing;
    }
    m_player->asked.notify_one();
    if (!m_thread.joinable())
        return;
    // An idle thread ends at once; one held by the sound server is let go.
    if (playing)
        m_thread.detach();
    else
        m_thread.join();
}

void EventSound::play()
{
    bool stillPlaying;
    {
        std::lock_guard lock(m_player->mutex);
        stillPlaying = m_player->playing;
        if (!stillPlaying) {
            m_player->playing = true;
            m_player->askedAt = Clock::now();
        }
    }
    if (stillPlaying) {
        // Held by an earlier sound: the fallback now, rather than a sound
        // that may come far too late.
        m_player->fallback();
        return;
    }
    if (!m_thread.joinable())
        m_thread = std::thread(&Player::playWhenAsked, m_player);
    m_player->asked.notify_one();
}

bool EventSound::isPlaying() const
{
    std::lock_guard lock(m_player->mutex);
    return m_player->playing;
}

void EventSound::Player::playWhenAsked(const std::shared_ptr<Player> &player)
{
    std::unique_lock lock(player->mutex);
    for (;;) {
        player->asked.wait(lock, [&] { return player->playing || player->ownerGone; });
        if (player->ownerGone)
            return;
        lock.unlock();
        const bool heard = player->play();
        lock.lock();
        answer(player, heard);
    }
}

void EventSound::Player::answer(const std::shared_ptr<Player> &player, bool heard)
{
    player->playing = false;
    if (heard || player->ownerGone || Clock::now() - player->askedAt >= player->answerDeadline)
        return;
    // The owner is alive (its destructor waits for this mutex), and so is
    // the application object it lives under. Queued there, the fallback
    // (which may talk to the display) runs on the owner's thread, unless
    // the owner has gone by then.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [player] {
            std::unique_lock lock(player->mutex);
            if (player->ownerGone)
                return;
            lock.unlock();
            player->fallback();
        },
        Qt::QueuedConnection);
}
