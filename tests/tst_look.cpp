// The window look: the button faces and window icons as stored in the program's resources,
// the faces the buttons show by state, and the icons the windows carry.
#include "gamefixture.h"
#include "questions/questionbank.h"
#include "widgets/look.h"

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPushButton>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace {
const QSize faceSize(157, 61);

QImage storedFace(const QString &name)
{
    return QImage(QStringLiteral(":/assets/faces/%1.jpg").arg(name));
}

// The largest difference in any channel.
int distance(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
        std::abs(qBlue(a) - qBlue(b)) });
}

bool lightest(QRgb p)
{
    return qRed(p) >= 199 && qGreen(p) >= 199 && qBlue(p) >= 199;
}

QImage storedIcon(const QString &name, int size)
{
    QImageReader reader(QStringLiteral(":/assets/icons/%1.ico").arg(name));
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        if (image.width() == size) {
            return image.convertToFormat(QImage::Format_ARGB32);
        }
    }
    return {};
}

const QRgb transparentPixel = qRgba(0, 0, 0, 0);
const QRgb black = qRgb(0, 0, 0);
const QRgb green = qRgb(0, 128, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb silver = qRgb(192, 192, 192);
const QRgb grey = qRgb(128, 128, 128);

QRgb at(const QImage &icon, int x, int y)
{
    const QRgb p = icon.pixel(x, y);
    return qAlpha(p) == 0 ? transparentPixel : p;
}

int count(const QImage &icon, int y, QRgb colour)
{
    int n = 0;
    for (int x = 0; x < icon.width(); ++x) {
        n += at(icon, x, y) == colour ? 1 : 0;
    }
    return n;
}

bool rowHas(const QImage &icon, int y, QRgb colour)
{
    return count(icon, y, colour) > 0;
}

int leftmost(const QImage &icon, int y, QRgb colour)
{
    for (int x = 0; x < icon.width(); ++x) {
        if (at(icon, x, y) == colour) {
            return x;
        }
    }
    return -1;
}

// The part of a face that a button of this size shows: the face's middle.
QImage middleOf(const QImage &face, QSize size)
{
    return face.copy(QRect(
        QPoint((face.width() - size.width()) / 2, (face.height() - size.height()) / 2), size));
}

// Whether a button shows this face: its four corner pixels, clear of the caption and the
// focus frame, match the face's middle exactly.
bool shows(PushButton *button, const QImage &face)
{
    const QImage shot = button->grab().toImage();
    const QImage expected = middleOf(face, button->size());
    const int w = button->width();
    const int h = button->height();
    for (const QPoint p :
        { QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2) }) {
        if (distance(shot.pixel(p), expected.pixel(p)) > 0) {
            return false;
        }
    }
    return true;
}

int countColour(const QImage &image, QRgb colour, int tolerance)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += distance(image.pixel(x, y), colour) <= tolerance ? 1 : 0;
        }
    }
    return n;
}

// Makes every window of the game: the three boards, the three question windows and the
// surprise window.
void makeEveryWindow(GameFixture &f)
{
    f.board(1)->cmdTour(2)->click();
    f.board(2)->cmdTour(1)->click();
    for (int round = 1; round <= 3; ++round) {
        f.game->hide(f.game->questionWindow(round));
    }
    f.game->hide(f.game->surpriseWindow());
}

QList<ChildWindow *> everyWindow(GameFixture &f)
{
    return { f.board(1), f.board(2), f.board(3), f.questionWindow(1), f.questionWindow(2),
        f.questionWindow(3), f.surpriseWindow() };
}
} // namespace

class TestLook : public QObject
{
    Q_OBJECT
private slots:
    void eachImageIsDecodedOnce();

    void faceFile_data();
    void faceFile();
    void faceColours_data();
    void faceColours();
    void bands_data();
    void bands();
    void lightestTriangle_data();
    void lightestTriangle();
    void smooth_data();
    void smooth();
    void disabledRows();

    void iconFile_data();
    void iconFile();
    void questionIcon32();
    void questionIcon16();
    void boardIcon();

    void faceByState();
    void everyButtonSharesTheFaces();
    void captions();
    void everyCharacterInItsFont();
    void focusIsVisible();
    void windowIcons();
    void iconsOfAWindowMadeAfresh();
};

