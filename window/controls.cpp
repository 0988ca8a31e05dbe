#include "window/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

PictureBox::PictureBox(QWidget *parent, Role role, int index)
    : QFrame(parent)
    , m_role(role)
    , m_index(index)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setFace(const Face &face)
{
    if (face == m_face)
        return;
    m_face = face;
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

void PictureBox::paintEvent(QPaintEvent *)
{
    // One painter for the whole box. The sunken border is the one QFrame
    // draws for a sunken panel, with the dark edges at the top and left.
    QPainter painter(this);
    qDrawShadePanel(&painter, frameRect(), palette(), true, lineWidth());
    const QRect inner = contentsRect();
    painter.fillRect(inner, m_face.background);
    if (!m_face.picture)
        return;
    // Unscaled at the top left of the inner area, clipped to it.
    const QPixmap &pixmap = m_face.picture->forRatio(devicePixelRatioF());
    const QSizeF size = pixmap.deviceIndependentSize();
    if (size.width() > inner.width() || size.height() > inner.height())
        painter.setClipRect(inner);
    // A double-size picture on a screen between ratios 1 and 2 is scaled down.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(inner.topLeft(), pixmap);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // Accepted whatever the button, so a press never falls through to the
    // control underneath.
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

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const std::optional<Keys::Given> given =
        Keys::commandOf(Keys::Area::NumberBox, Qt::Key(event->key()), event->modifiers());
    if (given)
        emit commanded(given->command);
    // Return goes on to the box all the same, which ends the editing and
    // hands the key on, as a one-line box does.
    if (!given || given->command == Keys::Command::SetUp)
        QLineEdit::keyPressEvent(event);
}

Label::Label(QWidget *parent, Kind kind)
    : QLabel(parent)
    , m_kind(kind)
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
