#include "faces.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
constexpr int width = 157;
constexpr int height = 61;

struct Colour
{
    double r;
    double g;
    double b;
};

// A colour at a place s along the gradient.
struct Knot
{
    double s;
    Colour colour;
};

// A face is one colour per band: every pixel on the line s = xWeight * x + yWeight * y has
// the same colour, so the bands run at the angle the weights give. Along s the colour goes through
// the knots (which carry the corners' and the centre's colours) on a monotone cubic, and
// holds its end colour beyond the first and the last knot. That hold is what makes the
// lightest colour fill a small triangle in one corner.
struct Gradient
{
    double xWeight;
    double yWeight;
    std::vector<Knot> knots;
};

double channel(const Colour &c, int i)
{
    return i == 0 ? c.r : i == 1 ? c.g : c.b;
}

// Monotone cubic Hermite interpolation (Fritsch and Carlson): no channel overshoots
// between two knots, so nothing comes out lighter than the lightest knot.
double interpolate(const std::vector<Knot> &knots, int c, double s)
{
    const std::size_t n = knots.size();
    if (s <= knots.front().s) {
        return channel(knots.front().colour, c);
    }
    if (s >= knots.back().s) {
        return channel(knots.back().colour, c);
    }
    std::vector<double> delta(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        delta[k] = (channel(knots[k + 1].colour, c) - channel(knots[k].colour, c))
            / (knots[k + 1].s - knots[k].s);
    }
    std::vector<double> slope(n);
    slope.front() = delta.front();
    slope.back() = delta.back();
    for (std::size_t k = 1; k + 1 < n; ++k) {
        if (delta[k - 1] * delta[k] <= 0) {
            slope[k] = 0;
            continue;
        }
        const double h0 = knots[k].s - knots[k - 1].s;
        const double h1 = knots[k + 1].s - knots[k].s;
        const double w0 = 2 * h1 + h0;
        const double w1 = h1 + 2 * h0;
        slope[k] = (w0 + w1) / (w0 / delta[k - 1] + w1 / delta[k]);
    }
    std::size_t k = 0;
    while (s > knots[k + 1].s) {
        ++k;
    }
    const double h = knots[k + 1].s - knots[k].s;
    const double t = (s - knots[k].s) / h;
    const double v0 = channel(knots[k].colour, c);
    const double v1 = channel(knots[k + 1].colour, c);
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * v0 + (t3 - 2 * t2 + t) * h * slope[k] + (-2 * t3 + 3 * t2) * v1
        + (t3 - t2) * h * slope[k + 1];
}

QImage draw(const Gradient &gradient)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double s = gradient.xWeight * x + gradient.yWeight * y;
            std::array<int, 3> v {};
            for (int c = 0; c < 3; ++c) {
                v[c] = std::clamp(int(std::lround(interpolate(gradient.knots, c, s))), 0, 255);
            }
            image.setPixel(x, y, qRgb(v[0], v[1], v[2]));
        }
    }
    return image;
}

// Normal face: light grey at the top right down to blue-grey at the bottom left, bands
// running down to the right at 30 degrees (s = 0 passes through (0, 0), (52, 30) and,
// within a third of a pixel, (103, 60)). The corners lie at s = -104 (bottom left), 0 (top
// left), 26 (centre), 52 (bottom right); the lightest colour holds from s = 142.5 on: the
// triangle in the top-right corner.
const Gradient normalFace { 1.0, -52.0 / 30.0,
    { { -104, { 126, 128, 167 } }, { 0, { 164, 165, 185 } }, { 26, { 172, 174, 187 } },
        { 52, { 181, 181, 191 } }, { 142.5, { 200, 200, 200 } } } };

// Pressed face: light grey at the top left down to deep blue at the bottom right, bands
// running up to the right at 40 degrees (the bottom-left pixel's band meets the top edge
// at x = 70). Corners at s = 70 (bottom left), 113 (centre), 156 (top right), 226 (bottom
// right); the lightest colour holds before s = 13.5: the triangle in the top-left corner.
const Gradient pressedFace { 1.0, 70.0 / 60.0,
    { { 13.5, { 200, 200, 200 } }, { 70, { 173, 175, 188 } }, { 113, { 144, 145, 176 } },
        { 156, { 110, 112, 161 } }, { 226, { 54, 60, 138 } } } };

// Disabled face: neutral grey, even along each row, lightening from the top to the bottom.
const Gradient disabledFace { 0.0, 1.0,
    { { 0, { 205, 205, 205 } }, { 30, { 217, 217, 217 } }, { 60, { 231.4, 231.4, 231.4 } } } };

struct Expected
{
    QPoint at;
    Colour colour;
};

int distance(QRgb a, const Colour &c)
{
    return std::max({ std::abs(qRed(a) - int(c.r)), std::abs(qGreen(a) - int(c.g)),
        std::abs(qBlue(a) - int(c.b)) });
}

int distance(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
        std::abs(qBlue(a) - qBlue(b)) });
}

bool lightest(QRgb p)
{
    return qRed(p) >= 199 && qGreen(p) >= 199 && qBlue(p) >= 199;
}

