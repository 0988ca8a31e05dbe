#pragma once

// The window with the screen-reader glue attached, as main.cpp attaches it,
// and what a screen reader is told as the game is played.

#include "playfixture.h"
#include "screenreader/accessibleinterfaces.h"
#include "screenreader/announcer.h"
#include "screenreader/readablewindow.h"
#include "speech/spokennews.h"

#include <QAccessible>
#include <QHash>
#include <QSignalSpy>

// The game's interfaces, installed before the window is built, as main.cpp
// installs them.
struct InterfacesInstalled {
    InterfacesInstalled() { installAccessibleInterfaces(); }
};

struct ReaderFixture : InterfacesInstalled, PlayFixture {
    ReaderFixture()
        : PlayFixture(makeReadableByScreenReaders)
    {
    }

    Announcer *announcer() const { return window.findChild<Announcer *>(); }

    // The news told since this was last asked. News is said once the event
    // that brought it is handled, so the events posted since are handled
    // first (a few rounds: handling one may post another).
    QStringList takeNews()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents();
        QStringList heard;
        for (const QList<QVariant> &said : std::as_const(m_news))
            heard << said.at(0).toString();
        m_news.clear();
        return heard;
    }

private:
    QSignalSpy m_news{announcer(), &Announcer::announced};
};

// A control by the name tests give it: "cell 3", "palette box 5", "swatch",
// "answer button", "news" (the announcer), "message", "mistakes caption"...
inline QWidget *controlNamed(const GameWindow &g, const QString &name)
{
    using namespace Qt::StringLiterals;
    const QHash<QString, QWidget *> controls{
        {u"cell 0"_s, g.cells[0]},           {u"cell 1"_s, g.cells[1]},
        {u"cell 2"_s, g.cells[2]},           {u"cell 3"_s, g.cells[3]},
        {u"cell 8"_s, g.cells[8]},           {u"cell 9"_s, g.cells[9]},
        {u"palette box 0"_s, g.palette[0]},  {u"palette box 1"_s, g.palette[1]},
        {u"palette box 5"_s, g.palette[5]},
        {u"swatch"_s, g.swatch},             {u"number box"_s, g.puzzleNumberBox},
        {u"mistakes box"_s, g.mistakesBox},  {u"time box"_s, g.timeBox},
        {u"set-up button"_s, g.setUpButton}, {u"step-up button"_s, g.stepUpButton},
        {u"step-down button"_s, g.stepDownButton}, {u"board"_s, g.boardCursor},
        {u"palette"_s, g.paletteCursor},     {u"message"_s, g.messageLabel},
        {u"title"_s, g.titleLabel},          {u"mistakes caption"_s, g.mistakesLabel},
        {u"news"_s, g.findChild<Announcer *>()}, {u"news bar"_s, g.findChild<NewsBar *>()},
        {u"answer button"_s, g.answerButton},
    };
    return controls.value(name);
}

// A control by name, or "news text": what a reader finds inside the news.
inline QAccessibleInterface *readerOf(const GameWindow &g, const QString &name)
{
    using namespace Qt::StringLiterals;
    if (name == u"news text"_s)
        return QAccessible::queryAccessibleInterface(g.findChild<Announcer *>())->child(0);
    return QAccessible::queryAccessibleInterface(controlNamed(g, name));
}

// What the speech says of the last of `steps`, a placement ("cell:K"), on
// the game value the steps before it play into: the sentence a reader
// hears, spelt out in tst_spokennews alone.
inline QString saidOfPlacement(const QString &steps)
{
    const qsizetype last = steps.lastIndexOf(u' ');
    Game game = TestSupport::played(last < 0 ? QString() : steps.left(last));
    const int cell = steps.mid(last + 1).section(u':', 1).toInt();
    const Game::Outcomes outcome = game.place(cell);
    return SpokenNews::cellPlayed(game, cell, outcome);
}
