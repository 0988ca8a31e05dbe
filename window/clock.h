#pragma once

#include <QObject>

class QTimer;

// The game's clock: once started, it ticks every second until stopped.
// Starting it again begins a fresh second.
class Clock : public QObject
{
    Q_OBJECT
public:
    explicit Clock(QObject *parent);

    void start();
    void stop();
    bool isRunning() const { return m_running; }

    // Off, the clock runs without the wall clock ever ticking it, so a test
    // can send every tick and count seconds exactly, however slow the
    // machine. On (as built), the wall clock drives it.
    void setDrivenByWallClock(bool on);

signals:
    void ticked();

private:
    void follow();

    QTimer *m_wallClock;
    bool m_running = false;
    bool m_drivenByWallClock = true;
};
