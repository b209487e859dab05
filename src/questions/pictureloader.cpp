#include "pictureloader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PictureLoader {
namespace {
constexpr qint64 fileHeaderBytes = 14;

// The picture is made here, within the checks below, and Qt decodes into it, so Qt's own
// limit only backs them up should it ever make a picture of its own. The environment can
// raise it.
constexpr int allocationLimitMb = int(maxPixels * 4 / (1024 * 1024));

// The compression field of the info header: 0 none, 1 and 2 run-length, 3 bit fields,
// 4 JPEG, 5 PNG, 6 bit fields with alpha.
constexpr quint32 uncompressed = 0;
constexpr quint32 runLength8 = 1;
constexpr quint32 runLength4 = 2;
constexpr quint32 bitFields = 3;
constexpr quint32 lastKnownCompression = 6;

class Bytes
{
public:
    explicit Bytes(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    qint64 size() const { return m_bytes.size(); }
    quint32 u8(qint64 at) const { return quint8(m_bytes.at(at)); }
    quint32 u16(qint64 at) const { return u8(at) | u8(at + 1) << 8; }
    quint32 u32(qint64 at) const { return u16(at) | u16(at + 2) << 16; }
    qint32 i16(qint64 at) const { return qint16(quint16(u16(at))); }
    qint32 i32(qint64 at) const { return qint32(u32(at)); }

private:
    const QByteArray &m_bytes;
};

// What the checks found: a problem, or the picture that Qt will decode the file into.
struct Header
{
    Problem problem = Problem::none;
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
};

Result failure(Problem problem)
{
    return { QImage(), problem };
}

// The one place that speaks to the system directly. Looking first means a pipe or a device
// is never opened; the descriptor's own status then settles it, whatever changed in between.
// O_NONBLOCK keeps even that open from waiting on a pipe.
Problem openRegularFile(const QString &fileName, QFile &file)
{
    const auto openProblem = [](int error) {
        switch (error) {
        case ENOENT:
        case ENOTDIR:
            return Problem::notFound;
        case ENXIO: // a socket
        case ENODEV:
            return Problem::notAFile;
        default:
            return Problem::unreadable;
        }
    };
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status;
    if (::stat(path.constData(), &status) != 0) {
        return openProblem(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return Problem::notAFile;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return openProblem(errno);
    }
    auto closeFd = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &status) != 0) {
        return Problem::unreadable;
    }
    if (!S_ISREG(status.st_mode)) {
        return Problem::notAFile;
    }
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        return Problem::unreadable;
    }
    closeFd.dismiss();
    return Problem::none;
}

// Walks a run-length stream as Qt's decoder will, without decoding: every run, absolute run
// and jump must stay inside its row and the picture, and the stream must not end inside one.
// Qt leaves off reading once the last row is ended, so a stream that ends there without its
// end-of-bitmap mark is whole; one that ends earlier has lost rows.
bool runsHoldTogether(
    const Bytes &bytes, qint64 at, qint64 end, qint64 width, qint64 rows, quint32 compression)
{
    // Some writers (ImageMagick among them) also encode the padding that ends each row of
    // 8-bit pixels on a 32-bit boundary, as runs of one value. Qt decodes into rows of one
    // byte a pixel that end the same way, and checks a run only against the end of the
    // bottom row: so a run may reach into its row's padding, which shows nowhere, and no
    // further. An absolute run may not: Qt would read only the part that it writes.
    const qint64 paddedWidth = (width + 3) / 4 * 4;
    qint64 x = 0;
    qint64 y = 0;
    // Qt puts a jump that lands at the end of a row on the row's last pixel instead: after
    // one, no run may follow in that row.
    bool jumpedToRowEnd = false;
    while (at < end) {
        if (end - at < 2) {
            return false;
        }
        const qint64 count = bytes.u8(at);
        const qint64 code = bytes.u8(at + 1);
        at += 2;
        if (count > 0) { // a run of count pixels of one value (of two by turns, at 4 bits)
            if (y >= rows || jumpedToRowEnd || x + count > paddedWidth) {
                return false;
            }
            x += count;
        } else if (code > 2) { // an absolute run of code pixels stored in full
            if (y >= rows || jumpedToRowEnd || x + code > width) {
                return false;
            }
            const qint64 stored = compression == runLength4 ? (code + 1) / 2 : code;
            at += stored + stored % 2; // absolute runs end on a 16-bit boundary
            if (at > end) {
                return false;
            }
            x += code;
        } else if (code == 0) { // end of line
            if (y >= rows) {
                return false;
            }
            x = 0;
            ++y;
            jumpedToRowEnd = false;
        } else if (code == 1) { // end of bitmap: the pixels not yet reached are skipped
            return true;
        } else { // a jump right and up, over the pixels in between
            if (end - at < 2) {
                return false;
            }
            x += bytes.u8(at);
            y += bytes.u8(at + 1);
            at += 2;
            if (x > width || y >= rows) {
                return false;
            }
            jumpedToRowEnd = x == width;
        }
    }
    return y == rows;
}

