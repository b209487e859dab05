// The opening of a cell: every cell of the three boards, the sequences between cells, the
// surprise cells, and a picture that cannot be read.
#include "expected.h"
#include "gamefixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
using namespace Expected;

// Each picture file gets a colour of its own, so a test can tell which one a box shows.
QColor colourOf(int file)
{
    // Valid for file numbers 0 to 25, since QColor takes components up to 255 only. File 2 gives
    // (20, 235, 100) and file 3 gives (30, 225, 100), so neighbouring files differ clearly in red
    // and green.
    return QColor(10 * file, 255 - 10 * file, 100);
}

// The current directory of a test: small pictures named as the game's, and back after.
class PictureFolder
{
public:
    // The old directory is read in the initialiser, before setCurrent() in the body changes it.
    // Pictures are found by relative name, so the switch must happen before a cell with a picture
    // is opened.
    PictureFolder()
        : m_previous(QDir::currentPath())
    {
        for (const PictureCell &cell : pictureCells) {
            // BMP stores the pixels without loss, so a test can compare a loaded pixel with
            // colourOf() exactly. As the image has one colour throughout, pixel (0, 0) is enough.
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(colourOf(cell.file));
            image.save(m_dir.filePath(QStringLiteral("%1.bmp").arg(cell.file)), "BMP");
        }
        QDir::setCurrent(m_dir.path());
    }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time m_dir removes it. Some platforms refuse to delete a current directory.
    ~PictureFolder() { QDir::setCurrent(m_previous); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Brings the board of a round into view and clicks one of its cells.
void openCell(GameFixture &f, int round, int index)
{
    // Three cases follow: no board is visible and the wanted one is shown directly; another
    // round's board is visible and its round button is clicked; or the wanted board is already in
    // view and nothing is needed before the click on the cell.
    RoundBoard *current = nullptr;
    for (int r = 1; r <= 3; ++r) {
        if (f.board(r) && f.board(r)->isVisible()) {
            current = f.board(r);
        }
    }
    if (!current) {
        f.game->show(f.game->board(round));
    } else if (current->round() != round) {
        current->cmdTour(round)->click();
    }
    f.board(round)->cmdQ(index)->click();
}
} // namespace

// QtTest runs the private slots as tests and takes the rows of a test from the slot with the same
// name plus "_data". The tests share no state: each builds its own PictureFolder and then its own
// GameFixture. In that order the game is destroyed first, while the pictures are still in the
// current directory.
class TestOpening : public QObject
{
    Q_OBJECT
private slots:
    void everyCell_data();
    void everyCell();
    void nextPictureReplacesTheLast();
    void widePictureBoxNeverWithTheOther();
    void questionWithoutPictureShowsNoBox();
    void closedWindowIsMadeAndFilledInOneEvent();
    void backShowsTheBoardWithoutTheButton();
    void surpriseAsFirstUseOfTheQuestionWindow();
    void secondSurpriseCell_data();
    void secondSurpriseCell();
    void surpriseLeavesTheQuestionWindowAlone();
    void openSurpriseWindowStaysOpen();
    void unreadablePictureKeepsTheGameGoing();
};

void TestOpening::everyCell_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("index");
    for (int round = 1; round <= 3; ++round) {
        // Gives 15 + 30 + 15 = 60 rows, each run with a fresh game.
        for (int index = 0; index < (round == 2 ? 30 : 15); ++index) {
            QTest::addRow("round %d index %d", round, index) << round << index;
        }
    }
}

