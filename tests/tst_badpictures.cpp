// Reading question pictures: every kind of bad file gives its problem and a message naming
// it, at once and without a large allocation; good BMPs of every depth and kind load pixel for
// pixel, and a sound file that finds no memory costs only its picture.
#include "questions/pictureloader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using PictureLoader::Problem;

// Stands outside every namespace because the macro specialises a Qt template; the enum can then be
// a column of the test tables.
Q_DECLARE_METATYPE(PictureLoader::Problem)

namespace PictureLoader {
char *toString(Problem problem)
{
    static const char *const names[] = { "none", "notFound", "notAFile", "unreadable", "notBmp",
        "damaged", "tooLarge", "unsupported", "outOfMemory" };
    return qstrdup(names[int(problem)]);
}
} // namespace PictureLoader

namespace {
// A BMP file put together field by field, so that a test can write any header it likes.
struct Bmp
{
    qint32 width = 0;
    qint32 height = 0; // negative for rows stored top row first
    quint16 bits = 24;
    quint32 infoSize = 40;
    quint32 compression = 0;
    QList<QRgb> palette;
    QList<quint32> masks; // inside a header of 108 or 124 bytes, after one of 40
    QList<QList<quint32>> rows; // top row first: palette indexes, or the stored pixel values
    QByteArray runs; // the pixels of a run-length picture, in place of rows
};

// Low byte first, as BMP stores its numbers: 0x1234 becomes 34 12. Higher bits are dropped.
void put16(QByteArray &bytes, quint32 value)
{
    bytes.append(char(value & 0xff));
    bytes.append(char(value >> 8 & 0xff));
}

void put32(QByteArray &bytes, quint32 value)
{
    put16(bytes, value & 0xffff);
    put16(bytes, value >> 16);
}

// Packs one row the way the file holds it. Palette indexes fill each byte from its highest bits
// down, 24-bit pixels go as blue, green, red, and 16-bit and 32-bit values are stored as given.
QByteArray storedRow(const Bmp &bmp, const QList<quint32> &row)
{
    QByteArray stored;
    if (bmp.bits <= 8) {
        quint32 pending = 0;
        int pendingBits = 0;
        for (const quint32 index : row) {
            // The shift binds tighter than the |, so earlier pixels move up before the new one
            // enters: at 4 bits, 1 and then 2 give 0x12.
            pending = pending << bmp.bits | index;
            pendingBits += bmp.bits;
            if (pendingBits == 8) {
                stored.append(char(pending));
                pending = 0;
                pendingBits = 0;
            }
        }
        // A row ending inside a byte has its bits moved to the top: 1, 0, 0, 0, 1 at 1 bit is
        // 10001, shifted by 3 to 0x88.
        if (pendingBits) {
            stored.append(char(pending << (8 - pendingBits)));
        }
    } else {
        for (const quint32 value : row) {
            if (bmp.bits == 24) {
                stored.append(char(qBlue(value)));
                stored.append(char(qGreen(value)));
                stored.append(char(qRed(value)));
            } else if (bmp.bits == 16) {
                put16(stored, value);
            } else {
                put32(stored, value);
            }
        }
    }
    // BMP rows take a multiple of four bytes: 3 pixels at 24 bits are 9 bytes and get 3 more.
    while (stored.size() % 4) {
        stored.append('\0');
    }
    return stored;
}

bool runLength(const Bmp &bmp)
{
    return bmp.compression == 1 || bmp.compression == 2;
}

QByteArray build(const Bmp &bmp)
{
    QByteArray info;
    put32(info, bmp.infoSize);
    if (bmp.infoSize == 12) {
        put16(info, quint32(bmp.width));
        put16(info, quint32(bmp.height));
        put16(info, 1);
        put16(info, bmp.bits);
    } else {
        put32(info, quint32(bmp.width));
        put32(info, quint32(bmp.height));
        put16(info, 1);
        put16(info, bmp.bits);
        put32(info, bmp.compression);
        // The image size, which may be 0 for uncompressed pixels.
        put32(info, runLength(bmp) ? quint32(bmp.runs.size()) : 0);
        put32(info, 2835);
        put32(info, 2835);
        put32(info, quint32(bmp.palette.size()));
        put32(info, 0);
        // With a 40-byte header the masks follow it; larger headers hold them.
        for (const quint32 mask : bmp.masks) {
            put32(info, mask);
        }
        if (bmp.infoSize > 40) {
            info.append(QByteArray(qsizetype(bmp.infoSize) - info.size(), '\0'));
        }
    }
    QByteArray table;
    for (const QRgb colour : bmp.palette) {
        table.append(char(qBlue(colour)));
        table.append(char(qGreen(colour)));
        table.append(char(qRed(colour)));
        if (bmp.infoSize != 12) {
            table.append('\0');
        }
    }
    QByteArray pixels = bmp.runs;
    for (int i = 0; i < bmp.rows.size(); ++i) {
        const int row = bmp.height < 0 ? i : int(bmp.rows.size()) - 1 - i;
        pixels += storedRow(bmp, bmp.rows.at(row));
    }
    const quint32 offset = quint32(14 + info.size() + table.size());
    QByteArray file("BM");
    put32(file, offset + quint32(pixels.size()));
    put32(file, 0);
    put32(file, offset);
    return file + info + table + pixels;
}

// Works on its own copy and replaces four bytes by four, so the picture passed in stays good and
// nothing after the field moves.
QByteArray patched(QByteArray bytes, int at, quint32 value)
{
    QByteArray field;
    put32(field, value);
    bytes.replace(at, 4, field);
    return bytes;
}

// Offsets of header fields in a file with a 40-byte info header.
constexpr int fileSizeField = 2;
constexpr int pixelOffsetField = 10;
constexpr int infoSizeField = 14;
constexpr int widthField = 18;
constexpr int heightField = 22;
constexpr int planesAndBitsField = 26;
constexpr int compressionField = 30;
constexpr int imageSizeField = 34;

// A good 16 × 16 picture at 24 bits: 54 bytes of headers and 16 rows of 48 bytes.
QByteArray goodPicture()
{
    Bmp bmp;
    bmp.width = 16;
    bmp.height = 16;
    for (int y = 0; y < 16; ++y) {
        QList<quint32> row;
        for (int x = 0; x < 16; ++x) {
            // Red follows the column and green the row, so a picture that is mirrored or upside
            // down gives other colours.
            row.append(qRgb(x * 16, y * 16, 128));
        }
        bmp.rows.append(row);
    }
    return build(bmp);
}

// 4096 × 4096 at 32 bits claimed by a file of a few dozen bytes.
QByteArray lyingHeader()
{
    Bmp bmp;
    bmp.width = 4096;
    bmp.height = 4096;
    bmp.bits = 32;
    // Four pixels are 16 bytes, 70 with the headers, against the 64 MiB that the claimed size
    // would take.
    bmp.rows = { { 0, 0, 0, 0 } };
    return build(bmp);
}

// Bit fields with a header too short to hold the masks, and no masks after it.
QByteArray fieldsWithoutMasks(quint32 infoSize)
{
    Bmp bmp;
    bmp.width = 2;
    bmp.height = 2;
    bmp.bits = 32;
    bmp.infoSize = infoSize;
    // Announces bit fields while the masks stay empty. After a 40-byte header the pixels then
    // begin at once, at 54; a 64-byte header is filled up with zeroes.
    bmp.compression = 3;
    bmp.rows = { { 0, 0 }, { 0, 0 } };
    return build(bmp);
}

// The pieces of a run-length stream, whose rows run from the bottom up.
QByteArray codes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values) {
        bytes.append(char(value));
    }
    return bytes;
}

