// The number box's caret blinks as in a GNOME program: it stops after the
// desktop's timeout with the caret shown, blinks again on the next key or
// click, and never blinks where the desktop turns blinking off. The timeout
// is run out by hand (what its timer does), never waited for.

#include "playfixture.h"

#include "desktop/caretblink.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFile>
#include <QStyleHints>
#include <QTemporaryDir>

#include <limits>

// Lets the table of settings and expected blinking carry both structs as columns.
Q_DECLARE_METATYPE(CaretSettings)
Q_DECLARE_METATYPE(CaretBlinking)

namespace {

// A whole blink in milliseconds, shown and hidden. It differs from the 1000 that init() sets, so a
// test can tell a blink time taken from the desktop from the toolkit's own.
constexpr int GnomeBlinkTime = 1200;

// The intervals of the timers Qt's text box blinks its caret by.
QList<int> blinkTimers(const QLineEdit *box)
{
    // The line control is a private class of Qt, so it is found by its class name among the box's
    // children, and its timers are asked of the event dispatcher. An empty list means a caret that
    // stands still.
    QList<int> intervals;
    for (QObject *child : box->children())
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
            for (const auto &timer : QAbstractEventDispatcher::instance()->registeredTimers(child))
                intervals << timer.interval;
    return intervals;
}

} // namespace

class CaretBlinkTest : public QObject
{
    Q_OBJECT
private slots:
    // The flash time belongs to the whole application and a test may leave it changed, so each
    // test starts again from 1000.
    void init() { QGuiApplication::styleHints()->setCursorFlashTime(1000); }
    void theDesktopsSettingsGiveTheBlinking_data();
    void theDesktopsSettingsGiveTheBlinking();
    void theCaretStopsAfterTheTimeoutAndBlinksAgainOnAKeyOrAClick();
    void aCaretTheDesktopKeepsStillNeverBlinks();
    void aCaretThatBlinksForEverHasNoTimeout();
    void theSettingsAreReadFromGSettings();
};

void CaretBlinkTest::theDesktopsSettingsGiveTheBlinking_data()
{
    // The settings are whether to blink, the blink time in milliseconds and the timeout in
    // seconds, each of which may be unset. The result is the blink time and the time until it
    // stops, both in milliseconds.
    QTest::addColumn<CaretSettings>("desktop");
    QTest::addColumn<CaretBlinking>("blinking");
    const int toolkit = 1000;
    QTest::newRow("nothing said: the toolkit's blink for 10 s") << CaretSettings{} << CaretBlinking{toolkit, 10000};
    QTest::newRow("GNOME's defaults") << CaretSettings{true, std::nullopt, 10} << CaretBlinking{toolkit, 10000};
    QTest::newRow("the player's blink, 3 s")
        << CaretSettings{true, GnomeBlinkTime, 3} << CaretBlinking{GnomeBlinkTime, 3000};
    // Off wins over the blink time and timeout that are still set. A blink time of 0 in the result
    // means a still caret, which needs no timeout either.
    QTest::newRow("blinking off") << CaretSettings{false, GnomeBlinkTime, 10} << CaretBlinking{0, 0};
    QTest::newRow("a blink of no length") << CaretSettings{true, 0, 10} << CaretBlinking{0, 0};
    // The largest int stands for no limit. The result is a stop time of 0 beside a blink time that
    // is not 0: blinking without end.
    QTest::newRow("the longest timeout: for ever")
        << CaretSettings{true, std::nullopt, std::numeric_limits<int>::max()} << CaretBlinking{toolkit, 0};
    // 2147483 seconds make 2147483000 ms, just within an int. One second more would overflow it.
    QTest::newRow("the longest a timer holds")
        << CaretSettings{true, std::nullopt, std::numeric_limits<int>::max() / 1000}
        << CaretBlinking{toolkit, std::numeric_limits<int>::max() / 1000 * 1000};
}

void CaretBlinkTest::theDesktopsSettingsGiveTheBlinking()
{
    QFETCH(CaretSettings, desktop);
    QFETCH(CaretBlinking, blinking);
    // 1000 is the toolkit's blink time handed in as the fallback, the same number as `toolkit` in
    // the table.
    const CaretBlinking got = caretBlinking(desktop, 1000);
    QVERIFY2(got == blinking, qPrintable(u"blink %1 ms stopping after %2 ms, expected %3 ms after %4 ms"_qs.arg(
                                  got.blinkTimeMs).arg(got.stopAfterMs).arg(blinking.blinkTimeMs).arg(blinking.stopAfterMs)));
}

