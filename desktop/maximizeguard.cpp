#include "desktop/maximizeguard.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

bool fillsTheScreen(Qt::WindowStates states)
{
    return states & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

} // namespace

MaximizeGuard::MaximizeGuard(QWidget &window)
    : QObject(&window), m_window(window), m_size(window.size())
{
    // Emitted as the title bar asks, before the compositor answers with the
    // size the window must take.
    connect(window.windowHandle(), &QWindow::windowStateChanged, this, &MaximizeGuard::stateAsked);
    window.installEventFilter(this);
}

void MaximizeGuard::stateAsked(Qt::WindowState state)
{
    if (fillsTheScreen(state))
        m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    else
        fixIfNormal(); // a compositor that never maximized the window
}

// The widget's own state changes when the compositor's answer arrives.
bool MaximizeGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::WindowStateChange)
        fixIfNormal();
    return QObject::eventFilter(watched, event);
}

// Only once the compositor holds the window at its normal size again: a
// smaller size while it is still maximized would end the program.
void MaximizeGuard::fixIfNormal()
{
    if (!fillsTheScreen(m_window.windowState()) && !fillsTheScreen(m_window.windowHandle()->windowStates()))
        m_window.setFixedSize(m_size);
}
