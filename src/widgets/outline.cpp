/*
 * Fills four strips that reach one pixel past the given width and height: a 10 × 5 frame covers 11
 * × 6 pixels.
 */
#include "outline.h"

#include <QPainter>

void fillOutline(QPainter &painter, const QRect &frame, const QBrush &brush)
{
    const int x = frame.x();
    const int y = frame.y();
    const int w = frame.width();
    const int h = frame.height();
    painter.fillRect(QRect(x, y, w + 1, 1), brush);
    painter.fillRect(QRect(x, y + h, w + 1, 1), brush);
    painter.fillRect(QRect(x, y, 1, h + 1), brush);
    painter.fillRect(QRect(x + w, y, 1, h + 1), brush);
}
