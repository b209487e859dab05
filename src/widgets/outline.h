// A one-pixel outline filled in four strips: the pixels a pen of width 1 strokes along a
// rectangle, right and bottom edges included, at a fraction of a stroke's cost.
#pragma once

class QBrush;
class QPainter;
class QRect;

void fillOutline(QPainter &painter, const QRect &frame, const QBrush &brush);
