#pragma once

#include "keys/keytable.h"

#include <Qt>

// Where the keyboard stands on a grid of boxes, as a plain value: the box
// it is on, the grid's shape, and whether a key has been used on it yet
// (until then no ring is drawn, so a mouse player never sees one). A key
// moves it, stops it at an edge, or is no move at all.
class GridCursor
{
public:
    GridCursor(int boxes, int columns);

    int current() const { return m_current; }
    int columns() const { return m_columns; }
    bool keyUsed() const { return m_keyUsed; }

    // What a key did.
    struct Step {
        enum class Kind { Moved, AtEdge, NotAMove };
        Kind kind;
        Qt::Edge edge = Qt::LeftEdge; // at an edge: the one the key would have crossed
        friend bool operator==(const Step &, const Step &) = default;
    };

    // A command of the key table for a key pressed with the cursor on the
    // grid: an arrow moves one box and stops at the edges, Home and End go
    // to the ends of the row, any other is no move. Any key counts as using
    // the keyboard.
    Step step(Keys::Command command);
    // Reaching the grid by Tab is using the keyboard too.
    void useKeyboard() { m_keyUsed = true; }
    // Straight to a box, as the board's jumps to an empty cell go.
    void moveTo(int box) { m_current = box; }

private:
    Step moveWithin(int box, Qt::Edge towards);

    int m_boxes;
    int m_columns;
    int m_current = 0;
    bool m_keyUsed = false;
};
