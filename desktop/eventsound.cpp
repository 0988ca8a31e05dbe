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
    int waiting = 0;         // asked for, not started yet
    bool playing = false;    // started, and not answered yet
    Clock::time_point askedAt; // when the sound playing started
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
        m_player->waiting = 0;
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
    bool stalled;
    {
        std::lock_guard lock(m_player->mutex);
        // A sound unanswered past the deadline holds the server up; one
        // still within it (two beeps of one click) is simply followed.
        stalled = m_player->playing && Clock::now() - m_player->askedAt >= m_player->answerDeadline;
        if (!stalled)
            ++m_player->waiting;
    }
    if (stalled) {
        // The fallback now, rather than a sound that may come far too late.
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
    return m_player->playing || m_player->waiting > 0;
}

void EventSound::Player::playWhenAsked(const std::shared_ptr<Player> &player)
{
    std::unique_lock lock(player->mutex);
    for (;;) {
        player->asked.wait(lock, [&] { return player->waiting > 0 || player->ownerGone; });
        if (player->ownerGone)
            return;
        --player->waiting;
        player->playing = true;
        player->askedAt = Clock::now();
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
