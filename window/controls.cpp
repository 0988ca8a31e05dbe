#include "window/controls.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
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
}

void PictureBox::setPicture(Picture picture)
{
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    update();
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
    if (rect().contains(event->position().toPoint()))
        emit click();
}

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
}

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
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