void TestLook::eachImageIsDecodedOnce()
{
    using Look::Face;
    using Look::Icon;
    // Whatever ran before may have shown any of them already; what has not been shown stays
    // undecoded.
    const int pressedBefore = Look::decodes(Face::pressed);
    const int questionIconBefore = Look::decodes(Icon::question);
    GameFixture f;
    // Board 1 with its 18 buttons: the normal and the disabled face, and the board icon.
    f.board(1)->grab();
    QCOMPARE(Look::decodes(Face::normal), 1);
    QCOMPARE(Look::decodes(Face::disabled), 1);
    QCOMPARE(Look::decodes(Icon::board), 1);
    QCOMPARE(Look::decodes(Face::pressed), pressedBefore);
    QCOMPARE(Look::decodes(Icon::question), questionIconBefore);

    makeEveryWindow(f);
    for (ChildWindow *window : everyWindow(f)) {
        window->grab();
    }
    PushButton *button = f.board(1)->cmdQ(0);
    QTest::mousePress(button, Qt::LeftButton);
    button->grab();
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, -5));
    for (Face face : { Face::normal, Face::pressed, Face::disabled }) {
        QCOMPARE(Look::decodes(face), 1);
    }
    for (Icon icon : { Icon::board, Icon::question }) {
        QCOMPARE(Look::decodes(icon), 1);
    }
}

void TestLook::faceFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("normal") << QStringLiteral("normal");
    QTest::newRow("pressed") << QStringLiteral("pressed");
    QTest::newRow("disabled") << QStringLiteral("disabled");
}

void TestLook::faceFile()
{
    QFETCH(QString, name);
    QImageReader reader(QStringLiteral(":/assets/faces/%1.jpg").arg(name));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage face = reader.read();
    QCOMPARE(face.size(), faceSize);
    // True colour, even for the grey face: three channels, no palette, no transparency.
    QCOMPARE(face.format(), QImage::Format_RGB32);
    QVERIFY(!face.hasAlphaChannel());
}

void TestLook::faceColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    const QPoint topLeft(0, 0);
    const QPoint topRight(156, 0);
    const QPoint bottomLeft(0, 60);
    const QPoint bottomRight(156, 60);
    const QPoint centre(78, 30);
    const auto row = [](const char *name, const char *corner, QPoint at, QColor colour) {
        QTest::addRow("%s %s", name, corner) << QString::fromLatin1(name) << at << colour;
    };
    row("normal", "top left", topLeft, QColor(164, 165, 185));
    row("normal", "top right", topRight, QColor(200, 200, 200));
    row("normal", "bottom left", bottomLeft, QColor(126, 128, 167));
    row("normal", "bottom right", bottomRight, QColor(181, 181, 191));
    row("normal", "centre", centre, QColor(172, 174, 187));
    row("pressed", "top left", topLeft, QColor(200, 200, 200));
    row("pressed", "top right", topRight, QColor(110, 112, 161));
    row("pressed", "bottom left", bottomLeft, QColor(173, 175, 188));
    row("pressed", "bottom right", bottomRight, QColor(54, 60, 138));
    row("pressed", "centre", centre, QColor(144, 145, 176));
    row("disabled", "top left", topLeft, QColor(205, 205, 205));
    row("disabled", "top right", topRight, QColor(205, 205, 205));
    row("disabled", "bottom left", bottomLeft, QColor(232, 232, 232));
    row("disabled", "bottom right", bottomRight, QColor(231, 231, 231));
    row("disabled", "centre", centre, QColor(217, 217, 217));
}

void TestLook::faceColours()
{
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    const QImage face = storedFace(name);
    // JPEG keeps a colour within a few units.
    QVERIFY2(distance(face.pixel(at), colour.rgb()) <= 3,
        qPrintable(QColor(face.pixel(at)).name() + QStringLiteral(" for ") + colour.name()));
}

void TestLook::bands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // The normal face's bands run down to the right at 30 degrees, the pressed face's up to
    // the right at 40.
    QTest::newRow("normal (52, 30)") << QStringLiteral("normal") << QPoint(0, 0) << QPoint(52, 30);
    QTest::newRow("normal (103, 60)")
        << QStringLiteral("normal") << QPoint(0, 0) << QPoint(103, 60);
    QTest::newRow("pressed (70, 0)") << QStringLiteral("pressed") << QPoint(0, 60) << QPoint(70, 0);
}

