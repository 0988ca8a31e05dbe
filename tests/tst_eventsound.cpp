// The game's sounds play off its thread, and a sound that cannot be heard
// falls back to the display's bell on the game's thread, at once or not at
// all: a stalled sound server neither delays the bell into a later moment
// nor keeps a closed game alive. The sound library is loaded on the first
// beep, not at start-up.

#include "desktop/bell.h"
#include "desktop/eventsound.h"
#include "desktop/themesound.h"
#include "window/gamewindow.h"

#include <QTest>
#include <QThread>

#include <dlfcn.h>

#include <atomic>
#include <memory>
#include <semaphore>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Far longer than any step of these tests, even under valgrind: every
// answer is in time.
constexpr std::chrono::milliseconds dayLongDeadline = 24h;
// However fast the machine, every answer is late.
constexpr std::chrono::milliseconds noDeadline = 0ms;
// How long a test waits for something that must happen; only a failing
// test waits this long.
constexpr int patienceMs = 60'000;

// A sound server that has stopped answering: each play waits until the
// test resumes it, then answers `heard`.
struct StalledServer {
    std::binary_semaphore resume{0};
    std::atomic<int> plays = 0;
    bool heard = false;
    std::binary_semaphore *forgotten = nullptr; // released when the last holder lets go

    ~StalledServer()
    {
        if (forgotten)
            forgotten->release();
    }
    static std::function<bool()> play(const std::shared_ptr<StalledServer> &server)
    {
        return [server] {
            ++server->plays;
            server->resume.acquire();
            return server->heard;
        };
    }
};

bool soundLibraryLoaded()
{
    void *library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library); // only drops the reference just taken
    return library != nullptr;
}

} // namespace

class EventSoundTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // First: the other tests load the sound library.
    void theSoundLibraryLoadsOnTheFirstBeep();
    void unheardSoundsFallBack_data();
    void unheardSoundsFallBack();
    void anUnheardSoundAnsweredTooLateRingsNothing();
    void aBeepDuringAStalledSoundRingsTheFallbackAtOnce();
    void twoBeepsAtOnceBothPlayOnAWorkingServer();
    void theGameEndsWhileASoundIsStalled();
    void theThemeSoundSaysWhenItCannotBeHeard_data();
    void theThemeSoundSaysWhenItCannotBeHeard();
    void anUnheardThemeBellRingsTheDisplayBell();
    void theBellAsksTheThemeForItsBell();
};

void EventSoundTest::initTestCase()
{
    // Only the pulse driver, pointed at no server: a theme sound is tried,
    // fails quietly and falls back, whatever sound devices this machine has.
    qputenv("CANBERRA_DRIVER", "pulse");
    qputenv("PULSE_SERVER", "unix:/nonexistent/torvenka-test");
}

// Loading it costs start-up time that a game without mistakes never needs.
void EventSoundTest::theSoundLibraryLoadsOnTheFirstBeep()
{
    int displayBells = 0;
    Bell bell([&] { ++displayBells; }, dayLongDeadline);
    GameWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(!soundLibraryLoaded(), "libcanberra was loaded before any beep");
    bell.ring();
    QTRY_COMPARE_WITH_TIMEOUT(displayBells, 1, patienceMs); // the beep was tried
    QVERIFY2(soundLibraryLoaded(), "the first beep did not load libcanberra");
}

void EventSoundTest::unheardSoundsFallBack_data()
{
    QTest::addColumn<std::vector<bool>>("heard"); // what each play returns, in order
    QTest::addColumn<int>("fallbacks");
    QTest::newRow("a sound that is heard rings no fallback") << std::vector<bool>{true} << 0;
    QTest::newRow("a sound that cannot be heard rings the fallback") << std::vector<bool>{false} << 1;
    QTest::newRow("each unheard sound of several rings it once")
        << std::vector<bool>{false, true, false, false, true} << 3;
    QTest::newRow("a server that comes back is heard again") << std::vector<bool>{false, true, true} << 1;
}

// Each sound answers before the next mistake.
void EventSoundTest::unheardSoundsFallBack()
{
    QFETCH(std::vector<bool>, heard);
    QFETCH(int, fallbacks);

    QThread *const gameThread = QThread::currentThread();
    std::atomic<int> played = 0;
    std::atomic<bool> playedOnGameThread = false;
    int fallbacksRung = 0;
    bool fallbackOffGameThread = false;
    EventSound sound(
        [&] {
            playedOnGameThread = playedOnGameThread || QThread::currentThread() == gameThread;
            return bool(heard.at(played++));
        },
        [&] {
            ++fallbacksRung;
            fallbackOffGameThread = fallbackOffGameThread || QThread::currentThread() != gameThread;
        },
        dayLongDeadline);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        sound.play();
        QTRY_VERIFY_WITH_TIMEOUT(!sound.isPlaying(), patienceMs);
    }
    QCoreApplication::processEvents();

    QCOMPARE(played.load(), int(heard.size()));
    QVERIFY2(!playedOnGameThread, "a sound played on the game's thread, where it could hold up the game");
    QCOMPARE(fallbacksRung, fallbacks);
    QVERIFY2(!fallbackOffGameThread, "the fallback rang off the game's thread");
}

