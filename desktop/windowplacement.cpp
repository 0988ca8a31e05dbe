/*
 * Waits for the window's first appearance with one event filter that moves along: on the widget
 * until its Show event, then on the native window until it is exposed. It then corrects the
 * position, adds the Wayland guard and deletes itself.
 */
#include "desktop/windowplacement.h"

#include "desktop/maximizeguard.h"
#include "desktop/screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the window's native window for its first exposure, then acts and
// goes.
class FirstExposure : public QObject
{
public:
    explicit FirstExposure(QWidget &window)
        : QObject(&window), m_window(window)
    {
        // The native window, which is exposed, exists once the window is
        // shown.
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Show) {
            m_window.removeEventFilter(this);
            m_window.windowHandle()->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && m_window.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            keepOnScreen();
            if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
                new MaximizeGuard(m_window);
            // Deferred, since this object is still running its own event filter here.
            deleteLater();
        }
        return false;
    }

private:
    void keepOnScreen()
    {
        // Works on the frame, title bar included, because move() also places the frame's corner.
        const QPoint fitted = fittedTopLeft(m_window.frameGeometry(), m_window.screen()->availableGeometry());
        if (fitted != m_window.frameGeometry().topLeft())
            m_window.move(fitted);
    }

    QWidget &m_window;
};

} // namespace

void placeWhenFirstOnScreen(QWidget &window)
{
    // The window is its parent, so it is deleted with a window that is never exposed.
    new FirstExposure(window);
}