void TestLook::bands()
{
    QFETCH(QString, name);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    const QImage face = storedFace(name);
    QVERIFY(distance(face.pixel(from), face.pixel(to)) <= 2);
    // Across the bands the colour moves on.
    QVERIFY(distance(face.pixel(from), face.pixel(QPoint(to.x(), from.y()))) >= 5);
}

void TestLook::lightestTriangle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("cornerX");
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("rows");
    QTest::newRow("normal, top right") << QStringLiteral("normal") << 156 << 18 << 12;
    QTest::newRow("pressed, top left") << QStringLiteral("pressed") << 0 << 17 << 14;
}

void TestLook::lightestTriangle()
{
    QFETCH(QString, name);
    QFETCH(int, cornerX);
    QFETCH(int, across);
    QFETCH(int, rows);
    const QImage face = storedFace(name);
    const int dx = cornerX == 0 ? 1 : -1;

    // Nowhere is the face lighter than (200, 200, 200), give or take JPEG's two units.
    int lightestChannel = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const QRgb p = face.pixel(x, y);
            lightestChannel = std::max({ lightestChannel, qRed(p), qGreen(p), qBlue(p) });
            // Every pixel of the lightest colour lies in the triangle's corner.
            if (lightest(p)) {
                QVERIFY2(y < rows + 4 && std::abs(x - cornerX) < across + 5,
                    qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(lightestChannel <= 202);

    int measuredAcross = 0;
    while (lightest(face.pixel(cornerX + dx * measuredAcross, 0))) {
        ++measuredAcross;
    }
    int measuredRows = 0;
    while (lightest(face.pixel(cornerX, measuredRows))) {
        ++measuredRows;
    }
    QVERIFY2(std::abs(measuredAcross - across) <= 4, qPrintable(QString::number(measuredAcross)));
    QVERIFY2(std::abs(measuredRows - rows) <= 2, qPrintable(QString::number(measuredRows)));
    // A triangle: its edge runs along a band, so it is narrower further down.
    int acrossLower = 0;
    while (lightest(face.pixel(cornerX + dx * acrossLower, measuredRows / 2))) {
        ++acrossLower;
    }
    QVERIFY(acrossLower > 0 && acrossLower < measuredAcross);
}

void TestLook::smooth_data()
{
    faceFile_data();
}

void TestLook::smooth()
{
    QFETCH(QString, name);
    const QImage face = storedFace(name);
    int step = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (x + 1 < face.width()) {
                step = std::max(step, distance(face.pixel(x, y), face.pixel(x + 1, y)));
            }
            if (y + 1 < face.height()) {
                step = std::max(step, distance(face.pixel(x, y), face.pixel(x, y + 1)));
            }
        }
    }
    // No border, bevel, pattern or text: each of those would be a step.
    QVERIFY2(step <= 4, qPrintable(QString::number(step)));
}

void TestLook::disabledRows()
{
    const QImage face = storedFace(QStringLiteral("disabled"));
    double previous = 0;
    for (int y = 0; y < face.height(); ++y) {
        int low = 255;
        int high = 0;
        double sum = 0;
        for (int x = 0; x < face.width(); ++x) {
            const QRgb p = face.pixel(x, y);
            low = std::min({ low, qRed(p), qGreen(p), qBlue(p) });
            high = std::max({ high, qRed(p), qGreen(p), qBlue(p) });
            sum += qGreen(p);
        }
        // Neutral grey, even along the row.
        QVERIFY2(high - low <= 2, qPrintable(QStringLiteral("row %1").arg(y)));
        const double mean = sum / face.width();
        // From (205, 205, 205) at the top to (231, 231, 231) at the bottom, evenly.
        const double expected = 205 + 26.0 * y / 60;
        QVERIFY2(std::abs(mean - expected) <= 2, qPrintable(QStringLiteral("row %1").arg(y)));
        QVERIFY(mean >= previous - 0.5);
        previous = mean;
    }
}

void TestLook::iconFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("board") << QStringLiteral("board");
    QTest::newRow("question") << QStringLiteral("question");
}