// A run of count pixels of one value; at 4 bits the value holds two pixels that take turns.
QByteArray run(int count, int value)
{
    return codes({ count, value });
}

// An absolute run of count pixels stored one by one (two to a byte at 4 bits), padded to a
// 16-bit word.
QByteArray absolute(int count, std::initializer_list<int> stored)
{
    QByteArray bytes = codes({ 0, count }) + codes(stored);
    if (bytes.size() % 2) {
        bytes.append('\0');
    }
    return bytes;
}

QByteArray jump(int right, int up)
{
    return codes({ 0, 2, right, up });
}

const QByteArray endOfLine = codes({ 0, 0 });
const QByteArray endOfBitmap = codes({ 0, 1 });

// A black and white picture of width × 2 pixels at 8 or 4 bits, holding the runs given.
QByteArray runLengthPicture(int bits, const QByteArray &runs, int width = 4)
{
    Bmp bmp;
    bmp.width = width;
    bmp.height = 2;
    bmp.bits = quint16(bits);
    bmp.compression = bits == 8 ? 1 : 2;
    bmp.palette = { qRgb(0, 0, 0), qRgb(255, 255, 255) };
    bmp.runs = runs;
    return build(bmp);
}

// Sound in its own format, so that only its not being a BMP can get it refused.
QByteArray pngPicture()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// AddressSanitizer reserves terabytes of address space for itself and aborts when it
// cannot have more, so a limit on the address space cannot stand in for the memory running
// out under it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool underAddressSanitizer = true;
#else
constexpr bool underAddressSanitizer = false;
#endif
#else
constexpr bool underAddressSanitizer = false;
#endif

