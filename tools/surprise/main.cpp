// Draws the surprise picture: an orange cat grinning out of a golden sack on a white glow,
// as a flat cartoon with heavy black outlines on the surprise window's dark blue.
//
// Usage: draw_surprise OUTPUT.jpg
// The same build writes the same file byte for byte, so the committed picture can be checked
// against its drawing by running this again.

#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace {

constexpr int width = 500;
constexpr int height = 375;

// The window's own dark blue, so that the picture's edge and the window meet unseen.
const QColor darkBlue(0, 0, 128);
const QColor glowWhite(255, 255, 255);
const QColor sackYellow(255, 197, 0);
const QColor catOrange(231, 123, 25);
const QColor noseBrown(120, 40, 20);
const QColor outline(0, 0, 0);

constexpr qreal heavyLine = 4.5;
constexpr qreal featureLine = 3.5;
constexpr qreal thinLine = 1.6;

// An ellipse as centre and half-axes, in picture pixels.
struct Oval
{
    qreal cx;
    qreal cy;
    qreal rx;
    qreal ry;

    // 1 on the rim, less inside, more outside.
    qreal reach(qreal x, qreal y) const
    {
        const qreal dx = (x - cx) / rx;
        const qreal dy = (y - cy) / ry;
        return std::sqrt(dx * dx + dy * dy);
    }
};

// The glow is pure white inside `core` and has faded fully into dark blue at `rim`. Both
// ovals are chosen so that the plain margins stay as wide as the window needs, and so that
// the lower right, where the window's "Назад" button lies, stays plain dark blue.
const Oval glowCore { 237.5, 175.5, 207.5, 119.5 };
const Oval glowRim { 240.0, 171.0, 236.0, 162.0 };

qreal smoothStep(qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// How far a pixel has faded from white (0) to dark blue (1).
qreal glowFade(qreal x, qreal y)
{
    const qreal core = glowCore.reach(x, y);
    if (core <= 1.0) {
        return 0.0;
    }
    const qreal rim = glowRim.reach(x, y);
    if (rim >= 1.0) {
        return 1.0;
    }
    // Between the two rims: how far along, measured by both ovals at once so that the
    // fade is smooth whatever the direction.
    return smoothStep((core - 1.0) / ((core - 1.0) + (1.0 - rim)));
}

// The glow is computed pixel by pixel: its white core and its faded rim are two different
// ovals, which no single gradient of QPainter can join.
void drawGlow(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const qreal fade = glowFade(x + 0.5, y + 0.5);
            const auto mix = [fade](int white, int blue) {
                return int(std::lround(white + (blue - white) * fade));
            };
            line[x] = qRgb(mix(glowWhite.red(), darkBlue.red()),
                mix(glowWhite.green(), darkBlue.green()), mix(glowWhite.blue(), darkBlue.blue()));
        }
    }
}

