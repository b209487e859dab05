// The formulas among the question pictures: powers and logarithms, and trigonometry. Each one
// is computed in double precision, and its value is the answer that the picture asks for.
#include "pictures.h"

#include "checks.h"
#include "drawing.h"
#include "mathtext.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

// The room a picture leaves around its contents, so that nothing touches the box's border.
constexpr int margin = 6;

// A picture of 237 × 213 pixels leaves an area of 225 × 201 that starts at (6, 6).
QRectF inner(QSize size)
{
    return QRectF(QPointF(0, 0), QSizeF(size)).adjusted(margin, margin, -margin, -margin);
}

// The standard trigonometric functions take radians, so every angle given in degrees has to pass
// through here.
double degrees(double d)
{
    return d * std::numbers::pi / 180;
}

// A value the way a teacher writes it: a whole number, or a fraction with a small denominator.
QString exactly(double value)
{
    // Denominators are tried in rising order, so the first hit is in lowest terms: 1.5 fails for
    // 1, gives 3 for 2 and returns "3/2". The tolerance absorbs the rounding left by quotients of
    // logarithms and by cosines. An infinite or undefined value matches no denominator and ends in
    // the exception.
    for (int denominator = 1; denominator <= 12; ++denominator) {
        const double numerator = value * denominator;
        if (std::abs(numerator - std::round(numerator)) < 1e-9) {
            const long long n = std::llround(numerator);
            return denominator == 1 ? QString::number(n)
                                    : QStringLiteral("%1/%2").arg(n).arg(denominator);
        }
    }
    throw CheckFailed(QStringLiteral("%1 is not a simple number").arg(value, 0, 'g', 17));
}

// Two formulas with a word between them, one above the other, for the questions that compare.
void paintComparison(QPainter &painter, QSize size, const Formula &first, const Formula &second)
{
    const QRectF area = inner(size);
    const qreal third = area.height() / 3;
    // Each formula has to fit its own third of the height, or paintCentred() throws; the word
    // takes the middle third.
    first.paintCentred(painter, QRectF(area.left(), area.top(), area.width(), third));
    drawCentredText(painter, QStringLiteral("или"), textFont(26), area.center());
    second.paintCentred(painter, QRectF(area.left(), area.bottom() - third, area.width(), third));
}

} // namespace

QString drawPowersEasy(QPainter &painter, QSize size)
{
    const Formula formula(QStringLiteral(R"(2^5 : 2^3 + \log_3 9)"), 34);
    formula.paintCentred(painter, inner(size));
    // The formula's text and this expression are written separately, so a change to one needs the
    // same change in the other. Here 32 / 8 + 2 gives "6".
    return exactly(std::pow(2, 5) / std::pow(2, 3) + std::log(9) / std::log(3));
}

QString drawMissingLetters(QPainter &painter, QSize size)
{
    // Each word of the theme with the letter that goes in place of its (*).
    struct Gap
    {
        QString shown;
        QChar letter;
        QString word;
    };
    const QList<Gap> gaps {
        { u"л(*)гарифм"_qs, u'о', u"логарифм"_qs },
        { u"ст(*)пень"_qs, u'е', u"степень"_qs },
        { u"п(*)казатель"_qs, u'о', u"показатель"_qs },
        { u"осн(*)вание"_qs, u'о', u"основание"_qs },
        { u"д(*)сятичный"_qs, u'е', u"десятичный"_qs },
    };
    const QFont font = textFont(27);
    const QRectF area = inner(size);
    // Each word gets an equal strip and sits in its middle: a height of 201 makes strips of 40.2,
    // with the first centre 20.1 below the top.
    const qreal step = area.height() / gaps.size();
    QString answer;
    for (qsizetype i = 0; i < gaps.size(); ++i) {
        const Gap &gap = gaps[i];
        // The replacement below fills every gap it finds with the same letter, so a second gap
        // would go unnoticed without this count.
        require(gap.shown.count(u"(*)"_qs) == 1,
            QStringLiteral("%1 should have one gap").arg(gap.shown));
        // replace() changes the string it is called on, so it works on a copy and the gapped word
        // stays intact for drawing.
        require(QString(gap.shown).replace(u"(*)"_qs, gap.letter) == gap.word,
            QStringLiteral("%1 does not fill to %2").arg(gap.shown, gap.word));
        require(textWidth(gap.shown, font) <= area.width(),
            QStringLiteral("%1 is wider than the picture").arg(gap.shown));
        drawCentredText(
            painter, gap.shown, font, QPointF(area.center().x(), area.top() + step * (i + 0.5)));
        answer += (answer.isEmpty() ? QString() : QStringLiteral(", ")) + gap.word;
    }
    return answer;
}

