#pragma once

#include <QObject>

// The events of the window, each routed to one handler. The window calls
// these; the game implements them. Array events carry the member's index.
// The receiver is a QObject so that its connections die with it: no event
// reaches a receiver that is gone.
class WindowEvents : public QObject
{
public:

    virtual void windowOpened() = 0;
    virtual void clockTicked() = 0;
    virtual void setUpClicked() = 0;
    virtual void answerClicked() = 0;
    virtual void stepUpClicked() = 0;
    virtual void stepDownClicked() = 0;
    virtual void cellClicked(int index) = 0;
    virtual void paletteBoxPressed(int index) = 0;
    virtual void paletteBoxClicked(int index) = 0;
};
