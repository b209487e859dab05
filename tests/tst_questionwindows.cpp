// The question windows and the surprise window: where each control lies and how it looks, the
// question text, the picture boxes, and the ways back to the board.
#include "expected.h"
#include "gamefixture.h"

#include <QAccessible>

namespace {
using Expected::tw;

// Brings up a round's question window without opening a question, so its labels keep their
// starting captions and tests can check those. f.game->questionWindow() hands over a window,
// making one if there is none, while f.questionWindow() just looks and may give null. The
// reference dangles once the window is closed and its deferred deletion has run.
QuestionWindow &showQuestionWindow(GameFixture &f, int round)
{
    if (round != 1) {
        // The switch goes through board 1 even when that board is hidden, as in the second and
        // third turns of longestTextsFit(): click() needs an enabled button, not a visible one.
        f.board(1)->cmdTour(round)->click();
    }
    QuestionWindow &window = f.game->show(f.game->questionWindow(round));
    // Hiding the board gives the state the game is in while a question is open, so the ways back
    // have a board to bring back.
    f.game->hide(f.game->board(round));
    return window;
}

QImage solid(QSize size, QColor colour)
{
    // A new QImage holds uninitialised pixels, so the fill is needed. RGB32 has no transparency,
    // which lets grabbed pixels be compared with the colour exactly.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
} // namespace

// Each test function builds its own GameFixture, so no window, caption or focus carries over from
// one test or data row to the next. Inside a test the order of steps matters, because focus and
// the active window depend on what was shown last.
class TestQuestionWindows : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a function with its rows by name: layout_data() feeds layout(), and
    // waysBack_data() feeds waysBack(). Rename both or neither.
    void layout_data();
    void layout();
    void pictureBoxesLieOverTheText();
    void textBreaksAtCrLfOnly();
    void longestTextsFit();
    void pictureBoxDrawing();
    void waysBack_data();
    void waysBack();
    void closedWindowIsMadeAfresh();
    void minimiseAndRestore();
    void framesSayTheirCaptions();
    void surpriseWindowLayout();
    void surpriseWindowKeys();
    void surpriseWindowClose();
};

// Holds just what differs between the three windows; what they share is written out in layout().
// Sizes are in twips at 15 to a pixel, so frmQ1's client area is 14145 / 15 = 943 by 8595 / 15 =
// 573 pixels, and the other two are 941 by 571.
void TestQuestionWindows::layout_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("lblQ");
    QTest::addColumn<QRect>("pic");
    // Tells which parent the pic rectangle is measured from: the frame fraQ when true, the client
    // area when false. The numbers of the rows can't be compared with each other without it.
    QTest::addColumn<bool>("picInFrame");
    QTest::newRow("frmQ1") << 1 << QSize(14145 / 15, 8595 / 15) << tw(120, 600, 13215, 3615)
                           << tw(10440, 1680, 2895, 2655) << true;
    QTest::newRow("frmQ2") << 2 << QSize(14115 / 15, 8565 / 15) << tw(120, 600, 13215, 3615)
                           << tw(10080, 4080, 3615, 3255) << false;
    QTest::newRow("frmQ3") << 3 << QSize(14115 / 15, 8565 / 15) << tw(120, 600, 13155, 3690)
                           << tw(10440, 4200, 3255, 3135) << false;
}

