/*
 * Changes only the Window role in a copy of the widget's palette, keeping its other colours.
 */
#include "palette.h"

#include <QPalette>
#include <QWidget>

namespace Palette {
void fillBackground(QWidget *widget, QRgb colour)
{
    widget->setAutoFillBackground(true);
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, QColor(colour));
    widget->setPalette(colours);
}
} // namespace Palette
