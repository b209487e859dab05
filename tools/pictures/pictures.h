// The drawing functions of the question pictures, one a picture. Each draws its picture to fill
// the given size and checks its puzzle as it draws; it returns the answer its checks found, or
// an empty string where the answer is not a thing a program can find.
#pragma once

#include <QSize>
#include <QString>

class QPainter;

using DrawPicture = QString (*)(QPainter &painter, QSize size);

QString drawKnightWord(QPainter &painter, QSize size);
QString drawOneStroke(QPainter &painter, QSize size);
QString drawSquaresToCount(QPainter &painter, QSize size);
QString drawLetterAddition(QPainter &painter, QSize size);
QString drawThreeMatches(QPainter &painter, QSize size);
QString drawFiveSquares(QPainter &painter, QSize size);
QString drawFourteenSquares(QPainter &painter, QSize size);
QString drawCircles(QPainter &painter, QSize size);
QString drawMissingWord(QPainter &painter, QSize size);
QString drawNumberTriangles(QPainter &painter, QSize size);

QString drawPowersEasy(QPainter &painter, QSize size);
QString drawMissingLetters(QPainter &painter, QSize size);
QString drawPowersCompare(QPainter &painter, QSize size);
QString drawLogarithmFraction(QPainter &painter, QSize size);
QString drawLogarithmRoot(QPainter &painter, QSize size);
QString drawTrigSign(QPainter &painter, QSize size);
QString drawTrigCompare(QPainter &painter, QSize size);
QString drawParity(QPainter &painter, QSize size);
QString drawTrigValue(QPainter &painter, QSize size);
