// Which calls on the accessibility bus reach Qt's bridge, and which are
// answered with an error first: calls the bridge would crash or freeze on,
// or that would write into a box what no player could type.

#include "desktop/accessibilitycalls.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusVariant>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using Kind = AccessibilityCallVerdict::Kind;

namespace {

// These go into a message's interface field. In the Properties rows, Text, Accessible and
// Application are also the first argument, naming the interface whose property is meant.
const QString Text = u"org.a11y.atspi.Text"_s;
const QString EditableText = u"org.a11y.atspi.EditableText"_s;
const QString Accessible = u"org.a11y.atspi.Accessible"_s;
const QString Application = u"org.a11y.atspi.Application"_s;
const QString Action = u"org.a11y.atspi.Action"_s;
const QString Properties = u"org.freedesktop.DBus.Properties"_s;

// What Qt 6.4's bridge says it offers for a text box and for the
// application, read off the bus.
AccessibilityCallShapes bridgeShapes()
{
    // Both files are learned into one object, so a row is judged against the same shapes whichever
    // target it names. The button has no file of its own.
    AccessibilityCallShapes shapes;
    for (const char *name : {"atspi-textbox-introspection.xml", "atspi-application-introspection.xml"}) {
        // TORVENKA_FIXTURES is joined to "/" while compiling, so the build has to define it as a
        // quoted string.
        QFile file(QStringLiteral(TORVENKA_FIXTURES "/") + QString::fromLatin1(name));
        // Without the shapes no verdict would mean anything, so a missing file ends the whole run
        // instead of failing one row.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", name);
        shapes.learn(QString::fromUtf8(file.readAll()));
    }
    return shapes;
}

// A window with a box holding "12" and a button, and a window never shown,
// which no reader finds from the application.
struct Desktop {
    // Declared before box and button, whose initialisers take its address. It owns both and
    // deletes them when the Desktop goes.
    QWidget window;
    // Two characters, so offsets 0 to 2 lie in the text, 2 being its end. A new QLineEdit puts its
    // caret after its text, so the caret starts at 2 as well.
    QLineEdit *box = new QLineEdit(u"12"_s, &window);
    QPushButton *button = new QPushButton(u"OK"_s, &window);
    QWidget unlisted;

    Desktop()
    {
        button->move(0, 40);
        // The member initialisers have already made the box and button, so showing the window
        // shows them too. Children added later would need a show() of their own.
        window.show();
    }

    // Qt owns the interface returned, so callers must not delete it, and it is good only while
    // this Desktop lives. A name not listed here, a misspelt one included, gets the unlisted
    // window.
    QAccessibleInterface *target(const QString &name)
    {
        if (name == u"application"_s)
            return QAccessible::queryAccessibleInterface(qApp);
        if (name == u"nothing"_s)
            return nullptr;
        QWidget *widget = name == u"box"_s ? static_cast<QWidget *>(box)
                          : name == u"button"_s ? static_cast<QWidget *>(button)
                                                : &unlisted;
        return QAccessible::queryAccessibleInterface(widget);
    }
};

// Wraps a value as D-Bus's own variant type. A bare QVariant in an argument list stands for the
// value inside it, so 1 would be an int argument, while variant(1) is a variant holding an int.
QVariant variant(const QVariant &inside)
{
    return QVariant::fromValue(QDBusVariant(inside));
}

} // namespace

namespace QTest {
// Lets a failed row name the verdict in words. The text comes from qstrdup, so the caller has to
// free it with delete[].
template <>
char *toString(const Kind &kind)
{
    switch (kind) {
    case Kind::Pass: return qstrdup("passed on");
    case Kind::PassAndAcknowledge: return qstrdup("passed on and acknowledged");
    case Kind::Refuse: return qstrdup("refused");
    }
    return qstrdup("?");
}
} // namespace QTest

class AccessibilityCallsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this with callsAreJudged by its name and runs that slot once for each row
    // added here.
    void callsAreJudged_data();
    void callsAreJudged();
    void everyObjectOfAWindowIsInTheTree();
};

