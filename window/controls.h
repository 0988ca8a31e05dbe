#pragma once

// The controls of the window and the few operations the game performs on
// them: background, picture, visibility, text, caption and timer interval.
// The game keeps its board in these controls, so each operation reads back
// exactly what was last written.

#include "puzzles/colourvalue.h"
#include "window/picture.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// Background of a picture box nobody has coloured yet. Deliberately not the
// empty-cell grey, so an untouched board never reads as empty cells.
constexpr ColourValue DefaultBackColour = 0x00F0F0F0;

// A framed box showing a background colour with a picture over it.
class PictureBox : public QFrame
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent);

    ColourValue backColor() const { return m_backColor; }
    void setBackColor(ColourValue colour);

    Picture picture() const { return m_picture; }
    void setPicture(Picture picture);

    // As last set, whether or not the window is on screen yet. A hidden box
    // neither draws nor takes clicks.
    bool visible() const { return !isHidden(); }

signals:
    // Any mouse button pressed on the box.
    void mouseDown();
    // The left button pressed and released on the box.
    void click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ColourValue m_backColor = DefaultBackColour;
    Picture m_picture;
    bool m_leftPressed = false;
};

// A single-line box for typing, its text centred.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent);
};

// A fixed text; the game rewrites only the message label's caption.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent);
    void setCaption(const QString &caption) { setText(caption); }
};

class CommandButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CommandButton(QWidget *parent);
};

// A periodic timer set by its period alone: a positive interval ticks every
// that many milliseconds, 0 stops it.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject *parent);

    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

    // Off, the timer keeps its interval but never ticks by itself, so a test
    // can send every tick and count seconds exactly, however slow the
    // machine. On (as built), the wall clock drives it.
    void setDrivenByWallClock(bool on);

signals:
    void ticked();

private:
    void follow();

    QTimer *m_wallClock;
    int m_interval = 0;
    bool m_drivenByWallClock = true;
};
