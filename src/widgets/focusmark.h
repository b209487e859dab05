// The mark of the keyboard focus on a control: a dotted frame, black dots on white, so that
// it shows on a light button face and on a dark picture alike.
#pragma once

class QPainter;
class QRect;

void drawFocusMark(QPainter &painter, const QRect &frame);
