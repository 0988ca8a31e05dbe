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

void BoxCursor::keyPressEvent(QKeyEvent *event)
{
    const int row = m_current / m_columns;
    const int col = m_current % m_columns;
    const int rows = int(m_boxes.size()) / m_columns;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!m_keyUsed) {
        m_keyUsed = true;
        update(ringPlace());
    }
    switch (event->key()) {
    case Qt::Key_Left: moveTo(m_current - (col > 0)); break;
    case Qt::Key_Right: moveTo(m_current + (col < m_columns - 1)); break;
    case Qt::Key_Up: moveTo(m_current - m_columns * (row > 0)); break;
    case Qt::Key_Down: moveTo(m_current + m_columns * (row < rows - 1)); break;
    case Qt::Key_Home: moveTo(row * m_columns); break;
    case Qt::Key_End: moveTo(row * m_columns + m_columns - 1); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: emit activated(m_current); break;
    case Qt::Key_T: emit timeAsked(); break;
    default:
        if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9)
            emit symbolKeyPressed(event->key() - Qt::Key_0);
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
    // (Orca) says the box, not the whole list.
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
