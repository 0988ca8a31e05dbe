#pragma once

// The kinds of control the window is built of beyond Qt's own: boxes that
// show a colour and a picture, the one-line boxes and the labels.

#include "keys/keytable.h"
#include "window/colours.h"
#include "window/picture.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// What a picture box shows: a background colour with a picture, unscaled at
// the top left of the inner area and clipped to it, over it.
struct Face {
    QColor background = Colours::UntouchedBox;
    Picture picture;
    friend bool operator==(const Face &, const Face &) = default;
};

// A framed box showing a face.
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

    const Face &face() const { return m_face; }
    void setFace(const Face &face);
    QColor background() const { return m_face.background; }
    const Picture &picture() const { return m_face.picture; }

    // As last set, whether or not the window is on screen yet. A hidden box
    // does not draw.
    bool visible() const { return !isHidden(); }
    void setVisible(bool visible) override;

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
    Face m_face;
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
    // A key of the number box's in the key table (the arrows, which a
    // one-line box has no use for, and Return).
    void commanded(Keys::Command command);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// The button that shows and hides the answer: a class of its own, so that
// what a screen reader makes of it (a toggle) follows from its type.
class AnswerButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

// A fixed text; the game rewrites only the message label's caption.
class Label : public QLabel
{
    Q_OBJECT
public:
    // A fixed caption, or the message the game rewrites.
    enum class Kind { Caption, Message };

    explicit Label(QWidget *parent, Kind kind = Kind::Caption);
    Kind kind() const { return m_kind; }
    void setCaption(const QString &caption);

signals:
    void captionChanged(const QString &caption);

private:
    Kind m_kind;
};
