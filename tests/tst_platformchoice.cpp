// Which Qt platform the game asks for on each desktop: X11 through Xwayland
// on GNOME, whose title bar Qt's Wayland windows do not get; Qt's own choice
// elsewhere; and always the player's own choice. Whether that choice finds a
// display, asked before Qt starts, which would abort without one.

#include "desktop/displaycheck.h"
#include "desktop/platformchoice.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Runs preferredPlatform and missingDisplay against made-up desktops, so the result does not
// depend on the session the tests run in. A row lists variables as NAME=value words, which
// environmentOf turns into the DesktopEnvironment both functions take. For missingDisplay a row
// also lists the displays that answer, and a lambda looks them up in place of real connections. A
// variable that a row leaves out stays at the structure's default, which stands for unset.
class PlatformChoiceTest : public QObject
{
    Q_OBJECT
private slots:
    void platformForTheDesktop_data();
    void platformForTheDesktop();
    void aDisplayToOpenTheWindowOn_data();
    void aDisplayToOpenTheWindowOn();
};

void PlatformChoiceTest::platformForTheDesktop_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=value
    QTest::addColumn<QByteArray>("platform");   // empty: Qt chooses

    // The full GNOME session, which later rows extend with one more variable to show what that
    // variable alone changes.
    const QStringList gnomeWayland{u"XDG_CURRENT_DESKTOP=GNOME"_s, u"XDG_SESSION_TYPE=wayland"_s,
                                   u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s};
    // Qt tries the platforms in a semicolon list from left to right, so Wayland remains as the
    // fallback if X11 cannot be opened.
    QTest::newRow("GNOME on Wayland with Xwayland runs on X11, Wayland next")
        << gnomeWayland << QByteArray("xcb;wayland");
    // XDG_CURRENT_DESKTOP is a colon-separated list, so GNOME must be found as one of its entries.
    // The GNOMEish row at the end rules out a plain substring search.
    QTest::newRow("Ubuntu's GNOME is GNOME")
        << QStringList{u"XDG_CURRENT_DESKTOP=ubuntu:GNOME"_s, u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s}
        << QByteArray("xcb;wayland");
    // Asking for X11 takes both displays: this row lacks DISPLAY, the next lacks WAYLAND_DISPLAY,
    // and each gives an empty answer.
    QTest::newRow("GNOME without Xwayland is left to Qt, which takes Wayland")
        << QStringList{u"XDG_CURRENT_DESKTOP=GNOME"_s, u"WAYLAND_DISPLAY=wayland-0"_s} << QByteArray();
    QTest::newRow("GNOME on X11 is left to Qt, which takes X11")
        << QStringList{u"XDG_CURRENT_DESKTOP=GNOME"_s, u"DISPLAY=:0"_s} << QByteArray();
    QTest::newRow("KDE Plasma on Wayland is left to Qt, which takes Wayland")
        << QStringList{u"XDG_CURRENT_DESKTOP=KDE"_s, u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:1"_s}
        << QByteArray();
    QTest::newRow("a desktop that names none is left to Qt")
        << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s} << QByteArray();
    QTest::newRow("a platform the player chose is kept, even on GNOME")
        << gnomeWayland + QStringList{u"QT_QPA_PLATFORM=wayland"_s} << QByteArray();
    QTest::newRow("an empty QT_QPA_PLATFORM is no choice")
        << gnomeWayland + QStringList{u"QT_QPA_PLATFORM="_s} << QByteArray("xcb;wayland");
    QTest::newRow("a desktop merely named like GNOME is not GNOME")
        << QStringList{u"XDG_CURRENT_DESKTOP=GNOMEish"_s, u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s}
        << QByteArray();
}

// The environment of NAME=value words.
DesktopEnvironment environmentOf(const QStringList &variables)
{
    // Each word must contain an equals sign; if a name comes twice, the later value wins.
    DesktopEnvironment environment;
    // fields and names run in parallel: the position of a name in names selects the member to set.
    // A new variable must go at the same position in both, or values land in the wrong member.
    QByteArray DesktopEnvironment::*const fields[]{
        &DesktopEnvironment::qtPlatform,     &DesktopEnvironment::display,
        &DesktopEnvironment::waylandDisplay, &DesktopEnvironment::currentDesktop,
        &DesktopEnvironment::sessionType,    &DesktopEnvironment::runtimeDir,
        &DesktopEnvironment::waylandSocket};
    const QStringList names{u"QT_QPA_PLATFORM"_s,     u"DISPLAY"_s,          u"WAYLAND_DISPLAY"_s,
                            u"XDG_CURRENT_DESKTOP"_s, u"XDG_SESSION_TYPE"_s, u"XDG_RUNTIME_DIR"_s,
                            u"WAYLAND_SOCKET"_s};
    for (const QString &variable : variables) {
        // Splits at the first equals sign, so a value may contain more of them, and
        // "QT_QPA_PLATFORM=" yields an empty value.
        const qsizetype equals = variable.indexOf(u'=');
        const qsizetype field = names.indexOf(variable.left(equals));
        // indexOf gives -1 for a name not in the list, and such a word is skipped.
        if (field >= 0)
            environment.*fields[field] = variable.mid(equals + 1).toUtf8();
    }
    return environment;
}

void PlatformChoiceTest::platformForTheDesktop()
{
    QFETCH(QStringList, variables);
    QFETCH(QByteArray, platform);
    QCOMPARE(preferredPlatform(environmentOf(variables)), platform);
}

