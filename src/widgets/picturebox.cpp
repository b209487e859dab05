/*
 * Paints either a picture or a message inside an optional sunken border. Each setter clears what
 * the other set, so at most one is present; with neither, only the background shows. The box takes
 * keyboard focus and marks it when painting.
 */
#include "picturebox.h"

#include "focusmark.h"
#include "fonts.h"
#include "palette.h"

#include <QKeyEvent>
#include <QPainter>

PictureBox::PictureBox(const QString &objectName, const QRect &geometry, Border border,
    QRgb background, QWidget *parent)
    : QFrame(parent)
    , m_background(background)
{
    setObjectName(objectName);
    setGeometry(geometry);
    if (border == Border::sunken) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_message.clear();
    update();
}

void PictureBox::setMessage(const QString &message)
{
    m_picture = QImage();
    m_message = message;
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inner = contentsRect();
    // Keeps a picture larger than the box from painting over the border.
    painter.setClipRect(inner);
    painter.fillRect(inner, QColor(m_background));
    if (!m_picture.isNull()) {
        painter.drawImage(inner.topLeft(), m_picture);
    } else if (!m_message.isEmpty()) {
        painter.setPen(QColor(Palette::black));
        painter.setFont(Fonts::arialAnyText(16));
        painter.drawText(
            inner.adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap, m_message);
    }
    // Mapping the parent's origin gives its rectangle in box coordinates. A borderless box of 505
    // by 393 at (0, 56) in a parent of 490 by 430 has 490 by 374 showing, and the mark goes one
    // pixel inside that.
    if (hasFocus()) {
        // Inside the part of the box that its window shows: a box may reach past the edge.
        const QRect shown = inner & QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size());
        drawFocusMark(painter, shown.adjusted(1, 1, -1, -1));
    }
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    // No window has a default button: Enter on a picture box does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting stops the key from passing on to the parent widget.
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}
