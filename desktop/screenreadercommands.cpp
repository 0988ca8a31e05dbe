#include "desktop/screenreadercommands.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QtCore/private/qobject_p.h>

#include <algorithm>
#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(keptCommands, "torvenka.accessibility.commands", QtWarningMsg)

namespace {

// Keys seen are kept until the bridge hands them on or drops them; a bridge
// that drops many (a reader's commands, answered in time) leaves no more
// than these.
constexpr std::size_t KeptSightings = 64;

// The object of Qt's bridge that asks the reader about each key, and its
// slot for a question that got no answer: the bus's error once the bridge's
// wait is over. The answer itself comes to another slot, by another kind of
// call.
constexpr char KeyAsker[] = "QSpiApplicationAdaptor";
constexpr char NoAnswerSlot[] = "notifyKeyboardListenerError(QDBusError,QDBusMessage)";

bool isReaderModifier(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Insert || key.key() == Qt::Key_CapsLock;
}

// The keypad's keysyms, from KP_Space to KP_Equal; among them its digits,
// point and separator, which NumLock gives.
constexpr quint32 FirstKeypadKeysym = 0xff80, LastKeypadKeysym = 0xffbd;
constexpr quint32 KeypadZero = 0xffb0, KeypadNine = 0xffb9, KeypadSeparator = 0xffac, KeypadDecimal = 0xffae;

// Orca's flat review and where-am-I keys: the keypad's keys, digits aside
// (NumLock on), which Orca leaves to the program. Told by Qt's keypad
// modifier, which Qt's Wayland plugin never sets, or by the keysym, which
// both platforms give.
bool isReviewKey(const QKeyEvent &key)
{
    const quint32 sym = key.nativeVirtualKey();
    if (sym >= FirstKeypadKeysym && sym <= LastKeypadKeysym) {
        const bool digit = sym >= KeypadZero && sym <= KeypadNine;
        return !digit && sym != KeypadSeparator && sym != KeypadDecimal;
    }
    const bool digit = key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9;
    return key.modifiers().testFlag(Qt::KeypadModifier) && !digit && key.key() != Qt::Key_Period &&
           key.key() != Qt::Key_Comma;
}

// Why the bridge is about to hand on keys, if the call being delivered is
// one of its key slots'.
std::optional<ScreenReaderCommands::HandOn> bridgeHandingOn(const QObject *receiver, const QEvent *event)
{
    if (!receiver || qstrcmp(receiver->metaObject()->className(), KeyAsker) != 0)
        return std::nullopt;
    static const int noAnswer = [receiver] {
        const int slot = receiver->metaObject()->indexOfMethod(NoAnswerSlot);
        if (slot < 0)
            qCWarning(keptCommands, "Qt's bridge has no slot %s: a screen reader's late commands will reach the "
                                    "game", NoAnswerSlot);
        return slot;
    }();
    const auto *call = dynamic_cast<const QMetaCallEvent *>(event);
    const bool gaveUp = call && noAnswer >= 0 && call->id() == noAnswer;
    return gaveUp ? ScreenReaderCommands::HandOn::GaveUp : ScreenReaderCommands::HandOn::Answered;
}

// Posted just before the bridge's slot runs, so that it comes before the
// keys the slot posts and after those it posted before.
class HandOnMark : public QEvent
{
public:
    explicit HandOnMark(ScreenReaderCommands::HandOn why)
        : QEvent(kind())
        , why(why)
    {
    }
    static QEvent::Type kind()
    {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }
    const ScreenReaderCommands::HandOn why;
};

} // namespace

void ScreenReaderCommands::seen(const QKeyEvent &key)
{
    const bool press = key.type() == QEvent::KeyPress;
    const quint32 code = key.nativeScanCode();
    bool underModifier = false;
    if (isReaderModifier(key)) {
        // Held down, it repeats as releases and presses.
        if (!key.isAutoRepeat() && press)
            m_modifiersDown.insert(code);
        if (!key.isAutoRepeat() && !press)
            m_modifiersDown.erase(code);
    } else {
        // A key pressed under a modifier is a command until it is let go,
        // even if the modifier is let go first.
        underModifier = !m_modifiersDown.empty();
        if (press && underModifier)
            m_pressedAsCommands.insert(code);
        if (!press)
            underModifier = m_pressedAsCommands.erase(code) > 0;
    }
    // The bridge asks about every key, the modifiers too, and holds them in
    // this order.
    m_held.push_back({key.type(), code, key.key(), underModifier});
    if (m_held.size() > KeptSightings)
        m_held.pop_front();
}

void ScreenReaderCommands::bridgeHandsOn(HandOn why)
{
    // After an answer the bridge hands on the first key it holds, or drops
    // it when the reader took it: then nothing came since.
    if (m_handingOn == HandOn::Answered && !m_handedOnSinceMark && !m_held.empty())
        m_held.pop_front();
    m_handingOn = why;
    m_handedOnSinceMark = false;
}

bool ScreenReaderCommands::isCommand(const QKeyEvent &key)
{
    // The bridge hands keys on in the order it took them: the first held
    // sighting of the same key. Any held before it were keys the reader
    // took, or that the bridge never held.
    const auto same = [&key](const Sighting &s) {
        return s.type == key.type() && s.scanCode == key.nativeScanCode() && s.key == key.key();
    };
    m_handedOnSinceMark = true;
    const auto found = std::find_if(m_held.begin(), m_held.end(), same);
    const bool underModifier = found != m_held.end() && found->underModifier;
    if (found != m_held.end())
        m_held.erase(m_held.begin(), found + 1);
    return underModifier || (isReviewKey(key) && m_handingOn == HandOn::GaveUp);
}

ScreenReaderAwareApplication::ScreenReaderAwareApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool ScreenReaderAwareApplication::notify(QObject *receiver, QEvent *event)
{
    // Before any event filter: Qt's bridge is one, and keeps the key.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (event->spontaneous()) {
            m_commands.seen(*key);
        } else if (event != m_judged) {
            // Judged once, as it comes to the window; the window hands the
            // same event on to the focused control.
            if (m_commands.isCommand(*key)) {
                qCDebug(keptCommands) << "kept from the window:" << key->type() << Qt::Key(key->key())
                                      << key->modifiers() << "scan code" << key->nativeScanCode();
                return true;
            }
            const QEvent *outer = std::exchange(m_judged, event);
            const bool handled = QApplication::notify(receiver, event);
            m_judged = outer;
            return handled;
        }
    } else if (event->type() == QEvent::MetaCall) {
        // The bridge hands keys on by posting them from its slots.
        if (const auto why = bridgeHandingOn(receiver, event))
            postEvent(this, new HandOnMark(*why));
    } else if (event->type() == HandOnMark::kind() && receiver == this) {
        m_commands.bridgeHandsOn(static_cast<const HandOnMark *>(event)->why);
        return true;
    }
    return QApplication::notify(receiver, event);
}