void TestLook::iconFile()
{
    QFETCH(QString, name);
    QFile file(QStringLiteral(":/assets/icons/%1.ico").arg(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const auto u16
        = [&](qsizetype at) { return qFromLittleEndian<quint16>(data.constData() + at); };
    const auto u32
        = [&](qsizetype at) { return qFromLittleEndian<quint32>(data.constData() + at); };
    QVERIFY(data.size() > 6 + 2 * 16);
    QCOMPARE(u16(0), 0);
    QCOMPARE(u16(2), 1); // an icon, not a cursor
    QCOMPARE(u16(4), 2);

    // The standard 16-colour palette: black, maroon, green, olive, navy, purple, teal,
    // silver, grey, red, lime, yellow, blue, fuchsia, aqua, white.
    const QList<QRgb> standard { 0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
        0x008080, 0xc0c0c0, 0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff,
        0xffffff };
    QList<int> sizes;
    for (int i = 0; i < 2; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const int size = quint8(data.at(entry));
        sizes.append(size);
        QCOMPARE(quint8(data.at(entry + 1)), quint8(size));
        QCOMPARE(quint8(data.at(entry + 2)), quint8(16)); // colours
        QCOMPARE(u16(entry + 4), 1); // planes
        QCOMPARE(u16(entry + 6), 4); // bits a pixel
        const quint32 bytes = u32(entry + 8);
        const quint32 offset = u32(entry + 12);
        QVERIFY(offset + bytes <= quint32(data.size()));

        // The image: a bitmap header with the height doubled for the mask, 4 bits a pixel,
        // uncompressed, 16 palette entries, then the colour rows and the 1-bit mask rows,
        // each padded to 4 bytes.
        QCOMPARE(u32(offset), 40u);
        QCOMPARE(u32(offset + 4), quint32(size));
        QCOMPARE(u32(offset + 8), quint32(2 * size));
        QCOMPARE(u16(offset + 12), 1);
        QCOMPARE(u16(offset + 14), 4);
        QCOMPARE(u32(offset + 16), 0u);
        const quint32 colourRow = ((size * 4 + 31) / 32) * 4;
        const quint32 maskRow = ((size + 31) / 32) * 4;
        QCOMPARE(bytes, 40 + 16 * 4 + (colourRow + maskRow) * size);
        for (int c = 0; c < 16; ++c) {
            const qsizetype p = offset + 40 + 4 * c;
            const QRgb stored
                = qRgb(quint8(data.at(p + 2)), quint8(data.at(p + 1)), quint8(data.at(p)));
            QCOMPARE(stored & 0xffffff, standard.at(c));
        }
    }
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, QList<int>({ 16, 32 }));
}

void TestLook::questionIcon32()
{
    const QImage icon = storedIcon(QStringLiteral("question"), 32);
    QCOMPARE(icon.size(), QSize(32, 32));
    // A disc that fills the icon, with a black rim; the corners are transparent.
    for (const QPoint p : { QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31) }) {
        QCOMPARE(at(icon, p.x(), p.y()), transparentPixel);
    }
    for (const QPoint p : { QPoint(16, 0), QPoint(0, 16), QPoint(31, 16), QPoint(16, 31) }) {
        QCOMPARE(at(icon, p.x(), p.y()), black);
    }
    QCOMPARE(at(icon, 4, 16), green);
    QCOMPARE(at(icon, 24, 24), green);
    QCOMPARE(leftmost(icon, 16, green), 1);

    // The hook spans rows 3 to 20, about 14 pixels across, its strokes about 6 wide.
    QVERIFY(!rowHas(icon, 2, white));
    for (int y = 3; y <= 20; ++y) {
        QVERIFY2(rowHas(icon, y, white), qPrintable(QString::number(y)));
    }
    int widest = 0;
    for (int y = 3; y <= 20; ++y) {
        widest = std::max(widest, count(icon, y, white));
    }
    QVERIFY(widest >= 12 && widest <= 16);
    int top = 0;
    while (at(icon, 16, 3 + top) == white) {
        ++top;
    }
    QVERIFY(top >= 5 && top <= 7);
    // The curve runs over a green gap in rows 9 to 11: a column in the middle is white from
    // row 3 to 8 and green from row 9 to 11.
    bool gap = false;
    for (int x = 13; x <= 18; ++x) {
        bool column = true;
        for (int y = 3; y <= 11; ++y) {
            column = column && at(icon, x, y) == (y <= 8 ? white : green);
        }
        gap = gap || column;
    }
    QVERIFY(gap);
    // The stem slants down to the left.
    QVERIFY(leftmost(icon, 20, white) < leftmost(icon, 13, white));

    // The dot, about 8 across, spans rows 22 to 29, apart from the hook.
    QVERIFY(!rowHas(icon, 21, white));
    QVERIFY(!rowHas(icon, 30, white));
    int dot = 0;
    for (int y = 22; y <= 29; ++y) {
        QVERIFY(rowHas(icon, y, white));
        dot = std::max(dot, count(icon, y, white));
    }
    QVERIFY(dot >= 7 && dot <= 9);

    // Nothing but the four colours.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = at(icon, x, y);
            QVERIFY(p == transparentPixel || p == black || p == green || p == white);
        }
    }
}

