// Keys Qt's accessibility bridge hands on to the window after asking the
// screen reader: a command of the reader's, answered late, never reaches
// the game, and the player's own keys always do.

#include "desktop/screenreadercommands.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A key in a step: its Qt key, whether it is on the keypad, and the scan
// code X gives it.
struct KeyOnBoard {
    Qt::Key key;
    bool keypad;
    quint32 scanCode;
};

KeyOnBoard keyNamed(const QString &name)
{
    static const QHash<QString, KeyOnBoard> keys{
        {u"Insert"_s, {Qt::Key_Insert, false, 118}},   {u"KP_Insert"_s, {Qt::Key_Insert, true, 90}},
        {u"CapsLock"_s, {Qt::Key_CapsLock, false, 66}}, {u"Return"_s, {Qt::Key_Return, false, 36}},
        {u"KP_Enter"_s, {Qt::Key_Enter, true, 104}},    {u"space"_s, {Qt::Key_Space, false, 65}},
        {u"r"_s, {Qt::Key_R, false, 27}},               {u"t"_s, {Qt::Key_T, false, 28}},
        {u"1"_s, {Qt::Key_1, false, 10}},               {u"KP_1"_s, {Qt::Key_1, true, 87}},
        {u"Up"_s, {Qt::Key_Up, false, 111}},            {u"KP_Up"_s, {Qt::Key_Up, true, 80}},
        {u"KP_Add"_s, {Qt::Key_Plus, true, 86}},
    };
    if (!keys.contains(name))
        qFatal("no key named %s in the test", qPrintable(name));
    return keys.value(name);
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
    // Steps, each "<what><key>@<ms>": what is "+" or "-" for a key pressed or
    // let go on the keyboard, ">" or "<" for the bridge handing on that
    // press or release. `commands` lists, in order, for each key handed on,
    // whether it was kept from the window (1) or not (0).
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("commands");
    QTest::newRow("Orca's title command answered late is kept from the cell")
        << u"+Insert@0 +KP_Enter@20 -KP_Enter@60 -Insert@80 >Insert@120 >KP_Enter@121 <KP_Enter@122 <Insert@123"_s
        << u"0 1 1 0"_s;
    QTest::newRow("a key pressed under Insert stays a command after Insert is let go")
        << u"+Insert@0 +space@10 -Insert@20 -space@30 >space@150 <space@151"_s << u"1 1"_s;
    QTest::newRow("the keypad's Insert is a modifier too") << u"+KP_Insert@0 +r@10 >r@130"_s << u"1"_s;
    QTest::newRow("Caps Lock held, as Orca's laptop modifier") << u"+CapsLock@0 +t@10 >t@130"_s << u"1"_s;
    QTest::newRow("where-am-I on the keypad, answered late") << u"+KP_Enter@0 >KP_Enter@130"_s << u"1"_s;
    QTest::newRow("a review key on the keypad, answered late") << u"+KP_Up@0 >KP_Up@100"_s << u"1"_s;
    QTest::newRow("the bridge's coarse timer may give up a little before 100 ms")
        << u"+KP_Up@0 >KP_Up@96"_s << u"1"_s;
    QTest::newRow("the keypad's plus, answered late") << u"+KP_Add@0 >KP_Add@200"_s << u"1"_s;
    QTest::newRow("a keypad key the reader let pass in time reaches the game")
        << u"+KP_Enter@0 >KP_Enter@30"_s << u"0"_s;
    QTest::newRow("a keypad digit answered late reaches the game") << u"+KP_1@0 >KP_1@400"_s << u"0"_s;
    QTest::newRow("the player's keys answered late reach the game")
        << u"+Return@0 +1@10 +Up@20 >Return@300 >1@301 >Up@302"_s << u"0 0 0"_s;
    QTest::newRow("a key after a command the reader took in time reaches the game")
        << u"+Insert@0 +t@10 -t@20 -Insert@30 +t@500 -t@520 >t@530 <t@540"_s << u"0 0"_s;
    QTest::newRow("a key never seen from the keyboard reaches the game") << u">space@10"_s << u"0"_s;
}

void ScreenReaderCommandsTest::keysHandedOnByTheBridge()
{
    QFETCH(QString, steps);
    QFETCH(QString, commands);
    qint64 now = 0;
    ScreenReaderCommands reader([&now] { return now; });
    QStringList kept;
    for (const QString &step : steps.split(u' ')) {
        const QChar what = step.front();
        const QStringList keyAndTime = step.mid(1).split(u'@');
        const KeyOnBoard key = keyNamed(keyAndTime[0]);
        now = keyAndTime[1].toLongLong();
        const bool press = what == u'+' || what == u'>';
        const QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key.key,
                              key.keypad ? Qt::KeypadModifier : Qt::NoModifier, key.scanCode, 0, 0);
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
    qint64 now = 0;
    ScreenReaderCommands reader([&now] { return now; });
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
    now = 100000;
    QVERIFY2(!reader.isCommand(spaceDown), "a command seen a thousand keys ago still keeps Space from the game");
}

QTEST_MAIN(ScreenReaderCommandsTest)
#include "tst_screenreadercommands.moc"
