#include "screenreader/windowreturn.h"

#include "window/boxcursor.h"
#include "window/gamewindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QWindow>

namespace {

// Where a screen reader's focus rests while the window is left: a point
// without a name, which a reader says nothing of. A child of the window, so
// that Orca finds it in the tree.
class ReaderRest : public QWidget
{
    Q_OBJECT
public:
    explicit ReaderRest(QWidget *window)
        : QWidget(window)
    {
        setGeometry(0, 0, 1, 1);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
};

// Not a filler or a panel, whose names a reader expects; Orca says no role
// of an indicator (unknown to it) and no name here.
QAccessibleInterface *restFactory(const QString &, QObject *object)
{
    if (auto *rest = qobject_cast<ReaderRest *>(object))
        return new QAccessibleWidget(rest, QAccessible::Indicator);
    return nullptr;
}

// Orca 43 takes the cells and palette boxes for menu items (as they are
// to it, see accessibleinterfaces) and, with a menu item focused, skips its
// clean-up when the window is deactivated: it keeps the window and the
// box, and on the return finds the same ones and says nothing. So as the
// window loses the focus, before Qt tells the reader, the reader's focus
// moves to the rest, which is no menu item: Orca then forgets the window
// as for any other control, and on the return says the window and the box.
// When Orca does not clean up (the window lost the focus to no key of the
// player's), the box is still new to it after the rest, and said.
class LeaveWatch : public QObject
{
public:
    explicit LeaveWatch(GameWindow &window)
        : QObject(&window)
        , m_window(window)
        , m_rest(new ReaderRest(&window))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The top-level QWindow exists once the window is shown.
        if (watched == &m_window && event->type() == QEvent::Show && !m_hooked && m_window.windowHandle()) {
            m_window.windowHandle()->installEventFilter(this);
            m_hooked = true;
        }
        // The QWindow hears of the leave before Qt tells a reader.
        if (watched != &m_window && event->type() == QEvent::FocusOut && onMenuItem() && QAccessible::isActive()) {
            QAccessibleEvent focus(m_rest, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
        return false;
    }

private:
    bool onMenuItem() const
    {
        const QWidget *focused = m_window.focusWidget();
        return focused && (focused == m_window.boardCursor || focused == m_window.paletteCursor);
    }

    GameWindow &m_window;
    ReaderRest *m_rest;
    bool m_hooked = false;
};

} // namespace

void sayTheBoxOnReturn(GameWindow &window)
{
    static const bool installed = (QAccessible::installFactory(restFactory), true);
    Q_UNUSED(installed);
    new LeaveWatch(window);
}

#include "windowreturn.moc"