void AccessibilityCallsTest::callsAreJudged_data()
{
    // Each row streams its values in the order of these columns, and QFETCH finds them by these
    // names with the same types.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("error"); // after org.freedesktop.DBus.Error.
    // The ends of the int range, where a sum or difference of offsets could overflow.
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    // Unsigned because D-Bus tells int from uint and AT-SPI declares the boundary type as uint.
    // The 0u and 7u below are written so for the same reason.
    const uint wordStart = 1;

    // Offset 2 equals the length of "12" and is still allowed; 3, two rows down, is the first that
    // is not.
    QTest::newRow("the word at the end of a box") << u"box"_s << Text << u"GetTextAtOffset"_s
                                                  << QVariantList{2, wordStart} << Kind::Pass << u""_s;
    QTest::newRow("the word at the caret") << u"box"_s << Text << u"GetTextAtOffset"_s
                                           << QVariantList{-2, wordStart} << Kind::Pass << u""_s;
    QTest::newRow("a word past the end") << u"box"_s << Text << u"GetTextAtOffset"_s
                                         << QVariantList{3, wordStart} << Kind::Refuse << u"InvalidArgs"_s;
    // Offset 0 is valid, so only the boundary type can be the reason for refusal.
    QTest::newRow("a kind of boundary AT-SPI has not") << u"box"_s << Text << u"GetTextAtOffset"_s
                                                       << QVariantList{0, 7u} << Kind::Refuse << u"InvalidArgs"_s;
    QTest::newRow("a method without its arguments") << u"box"_s << Text << u"GetTextAtOffset"_s << QVariantList{}
                                                    << Kind::Refuse << u"InvalidArgs"_s;
    QTest::newRow("a lone variant for arguments") << u"box"_s << Text << u"GetTextAtOffset"_s
                                                  << QVariantList{variant(1)} << Kind::Refuse << u"InvalidArgs"_s;
    QTest::newRow("the whole text by -1 for its end") << u"box"_s << Text << u"GetText"_s << QVariantList{0, -1}
                                                      << Kind::Pass << u""_s;
    // The end may stand one past the text when the start is at its end: 2 to 3 passes, while 3 to
    // 4 in the next row is refused for its start.
    QTest::newRow("the character at the caret, the caret at the end")
        << u"box"_s << Text << u"GetText"_s << QVariantList{2, 3} << Kind::Pass << u""_s;
    QTest::newRow("a read from past the end") << u"box"_s << Text << u"GetText"_s << QVariantList{3, 4}
                                              << Kind::Refuse << u"InvalidArgs"_s;
    QTest::newRow("a read that ends before it starts") << u"box"_s << Text << u"GetText"_s << QVariantList{2, 1}
                                                       << Kind::Refuse << u"InvalidArgs"_s;
    // Of the negative offsets, -1 means the end and -2 the caret; -3, in the next row, is the
    // first with no meaning.
    QTest::newRow("the character at the end by -1") << u"box"_s << Text << u"GetTextAtOffset"_s
                                                    << QVariantList{-1, 0u} << Kind::Pass << u""_s;
    QTest::newRow("an offset below the end's and the caret's")
        << u"box"_s << Text << u"GetTextAtOffset"_s << QVariantList{-3, 0u} << Kind::Refuse << u"InvalidArgs"_s;
    QTest::newRow("extents of a range running far past the text")
        << u"box"_s << Text << u"GetRangeExtents"_s << QVariantList{0, most, 0u} << Kind::Refuse << u"InvalidArgs"_s;
    QTest::newRow("extents of the whole text") << u"box"_s << Text << u"GetRangeExtents"_s << QVariantList{0, 2, 0u}
                                               << Kind::Pass << u""_s;
    QTest::newRow("ranges in a rectangle, which the bridge never answers")
        << u"box"_s << Text << u"GetBoundedRanges"_s << QVariantList{0, 0, 10, 10, 0u, 0u, 0u} << Kind::Refuse
        << u"NotSupported"_s;
    // Offset 2 is the end of the text, where inserting is allowed, and the length 1 matches the
    // one character given.
    QTest::newRow("a letter inserted") << u"box"_s << EditableText << u"InsertText"_s << QVariantList{2, u"3"_s, 1}
                                       << Kind::Pass << u""_s;
    QTest::newRow("an insertion longer than its text")
        << u"box"_s << EditableText << u"InsertText"_s << QVariantList{0, u"a"_s, most} << Kind::Refuse
        << u"InvalidArgs"_s;
    QTest::newRow("a deletion running backwards") << u"box"_s << EditableText << u"DeleteText"_s
                                                  << QVariantList{0, least} << Kind::Refuse << u"InvalidArgs"_s;
    QTest::newRow("a deletion of two characters") << u"box"_s << EditableText << u"DeleteText"_s
                                                  << QVariantList{0, 2} << Kind::Pass << u""_s;
    QTest::newRow("a deletion from a button, which has no text")
        << u"button"_s << EditableText << u"DeleteText"_s << QVariantList{0, 1} << Kind::Refuse
        << u"UnknownInterface"_s;
    // The range runs backwards too, yet the error expected is UnknownInterface: the missing
    // interface counts before bad arguments.
    QTest::newRow("a cut from a button") << u"button"_s << EditableText << u"CutText"_s << QVariantList{0, least}
                                         << Kind::Refuse << u"UnknownInterface"_s;
    QTest::newRow("a button pressed") << u"button"_s << Action << u"DoAction"_s << QVariantList{0} << Kind::Pass
                                      << u""_s;
    QTest::newRow("an action the button has not") << u"button"_s << Action << u"DoAction"_s << QVariantList{99}
                                                  << Kind::Refuse << u"InvalidArgs"_s;
    // Here -1 is no shorthand, unlike in the text offsets above.
    QTest::newRow("a child before the first") << u"application"_s << Accessible << u"GetChildAtIndex"_s
                                              << QVariantList{-1} << Kind::Refuse << u"InvalidArgs"_s;
    QTest::newRow("a method no interface has") << u"box"_s << Text << u"Explode"_s << QVariantList{}
                                               << Kind::Refuse << u"UnknownMethod"_s;
    QTest::newRow("a getter the bridge answers beyond its introspection")
        << u"box"_s << Accessible << u"GetInterfaces"_s << QVariantList{} << Kind::Pass << u""_s;
    // Expects UnknownMethod, where a method known from the introspection gives InvalidArgs for
    // wrong arguments.
    QTest::newRow("such a getter given arguments") << u"box"_s << Accessible << u"GetInterfaces"_s
                                                   << QVariantList{1} << Kind::Refuse << u"UnknownMethod"_s;
    QTest::newRow("a property read") << u"box"_s << Properties << u"Get"_s
                                     << QVariantList{Text, u"CharacterCount"_s} << Kind::Pass << u""_s;
    QTest::newRow("a property read without arguments") << u"box"_s << Properties << u"Get"_s << QVariantList{}
                                                       << Kind::Refuse << u"InvalidArgs"_s;
    QTest::newRow("a method asked for as a property")
        << u"box"_s << Properties << u"Get"_s << QVariantList{Text, u"TextAtOffset"_s} << Kind::Refuse
        << u"InvalidArgs"_s;
    QTest::newRow("every property at once, which crashes the bridge")
        << u"box"_s << Properties << u"GetAll"_s << QVariantList{Accessible} << Kind::Refuse << u"NotSupported"_s;
    // The only row expecting PassAndAcknowledge. A caller waiting for a reply to Set would
    // otherwise wait until its call times out.
    QTest::newRow("the application's id set by the registry, which the bridge leaves unanswered")
        << u"application"_s << Properties << u"Set"_s << QVariantList{Application, u"Id"_s, variant(5)}
        << Kind::PassAndAcknowledge << u""_s;
    QTest::newRow("a name set") << u"box"_s << Properties << u"Set"_s
                                << QVariantList{Accessible, u"Name"_s, variant(u"x"_s)} << Kind::Refuse
                                << u"PropertyReadOnly"_s;
    // The target here is a live interface outside the tree; in the next row it is null. Both must
    // give the same error.
    QTest::newRow("an object no reader finds from the application")
        << u"unlisted"_s << Accessible << u"GetRoleName"_s << QVariantList{} << Kind::Refuse << u"UnknownObject"_s;
    QTest::newRow("a path that names no object") << u"nothing"_s << Accessible << u"GetRoleName"_s
                                                 << QVariantList{} << Kind::Refuse << u"UnknownObject"_s;
    QTest::newRow("its introspection") << u"box"_s << u"org.freedesktop.DBus.Introspectable"_s << u"Introspect"_s
                                       << QVariantList{} << Kind::Pass << u""_s;
}