void CaretBlinkTest::theCaretStopsAfterTheTimeoutAndBlinksAgainOnAKeyOrAClick()
{
    PlayFixture w;
    // Only a box with the focus blinks its caret, so without this the timer checks below would
    // prove nothing.
    QCOMPARE(QApplication::focusWidget(), w.window.puzzleNumberBox);
    // Made after the window, so a box that already has the focus must take up the new time: its
    // timer has to be 600 ms, not the 500 that init()'s flash time gives.
    CaretBlinkTimeout caret({GnomeBlinkTime, 10000});
    // Shown and hidden for half a blink each.
    QCOMPARE(blinkTimers(w.window.puzzleNumberBox), QList<int>{GnomeBlinkTime / 2});
    QVERIFY2(caret.timeout().isActive(), "the caret blinks with no timeout running");
    QCOMPARE(caret.timeout().interval(), 10000);

    caret.stopBlinking();
    QVERIFY2(!caret.blinking(), "the caret still blinks after the timeout");
    // blinking() is the object's own word. The box's timers show that Qt's caret really stopped.
    QVERIFY2(blinkTimers(w.window.puzzleNumberBox).isEmpty(), "the number box still has a blink timer");

    // End leaves the text alone. The test tells the caret object nothing: it has to notice the key
    // by itself.
    QTest::keyClick(w.window.puzzleNumberBox, Qt::Key_End);
    QVERIFY2(caret.blinking(), "a key did not start the caret blinking again");
    QCOMPARE(blinkTimers(w.window.puzzleNumberBox), QList<int>{GnomeBlinkTime / 2});
    QVERIFY2(caret.timeout().isActive(), "a key did not start the timeout again");

    // The key has set the caret going, so it is stopped again. Otherwise the checks after the
    // click would pass without the click doing anything.
    caret.stopBlinking();
    w.click(w.window.puzzleNumberBox);
    QVERIFY2(caret.blinking(), "a click did not start the caret blinking again");
    QCOMPARE(blinkTimers(w.window.puzzleNumberBox), QList<int>{GnomeBlinkTime / 2});
    QVERIFY2(caret.timeout().isActive(), "a click did not start the timeout again");
}

void CaretBlinkTest::aCaretTheDesktopKeepsStillNeverBlinks()
{
    PlayFixture w;
    CaretBlinkTimeout caret({0, 0});
    QVERIFY2(!caret.blinking(), "the caret blinks where the desktop turns blinking off");
    QVERIFY2(blinkTimers(w.window.puzzleNumberBox).isEmpty(), "the number box has a blink timer");
    // The same key and click that wake a stopped caret in the test above must do nothing here.
    QTest::keyClick(w.window.puzzleNumberBox, Qt::Key_End);
    w.click(w.window.puzzleNumberBox);
    QVERIFY2(!caret.blinking(), "a key or a click made the caret blink");
    QVERIFY2(blinkTimers(w.window.puzzleNumberBox).isEmpty(), "a key or a click gave the number box a blink timer");
    QVERIFY2(!caret.timeout().isActive(), "a timeout runs for a caret that never blinks");
}

void CaretBlinkTest::aCaretThatBlinksForEverHasNoTimeout()
{
    PlayFixture w;
    CaretBlinkTimeout caret({GnomeBlinkTime, 0});
    // A key is what starts the timeout afresh, so it is pressed before looking. A timer started
    // with 0 ms would fire at once and stop the caret.
    QTest::keyClick(w.window.puzzleNumberBox, Qt::Key_End);
    QCOMPARE(blinkTimers(w.window.puzzleNumberBox), QList<int>{GnomeBlinkTime / 2});
    QVERIFY2(!caret.timeout().isActive(), "a timeout runs for a caret that blinks for ever");
}

// GLib's keyfile backend stands in for the desktop's dconf: the same
// GSettings calls read it.
void CaretBlinkTest::theSettingsAreReadFromGSettings()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QVERIFY(QDir(config.path()).mkpath(u"glib-2.0/settings"_qs));
    QFile keyfile(config.filePath(u"glib-2.0/settings/keyfile"_qs));
    QVERIFY(keyfile.open(QIODevice::WriteOnly));
    // The group is the settings' path with slashes. All three values differ from GNOME's defaults,
    // so a default cannot pass for a value read from here.
    keyfile.write("[org/gnome/desktop/interface]\ncursor-blink=false\ncursor-blink-time=800\n"
                  "cursor-blink-timeout=3\n");
    // Closing writes out what is still buffered, so the settings are on disk before they are read.
    keyfile.close();
    // GLib picks its default backend once for the process, so both variables must be set before
    // the first read.
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    const CaretSettings read = caretSettingsOfTheDesktop();
    // A failed check leaves the test here, so the value is not taken out of an empty optional
    // below.
    QVERIFY2(read.blinks.has_value(),
             "nothing read: GNOME's settings (gsettings-desktop-schemas) are not installed");
    QCOMPARE(*read.blinks, false);
    QCOMPARE(read.blinkTimeMs, std::optional<int>(800));
    QCOMPARE(read.timeoutSeconds, std::optional<int>(3));
}

// These tests need widgets, focus and timers, so this main makes a QApplication.
QTEST_MAIN(CaretBlinkTest)
#include "tst_caretblink.moc"
