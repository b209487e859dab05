// The question bank: its shape, the captions derived from a cell, and texts character for
// character.
#include "expected.h"
#include "questions/questionbank.h"

#include <QSet>
#include <QTest>

using QuestionBank::Box;

using namespace Expected;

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

void TestBank::everyCellHasOneEntry()
{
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
            QVERIFY(entry);
            QCOMPARE(entry->round, round);
            QCOMPARE(entry->index, index);
        }
    }
}

void TestBank::indexesWithoutEntry_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("index");
    QTest::newRow("round 1 index 15") << 1 << 15;
    QTest::newRow("round 2 index 30") << 2 << 30;
    QTest::newRow("round 3 index 15") << 3 << 15;
    QTest::newRow("negative index") << 1 << -1;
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
        const QByteArray where
            = QStringLiteral("round %1 index %2").arg(entry.round).arg(entry.index).toUtf8();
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
            QCOMPARE(entry.text, nullptr);
            QCOMPARE(entry.picture, nullptr);
            QVERIFY(entry.box == Box::none);
            QVERIFY(QuestionBank::text(entry).isEmpty());
        } else {
            QVERIFY(entry.text);
            QVERIFY(!QuestionBank::text(entry).isEmpty());
        }
    }
    QCOMPARE(surprises, 2);
}

void TestBank::onlyFourTextsHaveSeveralLines()
{
    const QSet<std::pair<int, int>> severalLines { { 1, 0 }, { 1, 1 }, { 1, 3 }, { 2, 26 } };
    for (const QuestionBank::Entry &entry : QuestionBank::all()) {
        const QString text = QuestionBank::text(entry);
        const bool joined = text.contains(u"\r\n");
        QCOMPARE(joined, severalLines.contains({ entry.round, entry.index }));
        // No line break but CR LF, and none after the last line.
        QCOMPARE(text.count(u'\r'), text.count(u"\r\n"));
        QCOMPARE(text.count(u'\n'), text.count(u"\r\n"));
        QVERIFY(!text.endsWith(u'\n'));
    }
}

void TestBank::valueCaptions_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("caption");
    for (int value = 1; value <= 5; ++value) {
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
    for (int index = row * 5; index < row * 5 + 5; ++index) {
        QCOMPARE(QuestionBank::questionWindowLabel(round, index), label);
    }
}

void TestBank::texts_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    QTest::newRow("1/0 four lines, the last with a leading blank")
        << 1 << 0
        << QStringLiteral("Арифметический я знак,\r\n"
                          "В задачнике меня найдёшь во многих строчках.\r\n"
                          "Лишь 'о' ты вставишь, зная как,\r\n"
                          " И я - географическая точка.");
    QTest::newRow("1/1 four lines, the third with a trailing blank")
        << 1 << 1
        << QStringLiteral("Я - цифра меньше десяти,\r\n"
                          "Меня тебе легко найти.\r\n"
                          "Но если букве 'я' прикажешь рядом встать, \r\n"
                          "Я всё - отец, и ты, и дедушка, и мать.");
    QTest::newRow("1/2 two blanks after the colon")
        << 1 << 2 << QStringLiteral("Отгадай, какое слово зашифровано:  кериамфиат?");
    QTest::newRow("1/3 eight lines, the fifth with a trailing blank")
        << 1 << 3
        << QStringLiteral("Привычное слово кудлатой наседки\r\n"
                          "Поставьте на первое место.\r\n"
                          "На месте втором посмотрите-ка - нота,\r\n"
                          "Важна для любого оркестра.\r\n"
                          "На третьем - одна одинокая буква, \r\n"
                          "Пятнадцатая в алфавите.\r\n"
                          "Один из волос на мордашке котёнка\r\n"
                          "На месте четвёртом. Прочтите.");
    QTest::newRow("1/12 decimal comma")
        << 1 << 12
        << QStringLiteral("Кирпич имеет массу 1,5 кг и ещё полкирпича. Какова масса кирпича?");
    QTest::newRow("2/0 plain apostrophes")
        << 2 << 0 << QStringLiteral("Сколько будет 'два плюс три умножить на пять'?");
    QTest::newRow("2/5 no blank") << 2 << 5 << QStringLiteral("Вычислите:");
    QTest::newRow("2/14 no blank") << 2 << 14 << QStringLiteral("Вычислите:");
    QTest::newRow("2/8 trailing blank") << 2 << 8 << QStringLiteral("Вычислите: ");
    QTest::newRow("2/9 trailing blank") << 2 << 9 << QStringLiteral("Вычислите: ");
    QTest::newRow("2/6 trailing blank")
        << 2 << 6 << QStringLiteral("Вставьте нужные буквы вместо (*): ");
    QTest::newRow("2/11 trailing blank") << 2 << 11 << QStringLiteral("Определите знак выражения ");
    QTest::newRow("2/7 shared") << 2 << 7 << QStringLiteral("Что больше?");
    QTest::newRow("2/12 shared") << 2 << 12 << QStringLiteral("Что больше?");
    QTest::newRow("2/19 as written")
        << 2 << 19
        << QStringLiteral("Посмотрите на рисунок и ответьте, что больше: длина большой "
                          "окружности или сума трёх маленьких окружностей?");
    QTest::newRow("2/25 ellipsis")
        << 2 << 25 << QStringLiteral("Продолжите ряд: 4, 5, 8, 9, 12, 13, ?, \u2026");
    QTest::newRow("2/26 two lines, an ellipsis in the second")
        << 2 << 26
        << QStringLiteral("Внимательно рассмотрев предложенные последовательности чисел и "
                          "букв, вы обнаружите в мнимом хаосе определённую закономерность и "
                          "сможете без труда ответить на вопрос задачи:\r\n"
                          "А 10 Е 8 Ё 6 И 4\u2026- ?");
    QTest::newRow("2/27 ellipsis and full stop")
        << 2 << 27 << QStringLiteral("3, 6, 9, 18, 27, 54, \u2026. Запишите два следующих числа.");
    QTest::newRow("3/0 hyphen-minus")
        << 3 << 0 << QStringLiteral("Половина - треть его. Какое это число?");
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

QTEST_GUILESS_MAIN(TestBank)
#include "tst_bank.moc"