void TestQuestionWindows::layout()
{
    QFETCH(int, round);
    QFETCH(QSize, client);
    QFETCH(QRect, lblQ);
    QFETCH(QRect, pic);
    QFETCH(bool, picInFrame);
    GameFixture f;
    QuestionWindow &w = showQuestionWindow(f, round);
    QCOMPARE(w.windowTitle(), QStringLiteral("Вопрос"));
    QCOMPARE(w.client()->size(), client);
    QCOMPARE(w.client()->palette().color(QPalette::Window), QColor(0, 0, 128));

    QCOMPARE(w.lblTour()->geometry(), tw(360, 600, 4815, 975));
    // The captions here are the ones a window has before a question fills it. Code that fills them
    // on creation would break these checks.
    QCOMPARE(w.lblTour()->caption(), QStringLiteral("Тур %1").arg(round));
    QCOMPARE(w.lblTour()->font().pixelSize(), 48);
    QCOMPARE(w.lblTour()->palette().color(QPalette::WindowText), QColor(192, 192, 192));

    QCOMPARE(w.lblTheem()->geometry(), tw(480, 1800, 13335, 615));
    QCOMPARE(w.lblTheem()->caption(), QStringLiteral("Тема: Задачи-шутки"));
    QCOMPARE(w.lblTheem()->font().pixelSize(), 37);
    QCOMPARE(w.lblTheem()->palette().color(QPalette::WindowText), QColor(224, 224, 224));

    QCOMPARE(w.fraQ()->geometry(), tw(360, 3000, 13455, 4455));
    QCOMPARE(w.fraQ()->caption(), QStringLiteral("Вопрос стоимостью 1 балл"));
    QCOMPARE(w.fraQ()->font().pixelSize(), 27);

    QCOMPARE(w.lblQ()->parentWidget(), w.fraQ());
    QCOMPARE(w.lblQ()->geometry(), lblQ);
    QCOMPARE(w.lblQ()->caption(), QString());
    QCOMPARE(w.lblQ()->font().family(), QStringLiteral("Arial"));
    QCOMPARE(w.lblQ()->font().pixelSize(), 24);
    QCOMPARE(w.lblQ()->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // Plain text keeps the label from guessing at rich text, so a question with a character such
    // as < is shown as written.
    QCOMPARE(w.lblQ()->textFormat(), Qt::PlainText);

    QCOMPARE(w.cmdBack()->geometry(), tw(11520, 7560, 2295, 375));
    QCOMPARE(w.cmdBack()->text(), QStringLiteral("Назад"));
    QCOMPARE(w.cmdBack()->font().pixelSize(), 11);
    QCOMPARE(w.cmdBack()->font().family(), QStringLiteral("MS Sans Serif"));

    // geometry() is relative to the parent, so the rectangle on the next line means something only
    // once the parent is known to be right.
    QCOMPARE(w.pic()->parentWidget(), picInFrame ? w.fraQ() : w.client());
    QCOMPARE(w.pic()->geometry(), pic);
    // isHidden() reads the widget's own hidden state. A check for not visible would also pass if
    // merely the window around the box were hidden.
    QVERIFY(w.pic()->isHidden() && w.pic()->picture().isNull());
    if (round == 2) {
        // Round 2 alone has a second picture box; for rounds 1 and 3 pic1() gives null, so code
        // that handles all rounds must test it before use.
        QVERIFY(w.pic1());
        QCOMPARE(w.pic1()->parentWidget(), w.fraQ());
        QCOMPARE(w.pic1()->geometry(), tw(4800, 1440, 8535, 2895));
        QVERIFY(w.pic1()->isHidden() && w.pic1()->picture().isNull());
    } else {
        QVERIFY(!w.pic1());
    }
    // Every picture box ends 120 twips inside the frame's lower right corner.
    const QRect inClient(w.pic()->mapTo(w.client(), QPoint()), w.pic()->size());
    // QRect::bottomRight() is the last pixel inside, so one is added each way to get the edge. For
    // frmQ1 the right edge is 360 + 10440 + 2895 = 13695 twips, or pixel 913, and the bottom is
    // 3000 + 1680 + 2655 = 7335 twips, or pixel 489.
    QCOMPARE(inClient.bottomRight() + QPoint(1, 1), QPoint(13695 / 15, 7335 / 15));

    // Focus rests on "Назад".
    QCOMPARE(QApplication::focusWidget(), w.cmdBack());
}

// childAt() finds the topmost visible child at a point, so both boxes must be shown first. The two
// boxes overlap each other as well, and each probe point is in a part that just one of them
// covers: pic starts at pixel (672, 272) and is probed at (677, 277), above pic1's top at 296;
// pic1 is probed at (349, 301), left of pic. Both points lie on the label.
void TestQuestionWindows::pictureBoxesLieOverTheText()
{
    GameFixture f;
    QuestionWindow &w = showQuestionWindow(f, 2);
    w.pic()->show();
    w.pic1()->show();
    const QPoint overlap = w.pic()->geometry().topLeft() + QPoint(5, 5); // in client coordinates
    QCOMPARE(w.client()->childAt(overlap), w.pic());
    // pic1 is a child of the frame, so its position has to be mapped to the client area, whereas
    // pic is already a child of that area in round 2.
    const QPoint inPic1 = w.pic1()->mapTo(w.client(), QPoint(5, 5));
    QCOMPARE(w.client()->childAt(inPic1), w.pic1());
}

void TestQuestionWindows::textBreaksAtCrLfOnly()
{
    GameFixture f;
    QuestionWindow &w = showQuestionWindow(f, 1);
    const QString text = QStringLiteral("первая\r\nвторая\nтретья\rчетвёртая");
    w.lblQ()->setCaption(text);
    QCOMPARE(w.lblQ()->caption(), text);
    // caption() gives back the string as it was set, while text() holds what is drawn: the CR LF
    // pair becomes one line separator, and a lone LF or CR becomes a space.
    QCOMPARE(w.lblQ()->text(),
        QStringLiteral("первая") + QChar::LineSeparator
            + QStringLiteral("вторая третья четвёртая"));

    // Two lines of text: white ink in two bands, one below the other.
    w.lblQ()->setCaption(QStringLiteral("А\r\nБ"));
    const QImage shot = w.lblQ()->grab().toImage();
    const int lineHeight = w.lblQ()->fontMetrics().lineSpacing();
    // Looks for a bright pixel in the first 40 columns of the rows from "from" up to but not
    // including "to". White text has a grey value of 255 and the window's navy (0, 0, 128) one of
    // 20, so 128 parts ink from ground.
    const auto inkInRows = [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (qGray(shot.pixel(x, y)) > 128) {
                    return true;
                }
            }
        }
        return false;
    };
    QVERIFY(inkInRows(0, lineHeight));
    QVERIFY(inkInRows(lineHeight, 2 * lineHeight));
    // The rows below the second line must be empty, which rules out an extra break, as would
    // appear if CR and LF each started a line.
    QVERIFY(!inkInRows(2 * lineHeight, shot.height()));
}

