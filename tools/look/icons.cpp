#include "icons.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineF>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// The standard 16-colour palette, in its usual order.
enum Colour : int {
    black,
    maroon,
    green,
    olive,
    navy,
    purple,
    teal,
    silver,
    grey,
    red,
    lime,
    yellow,
    blue,
    fuchsia,
    aqua,
    white
};
constexpr int transparent = -1;

constexpr std::array<QRgb, 16> palette { qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0),
    qRgb(128, 128, 0), qRgb(0, 0, 128), qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255),
    qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255) };

// One square image of palette indexes, transparent where the index is negative.
struct Bitmap
{
    explicit Bitmap(int size)
        : size(size)
        , pixels(std::size_t(size * size), transparent)
    {
    }

    int &at(int x, int y) { return pixels[std::size_t(y * size + x)]; }
    int at(int x, int y) const { return pixels[std::size_t(y * size + x)]; }

    int size;
    std::vector<int> pixels;
};

// Fills each pixel whose centre passes the test; x and y are the centre's coordinates.
void fill(Bitmap &bitmap, int colour, const std::function<bool(double, double)> &inside)
{
    for (int y = 0; y < bitmap.size; ++y) {
        for (int x = 0; x < bitmap.size; ++x) {
            if (inside(x + 0.5, y + 0.5)) {
                bitmap.at(x, y) = colour;
            }
        }
    }
}

// --- Board icon -------------------------------------------------------------------------

// A stroke of the line figure: a segment with a core of width 2 * core, a black outline
// one pixel wide around it, and, on the side that side's sign picks, a one-pixel band of
// shading between core and outline.
struct Stroke
{
    QLineF line;
    int shading = transparent;
    int side = 0;
};

struct Figure
{
    std::vector<Stroke> strokes;
    int core;
    double coreRadius;
    double outlineRadius;
};

Bitmap drawFigure(int size, const Figure &figure)
{
    Bitmap bitmap(size);
    // Later layers cover earlier ones: all outlines, then all shading, then all cores, so
    // that crossing strokes join instead of cutting each other.
    enum Layer { outline, shade, core };
    std::vector<int> layer(std::size_t(size * size), -1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            int best = -1;
            int colour = transparent;
            for (const Stroke &stroke : figure.strokes) {
                const QPointF a = stroke.line.p1();
                const QPointF d = stroke.line.p2() - a;
                const double length2 = QPointF::dotProduct(d, d);
                const double along = QPointF::dotProduct(p - a, d) / length2;
                const double t = std::clamp(along, 0.0, 1.0);
                const QPointF q = a + t * d;
                const double distance = std::hypot(p.x() - q.x(), p.y() - q.y());
                const double cross = d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x());
                // Shading runs along the stroke only, never round its ends.
                const bool shadedSide = stroke.shading != transparent && along > 0 && along < 1
                    && (cross > 0 ? 1 : -1) == stroke.side;
                const double shadeRadius = figure.coreRadius + (shadedSide ? 1.0 : 0.0);
                int here = -1;
                int hereColour = transparent;
                if (distance <= figure.coreRadius) {
                    here = core;
                    hereColour = figure.core;
                } else if (distance <= shadeRadius) {
                    here = shade;
                    hereColour = stroke.shading;
                } else if (distance <= figure.outlineRadius + (shadedSide ? 1.0 : 0.0)) {
                    here = outline;
                    hereColour = black;
                }
                if (here > best) {
                    best = here;
                    colour = hereColour;
                }
            }
            bitmap.at(x, y) = colour;
        }
    }
    return bitmap;
}

// An hourglass-like line figure: a bar across the top; from its ends two strokes that
// cross at the centre and run on to the bottom corners; from just above the crossing two
// strokes out to the side edges a little below mid-height, then down the edges.
std::vector<Stroke> hourglass(
    double n, double margin, double crossing, double shoulder, int shadingA, int shadingB)
{
    const double lo = margin;
    const double hi = n - margin;
    const double mid = n / 2;
    return {
        { QLineF(lo, lo, hi, lo) },
        { QLineF(lo, lo, hi, hi), shadingA, 1 },
        { QLineF(hi, lo, lo, hi), shadingB, -1 },
        { QLineF(mid, crossing, lo, shoulder), shadingB, -1 },
        { QLineF(mid, crossing, hi, shoulder), shadingA, 1 },
        { QLineF(lo, shoulder, lo, hi) },
        { QLineF(hi, shoulder, hi, hi) },
    };
}

Bitmap boardIcon32()
{
    return drawFigure(32, { hourglass(32, 3, 13, 19, grey, silver), white, 1.0, 1.75 });
}

Bitmap boardIcon16()
{
    return drawFigure(
        16, { hourglass(16, 1.5, 6.5, 10.5, transparent, transparent), silver, 0.5, 1.1 });
}

// --- Question icon ----------------------------------------------------------------------

struct QuestionMark
{
    QPointF hookCentre;
    double outer;
    double inner;
    double stemTop;
    double stemBottom;
    double stemLeftTop;
    double stemLeftBottom;
    double stemWidth;
    QRectF dot;
};

