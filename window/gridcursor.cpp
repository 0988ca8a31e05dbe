/*
 * Works out the box a key leads to, held inside the grid, and lets the comparison in moveWithin
 * tell a move from an edge.
 */
#include "window/gridcursor.h"

GridCursor::GridCursor(int boxes, int columns)
    : m_boxes(boxes)
    , m_columns(columns)
{
}

GridCursor::Step GridCursor::moveWithin(int box, Qt::Edge towards)
{
    // A held-back target equals the current box: with 9 columns, Left on box 9 has col 0, so the
    // target stays 9 and the edge is reported.
    if (box == m_current)
        return {Step::Kind::AtEdge, towards};
    m_current = box;
    return {Step::Kind::Moved};
}

GridCursor::Step GridCursor::press(Qt::Key key)
{
    m_keyUsed = true;
    // Both divisions by m_columns need it above zero.
    const int row = m_current / m_columns;
    const int col = m_current % m_columns;
    const int rows = m_boxes / m_columns;
    switch (key) {
    case Qt::Key_Left: return moveWithin(m_current - (col > 0), Qt::LeftEdge);
    case Qt::Key_Right: return moveWithin(m_current + (col < m_columns - 1), Qt::RightEdge);
    case Qt::Key_Up: return moveWithin(m_current - m_columns * (row > 0), Qt::TopEdge);
    case Qt::Key_Down: return moveWithin(m_current + m_columns * (row < rows - 1), Qt::BottomEdge);
    case Qt::Key_Home: return moveWithin(row * m_columns, Qt::LeftEdge);
    case Qt::Key_End: return moveWithin(row * m_columns + m_columns - 1, Qt::RightEdge);
    default: return {Step::Kind::NotAMove};
    }
}
