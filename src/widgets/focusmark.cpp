#include "focusmark.h"

#include "palette.h"

#include <QPainter>

void drawFocusMark(QPainter &painter, const QRect &frame)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const QRect outline = frame.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(QColor(Palette::white), 1));
    painter.drawRect(outline);
    QPen dotted(QColor(Palette::black), 1, Qt::CustomDashLine);
    dotted.setDashPattern({ 1, 1 });
    painter.setPen(dotted);
    painter.drawRect(outline);
    painter.restore();
}
