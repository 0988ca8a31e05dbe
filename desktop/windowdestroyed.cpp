#include "desktop/windowdestroyed.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

class DestroyWatch : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit DestroyWatch(QWidget &window)
        : QObject(&window), m_window(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        // Compared with the window's X window as it is now: one Qt itself
        // destroyed to make a new one is no longer it.
        const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
        if (m_window.internalWinId() != 0 && destroyed->window == m_window.internalWinId())
            QCoreApplication::quit();
        return false;
    }

private:
    QWidget &m_window;
};

} // namespace

void endWhenDestroyedByAnotherClient(QWidget &window)
{
    new DestroyWatch(window);
}
