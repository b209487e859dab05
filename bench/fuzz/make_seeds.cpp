// Writes the fuzzer's seed corpus into the folder given: small BMPs of the kinds the loader
// reads, and the bad cases it must refuse (empty, not a BMP, truncated, lying headers, runs
// that overrun).
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>

#include <cstdio>

namespace {
// QImage::save writes through the buffer straight into the byte array, so the headers are those of
// Qt's own BMP writer and agree with the pixels behind them. The broken seeds in main() start from
// such a file and then spoil one thing in it.
QByteArray bmp(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// These bytes go out under a .bmp name like every other seed, so the name and the content
// disagree.
QByteArray png()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    return bytes;
}

QImage picture(QImage::Format format)
{
    // Seven pixels a row make the row padding matter: at 24 bits a row has 21 bytes of pixels and
    // is padded to 24, at 8 bits 7 are padded to 8.
    QImage image(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // No channel passes 255: the largest values are 6 * 36 = 216, 4 * 50 = 200 and (6 + 4)
            // * 20 = 200.
            image.setPixel(x, y, qRgb(x * 36, y * 50, (x + y) * 20));
        }
    }
    return image.convertToFormat(format);
}

// Overwrites four bytes in place, low byte first whatever the host's byte order. It neither grows
// the array nor checks it, so at + 4 must not exceed its size.
void put32(QByteArray &bytes, int at, qint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// A BMP with only its file and info headers, claiming whatever the caller sets.
QByteArray headersOnly(qint32 width, qint32 height, quint16 bits, quint32 compression)
{
    // 14 bytes of file header and 40 of info header. Fields not set below stay zero, among them
    // the image size at 34 and the colour count at 46.
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, 54);
    put32(bytes, 10, 54);
    put32(bytes, 14, 40);
    put32(bytes, 18, width);
    put32(bytes, 22, height);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(bits, bytes.data() + 28);
    put32(bytes, 30, qint32(compression));
    return bytes;
}

// A run-length picture of four colours holding the runs given, which start at the bottom row.
QByteArray runLength(qint32 width, qint32 height, quint16 bits, const QByteArray &runs)
{
    QByteArray bytes = headersOnly(width, height, bits, bits == 8 ? 1 : 2);
    put32(bytes, 34, qint32(runs.size()));
    put32(bytes, 46, 4);
    bytes += QByteArray::fromHex("00000000ffffff000000ff0000ff0000");
    // Taken after the palette and before the runs, so it is the offset of the first run: 54 + 16 =
    // 70.
    put32(bytes, 10, qint32(bytes.size()));
    bytes += runs;
    // The file size has to wait until the runs are in; with six bytes of runs it is 76.
    put32(bytes, 2, qint32(bytes.size()));
    return bytes;
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    // Makes the folder itself along with any missing parents; an existing one is fine.
    folder.mkpath(QStringLiteral("."));

    // Each name becomes a file name. The sizes aim at arithmetic limits: 60000 * 60000 is
    // 3,600,000,000, more than a signed 32-bit integer holds, and the lowest 32-bit height has no
    // positive counterpart.
    QList<std::pair<QString, QByteArray>> seeds {
        { QStringLiteral("rgb24"), bmp(picture(QImage::Format_RGB888)) },
        { QStringLiteral("rgb32"), bmp(picture(QImage::Format_RGB32)) },
        { QStringLiteral("indexed8"), bmp(picture(QImage::Format_Indexed8)) },
        { QStringLiteral("mono"), bmp(picture(QImage::Format_Mono)) },
        { QStringLiteral("empty"), QByteArray() },
        { QStringLiteral("text"), QByteArrayLiteral("not a picture at all\n") },
        { QStringLiteral("magic-only"), QByteArrayLiteral("BM") },
        { QStringLiteral("png-renamed"), png() },
        { QStringLiteral("huge-width"), headersOnly(1 << 30, 1, 24, 0) },
        { QStringLiteral("square-4096"), headersOnly(4096, 4096, 32, 0) + QByteArray(4, '\0') },
        { QStringLiteral("huge-both"), headersOnly(60000, 60000, 24, 0) },
        { QStringLiteral("negative-width"), headersOnly(-7, 5, 24, 0) },
        { QStringLiteral("top-down"), headersOnly(7, -5, 24, 0) },
        { QStringLiteral("int-min-height"), headersOnly(7, qint32(0x80000000u), 24, 0) },
        { QStringLiteral("zero-size"), headersOnly(0, 0, 24, 0) },
        { QStringLiteral("bits-7"), headersOnly(7, 5, 7, 0) },
        { QStringLiteral("rle8"), headersOnly(7, 5, 8, 1) },
        { QStringLiteral("rle4"), headersOnly(7, 5, 4, 2) },
        // Runs, an absolute run, an end of line, a jump within the row and one across rows,
        // and the end of the bitmap.
        { QStringLiteral("rle8-runs"),
            runLength(7, 5, 8,
                QByteArray::fromHex(
                    "0701 0000 000302030100 0000 00020100 0202 00020201 0103 0001")) },
        { QStringLiteral("rle4-runs"),
            runLength(7, 5, 4,
                QByteArray::fromHex(
                    "0712 0000 000512312000 0000 00020100 0232 00020201 0113 0001")) },
        // The second run of the bottom row goes past its end.
        { QStringLiteral("rle8-overrun"),
            runLength(7, 5, 8, QByteArray::fromHex("0501 0302 0001")) },
        { QStringLiteral("bitfields"), headersOnly(7, 5, 16, 3) },
        { QStringLiteral("jpeg-inside"), headersOnly(7, 5, 24, 4) },
    };
    QByteArray truncated = bmp(picture(QImage::Format_RGB888));
    // The five padded rows take 120 bytes, so 100 remain while the headers still promise all of
    // them.
    truncated.chop(20);
    seeds.append({ QStringLiteral("truncated"), truncated });
    QByteArray badOffset = bmp(picture(QImage::Format_RGB888));
    put32(badOffset, 10, 0x7fffffff);
    seeds.append({ QStringLiteral("bad-offset"), badOffset });
    QByteArray bigPalette = bmp(picture(QImage::Format_Indexed8));
    // At four bytes an entry, this colour count overflows 32-bit arithmetic.
    put32(bigPalette, 46, 0x7fffffff);
    seeds.append({ QStringLiteral("palette-count"), bigPalette });
    // 26 bytes are the file header and the older 12-byte info header, whose size is then written
    // at 14.
    QByteArray coreHeader = headersOnly(7, 5, 24, 0).left(26);
    put32(coreHeader, 14, 12);
    seeds.append({ QStringLiteral("core-header"), coreHeader });

    for (const auto &[name, bytes] : std::as_const(seeds)) {
        QFile file(folder.filePath(name + QStringLiteral(".bmp")));
        // Opening for writing empties an existing file, so a second run replaces the seeds. The
        // empty seed passes too, as zero bytes written equals its size. A failure stops the run
        // and leaves the files already written.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
