/*
 * Moves a box index over a grid numbered row by row. A move command becomes a target box, and a
 * target equal to the current box is reported as the edge the key ran into.
 */
#include "keys/gridcursor.h"

GridCursor::GridCursor(int boxes, int columns)
    : m_boxes(boxes)
    , m_columns(columns)
{
}

GridCursor::Step GridCursor::moveWithin(int box, Qt::Edge towards)
{
    if (box == m_current)
        return {Step::Kind::AtEdge, towards};
    m_current = box;
    return {Step::Kind::Moved};
}

GridCursor::Step GridCursor::step(Keys::Command command)
{
    m_keyUsed = true;
    const int row = m_current / m_columns;
    const int col = m_current % m_columns;
    const int rows = m_boxes / m_columns;
    using enum Keys::Command;
    // The bool counts as 0 or 1, so at an edge the target is the current box: with 9 columns,
    // Right on box 8 stays at 8.
    switch (command) {
    case Left: return moveWithin(m_current - (col > 0), Qt::LeftEdge);
    case Right: return moveWithin(m_current + (col < m_columns - 1), Qt::RightEdge);
    case Up: return moveWithin(m_current - m_columns * (row > 0), Qt::TopEdge);
    case Down: return moveWithin(m_current + m_columns * (row < rows - 1), Qt::BottomEdge);
    case RowStart: return moveWithin(row * m_columns, Qt::LeftEdge);
    case RowEnd: return moveWithin(row * m_columns + m_columns - 1, Qt::RightEdge);
    default: return {Step::Kind::NotAMove};
    }
}