qint64 addressSpaceInUse()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    return statm.readAll().split(' ').first().toLongLong() * ::sysconf(_SC_PAGESIZE);
}

// While it lives, the process can take only so much more address space than it holds now:
// an allocation past that fails as it would with the memory used up.
class AddressSpaceMargin
{
public:
    explicit AddressSpaceMargin(qint64 margin)
    {
        ::getrlimit(RLIMIT_AS, &m_saved);
        const qint64 inUse = addressSpaceInUse();
        rlimit lowered = m_saved;
        lowered.rlim_cur = qMin(rlim_t(inUse + margin), m_saved.rlim_max);
        m_set = inUse > 0 && ::setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~AddressSpaceMargin() { ::setrlimit(RLIMIT_AS, &m_saved); }
    AddressSpaceMargin(const AddressSpaceMargin &) = delete;
    AddressSpaceMargin &operator=(const AddressSpaceMargin &) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_saved;
    bool m_set = false;
};

// How a row's file comes to be.
enum class Made { nothing, file, folder, fifo, unreadable, oversized };
} // namespace

Q_DECLARE_METATYPE(Made)

class TestBadPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void badFiles_data();
    void badFiles();
    void lyingHeaderUnderRaisedQtLimit();
    void goodPictures_data();
    void goodPictures();
    void writtenByQt();
    void loadsFromTheCurrentDirectory();
    void largestFileIsRead();
    void outOfMemory_data();
    void outOfMemory();
    void messages_data();
    void messages();
    void standardErrorLine();

private:
    // Holds the files the tests make and deletes them all when the test object goes.
    QTemporaryDir m_dir;
    QString m_previousDirectory;
    // A member because QTest calls badFiles() afresh for each row, and a local count would start
    // again.
    int m_rows = 0;
};

