// drawpictures: draws the nineteen question pictures into the folder given as its argument,
// checks each puzzle while drawing it, and writes the folder's README.md from the table below.
#include "checks.h"
#include "drawing.h"
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

// A picture fills the inner area of its picture box: the box's size in twips at 15 twips a
// pixel, less its two-pixel sunken border on every side.
constexpr QSize innerArea(int widthTwips, int heightTwips)
{
    // Integer division turns twips into whole pixels before the border comes off: 2895 / 15 = 193,
    // less two pixels at either end, gives 189.
    return QSize(widthTwips / 15 - 4, heightTwips / 15 - 4);
}

// The four sizes come to 189 × 173, 237 × 213, 565 × 189 and 213 × 205 pixels. They must stay
// different from one another, because writeReadme tells the boxes apart by size alone.
constexpr QSize round1Pic = innerArea(2895, 2655); // Pic of frmQ1
constexpr QSize round2Pic = innerArea(3615, 3255); // Pic of frmQ2
constexpr QSize round2Pic1 = innerArea(8535, 2895); // Pic1 of frmQ2, the wide box
constexpr QSize round3Pic = innerArea(3255, 3135); // Pic of frmQ3

// One row of the table below, filled in by position. The last three fields have the same type, so
// swapping two of them in a row still compiles and shows up only as a failed check or a muddled
// README.
struct Picture
{
    // Joined to the output folder as Latin-1, while the texts further down are read as UTF-8, so
    // the name should stay plain ASCII.
    const char *file;
    int round;
    int index; // the cell of the round's board that shows the picture
    QSize box;
    // Called once by draw with a painter on a blank image of exactly the box's size; the string it
    // returns decides whether the answer below is compared.
    DrawPicture draw;
    const char *shows;
    // Where the drawing function finds the answer itself, it must find exactly this.
    const char *answer;
    const char *note; // how to get there, for the host
};

// The one list of the pictures: what each one draws, in which box, and its answer.
const Picture pictures[] = {
    { "1.bmp", 1, 4, round1Pic, drawKnightWord,
        "a 4 × 4 grid of letters; the marked corner cell is where the knight starts",
        "ПАРАЛЛЕЛОГРАММ", "thirteen knight's moves from П; the letters К and Т are never reached" },
    { "2.bmp", 3, 1, round3Pic, drawOneStroke,
        "a square with both diagonals, a roof on top and a point on either side",
        "start at one upper corner of the square, end at the other",
        "these are the only two points where an odd number of lines meet, so a stroke "
        "that starts anywhere else cannot be finished" },
    { "3.bmp", 3, 2, round3Pic, drawSquaresToCount,
        "squares turned by 45° inside one another, with the two middle lines", "12",
        "the whole square, its 4 quarters, the turned square, the middle square, its 4 "
        "quarters, the small turned square" },
    { "4.bmp", 3, 3, round3Pic, drawLetterAddition, "ВАГОН + ВАГОН = СОСТАВ in a column",
        "85679 + 85679 = 171358", "the only solution (different letters, different digits)" },
    { "5.bmp", 3, 10, round3Pic, drawThreeMatches, "three matches side by side on a table",
        "move one outer match over to the far side of the other outer one",
        "now another match lies in the middle, and the one that was there was not touched" },
    { "6.bmp", 3, 12, round3Pic, drawFiveSquares,
        "four squares of 16 matches in a zigzag, touching at their corners",
        "move the lower and the right match of the third square from the left: one closes the "
        "gap under the second square, the other the gap between the tops of the second and "
        "the fourth",
        "the five squares make a line bent twice, and all 16 matches are their sides; the one "
        "other way is the same turned half round: move the left and the top match of the "
        "second square into the same two gaps" },
    { "7.bmp", 3, 14, round3Pic, drawFourteenSquares,
        "a 3 × 3 grid of 24 matches (9 + 4 + 1 = 14 squares)",
        "take away one whole inner horizontal line and one whole inner vertical line, three "
        "matches each",
        "left are the large square, one 2 × 2 square and one small square, and no match hangs "
        "loose; any six matches whose removal leaves exactly three squares and no loose match "
        "are right too, 30 ways in all: each keeps the large square, 20 of them with a 2 × 2 "
        "square and a small one, 10 with two small ones" },
    { "8.bmp", 2, 5, round2Pic, drawPowersEasy, "2⁵ : 2³ + log₃ 9", "6", "4 + 2" },
    { "9.bmp", 2, 6, round2Pic, drawMissingLetters, "five words with a letter replaced by (*)",
        "логарифм, степень, показатель, основание, десятичный", "о, е, о, о, е" },
    { "10.bmp", 2, 7, round2Pic, drawPowersCompare, "2³⁰⁰ or 3²⁰⁰", "3²⁰⁰",
        "2³⁰⁰ = 8¹⁰⁰ and 3²⁰⁰ = 9¹⁰⁰" },
    { "11.bmp", 2, 8, round2Pic, drawLogarithmFraction,
        "(log₂ 24 − log₂ 3) / (log₂ 3 · log₃ 4) as a fraction", "3/2",
        "log₂ 8 = 3 over log₂ 4 = 2" },
    { "12.bmp", 2, 9, round2Pic, drawLogarithmRoot, "√(25^(log₅ 3) + 49^(log₇ 4))", "5",
        "25^(log₅ 3) = 3² = 9, 49^(log₇ 4) = 4² = 16, √25 = 5" },
    { "13.bmp", 2, 19, round2Pic, drawCircles,
        "a large circle with three small ones of different sizes on its diameter", "равны",
        "the small diameters 92 + 64 + 44 px add up to the large one's 200, and a "
        "circle's length is π times its diameter" },
    { "14.bmp", 2, 11, round2Pic, drawTrigSign, "(sin 100° · cos 200°) / tg 300°", "плюс",
        "sin 100° > 0, cos 200° < 0, tg 300° < 0" },
    { "15.bmp", 2, 12, round2Pic, drawTrigCompare, "sin 1 or sin 1°", "sin 1",
        "1 is a radian, about 57°; sin 1 ≈ 0,84 and sin 1° ≈ 0,017" },
    { "16.bmp", 2, 13, round2Pic, drawParity, "f(x) = (x³ + sin x) / cos 2x as a fraction",
        "нечётная", "an odd numerator over an even denominator" },
    { "17.bmp", 2, 14, round2Pic, drawTrigValue, "cos 36° − cos 72°", "1/2",
        "cos 36° − cos 72° = 2 sin 54° sin 18° = 1/2" },
    { "18.bmp", 2, 28, round2Pic, drawMissingWord,
        "ПЕРО (РОЗА) ЗАЯЦ, ВИНО (НОТА) ТАНК, ОКНО ( ? ) РАМА", "НОРА",
        "the word in brackets is the last two letters of the word before it and the first "
        "two of the word after it" },
    { "19.bmp", 2, 29, round2Pic1, drawNumberTriangles,
        "three triangles with a number at each corner and one inside, the last one a question "
        "mark",
        "36",
        "inside is the top number times the sum of the two lower ones: "
        "2 · (3 + 5) = 16, 3 · (4 + 6) = 30, 4 · (7 + 2) = 36" },
};