void TestLook::questionIcon16()
{
    const QImage icon = storedIcon(QStringLiteral("question"), 16);
    QCOMPARE(icon.size(), QSize(16, 16));
    for (const QPoint p : { QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15) }) {
        QCOMPARE(at(icon, p.x(), p.y()), transparentPixel);
    }
    QCOMPARE(at(icon, 8, 0), black);
    QCOMPARE(at(icon, 0, 8), black);
    QCOMPARE(at(icon, 3, 8), green);
    // The hook spans rows 2 to 9, the dot is a 2 x 2 square in rows 12 and 13.
    QVERIFY(!rowHas(icon, 1, white));
    for (int y = 2; y <= 9; ++y) {
        QVERIFY2(rowHas(icon, y, white), qPrintable(QString::number(y)));
    }
    QVERIFY(!rowHas(icon, 10, white));
    QVERIFY(!rowHas(icon, 11, white));
    QVERIFY(!rowHas(icon, 14, white));
    for (const int y : { 12, 13 }) {
        QCOMPARE(count(icon, y, white), 2);
        QCOMPARE(leftmost(icon, y, white), leftmost(icon, 12, white));
    }
}

void TestLook::boardIcon()
{
    const QImage large = storedIcon(QStringLiteral("board"), 32);
    const QImage small = storedIcon(QStringLiteral("board"), 16);
    QCOMPARE(large.size(), QSize(32, 32));
    QCOMPARE(small.size(), QSize(16, 16));
    // White strokes outlined in black, the slanting ones shaded silver or grey; at 16 x 16
    // silver strokes outlined in black, no white.
    QSet<QRgb> largeColours;
    QSet<QRgb> smallColours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            largeColours.insert(at(large, x, y));
            if (x < 16 && y < 16) {
                smallColours.insert(at(small, x, y));
            }
        }
    }
    QVERIFY(largeColours.contains(white) && largeColours.contains(black)
        && (largeColours.contains(silver) || largeColours.contains(grey)));
    QVERIFY((largeColours - QSet<QRgb> { transparentPixel, white, black, silver, grey }).isEmpty());
    QCOMPARE(smallColours, (QSet<QRgb> { transparentPixel, silver, black }));

    // A bar across the top, nearly the full width.
    int bar = 0;
    for (int y = 0; y < 5; ++y) {
        bar = std::max(bar, count(large, y, white));
    }
    QVERIFY(bar >= 24);
    // The strokes cross at the centre; inside the upper triangle and along the bottom edge
    // between the corners lies the background.
    QVERIFY(at(large, 15, 15) == white || at(large, 16, 16) == white);
    QCOMPARE(at(large, 16, 7), transparentPixel);
    QCOMPARE(at(large, 16, 30), transparentPixel);
    // Down the side edges to the bottom corners.
    QVERIFY(rowHas(large, 26, white) && leftmost(large, 26, white) <= 3);
    QVERIFY(at(large, 28, 26) == white || at(large, 29, 26) == white);
    QCOMPARE(at(small, 8, 4), transparentPixel);
    QCOMPARE(at(small, 8, 15), transparentPixel);
}

