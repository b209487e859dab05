// Positions and sizes are written in twips, as the game's windows are laid out, and turned
// into pixels here alone: 15 twips make one pixel at 96 dots per inch.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Twips {
inline constexpr int perPixel = 15;

constexpr int px(int twips)
{
    return twips / perPixel;
}

constexpr QPoint point(int left, int top)
{
    return { px(left), px(top) };
}

constexpr QSize size(int width, int height)
{
    return { px(width), px(height) };
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return { point(left, top), size(width, height) };
}
} // namespace Twips
