/*
 * Gives the pictures a shared look: two bold typefaces, two colours, and helpers that put text and
 * matches on a caller's painter. Both fonts come from boldFont(), so its whole-pixel rounding
 * applies to either. The font functions need a running QGuiApplication, and requireFonts() belongs
 * before the first measurement. drawCentredText() leaves its font and pen set on the painter,
 * while drawMatch() restores what it found.
 */
#include "drawing.h"

#include "checks.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

namespace {

const QString serif = QStringLiteral("Liberation Serif");
const QString sans = QStringLiteral("Liberation Sans");

QFont boldFont(const QString &family, qreal pixelSize)
{
    QFont font(family);
    font.setPixelSize(qRound(pixelSize));
    font.setBold(true);
    // No fallback to another family's glyphs: a missing glyph is an error, not a substitute.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

QColor ink()
{
    return QColor(0, 0, 0);
}

QColor paper()
{
    return QColor(255, 255, 255);
}

void requireFonts()
{
    for (const QString &family : { serif, sans }) {
        require(QFontDatabase::families().contains(family),
            QStringLiteral("font \"%1\" is missing (Debian package fonts-liberation2)")
                .arg(family));
        // A listed family can still lose to another one in Qt's matching, so the font that a bold
        // request really resolves to is compared too.
        require(QFontInfo(boldFont(family, 20)).family() == family,
            QStringLiteral("font \"%1\" resolves to another family").arg(family));
    }
}

QFont mathFont(qreal pixelSize, bool italic)
{
    QFont font = boldFont(serif, pixelSize);
    font.setItalic(italic);
    return font;
}

QFont textFont(qreal pixelSize)
{
    return boldFont(sans, pixelSize);
}

void requireGlyphs(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    for (const QChar c : text) {
        require(metrics.inFont(c),
            QStringLiteral("the font %1 has no glyph for '%2'").arg(font.family(), c));
    }
}

qreal textWidth(const QString &text, const QFont &font)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

void drawCentredText(QPainter &painter, const QString &text, const QFont &font, QPointF centre)
{
    requireGlyphs(text, font);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(ink());
    // drawText takes the left end of the baseline: an advance of 40 and a capital height of 20
    // around (100, 50) give (80, 60).
    painter.drawText(QPointF(centre.x() - metrics.horizontalAdvance(text) / 2,
                         centre.y() + metrics.capHeight() / 2),
        text);
}

void drawMatch(QPainter &painter, QPointF foot, QPointF head)
{
    // Wood and a red head, outlined in ink so that the match stands out on a pale projection.
    static const QColor wood(232, 190, 112);
    static const QColor sulphur(200, 30, 30);
    constexpr qreal thickness = 9;
    constexpr qreal headLength = 15;
    constexpr qreal headWidth = 13;
    const QLineF axis(foot, head);
    painter.save();
    painter.translate(foot);
    // QLineF measures angles counter-clockwise and QPainter turns clockwise, hence the minus. From
    // here the foot is the origin and the match runs along positive x.
    painter.rotate(-axis.angle());
    const qreal length = axis.length();
    painter.setPen(QPen(ink(), 2));
    painter.setBrush(wood);
    // The stick ends halfway under the head, which is painted after it and hides that end.
    painter.drawRect(QRectF(0, -thickness / 2, length - headLength / 2, thickness));
    painter.setBrush(sulphur);
    painter.drawRoundedRect(
        QRectF(length - headLength, -headWidth / 2, headLength, headWidth), 6, 6);
    painter.restore();
}