Bitmap questionIcon(int size, const QuestionMark &mark)
{
    Bitmap bitmap(size);
    const double c = size / 2.0;
    fill(bitmap, green, [c](double x, double y) { return std::hypot(x - c, y - c) < c; });
    // The rim: every disc pixel with a side open to the outside.
    Bitmap disc = bitmap;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (disc.at(x, y) == transparent) {
                continue;
            }
            const auto outside = [&](int u, int v) {
                return u < 0 || v < 0 || u >= size || v >= size || disc.at(u, v) == transparent;
            };
            if (outside(x - 1, y) || outside(x + 1, y) || outside(x, y - 1) || outside(x, y + 1)) {
                bitmap.at(x, y) = black;
            }
        }
    }
    const QPointF h = mark.hookCentre;
    fill(bitmap, white, [&](double x, double y) {
        const double r = std::hypot(x - h.x(), y - h.y());
        const bool ring = r < mark.outer && r >= mark.inner;
        // The hook: the ring's upper half, and its right side down to where the stem leaves.
        const bool hook = ring && (y <= h.y() || (x >= h.x() && y - h.y() <= 1.2 * (x - h.x())));
        const double f = (y - mark.stemTop) / (mark.stemBottom - mark.stemTop);
        const double left = mark.stemLeftTop + f * (mark.stemLeftBottom - mark.stemLeftTop);
        const bool stem = f >= 0 && f <= 1 && x >= left && x < left + mark.stemWidth;
        const QPointF d = mark.dot.center();
        const bool dot
            = std::hypot((x - d.x()) / mark.dot.width(), (y - d.y()) / mark.dot.height()) < 0.5;
        return hook || stem || dot;
    });
    return bitmap;
}

Bitmap questionIcon32()
{
    return questionIcon(32, { { 16, 10.5 }, 7.2, 1.5, 12, 21, 16, 13, 6, { 12, 22, 8, 8 } });
}

Bitmap questionIcon16()
{
    return questionIcon(16, { { 8, 5 }, 3.3, 1.3, 7, 10, 8, 7, 2, { 7, 12, 2, 2 } });
}

// --- The icon file ----------------------------------------------------------------------

void put16(QByteArray &out, quint16 v)
{
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void put32(QByteArray &out, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

// A device-independent bitmap as an icon holds it: the header with the height doubled
// (colour rows and mask rows), the palette, the 4-bit colour rows and the 1-bit mask rows
// (1 where transparent), each row padded to 4 bytes and stored bottom-up.
QByteArray iconImage(const Bitmap &bitmap)
{
    const int n = bitmap.size;
    const int colourRow = ((n * 4 + 31) / 32) * 4;
    const int maskRow = ((n + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(n));
    put32(out, quint32(2 * n));
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);
    put32(out, quint32((colourRow + maskRow) * n));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (QRgb c : palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < n; ++x) {
            const int index = std::max(bitmap.at(x, y), 0);
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.append(row);
    }
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < n; ++x) {
            if (bitmap.at(x, y) == transparent) {
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
    return out;
}

QByteArray iconFile(const std::vector<Bitmap> &bitmaps)
{
    std::vector<QByteArray> images;
    for (const Bitmap &b : bitmaps) {
        images.push_back(iconImage(b));
    }
    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.append(char(bitmaps[i].size));
        out.append(char(bitmaps[i].size));
        out.append(char(16));
        out.append(char(0));
        put16(out, 1);
        put16(out, 4);
        put32(out, quint32(images[i].size()));
        put32(out, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images) {
        out.append(image);
    }
    return out;
}

QImage toImage(const Bitmap &bitmap)
{
    QImage image(bitmap.size, bitmap.size, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.size; ++y) {
        for (int x = 0; x < bitmap.size; ++x) {
            const int i = bitmap.at(x, y);
            image.setPixel(x, y, i == transparent ? qRgba(0, 0, 0, 0) : palette[std::size_t(i)]);
        }
    }
    return image;
}

// Decodes the written file with the toolkit's own reader and compares it pixel for pixel
// with what was drawn.
bool check(const QString &path, const std::vector<Bitmap> &bitmaps)
{
    bool ok = true;
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        QImageReader reader(path, "ico");
        reader.jumpToImage(int(i));
        const QImage decoded = reader.read().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = toImage(bitmaps[i]);
        if (decoded != drawn) {
            std::fprintf(
                stderr, "look: %s image %zu reads back differently\n", qPrintable(path), i);
            ok = false;
        }
    }
    return ok;
}

bool writeIcon(const QString &path, const std::vector<Bitmap> &bitmaps, const QString &previewDir)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(iconFile(bitmaps)) < 0) {
        std::fprintf(stderr, "look: cannot write %s\n", qPrintable(path));
        return false;
    }
    file.close();
    if (!previewDir.isEmpty()) {
        QDir().mkpath(previewDir);
        for (const Bitmap &b : bitmaps) {
            const QString name = QFileInfo(path).completeBaseName();
            toImage(b)
                .scaled(b.size * 8, b.size * 8)
                .save(QStringLiteral("%1/%2-%3.png").arg(previewDir, name).arg(b.size));
        }
    }
    return check(path, bitmaps);
}
} // namespace

namespace Icons {
bool write(const QString &dir, const QString &previewDir)
{
    QDir().mkpath(dir);
    const bool board = writeIcon(
        dir + QStringLiteral("/board.ico"), { boardIcon32(), boardIcon16() }, previewDir);
    const bool question = writeIcon(
        dir + QStringLiteral("/question.ico"), { questionIcon32(), questionIcon16() }, previewDir);
    return board && question;
}
} // namespace Icons