void TestQuestionWindows::longestTextsFit()
{
    GameFixture f;
    for (int round = 1; round <= 3; ++round) {
        QuestionWindow &w = showQuestionWindow(f, round);
        const QFontMetrics metrics(w.lblQ()->font());
        // Eight lines, the most any question has, fit the label's height.
        QVERIFY(8 * metrics.lineSpacing() <= w.lblQ()->height());
        // A long line wraps at word boundaries within the label's width.
        const QString longLine = QStringLiteral(
            "Когда пассажир проехал половину всего пути, то лёг спать и спал до тех пор, пока не "
            "осталось ехать половину того пути, что он проехал спящим.");
        w.lblQ()->setCaption(longLine);
        QVERIFY(w.lblQ()->wordWrap());
        // The 10000 leaves the height practically unlimited, so the result tells how tall the
        // wrapped text would be. The width is the label's own, and a single word too wide for it
        // would make the needed width larger.
        const QRect needed = metrics.boundingRect(
            QRect(0, 0, w.lblQ()->width(), 10000), Qt::TextWordWrap, longLine);
        QVERIFY(needed.width() <= w.lblQ()->width());
        // Shows that the sample does wrap; a text that fitted on one line would pass the width
        // check without testing anything.
        QVERIFY(needed.height() > metrics.lineSpacing());
        f.game->hide(f.game->questionWindow(round));
        // One fixture serves all three rounds, so the board is put back before the next turn
        // switches round.
        f.game->show(f.game->board(round));
    }
}