void TestLook::faceByState()
{
    const QImage normal = storedFace(QStringLiteral("normal"));
    const QImage pressed = storedFace(QStringLiteral("pressed"));
    const QImage disabled = storedFace(QStringLiteral("disabled"));
    GameFixture f;
    f.board(1)->cmdTour(2)->click();
    RoundBoard *board = f.board(2);
    QVERIFY(QTest::qWaitForWindowExposed(board));
    // "2 Тур" is disabled from the board's first view; the other two are not.
    QVERIFY(shows(board->cmdTour(2), disabled));
    QVERIFY(shows(board->cmdTour(1), normal));
    QVERIFY(shows(board->cmdTour(3), normal));
    QVERIFY(shows(board->cmdQ(0), normal));

    // Held down, "3 Тур" shows the pressed face until it is released.
    PushButton *button = board->cmdTour(3);
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(shows(button, pressed));
    QVERIFY(shows(board->cmdTour(1), normal));
    QTest::mouseRelease(button, Qt::LeftButton);
    QVERIFY(shows(button, normal));
    QVERIFY(f.board(3)->isVisible());

    // Space holds a button down as the mouse does.
    PushButton *question = f.board(3)->cmdQ(4);
    question->setFocus();
    QTest::keyPress(question, Qt::Key_Space);
    QVERIFY(shows(question, pressed));
    QVERIFY(shows(f.board(3)->cmdQ(3), normal));
    QTest::keyRelease(question, Qt::Key_Space);
    QVERIFY(!question->isDown());
}

void TestLook::everyButtonSharesTheFaces()
{
    const QImage normal = storedFace(QStringLiteral("normal"));
    const QImage pressed = storedFace(QStringLiteral("pressed"));
    GameFixture f;
    makeEveryWindow(f);
    int cmdQ = 0;
    int round = 0;
    int back = 0;
    for (ChildWindow *window : everyWindow(f)) {
        // No platform push button anywhere.
        QVERIFY(window->findChildren<QPushButton *>().isEmpty());
        const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
        for (QAbstractButton *b : buttons) {
            auto *button = qobject_cast<PushButton *>(b);
            QVERIFY2(button, qPrintable(b->objectName()));
            const QString name = button->objectName();
            cmdQ += name == u"cmdQ" ? 1 : 0;
            round += name.endsWith(u"Tour") ? 1 : 0;
            back += name == u"cmdBack" ? 1 : 0;
            if (button->isEnabled()) {
                QVERIFY2(shows(button, normal), qPrintable(window->objectName() + u' ' + name));
            }
        }
    }
    QCOMPARE(cmdQ, 60);
    QCOMPARE(round, 9);
    QCOMPARE(back, 4);

    // Every kind of button wears the same pressed face while held down.
    for (PushButton *button : { f.board(1)->cmdQ(7), f.board(1)->cmdTour(2),
             f.questionWindow(2)->cmdBack(), f.surpriseWindow()->cmdBack() }) {
        QTest::mousePress(button, Qt::LeftButton);
        QVERIFY2(shows(button, pressed), qPrintable(button->objectName()));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, -5));
        QVERIFY(shows(button, normal));
    }
}

void TestLook::captions()
{
    GameFixture f;
    RoundBoard *board = f.board(1);
    // The caption lies in the middle of the face, dark on an enabled button and grey on a
    // disabled one.
    const QImage enabled = board->cmdTour(2)->grab().toImage();
    const QImage disabled = board->cmdTour(1)->grab().toImage();
    QVERIFY(countColour(enabled, black, 40) > 10);
    QVERIFY(countColour(disabled, black, 40) == 0);
    QVERIFY(countColour(disabled, grey, 40) > 10);
    const QImage middle
        = enabled.copy(enabled.width() / 3, 0, enabled.width() / 3, enabled.height());
    QCOMPARE(countColour(middle, black, 40), countColour(enabled, black, 40));
    // In the button's own font: "5" in 16 pixels is taller than "1 Тур" in 11.
    const auto inkRows = [](const QImage &shot) {
        int rows = 0;
        for (int y = 0; y < shot.height(); ++y) {
            rows += countColour(shot.copy(0, y, shot.width(), 1), black, 40) > 0 ? 1 : 0;
        }
        return rows;
    };
    QVERIFY(
        inkRows(board->cmdQ(4)->grab().toImage()) > inkRows(board->cmdTour(2)->grab().toImage()));
}