void TestOpening::everyCell()
{
    QFETCH(int, round);
    QFETCH(int, index);
    PictureFolder pictures;
    GameFixture f;
    openCell(f, round, index);

    RoundBoard *board = f.board(round);
    QuestionWindow *window = f.questionWindow(round);
    QVERIFY(window);
    QVERIFY(board->cmdQ(index)->isHidden());
    // isHidden() is used because it reports the button's own state. isVisible() would be false for
    // the whole set once the board itself is hidden behind a question.
    for (int i = 0; i < board->questionCount(); ++i) {
        QCOMPARE(board->cmdQ(i)->isHidden(), i == index);
    }

    // A surprise cell leaves the question window made but hidden and unfilled. Cell 24 of round 2
    // shows it: its theme is number 24 / 5 = 4, "Живая математика", yet the caption expected here
    // is another one.
    if (isSurprise(round, index)) {
        QVERIFY(board->isVisible());
        QVERIFY(window->isHidden());
        QVERIFY(f.surpriseWindow() && f.surpriseWindow()->isVisible());
        QCOMPARE(f.area()->activeSubWindow(), f.surpriseWindow());
        QCOMPARE(window->lblTheem()->caption(), QStringLiteral("Тема: Задачи-шутки"));
        return;
    }

    QVERIFY(board->isHidden());
    QVERIFY(window->isVisible());
    QCOMPARE(f.area()->activeSubWindow(), window);
    QVERIFY(!f.surpriseWindow());
    // Cells run theme by theme, five to a theme: index / 5 is the theme and index % 5 the value.
    // Index 7 is theme 1 and value entry 2, the question for 3 points.
    QCOMPARE(window->lblTheem()->caption(),
        QStringLiteral("Тема: ") + board->lblTheem(index / 5)->caption());
    QCOMPARE(window->fraQ()->caption(), QString::fromUtf16(valueCaptions[index % 5]));
    // The text as the label holds it, and as it shows it: a line break at each CR LF.
    const QString text = QString::fromUtf16(questionText(round, index));
    // Without this check an empty expected text would match an empty label, and the comparisons
    // below would prove nothing.
    QVERIFY(!text.isEmpty());
    QCOMPARE(window->lblQ()->caption(), text);
    QCOMPARE(window->lblQ()->text(),
        QString(text).replace(QStringLiteral("\r\n"), QChar(QChar::LineSeparator)));

    const PictureCell *picture = pictureOf(round, index);
    PictureBox *pic = window->pic();
    PictureBox *pic1 = window->pic1();
    QCOMPARE(pic->isVisible(), picture && !picture->wide);
    // The wide box may not exist, and a null pointer counts as not shown. For a wide picture this
    // comparison fails and leaves the test if pic1 is null, so box can be used below.
    QCOMPARE(pic1 && pic1->isVisible(), picture && picture->wide);
    if (picture) {
        PictureBox *box = picture->wide ? pic1 : pic;
        QCOMPARE(box->picture().pixelColor(0, 0), colourOf(picture->file));
        QVERIFY(box->message().isEmpty());
    }
    // The focus rests on "Назад".
    QCOMPARE(QApplication::focusWidget(), window->cmdBack());
}

void TestOpening::nextPictureReplacesTheLast()
{
    PictureFolder pictures;
    GameFixture f;
    // Cells 1 and 2 of round 3 use files 2 and 3, both in the ordinary box, so the second picture
    // has to replace the first in the same widget.
    openCell(f, 3, 1);
    QuestionWindow *window = f.questionWindow(3);
    QCOMPARE(window->pic()->picture().pixelColor(0, 0), colourOf(2));
    window->cmdBack()->click();
    QVERIFY(window->pic()->isHidden());
    // "Назад" hides the box but keeps its picture.
    QCOMPARE(window->pic()->picture().pixelColor(0, 0), colourOf(2));

    openCell(f, 3, 2);
    QVERIFY(window->pic()->isVisible());
    QCOMPARE(window->pic()->picture().pixelColor(0, 0), colourOf(3));
}

void TestOpening::widePictureBoxNeverWithTheOther()
{
    PictureFolder pictures;
    GameFixture f;
    // Cell 29 has the wide picture, file 19, and cell 28 an ordinary one, file 18. Opening them in
    // turn makes one window use both boxes.
    openCell(f, 2, 29);
    QuestionWindow *window = f.questionWindow(2);
    QVERIFY(window->pic1()->isVisible() && window->pic()->isHidden());
    window->cmdBack()->click();
    QVERIFY(window->pic1()->isHidden());

    openCell(f, 2, 28);
    QVERIFY(window->pic()->isVisible() && window->pic1()->isHidden());
    QCOMPARE(window->pic()->picture().pixelColor(0, 0), colourOf(18));
}

void TestOpening::questionWithoutPictureShowsNoBox()
{
    PictureFolder pictures;
    GameFixture f;
    openCell(f, 1, 4);
    QuestionWindow *window = f.questionWindow(1);
    QVERIFY(window->pic()->isVisible());
    window->cmdBack()->click();
    // Index 5 starts theme 1 with value entry 0, hence 1 point. The box was in use just before, so
    // it must stay hidden by the new question having no picture.
    openCell(f, 1, 5);
    QVERIFY(window->pic()->isHidden());
    QCOMPARE(window->fraQ()->caption(), QStringLiteral("Вопрос стоимостью 1 балл"));
    QCOMPARE(window->lblTheem()->caption(), QStringLiteral("Тема: Задачи-шутки"));
}

