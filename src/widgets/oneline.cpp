#include "oneline.h"

namespace OneLine {
void layOut(
    QTextLayout &layout, const QString &text, const QFont &font, Qt::LayoutDirection direction)
{
    layout.clearLayout();
    layout.setText(text);
    layout.setFont(font);
    layout.setCacheEnabled(true);
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(direction);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        // As wide as the painter makes a line that does not wrap.
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
}
} // namespace OneLine