void TestBadPictures::initTestCase()
{
    // Qt reads this once, at its first look at the limit, and lets it override any limit
    // set in code: raised this far, only the loader's own checks stand between a lying
    // header and its allocation, in every test of this suite.
    qputenv("QT_IMAGEIO_MAXALLOC", "1000000");
    PictureLoader::setUp();
    QCOMPARE(QImageReader::allocationLimit(), 1000000);

    QVERIFY(m_dir.isValid());
    m_previousDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestBadPictures::cleanupTestCase()
{
    // Steps out of the temporary folder before m_dir removes it.
    QDir::setCurrent(m_previousDirectory);
}

void TestBadPictures::badFiles_data()
{
    QTest::addColumn<Made>("made");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Problem>("problem");
    const auto row = [](const char *name, Made made, const QByteArray &bytes, Problem problem) {
        QTest::newRow(name) << made << bytes << problem;
    };
    const QByteArray good = goodPicture();
    const QByteArray halfway = good.left(good.size() / 2);
    // Each a file with its size field set to the length it has.
    const auto cut = [](const QByteArray &bytes, qsizetype length) {
        return patched(bytes.left(length), fileSizeField, quint32(length));
    };
    const QByteArray rowsOfEight = run(4, 1) + endOfLine + run(4, 0) + endOfBitmap;
    const QByteArray rle8 = runLengthPicture(8, rowsOfEight);

    row("missing", Made::nothing, {}, Problem::notFound);
    row("folder", Made::folder, {}, Problem::notAFile);
    row("fifo", Made::fifo, {}, Problem::notAFile);
    row("unreadable", Made::unreadable, good, Problem::unreadable);
    row("empty", Made::file, {}, Problem::notBmp);
    row("one byte", Made::file, "B", Problem::notBmp);
    row("PNG renamed", Made::file, pngPicture(), Problem::notBmp);
    row("BM alone", Made::file, "BM", Problem::damaged);
    row("file header only", Made::file, good.left(14), Problem::damaged);
    row("headers only", Made::file, good.left(54), Problem::damaged);
    row("cut off halfway", Made::file, halfway, Problem::damaged);
    row("cut off halfway, file size mended", Made::file, cut(good, halfway.size()),
        Problem::damaged);
    row("one row short, file size mended", Made::file, cut(good, good.size() - 48),
        Problem::damaged);
    row("one byte short, file size mended", Made::file, cut(good, good.size() - 1),
        Problem::damaged);
    row("absurd width", Made::file, patched(good, widthField, 1000000), Problem::tooLarge);
    row("absurd height", Made::file, patched(good, heightField, 1000000), Problem::tooLarge);
    row("most negative height", Made::file, patched(good, heightField, 0x80000000u),
        Problem::tooLarge);
    row("too many pixels", Made::file, patched(patched(good, widthField, 8192), heightField, 4096),
        Problem::tooLarge);
    row("larger than the maximum", Made::oversized, good, Problem::tooLarge);
    row("negative width", Made::file, patched(good, widthField, quint32(-16)), Problem::damaged);
    row("zero width", Made::file, patched(good, widthField, 0), Problem::damaged);
    row("zero height", Made::file, patched(good, heightField, 0), Problem::damaged);
    row("lying header", Made::file, lyingHeader(), Problem::damaged);
    row("pixels inside the headers", Made::file, patched(good, pixelOffsetField, 20),
        Problem::damaged);
    row("seven bits", Made::file, patched(good, planesAndBitsField, 1 | 7 << 16), Problem::damaged);
    row("two planes", Made::file, patched(good, planesAndBitsField, 2 | 24 << 16),
        Problem::damaged);
    row("unknown header size", Made::file, patched(good, infoSizeField, 41), Problem::damaged);
    row("unknown compression", Made::file, patched(good, compressionField, 99), Problem::damaged);
    row("bit fields without masks, 40-byte header", Made::file, fieldsWithoutMasks(40),
        Problem::damaged);
    row("bit fields without masks, 64-byte header", Made::file, fieldsWithoutMasks(64),
        Problem::damaged);
    row("header size 52", Made::file, patched(good, infoSizeField, 52), Problem::unsupported);
    row("header size 56", Made::file, patched(good, infoSizeField, 56), Problem::unsupported);
    row("JPEG inside", Made::file, patched(good, compressionField, 4), Problem::unsupported);

    row("RLE8, a run past the row", Made::file,
        runLengthPicture(8, run(3, 1) + run(2, 1) + endOfBitmap), Problem::damaged);
    row("RLE8, an absolute run past the row", Made::file,
        runLengthPicture(8, run(2, 1) + absolute(3, { 1, 0, 1 }) + endOfBitmap), Problem::damaged);
    row("RLE4, a run past the row", Made::file, runLengthPicture(4, run(5, 0x10) + endOfBitmap),
        Problem::damaged);
    row("RLE4, an absolute run past the row", Made::file,
        runLengthPicture(4, run(2, 0x11) + absolute(3, { 0x10, 0x10 }) + endOfBitmap),
        Problem::damaged);
    // Five pixels wide, a row of 8 bits has three of padding.
    row("RLE8, a run past the row's padding", Made::file,
        runLengthPicture(8, run(5, 1) + run(4, 0) + endOfBitmap, 5), Problem::damaged);
    row("RLE8, an absolute run into the row's padding", Made::file,
        runLengthPicture(8, run(3, 1) + absolute(3, { 1, 0, 1 }) + endOfBitmap, 5),
        Problem::damaged);
    row("RLE8, a run after a jump to the row's end", Made::file,
        runLengthPicture(8, run(2, 1) + jump(3, 0) + run(1, 1) + endOfBitmap, 5), Problem::damaged);
    row("RLE8, a row past the picture", Made::file,
        runLengthPicture(8, run(4, 1) + endOfLine + run(4, 0) + endOfLine + run(1, 1)),
        Problem::damaged);
    row("RLE8, a jump past the row", Made::file,
        runLengthPicture(8, run(2, 1) + jump(3, 0) + endOfBitmap), Problem::damaged);
    row("RLE8, a jump past the picture", Made::file, runLengthPicture(8, jump(1, 2) + endOfBitmap),
        Problem::damaged);
    row("RLE8, cut off in a run", Made::file,
        runLengthPicture(8, run(4, 1) + endOfLine + codes({ 4 })), Problem::damaged);
    row("RLE8, cut off in an absolute run", Made::file,
        runLengthPicture(8, run(4, 1) + endOfLine + absolute(4, { 1, 0, 1, 0 }).left(4)),
        Problem::damaged);
    row("RLE8, cut off in a jump", Made::file, runLengthPicture(8, codes({ 0, 2, 1 })),
        Problem::damaged);
    row("RLE8, rows missing and no end", Made::file,
        runLengthPicture(8, run(4, 1) + endOfLine + run(4, 0)), Problem::damaged);
    row("RLE8, no runs", Made::file, runLengthPicture(8, {}), Problem::damaged);
    row("RLE8, image size beyond the file", Made::file,
        patched(rle8, imageSizeField, quint32(rowsOfEight.size() + 2)), Problem::damaged);
    row("RLE8, image size short of the runs", Made::file, patched(rle8, imageSizeField, 4),
        Problem::damaged);
    row("RLE8, top-down", Made::file, patched(rle8, heightField, quint32(-2)), Problem::damaged);
    row("RLE8 at 4 bits", Made::file, patched(rle8, planesAndBitsField, 1 | 4 << 16),
        Problem::damaged);
    row("RLE4 at 8 bits", Made::file,
        patched(runLengthPicture(4, run(4, 0x10) + endOfBitmap), planesAndBitsField, 1 | 8 << 16),
        Problem::damaged);
}

void TestBadPictures::badFiles()
{
    QFETCH(Made, made);
    QFETCH(QByteArray, bytes);
    QFETCH(Problem, problem);
    if (made == Made::unreadable && ::geteuid() == 0) {
        QSKIP("root reads a file whatever its permissions");
    }
    // Each row has a file of its own.
    const QString fileName = QStringLiteral("bad%1.bmp").arg(++m_rows);
    // Unreadable and oversized files start out as ordinary ones and are changed below.
    switch (made) {
    case Made::nothing:
        break;
    case Made::file:
    case Made::unreadable:
    case Made::oversized:
        QVERIFY(writeFile(fileName, bytes));
        break;
    case Made::folder:
        QVERIFY(QDir().mkdir(fileName));
        break;
    case Made::fifo:
        // Opening a FIFO to read waits for a writer, and none comes here: a loader that simply
        // opened it would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(fileName).constData(), 0600), 0);
        break;
    }
    // Has to follow the writing, since without permissions the file could not be opened for that
    // either.
    if (made == Made::unreadable) {
        QVERIFY(QFile::setPermissions(fileName, QFileDevice::Permissions()));
    }
    if (made == Made::oversized) {
        QVERIFY(QFile::resize(fileName, 16 * 1024 * 1024 + 1));
    }

    const PictureLoader::Result result = PictureLoader::load(fileName);
    QCOMPARE(result.problem, problem);
    QVERIFY(result.image.isNull());
    const QString message = PictureLoader::message(fileName, problem);
    // Compares just the line that names the file; messages() checks the full texts.
    QCOMPARE(message.section(u'\n', 0, 0), QStringLiteral("Рисунок «%1»").arg(fileName));
}

void TestBadPictures::lyingHeaderUnderRaisedQtLimit()
{
    // Qt alone would allocate 64 MiB for this header and report the read as a success.
    QCOMPARE(QImageReader::allocationLimit(), 1000000);
    // decode() gets the bytes from memory, so nothing about a file can get them refused first.
    const PictureLoader::Result result = PictureLoader::decode(lyingHeader());
    QCOMPARE(result.problem, Problem::damaged);
    QVERIFY(result.image.isNull());
}

void TestBadPictures::goodPictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QList<QRgb>>>("expected");

    const QRgb red = qRgb(255, 0, 0);
    const QRgb green = qRgb(0, 255, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb grey = qRgb(128, 128, 128);

    Bmp mono;
    mono.width = 5;
    mono.height = 3;
    mono.bits = 1;
    mono.palette = { white, black };
    mono.rows = { { 1, 0, 0, 0, 1 }, { 0, 1, 0, 1, 0 }, { 0, 0, 1, 0, 0 } };
    QTest::newRow("1 bit") << build(mono)
                           << QList<QList<QRgb>> { { black, white, white, white, black },
                                  { white, black, white, black, white },
                                  { white, white, black, white, white } };

    Bmp nibbles;
    nibbles.width = 3;
    nibbles.height = 2;
    nibbles.bits = 4;
    nibbles.palette = { black, red, green, blue, white, grey, black, black, black, black, black,
        black, black, black, black, qRgb(1, 2, 3) };
    nibbles.rows = { { 1, 2, 3 }, { 4, 5, 15 } };
    QTest::newRow("4 bits") << build(
        nibbles) << QList<QList<QRgb>> { { red, green, blue }, { white, grey, qRgb(1, 2, 3) } };

    Bmp indexed;
    indexed.width = 3;
    indexed.height = 2;
    indexed.bits = 8;
    indexed.palette = { black, red, green, blue };
    indexed.rows = { { 3, 2, 1 }, { 0, 1, 3 } };
    QTest::newRow("8 bits") << build(indexed)
                            << QList<QList<QRgb>> { { blue, green, red }, { black, red, blue } };

    Bmp core = indexed;
    core.infoSize = 12;
    core.palette.resize(256, black);
    QTest::newRow("8 bits, 12-byte header")
        << build(core) << QList<QList<QRgb>> { { blue, green, red }, { black, red, blue } };

    Bmp trueColour;
    trueColour.width = 3;
    trueColour.height = 2;
    trueColour.rows = { { red, green, blue }, { white, grey, qRgb(1, 2, 3) } };
    const QList<QList<QRgb>> trueColourPixels { { red, green, blue },
        { white, grey, qRgb(1, 2, 3) } };
    QTest::newRow("24 bits") << build(trueColour) << trueColourPixels;

    Bmp topDown = trueColour;
    topDown.height = -2;
    QTest::newRow("24 bits, top-down") << build(topDown) << trueColourPixels;

    Bmp wide;
    wide.width = 2;
    wide.height = 2;
    wide.bits = 32;
    wide.rows = { { 0x00ff0000, 0x0000ff00 }, { 0x000000ff, 0x00010203 } };
    QTest::newRow("32 bits") << build(wide)
                             << QList<QList<QRgb>> { { red, green }, { blue, qRgb(1, 2, 3) } };

    // The masks put red in the low byte and blue in the third: the reader must use them.
    Bmp fieldsAfterHeader = wide;
    fieldsAfterHeader.compression = 3;
    fieldsAfterHeader.masks = { 0x000000ff, 0x0000ff00, 0x00ff0000 };
    QTest::newRow("32 bits, bit fields after a 40-byte header") << build(
        fieldsAfterHeader) << QList<QList<QRgb>> { { blue, green }, { red, qRgb(3, 2, 1) } };

    Bmp fields = wide;
    fields.infoSize = 124;
    fields.compression = 3;
    fields.masks = { 0x000000ff, 0x0000ff00, 0x00ff0000, 0 };
    QTest::newRow("32 bits, bit fields, 124-byte header")
        << build(fields) << QList<QList<QRgb>> { { blue, green }, { red, qRgb(3, 2, 1) } };

    QTest::newRow("24 bits, file size beyond the file")
        << patched(build(trueColour), fileSizeField, 1 << 20) << trueColourPixels;
    QTest::newRow("24 bits, negative file size")
        << patched(build(trueColour), fileSizeField, quint32(-16)) << trueColourPixels;

    // Runs of one value, and absolute runs with and without their padding.
    Bmp runs8;
    runs8.width = 5;
    runs8.height = 3;
    runs8.bits = 8;
    runs8.compression = 1;
    runs8.palette = { black, red, green, blue };
    const QByteArray rows8 = run(5, 1) + endOfLine + absolute(4, { 3, 2, 1, 3 }) + run(1, 0)
        + endOfLine + run(2, 2) + absolute(3, { 1, 1, 3 });
    runs8.runs = rows8 + endOfBitmap;
    const QList<QList<QRgb>> runs8Pixels { { green, green, red, red, blue },
        { blue, green, red, blue, black }, { red, red, red, red, red } };
    QTest::newRow("RLE8") << build(runs8) << runs8Pixels;
    QTest::newRow("RLE8, image size 0") << patched(build(runs8), imageSizeField, 0) << runs8Pixels;
    Bmp lastRowEnded = runs8;
    lastRowEnded.runs = rows8 + endOfLine;
    QTest::newRow("RLE8, last row ended, no end of bitmap") << build(lastRowEnded) << runs8Pixels;
    // As ImageMagick writes them: each row's padding encoded too, as a run of one value.
    Bmp paddingEncoded = runs8;
    paddingEncoded.runs = run(5, 1) + run(3, 0) + endOfLine + absolute(4, { 3, 2, 1, 3 })
        + run(1, 0) + run(3, 0) + endOfLine + run(2, 2) + absolute(3, { 1, 1, 3 }) + run(3, 0)
        + endOfBitmap;
    QTest::newRow("RLE8, each row's padding encoded") << build(paddingEncoded) << runs8Pixels;

    // At 4 bits a run's value holds two pixels that take turns.
    Bmp runs4 = nibbles;
    runs4.width = 8;
    runs4.compression = 2;
    runs4.runs
        = run(8, 0x12) + endOfLine + absolute(5, { 0x34, 0x51, 0x20 }) + run(3, 0x45) + endOfBitmap;
    QTest::newRow("RLE4") << build(runs4)
                          << QList<QList<QRgb>> { { blue, white, grey, red, green, white, grey,
                                                      white },
                                 { red, green, red, green, red, green, red, green } };

    // Jumps within a row and across rows, then an early end: every pixel skipped takes the
    // palette's first colour, which differs from every other entry.
    const QRgb first = qRgb(40, 160, 90);
    QList<QRgb> ramp { first };
    for (int i = 1; i < 256; ++i) {
        ramp.append(qRgb(i, i, i));
    }
    for (const int bits : { 8, 4 }) {
        const auto value = [bits](int colour) { return bits == 8 ? colour : colour << 4 | colour; };
        Bmp skips;
        skips.width = 32;
        skips.height = 32;
        skips.bits = quint16(bits);
        skips.compression = bits == 8 ? 1 : 2;
        skips.palette = ramp.first(1 << bits);
        skips.runs = run(32, value(1)) + endOfLine + jump(4, 3) + run(8, value(2)) + jump(10, 0)
            + run(2, value(3)) + endOfBitmap;
        QList<QList<QRgb>> pixels(32, QList<QRgb>(32, first));
        pixels[31].fill(ramp.at(1));
        for (int x = 4; x < 12; ++x) {
            pixels[27][x] = ramp.at(2);
        }
        pixels[27][22] = pixels[27][23] = ramp.at(3);
        QTest::newRow(bits == 8 ? "RLE8, skipped pixels" : "RLE4, skipped pixels")
            << build(skips) << pixels;
    }
}

void TestBadPictures::goodPictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QList<QRgb>>, expected);
    const QSize size(int(expected.first().size()), int(expected.size()));
    {
        // The memory that a picture of this size takes, left holding palette entry 5, which
        // no row expects where a file skips pixels: what it held must not show.
        QImage dirt(size, QImage::Format_Indexed8);
        dirt.fill(5);
    }
    const PictureLoader::Result result = PictureLoader::decode(bytes);
    QCOMPARE(result.problem, Problem::none);
    QCOMPARE(result.image.size(), size);
    for (int y = 0; y < expected.size(); ++y) {
        for (int x = 0; x < expected.at(y).size(); ++x) {
            QCOMPARE(QColor(result.image.pixel(x, y)), QColor(expected.at(y).at(x)));
        }
    }
}