void AccessibilityCallsTest::callsAreJudged()
{
    QFETCH(QString, target);
    QFETCH(QString, interface);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(Kind, kind);
    QFETCH(QString, error);
    Desktop desktop;
    // The service and path are the same in every row and do not choose the object, which is handed
    // to the judge separately. The message is built but not sent.
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.example"_s, u"/org/a11y/atspi/accessible/1"_s,
                                                       interface, method);
    call.setArguments(arguments);
    const AccessibilityCallVerdict verdict =
        judgeAccessibilityCall(call, desktop.target(target), bridgeShapes());
    // Holds the qstrdup copy so that it is freed with delete[] even when QVERIFY2 returns early.
    const std::unique_ptr<char[]> got(QTest::toString(verdict.kind));
    QVERIFY2(verdict.kind == kind, qPrintable(u"%1 (%2)"_s.arg(QString::fromLatin1(got.get()), verdict.why)));
    // An empty error column leaves the verdict's error unchecked, as in the rows that pass.
    if (!error.isEmpty())
        QCOMPARE(verdict.error, u"org.freedesktop.DBus.Error."_s + error);
}

void AccessibilityCallsTest::everyObjectOfAWindowIsInTheTree()
{
    Desktop desktop;
    for (const char *name : {"application", "box", "button"})
        QVERIFY2(isInAccessibleTree(desktop.target(QString::fromLatin1(name))), name);
    QVERIFY(!isInAccessibleTree(desktop.target(u"unlisted"_s)));
    QCOMPARE(accessibleAtPath(u"/org/a11y/atspi/accessible/root"_s)->object(), qApp);
    // The id is given out while the test runs, so the path has to be built from it. The path
    // ending in "x" below holds no number and must find nothing.
    const QAccessible::Id box = QAccessible::uniqueId(desktop.target(u"box"_s));
    QCOMPARE(accessibleAtPath(u"/org/a11y/atspi/accessible/%1"_s.arg(box))->object(), desktop.box);
    QVERIFY(!accessibleAtPath(u"/org/a11y/atspi/accessible/x"_s));
}

// Makes the QApplication that the widgets and the "application" target need before any slot runs.
QTEST_MAIN(AccessibilityCallsTest)
#include "tst_accessibilitycalls.moc"
