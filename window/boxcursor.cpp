#include "window/boxcursor.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

BoxCursor::BoxCursor(QWidget *parent, std::vector<PictureBox *> boxes, int columns, Keys::Area keysOf)
    : QWidget(parent)
    , m_boxes(std::move(boxes))
    , m_cursor(int(m_boxes.size()), columns)
    , m_area(keysOf)
{
    QRect area;
    for (const PictureBox *box : m_boxes)
        area |= box->geometry();
    setGeometry(area);
    // Clicks go straight through to the boxes underneath, so the mouse
    // plays exactly as it would without a cursor.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
}

void BoxCursor::moveTo(int index)
{
    const int from = current();
    m_cursor.moveTo(index);
    showMove(from);
}

// The ring leaves the box it was on, and a screen reader follows it.
void BoxCursor::showMove(int from)
{
    if (from == current())
        return;
    update(ringPlace(from));
    update(ringPlace(current()));
    tellScreenReaderOfFocus();
}

void BoxCursor::keyPressEvent(QKeyEvent *event)
{
    const std::optional<Keys::Given> given = Keys::commandOf(m_area, Qt::Key(event->key()), event->modifiers());
    if (!given) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool ringWasShown = ringShown();
    const int from = current();
    const GridCursor::Step step = m_cursor.step(given->command);
    if (ringShown() != ringWasShown)
        update(ringPlace(current()));
    switch (step.kind) {
    case GridCursor::Step::Kind::Moved: showMove(from); return;
    // A move that would leave the grid keeps the cursor where it is and
    // says so, so a player who cannot see the ring knows the key was heard.
    case GridCursor::Step::Kind::AtEdge: emit edgeReached(step.edge); return;
    case GridCursor::Step::Kind::NotAMove: break;
    }
    switch (given->command) {
    case Keys::Command::Activate: emit activated(current()); break;
    case Keys::Command::Pick: emit symbolKeyPressed(given->digit); break;
    case Keys::Command::Time: emit timeAsked(); break;
    default: emit commanded(given->command);
    }
}

void BoxCursor::focusInEvent(QFocusEvent *event)
{
    // Arriving by Tab is using a key; the ring appears as a focus ring does.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_cursor.useKeyboard();
    update(ringPlace(current()));
    // Qt tells a screen reader of the cursor's own focus after this: the
    // box under the cursor is told once that is done, so that a reader
    // (Orca) says the box, not the whole board.
    QTimer::singleShot(0, this, &BoxCursor::tellScreenReaderOfFocus);
    QWidget::focusInEvent(event);
}

void BoxCursor::focusOutEvent(QFocusEvent *event)
{
    update(ringPlace(current()));
    QWidget::focusOutEvent(event);
}

// A screen reader follows the box under the cursor, not the cursor itself.
void BoxCursor::tellScreenReaderOfFocus()
{
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(m_boxes[current()], QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

QRect BoxCursor::ringPlace(int box) const
{
    return m_boxes[box]->geometry().translated(-pos());
}

void BoxCursor::paintEvent(QPaintEvent *)
{
    if (!ringShown())
        return;
    // Black, white, black: whatever lies beneath (grey, white paper, any
    // symbol's colour or ink), one of the three stands out from it.
    QPainter painter(this);
    QRect ring = ringPlace(current());
    for (const QColor &colour : {QColor(Qt::black), QColor(Qt::white), QColor(Qt::white), QColor(Qt::black)}) {
        painter.setPen(colour);
        painter.drawRect(ring.adjusted(0, 0, -1, -1));
        ring.adjust(1, 1, -1, -1);
    }
}