void TestBadPictures::writtenByQt()
{
    QImage original(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            // At most 180 for red and 200 for green, and 176 to 200 for blue, so each part stays
            // within a byte.
            original.setPixel(x, y, qRgb(x * 30, y * 50, 200 - x * y));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(original.save(&buffer, "BMP"));
    const PictureLoader::Result result = PictureLoader::decode(bytes);
    QCOMPARE(result.problem, Problem::none);
    // Images of different formats compare unequal even with the same pixels, so the result is
    // converted first.
    QCOMPARE(result.image.convertToFormat(QImage::Format_RGB32), original);
}

void TestBadPictures::loadsFromTheCurrentDirectory()
{
    QVERIFY(writeFile(QStringLiteral("8.bmp"), goodPicture()));
    const PictureLoader::Result result = PictureLoader::load(QStringLiteral("8.bmp"));
    QCOMPARE(result.problem, Problem::none);
    QCOMPARE(result.image.size(), QSize(16, 16));
    QCOMPARE(QColor(result.image.pixel(0, 0)), QColor(qRgb(0, 0, 128)));
    // Column 15 gives red 15 × 16 = 240 and row 2 green 2 × 16 = 32; upside down, green would be
    // 13 × 16 = 208.
    QCOMPARE(QColor(result.image.pixel(15, 2)), QColor(qRgb(240, 32, 128)));
}

void TestBadPictures::largestFileIsRead()
{
    // 16 MiB exactly: a good picture followed by bytes that no header points at.
    QVERIFY(writeFile(QStringLiteral("largest.bmp"), goodPicture()));
    // The size field still says 822, so a file may be longer than its header states, though not
    // shorter.
    QVERIFY(QFile::resize(QStringLiteral("largest.bmp"), 16 * 1024 * 1024));
    const PictureLoader::Result result = PictureLoader::load(QStringLiteral("largest.bmp"));
    QCOMPARE(result.problem, Problem::none);
    QCOMPARE(result.image.size(), QSize(16, 16));
}

void TestBadPictures::outOfMemory_data()
{
    QTest::addColumn<qint64>("margin");
    QTest::addColumn<Problem>("problem");
    // The picture below takes 15.1 MiB of file, then 20.2 MiB of pixels.
    constexpr qint64 mib = 1024 * 1024;
    constexpr qint64 fileBytes = 54 + 2300 * 2300 * 3;
    constexpr qint64 pixelBytes = 2300 * 2300 * 4;
    QTest::newRow("no room to read the file") << 4 * mib << Problem::outOfMemory;
    QTest::newRow("no room for the pixels") << fileBytes + 8 * mib << Problem::outOfMemory;
    QTest::newRow("room for both") << fileBytes + pixelBytes + 16 * mib << Problem::none;
}

void TestBadPictures::outOfMemory()
{
    if (underAddressSanitizer) {
        QSKIP("AddressSanitizer needs more address space than the limit leaves it");
    }
    QFETCH(qint64, margin);
    QFETCH(Problem, problem);
#ifdef __GLIBC__
    // Every large block then comes from the system and goes back to it when freed, so the
    // margin is what the loader finds, not memory kept from earlier tests.
    QVERIFY(::mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1);
#endif
    {
        QImage sound(2300, 2300, QImage::Format_RGB32);
        sound.fill(qRgb(40, 90, 160));
        QVERIFY(sound.save(QStringLiteral("5.bmp"), "BMP"));
    }

    PictureLoader::Result result;
    {
        const AddressSpaceMargin limit(margin);
        QVERIFY(limit.isSet());
        result = PictureLoader::load(QStringLiteral("5.bmp"));
    }
    QCOMPARE(result.problem, problem);
    QCOMPARE(result.image.isNull(), problem != Problem::none);
    QVERIFY(QFile::remove(QStringLiteral("5.bmp")));
}

void TestBadPictures::messages_data()
{
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("message");
    QTest::newRow("none") << Problem::none << QString();
    QTest::newRow("not found") << Problem::notFound << QStringLiteral("Рисунок «8.bmp»\nне найден");
    QTest::newRow("not a file") << Problem::notAFile
                                << QStringLiteral("Рисунок «8.bmp»\n— это не файл");
    QTest::newRow("unreadable") << Problem::unreadable
                                << QStringLiteral("Рисунок «8.bmp»\nне читается");
    QTest::newRow("not a BMP") << Problem::notBmp
                               << QStringLiteral("Рисунок «8.bmp»\nпуст или не в формате BMP");
    QTest::newRow("damaged") << Problem::damaged << QStringLiteral("Рисунок «8.bmp»\nповреждён");
    QTest::newRow("too large") << Problem::tooLarge
                               << QStringLiteral("Рисунок «8.bmp»\nслишком велик");
    QTest::newRow("unsupported") << Problem::unsupported
                                 << QStringLiteral("Рисунок «8.bmp»\n— неподдерживаемый вид BMP");
    QTest::newRow("out of memory")
        << Problem::outOfMemory << QStringLiteral("Рисунок «8.bmp»\n— не хватает памяти");
}

void TestBadPictures::messages()
{
    QFETCH(Problem, problem);
    QFETCH(QString, message);
    QCOMPARE(PictureLoader::message(QStringLiteral("8.bmp"), problem), message);
}

void TestBadPictures::standardErrorLine()
{
    QTemporaryFile capture;
    QVERIFY(capture.open());
    // Text still in the buffer would otherwise land in the captured file.
    std::fflush(stderr);
    // Keeps the real standard error reachable, because dup2() closes the descriptor it replaces.
    const int saved = ::dup(STDERR_FILENO);
    QVERIFY(saved >= 0);
    ::dup2(capture.handle(), STDERR_FILENO);
    // A failing QVERIFY or QCOMPARE returns at once, so none may stand between the two dup2()
    // calls: standard error would stay redirected.
    PictureLoader::reportToStderr(QStringLiteral("8.bmp"), Problem::notFound);
    // Must come before the descriptor is put back, or buffered text would go to the real standard
    // error.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);

    // The duplicated descriptor shares its position with this file, which therefore stands behind
    // the text just written.
    QVERIFY(capture.seek(0));
    // Symbolic links are resolved, so the expected folder is the real one even if the temporary
    // path leads through a link.
    const QString folder = QDir::toNativeSeparators(QFileInfo(m_dir.path()).canonicalFilePath());
    QCOMPARE(QString::fromUtf8(capture.readAll()),
        QStringLiteral("balloteka: рисунок «8.bmp» не найден (папка: %1)\n").arg(folder));
}

// Runs without a display: the tests work with QImage, which needs no GUI application, and not with
// QPixmap.
QTEST_GUILESS_MAIN(TestBadPictures)
#include "tst_badpictures.moc"
