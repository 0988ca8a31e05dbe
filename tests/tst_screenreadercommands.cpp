// Keys Qt's accessibility bridge hands on to the window after asking the
// screen reader: a command of the reader's, answered late, never reaches
// the game, and the player's own keys always do.

#include "desktop/screenreadercommands.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A key in a step: its Qt key, whether Qt marks it as the keypad's, the
// scan code and keysym X gives it. "wayland:" before a keypad key's name
// gives it as Qt's Wayland plugin does, without the keypad modifier.
struct KeyOnBoard {
    Qt::Key key;
    bool keypad;
    quint32 scanCode;
    quint32 keysym;
};

KeyOnBoard keyNamed(const QString &name)
{
    static const QHash<QString, KeyOnBoard> keys{
        {u"Insert"_s, {Qt::Key_Insert, false, 118, 0xff63}},  {u"KP_Insert"_s, {Qt::Key_Insert, true, 90, 0xff9e}},
        {u"CapsLock"_s, {Qt::Key_CapsLock, false, 66, 0xffe5}}, {u"Return"_s, {Qt::Key_Return, false, 36, 0xff0d}},
        {u"KP_Enter"_s, {Qt::Key_Enter, true, 104, 0xff8d}},   {u"space"_s, {Qt::Key_Space, false, 65, 0x20}},
        {u"r"_s, {Qt::Key_R, false, 27, 0x72}},                {u"t"_s, {Qt::Key_T, false, 28, 0x74}},
        {u"1"_s, {Qt::Key_1, false, 10, 0x31}},                {u"KP_1"_s, {Qt::Key_1, true, 87, 0xffb1}},
        {u"Up"_s, {Qt::Key_Up, false, 111, 0xff52}},           {u"KP_Up"_s, {Qt::Key_Up, true, 80, 0xff97}},
        {u"KP_Add"_s, {Qt::Key_Plus, true, 86, 0xffab}},       {u"KP_Home"_s, {Qt::Key_Home, true, 79, 0xff95}},
        {u"KP_Down"_s, {Qt::Key_Down, true, 88, 0xff99}},      {u"KP_Decimal"_s, {Qt::Key_Period, true, 91, 0xffae}},
    };
    static const QString wayland = u"wayland:"_s;
    const QString plain = name.startsWith(wayland) ? name.mid(wayland.size()) : name;
    if (!keys.contains(plain))
        qFatal("no key named %s in the test", qPrintable(plain));
    KeyOnBoard key = keys.value(plain);
    if (plain != name)
        key.keypad = false;
    return key;
}

} // namespace

class ScreenReaderCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void keysHandedOnByTheBridge_data();
    void keysHandedOnByTheBridge();
    void keysSeenLongAgoAreForgotten();
};