void TestOpening::closedWindowIsMadeAndFilledInOneEvent()
{
    PictureFolder pictures;
    GameFixture f;
    openCell(f, 2, 5);
    QPointer<QuestionWindow> first = f.questionWindow(2);
    first->close();
    // The window is deleted through a posted event. The test does not return to an event loop
    // here, so the event is delivered by hand; the QPointer then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(f.board(2)->isVisible());
    QVERIFY(f.board(2)->cmdQ(5)->isHidden());

    openCell(f, 2, 20);
    QuestionWindow *fresh = f.questionWindow(2);
    QVERIFY(fresh && fresh->isVisible());
    QCOMPARE(fresh->lblTheem()->caption(), QStringLiteral("Тема: Живая математика"));
    QCOMPARE(fresh->fraQ()->caption(), QStringLiteral("Вопрос стоимостью 1 балл"));
    // Cell 20 has no picture. Null pictures in both boxes show that the new window took over
    // nothing from the closed one.
    QVERIFY(fresh->pic()->isHidden() && fresh->pic()->picture().isNull());
    QVERIFY(fresh->pic1()->isHidden() && fresh->pic1()->picture().isNull());
}

void TestOpening::backShowsTheBoardWithoutTheButton()
{
    PictureFolder pictures;
    GameFixture f;
    RoundBoard *board = f.board(1);
    // Taken before the cell is opened, to show later that hiding button 7 does not make its
    // neighbour move into the gap.
    const QRect neighbour = board->cmdQ(8)->geometry();
    openCell(f, 1, 7);
    GameFixture::key(Qt::Key_Escape);
    QVERIFY(board->isVisible());
    QVERIFY(board->cmdQ(7)->isHidden());
    QCOMPARE(board->cmdQ(8)->geometry(), neighbour);
    // The button that was clicked is gone, so the focus must be on some other visible widget of
    // the board. isAncestorOf() is false for null, so this line also guards the call on the next
    // one.
    QVERIFY(board->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(QApplication::focusWidget()->isVisible());

    // Gone through any number of round switches.
    board->cmdTour(2)->click();
    f.board(2)->cmdTour(3)->click();
    f.board(3)->cmdTour(1)->click();
    QVERIFY(board->cmdQ(7)->isHidden());
}

void TestOpening::surpriseAsFirstUseOfTheQuestionWindow()
{
    PictureFolder pictures;
    GameFixture f;
    openCell(f, 3, 8);
    QuestionWindow *window = f.questionWindow(3);
    // The window exists after a surprise cell although it has not been shown. The same object is
    // filled further down, when cell 5 is opened.
    QVERIFY(window && window->isHidden());
    QVERIFY(f.board(3)->isVisible());
    QVERIFY(f.surpriseWindow()->isVisible());
    QCOMPARE(QApplication::focusWidget(), f.surpriseWindow()->picture1());
    GameFixture::key(Qt::Key_Escape);
    QVERIFY(f.surpriseWindow()->isHidden());
    QCOMPARE(f.area()->activeSubWindow(), f.board(3));

    // Cells 5 and 8 both belong to theme 1, but only the ordinary question writes that theme into
    // the caption.
    openCell(f, 3, 5);
    QVERIFY(window->isVisible());
    QCOMPARE(window->lblTheem()->caption(), QStringLiteral("Тема: Железная логика"));
}

void TestOpening::secondSurpriseCell_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("open") << QStringLiteral("open");
    QTest::newRow("hidden") << QStringLiteral("hidden");
    QTest::newRow("closed") << QStringLiteral("closed");
}