QPen outlinePen(qreal width)
{
    return QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void fillOutlined(
    QPainter &painter, const QPainterPath &path, const QColor &fill, qreal width = heavyLine)
{
    painter.setPen(outlinePen(width));
    painter.setBrush(fill);
    painter.drawPath(path);
}

void stroke(QPainter &painter, const QPainterPath &path, qreal width)
{
    painter.setPen(outlinePen(width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// A fold in the cloth: a curved stroke from `from` to `to`, bent towards `bend`, thickest in
// the middle and drawn out to points at both ends, as a pen-drawn crease is.
void drawFold(QPainter &painter, const QPointF &from, const QPointF &bend, const QPointF &to,
    qreal thickness = 4.0)
{
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF normal(-along.y() / length * thickness, along.x() / length * thickness);
    QPainterPath fold;
    fold.moveTo(from);
    fold.quadTo(bend + normal, to);
    fold.quadTo(bend - normal, from);
    fold.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(outline);
    painter.drawPath(fold);
}

// The sack's body: its rounded bottom bulges to the right, its neck narrows to the left
// where the mouth's lip hides it.
void drawSackBody(QPainter &painter)
{
    QPainterPath body;
    body.moveTo(228, 96);
    body.cubicTo(262, 92, 290, 50, 360, 46);
    body.cubicTo(420, 44, 452, 92, 450, 142);
    body.cubicTo(448, 196, 408, 238, 340, 239);
    body.cubicTo(290, 240, 262, 210, 230, 206);
    body.closeSubpath();
    fillOutlined(painter, body, sackYellow);

    // Folds gathered in at the neck and spreading out into the cloth.
    drawFold(painter, { 256, 110 }, { 280, 84 }, { 320, 70 });
    drawFold(painter, { 262, 134 }, { 300, 122 }, { 342, 126 });
    drawFold(painter, { 262, 168 }, { 300, 176 }, { 332, 198 });
    drawFold(painter, { 256, 196 }, { 280, 216 }, { 314, 228 });
    drawFold(painter, { 418, 82 }, { 440, 112 }, { 436, 150 });
}

// The gathered mouth: a ruffled yellow lip round the black inside.
void drawSackMouth(QPainter &painter)
{
    const QPointF centre(186, 146);
    const qreal rx = 62;
    const qreal ry = 88;
    // The ruffles of the gathered cloth, uneven as cloth is: how far each one swells out.
    const qreal ruffles[] = { 1.13, 1.19, 1.1, 1.17, 1.12, 1.2, 1.11, 1.16, 1.1, 1.18, 1.14 };
    const int count = int(std::size(ruffles));
    QPainterPath lip;
    lip.moveTo(centre.x() + rx, centre.y());
    for (int i = 1; i <= count; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / count;
        const qreal half = 2 * std::numbers::pi * (i - 0.5) / count;
        const QPointF point(centre.x() + rx * std::cos(angle), centre.y() + ry * std::sin(angle));
        const QPointF bulge(centre.x() + rx * ruffles[i - 1] * std::cos(half),
            centre.y() + ry * (ruffles[i - 1] - 0.05) * std::sin(half));
        lip.quadTo(bulge, point);
    }
    lip.closeSubpath();
    fillOutlined(painter, lip, sackYellow);

    QPainterPath inside;
    inside.addEllipse(QPointF(centre.x() + 12, centre.y() + 4), rx - 20, ry - 22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(outline);
    painter.drawPath(inside);

    // Creases where the cloth is gathered, running in from each dip of the ruffled edge.
    for (int i = 0; i < count; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / count;
        const QPointF outer(centre.x() + rx * std::cos(angle), centre.y() + ry * std::sin(angle));
        const QPointF inner(centre.x() + 12 + (rx - 14) * std::cos(angle),
            centre.y() + 4 + (ry - 16) * std::sin(angle));
        drawFold(painter, outer, (outer + inner) / 2, inner, 1.8);
    }
}

// Two thin cords from under the bottom of the mouth, beneath the paws and away to the lower
// left, fading out as the glow turns dark blue.
void drawDrawstring(QPainter &painter)
{
    QLinearGradient fade(QPointF(110, 258), QPointF(34, 324));
    fade.setColorAt(0.0, outline);
    fade.setColorAt(1.0, Qt::transparent);
    painter.setPen(QPen(QBrush(fade), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (int cord = 0; cord < 2; ++cord) {
        const qreal shift = cord * 6.5;
        QPainterPath path;
        path.moveTo(230 + shift, 204);
        path.cubicTo(244 + shift, 216, 252 + shift, 234, 246 + shift, 248 + shift * 0.4);
        path.cubicTo(
            236 + shift * 0.6, 262 + shift * 0.2, 190, 259 + shift * 0.5, 140, 256 + shift);
        path.cubicTo(90, 254 + shift, 60, 278 + shift, 40 - shift * 0.5, 318);
        painter.drawPath(path);
    }
}

// A front paw lying flat, drawn pointing to the left with its toes round the origin and its
// foreleg running back to the right, into the sack.
void drawPaw(QPainter &painter, const QPointF &toe, qreal angle, bool mirrored)
{
    painter.save();
    painter.translate(toe);
    if (mirrored) {
        painter.scale(-1, 1);
    }
    painter.rotate(angle);

    const QPointF toes[] = { { 9, -12 }, { 5, 0 }, { 9, 12 } };
    QPainterPath paw;
    paw.addEllipse(QPointF(22, 0), 20, 17);
    paw.addRect(QRectF(22, -15, 60, 30));
    for (const QPointF &centre : toes) {
        paw.addEllipse(centre, 7.5, 7);
    }
    paw.setFillRule(Qt::WindingFill);
    fillOutlined(painter, paw.simplified(), catOrange);

    // A small hooked claw tip out of the front of each toe.
    painter.setPen(Qt::NoPen);
    painter.setBrush(outline);
    for (const QPointF &centre : toes) {
        QPainterPath claw;
        claw.moveTo(centre.x() - 7, centre.y() - 3.6);
        claw.quadTo(centre.x() - 14, centre.y() - 3, centre.x() - 18, centre.y() + 1.5);
        claw.quadTo(centre.x() - 12, centre.y() + 1, centre.x() - 7, centre.y() + 3.6);
        claw.closeSubpath();
        painter.drawPath(claw);
    }

    QPainterPath gaps;
    gaps.moveTo(4, -6.5);
    gaps.lineTo(13, -5.5);
    gaps.moveTo(4, 6.5);
    gaps.lineTo(13, 5.5);
    stroke(painter, gaps, 2.6);
    painter.restore();
}

// The face is symmetric about this column: its features are drawn for the left side and
// mirrored to the right.
constexpr qreal faceMiddle = 156;

QPainterPath withMirror(const QPainterPath &left)
{
    const QTransform mirror(-1, 0, 0, 1, 2 * faceMiddle, 0);
    return left + mirror.map(left);
}

// Both ears, each with an inner fold line, given by the left one.
void drawEars(QPainter &painter, const QPointF &baseOut, const QPointF &tip, const QPointF &baseIn)
{
    QPainterPath ear;
    ear.moveTo(baseOut);
    ear.quadTo(QPointF((baseOut.x() + tip.x()) / 2 - 3, (baseOut.y() + tip.y()) / 2), tip);
    ear.quadTo(QPointF((baseIn.x() + tip.x()) / 2 + 2, (baseIn.y() + tip.y()) / 2), baseIn);
    ear.closeSubpath();
    fillOutlined(painter, withMirror(ear), catOrange);

    // The inner edge follows the outer one, drawn in towards the middle of the ear.
    const QPointF middle = (baseOut + tip + baseIn) / 3;
    const auto inwards
        = [&middle](const QPointF &corner, qreal by) { return corner + (middle - corner) * by; };
    QPainterPath inner;
    inner.moveTo(inwards(baseOut, 0.4));
    inner.lineTo(inwards(tip, 0.4));
    inner.lineTo(inwards(baseIn, 0.4));
    stroke(painter, withMirror(inner), 2.4);
}

void drawCat(QPainter &painter)
{
    drawPaw(painter, QPointF(58, 224), -14, false);
    drawPaw(painter, QPointF(234, 224), -14, true);

    drawEars(painter, QPointF(104, 132), QPointF(99, 98), QPointF(134, 120));

    // Head: a broad round face with fluffy cheeks, drawn as its left half up to the middle.
    QPainterPath head;
    head.moveTo(faceMiddle, 114);
    head.cubicTo(116, 114, 94, 134, 92, 160);
    head.lineTo(82, 168);
    head.lineTo(93, 174);
    head.lineTo(85, 184);
    head.lineTo(98, 188);
    head.cubicTo(110, 208, 132, 216, faceMiddle, 216);
    head.closeSubpath();
    fillOutlined(painter, withMirror(head).simplified(), catOrange);

    // Eyes shut in contented arcs.
    QPainterPath eyes;
    eyes.moveTo(115, 160);
    eyes.quadTo(129, 142, 143, 160);
    stroke(painter, withMirror(eyes), featureLine + 0.5);

    // Two dots on the forehead, each with a long thin hair rising from it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(outline);
    QPainterPath dot;
    dot.addEllipse(QPointF(147, 136), 2.2, 2.2);
    painter.drawPath(withMirror(dot));
    QPainterPath hair;
    hair.moveTo(147, 136);
    hair.cubicTo(146, 112, 128, 100, 136, 76);
    stroke(painter, withMirror(hair), thinLine);

    // Nose over a wide closed grin.
    QPainterPath nose;
    nose.moveTo(149, 170);
    nose.quadTo(156, 166, 163, 170);
    nose.quadTo(160, 177, 156, 179);
    nose.quadTo(152, 177, 149, 170);
    nose.closeSubpath();
    fillOutlined(painter, nose, noseBrown, 2.4);

    QPainterPath grin;
    grin.moveTo(156, 179);
    grin.lineTo(156, 186);
    grin.moveTo(118, 180);
    grin.cubicTo(128, 206, 184, 206, 194, 180);
    QPainterPath dimple;
    dimple.moveTo(114, 176);
    dimple.quadTo(117, 181, 121, 183);
    stroke(painter, grin + withMirror(dimple), featureLine);

    // Whiskers fanning out to both sides.
    QPainterPath whiskers;
    whiskers.moveTo(118, 174);
    whiskers.quadTo(84, 162, 44, 158);
    whiskers.moveTo(118, 180);
    whiskers.quadTo(80, 180, 40, 186);
    whiskers.moveTo(120, 186);
    whiskers.quadTo(86, 196, 50, 212);
    stroke(painter, withMirror(whiskers), thinLine);
}

QImage drawPicture()
{
    QImage image(width, height, QImage::Format_RGB32);
    drawGlow(image);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawSackBody(painter);
    drawDrawstring(painter);
    drawSackMouth(painter);
    drawCat(painter);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object lets the image writer find the JPEG plugin.
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        err << "usage: draw_surprise OUTPUT.jpg\n";
        return 2;
    }

    QImageWriter writer(args.at(1), "jpeg");
    // High enough that the flat colours and the dark blue margins come back within a unit
    // or two of what was drawn.
    writer.setQuality(95);
    if (!writer.write(drawPicture())) {
        err << "draw_surprise: cannot write " << args.at(1) << ": " << writer.errorString() << '\n';
        return 1;
    }
    return 0;
}
