#include "focusmark.h"

#include "outline.h"
#include "palette.h"

#include <QPainter>

void drawFocusMark(QPainter &painter, const QRect &frame)
{
    painter.save();
    const QRect outline = frame.adjusted(0, 0, -1, -1);
    fillOutline(painter, outline, QBrush(QColor(Palette::white)));
    // Every other pixel black, starting at the top-left corner: the dots of a one-on,
    // one-off dashed pen run round the frame in the same checkerboard.
    painter.setBrushOrigin(outline.topLeft());
    fillOutline(painter, outline, QBrush(QColor(Palette::black), Qt::Dense4Pattern));
    painter.restore();
}