void TestOpening::secondSurpriseCell()
{
    QFETCH(QString, state);
    PictureFolder pictures;
    GameFixture f;
    openCell(f, 2, 24);
    QPointer<SurpriseWindow> first = f.surpriseWindow();
    if (state == u"hidden") {
        first->cmdBack()->click();
    } else if (state == u"closed") {
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
    }
    openCell(f, 3, 8);
    QVERIFY(f.surpriseWindow() && f.surpriseWindow()->isVisible());
    // An open or hidden window is used again, so the pointers match. After "closed" the QPointer
    // is null while the new window is not, so they differ.
    QCOMPARE(f.surpriseWindow() == first.data(), state != u"closed");
    QCOMPARE(f.area()->activeSubWindow(), f.surpriseWindow());
    QVERIFY(f.board(3)->isVisible() && f.board(2)->isHidden());
    int surpriseWindows = 0;
    for (QMdiSubWindow *window : f.windows()) {
        // The comparison adds 1 for a match and 0 otherwise. A second window left beside the first
        // would make the sum 2.
        surpriseWindows += window->objectName() == u"frmCat";
    }
    QCOMPARE(surpriseWindows, 1);
}

void TestOpening::surpriseLeavesTheQuestionWindowAlone()
{
    PictureFolder pictures;
    GameFixture f;
    openCell(f, 2, 29);
    QuestionWindow *window = f.questionWindow(2);
    window->cmdBack()->click();
    const QString theme = window->lblTheem()->caption();
    // Cells 29 and 24 both have value entry 4, 5 points, but lie in themes 5 and 4. The theme, the
    // text and the picture of cell 29 therefore have to be compared as well as the value.
    openCell(f, 2, 24);
    QVERIFY(window->isHidden());
    QCOMPARE(window->lblTheem()->caption(), theme);
    QCOMPARE(window->fraQ()->caption(), QStringLiteral("Вопрос стоимостью 5 баллов"));
    QCOMPARE(
        window->lblQ()->caption(), QStringLiteral("Поставьте нужное число вместо знака вопроса:"));
    QCOMPARE(window->pic1()->picture().pixelColor(0, 0), colourOf(19));
    QVERIFY(window->pic1()->isHidden());
}

void TestOpening::openSurpriseWindowStaysOpen()
{
    PictureFolder pictures;
    GameFixture f;
    openCell(f, 2, 24);
    SurpriseWindow *surprise = f.surpriseWindow();
    // A round switch and a question leave it open; windows shown later lie over it.
    f.board(2)->cmdTour(1)->click();
    QVERIFY(surprise->isVisible());
    QCOMPARE(f.area()->activeSubWindow(), f.board(1));
    openCell(f, 1, 0);
    QVERIFY(surprise->isVisible());
    QCOMPARE(f.area()->activeSubWindow(), f.questionWindow(1));
    // Closing a board still ends the program at once.
    f.questionWindow(1)->cmdBack()->click();
    // The surprise window is still open at this point, and closing the board must count as one
    // ending regardless.
    f.board(1)->close();
    QCOMPARE(f.endings, 1);
}

void TestOpening::unreadablePictureKeepsTheGameGoing()
{
    PictureFolder pictures;
    // File 3 belongs to cell 2 of round 3. It is removed before the game is built, while files 2
    // and 4 for the cells on either side stay readable.
    QVERIFY(QFile::remove(QDir(pictures.path()).filePath(QStringLiteral("3.bmp"))));
    GameFixture f;
    // Puts a readable picture into the box first, so that the null check after the failed load can
    // tell a dropped picture from one that was never there.
    openCell(f, 3, 1);
    QuestionWindow *window = f.questionWindow(3);
    window->cmdBack()->click();

    openCell(f, 3, 2);
    QVERIFY(window->isVisible());
    QVERIFY(f.board(3)->cmdQ(2)->isHidden());
    QCOMPARE(window->fraQ()->caption(), QStringLiteral("Вопрос стоимостью 3 балла"));
    QVERIFY(window->pic()->isVisible());
    // The earlier picture belongs to another question: it is dropped.
    QVERIFY(window->pic()->picture().isNull());
    QVERIFY(window->pic()->message().contains(QStringLiteral("3.bmp")));

    window->cmdBack()->click();
    QVERIFY(f.board(3)->isVisible());
    openCell(f, 3, 3);
    // The message must not outlast the failure: the next readable picture, file 4, clears it and
    // takes its place in the same box.
    QVERIFY(window->pic()->message().isEmpty());
    QCOMPARE(window->pic()->picture().pixelColor(0, 0), colourOf(4));
    QCOMPARE(f.endings, 0);
}

// Supplies main() with an application object and runs the slots. The class is declared in a source
// file, so its moc output has to be included after it.
QTEST_MAIN(TestOpening)
#include "tst_opening.moc"
