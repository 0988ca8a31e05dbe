#include "desktop/screenreadercommands.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

// Keys seen are kept until the bridge hands them on or drops them; a bridge
// that drops many (a reader's commands, answered in time) leaves no more
// than these.
constexpr std::size_t KeptSightings = 64;

bool isReaderModifier(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Insert || key.key() == Qt::Key_CapsLock;
}

// Orca's flat review and where-am-I keys: the keypad's keys, digits aside
// (NumLock on), which Orca leaves to the program.
bool isReviewKey(const QKeyEvent &key)
{
    const bool digit = key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9;
    return key.modifiers().testFlag(Qt::KeypadModifier) && !digit && key.key() != Qt::Key_Period &&
           key.key() != Qt::Key_Comma;
}

} // namespace

ScreenReaderCommands::ScreenReaderCommands(Clock clock)
    : m_clock(std::move(clock))
{
}

void ScreenReaderCommands::seen(const QKeyEvent &key)
{
    const bool press = key.type() == QEvent::KeyPress;
    const quint32 code = key.nativeScanCode();
    if (isReaderModifier(key)) {
        // Held down, it repeats as releases and presses.
        if (key.isAutoRepeat())
            return;
        if (press)
            m_modifiersDown.insert(code);
        else
            m_modifiersDown.erase(code);
        return;
    }
    // A key pressed under a modifier is a command until it is let go, even
    // if the modifier is let go first.
    bool underModifier = !m_modifiersDown.empty();
    if (press && underModifier)
        m_pressedAsCommands.insert(code);
    if (!press)
        underModifier = m_pressedAsCommands.erase(code) > 0;
    m_seen.push_back({key.type(), code, key.key(), m_clock(), underModifier, isReviewKey(key)});
    if (m_seen.size() > KeptSightings)
        m_seen.pop_front();
}

bool ScreenReaderCommands::isCommand(const QKeyEvent &key)
{
    // The latest sighting of the same key: an earlier one the bridge never
    // handed on was a command the reader took.
    const auto same = [&key](const Sighting &s) {
        return s.type == key.type() && s.scanCode == key.nativeScanCode() && s.key == key.key();
    };
    const auto found = std::find_if(m_seen.rbegin(), m_seen.rend(), same);
    if (found == m_seen.rend())
        return false;
    const Sighting sighting = *found;
    m_seen.erase(m_seen.begin(), found.base());
    const bool cameAfterTheWait = m_clock() - sighting.at >= BridgeWait;
    return sighting.underModifier || (sighting.review && cameAfterTheWait);
}

ScreenReaderAwareApplication::ScreenReaderAwareApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_commands([timer = [] {
                      QElapsedTimer t;
                      t.start();
                      return t;
                  }()] { return timer.elapsed(); })
{
}

bool ScreenReaderAwareApplication::notify(QObject *receiver, QEvent *event)
{
    // Before any event filter: Qt's bridge is one, and keeps the key.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (event->spontaneous())
            m_commands.seen(*key);
        else if (m_commands.isCommand(*key))
            return true;
    }
    return QApplication::notify(receiver, event);
}
