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
    // What the box is to a player, which is what a screen reader says of
    // it; a decoration is left out of what screen readers see.
    enum class Role { Decoration, Cell, PaletteBox, Swatch };

    explicit PictureBox(QWidget *parent, Role role = Role::Decoration, int index = -1);

    Role role() const { return m_role; }
    int index() const { return m_index; } // in its control array

    ColourValue backColor() const { return m_backColor; }
    void setBackColor(ColourValue colour);

    Picture picture() const { return m_picture; }
    void setPicture(Picture picture);

    // As last set, whether or not the window is on screen yet. A hidden box
    // neither draws nor takes clicks.
    bool visible() const { return !isHidden(); }
    void setVisible(bool visible) override;

    // The box shown in front of this one's inner area, if any: a cell's
    // answer overlay while the answer is shown.
    const PictureBox *shownInFront() const;

signals:
    // Background, picture or visibility changed.
    void faceChanged();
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
    Role m_role;
    int m_index;
};

// A single-line box for typing, its text centred.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent);

signals:
    // The arrow keys, which a one-line box has no use for.
    void upPressed();
    void downPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A fixed text; the game rewrites only the message label's caption.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent);
    void setCaption(const QString &caption);

signals:
    void captionChanged(const QString &caption);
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