void TestQuestionWindows::pictureBoxDrawing()
{
    GameFixture f;
    QuestionWindow &w = showQuestionWindow(f, 1);
    PictureBox *box = w.pic();
    box->show();
    const QRect inner = box->contentsRect();
    // The two pixels on each side are the border. In frmQ1 the box is 193 by 177 pixels, which
    // leaves 189 by 173 for the picture.
    QCOMPARE(inner, box->rect().adjusted(2, 2, -2, -2));

    // A small picture from the top-left inner corner, white beyond it.
    box->setPicture(solid(QSize(10, 8), Qt::red));
    QImage shot = box->grab().toImage();
    QCOMPARE(QColor(shot.pixel(inner.topLeft())), QColor(Qt::red));
    // A 10 by 8 picture covers offsets 0 to 9 across and 0 to 7 down, so (9, 7) is its last pixel,
    // and (10, 7) and (9, 8) are the first ones past it.
    QCOMPARE(QColor(shot.pixel(inner.topLeft() + QPoint(9, 7))), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(inner.topLeft() + QPoint(10, 7))), QColor(Qt::white));
    QCOMPARE(QColor(shot.pixel(inner.topLeft() + QPoint(9, 8))), QColor(Qt::white));
    QCOMPARE(QColor(shot.pixel(inner.bottomRight())), QColor(Qt::white));

    // A large one is cut off at the inner edge: the border stays, the box keeps its size.
    const QSize before = box->size();
    box->setPicture(solid(QSize(1000, 1000), Qt::green));
    shot = box->grab().toImage();
    QCOMPARE(box->size(), before);
    QCOMPARE(QColor(shot.pixel(inner.bottomRight())), QColor(Qt::green));
    // The two outer corners belong to the border, so green there would mean that the picture was
    // painted over it.
    QVERIFY(QColor(shot.pixel(box->width() - 1, box->height() - 1)) != QColor(Qt::green));
    QVERIFY(QColor(shot.pixel(0, 0)) != QColor(Qt::green));

    // A visible box takes the focus by Tab; Enter does nothing there, Esc still goes back.
    QCOMPARE(QApplication::focusWidget(), w.cmdBack());
    // The box can be reached by Tab because it was shown above; the starting focus is checked
    // first, since the result of Tab depends on it.
    GameFixture::key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    // The focus is marked at the edge; the picture itself keeps its colours.
    shot = box->grab().toImage();
    QCOMPARE(QColor(shot.pixel(inner.center())), QColor(Qt::green));
    QCOMPARE(QColor(shot.pixel(inner.topLeft() + QPoint(5, 5))), QColor(Qt::green));
    GameFixture::key(Qt::Key_Return);
    QVERIFY(w.isVisible());
    GameFixture::key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.cmdBack());
    // Moves the focus back onto the box, so that the Esc that follows is pressed there and not on
    // the button.
    GameFixture::key(Qt::Key_Tab);
    GameFixture::key(Qt::Key_Escape);
    QVERIFY(w.isHidden() && f.board(1)->isVisible());
}

void TestQuestionWindows::waysBack_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("how");
    for (int round = 1; round <= 3; ++round) {
        // Each name is also the switch that waysBack() acts on. Its last branch takes whatever is
        // left as Ctrl+F4, so a new name needs a branch of its own, and a new way of closing must
        // also be added to the test for closed windows further down.
        for (const char *how :
            { "click", "Esc", "Enter", "keypad Enter", "close box", "Ctrl+F4" }) {
            QTest::addRow("frmQ%d by %s", round, how) << round << QString::fromLatin1(how);
        }
    }
}

void TestQuestionWindows::waysBack()
{
    QFETCH(int, round);
    QFETCH(QString, how);
    GameFixture f;
    QuestionWindow &w = showQuestionWindow(f, round);
    // Turns null when the window is destroyed. After a close, w is a dangling reference, so the
    // closing branch below looks at this pointer instead.
    QPointer<QuestionWindow> window = &w;
    w.lblQ()->setCaption(QStringLiteral("текст"));
    // In round 2 the picture goes into pic1 and pic is shown as well, so going back has two boxes
    // to hide. In the other rounds both names mean the same box.
    PictureBox *shown = round == 2 ? w.pic1() : w.pic();
    shown->show();
    shown->setPicture(solid(QSize(4, 4), Qt::blue));
    w.pic()->show();

    if (how == u"click") {
        QTest::mouseClick(w.cmdBack(), Qt::LeftButton);
    } else if (how == u"Esc") {
        // Esc is tried from the picture box, since it must work wherever the focus is; the two
        // Enter cases leave the focus on the button, as Enter does nothing on a box.
        w.pic()->setFocus();
        GameFixture::key(Qt::Key_Escape);
    } else if (how == u"Enter") {
        GameFixture::key(Qt::Key_Return);
    } else if (how == u"keypad Enter") {
        GameFixture::key(Qt::Key_Enter, Qt::KeypadModifier);
    } else if (how == u"close box") {
        w.close();
    } else {
        GameFixture::key(Qt::Key_F4, Qt::ControlModifier);
    }

    RoundBoard *board = f.board(round);
    QVERIFY(board->isVisible());
    QCOMPARE(f.area()->activeSubWindow(), board);
    QVERIFY(board->isAncestorOf(QApplication::focusWidget()));
    for (int other = 1; other <= 3; ++other) {
        // The fixture gives null for a board that has not been made yet, and such a board can't be
        // in view.
        if (other != round && f.board(other)) {
            QVERIFY(f.board(other)->isHidden());
        }
    }
    if (how.startsWith(u"close") || how == u"Ctrl+F4") {
        // Destroys the closed window now, as no event loop runs here to do it. Without this the
        // window would still exist when the next two lines ask for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(!f.questionWindow(round));
    } else {
        // Hidden, with its boxes hidden and its picture and captions kept.
        QVERIFY(window && window->isHidden());
        QVERIFY(w.pic()->isHidden());
        QVERIFY(!w.pic1() || w.pic1()->isHidden());
        QCOMPARE(shown->picture().pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(w.lblQ()->caption(), QStringLiteral("текст"));
    }
    QCOMPARE(f.endings, 0);
}

void TestQuestionWindows::closedWindowIsMadeAfresh()
{
    GameFixture f;
    QuestionWindow &first = showQuestionWindow(f, 2);
    // The caption, the shown box and the picture are changed so that anything kept from the old
    // window would differ from the starting values checked below.
    first.lblTheem()->setCaption(QStringLiteral("Тема: Геометрия"));
    first.pic1()->show();
    first.pic1()->setPicture(solid(QSize(4, 4), Qt::blue));
    first.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.questionWindow(2));

    QuestionWindow &again = f.game->show(f.game->questionWindow(2));
    QCOMPARE(again.lblTheem()->caption(), QStringLiteral("Тема: Задачи-шутки"));
    QCOMPARE(again.fraQ()->caption(), QStringLiteral("Вопрос стоимостью 1 балл"));
    QVERIFY(again.pic1()->isHidden() && again.pic1()->picture().isNull());
    QCOMPARE(QApplication::focusWidget(), again.cmdBack());
}

