#include "captionframe.h"

#include "palette.h"

#include <QPainter>

namespace {
constexpr int captionLeft = 8;
constexpr int captionGap = 2;
} // namespace

CaptionFrame::CaptionFrame(const QString &objectName, const QRect &geometry,
                           const QFont &captionFont, QRgb captionColour, QWidget *parent)
    : QWidget(parent)
    , m_captionColour(captionColour)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setFont(captionFont);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(Palette::darkBlue));
    setPalette(colours);
}

void CaptionFrame::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void CaptionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineTop = metrics.height() / 2;

    // An etched border: a grey line with a white one beside it.
    const QRect outer(0, lineTop, width() - 1, height() - lineTop - 1);
    painter.setPen(QColor(Palette::white));
    painter.drawRect(outer.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(QColor(Palette::grey));
    painter.drawRect(outer.adjusted(0, 0, -1, -1));

    if (m_caption.isEmpty()) {
        return;
    }
    const int textWidth = metrics.horizontalAdvance(m_caption);
    const QRect captionRect(captionLeft - captionGap, 0, textWidth + 2 * captionGap,
                            metrics.height());
    painter.fillRect(captionRect, QColor(Palette::darkBlue));
    painter.setPen(QColor(m_captionColour));
    painter.drawText(QPoint(captionLeft, metrics.ascent()), m_caption);
}
