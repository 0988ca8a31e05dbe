#include "window/boxcursor.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

BoxCursor::BoxCursor(QWidget *parent, std::vector<PictureBox *> boxes, int columns)
    : QWidget(parent)
    , m_boxes(std::move(boxes))
    , m_columns(columns)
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
    if (index == m_current)
        return;
    const QRect before = ringPlace();
    m_current = index;
    update(before);
    update(ringPlace());
    tellScreenReaderOfFocus();
}

// A move that would leave the grid keeps the cursor where it is and says
// so, so a player who cannot see the ring knows the key was heard.
void BoxCursor::moveWithin(int index, Qt::Edge towards)
{
    if (index == m_current)
        emit edgeReached(towards);
    else
        moveTo(index);
}

namespace {

bool isCommandKey(int key)
{
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || key == Qt::Key_F1;
}

} // namespace

void BoxCursor::keyPressEvent(QKeyEvent *event)
{
    const int row = m_current / m_columns;
    const int col = m_current % m_columns;
    const int rows = int(m_boxes.size()) / m_columns;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool plain = modifiers == Qt::NoModifier;
    const bool shiftedCommand = modifiers == Qt::ShiftModifier && isCommandKey(key) && key != Qt::Key_T;
    if (!plain && !shiftedCommand) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!m_keyUsed) {
        m_keyUsed = true;
        update(ringPlace());
    }
    switch (key) {
    case Qt::Key_Left: moveWithin(m_current - (col > 0), Qt::LeftEdge); break;
    case Qt::Key_Right: moveWithin(m_current + (col < m_columns - 1), Qt::RightEdge); break;
    case Qt::Key_Up: moveWithin(m_current - m_columns * (row > 0), Qt::TopEdge); break;
    case Qt::Key_Down: moveWithin(m_current + m_columns * (row < rows - 1), Qt::BottomEdge); break;
    case Qt::Key_Home: moveWithin(row * m_columns, Qt::LeftEdge); break;
    case Qt::Key_End: moveWithin(row * m_columns + m_columns - 1, Qt::RightEdge); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: emit activated(m_current); break;
    case Qt::Key_T: emit timeAsked(); break;
    default:
        if (key >= Qt::Key_1 && key <= Qt::Key_9)
            emit symbolKeyPressed(key - Qt::Key_0);
        else if (isCommandKey(key))
            emit commandKeyPressed(Qt::Key(key), !plain);
        else
            QWidget::keyPressEvent(event);
    }
}

void BoxCursor::focusInEvent(QFocusEvent *event)
{
    // Arriving by Tab is using a key; the ring appears as a focus ring does.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_keyUsed = true;
    update(ringPlace());
    // Qt tells a screen reader of the cursor's own focus after this: the
    // box under the cursor is told once that is done, so that a reader
    // (Orca) says the box, not the whole board.
    QTimer::singleShot(0, this, &BoxCursor::tellScreenReaderOfFocus);
    QWidget::focusInEvent(event);
}

void BoxCursor::focusOutEvent(QFocusEvent *event)
{
    update(ringPlace());
    QWidget::focusOutEvent(event);
}

// A screen reader follows the box under the cursor, not the cursor itself.
void BoxCursor::tellScreenReaderOfFocus()
{
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(m_boxes[m_current], QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

QRect BoxCursor::ringPlace() const
{
    return m_boxes[m_current]->geometry().translated(-pos());
}

void BoxCursor::paintEvent(QPaintEvent *)
{
    if (!ringShown())
        return;
    // Black, white, black: whatever lies beneath (grey, white paper, any
    // symbol's colour or ink), one of the three stands out from it.
    QPainter painter(this);
    QRect ring = ringPlace();
    for (const QColor &colour : {QColor(Qt::black), QColor(Qt::white), QColor(Qt::white), QColor(Qt::black)}) {
        painter.setPen(colour);
        painter.drawRect(ring.adjusted(0, 0, -1, -1));
        ring.adjust(1, 1, -1, -1);
    }
}