void TestQuestionWindows::minimiseAndRestore()
{
    GameFixture f;
    QuestionWindow &w = showQuestionWindow(f, 1);
    const QRect shown = w.geometry();
    w.showMinimized();
    // The state is polled because it may change a little after the request.
    QTRY_VERIFY(w.isMinimized());
    QVERIFY(f.board(1)->isHidden());
    // Minimised to a title bar that still shows its caption.
    QVERIFY(w.width() >= 100);
    QVERIFY(w.height() < shown.height());
    w.showNormal();
    QTRY_VERIFY(!w.isMinimized());
    QCOMPARE(w.geometry(), shown);
    // Equal limits mean a fixed size. They are checked after restoring, because minimising made
    // the window smaller for a while.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    w.cmdBack()->click();
    QVERIFY(f.board(1)->isVisible() && w.isHidden());

    // Left minimised by Esc, it comes back whole when the window is shown again.
    f.game->show(f.game->questionWindow(1));
    // Showing the question window again doesn't hide the board that the click on "Назад" brought
    // back, so the test does it.
    f.game->hide(f.game->board(1));
    w.showMinimized();
    QTRY_VERIFY(w.isMinimized());
    w.cmdBack()->click();
    f.game->show(f.game->questionWindow(1));
    QVERIFY(!w.isMinimized());
    QCOMPARE(w.geometry(), shown);

    // Minimised and then closed, it brings the board back too.
    f.game->hide(f.game->board(1));
    w.showMinimized();
    QTRY_VERIFY(w.isMinimized());
    w.close();
    QVERIFY(f.board(1)->isVisible());
}

void TestQuestionWindows::framesSayTheirCaptions()
{
    GameFixture f;
    // Qt owns the interface and returns null if the widget has none, hence the check before use
    // and no delete.
    QAccessibleInterface *tour = QAccessible::queryAccessibleInterface(f.board(1)->fraTour());
    QVERIFY(tour);
    QCOMPARE(tour->role(), QAccessible::Grouping);
    QCOMPARE(tour->text(QAccessible::Name), QStringLiteral("Выберите тур"));

    // Values 3 and 5 of the second theme: the name follows the caption.
    f.board(1)->cmdQ(7)->click();
    QuestionWindow *window = f.questionWindow(1);
    QAccessibleInterface *question = QAccessible::queryAccessibleInterface(window->fraQ());
    QVERIFY(question);
    QCOMPARE(question->role(), QAccessible::Grouping);
    QCOMPARE(question->text(QAccessible::Name), QStringLiteral("Вопрос стоимостью 3 балла"));
    window->cmdBack()->click();
    f.board(1)->cmdQ(9)->click();
    // Going back hides the window and keeps it, so the interface fetched earlier still belongs to
    // a living frame and must report the new caption. The word for points changes its form too:
    // "балла" after 3, "баллов" after 5.
    QCOMPARE(f.questionWindow(1), window);
    QCOMPARE(question->text(QAccessible::Name), QStringLiteral("Вопрос стоимостью 5 баллов"));
}

