// The game's colours, by name. No other file spells a colour.
#pragma once

#include <QColor>

class QWidget;

namespace Palette {
inline constexpr QRgb darkBlue = qRgb(0, 0, 128);
inline constexpr QRgb silver = qRgb(192, 192, 192);
inline constexpr QRgb lightGrey = qRgb(224, 224, 224);
inline constexpr QRgb white = qRgb(255, 255, 255);
inline constexpr QRgb black = qRgb(0, 0, 0);
inline constexpr QRgb grey = qRgb(128, 128, 128);

// Makes the widget opaque, its background filled with the colour.
void fillBackground(QWidget *widget, QRgb colour);
} // namespace Palette
