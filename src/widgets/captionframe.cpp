/*
 * Paints an etched frame whose top edge is interrupted by its caption. Shaping is lazy: a new
 * caption, font or layout direction only clears m_laidOut, and the next paint calls layOut before
 * it uses the layout or the font's measures. The first frame made also registers the accessibility
 * factory for the whole process.
 */
#include "captionframe.h"

#include "oneline.h"
#include "outline.h"
#include "palette.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {
constexpr int captionLeft = 8;
constexpr int captionGap = 2;

// Screen readers and UI tests see the frame as a group of controls, named by its caption.
QAccessibleInterface *accessibleFrame(const QString &className, QObject *object)
{
    // Qt offers the factory objects of other classes too; nullptr leaves those to other factories.
    if (className == QLatin1String(CaptionFrame::staticMetaObject.className()) && object
        && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    }
    return nullptr;
}
} // namespace

CaptionFrame::CaptionFrame(const QString &objectName, const QRect &geometry,
    const QFont &captionFont, QRgb captionColour, QWidget *parent)
    : QWidget(parent)
    , m_captionColour(captionColour)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setFont(captionFont);
    Palette::fillBackground(this, Palette::darkBlue);
    // A static's initialiser runs once, so further frames do not install the factory again.
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(accessibleFrame);
        return true;
    }();
}

void CaptionFrame::setCaption(const QString &caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    m_laidOut = false;
    update();
}

void CaptionFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
        m_laidOut = false;
    }
    QWidget::changeEvent(event);
}

void CaptionFrame::layOut()
{
    m_laidOut = true;
    const QFontMetrics metrics(font());
    m_fontHeight = metrics.height();
    m_fontAscent = metrics.ascent();
    OneLine::layOut(m_layout, m_caption, font(), layoutDirection());
}

void CaptionFrame::paintEvent(QPaintEvent *)
{
    if (!m_laidOut) {
        layOut();
    }
    QPainter painter(this);
    // The top edge runs through the middle of the caption's height. With a font 30 high in a frame
    // 200 by 100, the grey outline spans columns 0 to 198 and rows 15 to 98, the white one columns
    // 1 to 199 and rows 16 to 99. Grey goes last to win where they cross.
    const int lineTop = m_fontHeight / 2;

    // An etched border: a grey line with a white one beside it.
    const QRect outer(0, lineTop, width() - 1, height() - lineTop - 1);
    fillOutline(painter, outer.translated(1, 1).adjusted(0, 0, -1, -1), QColor(Palette::white));
    fillOutline(painter, outer.adjusted(0, 0, -1, -1), QColor(Palette::grey));

    if (m_caption.isEmpty() || m_layout.lineCount() == 0) {
        return;
    }
    const QTextLine line = m_layout.lineAt(0);
    const int textWidth = qRound(line.horizontalAdvance());
    // Blanks the border behind the text, so it must follow the outlines and precede the text. A
    // caption 100 wide clears 104 pixels from x = 6.
    const QRect captionRect(captionLeft - captionGap, 0, textWidth + 2 * captionGap, m_fontHeight);
    painter.fillRect(captionRect, QColor(Palette::darkBlue));
    painter.setPen(QColor(m_captionColour));
    // The caption's baseline lies at the font's ascent from the top.
    line.draw(&painter, QPointF(captionLeft, m_fontAscent - line.ascent()));
}
