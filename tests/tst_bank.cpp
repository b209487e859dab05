// The question bank: its shape, the captions derived from a cell, and texts character for
// character.
#include "expected.h"
#include "questions/questionbank.h"

#include <QSet>
#include <QTest>

using QuestionBank::Box;

using namespace Expected;

// Compares the bank with separately stated expected values. Rounds count from 1, indexes and theme
// rows from 0, and values from 1. A slot with the _data suffix fills a table, and QtTest then runs
// the slot of the same name without the suffix once for each row; the remaining slots run once and
// walk the whole bank themselves.
class TestBank : public QObject
{
    Q_OBJECT
private slots:
    void everyCellHasOneEntry();
    void indexesWithoutEntry_data();
    void indexesWithoutEntry();
    void themeRowAndValue_data();
    void themeRowAndValue();
    void picturesAndBoxes();
    void surpriseCells();
    void onlyFourTextsHaveSeveralLines();
    void valueCaptions_data();
    void valueCaptions();
    void questionWindowLabels_data();
    void questionWindowLabels();
    void texts_data();
    void texts();
};

// The range check, the duplicate check and the lookup of each cell together prove a one-to-one
// match. The total alone would also pass with one cell doubled and another left out.
void TestBank::everyCellHasOneEntry()
{
    // Rounds 1 and 3 have 15 cells and round 2 has 30, so 15 + 30 + 15 = 60.
    QCOMPARE(QuestionBank::all().size(), std::size_t(60));
    QSet<std::pair<int, int>> seen;
    for (const QuestionBank::Entry &entry : QuestionBank::all()) {
        QVERIFY2(entry.round >= 1 && entry.round <= 3, qPrintable(QString::number(entry.round)));
        QVERIFY(entry.index >= 0 && entry.index < cellCount(entry.round));
        QVERIFY2(!seen.contains({ entry.round, entry.index }),
            qPrintable(
                QStringLiteral("round %1 index %2 twice").arg(entry.round).arg(entry.index)));
        seen.insert({ entry.round, entry.index });
    }
    for (int round = 1; round <= 3; ++round) {
        for (int index = 0; index < cellCount(round); ++index) {
            const QuestionBank::Entry *entry = QuestionBank::find(round, index);
            // A failed QVERIFY leaves the slot, so the lines below never dereference a null
            // pointer.
            QVERIFY(entry);
            // Catches a lookup that returns another cell's entry, which the null check would let
            // through.
            QCOMPARE(entry->round, round);
            QCOMPARE(entry->index, index);
        }
    }
}

void TestBank::indexesWithoutEntry_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("index");
    // The first three rows go one past the end: the last index is 14 in rounds 1 and 3, and 29 in
    // round 2.
    QTest::newRow("round 1 index 15") << 1 << 15;
    QTest::newRow("round 2 index 30") << 2 << 30;
    QTest::newRow("round 3 index 15") << 3 << 15;
    QTest::newRow("negative index") << 1 << -1;
    // Index 0 exists in rounds 1 to 3, so here the round alone must cause the miss.
    QTest::newRow("round 0") << 0 << 0;
    QTest::newRow("round 4") << 4 << 0;
}

void TestBank::indexesWithoutEntry()
{
    QFETCH(int, round);
    QFETCH(int, index);
    QCOMPARE(QuestionBank::find(round, index), nullptr);
}

void TestBank::themeRowAndValue_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    // The row is index / 5 and the value index % 5 + 1: index 7 gives row 1 and value 3, index 24
    // gives row 4 and value 5.
    QTest::newRow("0") << 0 << 0 << 1;
    QTest::newRow("4") << 4 << 0 << 5;
    QTest::newRow("5") << 5 << 1 << 1;
    QTest::newRow("7") << 7 << 1 << 3;
    QTest::newRow("8") << 8 << 1 << 4;
    QTest::newRow("14") << 14 << 2 << 5;
    QTest::newRow("24") << 24 << 4 << 5;
    QTest::newRow("25") << 25 << 5 << 1;
    QTest::newRow("29") << 29 << 5 << 5;
}

// Both functions take the index alone, so the mapping is the same in all three rounds.
void TestBank::themeRowAndValue()
{
    QFETCH(int, index);
    QFETCH(int, row);
    QFETCH(int, value);
    QCOMPARE(QuestionBank::themeRow(index), row);
    QCOMPARE(QuestionBank::value(index), value);
}

void TestBank::picturesAndBoxes()
{
    QSet<QByteArray> names;
    for (const QuestionBank::Entry &entry : QuestionBank::all()) {
        const PictureCell *expected = pictureOf(entry.round, entry.index);
        // Kept in a variable because constData() points into it; the messages below need the bytes
        // to outlive their own statement.
        const QByteArray where
            = QStringLiteral("round %1 index %2").arg(entry.round).arg(entry.index).toUtf8();
        // A cell without an expected picture must have neither picture nor box, so a stray picture
        // fails just as a missing one does.
        if (!expected) {
            QVERIFY2(!entry.picture, where.constData());
            QVERIFY2(entry.box == Box::none, where.constData());
            continue;
        }
        QVERIFY2(entry.picture, where.constData());
        QCOMPARE(QByteArray(entry.picture), expected->fileName());
        QVERIFY2(entry.box == (expected->wide ? Box::pic1 : Box::pic), where.constData());
        names.insert(entry.picture);
    }
    // The set drops repeats, so this counts distinct names. Together with the loop below it leaves
    // exactly 1.bmp to 19.bmp.
    QCOMPARE(names.size(), 19);
    for (int number = 1; number <= 19; ++number) {
        QVERIFY(names.contains(QByteArray::number(number) + ".bmp"));
    }
}

