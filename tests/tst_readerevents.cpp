// What the game tells a screen reader as it is played, as a reader gets
// it: accessibility turned on, as Qt's bridge turns it on when a reader
// starts, and every event the game posts recorded behind the game's own
// handler, with what a reader reads of its object at that moment.

#include "readerfixture.h"
#include "speech/spokennames.h"

#include <QAccessible>
#include <QApplication>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Qt::StringLiterals;

namespace {

struct Told {
    QAccessible::Event type;
    QObject *object;
    QString name;  // the object's name then; the news itself, for the news
    bool checked;
};
QList<Told> told;

void record(QAccessibleEvent *event)
{
    QAccessibleInterface *reader = event->accessibleInterface();
    if (!reader)
        return;
    // A reader reads the news from the label inside the notification.
    QAccessibleInterface *named = qobject_cast<Announcer *>(event->object()) ? reader->child(0) : reader;
    told << Told{event->type(), event->object(), named->text(QAccessible::Name), bool(reader->state().checked)};
}

QString describe(const QList<Told> &events)
{
    QStringList said;
    for (const Told &event : events)
        said << u"%1 on %2 \"%3\""_s.arg(int(event.type), 0, 16)
                    .arg(QString::fromLatin1(event.object ? event.object->metaObject()->className() : "nothing"),
                         event.name);
    return said.isEmpty() ? u"nothing"_s : said.join(u", "_s);
}

} // namespace

class ReaderEventsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void whatAReaderIsTold_data();
    void whatAReaderIsTold();
};

void ReaderEventsTest::initTestCase()
{
    // Behind the game's handler, which stands in front of whatever was
    // installed before it and passes events on to it.
    QAccessible::installUpdateHandler(record);
    QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY2(accessibility, "the platform has no accessibility");
    accessibility->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void ReaderEventsTest::whatAReaderIsTold_data()
{
    // After `steps`, the last of them posts `event` on `control`, which a
    // reader then reads as `name` (and, for the answer button, as checked
    // or not).
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Event>("event");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");
    // The names and news are spelt out in tst_spokennews; here, that the
    // reader is told the speech's words for the same game, played on a game
    // value.
    using TestSupport::played;
    const QString answerButton = SpokenNames::control(SpokenNames::Control::AnswerButton);
    const auto renamed = QAccessible::NameChanged;
    QTest::newRow("a set-up renames a cell for its starting symbol")
        << u"Return"_s << u"cell 1"_s << renamed << SpokenNames::cell(played(u"setup:1"_s), 1) << false;
    QTest::newRow("a placement renames its cell")
        << u"Return Shift+Tab:board 9 Space"_s << u"cell 0"_s << renamed
        << SpokenNames::cell(played(u"setup:1 pick:9 cell:0"_s), 0) << false;
    QTest::newRow("showing the answer renames the cells under it")
        << u"Return Tab:answer Space"_s << u"cell 2"_s << renamed << SpokenNames::cell(played(u"setup:1 answer"_s), 2)
        << false;
    QTest::newRow("hiding it names them as the board shows them")
        << u"Return Tab:answer Space Space"_s << u"cell 2"_s << renamed
        << SpokenNames::cell(played(u"setup:1 answer answer"_s), 2) << false;
    QTest::newRow("a pick renames the swatch")
        << u"Return pick:3"_s << u"swatch"_s << renamed << SpokenNames::swatch(played(u"setup:1 pick:3"_s)) << false;
    QTest::newRow("a set-up renames the message")
        << u"Return"_s << u"message"_s << renamed << SpokenNews::message(played(u"setup:1"_s)) << false;

    const auto state = QAccessible::StateChanged;
    QTest::newRow("showing the answer checks the answer button")
        << u"Return Tab:answer Space"_s << u"answer button"_s << state << answerButton << true;
    QTest::newRow("hiding it unchecks the button")
        << u"Return Tab:answer Space Space"_s << u"answer button"_s << state << answerButton << false;
    QTest::newRow("a set-up while the answer is shown unchecks the button")
        << u"Return Tab:answer Space Shift+Tab:setup Space"_s << u"answer button"_s << state << answerButton << false;

    const auto focus = QAccessible::Focus;
    QTest::newRow("entering the board focuses the cell under the cursor")
        << u"Return Shift+Tab:board"_s << u"cell 0"_s << focus << SpokenNames::cell(played(u"setup:1"_s), 0) << false;
    QTest::newRow("Right focuses the next cell")
        << u"Return Shift+Tab:board Right"_s << u"cell 1"_s << focus << SpokenNames::cell(played(u"setup:1"_s), 1)
        << false;
    QTest::newRow("Down focuses the cell below")
        << u"Return Shift+Tab:board Down"_s << u"cell 9"_s << focus << SpokenNames::cell(played(u"setup:1"_s), 9)
        << false;
    QTest::newRow("End focuses the row's last cell")
        << u"Return Shift+Tab:board End"_s << u"cell 8"_s << focus << SpokenNames::cell(played(u"setup:1"_s), 8)
        << false;
    QTest::newRow("N focuses the next empty cell")
        << u"Return Shift+Tab:board Right N"_s << u"cell 2"_s << focus << SpokenNames::cell(played(u"setup:1"_s), 2)
        << false;
    QTest::newRow("Right on the palette focuses the next box")
        << u"Shift+Tab:palette Right"_s << u"palette box 1"_s << focus << SpokenNames::paletteBox(played(u""_s), 1)
        << false;

    // Each piece of news is the news label's text as the news shows.
    const auto shown = QAccessible::ObjectShow;
    QTest::newRow("the first news")
        << u"Return"_s << u"news"_s << shown << SpokenNews::setUp(played(u"setup:1"_s)) << false;
    QTest::newRow("a placement's news, after the set-up's")
        << u"Return Shift+Tab:board 9 Space"_s << u"news"_s << shown << saidOfPlacement(u"setup:1 pick:9 cell:0"_s)
        << false;
    QTest::newRow("a mistake's news")
        << u"Return Shift+Tab:board 9 Space Space"_s << u"news"_s << shown
        << saidOfPlacement(u"setup:1 pick:9 cell:0 cell:0"_s) << false;
    QTest::newRow("T's news")
        << u"Return tick:7 Shift+Tab:board T"_s << u"news"_s << shown << SpokenNews::time(played(u"setup:1 tick:7"_s))
        << false;
}

void ReaderEventsTest::whatAReaderIsTold()
{
    QFETCH(QString, steps);
    QFETCH(QString, control);
    QFETCH(QAccessible::Event, event);
    QFETCH(QString, name);
    QFETCH(bool, checked);
    ReaderFixture w;
    const qsizetype lastStep = steps.lastIndexOf(u' ');
    w.play(steps.left(qMax(lastStep, 0)));
    w.takeNews();
    told.clear();
    w.play(steps.mid(lastStep + 1));
    w.takeNews();

    QObject *object = controlNamed(w.window, control);
    QVERIFY2(object, qPrintable(control));
    QList<Told> onIt;
    for (const Told &t : std::as_const(told))
        if (t.object == object && t.type == event)
            onIt << t;
    QVERIFY2(!onIt.isEmpty(), qPrintable(u"no event %1 on %2; the reader was told %3"_s.arg(int(event), 0, 16)
                                              .arg(control, describe(told))));
    COMPARE_TEXT(onIt.last().name, name);
    if (event == QAccessible::StateChanged)
        QCOMPARE(onIt.last().checked, checked);
}

void ReaderEventsTest::cleanup()
{
    told.clear();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(ReaderEventsTest)
#include "tst_readerevents.moc"