// Checks the decoded file against the colours it was drawn from, and reports what the
// eye would judge: the largest step between neighbours and the lightest triangle's extent.
bool check(const QString &name, const QImage &image, const std::vector<Expected> &expected,
    const std::vector<std::pair<QPoint, QPoint>> &sameBand, int lightestAllowed)
{
    bool ok = image.size() == QSize(width, height) && image.format() == QImage::Format_RGB32;
    for (const Expected &e : expected) {
        const QRgb p = image.pixel(e.at);
        const int d = distance(p, e.colour);
        std::printf("  %s (%d, %d): (%d, %d, %d), off by %d\n", qPrintable(name), e.at.x(),
            e.at.y(), qRed(p), qGreen(p), qBlue(p), d);
        ok = ok && d <= 2;
    }
    for (const auto &[a, b] : sameBand) {
        const int d = distance(image.pixel(a), image.pixel(b));
        std::printf("  %s (%d, %d) and (%d, %d) differ by %d\n", qPrintable(name), a.x(), a.y(),
            b.x(), b.y(), d);
        ok = ok && d <= 2;
    }
    int step = 0;
    int lightestValue = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb p = image.pixel(x, y);
            lightestValue = std::max({ lightestValue, qRed(p), qGreen(p), qBlue(p) });
            if (x + 1 < width) {
                step = std::max(step, distance(p, image.pixel(x + 1, y)));
            }
            if (y + 1 < height) {
                step = std::max(step, distance(p, image.pixel(x, y + 1)));
            }
        }
    }
    std::printf("  %s: largest step between neighbours %d, lightest channel %d\n", qPrintable(name),
        step, lightestValue);
    return ok && step <= 4 && lightestValue <= lightestAllowed;
}

void triangle(const QImage &image, int cornerX)
{
    const int dx = cornerX == 0 ? 1 : -1;
    int across = 0;
    while (across < width && lightest(image.pixel(cornerX + dx * across, 0))) {
        ++across;
    }
    int down = 0;
    while (down < height && lightest(image.pixel(cornerX, down))) {
        ++down;
    }
    int count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            count += lightest(image.pixel(x, y)) ? 1 : 0;
        }
    }
    std::printf("  lightest triangle: %d across the top, %d rows deep, %d pixels in all\n", across,
        down, count);
}

QByteArray encode(const QImage &image, int quality)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(image);
    return data;
}

// JPEG keeps colour at half the resolution and rounds in its own colour space, so the
// decoded face strays from the drawn one by a unit or two, and by how much differs from one
// quality setting to the next. Of the high qualities, the one whose decoded face has the
// smallest steps between neighbours, then the smallest stray, is kept.
QByteArray bestJpeg(const QImage &drawn)
{
    QByteArray best;
    std::pair<int, int> bestScore { 256, 256 };
    for (int quality = 100; quality >= 90; --quality) {
        const QByteArray data = encode(drawn, quality);
        const QImage decoded = QImage::fromData(data, "jpeg");
        int step = 0;
        int stray = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const QRgb p = decoded.pixel(x, y);
                stray = std::max(stray, distance(p, drawn.pixel(x, y)));
                if (x + 1 < width) {
                    step = std::max(step, distance(p, decoded.pixel(x + 1, y)));
                }
                if (y + 1 < height) {
                    step = std::max(step, distance(p, decoded.pixel(x, y + 1)));
                }
            }
        }
        std::printf("    quality %d: steps up to %d, stray up to %d\n", quality, step, stray);
        if (std::pair(step, stray) < bestScore) {
            bestScore = { step, stray };
            best = data;
        }
    }
    return best;
}

bool save(const Gradient &gradient, const QString &path)
{
    const QByteArray data = bestJpeg(draw(gradient));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
        std::fprintf(stderr, "look: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
} // namespace

namespace Faces {
bool write(const QString &dir)
{
    QDir().mkpath(dir);
    const QString normalPath = dir + QStringLiteral("/normal.jpg");
    const QString pressedPath = dir + QStringLiteral("/pressed.jpg");
    const QString disabledPath = dir + QStringLiteral("/disabled.jpg");
    if (!save(normalFace, normalPath) || !save(pressedFace, pressedPath)
        || !save(disabledFace, disabledPath)) {
        return false;
    }

    const QImage normal(normalPath);
    const QImage pressed(pressedPath);
    const QImage disabled(disabledPath);
    bool ok = check(QStringLiteral("normal"), normal,
        { { { 0, 0 }, { 164, 165, 185 } }, { { 156, 0 }, { 200, 200, 200 } },
            { { 0, 60 }, { 126, 128, 167 } }, { { 156, 60 }, { 181, 181, 191 } },
            { { 78, 30 }, { 172, 174, 187 } } },
        { { { 0, 0 }, { 52, 30 } }, { { 0, 0 }, { 103, 60 } } }, 202);
    triangle(normal, width - 1);
    ok = check(QStringLiteral("pressed"), pressed,
             { { { 0, 0 }, { 200, 200, 200 } }, { { 156, 0 }, { 110, 112, 161 } },
                 { { 0, 60 }, { 173, 175, 188 } }, { { 156, 60 }, { 54, 60, 138 } },
                 { { 78, 30 }, { 144, 145, 176 } } },
             { { { 0, 60 }, { 70, 0 } } }, 202)
        && ok;
    triangle(pressed, 0);
    ok = check(QStringLiteral("disabled"), disabled,
             { { { 0, 0 }, { 205, 205, 205 } }, { { 156, 0 }, { 205, 205, 205 } },
                 { { 0, 60 }, { 232, 232, 232 } }, { { 156, 60 }, { 231, 231, 231 } },
                 { { 78, 30 }, { 217, 217, 217 } } },
             {}, 233)
        && ok;
    for (int y = 0; y < height; ++y) {
        int low = 255;
        int high = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb p = disabled.pixel(x, y);
            low = std::min({ low, qRed(p), qGreen(p), qBlue(p) });
            high = std::max({ high, qRed(p), qGreen(p), qBlue(p) });
        }
        if (high - low > 2) {
            std::printf("  disabled row %d is uneven: %d to %d\n", y, low, high);
            ok = false;
        }
    }
    if (!ok) {
        std::fprintf(stderr, "look: a face misses its colours\n");
    }
    return ok;
}
} // namespace Faces
