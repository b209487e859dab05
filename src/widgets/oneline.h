// A caption shaped once into a single line, as the painter's own one-line text drawing
// shapes it, so that a control paints it again and again without shaping it each time.
#pragma once

#include <QTextLayout>

namespace OneLine {
// Lays the text out as one line at (0, 0), trailing blanks included, never wrapped.
void layOut(
    QTextLayout &layout, const QString &text, const QFont &font, Qt::LayoutDirection direction);
} // namespace OneLine
