// Typesets a formula written in a small TeX-like notation and paints it as mathematics: real
// superscripts and subscripts, fraction bars, radicals, upright function names, italic letters.
//
// Notation: x^{…} and x_{…} (a single character needs no braces), \frac{…}{…}, \sqrt{…},
// \cdot, \, (thin space), \sin \cos \tg \ctg \log \lg; "-" is the minus sign; blanks are
// ignored, binary operators get their own spacing; every other character stands as written.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

class QPainter;
struct MathBox;

class Formula
{
public:
    // pixelSize is the size of the formula's main text; scripts are smaller.
    Formula(const QString &source, qreal pixelSize);
    ~Formula();
    Formula(const Formula &) = delete;
    Formula &operator=(const Formula &) = delete;

    qreal width() const;
    qreal ascent() const; // above the baseline
    qreal descent() const; // below it
    qreal height() const { return ascent() + descent(); }

    void paint(QPainter &painter, QPointF baseline) const;
    // Paints the formula centred in the rectangle, which it must fit.
    void paintCentred(QPainter &painter, const QRectF &area) const;

private:
    QString m_source;
    std::unique_ptr<MathBox> m_box;
};
