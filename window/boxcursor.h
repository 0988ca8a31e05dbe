#pragma once

#include "window/controls.h"
#include "keys/gridcursor.h"

#include <QWidget>

#include <vector>

// A keyboard cursor over a grid of boxes: the board's 81 cells or the
// palette's nine. It is one stop in the Tab order, lies in front of its
// boxes without taking a single mouse event from them, and draws its ring
// only while it has the keyboard focus and a key has been used, so a mouse
// player never sees it.
//
// It takes the keys the key table gives its area (keys/keytable.h): the
// moves move the cursor and stop at the edges, telling so; Activate asks for
// the box under the cursor to be clicked; Pick for the digit's symbol; Time
// for the time, which a screen reader then reads. Any other command (the
// board's review keys) is handed on; Caps Lock does not change them.
class BoxCursor : public QWidget
{
    Q_OBJECT
public:
    BoxCursor(QWidget *parent, std::vector<PictureBox *> boxes, int columns, Keys::Area area);

    const std::vector<PictureBox *> &boxes() const { return m_boxes; }
    int current() const { return m_cursor.current(); }
    // Whether the ring is drawn.
    bool ringShown() const { return hasFocus() && m_cursor.keyUsed(); }

    // Puts the cursor on box `index`; a screen reader follows it.
    void moveTo(int index);

signals:
    void activated(int index);
    void symbolKeyPressed(int symbol);
    void timeAsked();
    void commanded(Keys::Command command);
    // A key would have taken the cursor past this edge: it stayed.
    void edgeReached(Qt::Edge edge);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showMove(int from);
    void tellScreenReaderOfFocus();
    QRect ringPlace(int box) const;

    std::vector<PictureBox *> m_boxes;
    GridCursor m_cursor;
    Keys::Area m_area;
};
