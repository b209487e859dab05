#include "pushbutton.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

PushButton::PushButton(const QString &objectName, const QString &caption, const QRect &geometry,
                       const QFont &font, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(objectName);
    setText(caption);
    setFont(font);
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
}

QSize PushButton::sizeHint() const
{
    return size();
}

void PushButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    if (isDown()) {
        option.state |= QStyle::State_Sunken;
    } else {
        option.state |= QStyle::State_Raised;
    }
    painter.drawControl(QStyle::CE_PushButton, option);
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
