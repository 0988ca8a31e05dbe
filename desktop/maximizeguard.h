#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a window of fixed size alive on Wayland. There the compositor has
// the last word on the size of a maximized or full-screen window, and weston
// ends a program whose window then keeps another size; yet Qt's own title
// bar offers a maximize button even on a window of fixed size. So from the
// moment the window asks to be maximized or full screen it may take any
// size (the controls keep their places at its top left), and once it is
// back to normal it is fixed at its own size again.
class MaximizeGuard : public QObject
{
public:
    // Watches `window` from now on; it must have been shown once.
    explicit MaximizeGuard(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stateAsked(Qt::WindowState state);
    void fixIfNormal();

    QWidget &m_window;
    const QSize m_size;
};