void TestQuestionWindows::surpriseWindowLayout()
{
    GameFixture f;
    SurpriseWindow &w = f.game->show(f.game->surpriseWindow());
    QCOMPARE(w.windowTitle(), QStringLiteral("Вопрос"));
    QCOMPARE(w.client()->size(), QSize(490, 430));
    QCOMPARE(w.lblCat()->geometry(), tw(600, 120, 6135, 735));
    QCOMPARE(w.lblCat()->caption(), QStringLiteral("Кот в мешке!"));
    QCOMPARE(w.lblCat()->font().family(), QStringLiteral("Arial"));
    QCOMPARE(w.lblCat()->font().pixelSize(), 32);
    QCOMPARE(w.lblCat()->palette().color(QPalette::WindowText), QColor(224, 224, 224));
    QVERIFY(w.lblCat()->alignment() & Qt::AlignHCenter);
    // At 505 by 393 pixels from (0, 56), the box runs past the right and lower edges of the 490 by
    // 430 client area.
    QCOMPARE(w.picture1()->geometry(), tw(0, 840, 7575, 5895));
    QCOMPARE(w.picture1()->frameStyle(), int(QFrame::NoFrame));
    QCOMPARE(w.cmdBack()->geometry(), tw(4800, 5880, 2295, 375));
    QCOMPARE(w.cmdBack()->text(), QStringLiteral("Назад"));
    // "Назад" lies over the picture box, which lies over the foot of the label.
    QCOMPARE(w.client()->childAt(w.cmdBack()->geometry().center()), w.cmdBack());
    // The label covers rows 8 to 56 and the box starts at row 56, so this probes the one row they
    // share.
    QCOMPARE(w.client()->childAt(QPoint(100, 840 / 15)), w.picture1());
}

void TestQuestionWindows::surpriseWindowKeys()
{
    GameFixture f;
    RoundBoard *board = f.board(1);
    SurpriseWindow &w = f.game->show(f.game->surpriseWindow());
    // The focus starts on the picture box here, unlike in the question windows, so Enter does
    // nothing until Tab has moved it to the button.
    QCOMPARE(QApplication::focusWidget(), w.picture1());
    GameFixture::key(Qt::Key_Return);
    QVERIFY(w.isVisible());
    GameFixture::key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.cmdBack());
    GameFixture::key(Qt::Key_Escape);
    QVERIFY(w.isHidden());
    QVERIFY(board->isVisible());
    QCOMPARE(f.area()->activeSubWindow(), board);

    // Shown again it is the same window; Enter on "Назад" hides it too.
    QCOMPARE(&f.game->show(f.game->surpriseWindow()), &w);
    w.cmdBack()->setFocus();
    GameFixture::key(Qt::Key_Enter);
    QVERIFY(w.isHidden());

    // Esc reaches it only while it is the active window.
    f.game->show(f.game->surpriseWindow());
    // Makes the board the active window while the surprise window stays in view, so the Esc that
    // follows must leave the latter alone.
    f.game->show(f.game->board(1));
    GameFixture::key(Qt::Key_Escape);
    QVERIFY(w.isVisible());
}

void TestQuestionWindows::surpriseWindowClose()
{
    GameFixture f;
    // Hidden windows made before it must not keep the focus from the board when it goes.
    f.board(1)->cmdTour(3)->click();
    f.board(3)->cmdQ(8)->click(); // the surprise cell
    f.board(3)->cmdTour(2)->click();
    f.board(2)->cmdQ(0)->click();
    // Leaves a hidden question window behind and board 2 as the current one, which is the board
    // that has to get the focus in the end.
    f.questionWindow(2)->cmdBack()->click();
    QPointer<SurpriseWindow> w = &f.game->show(f.game->surpriseWindow());
    QCOMPARE(f.area()->activeSubWindow(), w.data());

    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w && !f.surpriseWindow());
    QVERIFY(f.board(2)->isVisible());
    QCOMPARE(f.area()->activeSubWindow(), f.board(2));
    QVERIFY(f.board(2)->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(f.windows().size(), 5);
    QCOMPARE(f.endings, 0);
}

QTEST_MAIN(TestQuestionWindows)
#include "tst_questionwindows.moc"
