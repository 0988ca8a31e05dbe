#include "desktop/caretblink.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

#include <limits>

namespace {

// GTK's own when the desktop says nothing.
constexpr int DefaultTimeoutSeconds = 10;

void setBlinkTime(int milliseconds)
{
    // Qt's text boxes restart or stop their blinking on the change.
    if (QGuiApplication::styleHints()->cursorFlashTime() != milliseconds)
        QGuiApplication::styleHints()->setCursorFlashTime(milliseconds);
}

} // namespace

CaretBlinking caretBlinking(const CaretSettings &desktop, int toolkitBlinkTimeMs)
{
    if (!desktop.blinks.value_or(true))
        return {};
    const int blinkTime = desktop.blinkTimeMs.value_or(toolkitBlinkTimeMs);
    if (blinkTime <= 0)
        return {};
    const int timeout = desktop.timeoutSeconds.value_or(DefaultTimeoutSeconds);
    // A timeout too long for a timer is GTK's way of blinking for ever.
    if (timeout <= 0 || timeout > std::numeric_limits<int>::max() / 1000)
        return {blinkTime, 0};
    return {blinkTime, timeout * 1000};
}

CaretBlinkTimeout::CaretBlinkTimeout(CaretBlinking blinking, QObject *parent)
    : QObject(parent)
    , m_blinking(blinking)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(m_blinking.stopAfterMs);
    connect(&m_timeout, &QTimer::timeout, this, &CaretBlinkTimeout::stopBlinking);
    // A caret that never blinks, or blinks for ever, has nothing to restart.
    if (m_blinking.blinkTimeMs > 0 && m_blinking.stopAfterMs > 0)
        QCoreApplication::instance()->installEventFilter(this);
    blinkAgain();
}

bool CaretBlinkTimeout::blinking() const
{
    return QGuiApplication::styleHints()->cursorFlashTime() > 0;
}

void CaretBlinkTimeout::stopBlinking()
{
    m_timeout.stop();
    setBlinkTime(0);
}

void CaretBlinkTimeout::blinkAgain()
{
    setBlinkTime(m_blinking.blinkTimeMs);
    if (m_blinking.blinkTimeMs > 0 && m_blinking.stopAfterMs > 0)
        m_timeout.start();
}

bool CaretBlinkTimeout::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
        blinkAgain();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void followTheDesktopsCaretBlinking()
{
    const CaretBlinking blinking =
        caretBlinking(caretSettingsOfTheDesktop(), QGuiApplication::styleHints()->cursorFlashTime());
    new CaretBlinkTimeout(blinking, QCoreApplication::instance());
}
