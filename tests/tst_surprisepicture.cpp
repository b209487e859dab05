// The surprise picture as the program holds it: a JPEG of its own size, plain dark blue along
// its edges and where the surprise window lays its button, white in the glow, and the sack's
// yellow and the cat's orange where the cartoon puts them.

#include "widgets/palette.h"

#include <QImageReader>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

const QString picturePath = QStringLiteral(":/assets/surprise.jpg");

// The cartoon's own colours, which the game never paints itself.
constexpr QRgb sackYellow = qRgb(255, 197, 0);
constexpr QRgb catOrange = qRgb(231, 123, 25);

// JPEG keeps flat colours close, not exact: how far apart two colours are, channel by channel.
int colourDistance(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
        std::abs(qBlue(a) - qBlue(b)) });
}

QString describe(QRgb colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

} // namespace

class TestSurprisePicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void isAJpegOfItsSize();
    void plainDarkBlue_data();
    void plainDarkBlue();
    void colourAt_data();
    void colourAt();

private:
    QImage m_picture;
};

void TestSurprisePicture::initTestCase()
{
    QImageReader reader(picturePath);
    m_picture = reader.read();
    QVERIFY2(!m_picture.isNull(), qPrintable(reader.errorString()));
}

void TestSurprisePicture::isAJpegOfItsSize()
{
    QImageReader reader(picturePath);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(500, 375));
    QCOMPARE(m_picture.size(), QSize(500, 375));
    QVERIFY(!m_picture.isGrayscale());
}

void TestSurprisePicture::plainDarkBlue_data()
{
    QTest::addColumn<QRect>("area");

    // The margins take in the picture's edges and corners, and also the strip of 10 columns
    // on the right and the bottom row, which the window cuts off.
    QTest::newRow("left margin") << QRect(0, 0, 3, 375);
    QTest::newRow("top margin") << QRect(0, 0, 500, 8);
    QTest::newRow("right margin") << QRect(488, 0, 12, 375);
    QTest::newRow("bottom margin") << QRect(0, 348, 500, 27);
    QTest::newRow("under the back button") << QRect(QPoint(320, 336), QPoint(472, 360));
    QTest::newRow("lower right corner") << QRect(QPoint(320, 336), QPoint(499, 374));
}

void TestSurprisePicture::plainDarkBlue()
{
    QFETCH(QRect, area);
    QVERIFY(m_picture.rect().contains(area));

    // A glow that reached too far, or a stray stroke, shows as the one pixel furthest off.
    int worst = -1;
    QPoint worstAt;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int off = colourDistance(m_picture.pixel(x, y), Palette::darkBlue);
            if (off > worst) {
                worst = off;
                worstAt = QPoint(x, y);
            }
        }
    }
    QVERIFY2(worst <= 6,
        qPrintable(QStringLiteral("pixel %1, %2 is %3")
                       .arg(worstAt.x())
                       .arg(worstAt.y())
                       .arg(describe(m_picture.pixel(worstAt)))));
}

void TestSurprisePicture::colourAt_data()
{
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QRgb>("expected");
    QTest::addColumn<int>("tolerance");

    // Each point is the centre of a 5 × 5 patch well inside a flat area, so that the blur of
    // JPEG at the outlines stays out of it.
    QTest::newRow("glow, left of the paws") << QPoint(36, 176) << Palette::white << 4;
    QTest::newRow("glow, above the figure") << QPoint(237, 60) << Palette::white << 4;
    QTest::newRow("glow, below the figure") << QPoint(237, 290) << Palette::white << 4;
    QTest::newRow("glow, beneath the sack") << QPoint(360, 262) << Palette::white << 4;
    QTest::newRow("sack, bulging bottom") << QPoint(400, 150) << sackYellow << 10;
    QTest::newRow("sack, middle") << QPoint(300, 150) << sackYellow << 10;
    QTest::newRow("sack, lip above the cat") << QPoint(200, 76) << sackYellow << 10;
    QTest::newRow("sack, inside") << QPoint(230, 135) << Palette::black << 12;
    QTest::newRow("cat, forehead") << QPoint(156, 125) << catOrange << 10;
    QTest::newRow("cat, chin") << QPoint(156, 207) << catOrange << 10;
    QTest::newRow("cat, left paw") << QPoint(80, 219) << catOrange << 10;
    QTest::newRow("cat, right paw") << QPoint(213, 219) << catOrange << 10;
}

void TestSurprisePicture::colourAt()
{
    QFETCH(QPoint, centre);
    QFETCH(QRgb, expected);
    QFETCH(int, tolerance);
    QVERIFY(m_picture.rect().contains(QRect(centre - QPoint(2, 2), QSize(5, 5))));

    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint at = centre + QPoint(dx, dy);
            const QRgb found = m_picture.pixel(at);
            QVERIFY2(colourDistance(found, expected) <= tolerance,
                qPrintable(QStringLiteral("pixel %1, %2 is %3, expected %4")
                               .arg(at.x())
                               .arg(at.y())
                               .arg(describe(found), describe(expected))));
        }
    }
}

QTEST_GUILESS_MAIN(TestSurprisePicture)
#include "tst_surprisepicture.moc"
