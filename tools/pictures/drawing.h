// What the question pictures have in common: the ink, the fonts, centred text and matches.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// Every stroke and letter is drawn in this ink, on a white ground.
QColor ink();
QColor paper();

// Fails unless the Liberation fonts are installed: a substitute font would draw other pixels.
void requireFonts();

// Bold Liberation Serif for mathematics, bold Liberation Sans for words and single letters.
QFont mathFont(qreal pixelSize, bool italic = false);
QFont textFont(qreal pixelSize);

// Fails unless the font has a glyph of its own for every character of the text.
void requireGlyphs(const QString &text, const QFont &font);
qreal textWidth(const QString &text, const QFont &font);
// Draws the text with the middle of its capital letters at the centre point.
void drawCentredText(QPainter &painter, const QString &text, const QFont &font, QPointF centre);

// A match lying from its foot to its head, seen from above.
void drawMatch(QPainter &painter, QPointF foot, QPointF head);
