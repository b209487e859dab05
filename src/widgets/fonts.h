// The game's fonts. Sizes are in pixels at 96 dots per inch, so that a layout looks the same
// whatever the screen's own dots per inch: 8.25 pt is 11 px, 12 pt 16 px, 18 pt 24 px,
// 20.25 pt 27 px, 24 pt 32 px, 27.75 pt 37 px, 36 pt 48 px and 48 pt 64 px.
#pragma once

#include <QFont>

namespace Fonts {
// Arial and "MS Sans Serif" resolve to Liberation Sans (Arial's metrics) on every machine.
void registerSubstitutes();

QFont arial(int pixelSize);
QFont msSansSerif(int pixelSize);
// Arial for text from outside the game, such as a file's or a folder's name, which may hold
// characters that Liberation Sans has not: those come from another font.
QFont arialAnyText(int pixelSize);
} // namespace Fonts