// A bell long after the mistake would seem to answer whatever the player
// does at that moment.
void EventSoundTest::anUnheardSoundAnsweredTooLateRingsNothing()
{
    int fallbacksRung = 0;
    EventSound sound([] { return false; }, [&] { ++fallbacksRung; }, noDeadline);
    sound.play();
    QTRY_VERIFY_WITH_TIMEOUT(!sound.isPlaying(), patienceMs);
    QCoreApplication::processEvents();
    QCOMPARE(fallbacksRung, 0);
}

// With the sound server stopped, the first sound hangs until its client
// library gives up (half a minute); the mistakes after it, once it is past
// its deadline, still get a bell.
void EventSoundTest::aBeepDuringAStalledSoundRingsTheFallbackAtOnce()
{
    auto server = std::make_shared<StalledServer>();
    server->heard = true;
    int fallbacksRung = 0;
    EventSound sound(StalledServer::play(server), [&] { ++fallbacksRung; }, noDeadline);
    sound.play();
    QTRY_COMPARE_WITH_TIMEOUT(server->plays.load(), 1, patienceMs); // the server holds it
    sound.play();
    QCOMPARE(fallbacksRung, 1); // at once, before the game's event loop runs
    sound.play();
    QCOMPARE(fallbacksRung, 2);

    server->resume.release();
    QTRY_VERIFY_WITH_TIMEOUT(!sound.isPlaying(), patienceMs);
    QCOMPARE(server->plays.load(), 1); // the beeps during the stall were not queued up

    server->resume.release(); // the server answers the next sound at once
    sound.play();
    QTRY_VERIFY_WITH_TIMEOUT(!sound.isPlaying(), patienceMs);
    QCOMPARE(server->plays.load(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(fallbacksRung, 2);
}

// A click that is a mistake on a solved board beeps twice at once: on a
// working server both beeps are its sound, the second after the first.
void EventSoundTest::twoBeepsAtOnceBothPlayOnAWorkingServer()
{
    auto server = std::make_shared<StalledServer>();
    server->heard = true;
    int fallbacksRung = 0;
    EventSound sound(StalledServer::play(server), [&] { ++fallbacksRung; }, dayLongDeadline);
    sound.play();
    sound.play();
    server->resume.release();
    QTRY_COMPARE_WITH_TIMEOUT(server->plays.load(), 2, patienceMs);
    server->resume.release();
    QTRY_VERIFY_WITH_TIMEOUT(!sound.isPlaying(), patienceMs);
    QCoreApplication::processEvents();
    QCOMPARE(fallbacksRung, 0);
}

// Were the sound's thread joined here, this test would hang until its
// timeout: the server resumes only after the sound is destroyed. The
// thread then finishes on its own, with nothing of the destroyed sound
// (valgrind and the sanitizers watch for that) and no late bell.
void EventSoundTest::theGameEndsWhileASoundIsStalled()
{
    std::binary_semaphore forgotten{0};
    auto server = std::make_shared<StalledServer>();
    server->forgotten = &forgotten;
    int fallbacksRung = 0;
    {
        EventSound sound(StalledServer::play(server), [&] { ++fallbacksRung; }, dayLongDeadline);
        sound.play();
    }
    server->resume.release(); // answers "cannot be heard", in time
    server.reset();
    forgotten.acquire(); // the thread has let go of the stalled play
    QCoreApplication::processEvents();
    QCOMPARE(fallbacksRung, 0);
}

void EventSoundTest::theThemeSoundSaysWhenItCannotBeHeard_data()
{
    QTest::addColumn<QByteArray>("driver");
    QTest::newRow("no sound server answers") << QByteArray("pulse");
    QTest::newRow("no such sound driver") << QByteArray("torvenka-no-such-driver");
}

// Were it to say "heard", the game would fall silent instead of ringing
// the display bell.
void EventSoundTest::theThemeSoundSaysWhenItCannotBeHeard()
{
    QFETCH(QByteArray, driver);
    const QByteArray previous = qgetenv("CANBERRA_DRIVER");
    qputenv("CANBERRA_DRIVER", driver);
    ThemeSound sound("bell", "Torvenka", "com.example.torvenka.test");
    const bool heard = sound.play();
    qputenv("CANBERRA_DRIVER", previous);
    QVERIFY2(!heard, "the theme sound said it was heard");
}

// The whole chain the game rings, with only the display bell replaced.
void EventSoundTest::anUnheardThemeBellRingsTheDisplayBell()
{
    int displayBells = 0;
    Bell bell([&] { ++displayBells; }, dayLongDeadline);
    bell.ring();
    QTRY_COMPARE_WITH_TIMEOUT(displayBells, 1, patienceMs);
    bell.ring();
    QTRY_COMPARE_WITH_TIMEOUT(displayBells, 2, patienceMs);
}

// The theme's "bell" is the sound the desktop's bell settings and the
// player's volume control know as the bell; another event would sound
// unlike every other program's beep.
void EventSoundTest::theBellAsksTheThemeForItsBell()
{
    QStringList asked;
    std::atomic<int> plays = 0;
    Bell bell([] {}, dayLongDeadline, [&](const std::string &eventId) {
        asked << QString::fromStdString(eventId);
        return std::function<bool()>([&] { ++plays; return true; });
    });
    bell.ring();
    bell.ring();
    QTRY_COMPARE_WITH_TIMEOUT(plays.load(), 2, patienceMs);
    QCOMPARE(asked, QStringList{QStringLiteral("bell")});
}

QTEST_MAIN(EventSoundTest)
#include "tst_eventsound.moc"
