#pragma once

#include <QApplication>
#include <QKeyEvent>

#include <deque>
#include <functional>
#include <set>

// Tells a screen reader's commands from the player's keys, once Qt's
// accessibility bridge hands a key on to the window. The bridge holds each
// key while it asks the screen reader whether the key is one of its
// commands, and hands it on when told no, or when no answer came within
// 100 ms: so a command of Orca's reaches the window whenever Orca answers
// late, a loaded machine's every few keys (Insert+KP_Enter there came as
// Return on a cell: a placement, and a mistake).
//
// A key held back by the bridge comes again, no longer spontaneous. Such a
// key is a command if, when it was first seen, one of a screen reader's
// modifiers was held down (Insert, the keypad's Insert, or Caps Lock), or
// if it is a key of the keypad other than a digit (Orca's review keys)
// that came back only after the bridge had given up waiting. A key that
// came straight to the window, with no screen reader asked, is never one.
class ScreenReaderCommands
{
public:
    // Milliseconds on a steady clock.
    using Clock = std::function<qint64()>;
    explicit ScreenReaderCommands(Clock clock);

    // A key as it first comes from the desktop, before anything else sees it.
    void seen(const QKeyEvent &key);
    // Whether a key the bridge handed on is a screen reader's command, and
    // so kept from the window.
    bool isCommand(const QKeyEvent &key);

    // How long Qt's bridge waits for a screen reader's answer: 100 ms, on a
    // coarse timer, which may end it up to 5 % early.
    static constexpr qint64 BridgeWait = 95;

private:
    struct Sighting {
        QEvent::Type type;
        quint32 scanCode;
        int key;
        qint64 at;
        bool underModifier;
        bool review;
    };

    Clock m_clock;
    std::deque<Sighting> m_seen;
    std::set<quint32> m_modifiersDown;
    std::set<quint32> m_pressedAsCommands;
};

// The application, with screen readers' commands kept from the window.
class ScreenReaderAwareApplication : public QApplication
{
public:
    ScreenReaderAwareApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

private:
    ScreenReaderCommands m_commands;
};