// The game's fonts take no characters from other fonts, so every character the game shows
// must be in the font it is shown in.
void TestLook::everyCharacterInItsFont()
{
    GameFixture f;
    QString missing;
    const auto check = [&missing](const QString &text, const QFont &font) {
        const QFontMetrics metrics(font);
        for (const QChar c : text) {
            if (c != u'\r' && c != u'\n' && !metrics.inFont(c)) {
                missing += QStringLiteral("U+%1 in \"%2\" (%3 px); ")
                               .arg(c.unicode(), 4, 16, QChar(u'0'))
                               .arg(text)
                               .arg(font.pixelSize());
            }
        }
    };
    QList<QWidget *> windows;
    for (int round = 1; round <= 3; ++round) {
        windows << &f.game->board(round).use() << &f.game->questionWindow(round).use();
    }
    windows << &f.game->surpriseWindow().use();
    for (QWidget *window : std::as_const(windows)) {
        for (const Label *label : window->findChildren<Label *>()) {
            check(label->caption(), label->font());
        }
        for (const PushButton *button : window->findChildren<PushButton *>()) {
            check(button->text(), button->font());
        }
        for (const CaptionFrame *frame : window->findChildren<CaptionFrame *>()) {
            check(frame->caption(), frame->font());
        }
    }
    // What the question windows show of each cell.
    for (int round = 1; round <= 3; ++round) {
        const QuestionWindow *window = f.questionWindow(round);
        for (const QuestionBank::Entry &entry : QuestionBank::all()) {
            if (entry.round == round) {
                check(QuestionBank::text(entry), window->lblQ()->font());
                check(QuestionBank::questionWindowLabel(round, entry.index),
                    window->lblTheem()->font());
            }
        }
        for (int value = 1; value <= 5; ++value) {
            check(QuestionBank::valueCaption(value), window->fraQ()->font());
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void TestLook::focusIsVisible()
{
    GameFixture f;
    RoundBoard *board = f.board(1);
    PushButton *focused = board->cmdQ(0);
    QCOMPARE(QApplication::focusWidget(), focused);
    const auto frameInk = [](PushButton *button) {
        const QImage shot = button->grab().toImage();
        return countColour(shot.copy(0, 2, shot.width(), 3), black, 40);
    };
    // A mark along the top of the focused button, clear of its caption; none on the others.
    QVERIFY(frameInk(focused) > focused->width() / 4);
    QCOMPARE(frameInk(board->cmdQ(1)), 0);
    GameFixture::key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), board->cmdQ(1));
    QVERIFY(frameInk(board->cmdQ(1)) > focused->width() / 4);
    QCOMPARE(frameInk(focused), 0);
}

void TestLook::windowIcons()
{
    GameFixture f;
    makeEveryWindow(f);
    for (int round = 1; round <= 3; ++round) {
        QCOMPARE(f.board(round)->windowIcon().cacheKey(), Look::boardIcon().cacheKey());
        QCOMPARE(f.questionWindow(round)->windowIcon().cacheKey(), Look::questionIcon().cacheKey());
    }
    QCOMPARE(f.surpriseWindow()->windowIcon().cacheKey(), Look::questionIcon().cacheKey());
    // The main window has none of its own, and no window falls back to the toolkit's logo.
    QVERIFY(f.game->mainWindow()->windowIcon().isNull());
    QVERIFY(!f.game->mainWindow()->testAttribute(Qt::WA_SetWindowIcon));
    for (ChildWindow *window : everyWindow(f)) {
        QVERIFY(!window->windowIcon().isNull());
        QList<QSize> sizes = window->windowIcon().availableSizes();
        std::sort(
            sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, (QList<QSize> { QSize(16, 16), QSize(32, 32) }));
    }
    // The icon that the windows show is the one stored.
    const QImage shown = Look::questionIcon()
                             .pixmap(QSize(32, 32))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, storedIcon(QStringLiteral("question"), 32));
}

void TestLook::iconsOfAWindowMadeAfresh()
{
    const QImage normal = storedFace(QStringLiteral("normal"));
    const QImage pressed = storedFace(QStringLiteral("pressed"));
    GameFixture f;
    f.game->show(f.game->questionWindow(1));
    f.questionWindow(1)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.questionWindow(1));
    QuestionWindow &again = f.game->show(f.game->questionWindow(1));
    QCOMPARE(again.windowIcon().cacheKey(), Look::questionIcon().cacheKey());
    QVERIFY(shows(again.cmdBack(), normal));
    QTest::mousePress(again.cmdBack(), Qt::LeftButton);
    QVERIFY(shows(again.cmdBack(), pressed));
    QTest::mouseRelease(again.cmdBack(), Qt::LeftButton, {}, QPoint(-5, -5));
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