void PlatformChoiceTest::aDisplayToOpenTheWindowOn_data()
{
    QTest::addColumn<QStringList>("variables");
    // One list serves both kinds of display, since an X name such as :0 cannot be mistaken for a
    // socket path.
    QTest::addColumn<QStringList>("answering"); // X displays and Wayland socket paths that answer
    QTest::addColumn<QString>("missing");       // why there is no display; empty: there is one

    const QString xSession = u"DISPLAY=:0"_s;
    const QStringList waylandSession{u"WAYLAND_DISPLAY=wayland-0"_s, u"XDG_RUNTIME_DIR=/run/user/1000"_s};
    // The path missingDisplay must arrive at by joining XDG_RUNTIME_DIR and WAYLAND_DISPLAY from
    // waylandSession.
    const QString compositor = u"/run/user/1000/wayland-0"_s;

    QTest::newRow("an X display that answers") << QStringList{xSession} << QStringList{u":0"_s} << QString();
    QTest::newRow("a Wayland display that answers, without X")
        << waylandSession << QStringList{compositor} << QString();
    QTest::newRow("no display at all") << QStringList() << QStringList()
                                       << u"neither DISPLAY nor WAYLAND_DISPLAY is set"_s;
    // Another display does answer here, so the question must be put to the one that DISPLAY names.
    QTest::newRow("an X display that does not answer")
        << QStringList{u"DISPLAY=:99"_s} << QStringList{u":0"_s} << u"X display :99 does not answer"_s;
    // With no platform asked for, both kinds are tried, and the reason names each failure, Wayland
    // first, parted by a semicolon.
    QTest::newRow("a Wayland display that does not answer, without X")
        << QStringList{u"WAYLAND_DISPLAY=nonexistent"_s, u"XDG_RUNTIME_DIR=/run/user/1000"_s} << QStringList()
        << u"Wayland display /run/user/1000/nonexistent does not answer; DISPLAY is not set"_s;
    QTest::newRow("a silent Wayland display falls back to X, as Qt does")
        << waylandSession + QStringList{xSession} << QStringList{u":0"_s} << QString();
    // X display :1 is silent, so the second platform in the list has to be tried before giving up.
    QTest::newRow("GNOME's X11 first falls back to Wayland")
        << waylandSession + QStringList{u"DISPLAY=:1"_s, u"QT_QPA_PLATFORM=xcb;wayland"_s}
        << QStringList{compositor} << QString();
    // The compositor answers, but Wayland was not asked for, so it does not count and the reason
    // speaks of DISPLAY alone.
    QTest::newRow("X11 asked for, with Wayland alone there")
        << waylandSession + QStringList{u"QT_QPA_PLATFORM=xcb"_s} << QStringList{compositor}
        << u"DISPLAY is not set"_s;
    QTest::newRow("Wayland asked for under another of its names")
        << waylandSession + QStringList{u"QT_QPA_PLATFORM=wayland-egl"_s} << QStringList{compositor} << QString();
    // What follows the colon is an option for the platform plugin and must be cut off before the
    // name is compared.
    QTest::newRow("X11 asked for with a platform option")
        << QStringList{xSession, u"QT_QPA_PLATFORM=xcb:nograb"_s} << QStringList{u":0"_s} << QString();
    // An absolute path is used as it stands, so no XDG_RUNTIME_DIR is needed, unlike in the
    // nowhere-to-look row below.
    QTest::newRow("a Wayland socket given by its path")
        << QStringList{u"WAYLAND_DISPLAY=/tmp/compositor"_s} << QStringList{u"/tmp/compositor"_s} << QString();
    // With WAYLAND_DISPLAY unset, the session type alone leads to the name wayland-0 in the
    // runtime directory.
    QTest::newRow("a Wayland session names no display: Wayland's own default")
        << QStringList{u"XDG_SESSION_TYPE=wayland"_s, u"XDG_RUNTIME_DIR=/run/user/1000"_s}
        << QStringList{compositor} << QString();
    // The socket would answer, but without the directory its path cannot be formed, so the reason
    // gives the bare name.
    QTest::newRow("a Wayland display with nowhere to look for it")
        << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s} << QStringList{compositor}
        << u"Wayland display wayland-0 without XDG_RUNTIME_DIR; DISPLAY is not set"_s;
    // Nothing answers and WAYLAND_DISPLAY is unset, yet there is a display: WAYLAND_SOCKET names a
    // descriptor that is already connected.
    QTest::newRow("a Wayland connection handed down by the compositor")
        << QStringList{u"QT_QPA_PLATFORM=wayland"_s, u"WAYLAND_SOCKET=3"_s} << QStringList() << QString();
    QTest::newRow("a platform that needs no display")
        << QStringList{u"QT_QPA_PLATFORM=offscreen"_s} << QStringList() << QString();
}

void PlatformChoiceTest::aDisplayToOpenTheWindowOn()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, answering);
    QFETCH(QString, missing);
    const auto answers = [&](const QByteArray &display) { return answering.contains(QString::fromUtf8(display)); };
    // The same lambda stands in for both the X and the Wayland probe.
    const QString line = missingDisplay(environmentOf(variables), {answers, answers});
    // The table holds just the reason; the full line is built here, so for :99 it reads "torvenka:
    // no display to open the window on (X display :99 does not answer)" and a newline. An empty
    // reason expects no text at all.
    QCOMPARE(line, missing.isEmpty() ? QString() : u"torvenka: no display to open the window on (%1)\n"_s.arg(missing));
}

// No application object is created, so both functions must work without one.
QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "tst_platformchoice.moc"