// Qt writes a 24-bit uncompressed bitmap from an image without alpha; the header is read back
// so that a change in Qt's writer cannot go unnoticed.
void requireBitmap(const QString &path, QSize size)
{
    // The file is opened afresh by its path, so the check sees what reached the disk and not the
    // image in memory.
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), QStringLiteral("cannot read back %1").arg(path));
    // 54 bytes are the 14-byte file header and the 40-byte information header of a bitmap; the
    // pixels follow them.
    const QByteArray header = file.read(54);
    // Bitmap header fields are little-endian, so the loop starts at the highest byte and shifts
    // down to the lowest: the bytes 18 00 (hex) give 0 · 256 + 24 = 24. The cast to quint8 keeps
    // bytes above 127 from being extended as negative numbers.
    const auto number = [&header](int at, int bytes) {
        quint32 v = 0;
        for (int i = bytes - 1; i >= 0; --i) {
            v = (v << 8) | quint8(header[at + i]);
        }
        return v;
    };
    // This has to come before the first use of number, which indexes the header without checking
    // its length; a file cut short stops here.
    require(header.size() == 54 && header.startsWith("BM"), QStringLiteral("not a bitmap"));
    require(number(28, 2) == 24, QStringLiteral("%1 bits a pixel, not 24").arg(number(28, 2)));
    require(number(30, 4) == 0, QStringLiteral("the bitmap is compressed"));
    // Width is at offset 18 and height at 22. Both are signed in the format, hence the casts to
    // int; a bitmap stored top row first has a negative height and would fail here.
    require(int(number(18, 4)) == size.width() && int(number(22, 4)) == size.height(),
        QStringLiteral("the bitmap has the wrong size"));
}

