// The question pictures in pictures/: one file for each name the question bank uses, each a
// readable 24-bit uncompressed bitmap that fills the inner area of its picture box.
#include "questions/pictureloader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
};

namespace {

// A box's size in twips as its window is laid out, less the two-pixel sunken border each side.
QSize innerArea(int widthTwips, int heightTwips)
{
    return QSize(widthTwips / 15 - 4, heightTwips / 15 - 4);
}

quint32 littleEndian(const QByteArray &bytes, int at, int count)
{
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | quint8(bytes[at + i]);
    }
    return value;
}

} // namespace

void TestPictures::picture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("box");

    const QSize frmQ1Pic = innerArea(2895, 2655);
    const QSize frmQ2Pic = innerArea(3615, 3255);
    const QSize frmQ2Pic1 = innerArea(8535, 2895);
    const QSize frmQ3Pic = innerArea(3255, 3135);
    const struct
    {
        const char *name;
        QSize box;
    } pictures[] = {
        { "1.bmp", frmQ1Pic },
        { "2.bmp", frmQ3Pic },
        { "3.bmp", frmQ3Pic },
        { "4.bmp", frmQ3Pic },
        { "5.bmp", frmQ3Pic },
        { "6.bmp", frmQ3Pic },
        { "7.bmp", frmQ3Pic },
        { "8.bmp", frmQ2Pic },
        { "9.bmp", frmQ2Pic },
        { "10.bmp", frmQ2Pic },
        { "11.bmp", frmQ2Pic },
        { "12.bmp", frmQ2Pic },
        { "13.bmp", frmQ2Pic },
        { "14.bmp", frmQ2Pic },
        { "15.bmp", frmQ2Pic },
        { "16.bmp", frmQ2Pic },
        { "17.bmp", frmQ2Pic },
        { "18.bmp", frmQ2Pic },
        { "19.bmp", frmQ2Pic1 },
    };
    for (const auto &p : pictures) {
        QTest::newRow(p.name) << QString::fromLatin1(p.name) << p.box;
    }
}

void TestPictures::picture()
{
    QFETCH(QString, name);
    QFETCH(QSize, box);
    const QString path = QStringLiteral(PICTURES_DIR "/") + name;
    QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is missing")));

    // Any BMP reader takes it, and so does the game's own.
    QImageReader reader(path, "bmp");
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), box);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const PictureLoader::Result loaded = PictureLoader::decode(bytes);
    QCOMPARE(loaded.problem, PictureLoader::Problem::none);
    QCOMPARE(loaded.image.size(), box);

    // Each picture lies on the box's white ground, so its corners are white.
    for (const QPoint corner : { QPoint(0, 0), QPoint(box.width() - 1, 0),
             QPoint(0, box.height() - 1), QPoint(box.width() - 1, box.height() - 1) }) {
        QCOMPARE(image.pixelColor(corner), QColor(Qt::white));
    }

    QVERIFY(bytes.size() >= 54);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(littleEndian(bytes, 28, 2), 24u); // bits a pixel
    QCOMPARE(littleEndian(bytes, 30, 4), 0u); // no compression
    // Uncompressed rows of three bytes a pixel, each padded to four bytes, after the header.
    const qint64 row = (box.width() * 3 + 3) / 4 * 4;
    QCOMPARE(qint64(bytes.size()), littleEndian(bytes, 10, 4) + row * box.height());
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
