#include "pushbutton.h"

#include "look.h"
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
            : isDown()                     ? Look::Face::pressed
                                           : Look::Face::normal;
    // Every face is larger than every button: the button shows the face's middle, pixel for
    // pixel, so that all buttons of one size show the same picture.
    const QPixmap &face = Look::face(state);
    const QRect source(QPoint((face.width() - width()) / 2, (face.height() - height()) / 2),
                       size());
    painter.drawPixmap(rect(), face, source);

    // The caption sits in the middle and, while the button is held down, moves a pixel to
    // the right and down, as if pushed in. A disabled caption is engraved: grey with a white
    // edge below it to the right.
    QRect captionRect = rect();
    if (isDown()) {
        captionRect.translate(1, 1);
    }
    painter.setFont(font());
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    if (isEnabled()) {
        painter.setPen(QColor(Palette::black));
    } else {
        painter.setPen(QColor(Palette::white));
        painter.drawText(captionRect.translated(1, 1), flags, text());
        painter.setPen(QColor(Palette::grey));
    }
    painter.drawText(captionRect, flags, text());

    // The focus shows as a dotted frame inside the edge: Tab and Enter drive the game.
    if (hasFocus()) {
        QPen dotted(QColor(Palette::black), 1, Qt::CustomDashLine);
        dotted.setDashPattern({ 1, 1 });
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(focusInset, focusInset, -focusInset - 1,
                                         -focusInset - 1));
    }
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    // Outside a dialog a push button ignores Enter; here Enter presses the focused button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()
        && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
