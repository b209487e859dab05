#include "pictureloader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PictureLoader {
namespace {
constexpr qint64 fileHeaderBytes = 14;

// Qt's own limit only backs up the checks below: the environment can raise it.
constexpr int allocationLimitMb = int(maxPixels * 4 / (1024 * 1024));

// The compression field of the info header: 0 none, 1 and 2 run-length, 3 bit fields,
// 4 JPEG, 5 PNG, 6 bit fields with alpha.
constexpr quint32 uncompressed = 0;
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
    quint32 u16(qint64 at) const { return byte(at) | byte(at + 1) << 8; }
    quint32 u32(qint64 at) const { return u16(at) | u16(at + 2) << 16; }
    qint32 i16(qint64 at) const { return qint16(quint16(u16(at))); }
    qint32 i32(qint64 at) const { return qint32(u32(at)); }

private:
    quint32 byte(qint64 at) const { return quint8(m_bytes.at(at)); }

    const QByteArray &m_bytes;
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

// Qt's BMP reader trusts the headers: it allocates what they claim and reports a file cut
// short as read, leaving the missing rows as they were in memory. So everything it relies
// on is checked here first: the kind of header, the sizes, and that every row of pixels it
// will read lies inside the file.
Problem checkHeaders(const Bytes &bytes)
{
    if (bytes.size() < 2 || bytes.u16(0) != ('B' | 'M' << 8)) {
        return Problem::notBmp;
    }
    if (bytes.size() < fileHeaderBytes + 4) {
        return Problem::damaged;
    }
    const quint32 fileSize = bytes.u32(2);
    const qint64 pixelOffset = bytes.u32(10);
    const quint32 infoSize = bytes.u32(14);
    // 52 and 56 are real headers, but Qt reads them as the 12-byte one.
    if (infoSize == 52 || infoSize == 56) {
        return Problem::unsupported;
    }
    if (infoSize != 12 && infoSize != 40 && infoSize != 64 && infoSize != 108 && infoSize != 124) {
        return Problem::damaged;
    }
    if (bytes.size() < fileHeaderBytes + infoSize || fileSize > bytes.size()) {
        return Problem::damaged;
    }

    const bool core = infoSize == 12;
    const qint64 width = core ? bytes.i16(18) : bytes.i32(18);
    const qint64 height = core ? bytes.i16(20) : bytes.i32(22);
    const quint32 planes = bytes.u16(core ? 22 : 26);
    const quint32 bitCount = bytes.u16(core ? 24 : 28);
    const quint32 compression = core ? uncompressed : bytes.u32(30);
    const quint32 colorsUsed = core ? 0 : bytes.u32(46);

    if (planes != 1) {
        return Problem::damaged;
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24
        && bitCount != 32) {
        return Problem::damaged;
    }
    if (compression == bitFields) {
        if (bitCount != 16 && bitCount != 32) {
            return Problem::damaged;
        }
    } else if (compression != uncompressed) {
        // Qt's run-length decoder leaves the pixels that the runs skip as they were in
        // memory, so compressed files are refused whatever their length; so are the
        // kinds Qt does not decode at all (JPEG, PNG, alpha bit fields).
        return compression <= lastKnownCompression ? Problem::unsupported : Problem::damaged;
    }

    const qint64 rows = qAbs(height);
    if (width <= 0 || rows == 0) {
        return Problem::damaged;
    }
    if (width > maxSide || rows > maxSide || width * rows > maxPixels) {
        return Problem::tooLarge;
    }

    qint64 colors = 0;
    if (bitCount <= 8) {
        colors = colorsUsed ? colorsUsed : 1 << bitCount;
        if (colors > 1 << bitCount) {
            return Problem::damaged;
        }
    }
    // The three masks of bit fields follow a header too short to hold them.
    const qint64 masks = infoSize < 108 && compression == bitFields ? 12 : 0;
    const qint64 headersEnd = fileHeaderBytes + infoSize + masks + colors * (core ? 3 : 4);
    const qint64 stride = (width * bitCount + 31) / 32 * 4;
    // Qt reads the pixels right after the colour table when the offset points before it.
    if (pixelOffset < headersEnd || pixelOffset + stride * rows > bytes.size()) {
        return Problem::damaged;
    }
    return Problem::none;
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
    }
    return QString();
}
} // namespace

void setUp()
{
    QImageReader::setAllocationLimit(allocationLimitMb);
}

Result load(const QString &fileName)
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
    return decode(bytes);
}

Result decode(const QByteArray &bytes)
{
    if (bytes.isEmpty()) {
        return failure(Problem::notBmp);
    }
    if (bytes.size() > maxFileBytes) {
        return failure(Problem::tooLarge);
    }
    if (const Problem problem = checkHeaders(Bytes(bytes)); problem != Problem::none) {
        return failure(problem);
    }

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return failure(Problem::damaged);
    }
    return { image, Problem::none };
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
