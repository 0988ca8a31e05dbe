#pragma once

// The window with the screen-reader glue attached, as main.cpp attaches it,
// and what a screen reader is told as the game is played.

#include "playfixture.h"
#include "screenreader/accessibleinterfaces.h"
#include "screenreader/announcer.h"
#include "screenreader/readablewindow.h"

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