QString drawPowersCompare(QPainter &painter, QSize size)
{
    paintComparison(painter, size, Formula(QStringLiteral("2^{300}"), 44),
        Formula(QStringLiteral("3^{200}"), 44));
    // Far too large for a double: compare their logarithms.
    const double first = 300 * std::log(2.0);
    const double second = 200 * std::log(3.0);
    // The logarithm is increasing, so it keeps the order of the powers: 300 ln 2 ≈ 207.9 against
    // 200 ln 3 ≈ 219.7. The required distance of 1 is far beyond any rounding error.
    require(std::abs(first - second) > 1, QStringLiteral("the two powers are too close"));
    return first > second ? QStringLiteral("2³⁰⁰") : QStringLiteral("3²⁰⁰");
}

QString drawLogarithmFraction(QPainter &painter, QSize size)
{
    const Formula formula(
        QStringLiteral(R"(\frac{\log_2 24 - \log_2 3}{\log_2 3 \cdot \log_3 4})"), 30);
    formula.paintCentred(painter, inner(size));
    const auto log = [](double base, double x) { return std::log(x) / std::log(base); };
    // The numerator is log₂ 8 = 3 and the denominator collapses to log₂ 4 = 2, so exactly()
    // returns "3/2".
    return exactly((log(2, 24) - log(2, 3)) / (log(2, 3) * log(3, 4)));
}

QString drawLogarithmRoot(QPainter &painter, QSize size)
{
    const Formula formula(QStringLiteral(R"(\sqrt{25^{\log_5 3} + 49^{\log_7 4}})"), 31);
    formula.paintCentred(painter, inner(size));
    const auto log = [](double base, double x) { return std::log(x) / std::log(base); };
    return exactly(std::sqrt(std::pow(25, log(5, 3)) + std::pow(49, log(7, 4))));
}

QString drawTrigSign(QPainter &painter, QSize size)
{
    const Formula formula(QStringLiteral(R"(\frac{\sin 100° \cdot \cos 200°}{\tg 300°})"), 27);
    formula.paintCentred(painter, inner(size));
    const double value = std::sin(degrees(100)) * std::cos(degrees(200)) / std::tan(degrees(300));
    // A value this close to zero could owe its sign to rounding. The real one is about 0.985 ·
    // (−0.940) / (−1.732) ≈ 0.53.
    require(std::abs(value) > 1e-6, QStringLiteral("the expression is zero"));
    return value > 0 ? QStringLiteral("плюс") : QStringLiteral("минус");
}

QString drawTrigCompare(QPainter &painter, QSize size)
{
    // One radian against one degree: the degree sign alone tells them apart.
    paintComparison(painter, size, Formula(QStringLiteral(R"(\sin 1)"), 44),
        Formula(QStringLiteral(R"(\sin 1°)"), 44));
    const double radian = std::sin(1.0);
    const double degree = std::sin(degrees(1));
    // The spelling matters, because draw() in main.cpp compares the returned text with the table's
    // answer character for character.
    return radian > degree ? QStringLiteral("sin 1") : QStringLiteral("sin 1°");
}

QString drawParity(QPainter &painter, QSize size)
{
    const Formula formula(QStringLiteral(R"(f(x) = \frac{x^3 + \sin x}{\cos 2x})"), 30);
    formula.paintCentred(painter, inner(size));
    const auto f = [](double x) { return (std::pow(x, 3) + std::sin(x)) / std::cos(2 * x); };
    bool odd = true;
    bool even = true;
    // One failing sample is enough to rule a symmetry out. The samples keep away from the zeros of
    // cos 2x near 0.785, 2.356 and 3.927, where the quotient has no value.
    for (const double x : { 0.3, 0.7, 1.1, 2.5, 4.0 }) {
        odd = odd && std::abs(f(-x) + f(x)) < 1e-12;
        even = even && std::abs(f(-x) - f(x)) < 1e-12;
    }
    if (odd == even) {
        return QStringLiteral("ни чётная, ни нечётная");
    }
    return odd ? QStringLiteral("нечётная") : QStringLiteral("чётная");
}

QString drawTrigValue(QPainter &painter, QSize size)
{
    const Formula formula(QStringLiteral(R"(\cos 36° - \cos 72°)"), 32);
    formula.paintCentred(painter, inner(size));
    // About 0.809 − 0.309: the half is not whole for denominator 1 and becomes 1 for denominator
    // 2, so the result is "1/2".
    return exactly(std::cos(degrees(36)) - std::cos(degrees(72)));
}
