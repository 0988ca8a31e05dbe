#include "window/controls.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent, Role role, int index)
    : QFrame(parent)
    , m_role(role)
    , m_index(index)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColor(ColourValue colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    update();
    emit faceChanged();
}

void PictureBox::setPicture(Picture picture)
{
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    update();
    emit faceChanged();
}

void PictureBox::setVisible(bool visible)
{
    const bool changed = visible == isHidden();
    QFrame::setVisible(visible);
    if (changed)
        emit faceChanged();
}

const PictureBox *PictureBox::shownInFront() const
{
    for (const PictureBox *child : findChildren<PictureBox *>(Qt::FindDirectChildrenOnly))
        if (child->visible())
            return child;
    return nullptr;
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event); // the sunken border
    QPainter painter(this);
    const QRect inner = contentsRect();
    painter.setClipRect(inner);
    painter.fillRect(inner, QColor(redOf(m_backColor), greenOf(m_backColor), blueOf(m_backColor)));
    // A double-size picture on a screen between ratios 1 and 2 is scaled down.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Unscaled at the top left of the inner area, clipped to it.
    if (m_picture)
        painter.drawPixmap(inner.topLeft(), m_picture->forRatio(devicePixelRatioF()));
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // Accepted whatever the button, so a press never falls through to the
    // control underneath (an overlay swallows clicks meant for its cell).
    event->accept();
    // The box in front covers this one's border too: a press on the rim of
    // a cell whose answer is shown reaches nothing.
    if (shownInFront())
        return;
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    emit mouseDown();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is no new press and no new click:
    // a hasty double click on a cell is judged once, not counted twice.
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    // Released elsewhere: a press, but no click.
    if (rect().contains(event->position().toPoint()) && !shownInFront())
        emit click();
}

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // The keypad's arrows too.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Up)
        emit upPressed();
    else if (plain && event->key() == Qt::Key_Down)
        emit downPressed();
    else
        QLineEdit::keyPressEvent(event);
}

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void Label::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    emit captionChanged(caption);
}

CommandButton::CommandButton(QWidget *parent)
    : QPushButton(parent)
{
}

Timer::Timer(QObject *parent)
    : QObject(parent)
    , m_wallClock(new QTimer(this))
{
    connect(m_wallClock, &QTimer::timeout, this, &Timer::ticked);
}

void Timer::setInterval(int milliseconds)
{
    m_interval = qMax(0, milliseconds);
    follow();
}

void Timer::setDrivenByWallClock(bool on)
{
    m_drivenByWallClock = on;
    follow();
}

// Setting an interval always starts a fresh period, as the game expects of
// a restarted clock.
void Timer::follow()
{
    if (m_interval > 0 && m_drivenByWallClock)
        m_wallClock->start(m_interval);
    else
        m_wallClock->stop();
}
