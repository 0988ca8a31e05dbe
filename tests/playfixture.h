#pragma once

// The window built as main.cpp builds it, shown on the offscreen platform,
// with the beep counted instead of sounded and the clock ticked by hand
// instead of by the wall clock. Clicks go to the top-level window at a
// point, so Qt picks the control under it.

#include "desktop/ownlook.h"
#include "desktop/windowondesktop.h"
#include "testsupport.h"
#include "window/gamewindow.h"
#include "window/windowfont.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QTest>

// A face in words, for failure messages: "#ff0000 with '暑'".
inline QString describe(const Face &face)
{
    return QStringLiteral("%1 with %2")
        .arg(face.background.name(),
             face.picture ? QStringLiteral("'%1'").arg(face.picture->text()) : QStringLiteral("no picture"));
}

// How QCOMPARE prints a face and a picture (found by argument-dependent
// lookup); a picture by what it shows and which image it is, since two
// loads of one file are different pictures.
inline char *toString(const Face &face)
{
    return qstrdup(describe(face).toUtf8().constData());
}

inline char *toString(const Picture &picture)
{
    if (!picture)
        return qstrdup("no picture");
    return qstrdup(QStringLiteral("'%1' (image %2)")
                       .arg(picture->text(), QString::number(quintptr(picture.get()), 16))
                       .toUtf8()
                       .constData());
}

struct PlayFixture {
    // The game's own look, kept before the window is built.
    struct OwnLook {
        OwnLook() { keepOwnLook(WindowFont::toolkitFont()); }
    } ownLook;
    GameWindow window;
    const Game &game = window.game();
    int beeps = 0;

    // `attach` adds to the window what main.cpp adds before showing it.
    explicit PlayFixture(const std::function<void(GameWindow &)> &attach = {})
    {
        window.setBeeper([this] { ++beeps; });
        if (attach)
            attach(window);
        putOnDesktop(window);
        // Seconds pass only when a test calls tick().
        window.clock->setDrivenByWallClock(false);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the game window was not exposed");
        // The keyboard goes to the active window only.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the game window did not become active");
    }

    QPoint centreOf(const QWidget *control) const
    {
        return control->mapTo(&window, control->rect().center());
    }

    void clickAt(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window.windowHandle(), button, {}, point);
    }
    void click(const QWidget *control) { clickAt(centreOf(control)); }

    // A press on one control released over another.
    void drag(const QWidget *from, const QWidget *to)
    {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, centreOf(from));
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, centreOf(to));
    }

    // Types into the number box as a player would, replacing what was there.
    void type(const QString &number)
    {
        window.puzzleNumberBox->selectAll();
        QTest::keyClick(window.puzzleNumberBox, Qt::Key_Delete);
        bool ascii = true;
        for (QChar c : number)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            QTest::keyClicks(window.puzzleNumberBox, number);
        } else {
            // What a Japanese input method sends when it commits "２".
            QInputMethodEvent commit;
            commit.setCommitString(number);
            QCoreApplication::sendEvent(window.puzzleNumberBox, &commit);
        }
    }
    void setUp(const QString &number)
    {
        type(number);
        click(window.setUpButton);
    }
    void pick(int symbol) { click(window.palette[symbol - 1]); }
    void clickCell(int cell) { click(window.cells[cell]); }
    // The controls Tab stops at, by the names keys give them.
    QWidget *tabStop(QStringView name) const
    {
        const std::pair<QStringView, QWidget *> stops[] = {
            {u"board", window.boardCursor},  {u"number", window.puzzleNumberBox},
            {u"up", window.stepUpButton},    {u"down", window.stepDownButton},
            {u"setup", window.setUpButton},  {u"answer", window.answerButton},
            {u"palette", window.paletteCursor},
        };
        for (const auto &[stopName, control] : stops)
            if (stopName == name)
                return control;
        qFatal("no such Tab stop: %s", qPrintable(name.toString()));
    }
    // Presses Tab or Shift+Tab until the control named has the focus, as
    // a player does who listens for it; fails the test if it never comes.
    void tabTo(const QString &key, QStringView name)
    {
        QWidget *const stop = tabStop(name);
        for (int presses = 0; presses < 2 * TabStopCount && QApplication::focusWidget() != stop; ++presses)
            press(key);
        if (QApplication::focusWidget() != stop)
            QTest::qFail(qPrintable(QStringLiteral("%1 never reached %2").arg(key, name)), __FILE__, __LINE__);
    }
    static constexpr int TabStopCount = 7;

    // Presses keys on the window as a player would, so they go to whatever
    // has the focus: "Shift+Tab", "Return", "9", "Num+7" (the keypad's 7),
    // or Tab and Shift+Tab to a control named, "Tab:answer" (tabTo),
    // separated by blanks.
    void press(const QString &keys)
    {
        for (const QString &name : keys.split(u' ', Qt::SkipEmptyParts)) {
            if (const QString key = name.section(u':', 0, 0); key != name && (key == u"Tab" || key == u"Shift+Tab")) {
                tabTo(key, name.section(u':', 1));
                continue;
            }
            const QKeySequence sequence = QKeySequence::fromString(name);
            if (sequence.isEmpty())
                qFatal("no such key: %s", qPrintable(name));
            const QKeyCombination key = sequence[0];
            QTest::keyClick(window.windowHandle(), key.key(), key.keyboardModifiers());
        }
    }
    // A line of play, blank-separated: "setup:N" (N typed into the number
    // box and 問題セット clicked), "pick:N" (a click on palette box N),
    // "cell:K" (a click on cell K), "tick:N" (N seconds pass), "type:TEXT"
    // (typed into the number box), "capslock:L" (letter L with Caps Lock
    // on); anything else is a key, as press() takes it. `after` runs after
    // each step.
    void play(const QString &steps, const std::function<void()> &after = {})
    {
        TestSupport::forEachStep(steps, [&](const QString &what, const QString &argument) {
            if (what == u"setup")
                setUp(argument);
            else if (what == u"pick")
                pick(argument.toInt());
            else if (what == u"cell")
                clickCell(argument.toInt());
            else if (what == u"tick")
                tick(argument.toInt());
            else if (what == u"type")
                type(argument);
            else if (what == u"capslock") // a letter comes as its capital, unshifted
                QTest::keyClick(window.windowHandle(), argument.toLatin1().at(0));
            else
                press(argument.isEmpty() ? what : what + u':' + argument);
            if (after)
                after();
        });
    }
    // Seconds passing: the clock ticks only while it runs.
    void tick(int times = 1)
    {
        for (int i = 0; i < times && window.clock->isRunning(); ++i)
            emit window.clock->ticked();
    }

    // The board as nine rows: a digit for a cell carrying that symbol's
    // colour, '.' for an empty grey cell, '?' for anything else.
    QStringList board() const
    {
        return TestSupport::rowsOf([this](int cell) { return symbolChar(window.cells[cell]->background()); });
    }
    static QChar symbolChar(const QColor &colour)
    {
        if (colour == Colours::EmptyCell)
            return u'.';
        const auto &colours = Colours::Symbols;
        const auto found = std::find(colours.begin(), colours.end(), colour);
        return found == colours.end() ? QChar(u'?') : QChar(u'1' + int(found - colours.begin()));
    }
};
