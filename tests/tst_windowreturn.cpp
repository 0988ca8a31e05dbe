// Where a screen reader's focus goes as the player leaves the window for
// another and comes back: on the board or the palette, it rests on a point
// without a name before the other window is focused, so that the reader
// says the box under the cursor on the return; elsewhere it stays on the
// control, which a reader says on the return as it is.

#include "readerfixture.h"
#include "speech/spokennames.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Qt::StringLiterals;

namespace {

// A focus a reader was told of, on which object, of which role, named how;
// or the window's state, which changes as it is left.
struct Focused {
    QAccessible::Event type;
    QObject *object;
    QAccessible::Role role;
    QString name;
};
QList<Focused> focused;

void record(QAccessibleEvent *event)
{
    QAccessibleInterface *reader = event->accessibleInterface();
    const bool windowState = event->type() == QAccessible::StateChanged && event->object()
                             && event->object()->isWidgetType() && static_cast<QWidget *>(event->object())->isWindow();
    if ((event->type() != QAccessible::Focus && !windowState) || !reader)
        return;
    // A focus on the board or the palette is on the box under its cursor.
    if (QAccessibleInterface *inside = event->type() == QAccessible::Focus ? reader->focusChild() : nullptr)
        reader = inside;
    focused << Focused{event->type(), reader->object(), reader->role(), reader->text(QAccessible::Name)};
}

QString describe(const QList<Focused> &events)
{
    QStringList said;
    for (const Focused &event : events)
        said << u"%1%2 (role %3) \"%4\""_s
                    .arg(event.type == QAccessible::Focus ? u"focus on "_s : u"the state of "_s)
                    .arg(QString::fromLatin1(event.object ? event.object->metaObject()->className() : "nothing"))
                    .arg(int(event.role), 0, 16)
                    .arg(event.name);
    return said.isEmpty() ? u"nothing"_s : said.join(u", "_s);
}

void activate(QWidget &window)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("a window did not become active");
}

} // namespace

class WindowReturnTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void theReaderFollowsTheReturn_data();
    void theReaderFollowsTheReturn();
};

void WindowReturnTest::initTestCase()
{
    QAccessible::installUpdateHandler(record);
    QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY2(accessibility, "the platform has no accessibility");
    accessibility->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void WindowReturnTest::theReaderFollowsTheReturn_data()
{
    // After `steps`, the player goes to another window and back; the
    // reader's focus rests (or not) while the window is left, and is then
    // on `control`, named `name`.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("rests");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // The names are the speech's for the same game (spelt out in
    // tst_spokennews).
    using TestSupport::played;
    QTest::newRow("on the board") << u"Return Shift+Tab:board"_s << true << u"cell 0"_s
                                  << SpokenNames::cell(played(u"setup:1"_s), 0);
    QTest::newRow("on a cell further on") << u"Return Shift+Tab:board Right"_s << true << u"cell 1"_s
                                          << SpokenNames::cell(played(u"setup:1"_s), 1);
    QTest::newRow("on the palette") << u"Shift+Tab:palette Right"_s << true << u"palette box 1"_s
                                    << SpokenNames::paletteBox(played(u""_s), 1);
    QTest::newRow("on the set-up button") << u"Return Shift+Tab:setup"_s << false << u"set-up button"_s
                                          << QString();
    QTest::newRow("on the number box") << u"Return"_s << false << u"number box"_s << QString();
}

void WindowReturnTest::theReaderFollowsTheReturn()
{
    QFETCH(QString, steps);
    QFETCH(bool, rests);
    QFETCH(QString, control);
    QFETCH(QString, name);
    ReaderFixture w;
    w.play(steps);

    // The platform makes a window shown the active one.
    focused.clear();
    QPushButton other(u"other"_s);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    activate(other);
    QList<Focused> away = focused;
    // Up to the game window's state, which Qt tells a reader as the window
    // goes inactive: what the reader hears as the player leaves.
    const auto left = std::find_if(away.begin(), away.end(), [&](const Focused &f) {
        return f.type == QAccessible::StateChanged && f.object == &w.window;
    });
    QVERIFY2(left != away.end(), qPrintable(u"the reader never heard the window was left: "_s + describe(away)));
    away.erase(left, away.end());
    const bool rested = !away.isEmpty() && away.last().role == QAccessible::Indicator
                        && away.last().name.isEmpty() && away.last().object->parent() == &w.window;
    QVERIFY2(rested == rests, qPrintable(u"as the window was left, the reader was told %1"_s.arg(describe(away))));

    focused.clear();
    activate(w.window);
    const auto lastFocus = std::find_if(focused.rbegin(), focused.rend(),
                                        [](const Focused &f) { return f.type == QAccessible::Focus; });
    QVERIFY2(lastFocus != focused.rend(), qPrintable(u"nothing was focused on the return: "_s + describe(focused)));
    const Focused last = *lastFocus;
    QVERIFY2(last.object == controlNamed(w.window, control),
             qPrintable(u"on the return, the reader was told %1, not of the %2"_s.arg(describe(focused), control)));
    if (!name.isEmpty())
        QVERIFY2(last.name == name, qPrintable(u"on the return, the reader was told %1, not \"%2\""_s
                                                   .arg(describe(focused), name)));
    // A box under the cursor stands apart from where the reader rested.
    QVERIFY2(last.role != QAccessible::Indicator, qPrintable(describe(focused)));
}

QTEST_MAIN(WindowReturnTest)
#include "tst_windowreturn.moc"