void ScreenReaderCommandsTest::keysHandedOnByTheBridge_data()
{
    // Steps: "+key" or "-key" for a key pressed or let go on the keyboard;
    // "?" for the reader's answer to the bridge about the first key it
    // holds (the bridge hands that key on if the reader said it is not its
    // own, and drops it otherwise), "~" for the bridge giving up waiting
    // and handing on all it holds; ">key" or "<key" for the bridge handing
    // on that press or release. `commands` lists, in order, for each key
    // handed on, whether it was kept from the window (1) or not (0).
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("commands");
    QTest::newRow("Orca's title command answered late is kept from the cell")
        << u"+Insert +KP_Enter -KP_Enter -Insert ~ >Insert >KP_Enter <KP_Enter <Insert"_s << u"0 1 1 0"_s;
    QTest::newRow("a key pressed under Insert stays a command after Insert is let go")
        << u"+Insert +space -Insert -space ~ >space <space"_s << u"1 1"_s;
    QTest::newRow("a key pressed under Insert is a command whatever the reader answered")
        << u"+Insert +Return -Return -Insert ? >Return ? <Return"_s << u"1 1"_s;
    QTest::newRow("the keypad's Insert is a modifier too") << u"+KP_Insert +r ~ >r"_s << u"1"_s;
    QTest::newRow("Caps Lock held, as Orca's laptop modifier") << u"+CapsLock +t ~ >t"_s << u"1"_s;
    QTest::newRow("where-am-I on the keypad, answered late") << u"+KP_Enter ~ >KP_Enter"_s << u"1"_s;
    QTest::newRow("a review key on the keypad, answered late") << u"+KP_Up ~ >KP_Up"_s << u"1"_s;
    QTest::newRow("the keypad's plus, answered late") << u"+KP_Add ~ >KP_Add"_s << u"1"_s;
    // The bridge's wait runs on a coarse timer, and when it gives up on one
    // key it hands on every key it holds: a key pressed a moment before
    // goes too, long before its own wait is over.
    QTest::newRow("keys pressed just before the bridge gives up go with the rest")
        << u"+KP_Enter -KP_Enter +KP_Home ~ >KP_Enter <KP_Enter >KP_Home"_s << u"1 1 1"_s;
    QTest::newRow("a keypad key the reader let pass reaches the game") << u"+KP_Enter ? >KP_Enter"_s << u"0"_s;
    QTest::newRow("an answer after the bridge gave up lets the next keypad key through")
        << u"+KP_Up ~ >KP_Up +KP_Down ? >KP_Down"_s << u"1 0"_s;
    QTest::newRow("a keypad digit answered late reaches the game") << u"+KP_1 ~ >KP_1"_s << u"0"_s;
    QTest::newRow("the keypad's point answered late reaches the game")
        << u"+KP_Decimal ~ >KP_Decimal"_s << u"0"_s;
    QTest::newRow("on Wayland, a keypad key answered late is told by its keysym")
        << u"+wayland:KP_Up -wayland:KP_Up ~ >wayland:KP_Up <wayland:KP_Up"_s << u"1 1"_s;
    QTest::newRow("on Wayland, a keypad digit answered late reaches the game")
        << u"+wayland:KP_1 ~ >wayland:KP_1"_s << u"0"_s;
    QTest::newRow("the player's keys answered late reach the game")
        << u"+Return +1 +Up ~ >Return >1 >Up"_s << u"0 0 0"_s;
    QTest::newRow("a key after a command the reader took in time reaches the game")
        << u"+Insert +t -t -Insert ? ? ? ? +t -t ? >t ? <t"_s << u"0 0"_s;
    QTest::newRow("a review key pressed twice quickly, answered late, is kept both times")
        << u"+KP_Up -KP_Up +KP_Up -KP_Up ~ >KP_Up <KP_Up >KP_Up <KP_Up"_s << u"1 1 1 1"_s;
    QTest::newRow("a key, then the same key under Insert, handed on together: only the second is a command")
        << u"+t -t +Insert +t -t -Insert ~ >t <t >Insert >t <t <Insert"_s << u"0 0 0 1 1 0"_s;
    QTest::newRow("the same key under Insert, taken by the reader, then alone, handed on late")
        << u"+Insert +t -t -Insert ? ? ? ? +t -t ~ >t <t"_s << u"0 0"_s;
    QTest::newRow("a key never seen from the keyboard reaches the game") << u"~ >space"_s << u"0"_s;
}

void ScreenReaderCommandsTest::keysHandedOnByTheBridge()
{
    QFETCH(QString, steps);
    QFETCH(QString, commands);
    ScreenReaderCommands reader;
    QStringList kept;
    for (const QString &step : steps.split(u' ')) {
        const QChar what = step.front();
        if (what == u'?' || what == u'~') {
            reader.bridgeHandsOn(what == u'?' ? ScreenReaderCommands::HandOn::Answered
                                              : ScreenReaderCommands::HandOn::GaveUp);
            continue;
        }
        const KeyOnBoard key = keyNamed(step.mid(1));
        const bool press = what == u'+' || what == u'>';
        const QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key.key,
                              key.keypad ? Qt::KeypadModifier : Qt::NoModifier, key.scanCode, key.keysym, 0);
        if (what == u'+' || what == u'-')
            reader.seen(event);
        else
            kept << (reader.isCommand(event) ? u"1"_s : u"0"_s);
    }
    QCOMPARE(kept.join(u' '), commands);
}

// The keys a reader took in time never come back; the ones kept to match
// them are bounded, and the oldest go first.
void ScreenReaderCommandsTest::keysSeenLongAgoAreForgotten()
{
    ScreenReaderCommands reader;
    const KeyOnBoard insert = keyNamed(u"Insert"_s), space = keyNamed(u"space"_s);
    reader.seen(QKeyEvent(QEvent::KeyPress, insert.key, Qt::NoModifier, insert.scanCode, 0, 0));
    const QKeyEvent spaceDown(QEvent::KeyPress, space.key, Qt::NoModifier, space.scanCode, 0, 0);
    reader.seen(spaceDown);
    reader.seen(QKeyEvent(QEvent::KeyRelease, insert.key, Qt::NoModifier, insert.scanCode, 0, 0));
    const KeyOnBoard other = keyNamed(u"r"_s);
    for (int i = 0; i < 1000; ++i) {
        reader.seen(QKeyEvent(QEvent::KeyPress, other.key, Qt::NoModifier, other.scanCode, 0, 0));
        reader.seen(QKeyEvent(QEvent::KeyRelease, other.key, Qt::NoModifier, other.scanCode, 0, 0));
    }
    reader.bridgeHandsOn(ScreenReaderCommands::HandOn::GaveUp);
    QVERIFY2(!reader.isCommand(spaceDown), "a command seen a thousand keys ago still keeps Space from the game");
}

QTEST_MAIN(ScreenReaderCommandsTest)
#include "tst_screenreadercommands.moc"
