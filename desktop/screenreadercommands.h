#pragma once

#include <QApplication>
#include <QKeyEvent>

#include <deque>
#include <optional>
#include <set>

// Tells a screen reader's commands from the player's keys, once Qt's
// accessibility bridge hands a key on to the window. The bridge holds each
// key while it asks the screen reader whether the key is one of its
// commands. It hands the key on when told no; when no answer came within
// 100 ms it gives up and hands on every key it holds, however recently
// pressed. So a command of Orca's reaches the window whenever Orca answers
// late, a loaded machine's every few keys (Insert+KP_Enter there came as
// Return on a cell: a placement, and a mistake).
//
// A key held back by the bridge comes again, no longer spontaneous. Such a
// key is a command if, when it was first seen, one of a screen reader's
// modifiers was held down (Insert, the keypad's Insert, or Caps Lock), or
// if it is a key of the keypad other than a digit (Orca's review keys)
// that the bridge handed on because it gave up waiting. A key that came
// straight to the window, with no screen reader asked, is never one. The
// decision follows what the bridge did, never how long it took: its timer
// is coarse, and a key pressed just before it fires goes with the rest.
// The keys seen are matched with those handed on in the bridge's own
// order, so that a key pressed twice is told apart each time.
class ScreenReaderCommands
{
public:
    // Why the bridge hands on the keys that come next.
    enum class HandOn {
        Answered, // the reader said the key is not its own
        GaveUp,   // no answer in time: every key held goes on
    };

    // A key as it first comes from the desktop, before anything else sees it.
    void seen(const QKeyEvent &key);
    // The bridge is about to hand on keys, for this reason; the keys it
    // hands on now come before any it hands on later.
    void bridgeHandsOn(HandOn why);
    // Whether a key the bridge handed on is a screen reader's command, and
    // so kept from the window.
    bool isCommand(const QKeyEvent &key);

private:
    struct Sighting {
        QEvent::Type type;
        quint32 scanCode;
        int key;
        bool underModifier;
    };

    // The keys the bridge holds, as it holds them: first come, first
    // handed on or dropped.
    std::deque<Sighting> m_held;
    std::set<quint32> m_modifiersDown;
    std::set<quint32> m_pressedAsCommands;
    // Since the bridge's last slot ran (none yet: no value).
    std::optional<HandOn> m_handingOn;
    bool m_handedOnSinceMark = false;
};

// The application, with screen readers' commands kept from the window.
class ScreenReaderAwareApplication : public QApplication
{
public:
    ScreenReaderAwareApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

private:
    ScreenReaderCommands m_commands;
    const QEvent *m_judged = nullptr; // a handed-on key on its way in
};