// Qt's BMP reader trusts the headers: it takes the size they claim and reports a file cut
// short as read, leaving the missing rows unwritten. So everything it relies on is checked
// here first: the kind of header, the sizes, and that every row of pixels it will read, or
// every run, lies inside the file. The file-size field is left alone: writers get it wrong,
// and the pixels are checked against the real length.
Header checkHeaders(const Bytes &bytes)
{
    const auto problem = [](Problem found) {
        return Header { found, QSize(), QImage::Format_Invalid };
    };
    if (bytes.size() < 2 || bytes.u16(0) != ('B' | 'M' << 8)) {
        return problem(Problem::notBmp);
    }
    if (bytes.size() < fileHeaderBytes + 4) {
        return problem(Problem::damaged);
    }
    const qint64 pixelOffset = bytes.u32(10);
    const quint32 infoSize = bytes.u32(14);
    // 52 and 56 are real headers, but Qt reads them as the 12-byte one.
    if (infoSize == 52 || infoSize == 56) {
        return problem(Problem::unsupported);
    }
    if (infoSize != 12 && infoSize != 40 && infoSize != 64 && infoSize != 108 && infoSize != 124) {
        return problem(Problem::damaged);
    }
    if (bytes.size() < fileHeaderBytes + infoSize) {
        return problem(Problem::damaged);
    }

    const bool core = infoSize == 12;
    const qint64 width = core ? bytes.i16(18) : bytes.i32(18);
    const qint64 height = core ? bytes.i16(20) : bytes.i32(22);
    const quint32 planes = bytes.u16(core ? 22 : 26);
    const quint32 bitCount = bytes.u16(core ? 24 : 28);
    const quint32 compression = core ? uncompressed : bytes.u32(30);
    const qint64 imageSize = core ? 0 : bytes.u32(34);
    const quint32 colorsUsed = core ? 0 : bytes.u32(46);
    const bool runLength = compression == runLength8 || compression == runLength4;

    if (planes != 1) {
        return problem(Problem::damaged);
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24
        && bitCount != 32) {
        return problem(Problem::damaged);
    }
    if (compression == bitFields) {
        if (bitCount != 16 && bitCount != 32) {
            return problem(Problem::damaged);
        }
    } else if (runLength) {
        // Runs count pixels of one depth, and run from the bottom row up.
        if (bitCount != (compression == runLength8 ? 8u : 4u) || height < 0) {
            return problem(Problem::damaged);
        }
    } else if (compression != uncompressed) {
        // Qt does not decode JPEG, PNG or bit fields with alpha inside a BMP.
        return problem(
            compression <= lastKnownCompression ? Problem::unsupported : Problem::damaged);
    }

    const qint64 rows = qAbs(height);
    if (width <= 0 || rows == 0) {
        return problem(Problem::damaged);
    }
    if (width > maxSide || rows > maxSide || width * rows > maxPixels) {
        return problem(Problem::tooLarge);
    }

    qint64 colors = 0;
    if (bitCount <= 8) {
        colors = colorsUsed ? colorsUsed : 1 << bitCount;
        if (colors > 1 << bitCount) {
            return problem(Problem::damaged);
        }
    }
    // The three masks of bit fields follow a header too short to hold them.
    const qint64 masks = infoSize < 108 && compression == bitFields ? 12 : 0;
    const qint64 headersEnd = fileHeaderBytes + infoSize + masks + colors * (core ? 3 : 4);
    // Qt reads the pixels right after the colour table when the offset points before it.
    if (pixelOffset < headersEnd) {
        return problem(Problem::damaged);
    }
    if (runLength) {
        const qint64 streamEnd = imageSize ? pixelOffset + imageSize : bytes.size();
        if (streamEnd > bytes.size()
            || !runsHoldTogether(bytes, pixelOffset, streamEnd, width, rows, compression)) {
            return problem(Problem::damaged);
        }
    } else {
        const qint64 stride = (width * bitCount + 31) / 32 * 4;
        if (pixelOffset + stride * rows > bytes.size()) {
            return problem(Problem::damaged);
        }
    }

    // The picture Qt would make: one byte a pixel below 16 bits, alpha only from a mask.
    QImage::Format format = QImage::Format_RGB32;
    if (bitCount == 1) {
        format = QImage::Format_Mono;
    } else if (bitCount <= 8) {
        format = QImage::Format_Indexed8;
    } else if (compression == bitFields && infoSize >= 108 && bytes.u32(66) != 0) { // alpha mask
        format = QImage::Format_ARGB32;
    }
    return { Problem::none, QSize(int(width), int(rows)), format };
}

