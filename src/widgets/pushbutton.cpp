#include "pushbutton.h"

#include "focusmark.h"
#include "look.h"
#include "oneline.h"
#include "palette.h"

#include <QKeyEvent>
#include <QPainter>

PushButton::PushButton(const QString &objectName, const QString &caption, const QRect &geometry,
    const QFont &font, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(objectName);
    setText(caption);
    setFont(font);
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    // The face covers the whole button, so nothing under it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PushButton::sizeHint() const
{
    return size();
}

void PushButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const Look::Face state = !isEnabled() ? Look::Face::disabled
        : isDown()                        ? Look::Face::pressed
                                          : Look::Face::normal;
    // Every face is larger than every button: the button shows the face's middle, pixel for
    // pixel, so that all buttons of one size show the same picture.
    const QPixmap &face = Look::face(state);
    const QRect source(
        QPoint((face.width() - width()) / 2, (face.height() - height()) / 2), size());
    painter.drawPixmap(rect(), face, source);

    // The caption sits in the middle and, while the button is held down, moves a pixel to
    // the right and down, as if pushed in. A disabled caption is engraved: grey with a white
    // edge below it to the right.
    QRect captionRect = rect();
    if (isDown()) {
        captionRect.translate(1, 1);
    }
    if (isEnabled()) {
        painter.setPen(QColor(Palette::black));
    } else {
        painter.setPen(QColor(Palette::white));
        drawCaption(painter, captionRect.translated(1, 1));
        painter.setPen(QColor(Palette::grey));
    }
    drawCaption(painter, captionRect);
    painter.setClipping(false);

    // The focus shows as a dotted frame inside the edge: Tab and Enter drive the game.
    if (hasFocus()) {
        drawFocusMark(painter, rect().adjusted(focusInset, focusInset, -focusInset, -focusInset));
    }
}

// One line in the middle of the rectangle and clipped to it, as the painter's own centred
// single-line text is.
void PushButton::drawCaption(QPainter &painter, const QRect &captionRect)
{
    if (!m_laidOut || m_laidOutText != text()) {
        m_laidOut = true;
        m_laidOutText = text();
        QString shown = m_laidOutText;
        for (QChar &c : shown) {
            if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator) {
                c = u' ';
            }
        }
        OneLine::layOut(m_caption, shown, font(), layoutDirection());
    }
    if (m_caption.lineCount() == 0) {
        return;
    }
    const QTextLine line = m_caption.lineAt(0);
    const qreal left = (captionRect.width() - line.horizontalAdvance()) / 2;
    const qreal top = (captionRect.height() - (line.ascent() + line.descent())) / 2;
    painter.setClipRect(captionRect);
    line.draw(&painter, QPointF(captionRect.x() + left, captionRect.y() + top));
}

void PushButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
        m_laidOut = false;
    }
    QAbstractButton::changeEvent(event);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    // Outside a dialog a push button ignores Enter; here Enter presses the focused button.
    // The keypad's Enter comes with the keypad modifier.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()
        && plain) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
