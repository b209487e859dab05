// A straight line one pixel wide, horizontal or vertical, in silver. Its end point is not
// drawn, as with the platform's own line drawing.
#pragma once

#include <QWidget>

class GridLine : public QWidget
{
    Q_OBJECT
public:
    GridLine(int index, QPoint from, QPoint to, QWidget *parent);
};