Result decodeBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty()) {
        return failure(Problem::notBmp);
    }
    if (bytes.size() > maxFileBytes) {
        return failure(Problem::tooLarge);
    }
    const Header header = checkHeaders(Bytes(bytes));
    if (header.problem != Problem::none) {
        return failure(header.problem);
    }

    // Qt decodes into a picture handed to it that already has the size and format it
    // would make, so the pixels that runs skip keep the palette's first colour rather than
    // whatever the memory held; and a picture that cannot be made here is a lack of memory,
    // not a fault of the file.
    QImage image(header.size, header.format);
    if (image.isNull()) {
        return failure(Problem::outOfMemory);
    }
    image.fill(0);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    if (!reader.read(&image) || image.isNull()) {
        return failure(Problem::damaged);
    }
    return { image, Problem::none };
}

Result readFile(const QString &fileName)
{
    QFile file;
    if (const Problem problem = openRegularFile(fileName, file); problem != Problem::none) {
        return failure(problem);
    }
    if (file.size() > maxFileBytes) {
        return failure(Problem::tooLarge);
    }
    // The size may be stale (a file still being written): read to the end, one byte past
    // the limit at most.
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()) + 1);
    char chunk[64 * 1024];
    for (;;) {
        const qint64 count = file.read(chunk, sizeof chunk);
        if (count < 0) {
            return failure(Problem::unreadable);
        }
        if (count == 0) {
            break;
        }
        bytes.append(chunk, qsizetype(count));
        if (bytes.size() > maxFileBytes) {
            return failure(Problem::tooLarge);
        }
    }
    return decodeBytes(bytes);
}

QString problemText(Problem problem)
{
    switch (problem) {
    case Problem::none:
        break;
    case Problem::notFound:
        return QStringLiteral("не найден");
    case Problem::notAFile:
        return QStringLiteral("— это не файл");
    case Problem::unreadable:
        return QStringLiteral("не читается");
    case Problem::notBmp:
        return QStringLiteral("пуст или не в формате BMP");
    case Problem::damaged:
        return QStringLiteral("повреждён");
    case Problem::tooLarge:
        return QStringLiteral("слишком велик");
    case Problem::unsupported:
        return QStringLiteral("— неподдерживаемый вид BMP");
    case Problem::outOfMemory:
        return QStringLiteral("— не хватает памяти");
    }
    return QString();
}
} // namespace

void setUp()
{
    QImageReader::setAllocationLimit(allocationLimitMb);
}

// A sound picture too large for the memory left costs the question its picture, not the
// game.
Result load(const QString &fileName)
{
    try {
        return readFile(fileName);
    } catch (const std::bad_alloc &) {
        return failure(Problem::outOfMemory);
    }
}

Result decode(const QByteArray &bytes)
{
    try {
        return decodeBytes(bytes);
    } catch (const std::bad_alloc &) {
        return failure(Problem::outOfMemory);
    }
}

QString message(const QString &fileName, Problem problem)
{
    if (problem == Problem::none) {
        return QString();
    }
    return QStringLiteral("Рисунок «%1»\n%2").arg(fileName, problemText(problem));
}

void reportToStderr(const QString &fileName, Problem problem)
{
    if (problem == Problem::none) {
        return;
    }
    QString folder = QDir::toNativeSeparators(QDir::currentPath());
    if (folder.isEmpty()) {
        folder = QStringLiteral("?"); // the current directory was removed
    }
    const QString line = QStringLiteral("balloteka: рисунок «%1» %2 (папка: %3)\n")
                             .arg(fileName, problemText(problem), folder);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}
} // namespace PictureLoader
