// The game's sounds play off its thread, one for every beep, and a sound
// that cannot be heard falls back to the display's bell on the game's thread.
// The sound library is loaded on the first beep, not at start-up.

#include "desktop/bell.h"
#include "desktop/eventsound.h"
#include "window/gamewindow.h"

#include <QTest>
#include <QThread>

#include <dlfcn.h>

#include <atomic>
#include <vector>

class EventSoundTest : public QObject
{
    Q_OBJECT
private slots:
    void unheardSoundsFallBack_data();
    void unheardSoundsFallBack();
    void theSoundLibraryLoadsOnTheFirstBeep();
};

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

void EventSoundTest::unheardSoundsFallBack()
{
    QFETCH(std::vector<bool>, heard);
    QFETCH(int, fallbacks);

    QThread *const gameThread = QThread::currentThread();
    std::atomic<int> played = 0;
    std::atomic<bool> playedOnGameThread = false;
    int fallbacksRung = 0;
    bool fallbackOffGameThread = false;
    {
        EventSound sound(
            [&] {
                playedOnGameThread = playedOnGameThread || QThread::currentThread() == gameThread;
                return bool(heard.at(played++));
            },
            [&] {
                ++fallbacksRung;
                fallbackOffGameThread = fallbackOffGameThread || QThread::currentThread() != gameThread;
            });
        for (std::size_t i = 0; i < heard.size(); ++i)
            sound.play();
        QCOMPARE(fallbacksRung, 0); // not before the game's event loop runs
    } // lets every sound finish
    QCoreApplication::processEvents();

    QCOMPARE(played.load(), int(heard.size()));
    QVERIFY2(!playedOnGameThread, "a sound played on the game's thread, where it could hold up the game");
    QCOMPARE(fallbacksRung, fallbacks);
    QVERIFY2(!fallbackOffGameThread, "the fallback rang off the game's thread");
}

bool soundLibraryLoaded()
{
    void *library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library); // only drops the reference just taken
    return library != nullptr;
}

// Loading it costs start-up time that a game without mistakes never needs.
void EventSoundTest::theSoundLibraryLoadsOnTheFirstBeep()
{
    // Only the pulse driver, pointed at no server: the beep is tried, fails
    // quietly and falls back, whatever sound devices this machine has.
    qputenv("CANBERRA_DRIVER", "pulse");
    qputenv("PULSE_SERVER", "unix:/nonexistent/torvenka-test");
    {
        Bell bell([] {});
        GameWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(!soundLibraryLoaded(), "libcanberra was loaded before any beep");
        bell.ring();
    } // waits for the beep to be tried
    QVERIFY2(soundLibraryLoaded(), "the first beep did not load libcanberra");
}

QTEST_MAIN(EventSoundTest)
#include "tst_eventsound.moc"
