// Which Qt platform the game asks for on each desktop: X11 through Xwayland
// on GNOME, whose title bar Qt's Wayland windows do not get; Qt's own choice
// elsewhere; and always the player's own choice.

#include "desktop/platformchoice.h"

#include <QTest>

using namespace Qt::StringLiterals;

class PlatformChoiceTest : public QObject
{
    Q_OBJECT
private slots:
    void platformForTheDesktop_data();
    void platformForTheDesktop();
};

void PlatformChoiceTest::platformForTheDesktop_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=value
    QTest::addColumn<QByteArray>("platform");   // empty: Qt chooses

    const QStringList gnomeWayland{u"XDG_CURRENT_DESKTOP=GNOME"_s, u"XDG_SESSION_TYPE=wayland"_s,
                                   u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s};
    QTest::newRow("GNOME on Wayland with Xwayland runs on X11, Wayland next")
        << gnomeWayland << QByteArray("xcb;wayland");
    QTest::newRow("Ubuntu's GNOME is GNOME")
        << QStringList{u"XDG_CURRENT_DESKTOP=ubuntu:GNOME"_s, u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s}
        << QByteArray("xcb;wayland");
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

void PlatformChoiceTest::platformForTheDesktop()
{
    QFETCH(QStringList, variables);
    QFETCH(QByteArray, platform);
    DesktopEnvironment environment;
    QByteArray DesktopEnvironment::*const fields[]{&DesktopEnvironment::qtPlatform, &DesktopEnvironment::display,
                                                   &DesktopEnvironment::waylandDisplay,
                                                   &DesktopEnvironment::currentDesktop};
    const QStringList names{u"QT_QPA_PLATFORM"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"XDG_CURRENT_DESKTOP"_s};
    for (const QString &variable : variables) {
        const qsizetype equals = variable.indexOf(u'=');
        const qsizetype field = names.indexOf(variable.left(equals));
        if (field >= 0)
            environment.*fields[field] = variable.mid(equals + 1).toUtf8();
    }
    QCOMPARE(preferredPlatform(environment), platform);
}

QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "tst_platformchoice.moc"