void TestBank::surpriseCells()
{
    int surprises = 0;
    for (const QuestionBank::Entry &entry : QuestionBank::all()) {
        QCOMPARE(entry.surprise, isSurprise(entry.round, entry.index));
        if (entry.surprise) {
            ++surprises;
            // A surprise entry holds null pointers, and text() must turn the null text into an
            // empty string.
            QCOMPARE(entry.text, nullptr);
            QCOMPARE(entry.picture, nullptr);
            QVERIFY(entry.box == Box::none);
            QVERIFY(QuestionBank::text(entry).isEmpty());
        } else {
            QVERIFY(entry.text);
            QVERIFY(!QuestionBank::text(entry).isEmpty());
        }
    }
    // The loop only shows that the bank agrees with isSurprise(); this fixes the number itself.
    QCOMPARE(surprises, 2);
}

void TestBank::onlyFourTextsHaveSeveralLines()
{
    const QSet<std::pair<int, int>> severalLines { { 1, 0 }, { 1, 1 }, { 1, 3 }, { 2, 26 } };
    for (const QuestionBank::Entry &entry : QuestionBank::all()) {
        const QString text = QuestionBank::text(entry);
        const bool joined = text.contains(u"\r\n");
        // Works both ways: a listed cell without a break fails, and so does an unlisted cell with
        // one.
        QCOMPARE(joined, severalLines.contains({ entry.round, entry.index }));
        // No line break but CR LF, and none after the last line.
        QCOMPARE(text.count(u'\r'), text.count(u"\r\n"));
        // A lone LF raises this count above that of the pairs: a text with one CR LF and one bare
        // LF gives 2 against 1.
        QCOMPARE(text.count(u'\n'), text.count(u"\r\n"));
        QVERIFY(!text.endsWith(u'\n'));
    }
}

void TestBank::valueCaptions_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("caption");
    for (int value = 1; value <= 5; ++value) {
        // The array starts at 0, so value 5 reads element 4. The Expected:: prefix is needed, as
        // inside the class the plain name finds the slot valueCaptions.
        QTest::addRow("%d", value)
            << value << QString::fromUtf16(Expected::valueCaptions[value - 1]);
    }
}

void TestBank::valueCaptions()
{
    QFETCH(int, value);
    QFETCH(QString, caption);
    QCOMPARE(QuestionBank::valueCaption(value), caption);
}

void TestBank::questionWindowLabels_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::newRow("1/0") << 1 << 0 << QStringLiteral("Тема: Загадки и шарады");
    QTest::newRow("1/1") << 1 << 1 << QStringLiteral("Тема: Задачи-шутки");
    QTest::newRow("1/2") << 1 << 2 << QStringLiteral("Тема: Быстро, но осторожно");
    QTest::newRow("2/0") << 2 << 0 << QStringLiteral("Тема: Арифметика");
    QTest::newRow("2/1") << 2 << 1 << QStringLiteral("Тема: Степени и логарифмы");
    QTest::newRow("2/2") << 2 << 2 << QStringLiteral("Тема: Тригонометрия");
    QTest::newRow("2/3") << 2 << 3 << QStringLiteral("Тема: Геометрия");
    QTest::newRow("2/4") << 2 << 4 << QStringLiteral("Тема: Живая математика");
    QTest::newRow("2/5") << 2 << 5 << QStringLiteral("Тема: Закономерности");
    QTest::newRow("3/0") << 3 << 0 << QStringLiteral("Тема: Головоломки");
    QTest::newRow("3/1") << 3 << 1 << QStringLiteral("Тема: Железная логика");
    QTest::newRow("3/2") << 3 << 2 << QStringLiteral("Тема: Игры со спичками");
}

void TestBank::questionWindowLabels()
{
    QFETCH(int, round);
    QFETCH(int, row);
    QFETCH(QString, label);
    // The five cells of a theme row share one label; row 2 covers indexes 10 to 14.
    for (int index = row * 5; index < row * 5 + 5; ++index) {
        QCOMPARE(QuestionBank::questionWindowLabel(round, index), label);
    }
}

void TestBank::texts_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // Every cell, the surprise cells with no text; a question that the table lacks fails too.
    for (int round = 1; round <= 3; ++round) {
        for (int index = 0; index < cellCount(round); ++index) {
            QTest::addRow("round %d index %d", round, index)
                << round << index << QString::fromUtf16(questionText(round, index));
        }
    }
}

void TestBank::texts()
{
    QFETCH(int, round);
    QFETCH(int, index);
    QFETCH(QString, text);
    const QuestionBank::Entry *entry = QuestionBank::find(round, index);
    QVERIFY(entry);
    QCOMPARE(QuestionBank::text(*entry), text);
}

// Runs on a QCoreApplication, without a GUI, so slots added here cannot use widgets or fonts.
QTEST_GUILESS_MAIN(TestBank)
#include "tst_bank.moc"