// Paints one picture, compares the answer, and only then writes the file, so a puzzle that fails
// its check leaves an earlier file of that name as it was. The result goes back to main for the
// progress line.
QString draw(const Picture &picture, const QDir &folder)
{
    QImage image(picture.box, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the ground must be laid before anything is painted on
    // it.
    image.fill(paper());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString found = picture.draw(painter, picture.box);
    // Ends painting before the image is converted and saved, so that no painter is still active on
    // it.
    painter.end();
    // An empty result means the drawing function had nothing to compare, and the table's answer is
    // then taken as it stands. Otherwise the strings must match character for character, spaces
    // included.
    require(found.isEmpty() || found == QString::fromUtf8(picture.answer),
        QStringLiteral("the picture's answer is %1, the table says %2")
            .arg(found, QString::fromUtf8(picture.answer)));
    const QString path = folder.filePath(QString::fromLatin1(picture.file));
    QImageWriter writer(path, "bmp");
    // Painting was done in 32 bits a pixel; RGB888 drops the unused byte, which is what makes the
    // writer produce the 24 bits that requireBitmap expects.
    require(writer.write(image.convertToFormat(QImage::Format_RGB888)),
        QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
    requireBitmap(path, picture.box);
    return found;
}

// QSaveFile collects the text in a temporary file and puts it in place on commit, so a failure on
// the way leaves the previous README.md untouched.
void writeReadme(const QDir &folder)
{
    QSaveFile file(folder.filePath(QStringLiteral("README.md")));
    require(file.open(QIODevice::WriteOnly), QStringLiteral("cannot write README.md"));
    QTextStream out(&file);
    out << "# The question pictures\n\n"
           "The game reads these files from the current directory when their questions open. "
           "This table is the only place that names the answers; no picture shows one.\n\n"
           "They are drawn by `tools/pictures/drawpictures` (target `drawpictures`), which also "
           "writes this file from its table in `tools/pictures/main.cpp`, and checks every "
           "puzzle as it draws it. To change a picture, change its drawing function, then run "
           "`drawpictures pictures` from the top of the repository and commit what changed. "
           "Each file is a 24-bit uncompressed bitmap the size of the inner area of its box.\n\n"
           "| file | round, cell | box | what it shows | answer |\n"
           "|---|---|---|---|---|\n";
    for (const Picture &p : pictures) {
        // Any size that matches none of the three tests is labelled as the box of frmQ3, so a
        // further box needs a branch of its own here.
        const char *box = p.box == round1Pic ? "Pic of frmQ1"
            : p.box == round2Pic1            ? "Pic1 of frmQ2"
            : p.box == round2Pic             ? "Pic of frmQ2"
                                             : "Pic of frmQ3";
        // The texts go into the table row unescaped: a vertical bar or a line break in one of them
        // would split the row.
        out << "| " << p.file << " | " << p.round << ", " << p.index << " | " << box << ", "
            << p.box.width() << " × " << p.box.height() << " | " << QString::fromUtf8(p.shows)
            << " | **" << QString::fromUtf8(p.answer) << "**: " << QString::fromUtf8(p.note)
            << " |\n";
    }
    // The stream holds text in its own buffer, which must reach the file before commit closes it.
    out.flush();
    require(file.commit(), QStringLiteral("cannot write README.md"));
}

} // namespace

// Returns 0 when everything was written, 1 when a check failed and 2 for a wrong argument. The
// first failure ends the run: pictures already written stay, later ones and the README are not
// reached.
int main(int argc, char *argv[])
{
    // A drawing tool needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Must happen before the application object is built, since that is when Qt picks its
        // platform plugin. A value set by the caller is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    // Read after the application object has taken out the options Qt handles itself, so two
    // entries mean the program's name and the folder.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: drawpictures <output folder>\n");
        return 2;
    }
    const QDir folder(arguments[1]);
    if (!folder.exists()) {
        std::fprintf(stderr, "drawpictures: no folder %s\n", qPrintable(arguments[1]));
        return 2;
    }
    // Names the step in progress for the error message, so it is set before each step that can
    // throw.
    const char *current = "fonts";
    try {
        requireFonts();
        for (const Picture &picture : pictures) {
            current = picture.file;
            const QString found = draw(picture, folder);
            std::printf("%-7s %3d × %-3d %s\n", picture.file, picture.box.width(),
                picture.box.height(),
                found.isEmpty() ? "drawn" : qPrintable(QStringLiteral("found: ") + found));
        }
        current = "README.md";
        // Comes last, so the README is rewritten only after every picture has passed its checks.
        writeReadme(folder);
    } catch (const CheckFailed &failure) {
        std::fprintf(stderr, "drawpictures: %s: %s\n", current, failure.what());
        return 1;
    }
    return 0;
}
