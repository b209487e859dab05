/*
 * Shows a line as a thin filled widget that mouse events pass through.
 */
#include "gridline.h"

#include "palette.h"

GridLine::GridLine(int index, QPoint from, QPoint to, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Line1"));
    setProperty("index", index);
    const QPoint topLeft(qMin(from.x(), to.x()), qMin(from.y(), to.y()));
    // From (110, 5) to (10, 5) gives 100 by 1 at (10, 5).
    const int width = qMax(1, qAbs(to.x() - from.x()));
    const int height = qMax(1, qAbs(to.y() - from.y()));
    setGeometry(QRect(topLeft, QSize(width, height)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Palette::fillBackground(this, Palette::silver);
}
